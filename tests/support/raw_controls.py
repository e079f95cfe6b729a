#!/usr/bin/env python3
"""raw_controls.py FILE...: fails, naming the first, when a file holds a raw control byte that
a terminal would obey: 0x00-0x1F but tab and line feed, 0x7F, or a C1 control in UTF-8."""
import re
import sys

RAW = re.compile(rb"[\x00-\x08\x0b-\x1f\x7f]|\xc2[\x80-\x9f]")

found = False
for name in sys.argv[1:]:
    with open(name, "rb") as f:
        data = f.read()
    match = RAW.search(data)
    if match:
        line = data.count(b"\n", 0, match.start()) + 1
        print(f"{name}: line {line}: raw control byte {match.group()!r}", file=sys.stderr)
        found = True
sys.exit(1 if found else 0)
