#!/usr/bin/env python3
"""Prints where the hero is along a headless run of a level, to time a solution script by: one line
every STEP seconds with his position, velocity, whether he stands or clings, and the hub's lives,
deaths, keys, gold and scrolls; a line marks each change of those counters and the finish board.

    tools/hero_track.py b2 tests/levels/b2.txt            # every 0.25 s up to 60 s
    tools/hero_track.py b2 tests/levels/b2.txt --step 0.1 --from 20 --to 30 --watch FieldGuard/Soldier

It runs build/zekri (or --program) with --save :memory: and the given input script."""

import argparse
import json
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scene")
    parser.add_argument("script", nargs="?", help="an input script (none: the hero stands)")
    parser.add_argument("--step", type=float, default=0.25)
    parser.add_argument("--from", dest="start", type=float, default=0.5)
    parser.add_argument("--to", type=float, default=60)
    parser.add_argument("--watch", default="", help="paths of objects whose x, y to add, comma separated (FieldGuard/Soldier)")
    parser.add_argument("--program", default=str(ROOT / "build" / "zekri"))
    args = parser.parse_args()

    count = int(round((args.to - args.start) / args.step)) + 1
    times = [round(args.start + i * args.step, 4) for i in range(count)]
    command = [args.program, "--headless", "--scene", args.scene, "--save", ":memory:",
               "--seconds", str(args.to + 0.1), "--dump-at", ",".join(str(t) for t in times)]
    if args.script:
        command += ["--input", args.script]
    run = subprocess.run(command, capture_output=True, text=True, cwd=ROOT)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
        return run.returncode
    for line in run.stderr.splitlines():
        if "error" in line.lower() or ": object" in line:
            print("log:", line)

    watched = [name for name in args.watch.split(",") if name]
    print("    t       x       y      vx      vy  ground wall  lives deaths keys gold scrolls"
          + "".join(f"  {name}" for name in watched))
    last = None
    for text in run.stdout.splitlines():
        dump = json.loads(text)
        named = {entry["name"]: entry for entry in dump["objects"]}
        by_path = {entry["path"]: entry for entry in dump["objects"]}
        hero, hub = named.get("Hero"), named.get("Hub")
        if hero is None or hub is None:
            print(f"{dump['t']:6.2f}  (no hero)")
            continue
        move = hero["components"]["ZekriMovementScript"]
        body = hero["components"]["Body"]
        log = hub["components"]["MainEventsLog"]
        counters = (log["Life"], log["chet"], log["key"], log["coin"], log["newScroll"])
        board = named.get("FinishBoard", {}).get("active", False)
        mark = ""
        if last is not None and counters != last[0]:
            mark = "  <- " + ", ".join(name for name, a, b in zip(("lives", "deaths", "keys", "gold", "scrolls"),
                                                                counters, last[0]) if a != b)
        if board and not (last and last[1]):
            mark += "  <- finish board"
        for name in watched:
            where = by_path.get(name, {}).get("position")
            mark += f"  {name} {where[0]:.1f},{where[1]:.1f}" if where else f"  {name} gone"
        x, y = hero["position"][:2]
        vx, vy = body["velocity"]
        print(f"{dump['t']:6.2f} {x:7.2f} {y:7.2f} {vx:7.2f} {vy:7.2f}  {'yes' if move['IsGrounded'] else ' - ':>5} "
              f"{'yes' if move['WallTouch'] else ' - ':>4}  {counters[0]:5} {counters[1]:6} {counters[2]:4} "
              f"{counters[3]:4} {counters[4]:7}{mark}")
        last = (counters, board)
    return 0


if __name__ == "__main__":
    sys.exit(main())
