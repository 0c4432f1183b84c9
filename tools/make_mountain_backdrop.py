#!/usr/bin/env python3
# Writes the mountain world's backdrop: snowy ranges in parallax layers under a pale winter sky, with snow on
# the peaks' tips and dark pines in front. The skylines are the shared ones of assets/sprites/backdrop.json.
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TILE = 40  # every skyline repeats every 40 units
LEFT = -20
SKY = "#a9bccd"  # the camera rig's background goes with it
# The tips of the "peaks" skyline, from the tile's top centre (its pivot), and the snow left on each.
PEAK_TIPS = [(-13, -2, 2.4), (-4, 0, 3.0), (11, -4, 2.0)]

# name, offset, skyline, colour, tiles, snow on the tips
LAYERS = [
    ("Layer1", [7, 10], "peaks", "#c6d3df", 10, "#eef4f8"),
    ("Layer2", [-9, 8], "peaks", "#9aaec0", 11, "#f4f8fb"),
    ("Layer3", [0, 6], "peaks", "#7d92a6", 14, "#f6f9fc"),
    ("Layer4", [-13, 3.5], "hills", "#dfe7ee", 17, None),
    ("Layer5", [0, 2.6], "hills", "#c2cfdb", 18, None),
    ("Near", [-5, 8], "pines", "#34464f", 19, None),
]


def sprite(name, x, y, skyline, colour, order, size=None):
    view = {"sprite": skyline, "color": colour, "sortLayer": -10, "sortOrder": order}
    if size:
        view["size"] = size
    return {"name": name, "position": [x, y], "components": {"SpriteView": view}}


def layer(order, name, offset, skyline, colour, tiles, snow):
    children = []
    for i in range(tiles):
        x = LEFT + TILE * i
        children.append(sprite(f"Range{i}", x, 0, skyline, colour, order))
        for k, (dx, dy, depth) in enumerate(PEAK_TIPS if snow else []):
            children.append(sprite(f"Snow{i}_{k}", x + dx, dy, "snowcap", snow, order, [depth * 1.2, depth]))
    return {"name": name, "position": offset, "children": children}


def main():
    clouds = [sprite(f"Cloud{i}", -11 + 14 * i, [0, 1.4, -0.4, 0.8][i % 4], "dot", "#ffffffc0", 0,
                     [[8, 1.4], [5, 1.0], [10, 1.6], [6, 1.2]][i % 4]) for i in range(46)]
    template = {
        "name": "Backdrop",
        "note": f"The mountains': a pale winter sky, snowy ranges, nearer ones darker, and pines in front; written by "
                f"tools/make_mountain_backdrop.py. Layer0 is the farthest. Wide enough for a level of about 650 units "
                f"to the right of here; the camera rig's background goes with it: {SKY}.",
        "children": [{"name": "Layer0", "position": [0, 10], "children": clouds}]
        + [layer(n + 1, *row) for n, row in enumerate(LAYERS)],
    }
    (ROOT / "assets/templates/core/mountain_backdrop.json").write_text(compact(template) + "\n")


def compact(template):
    """The template with a line per sprite, like the other backdrops."""
    layers = []
    for layer_ in template["children"]:
        rows = ",\n".join("        " + json.dumps(child) for child in layer_["children"])
        layers.append(f'    {{\n      "name": "{layer_["name"]}", "position": {json.dumps(layer_["position"])},\n'
                      f'      "children": [\n{rows}\n      ]\n    }}')
    return (f'{{\n  "name": "Backdrop",\n  "note": {json.dumps(template["note"])},\n  "children": [\n'
            + ",\n".join(layers) + "\n  ]\n}")


if __name__ == "__main__":
    main()
