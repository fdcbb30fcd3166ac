/*
 * Holds the command line tool's whole usage text as one constant string: the synopsis, then each
 * command with its output lines, then the game file and position formats, the rules for numbers
 * and bad input, and the exit statuses. Nothing is computed or filled in here, so the limits and
 * defaults it quotes are plain text that does not follow the code when a constant changes.
 */
#include "Commands.h"

// A raw string: line ends, quotes and backslashes stand as typed, and the text ends at the first
// closing parenthesis followed by a double quote, so that pair must not occur inside it. It starts
// right after the opening parenthesis, so no blank line comes first, and its last line brings its
// own line end. Some figures repeat constants and must be changed with them: the 4096 bytes, 64
// KiB and one second of grace for match are in GtpEngine.cpp, the twentieth and the tenth of the
// gtp clock in GtpClock.cpp.
const char* const kHelp = R"(zolvex-engine: the computer players of Zolvex on the command line.

  zolvex-engine analyse --side red|blue --level 1|2|3 [--seed S] [--entries] [FILE]
  zolvex-engine analyse --side red|blue (--think MS | --depth D) [--multipv N]
                        [--threads N] [--json] [FILE]
  zolvex-engine play --size 4|5|6 --red P --blue P [--think MS] [--depth D]
                     [--threads N] [--seed S] [--games G]  P is 1, 2, 3 or deep
  zolvex-engine match --a P --b P [--size 4|5|6] [--games G] [--openings O]
                      [--max-moves N] [--jobs N] [--seed S] [--gtp-think MS]
                      [--gtp-timeout MS] [--save DIR] [--sprt ELO0 ELO1]
  zolvex-engine perft --depth D (--size 4|5|6 | --side red|blue [FILE]) [--divide]
  zolvex-engine gtp
  zolvex-engine replay FILE
  zolvex-engine review [--think MS] [--depth D] [--threads N] [--json] FILE
  zolvex-engine tune [--skip N] DIR...
  zolvex-engine --help

analyse reads positions from FILE, or from standard input without it or
when FILE is -, and prints for each, in order, the move that the level
would make for the side:
  move C,I C,I value V   source column,index then target column,index;
                         level 1 chooses the ball with the best gain, then
                         its target again, and V is the gain; levels 2 and 3
                         search one or two answers deep, and V is the value
                         (the gain less the value of the best answer)
  move none              the side has no legal move
FILE may also be a game file (after any byte order mark, blank lines and
spaces, it starts with its header, zolvex-game, or a comment): then the position after its last move is analysed, for the side
given or, without --side, for the side to move there.
With --entries, levels 2 and 3 first print every candidate move in table
order (balls column by column from the left, top to bottom, each with its
empty cells within reach in the same order):
  entry C,I C,I gain G answer A

With --think MS (time for the move, 1 to 3600000 ms) or --depth D (1 to
64), the deep player searches instead: an alpha-beta search deepened one
move at a time, which prints each finished depth, then its move:
  info depth D score S balls B nodes N nps X time T pv MOVES
  move C,I C,I value S balls B
S is from the side's view in hundredths of a ball; a game seen to its end
scores 100000 plus 100 times the ball difference after the fill (minus
100000 for a loss, 0 for a draw). B is S in balls with one decimal; for a
game seen to its end, the ball difference and "won" or "lost". T is in
milliseconds, MOVES the expected line. Each position is searched afresh.
--threads N (1 to 64, all cores by default) searches on N threads that
share one table; the same answer on every run asks for --threads 1.
--multipv N (1 to 64) gives the N best moves of each depth, ranked by
their scores, each on its own line with "multipv K" after the depth.
--json prints each line as one JSON object instead, with the members
depth, multipv (with --multipv), score, balls, end (for a game seen to its
end), nodes, nps, time and pv (a list of moves), and then
{"move":"C,I C,I","score":S,"balls":B} or {"move":null}.

play plays whole games from the default layout, red first, each side at its
level, until the side to move has no legal move; the other side then takes
the empty cells. It prints one line per game, then the totals:
  game K red R blue B moves M winner red|blue|draw
  summary red W blue W draw D
--games G plays G games (default 1). A deep player (deep) needs --think or
--depth, and takes --threads N (default 1); for each one a line before
the summary gives its time per move:
  deep red|blue moves M mean T ms max T ms

