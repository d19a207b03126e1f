# Writes the web page: the template web/index.html with the program's help
# text, the same lines the help area scrolls, put in place of
# @KALVOREN_HELP@, so that the page's help cannot drift from the program's.
# The help stands there once in French, the lines being the string literals
# of the help text's source, and once in each catalogue's language, each
# French line replaced by its translation there (the French line itself
# when the catalogue has none, as the program does): one <pre lang="..">
# each, all but the French one hidden until web/language.js shows the
# page's language's.  Every line is escaped for HTML.  CMake's lists would
# split on ';', so it stands as "@SEMICOLON@" until the lines are one text
# again.
#   cmake -DTEMPLATE=... -DHELP_SOURCE=... -DPO_FILES=a.po;b.po -DMSGCAT=... -DOUTPUT=... -P help_page.cmake

function(escape_for_html text into)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  set(${into} "${text}" PARENT_SCOPE)
endfunction()

# A message of a .po file as its text: the C escapes \" and \\ undone.
function(unescape_message message into)
  string(REPLACE "\\\\" "@BACKSLASH@" message "${message}")
  string(REPLACE "\\\"" "\"" message "${message}")
  string(REPLACE "@BACKSLASH@" "\\" message "${message}")
  set(${into} "${message}" PARENT_SCOPE)
endfunction()

# The French help lines: the entries of the table, each a line that holds
# only a literal and its comma (the help text's literals hold no quote or
# backslash).
file(READ ${HELP_SOURCE} source)
escape_for_html("${source}" source)
string(REGEX MATCHALL "\n *\"[^\"\n]*\"," entries "${source}")
set(french_lines "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\n *\"([^\"\n]*)\",$" "\\1" line "${entry}")
  list(APPEND french_lines "${line}")
endforeach()

# One <pre> of the help, in `language`, from its lines.
function(help_block language lines hidden into)
  set(block "<pre lang=\"${language}\"${hidden}>\n")
  foreach(line IN LISTS lines)
    string(APPEND block "${line}\n")
  endforeach()
  string(APPEND block "</pre>\n")
  set(${into} "${block}" PARENT_SCOPE)
endfunction()

help_block(fr "${french_lines}" "" help)

# Each catalogue, its messages one a line (msgcat --no-wrap), read as a
# table from the French message (its MD5, a name CMake's variables take)
# to its translation.
foreach(po IN LISTS PO_FILES)
  get_filename_component(language ${po} NAME_WE)
  execute_process(COMMAND ${MSGCAT} --no-wrap -o - ${po} OUTPUT_VARIABLE catalogue RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${po}: msgcat could not read the catalogue")
  endif()
  escape_for_html("${catalogue}" catalogue)
  string(REGEX MATCHALL "\nmsgid \"[^\n]*\"\nmsgstr \"[^\n]*\"" messages "${catalogue}")
  foreach(message IN LISTS messages)
    string(REGEX REPLACE "^\nmsgid \"([^\n]*)\"\nmsgstr \"([^\n]*)\"$" "\\1" id "${message}")
    string(REGEX REPLACE "^\nmsgid \"([^\n]*)\"\nmsgstr \"([^\n]*)\"$" "\\2" text "${message}")
    unescape_message("${id}" id)
    unescape_message("${text}" text)
    string(MD5 key "${id}")
    set(translation_${language}_${key} "${text}")
  endforeach()

  set(lines "")
  foreach(line IN LISTS french_lines)
    string(MD5 key "${line}")
    if(NOT "${translation_${language}_${key}}" STREQUAL "")
      set(line "${translation_${language}_${key}}")
    endif()
    list(APPEND lines "${line}")
  endforeach()
  help_block(${language} "${lines}" " hidden" block)
  string(APPEND help "${block}")
endforeach()

string(REPLACE "@SEMICOLON@" ";" help "${help}")
file(READ ${TEMPLATE} page)
string(REPLACE "@KALVOREN_HELP@\n" "${help}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
