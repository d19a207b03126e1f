#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# and only those that are missing.  Uses sudo when not run as root.
set -eu

packages="cmake make g++ pkg-config libsdl2-dev zlib1g-dev libx11-dev
  libgtest-dev libbenchmark-dev console-setup-linux xfonts-base
  xvfb xdotool x11-utils imagemagick dpkg-dev man-db"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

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
