#!/usr/bin/env bash
# The one list of Debian packages the project needs, each marked by its use: "run" to build and
# start the program, "test" for the tests beside it (the test libraries, clang for the fuzz
# targets, the PDF and screen tools). Installs only what is missing.
# Usage: scripts/deps.sh run    # what ./run needs
#        scripts/deps.sh test   # what ./test needs: the run packages and the test packages
set -euo pipefail

PACKAGES=(
  run:build-essential run:cmake run:ninja-build run:pkg-config
  run:qt6-base-dev run:qt6-base-dev-tools run:libgl-dev
  run:fonts-liberation run:fonts-dejavu-core
  test:clang test:libclang-rt-14-dev
  test:libgtest-dev test:libgmock-dev test:googletest test:libbenchmark-dev
  test:poppler-utils
  test:xvfb test:x11-utils test:imagemagick
  test:openbox test:xdotool test:xclip
)

use=${1:-}
if [ "$use" != run ] && [ "$use" != test ]; then
  echo "usage: $0 run|test" >&2
  exit 2
fi

missing=()
for entry in "${PACKAGES[@]}"; do
  mark=${entry%%:*}
  package=${entry#*:}
  # The tests build and start the program too.
  [ "$mark" = run ] || [ "$use" = test ] || continue
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
