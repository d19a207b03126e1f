# cmake -DMSGFMT=... -DICONV=... -DPO_FILES=a.po;b.po -DOUTPUT=catalogues.cpp -P embed_catalogues.cmake
# Checks that every catalogue can be drawn in code page 437 (the failure
# names the .po file and line), compiles each catalogue with msgfmt and
# writes the .mo files as byte arrays with their table of languages.
get_filename_component(work ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${work})

# iconv stops at the first character it cannot convert and gives its byte
# offset; the failure names the line that holds it.
function(check_code_page po)
  execute_process(COMMAND ${ICONV} -f UTF-8 -t CP437 ${po} OUTPUT_QUIET ERROR_VARIABLE problem RESULT_VARIABLE failed)
  if(NOT failed)
    return()
  endif()
  set(line "")
  if(problem MATCHES "position ([0-9]+)")
    file(READ ${po} text)
    string(SUBSTRING "${text}" 0 ${CMAKE_MATCH_1} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines count)
    math(EXPR number "${count} + 1")
    set(line ":${number}")
  endif()
  message(FATAL_ERROR "${po}${line}: a character that code page 437, the character set the program draws, "
                      "does not have (${problem})")
endfunction()

set(arrays "")
set(table "")
set(count 0)
foreach(po IN LISTS PO_FILES)
  get_filename_component(language ${po} NAME_WE)
  check_code_page(${po})
  execute_process(COMMAND ${MSGFMT} --check -o ${work}/${language}.mo ${po} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${po}: msgfmt refused the catalogue")
  endif()
  file(READ ${work}/${language}.mo hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
         bytes "${bytes}")
  string(APPEND arrays "const unsigned char kMo_${language}[] = {\n${bytes}};\n\n")
  string(APPEND table "    {\"${language}\", kMo_${language}, ${size}},\n")
  math(EXPR count "${count} + 1")
endforeach()

file(WRITE ${OUTPUT}.new
  "// Made by cmake/embed_catalogues.cmake from po/*.po: do not edit.\n"
  "#include \"state/catalogues.h\"\n\nnamespace {\n\n${arrays}}  // namespace\n\n"
  "const Catalogue kCatalogues[] = {\n${table}};\nconst int kCatalogueCount = ${count};\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