match plays players a and b against each other, each P one of 1, 2 or 3
(a level), deep:MS (the deep player with MS ms a move), deep:MS:D (and at
most depth D; MS 0 for no time limit; each part may also be named, with
nodes=N (the main thread's nodes past depth 1) and threads=N (default 1):
deep:100:threads=4, deep:nodes=200000) or gtp:COMMAND (an engine that the
shell starts with COMMAND, spoken to over GTP; --gtp-think MS sends it
zolvex-think MS first). An engine's answer is due within --gtp-timeout MS
(default 10000) past that think time; an engine that is late, ends, or
writes a line past 4096 bytes or an answer past 64 KiB ends the match with
one line naming it, after the summary of the games finished, and at the
end each engine has a second to end after quit, then one after SIGTERM,
before SIGKILL to its process group. The games come in pairs: both play the same
opening, a as red in the first and as blue in the second. --openings
random:K (default random:4) makes each pair's opening K random plies from
the default layout of --size (default 5), drawn again while they end where
an earlier pair started; --openings FILE takes the positions of FILE in
turn (red to move), or a game file's layout and moves. --games G (an even
number, default 2) games are played, --jobs N at once (default one per
core, at most G); a game stops after --max-moves N moves (default 1000),
or when a position comes the third time with the same side to move, and
is then scored by its balls as they stand. --seed S (default 1) fixes the
openings and the levels' ties: with players that depend on no clock the
output is the same for any --jobs. One line per game, in order:
  game K a red|blue red R blue B moves M [capped|cycle] winner a|b|none hash H
H is a hash of the game's layout and moves. At the end, a's score, its
pairs by a's points in them, its share and the Elo difference, each with
its 95 % interval (the shares whose likeliest pentanomial of the pairs is
within the chi-square bound of the best one):
  score a W b L draw D games N
  pairs P a 2-0 N 1.5-0.5 N 1-1 N 0.5-1.5 N 0-2 N
  share a P % (95 %: LOW to HIGH)
  elo a E (95 %: LOW to HIGH)
  cut short C at the move cap R by a repeated position      (if any were)
  warning: N of G games repeat an earlier game move for move  (if any did)
--save DIR writes each game to DIR/game-K.zolvex, whole or not at all,
naming each side's engine and noting each move's score, depth, nodes and
time; a game that cannot be written ends the match with the reason.
--sprt ELO0 ELO1 tests Elo ELO0 against ELO1 with 5 % error of each kind
after every pair, by the exact log-likelihood ratio of the pairs, stops
the match as soon as it decides, and ends with
  sprt llr R bounds -2.94 2.94 accepts elo0|accepts elo1|open

perft prints the number of move sequences of length D, from the default
layout of --size with red to move, or for the side from each position read:
  count N
A clone counts once per target, a jump once per source and target, and
nothing is counted below a side that cannot move. --divide first prints
the count under each first move:
  divide C,I C,I N

gtp speaks version 2 of the Go Text Protocol on standard input and output,
for the deep player on the board of its own: boardsize, clear_board, setup
COLUMNS [red|blue] (the column lines joined by /), play red|blue C,I C,I,
genmove red|blue, undo, showboard, final_score, perft D (0 to 4),
zolvex-think MS (1000 by default), zolvex-threads N (1 by default),
zolvex-depth D and zolvex-nodes N (0, none, by default: either takes the
place of the time, so a move is found again to the node), time_settings
MAIN BYO_YOMI STONES and time_left red|blue SECONDS STONES (seconds,
decimals allowed), and protocol_version, name, version, known_command,
list_commands and quit.
Once time_settings is given, genmove thinks for a period's time shared by
its moves, or a twentieth of the main time left and a byo-yomi move's
share, less a tenth; without it, or with no limit, for the zolvex-think
time. play and genmove answer "? game over" once the side to move has no
move. Each line is cleaned as the protocol says (control characters but
tab dropped, comments cut, blank lines skipped); a longer one than 256
characters is refused and skipped. The end of the input ends the session.

replay reads a game file (standard input when FILE is -), checks every
move against the rules and prints each move, then the position after the
last one and its balls:
  move K red|blue C,I C,I clone|jump gain G captured C,I ...|none
  position                  followed by the position, one line per column
  balls red R blue B
  next red|blue             the side to move, or, when it cannot move:
  over SIDE cannot move, red R blue B winner red|blue|draw
                            the count once the other side took the empty cells

