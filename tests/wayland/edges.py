#!/usr/bin/python3
"""edges.py FILE WIDTH HEIGHT: of raw RGB monitor bytes, whether the game
window is whole on the monitor: its white client area is on the picture
and touches none of the monitor's edges. Prints what it found."""
import sys

path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = open(path, "rb").read()
if len(data) < width * height * 3:
    sys.exit("edges.py: %d bytes, not a %dx%d picture" % (len(data), width, height))


def white(x, y):
    i = (y * width + x) * 3
    return data[i] >= 250 and data[i + 1] >= 250 and data[i + 2] >= 250


columns = [x for x in range(width) if any(white(x, y) for y in range(0, height, 4))]
rows = [y for y in range(height) if any(white(x, y) for x in range(0, width, 4))]
if not columns:
    print("no window on the monitor")
    sys.exit(1)
print("white from %d,%d to %d,%d" % (columns[0], rows[0], columns[-1], rows[-1]))
sys.exit(0 if columns[0] > 0 and rows[0] > 0 and columns[-1] < width - 1 and rows[-1] < height - 1 else 1)
