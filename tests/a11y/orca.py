#!/usr/bin/python3
"""The real program heard through Orca, played by real keys.

Run by orca.sh, which starts Orca with its debug output in ORCA_LOG:

    orca.py PROGRAM ORCA_LOG ORCA_VERSION [--game]

Each step presses keys and waits for what Orca says to hold the
program's own words. Orca's own words (such as «выделен») are checked
only with Orca 43, the version they were heard with; a newer Orca may
word them otherwise. Prints every step with what Orca said, then
"N passed, N failed"; the exit status is 1 when a step failed.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

PROGRAM, ORCA_LOG, ORCA_VERSION = sys.argv[1:4]
WHOLE_GAME = sys.argv[4:5] == ["--game"]
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.S)
# Orca stamps the events it takes, not its speech: an utterance is dated by
# the last stamp before it.
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ", re.M)
MOVE = re.compile(r"(Красный|Синий): (клон|прыжок) \d+,\d+ → \d+,\d+")
CELL = re.compile(r"столбец (\d+), клетка (\d+):")
SELECTION = r"^выделен|, выбран\.?$"
# "43.1" from Orca 43, "Orca version 48.1, AT-SPI2 version: 2.56.2" from Orca 48.
ORCA_43 = re.search(r"\b(\d+)\.\d+", ORCA_VERSION).group(1) == "43"

# Size 4; red, a person, against "ИИ 1"; the default corners.
OPENING = """zolvex-game 1
size 4
first red
red person
blue computer 1
layout
r..b
.....
......
b.....r
......
.....
r..b
moves
"""
# Size 4 between two persons, one cell left: red's clone into it ends it.
LAST_MOVE = """zolvex-game 1
size 4
first red
red person
blue person
layout
rrrr
rrrrr
rrrrrr
rrr.bbb
bbbbbb
bbbbb
bbbb
moves
"""

# Size 4 between two "ИИ 1" players, seven cells left: a short game.
COMPUTERS = """zolvex-game 1
size 4
first red
red computer 1
blue computer 1
layout
rrrr
rrrrr
rrr..b
rr...bb
r..bbb
bbbbb
bbbb
"""

# Size 5, red a person against "ИИ 2", the default corners.
AGAINST_LEVEL_2 = """zolvex-game 1
size 5
first red
red person
blue computer 2
layout
r...b
......
.......
........
b.......r
........
.......
......
r...b
"""
HINT = re.compile(r"Подсказка: (\d+),(\d+) → (\d+),(\d+)")

passed = failed = 0
heard_from = 0  # what Orca said before this index is already matched


def speech():
    """Every utterance so far; a text's line breaks continue it on the next lines."""
    with open(ORCA_LOG, encoding="utf-8", errors="replace") as log:
        return [m.group(1) for m in SPEECH.finditer(log.read())]


def words(text):
    return len(re.findall(r"\w+", text))


def dated_speech():
    """Every utterance with the seconds of the day Orca stamped last before it."""
    with open(ORCA_LOG, encoding="utf-8", errors="replace") as log:
        text = log.read()
    stamps = [(m.start(), int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)))
              for m in STAMP.finditer(text)]
    dated, at, seconds = [], 0, None
    for m in SPEECH.finditer(text):
        while at < len(stamps) and stamps[at][0] < m.start():
            seconds = stamps[at][1]
            at += 1
        dated.append((seconds, m.group(1)))
    return dated


def wait_for(*patterns, timeout=10.0):
    """What Orca says, from the last match on, until every pattern is heard."""
    global heard_from
    deadline = time.monotonic() + timeout
    while True:
        said = speech()[heard_from:]
        text = "\n".join(said)
        if all(re.search(p, text, re.M) for p in patterns):
            last = max((i for i, line in enumerate(said) if any(re.search(p, line) for p in patterns)), default=-1)
            heard_from += last + 1
            return said[: last + 1]
        if time.monotonic() > deadline:
            heard_from += len(said)
            return None
        time.sleep(0.05)


def settle():
    """Until Orca's debug output has stood still a moment: Orca 48 notes an
    object's states after speaking of it, and a key pressed before that
    makes the key's change look old."""
    deadline = time.monotonic() + 3
    size = -1
    while size != os.path.getsize(ORCA_LOG) and time.monotonic() < deadline:
        size = os.path.getsize(ORCA_LOG)
        time.sleep(0.2)


def step(name, keys, *patterns, orca_43=(), timeout=10.0):
    """Presses the keys, then waits for the patterns (and Orca 43's own words)."""
    global passed, failed
    if keys:
        settle()
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(0.05)
    wanted = list(patterns) + (list(orca_43) if ORCA_43 else [])
    said = wait_for(*wanted, timeout=timeout)
    if said is None:
        failed += 1
        print(f"FAIL {name}: did not hear {wanted}; Orca said: {speech()[-8:]}")
        return []
    passed += 1
    print(f"ok   {name}: " + " | ".join(said[-4:]))
    return said