review reads a game file (standard input when FILE is -) with at least one
move and scores each move with the deep player: the best move at the
position before it, and the scores with the best move and after the move
played, each position searched afresh for --think MS (default 200; with
--depth D alone, no time limit) on --threads N (default 1). The score after
a move is the next position's search. Scores are in balls from red's view,
red's lead above 0, "end" for a game seen to its end (then the ball
difference after the fill). The loss is the mover's: the score with the
best move less the score after the move played, never below 0, and 0 for
the best move. A loss of 2 balls or more is marked ?, of 5 or more ??.
  move side played best before after loss mark      a table head, then
  K red|blue C,I C,I C,I C,I B[ end] B[ end] L [?|??] a line per move
  summary red|blue moves M mistakes K blunders K largest L average L
mistakes counts the marked moves, blunders those marked ??. With --json,
one object a line per move, {"ply":K,"side":S,"played":M,"captured":[C],
"best":M,"before":B,"before_end":E,"after":B,"after_end":E,"loss":L,
"mark":"?"|"??"|null}, then {"summary":{"red":{"moves":M,"mistakes":K,
"blunders":K,"largest":L,"average":L},"blue":{...}}}. On a terminal the
progress is shown on standard error.

tune reads the .zolvex game files of each DIR (as match --save writes
them), takes the position before each move after the first --skip N plies
(default 8), labels it with its game's result for the side to move (a won
game 1, a lost one 0, a draw 0.5; a game cut short by its balls) and fits
the deep player's evaluation to them: the chance of winning is taken as
sigmoid(K * the score in balls), and K and the weights are fitted by the
least logistic loss, first K for the weights each size plays, then both.
The fit takes every other pair of games (files 1 and 2, 3 and 4, ... of
each DIR, a DIR named twice read once) and is held against the other
pairs: their mean loss at the fitted K, with its standard error from the
spread between pairs:
  games G positions P skipped plies N
  fit on G games P positions, held out G games P positions
  before size Z swing S own-exposed O other-exposed X ... scale K loss L held-out H (E)
  after swing S own-exposed O other-exposed X scale K loss L held-out H (E)
  held-out gain D (E)
S, O and X are the weights in hundredths of a ball of the best swing the
side to move has at once, its balls open to capture and the other side's;
the result does not depend on the order of the DIRs' files. Fitted weights
that do not lower the held-out loss are refused (no after line, status 2),
and so are games all drawn and fewer than 4 pairs.

Game file format (UTF-8 text, LF or CR LF line ends; blank lines and lines
starting with # are ignored; the keys in this order):
  zolvex-game 1
  size 4|5|6
  first red|blue            the side that moved first
  red person|computer 1|2|3
  blue person|computer 1|2|3
  engine red|blue NAME      optional, once a side: the engine that played it
  layout                    then the layout in the position format
  moves                     then one move a line, source then target: C,I C,I
                            and, optional, a note: score S depth D nodes N ms T
A file without moves, or that ends after its layout, is a layout; a byte
order mark at its start is passed over. A file of more than 1048576 bytes,
or that is not a regular file, is refused unread (by analyse too).

Ties between equal moves are drawn with the C runtime's rand(). --seed S
seeds it once before the first position; game K of play is seeded with
S+K-1. Without --seed the current time is the seed.

Position format: one line per column of the board from left to right, each
holding that column's cells from top to bottom:
  r red   b blue   . empty   x knocked out
Spaces, tabs and empty lines are ignored, and a line may end in CR LF. A
line holds at most 256 characters, a position at most 64 lines besides its
separator, blank lines counted. 7, 9 or 11 lines give boards of 4, 5 or
6 cells per edge; the columns hold N, N+1, ..., 2N-1, ..., N+1, N cells.
Several positions are separated by a line holding only --; each is answered
as soon as its separator or the end of the input is read.

Numbers are read by their value, so 003 is 3; they are written in decimal
digits alone, with no sign or spaces.

Bad input (an unknown option or value, a missing file, a wrong number of
lines, a column of the wrong length, an unknown character, a line that is
too long) prints one line on standard error naming the position and line
and what was expected, and exits with status 2; it is found at the first
byte, line or column line that cannot belong to a position. Positions
before it have been answered, nothing is printed for it.

Exit status: 0 when done, 1 when the output cannot be written or its reader
has gone (one line on standard error says why), 2 for bad input or input
that cannot be read, a bad game file among it: its one line names the
file, the line and what was expected there.
)";
