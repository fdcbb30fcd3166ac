#!/usr/bin/env bash
# Builds the Debian package into WORK with cpack and checks it: the files at
# their paths, the dependencies, no lintian errors, and that the program
# unpacked from it finds each media file in the unpacked tree.
#
#   check-package.sh CPACK LINTIAN CPACK_CONFIG WORK VERSION FINDER MEDIA_NAME...
set -euo pipefail
cpack=$1 lintian=$2 config=$3 work=$4 version=$5 finder=$6
shift 6
media=("$@")

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" --config "$config" -B "$work" > "$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/zolvex_${version}_${arch}.deb
if [[ ! -f $deb ]]; then
  ls "$work"
  echo "FAIL: cpack did not write $deb"
  exit 1
fi

# The files, at their paths; the program only in /usr/games.
contents=$(dpkg-deb --contents "$deb" | awk '{ print substr($6, 2) }')
expected=(
  /usr/games/zolvex
  /usr/games/zolvex-engine
  /usr/share/applications/org.example.Zolvex.desktop
  /usr/share/metainfo/org.example.Zolvex.metainfo.xml
  /usr/share/mime/packages/org.example.Zolvex.xml
  /usr/share/icons/hicolor/16x16/apps/org.example.Zolvex.png
  /usr/share/icons/hicolor/32x32/apps/org.example.Zolvex.png
  /usr/share/icons/hicolor/48x48/apps/org.example.Zolvex.png
  /usr/share/icons/hicolor/64x64/apps/org.example.Zolvex.png
  /usr/share/icons/hicolor/128x128/apps/org.example.Zolvex.png
  /usr/share/icons/hicolor/256x256/apps/org.example.Zolvex.png
  /usr/share/icons/hicolor/scalable/apps/org.example.Zolvex.svg
  /usr/share/man/man6/zolvex.6.gz
  /usr/share/man/man6/zolvex-engine.6.gz
  /usr/share/doc/zolvex/copyright
  /usr/share/doc/zolvex/changelog.gz
  /usr/share/doc/zolvex/README.md
  /usr/share/doc/zolvex/docs/game-file.md
  /usr/share/doc/zolvex/docs/screenshot.png
)
for name in "${media[@]}"; do expected+=("/usr/share/zolvex/$name"); done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<< "$contents" || fail "the package lacks $path"
done
grep -q '^/usr/bin/' <<< "$contents" && fail "the package holds files in /usr/bin"

# The libraries the programs link to, as this release names them
# (libqt6core6 in Debian 12, libqt6core6t64 in 13), and what the sound,
# video, window and captions need at run time: GStreamer's plugins for Qt
# 6.4, which plays through them, none for later Qt, which plays through
# the FFmpeg backend its multimedia library brings.
[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || fail "Version is not $version"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
depends_names=$(tr ',' '
' <<< "$depends" | awk '{ print $1 }')
root=$work/root
dpkg-deb --raw-extract "$deb" "$root"
mkdir -p "$work/shlibs/debian"
printf 'Source: zolvex

Package: zolvex
Architecture: any
' >"$work/shlibs/debian/control"
libraries=$(cd "$work/shlibs" && dpkg-shlibdeps -O "$root/usr/games/zolvex" "$root/usr/games/zolvex-engine" |
  sed 's/^shlibs:Depends=//' | tr ',' '
' | awk '{ print $1 }')
for kind in core gui widgets multimedia; do
  grep -qE "^libqt6$kind" <<< "$libraries" || fail "the program links to no libqt6$kind package"
done
runtime=(qt6-qpa-plugins qt6-translations-l10n fonts-comic-neue fonts-liberation2)
if dpkg --compare-versions "$(dpkg-query -W -f='${Version}' libqt6multimedia6)" lt 6.5; then
  runtime+=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
elif grep -q gstreamer <<< "$depends_names"; then
  fail "Depends names GStreamer, which this Qt does not play through"
fi
for package in $libraries "${runtime[@]}"; do
  grep -qxF "$package" <<< "$depends_names" || fail "Depends lacks $package"
done
# Qt's private native interface ties the program to the Qt it was built on.
abi=$(dpkg-query -W -f='${Provides}\n' libqt6core6 libqt6core6t64 2>/dev/null |
  grep -oE 'qt6-base(-private)?-abi \(= [^)]+\)' || true)
[[ -n $abi ]] || fail "the Qt core library provides no private ABI version"
grep -qF "$abi" <<< "$depends" || fail "Depends lacks $abi"
recommends=$(dpkg-deb --field "$deb" Recommends)
echo "Recommends: $recommends"
tr ',' '
' <<< "$recommends" | awk '{ print $1 }' | grep -qxF qt6-wayland || fail "Recommends lacks qt6-wayland"

# Lintian exits non-zero on errors; its warnings are printed for the log.
lintian_status=0
report=$("$lintian" --fail-on error "$deb" 2>&1) || lintian_status=$?
grep -v '^running with root privileges' <<< "$report" || true
((lintian_status == 0)) || fail "lintian reports errors"

# Unpacked, the engine tool runs, and the lookup placed beside the program
# and run from the top of the tree, where no media file lies, finds every
# media file.
"$root/usr/games/zolvex-engine" --help | sed -n 1p | grep -q '^zolvex-engine:' ||
  fail "the unpacked zolvex-engine --help does not run"
zcat "$root/usr/share/doc/zolvex/changelog.gz" | head -1 | grep -qF "zolvex ($version)" ||
  fail "the changelog's latest entry is not version $version"
cp "$finder" "$root/usr/games/"
found=$(cd "$root" && "./usr/games/$(basename "$finder")" "${media[@]}") || true
echo "$found"
for name in "${media[@]}"; do
  path=$(awk -v name="$name" '$1 == name { print $2 }' <<< "$found")
  [[ -f $path && $(realpath "$path") == $(realpath "$root/usr/share/zolvex/$name") ]] ||
    fail "the unpacked program does not find $name in its tree"
done

if ((failures > 0)); then exit 1; fi
echo "zolvex_${version}_${arch}.deb: all checks passed"
