#!/usr/bin/env python3
"""Writes assets/scenes/Select.json, the menu with the level map: three strips of twenty levels."""

import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
SCENE = ASSETS / "scenes" / "Select.json"
WORLDS = [("Bamboo", "#2f6b3a"), ("Forest", "#1d3528"), ("Mountain", "#4a5a78")]
BOSS_LEVELS = {10, 20, 30, 40, 60}
SPACING, VISIBLE = 130, 9


def call(target, component, operation, argument=None):
    binding = {"target": target, "component": component, "call": operation}
    if argument is not None:
        binding["argument"] = argument
    return binding


def button(name, text, offset, size, clicked, color="#3a5a8c", **extra):
    made = {
        "name": name, "template": "frontend/text_button",
        "components": {"UiRect": {"offset": offset, "size": size}, "UiLabel": {"text": text},
                       "UiPicture": {"color": color}, "UiButton": {"clicked": clicked}},
    }
    made.update(extra)
    return made


def level_button(number, index):
    boss = number in BOSS_LEVELS
    made = {
        "name": f"Level{number}", "template": "frontend/level_button",
        "components": {"UiRect": {"offset": [60 + index * SPACING, 0]},
                       "LevelBtn": {"LevelName": str(number), "BossLevel": boss}},
    }
    if boss:
        made["overrides"] = {
            "Number": {"active": False},
            "Stars": {"components": {"UiRect": {"offset": [0, 0], "size": [60, 60]},
                                     "UiPicture": {"sprite": "diamond", "color": "#d83a3a"}}},
        }
        made["components"]["UiPicture"] = {"color": "#e0b8b0"}
    return made


