#!/usr/bin/python3
"""The real program heard through Orca, played by real keys.

Run by orca.sh, which starts Orca with its debug output in ORCA_LOG:

    orca.py PROGRAM ORCA_LOG ORCA_VERSION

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
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.S)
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

passed = failed = 0
heard_from = 0  # what Orca said before this index is already matched


def speech():
    """Every utterance so far; a text's line breaks continue it on the next lines."""
    with open(ORCA_LOG, encoding="utf-8", errors="replace") as log:
        return [m.group(1) for m in SPEECH.finditer(log.read())]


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
    game = start(OPENING)
    step("the board", [], r"^Доска", r"Список с 37 элементами", timeout=30)
    # Orca 43 says what the announcements are: notifications.
    step("sound off", ["m"], r"Звук выключен", orca_43=[r"^уведомление Звук выключен"])
    rules = heard_from
    step("the rules", ["F1"], r"^Правила", r"Заложен ИИ следующих уровней")
    time.sleep(1)  # for anything read again
    read_once("the rules", rules, "Заложен ИИ следующих уровней")
    step("the rules closed", ["Escape"], r"^Доска")
    step("start", ["ctrl+n"], r"Игра началась, ходит красный\. Ваш ход")
    at = cursor(step("a cell", ["Up"], r"^столбец 4, клетка 4: пусто"))
    at = walk_to("to red's ball", at, 1, 1)
    # Orca 43 tells a selection in its own words only, Orca 48 by the cell's new name.
    step("a selection", ["space"], SELECTION, orca_43=[r"^выделен"])
    walk_to("to its target", at, 1, 2)
    step("your move", ["space"], r"Красный: клон из столбца 1, клетки 1 в столбец 1, клетку 2, захвачено 0")
    # The cursor stays on red's new ball, which blue's answer may take.
    step("the computer's move", [], r"Синий: (клон|прыжок) из столбца \d+, клетки \d+ в столбец \d+, клетку \d+, "
         r"захвачено \d+(, в том числе под курсором)?\. Ваш ход")
    step("the hint", ["h"], r"Подсказка: из столбца \d+, клетки \d+ в столбец \d+, клетку \d+")
    step("undo", ["ctrl+z"], r"Ход отменён: Синий: .*\. Ваш ход")
    step("the stop question", ["ctrl+n"], r"Вы желаете закончить игру\?")
    step("the game goes on", ["Escape"], r"Доска|столбец")

    # The first program stays: Orca 48 takes the objects of a program that
    # has just ended for dead, and a new program's objects may come at the
    # same addresses.
    last_game = start(LAST_MOVE)
    step("the last game's board", [], r"^Доска", timeout=30)
    step("its start", ["ctrl+n"], r"Игра началась, ходит красный")
    at = cursor(step("a cell", ["Up"], r"^столбец 4, клетка 4: пусто"))
    at = walk_to("to red's ball", at, 4, 3)
    step("its selection", ["space"], SELECTION, orca_43=[r"^выделен"])
    walk_to("to the last cell", at, 4, 4)
    step("the end", ["space"], r"Красный: клон из столбца 4, клетки 3 в столбец 4, клетку 4, захвачено \d+\. "
         r"Игра окончена: красные \d+, синие \d+\. Победа красных")
    end = heard_from
    step("the result", [], r"Победа красных: красные 22, синие 15", timeout=15)
    time.sleep(2)  # for anything read again
    read_once("the result", end, "Поздравляю с победой!")
    for program in (last_game, game):
        program.kill()
        program.wait()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


sys.exit(main())
