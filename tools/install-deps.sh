#!/bin/sh
# Installs the Debian packages that one job needs, only those missing:
#   run   build and run the desktop program    tools/packages/run.txt
#   web   the same, and the browser build       + web.txt, then the
#         page's node modules (web)
#   test  all of these, and the test tools      + test.txt, then the
#         browser test's node modules (tests/web)
# As root it runs apt-get; as a user, through sudo when there is one, else
# it prints the apt-get line to run as root and stops with status 1.
# With --dry-run it prints that line and installs nothing.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  echo "usage: $0 [--dry-run] run|web|test" >&2
  exit 2
}

dry_run=false
if [ "${1:-}" = "--dry-run" ]; then
  dry_run=true
  shift
fi
[ $# -eq 1 ] || usage
job=$1
case $job in
  run) lists="run" ;;
  web) lists="run web" ;;
  test) lists="run web test" ;;
  *) usage ;;
esac

# The package names of a list: one a line, comments after a #.
packages=""
for list in $lists; do
  packages="$packages $(sed 's/#.*//' "$root/tools/packages/$list.txt")"
done
# npm comes with some builds of node itself: Debian's package only without one.
if [ "$job" != run ] && ! command -v npm > /dev/null 2>&1; then
  packages="$packages npm"
fi

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

install_line="apt-get install -y --no-install-recommends$missing"
# As root, or through sudo; without either, the line to run as root.
install_missing() {
  if [ "$(id -u)" -eq 0 ]; then
    as_root=""
  elif command -v sudo > /dev/null 2>&1; then
    as_root="sudo"
  else
    echo "$0: missing Debian packages and no sudo; as root, run:" >&2
    echo "$install_line" >&2
    exit 1
  fi
  echo "Installing:$missing"
  $as_root apt-get update -qq
  # shellcheck disable=SC2086
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

if [ -n "$missing" ] && $dry_run; then
  echo "$install_line"
elif [ -n "$missing" ]; then
  install_missing
fi

# The modules a lock file names, unless they are there already: in web, the
# page's; in tests/web, the browser test's.
install_modules() {
  folder=$1
  module=$2
  [ -d "$root/$folder/node_modules/$module" ] && return 0
  if $dry_run; then
    echo "cd $folder && npm ci"
  else
    (cd "$root/$folder" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
if [ "$job" != run ]; then install_modules web gifenc; fi
if [ "$job" = test ]; then install_modules tests/web puppeteer-core; fi