def strip(world, first):
    name = WORLDS[world][0]
    most = 20 - VISIBLE
    return {
        "name": name, "active": world == 0,
        "components": {
            "UiRect": {"offset": [0, 20], "size": [1220, 180]},
            "MapManager": {
                "mainCanvas": "/Menu", "level": [f"Content/Level{first + i}" for i in range(20)],
                "star0": "stars0", "star1": "stars1", "star2": "stars2", "star3": "stars3",
                "enterBtn": "Enter", "LoadingPanel": "/Screen/Loading", "content": "Content",
                "starText": "/Screen/Top/Stars", "atfText": "/Screen/Top/Artifacts",
                "lvMin": first, "lvMax": first + 19,
                "target": [-SPACING * min(max(0, i - VISIBLE // 2), most) for i in range(20)],
            },
        },
        "children": [
            {"name": "Title", "components": {"UiRect": {"offset": [0, 120], "size": [600, 50]},
                                             "UiLabel": {"text": f"World {world + 1}: {name}", "size": 34}}},
            {"name": "Content", "components": {"UiRect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [20 * SPACING, 140]}},
             "children": [level_button(first + i, i) for i in range(20)]},
            button("Enter", "Enter", [0, -150], [240, 70], [call(".", "EnterBtn", "Enter")], color="#3a8c4a",
                   active=False) | {"components": {
                       "UiRect": {"offset": [0, -150], "size": [240, 70]}, "UiLabel": {"text": "Enter"},
                       "UiPicture": {"color": "#3a8c4a"}, "UiButton": {"clicked": [call(".", "EnterBtn", "Enter")]},
                       "EnterBtn": {"LoadingPanel": "/Screen/Loading"}}},
        ],
    }


def world_tab(world):
    strips = [name for name, _ in WORLDS]
    return button(f"Tab{world + 1}", strips[world], [-260 + world * 260, -220], [230, 56],
                  [call(".", "ShowAndHide", "HideAndShowNow")]) | {"components": {
                      "UiRect": {"offset": [-260 + world * 260, -220], "size": [230, 56]},
                      "UiLabel": {"text": strips[world]}, "UiPicture": {"color": "#2c3a54"},
                      "UiButton": {"clicked": [call("/Menu", "MainCanvas", "Play_Au_Next"),
                                               call(".", "ShowAndHide", "HideAndShowNow")]},
                      "ShowAndHide": {"Show": [f"/Screen/Pages/MapPage/Map/{strips[world]}"],
                                      "Hide": [f"/Screen/Pages/MapPage/Map/{other}" for other in strips if other != strips[world]]}}}


def counter(name, sprite, color, offset):
    return {
        "name": name, "components": {"UiRect": {"anchor": [0, 1], "offset": offset, "size": [180, 40]}},
        "children": [
            {"name": "Icon", "components": {"UiRect": {"anchor": [0, 0.5], "size": [32, 32]},
                                            "UiPicture": {"sprite": sprite, "color": color}}},
            {"name": "Text", "components": {"UiRect": {"anchor": [0, 0.5], "offset": [42, 0], "size": [130, 36]},
                                            "UiLabel": {"size": 28, "align": "Left"}}},
        ],
    }



TREES = [
    ("Attack", "_LvAtt", 0, lambda n: "More money bags from kills" + ("; critical hits hurt bosses" if n == 5 else "; nothing knocks you back" if n == 10 else "")),
    ("Dash", "_LvDash", 0, lambda n: "A stronger dash" + ("; foes lose you after a dash, and dash kills drop bags" if n == 5 else "; the longest dash" if n == 10 else "")),
    ("Health", "_LvHP", 0, lambda n: "A longer shield after a revive" + ("; one more life in boss levels" if n == 5 else "")),
    ("Form", "_LvTrans", 0, lambda n: "A stronger costume form" + ("; faster in costume form" if n == 5 else "")),
    ("Resistance", "_LvKhang", 8, lambda n: "Push harder" if n == 9 else "Swim faster" if n == 10 else "Given from the start"),
]
NODE = 96


def picture(name, rect, sprite="box", color="#ffffff", active=True, **extra):
    made = {"name": name, "components": {"UiRect": rect, "UiPicture": {"sprite": sprite, "color": color}}}
    if not active:
        made["active"] = False
    made.update(extra)
    return made


def label(name, rect, text="", size=24, **extra):
    made = {"name": name, "components": {"UiRect": rect, "UiLabel": {"text": text, "size": size} | extra}}
    return made


def skill_tree(index):
    name, key, start, info = TREES[index]
    costs = [150 * (level + 1) for level in range(10)]
    nodes, bars, infos, marks = [], [], [], []
    for level in range(10):
        x = -4.5 * NODE * 1.25 + level * NODE * 1.25
        nodes.append({
            "name": f"Node{level + 1}",
            "components": {
                "UiRect": {"offset": [x, 60], "size": [NODE, NODE]},
                "UiPicture": {"sprite": "roundedBox", "color": "#2c3a54"},
                "UiButton": {"clicked": [call(".", "SkillButton", "Select")]},
                "SkillButton": {"Level": level + 1, "smallImg": "Bought", "smallImgXam": "NotBought",
                                "bigImg": f"/Screen/Pages/Upgrades/{name}/Big", "selectImg": "Selected",
                                "skillTree": ".."},
            },
            "children": [
                picture("Selected", {"size": [NODE + 18, NODE + 18]}, "ring", "#ffd23c", active=False),
                picture("Bought", {"size": [60, 60]}, "star", "#ffd23c"),
                picture("NotBought", {"size": [60, 60]}, "star", "#5a6478"),
                label("Number", {"offset": [0, -36], "size": [60, 24]}, str(level + 1), 18),
            ],
        })
        bars.append(picture(f"Bar{level + 1}", {"offset": [x, -10], "size": [NODE, 14]}, "flat", "#7be07b"))
        infos.append(label(f"Info{level + 1}", {"offset": [0, -70], "size": [1000, 40]},
                           f"Level {level + 1}: {info(level + 1)}", 26) | {"active": False})
        marks.append({"name": f"Price{level + 1}", "active": False,
                      "components": {"UiRect": {"offset": [-60, -130], "size": [200, 40]}},
                      "children": [picture("Coin", {"anchor": [0, 0.5], "size": [30, 30]}, "circle", "#ffd23c"),
                                   label("Text", {"anchor": [0, 0.5], "offset": [40, 0], "size": [150, 36]}, "", 28,
                                         align="Left")]})
    return {
        "name": name, "active": index == 0,
        "components": {"SkillTree": {
            "skillName": key, "mainCanvas": "/Menu", "upgradeBtn": "/Screen/Pages/Upgrades/Upgrade",
            "skillBtn": [f"Node{i + 1}" for i in range(10)], "skillBar": [f"Bar{i + 1}" for i in range(10)],
            "skillInfo": [f"Info{i + 1}" for i in range(10)], "skillPointImg": [f"Price{i + 1}" for i in range(10)],
            "skillPointTxt": [f"Price{i + 1}/Text" for i in range(10)], "skillCost": costs,
            "upVang": "buyButton", "upXam": "buyButtonGrey", "upImg": "/Screen/Pages/Upgrades/Upgrade",
            "UpgradedTxt": "Upgraded"}},
        "children": [label("Title", {"offset": [0, 170], "size": [800, 50]}, f"{name} upgrades", 36),
                     picture("Big", {"offset": [-560, 60], "size": [70, 70]}, "star", "#ffd23c"),
                     *nodes, *bars, *infos, *marks,
                     label("Upgraded", {"offset": [0, -130], "size": [300, 40]}, "Bought", 28, color="#7be07b")
                     | {"active": False}],
    }


def upgrades_page():
    names = [tree[0] for tree in TREES]
    tabs = []
    for index, name in enumerate(names):
        tabs.append(button(f"Tab{name}", name, [-440 + index * 220, 230], [200, 50], []) | {"components": {
            "UiRect": {"offset": [-440 + index * 220, 230], "size": [200, 50]}, "UiLabel": {"text": name, "size": 24},
            "UiPicture": {"color": "#2c3a54"},
            "UiButton": {"clicked": [call("/Menu", "MainCanvas", "Play_Au_Next"), call(".", "ShowAndHide", "HideAndShowNow")]},
            "ShowAndHide": {"Show": [f"/Screen/Pages/Upgrades/{name}"],
                            "Hide": [f"/Screen/Pages/Upgrades/{other}" for other in names if other != name]}}})
    upgrade = {"name": "Upgrade", "active": False, "template": "frontend/text_button",
               "components": {"UiRect": {"offset": [200, -130], "size": [220, 64]}, "UiLabel": {"text": "Upgrade"},
                              "UiPicture": {"sprite": "buyButton", "color": "#ffffff"},
                              "UiButton": {"clicked": [call(".", "UpgradeBtn", "UpgradeThisTarget")]},
                              "UpgradeBtn": {}}}
    return {"name": "Upgrades", "active": False, "children": [*tabs, *[skill_tree(i) for i in range(5)], upgrade]}


def costumes():
    table = json.loads((ASSETS / "templates" / "hero" / "costumes.json").read_text())
    return {child["name"]: child["components"]["SpriteView"] for child in table["children"]}


def shop_page():
    looks = costumes()
    items = []
    for n in range(12):
        name = f"T{n}"
        gold = n % 3 != 2
        price = 0 if n == 0 else (300 * n if gold else 40 * n)
        look = looks.get(name, {"sprite": "box", "color": "#ffffff"})
        x, y = -500 + (n % 6) * 200, 120 - (n // 6) * 220
        items.append({
            "name": name,
            "components": {
                "UiRect": {"offset": [x, y], "size": [170, 190]}, "UiPicture": {"sprite": "roundedBox", "color": "#2c3a54"},
                "UiButton": {"clicked": [call(".", "ItemBtn", "Select")]},
                "ItemBtn": {"itemName": name, "KieuTien": "Vang" if gold else "KimCuong", "price": price,
                            "disguiseManager": "..", "vangPrice": "GoldPrice", "KcPrice": "DiamondPrice",
                            "vangtxt": "GoldPrice/Text", "kctxt": "DiamondPrice/Text", "equipedImg": "Worn",
                            "purchasedImg": "Owned", "VongEquipImg": "Ring", "GlowImg": "Glow", "GlowEquipImg": "GlowWorn"},
            },
            "children": [
                picture("Glow", {"size": [190, 210]}, "roundedBox", "#ffffff40", active=False),
                picture("GlowWorn", {"size": [190, 210]}, "roundedBox", "#7be07b60", active=False),
                picture("Ring", {"offset": [0, 20], "size": [130, 130]}, "ring", "#7be07b", active=False),
                picture("Preview", {"offset": [0, 20], "size": [78, 102]}, look["sprite"], look["color"]),
                label("Name", {"offset": [0, 78], "size": [160, 26]}, f"Costume {n}", 18),
                {"name": "GoldPrice", "active": False, "components": {"UiRect": {"offset": [0, -70], "size": [150, 30]}},
                 "children": [picture("Coin", {"anchor": [0, 0.5], "size": [24, 24]}, "circle", "#ffd23c"),
                              label("Text", {"anchor": [0, 0.5], "offset": [34, 0], "size": [110, 28]}, "", 22, align="Left")]},
                {"name": "DiamondPrice", "active": False, "components": {"UiRect": {"offset": [0, -70], "size": [150, 30]}},
                 "children": [picture("Gem", {"anchor": [0, 0.5], "size": [24, 24]}, "diamond", "#5ee0f5"),
                              label("Text", {"anchor": [0, 0.5], "offset": [34, 0], "size": [110, 28]}, "", 22, align="Left")]},
                label("Worn", {"offset": [0, -70], "size": [150, 30]}, "Worn", 22, color="#7be07b") | {"active": False},
                label("Owned", {"offset": [0, -70], "size": [150, 30]}, "Owned", 22, color="#c8d4e8") | {"active": False},
            ],
        })
    return {
        "name": "Shop", "active": False,
        "components": {"DisguiseManager": {"maincv": "/Menu", "items": [f"T{n}" for n in range(12)], "Btn": "Action",
                                           "purchaseImg": "buyButton", "purchaseGrayImg": "buyButtonGrey",
                                           "equipImg": "wearButton"}},
        "children": [label("Title", {"offset": [0, 250], "size": [800, 50]}, "Costumes: the hero's form", 36), *items,
                     {"name": "Action", "active": False,
                      "components": {"UiRect": {"offset": [0, -245], "size": [240, 64]}, "UiPicture": {"sprite": "buyButton"},
                                     "UiButton": {"clicked": [call("..", "DisguiseManager", "BtnClick")]}},
                      "children": [label("Caption", {}, "Buy / Wear", 28)]}],
    }


ARTIFACTS = [("A1", "Jade seal", False), ("A2", "Heart stone", False), ("A3", "Map of stars", False),
             ("A4", "Old bell", False), ("A5", "Mask of the spirit", True), ("A6", "Iron fan", False),
             ("A7", "Quick sandals", False), ("A8", "Dragon scale", False)]


def gallery_page():
    items = []
    for index, (key, title, mask) in enumerate(ARTIFACTS):
        x, y = -450 + (index % 4) * 170, 130 - (index // 4) * 190
        items.append({
            "name": key,
            "components": {
                "UiRect": {"offset": [x, y], "size": [140, 140]}, "UiPicture": {"sprite": "roundedBox", "color": "#2c3a54"},
                "UiButton": {"clicked": [call(".", "ArtifactPanelItem", "Sellect")]},
                "ArtifactPanelItem": {"AtfPanelManager": "..", "AtfName": key, "AtfImage": "Image",
                                      "AtfImageInfo": f"../Info{key}/Image", "AtfSang": "Highlight",
                                      "InfoPanel": f"../Info{key}", "CanEquip": mask},
            },
            "children": [picture("Highlight", {"size": [156, 156]}, "ring", "#ffd23c", active=False),
                         picture("Image", {"size": [90, 90]}, "roundedBox" if mask else "star",
                                 "#e8e4dc" if mask else "#c070ff")],
        })
        items.append({"name": f"Info{key}", "active": False,
                      "components": {"UiRect": {"offset": [360, 110], "size": [420, 300]}},
                      "children": [label("Title", {"offset": [0, 120], "size": [420, 40]}, title, 30),
                                   picture("Image", {"size": [120, 120]}, "roundedBox" if mask else "star",
                                           "#e8e4dc" if mask else "#c070ff"),
                                   label("Grants", {"offset": [0, -100], "size": [420, 30]},
                                         "Grants a mask to wear" if mask else "", 22)]})
    return {
        "name": "Gallery", "active": False,
        "components": {"ArtifactPanel": {"FoundAtf": "Found", "NotFoundAtf": "NotFound", "lvFoundText": "Found/Text",
                                         "AtfList": [key for key, _, _ in ARTIFACTS], "eqipBtn": "Equip"}},
        "children": [label("Title", {"offset": [0, 250], "size": [800, 50]}, "Artifacts found in the levels", 36), *items,
                     {"name": "Found", "active": False, "components": {"UiRect": {"offset": [360, -90], "size": [420, 40]}},
                      "children": [label("Text", {}, "", 26)]},
                     {"name": "NotFound", "active": False, "components": {"UiRect": {"offset": [360, -90], "size": [420, 40]}},
                      "children": [label("Text", {}, "Not found yet", 26, color="#8a8a9a")]},
                     {"name": "Equip", "active": False,
                      "components": {"UiRect": {"offset": [360, -170], "size": [240, 60]}, "UiPicture": {"sprite": "wearButton"},
                                     "UiButton": {"clicked": [call(".", "ArtifactPanelEquipBtn", "ClickThisBtn")]},
                                     "ArtifactPanelEquipBtn": {"MaskName": "M5", "BtnImg": ".", "equipSprite": "wearButton",
                                                               "unequipSprite": "takeOffButton"}},
                      "children": [label("Caption", {}, "Wear / take off", 24)]}],
    }


def nav():
    pages = ["MapPage", "Upgrades", "Shop", "Gallery"]
    captions = ["Map", "Upgrades", "Costumes", "Artifacts"]
    made = []
    for index, (page, caption) in enumerate(zip(pages, captions)):
        made.append(button(f"Go{page}", caption, [0, 0], [0, 0], []) | {"components": {
            "UiRect": {"anchor": [0.5, 0], "offset": [-390 + index * 260, 34], "size": [230, 52]},
            "UiLabel": {"text": caption, "size": 24}, "UiPicture": {"color": "#24324c"},
            "UiButton": {"clicked": [call("/Menu", "MainCanvas", "Play_Au_Click"), call(".", "MainBtn", "HireAndShow")]},
            "MainBtn": {"ShowItem": [f"/Screen/Pages/{page}"],
                        "HireItems": [f"/Screen/Pages/{other}" for other in pages if other != page]}}})
    return {"name": "Nav", "children": made}


def scene():
    sounds = ["click", "fail", "buy", "enter", "back", "next", "select"]
    fields = ["Click_AuS", "Click_Failse_Aus", "Click_Buy_Aus", "Click_Enter", "Click_Back_Aus", "Click_Next_Aus",
              "Click_Select_Aus"]
    menu = {
        "name": "Menu",
        "components": {"MainCanvas": {"GM": False, "goldText": ["/Screen/Top/Gold/Text"],
                                      "DmText": ["/Screen/Top/Diamonds/Text"], "GiftAdsImg": "/Screen/Top/Gift",
                                      **{field: sound.capitalize() for field, sound in zip(fields, sounds)}}},
        "children": [{"name": sound.capitalize(), "components": {"Speaker": {"clip": f"ui/{sound}"}}} for sound in sounds]
                    + [{"name": "Music", "components": {"Speaker": {"clip": "music/menu", "loops": True,
                                                                    "playsAtOnce": True, "volume": 0.5}}}],
    }
    top = {
        "name": "Top", "components": {"UiRect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [1280, 80]}},
        "children": [
            counter("Gold", "circle", "#ffd23c", [20, -40]),
            counter("Diamonds", "diamond", "#5ee0f5", [210, -40]),
            counter("StarTotal", "star", "#ffd23c", [400, -40]),
            counter("ArtifactTotal", "star", "#c070ff", [590, -40]),
            {"name": "Stars", "components": {"UiRect": {"anchor": [0, 1], "offset": [490, -40], "size": [130, 36]},
                                             "UiLabel": {"size": 28, "align": "Left"}}},
            {"name": "Artifacts", "components": {"UiRect": {"anchor": [0, 1], "offset": [680, -40], "size": [130, 36]},
                                                 "UiLabel": {"size": 28, "align": "Left"}}},
            button("Gift", "Gift: 100", [300, -40], [170, 52], [call("/Menu", "MainCanvas", "ShowFullAd")],
                   color="#8c3a8c", active=False) | {"components": {
                       "UiRect": {"anchor": [0.5, 1], "offset": [300, -40], "size": [170, 52]},
                       "UiLabel": {"text": "Gift: 100", "size": 24}, "UiPicture": {"color": "#8c3a8c"},
                       "UiButton": {"clicked": [call("/Menu", "MainCanvas", "ShowFullAd")]}}},
            {"name": "Music", "components": {
                "UiRect": {"anchor": [1, 1], "offset": [-150, -40], "size": [44, 44]},
                "UiPicture": {"sprite": "soundOn"},
                "UiButton": {"clicked": [call(".", "MainPanelSellect", "MusicOnOff")]},
                "MainPanelSellect": {"mOn": "soundOn", "mOff": "soundOff", "musicOnOffImage": ".",
                                     "MusicTheme": "/Menu/Music"}}},
            button("Privacy", "Privacy", [-20, -40], [110, 44], [call("/Menu", "MainCanvas", "policyClick")],
                   color="#2c3a54") | {"components": {
                       "UiRect": {"anchor": [1, 1], "offset": [-20, -40], "size": [110, 44]},
                       "UiLabel": {"text": "Privacy", "size": 20}, "UiPicture": {"color": "#2c3a54"},
                       "UiButton": {"clicked": [call("/Menu", "MainCanvas", "policyClick")]}}},
        ],
    }
    art = {
        "name": "Art", "components": {"StoryCanvas": {"map1": "World1", "map2": "World2", "map3": "World3",
                                                      "map4": "World4"}},
        "children": [{"name": f"World{i + 1}", "components": {"UiPicture": {"color": color}}}
                     for i, (_, color) in enumerate(WORLDS)] + [{"name": "World4", "active": False}],
    }
    screen = {
        "name": "Screen", "components": {"UiScreen": {}},
        "children": [
            art, top,
            {"name": "Pages", "children": [
                {"name": "MapPage", "children": [
                    {"name": "Map", "children": [strip(world, 1 + 20 * world) for world in range(3)]},
                    *[world_tab(world) for world in range(3)]]},
                upgrades_page(), shop_page(), gallery_page()]},
            nav(),
            {"name": "Loading", "active": False, "components": {"UiPicture": {"color": "#000000"}},
             "children": [{"name": "Caption", "components": {"UiLabel": {"text": "Loading", "size": 40}}}]},
        ],
    }
    return {"note": "Written by tools/make_menu_scene.py.",
            "objects": [menu, {"name": "Internet", "components": {"InternetManager": {}}},
                        {"template": "level/artifact_manager"}, screen]}


SCENE.write_text(json.dumps(scene(), indent=1) + "\n")