def wait_active(program, timeout=30.0):
    """Waits until the program's window has the keyboard, so that keys and
    what is heard belong to it and not to a window opened before it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        active = subprocess.run(["xdotool", "getactivewindow", "getwindowpid"], capture_output=True, text=True)
        if active.stdout.strip() == str(program.pid):
            return
        time.sleep(0.1)
    print(f"note: the window of process {program.pid} did not become active in {timeout:.0f} s")


def cursor(said):
    """The cell the cursor is on, by the last cell Orca named."""
    for line in reversed(said):
        if m := CELL.search(line):
            return int(m.group(1)), int(m.group(2))
    return None


def walk_to(name, at, column, cell):
    """The cursor by arrows from the cell at to the cell, each step heard."""
    while at and at[0] != column:
        at = cursor(step(f"{name}: a column", ["Right" if at[0] < column else "Left"], CELL.pattern))
    while at and at[1] != cell:
        at = cursor(step(f"{name}: a cell", ["Down" if at[1] < cell else "Up"], CELL.pattern))
    return at


def check(name, ok, detail):
    global passed, failed
    if ok:
        passed += 1
        print(f"ok   {name}: {detail}")
    else:
        failed += 1
        print(f"FAIL {name}: {detail}")


def paced(name, since, least=3):
    """No move's text is cut off by the next one sooner than 0.2 s a word."""
    moves = [(at, text) for at, text in dated_speech()[since:] if MOVE.search(text)]
    gaps = []
    for (at, text), (next_at, _) in zip(moves, moves[1:]):
        gaps.append((round(next_at - at, 2), words(text)))
    short = [(gap, count) for gap, count in gaps if gap < 0.2 * count]
    check(name, len(moves) >= least and not short,
          f"{len(moves)} moves, (seconds to the next, words): {gaps}; too soon: {short}")


def read_once(name, since, text):
    """The text said once since then, not again as the dialog's description."""
    global passed, failed
    times = sum(text in line for line in speech()[since:])
    if times == 1:
        passed += 1
        print(f"ok   {name} read once")
    else:
        failed += 1
        print(f"FAIL {name} read {times} times")


