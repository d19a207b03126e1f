# Helpers for the tests of the Debian package, which build it from a build
# tree with cpack and never install it.  Source it after defining fail.

# make_deb BUILD FOLDER: builds the package of the build tree BUILD into
# FOLDER and sets deb to its path.
make_deb() {
    local out debs
    out=$(cpack -G DEB -B "$2" --config "$1/CPackConfig.cmake" 2>&1) || fail "cpack failed: $out"
    debs=("$2"/*.deb)
    [ "${#debs[@]}" = "1" ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
    deb=${debs[0]}
}
