#!/usr/bin/env python3
"""Writes assets/scenes/Select.json, the menu with the level map: three strips of twenty levels."""

import json
from pathlib import Path

SCENE = Path(__file__).resolve().parent.parent / "assets" / "scenes" / "Select.json"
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
    return button(f"Tab{world + 1}", strips[world], [-260 + world * 260, -290], [230, 56],
                  [call(".", "ShowAndHide", "HideAndShowNow")]) | {"components": {
                      "UiRect": {"offset": [-260 + world * 260, -290], "size": [230, 56]},
                      "UiLabel": {"text": strips[world]}, "UiPicture": {"color": "#2c3a54"},
                      "UiButton": {"clicked": [call("/Menu", "MainCanvas", "Play_Au_Next"),
                                               call(".", "ShowAndHide", "HideAndShowNow")]},
                      "ShowAndHide": {"Show": [f"/Screen/Map/{strips[world]}"],
                                      "Hide": [f"/Screen/Map/{other}" for other in strips if other != strips[world]]}}}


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
            {"name": "Map", "children": [strip(world, 1 + 20 * world) for world in range(3)]},
            *[world_tab(world) for world in range(3)],
            {"name": "Loading", "active": False, "components": {"UiPicture": {"color": "#000000"}},
             "children": [{"name": "Caption", "components": {"UiLabel": {"text": "Loading", "size": 40}}}]},
        ],
    }
    return {"note": "Written by tools/make_menu_scene.py.",
            "objects": [menu, {"name": "Internet", "components": {"InternetManager": {}}}, screen]}


SCENE.write_text(json.dumps(scene(), indent=1) + "\n")
