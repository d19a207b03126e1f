#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# and only those that are missing, then the browser test's node modules
# (tests/web).  Uses sudo when not run as root.
set -eu

packages="cmake make g++ pkg-config libsdl2-dev zlib1g-dev libx11-dev
  libgtest-dev libbenchmark-dev console-setup-linux xfonts-base
  xvfb xdotool x11-utils imagemagick dpkg-dev man-db
  lintian appstream desktop-file-utils
  emscripten chromium"
# npm comes with some builds of node itself: Debian's package only without one.
command -v npm > /dev/null 2>&1 || packages="$packages npm"
root=$(cd "$(dirname "$0")/.." && pwd)

# The modules the lock file names, unless they are there already.
install_node_modules() {
  [ -d "$root/tests/web/node_modules/puppeteer-core" ] && return 0
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
}

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -z "$missing" ]; then
  install_node_modules
  exit 0
fi

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  as_root=""
else
  as_root="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
install_node_modules
