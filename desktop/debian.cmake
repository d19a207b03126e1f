# The Debian package, made with `cpack -G DEB` in the build directory.  Its
# dependencies are read from the executable by dpkg-shlibdeps: the SDL2
# runtime and the C and C++ runtimes; the fonts are compiled in.  Version
# 11.7.2b-1: the program's version and the package's first revision, the
# one desktop/changelog names.  The same commit gives the same bytes: every
# time stamp in the package is the commit's (debian_date.cmake).

# The files only the package carries, in the component debian_package that
# a plain install leaves out: the package's change log (compressed, as
# Debian ships change logs) and the lintian findings it answers.
set(KALVOREN_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz)
compressDocument(kalvoren_changelog ${CMAKE_CURRENT_LIST_DIR}/changelog ${KALVOREN_CHANGELOG})
install(FILES ${KALVOREN_CHANGELOG} DESTINATION share/doc/kalvoren COMPONENT debian_package EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME kalvoren
  COMPONENT debian_package EXCLUDE_FROM_ALL)
set(CPACK_COMPONENTS_ALL Unspecified debian_package)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvoren)
set(CPACK_PACKAGE_VERSION ${KALVOREN_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "KALVOREN")
set(CPACK_PACKAGE_CONTACT "KALVOREN maintainers <kalvoren@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "waves and special relativity, animated")
set(CPACK_PACKAGE_DESCRIPTION
  "A teaching program: a classical standing wave, put at speed by the Lorentz\n"
  "change of variables, is still a wave of the same medium, and its still points\n"
  "travel like a particle. One wave carried by up to three reference frames, on\n"
  "a line and in the plane, with clocks, a dispersive medium, wave profiles to\n"
  "choose or draw and a self-running show. Texts in French.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_KALVOREN_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian_date.cmake)
include(CPack)
