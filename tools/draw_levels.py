#!/usr/bin/env python3
"""Draws each level (assets/scenes/bN.json) small, as one PNG, from its scene file and templates.

  tools/draw_levels.py [--out build/level-pictures] [b3 b7 ...]

Ground is brown with a green top, solid blocks grey, gadgets blue, traps red, enemies orange, bosses
magenta, jars, crates and pickups gold, the artifact violet, scrolls yellow, checkpoints cyan, the
exit white and the hero's start green. The level's number is written in the top left corner. A scene
or template that cannot be read stops the tool with its file named.
"""

import argparse
import copy
import json
import re
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

SKY = (24, 30, 48)
COLOURS = {
    "ground": (107, 81, 56), "grass": (79, 154, 60), "solid": (120, 128, 140), "gadget": (70, 130, 230),
    "trap": (230, 50, 50), "enemy": (250, 150, 40), "boss": (230, 60, 220), "pickup": (200, 160, 60),
    "artifact": (160, 80, 240), "scroll": (255, 240, 60), "checkpoint": (60, 230, 230), "exit": (255, 255, 255),
    "hero": (80, 240, 80), "text": (230, 230, 230),
}
TRAP = re.compile(r"trap|jet|spawner|turret|saw|falling|lightning|poison|fire|electric|kill_zone|bomb|plant|axe|stream|fan")
PICKUP = re.compile(r"jar|crate|coin|life|diamond|money_bag|shield|barrel|rock|hatch|soul")
CHECKPOINT = re.compile(r"checkpoint")
EXIT = re.compile(r"exit_gate|finish|portal_gate")
MOVING = re.compile(r"door|platform|gate|plate|lift|hatch|barrier|crate")
SKIPPED = ("core/", "hud/", "story/hint")
TRAP_TAGS = {"Trap", "Trap2", "TrapTranhBv", "TrapDoc", "Ong", "TrapLua", "TrapSet"}


class LevelError(Exception):
    pass


def read_json(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError) as error:
        raise LevelError(f"{path.relative_to(ROOT)}: {error}") from None


def merge_components(base, extra):
    for name, fields in (extra or {}).items():
        if isinstance(fields, dict) and isinstance(base.get(name), dict):
            base[name].update(fields)
        else:
            base[name] = copy.deepcopy(fields)


def resolve(entry, depth=0):
    """The object with its template chain applied: name, tag, layer, position, scale, components, children."""
    if depth > 32:
        raise LevelError(f"template chain too deep at {entry.get('template')}")
    if "template" in entry:
        path = ASSETS / "templates" / (entry["template"] + ".json")
        if not path.is_file():
            raise LevelError(f"no template {entry['template']}")
        node = resolve(read_json(path), depth + 1)
        node["template"] = entry["template"]
    else:
        node = {"name": "", "tag": "", "layer": 0, "position": [0, 0], "scale": [1, 1], "active": True,
                "components": {}, "children": [], "template": ""}
    for key in ("name", "tag", "layer", "position", "scale", "active"):
        if key in entry:
            node[key] = copy.deepcopy(entry[key])
    merge_components(node["components"], entry.get("components"))
    node["children"] = node["children"] + [resolve(child, depth + 1) for child in entry.get("children", [])]
    for path, change in (entry.get("overrides") or {}).items():
        target = node
        for name in path.split("/"):
            target = next((child for child in target["children"] if child["name"] == name), None)
            if target is None:
                break
        if target is not None:
            for key in ("position", "scale", "active", "tag", "layer"):
                if key in change:
                    target[key] = change[key]
            merge_components(target["components"], change.get("components"))
    return node


def vec(value, default):
    if isinstance(value, (int, float)):
        return [value, value]
    return [float(value[0]), float(value[1])] if isinstance(value, list) and len(value) >= 2 else default


def kind_of(template, tag):
    if template.startswith("enemies/"):
        return "enemy"
    if re.fullmatch(r"bosses/(boss[0-9]+|fire_boss)", template):
        return "boss"
    if template == "level/scroll" or tag == "Scroll":
        return "scroll"
    if template == "level/artifact":
        return "artifact"
    if template == "hero/hero":
        return "hero"
    if CHECKPOINT.search(template):
        return "checkpoint"
    if EXIT.search(template):
        return "exit"
    if TRAP.search(template) or tag in TRAP_TAGS:
        return "trap"
    if PICKUP.search(template):
        return "pickup"
    if template.startswith("level/") and template not in ("level/sign", "level/rain", "level/cover", "level/ground",
                                                           "level/mossy_wall", "level/marker_sprite"):
        return "gadget"
    return None


