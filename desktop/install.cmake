# What a desktop needs beside the program: the launcher entry, the icon at
# each size in the hicolor theme, and the manual page (compressed, as
# Debian ships manual pages).  Needs KALVOREN_ICON_DIR and
# KALVOREN_ICON_SIZES (tools/icon/icon.cmake).

find_program(GZIP_PROGRAM gzip REQUIRED)

set(KALVOREN_MAN_PAGE ${CMAKE_BINARY_DIR}/man/kalvoren.1.gz)
add_custom_command(OUTPUT ${KALVOREN_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  # -n: no name or time stamp inside, so the same page gives the same bytes.
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/kalvoren.1 > ${KALVOREN_MAN_PAGE}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/kalvoren.1
  COMMENT "Compressing the manual page")
add_custom_target(kalvoren_man_page ALL DEPENDS ${KALVOREN_MAN_PAGE})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/kalvoren.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${KALVOREN_ICON_SIZES})
  install(FILES ${KALVOREN_ICON_DIR}/kalvoren-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kalvoren.png)
endforeach()
install(FILES ${KALVOREN_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
