# Writes the web page: the template web/index.html with the program's help
# text, the same lines the help area scrolls, put in place of
# @KALVOREN_HELP_LINES@, so that the page's help cannot drift from the
# program's.  The lines are the string literals of the help text's source,
# one a line, escaped for HTML.  CMake's lists would split on ';', so it
# stands as "@SEMICOLON@" until the lines are one text again.
#   cmake -DTEMPLATE=... -DHELP_SOURCE=... -DOUTPUT=... -P help_page.cmake

file(READ ${HELP_SOURCE} source)
string(REPLACE "&" "&amp;" source "${source}")
string(REPLACE "<" "&lt;" source "${source}")
string(REPLACE ">" "&gt;" source "${source}")
string(REPLACE ";" "@SEMICOLON@" source "${source}")
# An entry of the table: a line that holds only a literal and its comma
# (the help text's literals hold no quote or backslash).
string(REGEX MATCHALL "\n *\"[^\"\n]*\"," entries "${source}")
set(lines "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\n *\"([^\"\n]*)\",$" "\\1" line "${entry}")
  string(APPEND lines "${line}\n")
endforeach()
string(REPLACE "@SEMICOLON@" ";" lines "${lines}")
file(READ ${TEMPLATE} page)
string(REPLACE "@KALVOREN_HELP_LINES@\n" "${lines}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