class Level:
    """What is drawn: rectangles in world units, each with a colour, and marks at points."""

    def __init__(self):
        self.boxes, self.marks = [], []

    def add_object(self, node, at, scale, kind, top_template=""):
        position = vec(node["position"], [0, 0])
        own = vec(node.get("scale", [1, 1]), [1, 1])
        point = [at[0] + position[0] * scale[0], at[1] + position[1] * scale[1]]
        scale = [scale[0] * own[0], scale[1] * own[1]]
        if not node.get("active", True):
            return
        top = kind is None
        if top and node["template"] and not node["template"].startswith(SKIPPED):
            kind = kind_of(node["template"], node["tag"])
            if kind:
                self.marks.append((kind, point))
        components = node["components"]
        if "Terrain" in components:
            self.add_terrain(components["Terrain"], point, scale)
        box = components.get("BoxShape")
        if isinstance(box, dict) and not box.get("trigger") and node.get("layer") == 9:
            size, offset = vec(box.get("size"), [1, 1]), vec(box.get("offset"), [0, 0])
            centre = [point[0] + offset[0] * scale[0], point[1] + offset[1] * scale[1]]
            half = [abs(size[0] * scale[0]) / 2, abs(size[1] * scale[1]) / 2]
            moving = kind == "gadget" and MOVING.search(node["template"] or top_template)
            colour = "trap" if node["tag"] in TRAP_TAGS else "gadget" if moving else "solid"
            self.boxes.append((colour, centre[0] - half[0], centre[1] - half[1], centre[0] + half[0], centre[1] + half[1]))
        if isinstance(box, dict) and node["tag"] in TRAP_TAGS and box.get("trigger"):
            size = vec(box.get("size"), [1, 1])
            half = [abs(size[0] * scale[0]) / 2, abs(size[1] * scale[1]) / 2]
            self.boxes.append(("trap", point[0] - half[0], point[1] - half[1], point[0] + half[0], point[1] + half[1]))
        for child in node["children"]:
            self.add_object(child, point, scale, kind or "inside", top_template or node["template"])

    def add_terrain(self, terrain, at, scale):
        rows = terrain.get("rows", [])
        cell = vec(terrain.get("cell"), [1, 1])
        width, height = cell[0] * scale[0], cell[1] * scale[1]
        for index, row in enumerate(rows):
            y = at[1] + (len(rows) - 1 - index) * height
            above = rows[index - 1] if index > 0 else ""
            for column, char in enumerate(row):
                if char in " .":
                    continue
                x = at[0] + column * width
                self.boxes.append(("ground", x, y, x + width, y + height))
                if column >= len(above) or above[column] in " .":
                    self.boxes.append(("grass", x, y + height * 0.75, x + width, y + height))

    def bounds(self):
        xs = [b[1] for b in self.boxes] + [b[3] for b in self.boxes] + [m[1][0] for m in self.marks]
        ys = [b[2] for b in self.boxes] + [b[4] for b in self.boxes] + [m[1][1] for m in self.marks]
        if not xs:
            return -10, -10, 10, 10
        return min(xs) - 2, min(ys) - 2, max(xs) + 2, max(ys) + 4


