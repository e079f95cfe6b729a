#!/usr/bin/env python3
"""An external AI for the simulator, in Python 3 with the standard library only.

It speaks protocol 2 on standard input and output (see readme.txt): for every position it
tries the 22 placements of the current pair, plays out what each would set off, and picks the
longest chain; ties go to the placement that touches most blobs of its own colours, then to
the lower stack, then to the first in the usual order. It keeps a count of its decisions
between requests, to show that the program lives for the whole run.

Its one option, min_chain (a whole number, 1 by default), is the shortest chain it cares to
set off: a placement that sets off a shorter one counts as no chain at all, so that with
min_chain=3 it goes on building rather than cash in a chain of one or two.

Run it from the simulator by adding this line to data/ais.txt (the second at other settings):

    Python greedy | python3 examples/ai/greedy_ai.py
    Python patient | python3 examples/ai/greedy_ai.py | min_chain=3

or try it alone:  tokokupuro-cli ai --ai-cmd "python3 examples/ai/greedy_ai.py" examples/three-chain.txt
"""
import sys

WIDTH, HEIGHT = 6, 14          # columns 1..6, rows 1..14 (13 is hidden, 14 above it)
VISIBLE = 12                   # only rows 1..12 take part in vanishing
# The 22 placements: (column, rotation); rotation 0 up, 1 right, 2 down, 3 left.
PLACEMENTS = [(x, r) for r in range(4) for x in range(1, 7)
              if 1 <= x + (1 if r == 1 else -1 if r == 3 else 0) <= 6]
CHILD_OFFSET = {0: (0, 1), 1: (1, 0), 2: (0, -1), 3: (-1, 0)}
# The options as the greeting declares them, and their values now.
OPTIONS = {"min_chain": 1}


def send(*lines):
    """Writes the lines of one answer and flushes once: the simulator wakes once per answer."""
    sys.stdout.write("".join(line + "\n" for line in lines))
    sys.stdout.flush()


def read_position():
    """The board as board[x][y] (1-based, '.' empty) and the pairs, or None at quit."""
    lines = []
    for raw in sys.stdin:
        line = raw.rstrip("\r\n")
        if line == "quit":
            return None
        if line.startswith("set "):
            _, name, value = line.split()
            OPTIONS[name] = round(float(value))
            continue
        if line == "# go":
            break
        if line and not line.startswith("#"):
            lines.append(line)
    else:
        return None
    split = lines.index("next:")
    rows, pairs = lines[:split], " ".join(lines[split + 1:]).split()
    board = [["."] * (HEIGHT + 2) for _ in range(WIDTH + 2)]
    for i, row in enumerate(rows):          # the first row is row 14
        y = len(rows) - i
        for x in range(1, WIDTH + 1):
            board[x][y] = row[x - 1]
    return board, pairs


def height(board, x):
    y = 0
    while y < HEIGHT and board[x][y + 1] != ".":
        y += 1
    return y


def drop(board, x, r, axis, child):
    """Puts the pair down; the cells where its two blobs landed, or None when a column is full."""
    cx = x + CHILD_OFFSET[r][0]
    first, second = ((x, child), (cx, axis)) if r == 2 else ((x, axis), (cx, child))
    landed = []
    for column, colour in (first, second):
        y = height(board, column) + 1
        if y > HEIGHT:
            return None
        board[column][y] = colour
        landed.append((column, y))
    return landed


def touching(board, landed):
    """Blobs of the pair's own colours next to where it landed, the pair itself left out."""
    count = 0
    for x, y in landed:
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (nx, ny) not in landed and 1 <= nx <= WIDTH and 1 <= ny <= HEIGHT \
                    and board[nx][ny] == board[x][y]:
                count += 1
    return count


def vanish(board):
    """Removes every group of four or more (and garbage next to it); the blobs erased."""
    seen, erased = set(), set()
    for x in range(1, WIDTH + 1):
        for y in range(1, VISIBLE + 1):
            colour = board[x][y]
            if colour in ".*" or (x, y) in seen:
                continue
            group, stack = [], [(x, y)]
            seen.add((x, y))
            while stack:
                cx, cy = stack.pop()
                group.append((cx, cy))
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if 1 <= nx <= WIDTH and 1 <= ny <= VISIBLE and (nx, ny) not in seen \
                            and board[nx][ny] == colour:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if len(group) >= 4:
                erased.update(group)
    for x, y in list(erased):
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 1 <= nx <= WIDTH and 1 <= ny <= VISIBLE and board[nx][ny] == "*":
                erased.add((nx, ny))
    for x, y in erased:
        board[x][y] = "."
    return len(erased)


def fall(board):
    for x in range(1, WIDTH + 1):
        column = [board[x][y] for y in range(1, HEIGHT + 1) if board[x][y] != "."]
        for y in range(1, HEIGHT + 1):
            board[x][y] = column[y - 1] if y <= len(column) else "."


def decide(board, pairs):
    axis, child = pairs[0][0], pairs[0][1]
    best, best_key, best_chain = None, None, None
    for x, r in PLACEMENTS:
        trial = [column[:] for column in board]
        landed = drop(trial, x, r, axis, child)
        if landed is None:
            continue
        touch = touching(trial, landed)
        chain, erased = 0, 0
        while True:
            n = vanish(trial)
            if n == 0:
                break
            chain, erased = chain + 1, erased + n
            fall(trial)
        if height(trial, 3) >= VISIBLE:     # never fill the spawn column
            continue
        tallest = max(height(trial, c) for c in range(1, WIDTH + 1))
        counted = (chain, erased) if chain >= OPTIONS["min_chain"] else (0, 0)
        key = counted + (touch, -tallest)
        if best_key is None or key > best_key:
            best, best_key, best_chain = (x, r), key, (chain, erased)
    return best, best_chain


def main():
    hello = sys.stdin.readline().split()
    if hello[:1] != ["hello"] or "1" not in hello[1:]:
        sys.stderr.write("this program speaks protocol 1 only\n")
        return
    send("hello 2 greedy.py", "option min_chain int 1 1 19", "ready")
    decisions = 0
    while True:
        position = read_position()
        if position is None:
            return
        decisions += 1
        move, chain = decide(*position)
        if move is None:
            send("log greedy.py: decision %d, no room anywhere" % decisions, "move none")
        else:
            send("log greedy.py: decision %d, chain %d erasing %d" % (decisions, chain[0], chain[1]),
                 "move %d %d" % move)


if __name__ == "__main__":
    main()
