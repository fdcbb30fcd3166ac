#!/usr/bin/env bash
# zolvex-engine(6) as man renders it at 80 columns: no warning from the
# formatter, its sections in order, no line past the width, and every
# option that --help names.
#   engine-manual.sh ENGINE PAGE
set -uo pipefail

engine=$1 page=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# A locale that every Debian has, so man has nothing to say of the locale.
export LC_ALL=C.UTF-8

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man warns: $warnings"
shown=$(MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$page" 2>/dev/null | col -b)

headings=$(grep -E '^[A-Z][A-Z ]+$' <<< "$shown" | tr '\n' ',')
expected="NAME,SYNOPSIS,DESCRIPTION,COMMANDS,OPTIONS,POSITION FORMAT,GAME FILE FORMAT,EXAMPLES,EXIT STATUS,SEE ALSO,"
[[ $headings == "$expected" ]] || fail "sections: $headings"

long=$(awk 'length > 80' <<< "$shown")
[[ -z $long ]] || fail "lines past 80 columns: $long"

for option in $("$engine" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
  grep -qF -- "$option" <<< "$shown" || fail "the page lacks $option"
done

((failures == 0)) && echo "the manual page renders whole"
exit $((failures > 0))
