#!/usr/bin/env python3
"""Writes the benchmark's long levels, bench/assets/scenes/b1_xN.json: the first level N times over
along x, its ground, gadgets, props, pickups and soldiers repeated every 152 units, with and without
streaming (b1_xN_whole). Run it again whenever assets/scenes/b1.json changes."""

import copy
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PITCH = 152  # Where the next stretch begins: past the first level's east wall.
SHARED = {"core/hub", "hero/hero", "core/camera_rig", "core/backdrop", "core/effects", "core/sounds",
          "core/music", "hud/roulette"}
REPEATED_OUTSIDE = {"enemies/soldier", "enemies/skeleton"}  # The rest outside the root stays once.


def shifted(item, offset, suffix):
    item = copy.deepcopy(item)
    if "position" in item:
        item["position"][0] += offset
    if "name" in item:
        item["name"] += suffix
    return item


def long_level(level, times, streaming):
    objects = level["objects"]
    root = next(o for o in objects if o.get("tag") == "LevelRoot")
    out = []
    for item in objects:
        if item is root:
            children = []
            for k in range(times):
                suffix = "" if k == 0 else f"_{k}"
                for child in item["children"]:
                    name = child.get("name")
                    if (name == "WestWall" and k > 0) or (name == "EastWall" and k < times - 1):
                        continue
                    if child.get("template") == "level/ground":
                        if k > 0:
                            continue
                        child = copy.deepcopy(child)
                        rows = child["components"]["Terrain"]["rows"]
                        child["components"]["Terrain"]["rows"] = [
                            "".join(row.ljust(PITCH)[:PITCH] for _ in range(times - 1)) + row for row in rows]
                        children.append(child)
                        continue
                    moved = shifted(child, k * PITCH, suffix)
                    door = moved.get("components", {}).get("CuaDaDeDaDe", {})
                    if "cua" in door:
                        door["cua"] += suffix
                    children.append(moved)
            out.append(dict(item, children=children))
        elif item.get("name") == "Streaming":
            streamer = copy.deepcopy(item)
            streamer["components"]["SegmentRegionAll2D"]["enabled"] = streaming
            streamer["children"][1]["position"][0] += (times - 1) * PITCH
            out.append(streamer)
        elif item.get("template") in REPEATED_OUTSIDE:
            out.extend(shifted(item, k * PITCH, "" if k == 0 else f"_{k}") for k in range(times))
        else:
            out.append(item)
    note = (f"Written by tools/make_long_levels.py: the first level {times} times over, "
            + ("streamed." if streaming else "without streaming."))
    return {"note": note, "objects": out}


level = json.loads((ROOT / "assets/scenes/b1.json").read_text())
for times in (1, 2, 5, 10):
    for streaming in (True, False):
        if times == 1 and streaming:
            continue  # That is the first level itself.
        name = f"b1_x{times}" + ("" if streaming else "_whole")
        text = json.dumps(long_level(level, times, streaming), indent=1)
        (ROOT / "bench/assets/scenes" / f"{name}.json").write_text(text + "\n")
