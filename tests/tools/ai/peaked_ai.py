#!/usr/bin/env python3
"""A synthetic AI for the tuner's test: it declares one option, skill (0 to 10, default 2),
and plays best at skill 6. For each request it plays its good move (the placement whose blobs touch most
of their own colours, then the lowest) with a chance that falls from 1 at skill 6 to 0 at a
distance of 6, and otherwise its bad move, the pair stood up in the spawn column, which soon
fills the cell that ends the game. The chance is drawn from a hash of the request, so the same
request at the same skill always gets the same answer."""
import hashlib
import sys

PEAK = 6.0
WIDTH, HEIGHT = 6, 12
PLACEMENTS = [(x, r) for r in range(4) for x in range(1, 7)
              if 1 <= x + (1 if r == 1 else -1 if r == 3 else 0) <= 6]
CHILD = {0: (0, 1), 1: (1, 0), 2: (0, -1), 3: (-1, 0)}


def send(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def landing(board, x, r):
    """The cells the pair's blobs land on, or None when a column is full."""
    cx = x + CHILD[r][0]
    heights = {c: sum(1 for y in range(1, 15) if board[c][y] != ".") for c in {x, cx}}
    cells = []
    for column in ([x, cx] if r != 2 else [cx, x]):
        heights[column] += 1
        if heights[column] > HEIGHT:
            return None
        cells.append((column, heights[column]))
    return cells


def decide(board, axis, child, skill, digest):
    fits = [(p, landing(board, *p)) for p in PLACEMENTS]
    fits = [(p, cells) for p, cells in fits if cells]
    if not fits:
        return None
    chance = max(0.0, 1.0 - abs(skill - PEAK) / 6.0)
    if digest[0] / 256.0 >= chance and any(p == (3, 0) for p, _ in fits):
        return (3, 0)

    def score(entry):
        (x, r), cells = entry
        colours = dict(zip(cells, (axis, child) if r != 2 else (child, axis)))
        touching = sum(1 for (cx, cy), colour in colours.items()
                       for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1))
                       if 1 <= nx <= WIDTH and 1 <= ny <= 14 and (nx, ny) not in colours
                       and board[nx][ny] == colour)
        return (touching, -max(cy for _, cy in cells))
    return max(fits, key=score)[0]


def main():
    if sys.stdin.readline().strip() != "hello 1":
        return
    send("hello 2 peaked")
    send("option skill float 2 0 10")
    send("ready")
    skill, lines = 2.0, []
    for raw in sys.stdin:
        line = raw.strip()
        if line == "quit":
            return
        if line.startswith("set skill "):
            skill = float(line.split()[2])
        elif line == "# go":
            split = lines.index("next:")
            rows, pairs = lines[:split], " ".join(lines[split + 1:]).split()
            board = [["."] * 16 for _ in range(WIDTH + 2)]
            for i, row in enumerate(rows):
                for x in range(1, WIDTH + 1):
                    board[x][len(rows) - i] = row[x - 1]
            digest = hashlib.sha256("\n".join(lines).encode()).digest()
            move = decide(board, pairs[0][0], pairs[0][1], skill, digest)
            send("move none" if move is None else "move %d %d" % move)
            lines = []
        elif line and not line.startswith("#"):
            lines.append(line)


main()