DIGITS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
    "8": "111101111101111", "9": "111101111001111", "b": "100100111101111",
}


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes(SKY) * (width * height))

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, int(x0)), min(self.width, int(round(x1)))
        y0, y1 = max(0, int(y0)), min(self.height, int(round(y1)))
        if x1 <= x0:
            x1 = min(self.width, x0 + 1)
        if y1 <= y0:
            y1 = min(self.height, y0 + 1)
        line = bytes(colour) * (x1 - x0)
        for y in range(y0, y1):
            start = (y * self.width + x0) * 3
            self.pixels[start:start + len(line)] = line

    def diamond(self, cx, cy, radius, colour):
        for dy in range(-radius, radius + 1):
            reach = radius - abs(dy)
            self.rect(cx - reach, cy + dy, cx + reach + 1, cy + dy + 1, colour)

    def triangle(self, cx, cy, size, colour):
        for dy in range(size):
            self.rect(cx - dy // 2 - 1, cy - size + dy, cx + dy // 2 + 2, cy - size + dy + 1, colour)

    def text(self, x, y, words, colour, dot=3):
        for char in words:
            shape = DIGITS.get(char)
            if shape:
                for i, bit in enumerate(shape):
                    if bit == "1":
                        self.rect(x + (i % 3) * dot, y + (i // 3) * dot, x + (i % 3 + 1) * dot, y + (i // 3 + 1) * dot, colour)
            x += 4 * dot

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.pixels[y * self.width * 3:(y + 1) * self.width * 3]) for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def draw(scene_path):
    scene = read_json(scene_path)
    if not isinstance(scene, dict) or not isinstance(scene.get("objects"), list):
        raise LevelError(f"{scene_path.relative_to(ROOT)}: no list \"objects\"")
    level = Level()
    for index, entry in enumerate(scene["objects"]):
        try:
            level.add_object(resolve(entry), [0, 0], [1, 1], None)
        except LevelError as error:
            name = entry.get("name") or entry.get("template") or f"#{index}"
            raise LevelError(f"{scene_path.relative_to(ROOT)}: object \"{name}\": {error}") from None
    left, bottom, right, top = level.bounds()
    unit = max(2.0, min(8.0, 2400 / (right - left)))
    picture = Picture(int((right - left) * unit) + 1, int((top - bottom) * unit) + 1)

    def px(x, y):
        return (x - left) * unit, (top - y) * unit

    order = ["ground", "grass", "solid", "gadget", "trap"]
    for colour in order:
        for box in level.boxes:
            if box[0] == colour:
                x0, y0 = px(box[1], box[4])
                x1, y1 = px(box[3], box[2])
                picture.rect(x0, y0, x1, y1, COLOURS[colour])
    size = max(3, int(unit * 0.7))
    for kind, point in sorted(level.marks, key=lambda mark: ["gadget", "trap", "pickup"].count(mark[0]) * -1):
        x, y = px(*point)
        x, y = int(x), int(y)
        colour = COLOURS[kind]
        if kind == "enemy":
            picture.triangle(x, y, size * 3, colour)
        elif kind == "boss":
            picture.triangle(x, y, size * 6, colour)
        elif kind in ("scroll", "artifact"):
            picture.diamond(x, y, size + 2, colour)
        elif kind == "checkpoint":
            picture.rect(x - 1, y - size * 4, x + 2, y, colour)
            picture.rect(x + 2, y - size * 4, x + 2 + size * 2, y - size * 3, colour)
        elif kind == "exit":
            picture.rect(x - size * 2, y - size * 5, x - size * 2 + 3, y, colour)
            picture.rect(x + size * 2 - 3, y - size * 5, x + size * 2, y, colour)
            picture.rect(x - size * 2, y - size * 5, x + size * 2, y - size * 5 + 3, colour)
        elif kind == "hero":
            picture.rect(x - size // 2, y - size * 2, x + size // 2 + 1, y + size, colour)
        else:
            picture.rect(x - size // 2, y - size // 2, x + size // 2 + 1, y + size // 2 + 1, colour)
    picture.text(6, 6, scene_path.stem, COLOURS["text"])
    return picture


def main():
    parser = argparse.ArgumentParser(description="Draws each level small, one PNG a level.")
    parser.add_argument("--out", default=str(ROOT / "build" / "level-pictures"), help="folder for bN.png")
    parser.add_argument("levels", nargs="*", help="levels to draw, as b3; all of them by default")
    options = parser.parse_args()
    scenes = sorted((path for path in (ASSETS / "scenes").glob("b*.json") if re.fullmatch(r"b[0-9]+", path.stem)),
                    key=lambda path: int(path.stem[1:]))
    if options.levels:
        wanted = set(options.levels)
        missing = wanted - {path.stem for path in scenes}
        if missing:
            sys.exit(f"no such level: {', '.join(sorted(missing))}")
        scenes = [path for path in scenes if path.stem in wanted]
    out = Path(options.out)
    out.mkdir(parents=True, exist_ok=True)
    failed = False
    for scene in scenes:
        try:
            picture = draw(scene)
        except LevelError as error:
            print(f"error: {error}", file=sys.stderr)
            failed = True
            continue
        (out / f"{scene.stem}.png").write_bytes(picture.png())
        print(f"{out / scene.stem}.png: {picture.width} x {picture.height}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
