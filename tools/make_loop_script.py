#!/usr/bin/env python3
"""Writes tests/levels/loop.txt, the whole game loop from a fresh start: the consent question, Play, the
map's level 1, the first level by its own solution script (tests/levels/b1.txt, shifted to the moment
the level starts), and the finish board's Menu button back to the map. Run it again whenever b1.txt
changes."""

from pathlib import Path

LEVELS = Path(__file__).resolve().parent.parent / "tests" / "levels"
LEVEL_STARTS = 3.3083  # The first frame of b1 after the second tap on its button at 3.3 s.
BOARD_SHOWN = 36.3     # After the level starts, the finish board is up (the two hints stop it 2.4 s).

lines = [
    "# The whole loop from a fresh start, at 120 frames a second: accept the consent question, press Play,",
    "# tap level 1 twice, play b1 to its finish board, then Menu. Written by tools/make_loop_script.py.",
    "1.5000 click 490 400",
    "2.0000 click 640 480",
    "3.0000 click 142 340",
    "3.3000 click 142 340",
]
for line in (LEVELS / "b1.txt").read_text().splitlines():
    if not line.strip() or line.startswith("#"):
        continue
    time, event = line.split(" ", 1)
    lines.append(f"{float(time) + LEVEL_STARTS:.4f} {event}")
lines.append(f"{LEVEL_STARTS + BOARD_SHOWN:.4f} click 450 510")
(LEVELS / "loop.txt").write_text("\n".join(lines) + "\n")
