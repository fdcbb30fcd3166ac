#!/usr/bin/python3
"""over.py BEFORE AFTER WIDTH HEIGHT: of two raw RGB monitor pictures, the
game's window alone and then with a dialog over it, whether the dialog sits
where GNOME's compositor puts a modal dialog over its window: centred across
it, with twice the room below as above. Prints both frames as x,y +w,h.

The window's frame is its white client area grown while the pixels are not
the blue desktop; the dialog's is what changed below the window's title bar,
which alone changes when the window loses the focus."""
import sys

before_path, after_path, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
before, after = open(before_path, "rb").read(), open(after_path, "rb").read()
for data in (before, after):
    if len(data) < width * height * 3:
        sys.exit("over.py: %d bytes, not a %dx%d picture" % (len(data), width, height))


def pixel(data, x, y):
    i = (y * width + x) * 3
    return data[i], data[i + 1], data[i + 2]


def white(x, y):
    return min(pixel(before, x, y)) >= 250


def desktop(x, y):
    r, g, b = pixel(before, x, y)
    return b > r + 40


columns = [x for x in range(width) if any(white(x, y) for y in range(0, height, 4))]
rows = [y for y in range(height) if any(white(x, y) for x in range(0, width, 4))]
if not columns:
    sys.exit("over.py: no window on the first picture")
client_left, client_top, client_right, client_bottom = columns[0], rows[0], columns[-1], rows[-1]
middle_x, middle_y = (client_left + client_right) // 2, (client_top + client_bottom) // 2


def grow(x, y, dx, dy):
    while 0 <= x + dx < width and 0 <= y + dy < height and not desktop(x + dx, y + dy):
        x, y = x + dx, y + dy
    return x if dx else y


left, right = grow(client_left, middle_y, -1, 0), grow(client_right, middle_y, 1, 0)
top, bottom = grow(middle_x, client_top, 0, -1), grow(middle_x, client_bottom, 0, 1)


def changed(x, y):
    return max(abs(a - b) for a, b in zip(pixel(before, x, y), pixel(after, x, y))) > 24


changed_rows = [y for y in range(client_top, height) if any(changed(x, y) for x in range(0, width, 2))]
changed_columns = [x for x in range(width) if any(changed(x, y) for y in range(client_top, height, 2))]
window = "window %d,%d +%d,%d" % (left, top, right - left + 1, bottom - top + 1)
if not changed_rows:
    print(window + ", no dialog")
    sys.exit(1)
d_left, d_top, d_right, d_bottom = changed_columns[0], changed_rows[0], changed_columns[-1], changed_rows[-1]
print(window + ", dialog %d,%d +%d,%d" % (d_left, d_top, d_right - d_left + 1, d_bottom - d_top + 1))
across = abs((d_left + d_right) - (left + right)) / 2
expected_top = top + ((bottom - top) - (d_bottom - d_top)) / 3
sys.exit(0 if across <= 2 and abs(d_top - expected_top) <= 2 else 1)
