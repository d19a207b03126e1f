#!/bin/sh
# A quoted #include is first looked for beside the including file, before
# any include folder, so a bare name would reach a header of another layer
# that shares the source folder.  Outside the graphics layer (one layer,
# one folder) every quoted include names its folder under src/ and never
# climbs out with "..".
set -u
src=$1
if grep -rnE --include='*.cpp' --include='*.h' --exclude-dir=gfx '#include "([^/"]*|\.\..*)"' "$src"; then
    echo "the includes above do not name their folder under src/" >&2
    exit 1
fi
test -d "$src/app"
