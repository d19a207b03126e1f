# The translation catalogues: po/kalvoren.pot made from the code by
# xgettext (the kalvoren-pot target), and every po/<language>.po compiled
# into the program.  At build time each .po is checked against code page
# 437, the character set of every drawn text, then made a .mo by msgfmt
# and written out as bytes in catalogues.cpp (cmake/embed_catalogues.cmake).
find_program(KALVOREN_MSGFMT msgfmt REQUIRED)
find_program(KALVOREN_XGETTEXT xgettext)
find_program(KALVOREN_ICONV iconv REQUIRED)

file(GLOB KALVOREN_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(KALVOREN_CATALOGUES_CPP ${CMAKE_BINARY_DIR}/generated/catalogues.cpp)
add_custom_command(OUTPUT ${KALVOREN_CATALOGUES_CPP}
  COMMAND ${CMAKE_COMMAND} -DMSGFMT=${KALVOREN_MSGFMT} -DICONV=${KALVOREN_ICONV} "-DPO_FILES=${KALVOREN_PO_FILES}"
          -DOUTPUT=${KALVOREN_CATALOGUES_CPP} -P ${PROJECT_SOURCE_DIR}/cmake/embed_catalogues.cmake
  DEPENDS ${KALVOREN_PO_FILES} ${PROJECT_SOURCE_DIR}/cmake/embed_catalogues.cmake
  COMMENT "Compiling the translation catalogues into the program" VERBATIM)

# The files whose every literal is a message (the help's lines, the caption
# table), and the rest, whose messages are marked by tr() and catalogued().
set(KALVOREN_TEXT_TABLES src/panel/help_text.cpp src/panel/caption_table.cpp)
file(GLOB_RECURSE KALVOREN_MARKED_SOURCES RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM KALVOREN_MARKED_SOURCES ${KALVOREN_TEXT_TABLES})
list(SORT KALVOREN_MARKED_SOURCES)
set(KALVOREN_XGETTEXT_OPTIONS --from-code=UTF-8 --language=C++ --add-location=file --package-name=kalvoren
    --msgid-bugs-address= --copyright-holder=)
if(KALVOREN_XGETTEXT)
  add_custom_target(kalvoren-pot
    COMMAND ${KALVOREN_XGETTEXT} ${KALVOREN_XGETTEXT_OPTIONS} --extract-all -o po/kalvoren.pot ${KALVOREN_TEXT_TABLES}
    COMMAND ${KALVOREN_XGETTEXT} ${KALVOREN_XGETTEXT_OPTIONS} --join-existing --keyword=tr --keyword=catalogued
            -o po/kalvoren.pot ${KALVOREN_MARKED_SOURCES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Making po/kalvoren.pot from the code" VERBATIM)
endif()
