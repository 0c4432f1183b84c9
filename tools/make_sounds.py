#!/usr/bin/env python3
"""Writes the placeholder clips under assets/audio/. The same table always gives the same files."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 11025
AUDIO = Path(__file__).resolve().parent.parent / "assets" / "audio"

# A recipe is a function of (random numbers, pitch factor) that gives a list of samples.

WAVES = {
    "sine": lambda turn: math.sin(2 * math.pi * turn),
    "triangle": lambda turn: 4 * abs(turn % 1 - 0.5) - 1,
    "square": lambda turn: 0.5 if turn % 1 < 0.5 else -0.5,
    "saw": lambda turn: turn % 1 - 0.5,
}
ENVELOPES = {
    "strike": lambda share: (1 - share) ** 2.5,
    "swell": lambda share: math.sin(math.pi * share) ** 2,
    "hold": lambda share: min(1, 4 * (1 - share)),
    "steady": lambda share: 1,
}


def sweep(seconds, start, end, pitch):
    """For each sample: its share of the length, and a frequency gliding from start to end."""
    count = int(seconds * RATE)
    for i in range(count):
        yield i / count, pitch * start * (end / start) ** (i / count)


def tone(seconds, start, end=None, shape="sine", envelope="strike", wobble=0.0):
    def make(_, pitch):
        samples, turn = [], 0
        for share, hertz in sweep(seconds, start, end or start, pitch):
            turn += hertz * (1 + wobble * math.sin(50 * share * seconds)) / RATE
            attack = min(1, len(samples) / 30)
            samples.append(WAVES[shape](turn) * ENVELOPES[envelope](share) * attack)
        return samples
    return make


def noise(seconds, start, end=None, envelope="strike"):
    """Hiss with what lies above the gliding frequency damped."""
    def make(dice, pitch):
        samples, first, second = [], 0, 0
        for share, hertz in sweep(seconds, start, end or start, pitch):
            pull = 1 - math.exp(-2 * math.pi * hertz / RATE)
            first += pull * (2 * dice.random() - 1 - first)
            second += pull * (first - second)
            samples.append(second / math.sqrt(pull) * ENVELOPES[envelope](share))
        return samples
    return make


def arrange(*timed):
    """Recipes that start at their own times: (seconds, recipe), ..."""
    def make(dice, pitch):
        samples = []
        for seconds, recipe in timed:
            part, start = recipe(dice, pitch), int(seconds * RATE)
            samples += [0] * (start + len(part) - len(samples))
            for i, value in enumerate(part, start):
                samples[i] += value
        return samples
    return make


def mix(*recipes):
    return arrange(*((0, recipe) for recipe in recipes))


def repeat(count, gap, recipe):
    return arrange(*((i * gap, recipe) for i in range(count)))


def note(semitones):
    return 440 * 2 ** (semitones / 12)


def jingle(gap, *notes, ring=0.35):
    return arrange(*((i * gap, tone(ring, note(n), shape="triangle")) for i, n in enumerate(notes)))


def cry(seconds, start, end):
    return mix(tone(seconds, start, end, "saw", "hold", 0.03),
               tone(seconds, 3 * start, 3 * end, "triangle", "swell", 0.03))


def thud(seconds, hertz):
    return mix(tone(seconds, hertz, hertz / 2), noise(seconds, 5 * hertz, hertz))


def clang(seconds, hertz):
    return mix(noise(0.04, 4000), *(tone(seconds / k, hertz * k) for k in (1, 1.48, 2.13)))


def rattle(count, hertz):
    return arrange(*((i * 0.045, thud(0.05, hertz * (1 + (i * 3 % 5) / 8))) for i in range(count)))


def whoosh(seconds, start, end):
    return noise(seconds, start, end, "swell")


def blast(seconds, hertz):
    return mix(noise(seconds, hertz, 80), tone(seconds / 2, 110, 35))


def tune(beat, root, melody, bass):
    """Four bars of eight beats, played on a five-note scale. The melody is its steps; "." rests."""
    scale = (0, 3, 5, 7, 10, 12, 15, 17)
    high = [(i * beat, tone(min(2, 32 - i) * beat, note(root + scale[int(step)]), shape="triangle"))
            for i, step in enumerate(melody.replace(" ", "")) if step != "."]
    low = [(i * 2 * beat, tone(2 * beat, note(root - 24 + bass[i // 4] + 7 * (i % 2)), shape="triangle"))
           for i in range(16)]
    return arrange(*high, *low)


# name: (variants, loudness, recipe). Several variants are numbered from 1 and differ in pitch.
CLIPS = {
    "hero/jump": (1, 0.4, mix(whoosh(0.16, 600, 2500), tone(0.15, 260, 520))),
    "hero/dash": (1, 0.5, whoosh(0.28, 3500, 500)),
    "hero/slash": (1, 0.5, whoosh(0.14, 4500, 1200)),
    "hero/throw": (1, 0.4, whoosh(0.11, 1500, 4500)),
    "hero/golden_throw": (1, 0.5, mix(whoosh(0.2, 1500, 4500), tone(0.3, 1200, 1800))),
    "hero/step": (3, 0.2, thud(0.06, 150)),
    "hero/sit": (1, 0.3, thud(0.14, 110)),
    "hero/wall_cling": (1, 0.12, noise(0.6, 1800, envelope="steady")),
    "hero/water_in": (1, 0.5, mix(noise(0.4, 3000, 500), tone(0.2, 500, 180))),
    "hero/water_out": (1, 0.4, mix(whoosh(0.25, 600, 3000), tone(0.18, 200, 520))),
    "hero/hook_throw": (1, 0.4, mix(whoosh(0.2, 900, 3500), rattle(4, 900))),
    "hero/hook_bite": (1, 0.5, clang(0.18, 800)),
    "hero/trap_snap": (1, 0.6, mix(clang(0.2, 500), thud(0.12, 160))),
    "hero/jump_voice": (3, 0.4, cry(0.13, 250, 330)),
    "hero/slash_voice": (3, 0.4, cry(0.16, 340, 250)),
    "hero/dash_kill_voice": (3, 0.4, repeat(2, 0.17, cry(0.14, 300, 360))),
    "hero/checkpoint_voice": (3, 0.4, arrange((0, cry(0.15, 230, 220)), (0.18, cry(0.22, 260, 330)))),
    "hero/landing_voice": (1, 0.4, cry(0.12, 240, 190)),
    "hero/pain_voice": (3, 0.5, cry(0.25, 420, 280)),
    "hero/knocked_down": (1, 0.5, mix(cry(0.25, 300, 170), thud(0.2, 100))),
    "hero/death": (3, 0.5, cry(0.55, 380, 140)),
    "hero/poison_death": (2, 0.5, repeat(3, 0.18, cry(0.14, 240, 150))),
    "hero/fire_death": (2, 0.5, mix(cry(0.6, 520, 260), noise(0.6, 3000))),
    "hero/fall_death": (2, 0.5, cry(0.9, 520, 130)),
    "hero/limb_hit": (3, 0.4, thud(0.12, 130)),

    "effects/blood": (3, 0.5, mix(noise(0.16, 2200, 400), tone(0.08, 220, 90))),
    "effects/green_blood": (3, 0.5, mix(noise(0.14, 1500, 500), tone(0.14, 500, 160, wobble=0.3))),
    "effects/critical": (3, 0.6, mix(clang(0.35, 1100), thud(0.2, 140))),
    "effects/heavy_critical": (1, 0.7, mix(clang(0.45, 600), thud(0.35, 90))),
    "effects/dirt": (3, 0.4, noise(0.15, 900, 250)),
    "effects/sparks": (3, 0.4, clang(0.22, 1500)),
    "effects/wood": (3, 0.5, thud(0.09, 330)),
    "effects/porcelain": (3, 0.5, repeat(3, 0.04, clang(0.14, 2000))),
    "effects/crate": (1, 0.6, mix(rattle(5, 240), noise(0.25, 1500, 400))),
    "effects/black_smoke": (2, 0.4, whoosh(0.3, 700, 200)),
    "effects/snow_puff": (2, 0.4, whoosh(0.3, 2500, 700)),
    "effects/gold": (3, 0.35, jingle(0.06, 14, 19, ring=0.2)),
    "effects/money_drop": (3, 0.35, repeat(3, 0.07, clang(0.12, 1800))),
    "effects/diamond": (1, 0.4, jingle(0.06, 15, 19, 22, 27)),
    "effects/scroll": (1, 0.4, jingle(0.09, 3, 8, 10, 15)),
    "effects/life": (1, 0.4, jingle(0.08, 3, 7, 10)),
    "effects/revive": (1, 0.4, mix(tone(0.6, 250, 1000, envelope="swell"), jingle(0.12, 3, 10, 15))),
    "effects/shield": (1, 0.4, tone(0.5, 300, 600, "triangle", "swell", 0.08)),
    "effects/power_up": (1, 0.35, tone(0.12, 600, 1200, "square")),
    "effects/checkpoint": (1, 0.4, jingle(0.13, 3, 10, ring=0.6)),
    "effects/explosion": (1, 0.9, blast(0.9, 1800)),
    "effects/small_explosion": (1, 0.7, blast(0.4, 2500)),
    "effects/poison_explosion": (1, 0.7, mix(blast(0.5, 900), tone(0.4, 320, 90, wobble=0.3))),
    "effects/poison_splat": (1, 0.5, mix(noise(0.3, 2500, 600), tone(0.2, 420, 140, wobble=0.4))),
    "effects/fuse": (1, 0.25, noise(0.8, 5000, envelope="hold")),
    "effects/splash": (1, 0.5, noise(0.4, 3500, 700)),
    "effects/gore": (1, 0.6, repeat(3, 0.06, thud(0.2, 170))),
    "effects/frozen_gore": (1, 0.6, mix(repeat(4, 0.05, clang(0.18, 1700)), thud(0.2, 150))),
    "effects/bone_burst": (1, 0.6, mix(rattle(6, 520), thud(0.2, 130))),
    "effects/bone_chip": (1, 0.4, rattle(2, 700)),
    "effects/bone_collapse": (1, 0.5, rattle(9, 400)),
    "effects/bone_shatter": (1, 0.6, mix(rattle(6, 650), noise(0.2, 4000, 1000))),
    "effects/electric": (3, 0.4, mix(tone(0.3, 110, 95, "saw", "hold", 0.4), noise(0.3, 5000))),

    "gadgets/bear_trap": (1, 0.6, repeat(2, 0.05, clang(0.2, 450))),
    "gadgets/cage_trap": (1, 0.6, mix(rattle(4, 300), clang(0.3, 380))),
    "gadgets/cage_fall": (1, 0.7, mix(clang(0.5, 240), thud(0.3, 90))),
    "gadgets/arrow_shot": (1, 0.5, mix(tone(0.12, 380, 240, "saw"), whoosh(0.16, 3500, 1500))),
    "gadgets/turret_ready": (1, 0.4, rattle(3, 600)),
    "gadgets/door_kick": (1, 0.7, mix(thud(0.3, 110), rattle(3, 260))),
    "gadgets/door_rise": (1, 0.5, mix(noise(1.2, 200, 350, "hold"), rattle(24, 140))),
    "gadgets/door_stop": (1, 0.6, thud(0.3, 100)),
    "gadgets/door_slam": (1, 0.8, mix(thud(0.5, 80), clang(0.25, 220))),
    "gadgets/lever": (1, 0.5, arrange((0, rattle(3, 420)), (0.16, clang(0.15, 520)))),
    "gadgets/key": (1, 0.4, jingle(0.07, 19, 15, 22)),
    "gadgets/locked": (1, 0.4, repeat(2, 0.12, clang(0.1, 330))),
    "gadgets/collapse": (1, 0.5, noise(1.5, 160, envelope="steady")),
    "gadgets/falling_rock": (3, 0.5, mix(noise(0.45, 600, 150), rattle(5, 170))),
    "gadgets/rumble": (5, 0.7, mix(noise(0.8, 220, 70), tone(0.5, 70, 40))),
    "gadgets/stomp": (3, 0.7, thud(0.3, 85)),
    "gadgets/ice_shot": (1, 0.4, mix(tone(0.25, 2200, 1300), whoosh(0.2, 4000, 2000))),
    "gadgets/poison_shot": (1, 0.4, tone(0.2, 200, 480, wobble=0.3)),
    "gadgets/fire_shot": (1, 0.5, whoosh(0.35, 1500, 300)),
    "gadgets/saw": (1, 0.25, mix(tone(0.5, 180, None, "saw", "steady"), noise(0.5, 3000, envelope="steady"))),
    "gadgets/beam": (1, 0.25, mix(tone(0.5, 100, None, "square", "steady"), repeat(5, 0.1, noise(0.05, 5000)))),
    "gadgets/rolling": (1, 0.4, mix(noise(0.9, 220, envelope="steady"), rattle(19, 110))),
    "gadgets/crusher": (1, 0.7, mix(thud(0.35, 90), clang(0.2, 420))),
    "gadgets/blade": (1, 0.5, mix(whoosh(0.15, 4000, 1500), clang(0.3, 1300))),
    "gadgets/bats": (1, 0.35, mix(repeat(9, 0.08, noise(0.06, 900)), repeat(4, 0.17, tone(0.06, 3200, 2400)))),
    "gadgets/thunder": (1, 0.8, mix(noise(0.25, 5000, 1000), noise(1.4, 500, 60))),
    "gadgets/finish": (1, 0.5, jingle(0.13, 3, 7, 10, 15, 10, 15, ring=0.5)),

    "enemies/shout": (3, 0.45, cry(0.16, 170, 210)),
    "enemies/attack": (3, 0.45, cry(0.2, 200, 150)),
    "enemies/strong_attack": (3, 0.5, cry(0.35, 150, 220)),
    "enemies/crazed_attack": (3, 0.5, repeat(3, 0.12, cry(0.1, 380, 460))),
    "enemies/ranger_attack": (3, 0.45, cry(0.15, 230, 190)),
    "enemies/bomber_attack": (3, 0.45, cry(0.24, 190, 280)),
    "enemies/death": (3, 0.5, cry(0.4, 220, 90)),
    "enemies/crazed_death": (3, 0.5, cry(0.45, 480, 160)),
    "enemies/dash_death": (3, 0.5, cry(0.25, 280, 100)),
    "enemies/blast_death": (3, 0.5, cry(0.55, 380, 120)),
    "enemies/bomber_death": (2, 0.5, cry(0.4, 300, 110)),
    "enemies/bomb_carrier_run": (2, 0.5, cry(0.9, 260, 400)),
    "enemies/giant_attack": (2, 0.6, cry(0.55, 75, 100)),
    "enemies/giant_death": (2, 0.6, cry(0.9, 100, 45)),
    "enemies/giant_blast_death": (2, 0.6, cry(0.8, 140, 50)),
    "enemies/samurai_appear": (1, 0.5, arrange((0, cry(0.2, 120, 130)), (0.25, cry(0.45, 140, 180)))),
    "enemies/samurai_shout": (2, 0.5, cry(0.2, 130, 165)),
    "enemies/samurai_slash": (2, 0.5, cry(0.25, 180, 125)),
    "enemies/samurai_kick": (2, 0.5, cry(0.14, 190, 150)),
    "enemies/samurai_shield": (2, 0.5, cry(0.35, 115, 125)),
    "enemies/samurai_death": (2, 0.5, cry(0.7, 170, 65)),
    "enemies/skeleton_death": (3, 0.5, mix(rattle(7, 480), cry(0.3, 500, 200))),
    "enemies/skeleton_chatter": (3, 0.35, rattle(8, 750)),
    "enemies/skeleton_leap": (3, 0.45, cry(0.25, 450, 750)),
    "enemies/swing": (3, 0.45, whoosh(0.18, 2800, 700)),
    "enemies/slash": (3, 0.5, mix(whoosh(0.14, 3500, 900), thud(0.18, 180))),
    "enemies/stab": (3, 0.45, whoosh(0.12, 900, 3200)),
    "enemies/heavy_stab": (3, 0.5, whoosh(0.2, 500, 2200)),
    "enemies/roll": (3, 0.45, whoosh(0.3, 600, 1800)),
    "enemies/spin": (3, 0.45, repeat(3, 0.13, whoosh(0.14, 2400, 900))),
    "enemies/reload": (1, 0.4, repeat(2, 0.13, clang(0.06, 900))),
    "enemies/gunshot": (1, 0.7, blast(0.3, 5000)),
    "enemies/boss_appear": (3, 0.6, arrange((0, cry(0.25, 95, 110)), (0.3, cry(0.5, 120, 85)))),
    "enemies/boss_attack": (3, 0.6, cry(0.35, 105, 145)),
    "enemies/boss_death": (1, 0.6, cry(1.3, 160, 45)),
    "enemies/boss_laugh": (1, 0.6, repeat(5, 0.19, cry(0.14, 150, 115))),
    "enemies/boss_sword_strike": (2, 0.7, mix(clang(0.4, 480), thud(0.35, 85))),
    "enemies/boss_fire": (2, 0.6, noise(0.9, 1400, 500, "hold")),

    "ui/click": (1, 0.35, tone(0.06, 900, 700, "triangle")),
    "ui/fail": (1, 0.35, repeat(2, 0.11, tone(0.1, 170, 150, "square"))),
    "ui/buy": (1, 0.4, jingle(0.06, 10, 14, 22)),
    "ui/enter": (1, 0.35, jingle(0.06, 3, 10, ring=0.15)),
    "ui/back": (1, 0.35, jingle(0.06, 10, 3, ring=0.15)),
    "ui/next": (1, 0.35, tone(0.08, 600, 900, "triangle")),
    "ui/select": (1, 0.35, tone(0.1, 1050, shape="triangle")),
    "ui/count": (1, 0.25, tone(0.035, 1400, shape="square")),
    "ui/gold_chime": (1, 0.35, jingle(0.08, 19, 24)),
    "ui/diamond_chime": (1, 0.35, jingle(0.08, 22, 26, 29)),
    "ui/three_lives": (1, 0.45, jingle(0.11, 3, 7, 10, 15, 19)),

    "story/npc_voice": (3, 0.35, repeat(3, 0.12, cry(0.09, 160, 180))),
    "story/hero_voice": (3, 0.35, repeat(3, 0.11, cry(0.08, 270, 250))),
    "story/shout": (1, 0.5, cry(0.4, 260, 380)),
    "story/next": (1, 0.3, whoosh(0.1, 1500, 3500)),
    "story/popup_open": (1, 0.35, tone(0.15, 400, 800, "triangle")),
    "story/popup_close": (1, 0.35, tone(0.15, 800, 400, "triangle")),
    "story/reward": (1, 0.45, jingle(0.09, 7, 10, 15, 19, 22)),

    "music/level1": (1, 0.3, tune(0.24, -7, "0.23.323 5.43.2.. 0.23.345 3.21.0..", (0, -2, -4, 0))),
    "music/level2": (1, 0.3, tune(0.22, -5, "5.543.3. 4.432... 3.345.65 4.32.0..", (0, 3, -2, 0))),
    "music/level3": (1, 0.3, tune(0.26, -10, "3..45.4. 3.2.0... 2..34.3. 2.1.0...", (0, 0, 5, 0))),
    "music/forest1": (1, 0.3, tune(0.28, -9, "0..2.3.2 0...5.4. 3..2.0.. 2.3.2...", (0, -4, -2, 0))),
    "music/forest2": (1, 0.3, tune(0.3, -11, "4.3.2... 3.2.0... 2.3.4.5. 4.3.2...", (0, 5, -2, 0))),
    "music/forest3": (1, 0.3, tune(0.27, -8, "2...3.2. 0...2.3. 4...3.2. 3.2.0...", (0, -2, 3, -4))),
    "music/mountain1": (1, 0.3, tune(0.25, -3, "5...7.6. 5.4.3... 4...5.4. 3.2.0...", (0, 5, 3, 0))),
    "music/mountain2": (1, 0.3, tune(0.23, -5, "0.4.5.7. 6.5.4... 3.4.5.4. 3.2.0...", (0, -2, 5, 0))),
    "music/mountain3": (1, 0.3, tune(0.26, -1, "7...5... 6.5.4.3. 4...2... 3.2.1.0.", (0, 3, -2, 0))),
    "music/boss": (1, 0.3, tune(0.16, -12, "00300403 00500432 00300456 76543210", (0, 0, 3, -2))),
    "music/menu": (1, 0.3, tune(0.3, -7, "5...4.3. 4...2... 3...2.1. 0.......", (0, -2, 3, 0))),
    "music/story": (1, 0.3, tune(0.3, -9, "0.2.3... 2.3.5... 4.3.2... 1.2.0...", (0, 5, 3, 0))),
    "music/hot_spring": (1, 0.3, tune(0.3, -4, "1.3.4.6. 4...3... 1.2.3.4. 1.......", (3, -2, 5, 3))),
    "music/blizzard": (1, 0.25, mix(noise(4, 350, envelope="steady"), whoosh(2.5, 500, 1400),
                                    arrange((2, whoosh(2, 1200, 500))))),
    "music/fire": (1, 0.2, mix(noise(2, 200, envelope="steady"), repeat(6, 0.31, noise(0.02, 5000)),
                               repeat(9, 0.23, noise(0.015, 3000)))),
}
VARIANT_PITCHES = (1, 1.12, 0.89, 1.26, 0.79)


def write(name, loudness, samples):
    gain = 32767 * loudness / max(map(abs, samples))
    path = AUDIO / f"{name}.wav"
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * gain) for value in samples)))


def main():
    for name, (variants, loudness, recipe) in CLIPS.items():
        for index in range(variants):
            full_name = name if variants == 1 else f"{name}{index + 1}"
            write(full_name, loudness, recipe(random.Random(full_name), VARIANT_PITCHES[index]))


if __name__ == "__main__":
    main()
