#!/usr/bin/env bash
# The game files' type as the desktop registers it: the shared-mime-info
# file compiles, maps *.zolvex and the header to application/x-zolvex-game.
#   check-mime.sh MIME_XML
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$1" "$work/mime/packages/"
update-mime-database "$work/mime"
grep -qxF 'application/x-zolvex-game:*.zolvex' "$work/mime/globs" || { echo "FAIL: no glob for *.zolvex"; exit 1; }
grep -qF 'application/x-zolvex-game' "$work/mime/magic" || { echo "FAIL: no magic for the header"; exit 1; }
