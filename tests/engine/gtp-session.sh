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
trap 'rm -f "$err"' EXIT

coproc GTP { timeout 60 "$engine" gtp 2>"$err"; }
to_gtp=${GTP[1]}
from_gtp=${GTP[0]}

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
wait "$GTP_PID"
status=$?
if ((status == 0)) && [[ ! -s $err ]]; then
  echo "ok: closed input ends the session"
else
  echo "FAIL: closed input: status $status, standard error: $(head -c 400 "$err")" >&2
  failures=$((failures + 1))
fi
((failures == 0))
