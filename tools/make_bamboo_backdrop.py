#!/usr/bin/env python3
# Writes the bamboo world's backdrop: its grove skylines (assets/sprites/bamboo.json) and the template placing them.
import json
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TILE = 40  # every skyline repeats every 40 units, like the shared backdrop's
LEVEL_LENGTH = 410  # the longest bamboo level, start to finish, with some to spare
LEFT = -60  # boss levels place the template at the hero, near their left end


def grove(seed, width, gap, height, node_step):
    """A row of stalks with nodes and a leaf at the tip, over a solid foot; the outline goes once round."""
    rng = random.Random(seed)
    stalks, x = [], rng.uniform(*gap) / 2
    while True:
        w = rng.uniform(*width)
        if x + w > TILE - gap[0] / 2:
            break
        stalks.append((x, w, round(rng.uniform(*height), 2)))
        x += w + rng.uniform(*gap)
    points = [[0, -20], [TILE, -20], [TILE, 0]]
    for i in reversed(range(len(stalks))):  # right to left along the top, so the outline stays counter-clockwise
        x, w, h = stalks[i]
        left, right = x, x + w
        lower = max([0] + [stalks[j][2] for j in (i - 1, i + 1) if 0 <= j < len(stalks)])
        side = []  # up the right side: a small bulge at each node
        y = node_step
        while y < h - 1:
            side += [[right, y - 0.12], [right + 0.07, y], [right, y + 0.12]]
            y += node_step
        points += [[right, 0]] + side
        tip = [[x + w / 2, h]]
        if h - 1 > lower + 0.8:  # a leaf off the tip, only where it clears the neighbours
            lean = 1 if i % 2 else -1
            base = [right, h - 1] if lean > 0 else [left, h - 1]
            blade = [[base[0] + lean * 1.4, h - 0.2], [base[0], h - 0.7]]
            tip = ([[right, h - 1]] + blade + tip) if lean > 0 else (tip + blade[::-1] + [[left, h - 1]])
        points += tip + [[left - (p[0] - right), p[1]] for p in reversed(side)] + [[left, 0]]
    points.append([0, 0])
    points = [[round(px, 3), round(py, 3)] for px, py in points]
    top = max(p[1] for p in points)
    return {"shape": "polygon", "size": [TILE, round(top + 20, 3)], "pivot": [0.5, 1], "outlineWidth": 0, "points": points}


def sprites():
    return {
        "note": "The bamboo groves' skylines: stalks over a solid foot, repeating every 40 units; the pivot is at the top.",
        "bamboo_far": grove(11, (0.18, 0.32), (0.25, 0.9), (3, 7), 1.2),
        "bamboo_near": grove(23, (0.45, 0.8), (0.6, 2.2), (8, 15), 2.0),
    }


def tiles(name, sprite, color, order, offset, follows):
    # The layer shows its own x from the camera's start plus (1 - follows) of the way the camera goes.
    reach = 20 + (1 - follows) * LEVEL_LENGTH - offset
    out, x = [], LEFT + TILE / 2 - offset
    while x - TILE / 2 < reach:
        out.append({"name": f"{name}{len(out)}", "position": [round(x, 3), 0],
                    "components": {"SpriteView": {"sprite": sprite, "color": color, "sortLayer": -10, "sortOrder": order}}})
        x += TILE
    return out


def template():
    mists = []
    for i, x in enumerate(range(LEFT + 6, 160, 12)):
        mists.append({"name": f"Mist{i}", "position": [x, [0, 1.5, -0.5, 1][i % 4]],
                      "components": {"SpriteView": {"sprite": "dot", "color": "#f4fbf2a0",
                                                    "size": [[9, 6, 11, 7][i % 4], 1.2], "sortLayer": -10}}})
    layers = [  # name, sprite, colour, position, how much of the camera's way it follows
        ("Layer1", "Ridge", "hills", "#b7d1b9", [7, 9], 0.7),
        ("Layer2", "Grove", "bamboo_far", "#a2c6a0", [-9, 7.5], 0.6),
        ("Layer3", "Grove", "bamboo_far", "#8ab787", [0, 6.5], 0.5),
        ("Layer4", "Grove", "bamboo_near", "#73a46f", [-13, 8], 0.3),
        ("Layer5", "Grove", "bamboo_near", "#5c8f5a", [0, 9.5], 0.15),
        ("Near", "Grove", "bamboo_near", "#497a48", [-5, 11], 0.05),
    ]
    children = [{"name": "Layer0", "position": [0, 9], "children": mists}]
    for order, (layer, name, sprite, color, pos, follows) in enumerate(layers, start=1):
        children.append({"name": layer, "position": pos,
                         "children": tiles(name, sprite, color, order, pos[0], follows)})
    return {
        "name": "Backdrop",
        "note": ("The bamboo world's: morning haze, a far ridge, then bamboo groves, nearer ones greener and taller. "
                 "Layer0 is the farthest. Wide enough for a level from 60 units left of here to about 410 to the right; "
                 "the camera rig's background goes with it: #d5e9d6. Made by tools/make_bamboo_backdrop.py."),
        "children": children,
    }


def line(value):
    return json.dumps(value, separators=(", ", ": "))


def write_sprites(path, sheet):
    rows = [f'  "note": {line(sheet.pop("note"))}']
    for name, art in sheet.items():
        fields = [f'"{key}": {line(value)}' for key, value in art.items() if key != "points"]
        points = [line(art["points"][i:i + 8])[1:-1] for i in range(0, len(art["points"]), 8)]
        rows.append(f'  "{name}": {{\n    ' + ", ".join(fields) + ',\n    "points": [\n      '
                    + ",\n      ".join(points) + "\n    ]\n  }")
    (ROOT / path).write_text("{\n" + ",\n".join(rows) + "\n}\n")


def write_template(path, backdrop):
    layers = []
    for layer in backdrop["children"]:
        kids = ",\n".join(f"        {line(kid)}" for kid in layer["children"])
        layers.append(f'    {{\n      "name": "{layer["name"]}", "position": {line(layer["position"])},\n'
                      f'      "children": [\n{kids}\n      ]\n    }}')
    text = (f'{{\n  "name": "Backdrop",\n  "note": {line(backdrop["note"])},\n  "children": [\n'
            + ",\n".join(layers) + "\n  ]\n}\n")
    (ROOT / path).write_text(text)


if __name__ == "__main__":
    write_sprites("assets/sprites/bamboo.json", sprites())
    write_template("assets/templates/core/bamboo_backdrop.json", template())
