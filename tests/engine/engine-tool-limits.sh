#!/usr/bin/env bash
# The engine tool as a program on real pipes and devices: endless or huge
# input ends at once with status 2, within a 256 MB address space, and so
# does input that cannot be read; output that cannot be written, or whose
# reader has gone, ends with status 1; answers to a slow stream of
# positions arrive one by one; match --save onto a full disk leaves whole
# games only. Every failure leaves one line on standard error.
#   engine-tool-limits.sh ENGINE [SANITIZED]
# SANITIZED is 1 for an AddressSanitizer build, whose shadow memory needs
# far more address space than any limit of this size: the limit is left
# off there and the rest still holds.
set -uo pipefail

engine=$1
sanitized=${2:-0}
failures=0
err=$(mktemp)
pipes=$(mktemp -d)
trap 'rm -rf "$err" "$pipes"' EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Checks the status of the last run and that its standard error is the one
# expected line.
check() {
  local name=$1 status=$2 want=$3 expected=$4
  local before=$failures
  ((status == want)) || fail "$name: exit status $status, expected $want"
  [[ $(wc -l <"$err") -eq 1 && $(<"$err") == "$expected" ]] ||
    fail "$name: standard error was: $(head -c 400 "$err")"
  ((failures > before)) || echo "ok: $name"
}

limited() {
  [[ $sanitized == 1 ]] || ulimit -v 262144
  timeout 5 "$engine" "$@"
}

# endless FEED MESSAGE: FEED, a shell command, is piped into analyse.
endless() {
  local feed=$1 message=$2
  local start=${EPOCHREALTIME/./}
  eval "$feed" | (limited analyse --side red --level 1 >/dev/null 2>"$err")
  local status=${PIPESTATUS[1]}
  check "$feed ($(((${EPOCHREALTIME/./} - start) / 1000)) ms)" "$status" 2 "zolvex-engine: $message"
}

endless "head -c 64M /dev/zero" "position 1, line 1: expected r, b, . or x, found byte 0x0"
endless "yes rrrr" "position 1, line 12: expected 7, 9 or 11 column lines, found more than 11"
endless "head -c 100M /dev/zero | tr '\\0' r" \
  "position 1, line 1: expected a line of at most 256 characters, found a longer one"
endless "yes rrrr | head -n 10000000" "position 1, line 12: expected 7, 9 or 11 column lines, found more than 11"
endless "yes ''" "position 1, line 65: expected at most 64 lines for a position, found more"

worked=$'xxxx\nxbxxx\nb..rxx\nb.bxxx.\nxxx.xx\nxxxxb\nxxxb\n'
answer="move 2,3 2,2 value -10"
analyse=(analyse --side red --level 2 --seed 1)
play=(play --size 4 --red 1 --blue 1 --seed 1 --games 2)

timeout 5 "$engine" "${play[@]}" >/dev/full 2>"$err"
check "play >/dev/full" $? 1 "zolvex-engine: cannot write the output: No space left on device"
timeout 5 "$engine" "${analyse[@]}" <<<"$worked" >/dev/full 2>"$err"
check "analyse >/dev/full" $? 1 "zolvex-engine: cannot write the output: No space left on device"
timeout 5 "$engine" "${play[@]}" >&- 2>"$err"
check "play with standard output closed" $? 1 "zolvex-engine: cannot write the output: Bad file descriptor"
timeout 5 "$engine" "${analyse[@]}" <<<"$worked" >&- 2>"$err"
check "analyse with standard output closed" $? 1 "zolvex-engine: cannot write the output: Bad file descriptor"

# A read error is reported as one, not taken for the end of the input.
timeout 5 "$engine" "${analyse[@]}" </ >/dev/null 2>"$err"
check "analyse with a directory as standard input" $? 2 "zolvex-engine: cannot read standard input: Is a directory"
timeout 5 "$engine" "${analyse[@]}" <&- >/dev/null 2>"$err"
check "analyse with standard input closed" $? 2 "zolvex-engine: cannot read standard input: Bad file descriptor"

# A reader that exits early: far more output than a pipe holds is written
# after it has gone.
timeout 5 "$engine" play --size 4 --red 1 --blue 1 --seed 1 --games 100000 2>"$err" | head -c 1 >/dev/null
check "play | head -c 1" "${PIPESTATUS[0]}" 1 "zolvex-engine: cannot write the output: Broken pipe"

# A position is sent only once the answer to the one before it is read.
# Named pipes, not a coprocess: bash drops a coprocess's descriptors and
# PID as soon as it reaps it, which races the engine's exit.
mkfifo "$pipes/in" "$pipes/out"
timeout 60 "$engine" "${analyse[@]}" <"$pipes/in" >"$pipes/out" &
engine_pid=$!
exec {to_engine}>"$pipes/in" {from_engine}<"$pipes/out"
streamed=0
for separator in -- -- ""; do
  printf '%s%s\n' "$worked" "$separator" >&"$to_engine"
  [[ -n $separator ]] || exec {to_engine}>&-
  if read -r -t 10 line <&"$from_engine" && [[ $line == "$answer" ]]; then
    streamed=$((streamed + 1))
  else
    fail "streamed position $((streamed + 1)): no answer within 10 s (read '${line:-}')"
    break
  fi
done
((streamed == 3)) || exec {to_engine}>&-
wait "$engine_pid"
status=$?
if ((status == 0 && streamed == 3)); then
  echo "ok: answers streamed one by one"
else
  fail "streamed positions: exit status $status after $streamed answers"
fi

# match --save onto a full disk, a 12 KiB tmpfs in a mount namespace of its
# own: the games that fit are whole, the first that does not is named with
# the reason and leaves nothing, and tune reads the folder.
if unshare -rm true 2>/dev/null; then
  saved=$pipes/full
  mkdir "$saved"
  # shellcheck disable=SC2016  # expanded by the inner shell
  unshare -rm sh -c 'mount -t tmpfs -o size=12k tmpfs "$1" || exit 99
    "$2" match --a 1 --b 1 --size 6 --games 40 --jobs 1 --save "$1/games" >/dev/null 2>"$3"
    echo "match $?"
    ls -A "$1/games" | tr "\n" " "
    echo
    "$2" tune "$1/games" 2>&1 | head -n 1' sh "$saved" "$engine" "$err" >"$pipes/full.out"
  { read -r status; read -r files; read -r tuned; } <"$pipes/full.out"
  last=$(wc -w <<<"$files")
  check "match --save onto a full disk" "${status#match }" 2 \
    "zolvex-engine: --save: cannot write '$saved/games/game-$(printf %05d $((last + 1))).zolvex': No space left on device"
  [[ $last -gt 0 && $files != *partial* && $tuned == "games $last positions "* ]] ||
    fail "after a full disk: files '$files', tune said '$tuned'"
else
  echo "skipped: match --save onto a full disk (no mount namespace here)"
fi

((failures == 0))
