# The Debian package, made with `cpack -G DEB` in the build directory.  Its
# dependencies are read from the executable by dpkg-shlibdeps: the SDL2
# runtime and the C and C++ runtimes; the fonts are compiled in.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvoren)
set(CPACK_PACKAGE_VERSION ${KALVOREN_VERSION})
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
include(CPack)
