# What a desktop needs beside the program: the launcher entry, the
# AppStream metainfo that software centres list, the icon at each size in
# the hicolor theme, the manual page (compressed, as Debian ships manual
# pages) and the copyright file.  Needs KALVOREN_ICON_DIR and
# KALVOREN_ICON_SIZES (tools/icon/icon.cmake).

find_program(GZIP_PROGRAM gzip REQUIRED)

# compressDocument(TARGET SOURCE OUTPUT): OUTPUT, the gzip of SOURCE,
# made by TARGET in every build.
function(compressDocument target source output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    # -n: no name or time stamp inside, so the same file gives the same bytes.
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

set(KALVOREN_MAN_PAGE ${CMAKE_BINARY_DIR}/man/kalvoren.1.gz)
compressDocument(kalvoren_man_page ${CMAKE_CURRENT_LIST_DIR}/kalvoren.1 ${KALVOREN_MAN_PAGE})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/kalvoren.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.example.kalvoren.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${KALVOREN_ICON_SIZES})
  install(FILES ${KALVOREN_ICON_DIR}/kalvoren-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kalvoren.png)
endforeach()
install(FILES ${KALVOREN_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION share/doc/kalvoren)
