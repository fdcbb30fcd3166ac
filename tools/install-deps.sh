#!/usr/bin/env bash
# Installs the Debian 12 or 13 packages of the named sets, only those still
# missing, so a second run does nothing.
#
#   tools/install-deps.sh [game] [package] [test]
#
#   game     build and run the game (make run)
#   package  build its Debian package (make package)
#   test     build and run the tests, benchmarks and the package check
#
# Without a set it installs all three, as make test and CI need.
set -euo pipefail

# Qt 6.4 (Debian 12) plays media through GStreamer's plugins; Qt 6.8
# (Debian 13) through FFmpeg, which its multimedia library brings itself.
media_backend=()
if [[ $(. /etc/os-release && echo "${VERSION_ID:-}") == 12 ]]; then
  media_backend=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
fi

game_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins "${media_backend[@]}" libpulse-dev
  qt6-base-private-dev libwayland-dev
  libfontconfig-dev fonts-dejavu-core fonts-comic-neue fonts-liberation2
  qt6-translations-l10n
)
package_packages=(dpkg-dev file)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream lintian
  pulseaudio pulseaudio-utils clang-format ccache shared-mime-info
  man-db python3-pyatspi at-spi2-core dbus dbus-bin xvfb openbox x11-utils
  orca python3-speechd speech-dispatcher libao4 locales x11-xkb-utils
  clang libclang-rt-dev
  debootstrap xdotool
  qt6-wayland sway libxkbcommon-dev
  mutter pipewire pipewire-bin wireplumber gstreamer1.0-pipewire gstreamer1.0-tools python3-gi
)

[[ $# -gt 0 ]] || set -- game package test
packages=()
for set in "$@"; do
  case "$set" in
    game) packages+=("${game_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    *) echo "install-deps.sh: unknown set '$set' (expected game, package or test)" >&2; exit 2 ;;
  esac
done

missing=()
for name in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$name" 2>/dev/null || true)
  [[ "$status" == ii* ]] || missing+=("$name")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
