#!/usr/bin/env python3
"""Turns a short list of moves into a timed input script for a level, at 120 frames a second.

    tools/moves_to_script.py tests/levels/b2.moves > tests/levels/b2.txt

One move a line; a time is seconds since the run began, or "+D" for D after the line before; "#" lines
are copied to the script's header:

    perk                  the roulette's first card and its free extra, as the level opens (2.2 s)
    5.0 down Right        down, up or tap of Left, Right, A, S, D, W or Escape; click X Y as in scripts
    +0.5 hold Right 2.0   down now, up 2.0 s later
    +0.2 jump             a tap of A; "jump2" taps it again 0.3 s later (the double jump)
    +0.4 slash 3          three taps of S, 0.45 s apart

Every time is put on a frame, and the events are written in time order."""

import sys

FRAME = 1 / 120
PERK = [(2.2, "press 390.0000 380.0000"), (2.2083, "release 390.0000 380.0000"),
        (2.2167, "press 760.0000 420.0000"), (2.2250, "release 760.0000 420.0000")]


def on_frame(seconds: float) -> float:
    return round(round(seconds / FRAME) * FRAME, 4)


def convert(lines: list[str]) -> list[str]:
    header, events, now = [], [], 0.0
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        if not line:
            continue
        if line.startswith("#"):
            header.append(line)
            continue
        if line == "perk":
            events += PERK
            now = PERK[-1][0]
            continue
        stamp, *words = line.split()
        try:
            now = now + float(stamp[1:]) if stamp.startswith("+") else float(stamp)
        except ValueError:
            raise SystemExit(f"line {number}: a move starts with its time: {raw!r}")
        if not words:
            raise SystemExit(f"line {number}: a time with no move: {raw!r}")
        kind, rest = words[0], words[1:]
        if kind in ("down", "up", "tap") and len(rest) == 1:
            if kind == "tap":
                events += [(now, f"down {rest[0]}"), (now + FRAME, f"up {rest[0]}")]
            else:
                events.append((now, f"{kind} {rest[0]}"))
        elif kind == "hold" and len(rest) == 2:
            events += [(now, f"down {rest[0]}"), (now + float(rest[1]), f"up {rest[0]}")]
        elif kind in ("jump", "jump2") and not rest:
            events += [(now, "down A"), (now + FRAME, "up A")]
            if kind == "jump2":
                events += [(now + 0.3, "down A"), (now + 0.3 + FRAME, "up A")]
        elif kind == "slash" and len(rest) <= 1:
            for i in range(int(rest[0]) if rest else 1):
                events += [(now + 0.45 * i, "down S"), (now + 0.45 * i + FRAME, "up S")]
        elif kind in ("click", "press", "move", "release") and len(rest) == 2:
            events.append((now, f"{kind} {rest[0]} {rest[1]}"))
        else:
            raise SystemExit(f"line {number}: not a move: {raw!r}")
    timed = sorted(((on_frame(when), order, what) for order, (when, what) in enumerate(events)))
    return header + [f"{when:.4f} {what}" for when, _, what in timed]


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with open(sys.argv[1]) as source:
        print("\n".join(convert(source.read().splitlines())))
