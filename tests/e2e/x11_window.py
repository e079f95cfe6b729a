#!/usr/bin/python3
"""X11 helpers for the end-to-end tests.

  x11_window.py title WINDOW   prints the window's _NET_WM_NAME, decoded as UTF-8
  x11_window.py close WINDOW   asks the window to close (WM_DELETE_WINDOW), as a window
                               manager's close button does
"""
import sys

from Xlib import X, display, protocol


def main() -> int:
    command, window_id = sys.argv[1], int(sys.argv[2], 0)
    d = display.Display()
    window = d.create_resource_object("window", window_id)
    if command == "title":
        prop = window.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
        value = prop.value if prop else b""
        if isinstance(value, str):
            value = value.encode("latin-1")
        sys.stdout.write(bytes(value).decode("utf-8") + "\n")
        return 0
    if command == "close":
        event = protocol.event.ClientMessage(
            window=window,
            client_type=d.intern_atom("WM_PROTOCOLS"),
            data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]),
        )
        window.send_event(event, event_mask=X.NoEventMask)
        d.flush()
        return 0
    print(f"unknown command {command}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
