#!/usr/bin/python3
"""The README's keys with the Russian layout active, on the real program.

With `setxkbmap -layout ru,us` the letter keys type Cyrillic letters; each
key is pressed as the key that types them (H types «р») through the X
server, and what it does is seen through AT-SPI: the announcements, the
caption, the dialogs and questions. The save dialog's column titles are
read too: Qt's own texts must be Russian.

  screen-reader.sh --client russian-keys.py PROGRAM

Prints each key and what it did, then "N passed, N failed".
"""
import importlib.machinery
import os
import shutil
import subprocess
import sys
import time
import types

from gi.repository import Atspi

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("screen_reader", os.path.join(HERE, "screen-reader.py"))
reader = types.ModuleType(loader.name)
loader.exec_module(reader)

passed = failed = 0


def press(keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)


def check(name, keys, condition, timeout=10):
    """Presses the keys (the Russian letters' keysyms) and waits for what they do."""
    global passed, failed
    press(keys)
    try:
        seen = reader.wait_for(name, condition, timeout)
        passed += 1
        print(f"ok   {name} ({keys}): {seen}")
    except reader.Failure as failure:
        failed += 1
        print(f"FAIL {name} ({keys}): {failure}")


def all_below(node, role, depth=8):
    found = []
    for child in reader.children(node):
        if child is None:
            continue
        if child.get_role() == role:
            found.append(child)
        if depth > 1:
            found += all_below(child, role, depth - 1)
    return found


def main():
    for tool in ("setxkbmap", "xdotool"):
        if not shutil.which(tool):
            print(f"russian-keys: {tool} is missing (tools/install-deps.sh test)", file=sys.stderr)
            return 1
    subprocess.run(["setxkbmap", "-layout", "ru,us"], check=True)
    print(subprocess.run(["setxkbmap", "-query"], capture_output=True, text=True, check=True).stdout.strip())
    player = reader.Player(sys.argv[1])
    try:
        run(player)
    finally:
        player.close()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


def run(player):
    since = len(player.ear.announced)

    def said(text):
        return lambda: next((a for a in player.ear.announced[since:] if a.startswith(text)), None)

    def dialog(name=None):
        return lambda: reader.find(player.app, Atspi.Role.DIALOG, name, depth=1)

    # The dialog's name once it is up, for the report.
    def dialog_named(name):
        return lambda: name if dialog(name)() else None

    def question(text):
        def shown():
            for role in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
                box = reader.find(player.app, role, depth=1)
                if box and any(label.get_name() == text for label in all_below(box, Atspi.Role.LABEL)):
                    return text
            return None

        return shown

    check("M: sound off", "Cyrillic_softsign", said("Звук выключен"))
    check("B: blue first", "Cyrillic_i", said("Первым ходит синий"))
    check("R: red first", "Cyrillic_ka", said("Первым ходит красный"))
    check("4: the board size", "4", said("Размер доски 4"))
    check("I: the turn and the counts", "Cyrillic_sha", said("Первым ходит красный. Красные 3, синие 3"))
    check("F1: the rules", "F1", dialog_named("Правила"))
    press("Escape")
    reader.wait_for("the rules closed", lambda: not dialog("Правила")())
    check("Ctrl+N: start", "ctrl+Cyrillic_te", lambda: player.frame.get_name() == "Zolvex" and "Zolvex")
    check("H: the hint", "Cyrillic_er", said("Подсказка: "))
    since = len(player.ear.announced)
    reader.act(player.board.get_child_at_index(0), "Press")
    reader.act(player.board.get_child_at_index(1), "Press")
    reader.wait_for("red's move", said("Красный: клон"))
    check("Ctrl+Z: undo", "ctrl+Cyrillic_ya", said("Ход отменён: Красный"))
    check("Ctrl+Y: redo", "ctrl+Cyrillic_en", said("Ход повторён: Красный"))
    press("ctrl+Cyrillic_ya")
    reader.wait_for("undone again", lambda: player.ear.announced[-1].startswith("Ход отменён"))
    since = len(player.ear.announced)
    check("Ctrl+Shift+Z: redo", "ctrl+shift+Cyrillic_ya", said("Ход повторён: Красный"))

    def review():
        return lambda: reader.find(player.app, Atspi.Role.FRAME, "Разбор партии", depth=1)

    # Active before Esc, so the key reaches it on a slow machine too.
    def review_active():
        frame = review()()
        return frame and frame.get_state_set().contains(Atspi.StateType.ACTIVE) and "Разбор партии"

    check("Ctrl+R: the review window", "ctrl+Cyrillic_ka", review_active)
    check("Esc: the review closed", "Escape", lambda: not review()() and "closed")

    def save_columns():
        box = dialog("Сохранить игру")()
        if not box:
            return None
        titles = {header.get_name() for header in all_below(box, Atspi.Role.TABLE_COLUMN_HEADER, depth=12)}
        titles |= {header.get_name() for header in all_below(box, Atspi.Role.COLUMN_HEADER, depth=12)}
        return sorted(titles) if {"Имя", "Размер", "Тип"} <= titles else None

    check("Ctrl+S: the save dialog, its columns in Russian", "ctrl+Cyrillic_yeru", save_columns)
    press("Escape")
    reader.wait_for("the save dialog closed", lambda: not dialog("Сохранить игру")())
    check("Ctrl+O: first the stop question", "ctrl+Cyrillic_shcha", question("Вы желаете закончить игру?"))
    press("Escape")
    time.sleep(0.3)
    check("Ctrl+Q: the exit question", "ctrl+Cyrillic_shorti", question("Желаете выйти?"))
    check("Return on it: the program ends", "Return", lambda: player.process.poll() is not None and "exited")


if __name__ == "__main__":
    sys.exit(main())
