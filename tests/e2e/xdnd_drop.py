#!/usr/bin/python3
"""Drops one file on an X11 window the way a file manager would, speaking XDND as the source.

Usage: xdnd_drop.py [--window ID] FILE

Finds the window marked XdndAware (or takes --window), offers FILE as text/uri-list, drops it
at the window's centre and waits until the target reports the drop finished. Exits 0 when the
target accepted the drop, 1 otherwise. The source window stays alive until the end: a target
that answers a window which has gone away gets an X error.
"""
import argparse
import os
import select
import sys
import time
import urllib.parse

from Xlib import X, Xatom, display
from Xlib.protocol import event

XDND_VERSION = 5
TIMEOUT_S = 10.0


def find_aware_window(disp, window, aware):
    prop = window.get_full_property(aware, Xatom.ATOM)
    if prop is not None:
        return window
    for child in window.query_tree().children:
        found = find_aware_window(disp, child, aware)
        if found is not None:
            return found
    return None


def file_uri(path):
    return "file://" + urllib.parse.quote(os.path.abspath(path), safe="/") + "\r\n"


class DragSource:
    def __init__(self, disp, target, uri):
        self.d = disp
        self.target = target
        self.uri = uri.encode()
        self.atom = {name: disp.intern_atom(name) for name in (
            "XdndAware", "XdndSelection", "XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop",
            "XdndFinished", "XdndLeave", "XdndActionCopy", "text/uri-list", "TARGETS")}
        root = disp.screen().root
        self.window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.window.set_selection_owner(self.atom["XdndSelection"], X.CurrentTime)
        disp.flush()

    def send(self, name, data):
        message = event.ClientMessage(window=self.target, client_type=self.atom[name],
                                      data=(32, (data + [0] * 5)[:5]))
        self.target.send_event(message, event_mask=0)
        self.d.flush()

    def answer_selection_request(self, e):
        uri_list = self.atom["text/uri-list"]
        prop = e.property if e.property != X.NONE else e.target
        if e.target == uri_list:
            e.requestor.change_property(prop, uri_list, 8, self.uri)
        elif e.target == self.atom["TARGETS"]:
            e.requestor.change_property(prop, Xatom.ATOM, 32, [uri_list, self.atom["TARGETS"]])
        else:
            prop = X.NONE
        reply = event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                      target=e.target, property=prop)
        e.requestor.send_event(reply, event_mask=0)
        self.d.flush()

    def wait_for_message(self, name):
        """Serves selection requests until a client message `name` arrives; returns its data."""
        deadline = time.monotonic() + TIMEOUT_S
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if e.type == X.SelectionRequest:
                    self.answer_selection_request(e)
                elif e.type == X.ClientMessage and e.client_type == self.atom[name]:
                    return e.data[1]
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("no %s from the target within %.0f s" % (name, TIMEOUT_S))
            select.select([self.d.fileno()], [], [], left)

    def drop(self):
        geometry = self.target.get_geometry()
        centre = self.d.screen().root.translate_coords(self.target, geometry.width // 2,
                                                       geometry.height // 2)
        x, y = centre.x, centre.y
        src = self.window.id
        self.send("XdndEnter", [src, XDND_VERSION << 24, self.atom["text/uri-list"]])
        self.send("XdndPosition", [src, 0, (x << 16) | y, X.CurrentTime, self.atom["XdndActionCopy"]])
        status = self.wait_for_message("XdndStatus")
        if not status[1] & 1:
            self.send("XdndLeave", [src])
            return False
        self.send("XdndDrop", [src, 0, X.CurrentTime])
        finished = self.wait_for_message("XdndFinished")
        return bool(finished[1] & 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--window", type=lambda s: int(s, 0), help="target window id")
    parser.add_argument("file")
    args = parser.parse_args()

    disp = display.Display()
    root = disp.screen().root
    if args.window is not None:
        target = disp.create_resource_object("window", args.window)
    else:
        target = find_aware_window(disp, root, disp.intern_atom("XdndAware"))
        if target is None:
            print("xdnd_drop: no XdndAware window", file=sys.stderr)
            return 1
    try:
        accepted = DragSource(disp, target, file_uri(args.file)).drop()
    except TimeoutError as error:
        print("xdnd_drop: %s" % error, file=sys.stderr)
        return 1
    if not accepted:
        print("xdnd_drop: the target refused the drop", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
