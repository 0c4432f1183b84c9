#!/usr/bin/env python3
"""Writes the benchmark's long levels, bench/assets/scenes/b1_xN.json: the first level N times over
along x, its ground, gadgets, props, pickups and soldiers repeated every 152 units, with and without
streaming (b1_xN_whole). Besides, without streaming: the first level with 100 crates stacked far below
it (b1_x1_crates), and the level ten times over with 30 more soldiers patrolling far ahead of the hero
(b1_x10_awake). Run it again whenever assets/scenes/b1.json changes."""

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


def with_crates(scene):
    """Ten stacks of ten crates on a floor of their own, far below the level: at rest from 4 s on."""
    scene = copy.deepcopy(scene)
    scene["note"] += " With 100 crates stacked far below it."
    objects = scene["objects"]
    objects.append({"name": "CrateFloor", "template": "level/mossy_wall", "scale": [60, 2], "position": [20, -101]})
    for stack in range(10):
        for level in range(10):
            objects.append({"template": "level/crate", "position": [-2 + 4 * stack, -99 + 2 * level]})
    return scene


def with_patrols(scene):
    """Five more soldiers on the block guard's block in each of the second to seventh stretches."""
    scene = copy.deepcopy(scene)
    scene["note"] += " With 30 more soldiers patrolling far ahead of the hero."
    guard = next(o for o in scene["objects"] if o.get("name") == "BlockGuard")
    for k in range(1, 7):
        for place in range(5):
            soldier = shifted(guard, k * PITCH + place - 2, f"_{k}_{place}")
            soldier.pop("note", None)
            scene["objects"].append(soldier)
    return scene


def with_still_platforms(scene):
    """The moving platforms past the first stretch do not play their tweens: they stand where placed."""
    scene = copy.deepcopy(scene)
    scene["note"] += " The platforms past the first stretch stand still."

    def stop(item):
        if item.get("template") == "level/moving_platform" and item["position"][0] >= PITCH:
            item.setdefault("components", {}).setdefault("Tween", {})["playsAtOnce"] = False
        for child in item.get("children", []):
            stop(child)

    for item in scene["objects"]:
        stop(item)
    return scene


def write(name, scene):
    (ROOT / "bench/assets/scenes" / f"{name}.json").write_text(json.dumps(scene, indent=1) + "\n")


level = json.loads((ROOT / "assets/scenes/b1.json").read_text())
for times in (1, 2, 5, 10):
    for streaming in (True, False):
        if times == 1 and streaming:
            continue  # That is the first level itself.
        write(f"b1_x{times}" + ("" if streaming else "_whole"), long_level(level, times, streaming))
write("b1_x1_crates", with_crates(long_level(level, 1, False)))
write("b1_x10_awake", with_patrols(long_level(level, 10, False)))
write("b1_x10_still", with_still_platforms(long_level(level, 10, False)))
