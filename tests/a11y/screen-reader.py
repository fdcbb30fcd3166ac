#!/usr/bin/python3
"""A screen reader's view of the real game, through AT-SPI.

Starts the program, reads the board's cells by their names, moves the cell
cursor with real key presses and hears the focus follow it, presses Start
through its action and hears the moves announced. With --game it plays a
whole game against "ИИ 1" on the smallest board this way, choosing every
move from what it reads, and prints what it read and heard.

  screen-reader.py PROGRAM [--game]

Exit status 0 when everything was read and heard, 1 otherwise.
"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

KEYS = {"Right": 0xFF53, "Left": 0xFF51, "Up": 0xFF52, "Down": 0xFF54, "space": 0x20, "Return": 0xFF0D}
TIMEOUT = 30.0  # seconds for anything to appear or be heard


class Failure(Exception):
    pass


class Ear:
    """Every focus change and announcement the program tells, in order."""

    def __init__(self):
        self.focused = []  # names of objects that took the focus
        self.announced = []  # names the notification was shown with
        self.listener = Atspi.EventListener.new(self.hear)
        self.listener.register("object:state-changed:focused")
        self.listener.register("object:state-changed:showing")

    def hear(self, event):
        try:
            role = event.source.get_role()
            name = event.source.get_name()
        except GLib.Error:
            return
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            self.focused.append(name)
        elif event.type.startswith("object:state-changed:showing") and event.detail1 == 1 \
                and role == Atspi.Role.NOTIFICATION:
            self.announced.append(name)


def wait_for(what, condition, timeout=TIMEOUT):
    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)
    raise Failure("not within %.0f s: %s" % (timeout, what))


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def find(node, role, name=None, depth=4):
    """The first object below node with the role (and the name)."""
    for child in children(node):
        if child is None:
            continue
        if child.get_role() == role and (name is None or child.get_name() == name):
            return child
        if depth > 1:
            found = find(child, role, name, depth - 1)
            if found:
                return found
    return None


def action_names(node):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)  # its replacement is hidden by Accessible.get_name
        return [node.get_action_name(i) for i in range(node.get_n_actions())]


def act(node, action_name):
    names = action_names(node)
    if action_name not in names:
        raise Failure("%r has no action %r, only %s" % (node.get_name(), action_name, names))
    node.do_action(names.index(action_name))


def key(name):
    Atspi.generate_keyboard_event(KEYS[name], None, Atspi.KeySynthType.SYM)


def cell_place(name):
    """(column, cell) counted from 1, from «столбец C, клетка I: …»."""
    where = name.split(":")[0].replace("столбец ", "").replace("клетка ", "")
    column, cell = where.split(", ")
    return int(column), int(cell)


class Player:
    def __init__(self, program):
        self.ear = Ear()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([program], env=env)
        self.app = wait_for("the program on the AT-SPI bus", self.application)
        self.frame = wait_for("its frame", lambda: find(self.app, Atspi.Role.FRAME, depth=1))
        self.board = wait_for("the board", lambda: find(self.frame, Atspi.Role.LIST, "Доска", depth=1))
        # Keys go to the active window: one pressed before the window manager
        # has made it active is lost, which on a loaded machine it may not yet be.
        wait_for("the window active", lambda: self.frame.get_state_set().contains(Atspi.StateType.ACTIVE))

    def application(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is not None and app.get_name() == "Zolvex":
                return app
        return None

    def quit(self):
        """Exit through its button and question, as a person would; the
        program must end cleanly (a sanitizer's leak check runs then)."""
        act(self.button("Выход"), "Press")
        question = wait_for("the exit question", lambda: find(self.app, Atspi.Role.ALERT, "Выход?", depth=1))
        act(wait_for("its Yes", lambda: find(question, Atspi.Role.PUSH_BUTTON, "Да")), "Press")
        try:
            status = self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Yes")
        check(status == 0, "the program ended with status %d" % status)

    def close(self):
        if self.process.poll() is not None:
            return
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def button(self, name):
        return wait_for("the button " + name, lambda: find(self.frame, Atspi.Role.PUSH_BUTTON, name, depth=1))

    def choose(self, group_name, item_name):
        group = wait_for("the group " + group_name, lambda: find(self.frame, Atspi.Role.PANEL, group_name, depth=1))
        item = wait_for("the item " + item_name, lambda: find(group, Atspi.Role.RADIO_BUTTON, item_name, depth=1))
        act(item, "Toggle" if "Toggle" in action_names(item) else "Press")
        wait_for(item_name + " chosen", lambda: item.get_state_set().contains(Atspi.StateType.CHECKED))

    def cells(self):
        return [cell.get_name() for cell in children(self.board)]

    def cursor(self):
        return cell_place(self.ear.focused[-1]) if self.ear.focused else None

    def step(self, arrow):
        """One arrow key; returns the name of the cell the focus moved to."""
        heard = len(self.ear.focused)
        key(arrow)
        wait_for("the focus after " + arrow, lambda: len(self.ear.focused) > heard)
        return self.ear.focused[-1]

    def go_to(self, column, cell):
        if not self.ear.focused or not self.ear.focused[-1].startswith("столбец"):
            self.step("Right")  # the first arrow shows the cursor
        for _ in range(40):
            here = self.cursor()
            if here == (column, cell):
                return
            if here[0] != column:
                self.step("Right" if here[0] < column else "Left")
            else:
                self.step("Down" if here[1] < cell else "Up")
        raise Failure("the cursor did not reach column %d, cell %d" % (column, cell))

    def press(self):
        key("space")

    def announcement(self, prefix, since):
        """The first announcement since then with a sentence that starts with the prefix (or one of them)."""
        prefixes = (prefix,) if isinstance(prefix, str) else prefix

        def heard():
            return next(
                (a for a in self.ear.announced[since:] if any(a.startswith(p) or ". " + p in a for p in prefixes)),
                None,
            )

        return wait_for("an announcement «%s…»" % (prefix,), heard)


def check(condition, what):
    if not condition:
        raise Failure(what)


def screen_reader_test(player):
    cells = player.cells()
    print("board: %d cells; %s | %s" % (len(cells), cells[0], cells[-1]))
    check(len(cells) == 61, "61 cells on the size-5 board")
    check(cells[0] == "столбец 1, клетка 1: красный шар", "the first cell's name")
    check(cells[60] == "столбец 9, клетка 5: синий шар", "the last cell's name")

    player.choose("Кто играет Синим?", "ИИ 1")
    act(player.button("Звук включен"), "Press")
    player.button("Звук выключен")
    act(player.button("Поехали..."), "Press")
    wait_for("the game's caption", lambda: player.frame.get_name() == "Zolvex")
    player.button("Ходит красный")
    player.button("Синий ждёт хода, ИИ 1")

    first = player.step("Right")
    print("focus:", first)
    check(first == "столбец 5, клетка 5: пусто", "the cursor starts in the middle")
    player.go_to(1, 1)
    print("focus:", player.ear.focused[-1])
    player.press()
    wait_for("the ball selected", lambda: player.cells()[0].endswith("выбран"))
    print("after Space:", player.cells()[0], "|", player.cells()[1])
    since = len(player.ear.announced)
    player.step("Down")
    player.press()
    print("heard:", player.announcement("Красный: клон 1,1 → 1,2", since))
    print("heard:", player.announcement("Синий: ", since))
    player.button("Ходит красный")


def choose_move(player):
    """The side's first ball with a move, and the first place it can clone to, else jump to."""
    for place in [cell_place(n) for n in player.cells() if n.split(": ")[1].startswith("красный шар")]:
        player.go_to(*place)
        player.press()
        # The focus moving on tells that the press was taken: the names read
        # now show whether it selected the ball.
        player.step("Left" if place[0] > 1 else "Right")
        names = player.cells()
        if not any(n.endswith("выбран") for n in names):
            continue  # this ball cannot move
        targets = [n for n in names if n.endswith("можно клонировать сюда")] or [
            n for n in names if n.endswith("можно прыгнуть сюда")
        ]
        return cell_place(targets[0])
    raise Failure("no red ball can move")


def whole_game(player):
    player.choose("Размер доски", "4")
    player.choose("Кто играет Синим?", "ИИ 1")
    act(player.button("Звук включен"), "Press")
    act(player.button("Поехали..."), "Press")
    wait_for("the game's caption", lambda: player.frame.get_name() == "Zolvex")
    print("read at the start:", " | ".join(player.cells()))
    moves = 0
    while True:
        since = len(player.ear.announced)
        player.go_to(*choose_move(player))
        player.press()
        print("heard:", player.announcement("Красный: ", since))
        moves += 1
        reply = player.announcement(("Синий: ", "Игра окончена"), since)
        print("heard:", reply)
        if reply.startswith("Синий: ") and "Игра окончена" not in reply:
            # Blue's move may end the game too.
            reply = wait_for(
                "red to move, or the end",
                lambda: next((a for a in player.ear.announced[since:] if "Игра окончена" in a), None)
                or find(player.frame, Atspi.Role.PUSH_BUTTON, "Ходит красный", depth=1),
            )
            if isinstance(reply, str):
                print("heard:", reply)
        if isinstance(reply, str) and "Игра окончена" in reply:
            break
        if moves % 5 == 1:
            print("read after move %d:" % moves, " | ".join(player.cells()))
    print("read at the end:", " | ".join(player.cells()))
    dialog = wait_for("the result dialog", lambda: find(player.app, Atspi.Role.DIALOG, depth=1), timeout=40)
    texts = [c.get_name() for c in children(dialog) if c is not None and c.get_role() == Atspi.Role.LABEL]
    print("dialog: %s — %s" % (dialog.get_name(), " | ".join(texts)))
    key("Return")
    wait_for("setup again", lambda: player.frame.get_name() == "Zolvex: Настройка игры")


def main():
    program = sys.argv[1]
    player = None
    try:
        player = Player(program)
        if "--game" in sys.argv[2:]:
            whole_game(player)
        else:
            screen_reader_test(player)
        player.quit()
    except Failure as failure:
        print("screen-reader: " + str(failure), file=sys.stderr)
        if player:
            print("focus heard: %s" % player.ear.focused[-5:], file=sys.stderr)
            print("announcements heard: %s" % player.ear.announced[-5:], file=sys.stderr)
        return 1
    finally:
        if player:
            player.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
