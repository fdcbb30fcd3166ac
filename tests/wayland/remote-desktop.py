#!/usr/bin/python3
"""Keys and screenshots through mutter's remote desktop: one session, tied
to a screen cast of the monitor, held for the whole test. Reads lines on
standard input and answers each with "ok":

  key CODE        press and release an evdev key
  ctrl CODE       the same with Control held
  shot FILE       the monitor as raw RGB bytes into FILE
  png FILE        the monitor as a PNG picture
"""
import subprocess
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(service, path, interface, method, args=None, reply=None):
    return bus.call_sync("org.gnome.Mutter." + service, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, -1, None)


desktop = call("RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
               "CreateSession", reply="(o)").unpack()[0]
session_id = bus.call_sync("org.gnome.Mutter.RemoteDesktop", desktop, "org.freedesktop.DBus.Properties", "Get",
                           GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session", "SessionId")),
                           GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
cast = call("ScreenCast", "/org/gnome/Mutter/ScreenCast", "org.gnome.Mutter.ScreenCast", "CreateSession",
            GLib.Variant("(a{sv})", ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
            "(o)").unpack()[0]
stream = call("ScreenCast", cast, "org.gnome.Mutter.ScreenCast.Session", "RecordMonitor",
              GLib.Variant("(sa{sv})", ("", {})), "(o)").unpack()[0]
nodes = []
bus.signal_subscribe("org.gnome.Mutter.ScreenCast", "org.gnome.Mutter.ScreenCast.Stream", "PipeWireStreamAdded",
                     stream, None, Gio.DBusSignalFlags.NONE, lambda *signal: nodes.append(signal[5].unpack()[0]))
call("RemoteDesktop", desktop, "org.gnome.Mutter.RemoteDesktop.Session", "Start")
context = GLib.MainContext.default()
deadline = time.time() + 10
while not nodes and time.time() < deadline:
    context.iteration(False)
    time.sleep(0.01)
if not nodes:
    sys.exit("remote-desktop.py: the screen cast gave no stream")


def key(code, pressed):
    call("RemoteDesktop", desktop, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeycode",
         GLib.Variant("(ub)", (code, pressed)))


def shot(target, encoder):
    subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % nodes[0], "num-buffers=1", "!",
                    "videoconvert", "!"] + encoder + ["!", "filesink", "location=" + target],
                   check=True, timeout=30)


# The first event after Start is lost: a Shift that does nothing.
key(42, True)
key(42, False)
CONTROL = 29
for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    if words[0] == "key":
        key(int(words[1]), True)
        key(int(words[1]), False)
    elif words[0] == "ctrl":
        key(CONTROL, True)
        key(int(words[1]), True)
        key(int(words[1]), False)
        key(CONTROL, False)
    elif words[0] == "shot":
        shot(words[1], ["video/x-raw,format=RGB"])
    elif words[0] == "png":
        shot(words[1], ["pngenc"])
    else:
        sys.exit("remote-desktop.py: cannot read " + line.strip())
    context.iteration(False)
    print("ok", flush=True)