def start(layout):
    with tempfile.NamedTemporaryFile("w", suffix=".zolvex", delete=False, dir=".") as file:
        file.write(layout)
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    return subprocess.Popen([PROGRAM, file.name], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def whole_game():
    """A size-5 game against "ИИ 2" by keys, each move the hint's; prints what Orca said."""
    program = start(AGAINST_LEVEL_2)
    step("the board", [], r"^Доска", timeout=30)
    since = len(speech())
    step("start", ["ctrl+n"], r"Игра началась")
    at = cursor(step("a cell", ["Up"], r"^столбец \d+, клетка \d+: "))
    while True:
        said = step("the hint", ["h"], HINT.pattern, timeout=20)
        hint = next((HINT.search(line) for line in reversed(said) if HINT.search(line)), None)
        if not hint:
            break
        at = walk_to("to the ball", at, int(hint.group(1)), int(hint.group(2)))
        step("selected", ["space"], r"Выбран: клон \d+, прыжок \d+")
        at = walk_to("to the target", at, int(hint.group(3)), int(hint.group(4)))
        said = step("the move and the answer", ["space"], r"Ваш ход|Игра окончена", timeout=60)
        if any("Игра окончена" in line for line in said):
            break
    step("the result", [], r"Поздравляю с победой|Победа", timeout=30)
    heard = speech()[since:]
    print("\nWhat Orca said:")
    for line in heard:
        print("  " + line)
    notes = [line for line in heard if line.startswith("уведомление ") or MOVE.search(line)]
    longest = max(notes, key=words, default="")
    print(f"\n{len(heard)} utterances, {sum(map(words, heard))} words; "
          f"the longest announcement, {words(longest)} words: {longest}")
    program.kill()
    program.wait()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


def main():
    deadline = time.monotonic() + 30
    while not (os.path.exists(ORCA_LOG) and speech()) and time.monotonic() < deadline:
        time.sleep(0.1)
    if not speech():
        with open(ORCA_LOG, encoding="utf-8", errors="replace") as log:
            print("Orca said nothing in 30 s; its output ends:\n" + "".join(log.readlines()[-10:]))
        return 1
    global heard_from
    heard_from = len(speech())
    if WHOLE_GAME:
        return whole_game()
    game = start(OPENING)
    step("the board", [], r"^Доска", r"Список с 37 элементами", timeout=30)
    # Orca 43 says what the announcements are: notifications.
    step("sound off", ["m"], r"Звук выключен", orca_43=[r"^уведомление Звук выключен"])
    # A menu made afresh at each opening was found by Orca only the first time.
    for opening_number in range(1, 4):
        step(f"the menu, opening {opening_number}", ["Menu", "Down"], r"Поехали\.\.\.\s+Ctrl\+N")
        step(f"the menu closed, {opening_number}", ["Escape"], r"Доска|столбец")
    rules = heard_from
    # Orca 43 reads the focused OK button's description, the keys; Orca 48 does not.
    step("the rules", ["F1"], r"^Правила", r"Заложен ИИ следующих уровней", orca_43=[r"С клавиатуры: стрелки"])
    time.sleep(1)  # for anything read again
    read_once("the rules", rules, "Заложен ИИ следующих уровней")
    step("the rules closed", ["Escape"], r"^Доска")
    step("the score key", ["i"], r"Первым ходит красный\. Красные 3, синие 3, свободно 31")
    step("a cell", ["Up"], r"^столбец 4, клетка 4: пусто")
    step("a layout edit", ["Delete"], r"(^|\s)выбит\.?$")
    step("another", ["Delete"], r"(^|\s)пусто\.?$")
    # Typed, not picked from the list, in the folder the dialog opens in, so
    # a completion of the name could pop up: it once left Orca silent in the window.
    documents = os.path.expanduser("~/Documents")
    os.makedirs(documents, exist_ok=True)
    with open(os.path.join(documents, "typed.zolvex"), "w") as file:
        file.write(OPENING)
    step("the open dialog", ["ctrl+o"], r"Открыть игру")
    settle()
    subprocess.run(["xdotool", "type", "--delay", "150", "typed.zolvex"], check=True)
    step("a typed name opened", ["Return"], r"Открыта расстановка: размер доски 4, первым ходит красный")
    step("the board read after it", ["Up"], r"^столбец \d+, клетка \d+: ")
    step("the start button", ["Tab"], r"Поехали")
    # The hidden button's keyboard goes to the board, which reads its cell:
    # Orca 43 after the announcement, Orca 48 before it.
    step("start by Space, then the board", ["space"], r"Игра началась, ходит красный\. Счёт 3:3\. Ваш ход",
         r"^столбец 4, клетка 4: пусто")
    at = cursor(step("an arrow there", ["Up"], r"^столбец 4, клетка 3: пусто"))
    at = walk_to("to red's ball", at, 1, 1)
    # Orca 43 tells a selection in its own words, Orca 48 by the cell's new name.
    step("a selection", ["space"], SELECTION, r"Выбран: клон 3, прыжок 5", orca_43=[r"^выделен"])
    walk_to("to its target", at, 1, 2)
    moved = len(speech())
    step("your move", ["space"], r"Красный: клон 1,1 → 1,2\.?$")
    # The cursor stays on red's new ball, which blue's answer may take.
    step("the computer's move", [], r"Синий: (клон|прыжок) \d+,\d+ → \d+,\d+(, взято \d+: [\d, ]+?)?"
         r"(, в том числе под курсором)?\. Счёт \d+:\d+\. Ваш ход")
    paced("your move heard out before the answer", moved, least=2)
    step("the hint", ["h"], r"Подсказка: \d+,\d+ → \d+,\d+")
    step("undo, both moves", ["ctrl+z"], r"Ходы отменены: Красный: клон 1,1 → 1,2; Синий: .*\. Счёт 3:3\. Ваш ход")
    step("the stop question", ["ctrl+n"], r"Вы желаете закончить игру\?")
    step("the game goes on", ["Escape"], r"Доска|столбец")

    # The first program stays: Orca 48 takes the objects of a program that
    # has just ended for dead, and a new program's objects may come at the
    # same addresses.
    last_game = start(LAST_MOVE)
    wait_active(last_game)
    step("the last game's board", [], r"^Доска", timeout=30)
    step("its start", ["ctrl+n"], r"Игра началась, ходит красный")
    at = cursor(step("a cell", ["Up"], r"^столбец 4, клетка 4: пусто"))
    at = walk_to("to red's ball", at, 4, 3)
    step("its selection", ["space"], SELECTION, orca_43=[r"^выделен"])
    walk_to("to the last cell", at, 4, 4)
    step("the end", ["space"], r"Красный: клон 4,3 → 4,4, взято \d+: [\d, ]+\. "
         r"Игра окончена: красные \d+, синие \d+\. Победа красных")
    end = heard_from
    step("the result", [], r"Победа красных: красные 22, синие 15", timeout=15)
    time.sleep(2)  # for anything read again
    read_once("the result", end, "Поздравляю с победой!")
    step("the result closed", ["Return"], r"Доска|столбец|Zolvex")

    # Two computers: each move's text is heard out before the next.
    computers = start(COMPUTERS)
    wait_active(computers)
    step("the computers' board", [], r"^Доска", timeout=30)
    since = len(speech())
    step("the computers' game", ["ctrl+n"], r"Игра окончена: красные \d+, синие \d+", timeout=90)
    paced("the computers' moves paced", since)
    for program in (computers, last_game, game):
        program.kill()
        program.wait()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


sys.exit(main())
