#!/usr/bin/env bash
# A GTP session with the engine tool through real pipes: each answer is read
# before the next command is sent, so the framing (=, ?, the id, the empty
# line that ends an answer) must arrive whole and flushed. Then the end of
# the input ends a session with status 0 and nothing on standard error.
#   gtp-session.sh ENGINE
set -uo pipefail

engine=$1
failures=0
err=$(mktemp)
pipes=$(mktemp -d)
trap 'rm -rf "$err" "$pipes"' EXIT

# Named pipes, not a coprocess: bash drops a coprocess's descriptors and
# PID as soon as it reaps it, which races the engine's exit.
mkfifo "$pipes/in" "$pipes/out"
timeout 60 "$engine" gtp <"$pipes/in" >"$pipes/out" 2>"$err" &
gtp_pid=$!
exec {to_gtp}>"$pipes/in" {from_gtp}<"$pipes/out"

# ask COMMAND EXPECTED: EXPECTED is the answer without its closing empty line.
ask() {
  local command=$1 expected=$2 answer="" line
  printf '%s\n' "$command" >&"$to_gtp"
  while read -r -t 10 line <&"$from_gtp"; do
    [[ -z $line ]] && break
    answer+=${answer:+$'\n'}$line
  done
  if [[ $answer == "$expected" ]]; then
    echo "ok: $command"
  else
    echo "FAIL: $command: answered '$answer', expected '$expected'" >&2
    failures=$((failures + 1))
  fi
}

ask "protocol_version" "= 2"
ask "5 name" "=5 zolvex-engine"
ask "known_command genmove" "= true"
ask "boardsize 5" "="
ask "perft 3" "= 16824"
ask "play red 0,0 1,0" "="
ask "play red 0,0 3,3" "? illegal move: 3,3 is more than two steps from 0,0"
ask "9 fly" "?9 unknown command"
ask "zolvex-think 20" "="
ask "setup xxxx/xxxxx/xxxxxx/xxb..r./xxxxxx/xxxxx/xxxx" "="
ask "genmove red" "= 3,5 3,3"
ask "final_score" "= R+5"
ask "undo" "="
ask "showboard" $'= red to move\nxxxx\nxxxxx\nxxxxxx\nxxb..r.\nxxxxxx\nxxxxx\nxxxx'

# The end of the input ends the session.
exec {to_gtp}>&-
wait "$gtp_pid"
status=$?
if ((status == 0)) && [[ ! -s $err ]]; then
  echo "ok: closed input ends the session"
else
  echo "FAIL: closed input: status $status, standard error: $(head -c 400 "$err")" >&2
  failures=$((failures + 1))
fi
((failures == 0))
