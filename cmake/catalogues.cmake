# The translation catalogues: po/kalvoren.pot made from the code by
# xgettext (the kalvoren-pot target, tools/update-pot.sh), and every po/<language>.po compiled
# into the program.  At build time each .po is checked against code page
# 437, the character set of every drawn text, then made a .mo by msgfmt
# and written out as bytes in catalogues.cpp (cmake/embed_catalogues.cmake).
find_program(KALVOREN_MSGFMT msgfmt REQUIRED)
find_program(KALVOREN_ICONV iconv REQUIRED)
# The web page's help in every catalogue's language (web/help_page.cmake).
find_program(KALVOREN_MSGCAT msgcat REQUIRED)

file(GLOB KALVOREN_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(KALVOREN_CATALOGUES_CPP ${CMAKE_BINARY_DIR}/generated/catalogues.cpp)
add_custom_command(OUTPUT ${KALVOREN_CATALOGUES_CPP}
  COMMAND ${CMAKE_COMMAND} -DMSGFMT=${KALVOREN_MSGFMT} -DICONV=${KALVOREN_ICONV} "-DPO_FILES=${KALVOREN_PO_FILES}"
          -DOUTPUT=${KALVOREN_CATALOGUES_CPP} -P ${PROJECT_SOURCE_DIR}/cmake/embed_catalogues.cmake
  DEPENDS ${KALVOREN_PO_FILES} ${PROJECT_SOURCE_DIR}/cmake/embed_catalogues.cmake
  COMMENT "Compiling the translation catalogues into the program" VERBATIM)

# po/kalvoren.pot made again from the code (tools/update-pot.sh).
add_custom_target(kalvoren-pot COMMAND sh ${PROJECT_SOURCE_DIR}/tools/update-pot.sh
  COMMENT "Making po/kalvoren.pot from the code" VERBATIM)
