#!/usr/bin/env python3
"""Writes assets/lib/swfList/arena.xml, the art of the fight screen _FightMonsterScreen as the arena
fight plays it (and with every part a monster fight reaches):

- the fighter places: myCharaterPosition (this player's card) and point1 to point7 (the opponents'
  cards), hidden markers at the top-left corners of the 300 by 112 cards, each drawn as an empty
  slot behind its card;
- the power bar powerBar with its runner runBar: the bar is drawn in three zones, rising power over
  the first 68.9 % of the runner's travel, the gold window up to 71.3 % and falling power after it
  (the travel is the bar's width less the runner's, so nothing else lies inside powerBar);
- the log box textBox: its clipped area textContainer (a dark field and the column child that the
  code fills with lines) and the scroll track scroll with its thumb scrollChild, whose travel runs
  from y 4 to 241;
- the seven action buttons, each an animation clip: frame 1 ready, the item and run buttons'
  disabled look and cool-down from frame 2, the attacks' from frame 3 (frame 2 is their pressed
  look), a cool-down being the frames to the clip's end with a filling bar; the item buttons carry
  their count label quantityTxt on every frame;
- the effect clips attackAnim, castAnim, specialAnim (runs from the labels "berserk" and
  "backstab"), attackOnMeAnim and monsterDeathAnim, each resting on a blank last frame (and the
  special's first run on a blank frame before "backstab");
- the time texts arenaEndTime (the arena's) and timeRemain (a monster fight's), and the monster's
  small panel textInfo1 (monsterContainer, monsterLevel, monsterHealthBar with mcMask,
  monsterHealthTxt, monsterHealthPercent) and the hint textInfo2, which the arena leaves shown.

The screen is drawn in stage units and stands at the origin of the stage.

Run from the repository root: python3 assets/sources/make_arena_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, PANEL_BOTTOM, PANEL_TOP, RED, circle, el,
                    group, path, rect, shadow, symbol, text, write_module)

STAGE_W, STAGE_H = 640, 960
CARD_W, CARD_H = 300, 112
GRID_X = (14, 326)
GRID_Y0, GRID_STEP = 66, 116
BAR_X, BAR_Y, BAR_W, BAR_H = 70, 540, 500, 26
RUNNER_W = 10
WINDOW_START, WINDOW_END = 0.689, 0.713
BOX_X, BOX_Y, BOX_W, BOX_H = 14, 578, 612, 268
AREA_X, AREA_Y, AREA_W, AREA_H = 8, 6, 566, 256
TRACK_X, TRACK_W, TRACK_H = 582, 18, 261
THUMB_W, THUMB_H = 13, 16
BUTTON_Y, BUTTON_W, BUTTON_H = 852, 84, 100
ATTACK_FRAMES, ITEM_FRAMES = 24, 18


def places():
    """Top-left corners of the eight card places: this player's first, then point1 to point7."""
    return [(GRID_X[col], GRID_Y0 + row * GRID_STEP) for row in range(4) for col in range(2)]


def marker(name, x, y):
    return group(rect(w=8, h=8, fill="#FF00FF", fillAlpha=0.6), name=name, x=x, y=y, visible=False,
                 mouseEnabled=False)


def slot(x, y, mine):
    edge = GOLD if mine else MUTED
    body = rect(x=x, y=y, w=CARD_W, h=CARD_H, radius=14, fill=DARK, fillAlpha=0.55, stroke=edge,
                strokeWidth=1.5 if mine else 1, strokeAlpha=0.8 if mine else 0.4)
    body += text("YOU" if mine else "", x=x, y=y + CARD_H / 2 - 12, w=CARD_W, h=24, size=15, bold=True,
                 align="center", color=GOLD)
    return body


def background():
    body = rect(w=STAGE_W, h=STAGE_H, gradient="#141B33,#070A14")
    body += rect(x=4, y=4, w=STAGE_W - 8, h=STAGE_H - 8, radius=18, fill="#000000", fillAlpha=0, stroke=GOLD,
                 strokeWidth=2)
    body += rect(x=190, y=10, w=260, h=44, radius=14, gradient=PANEL_TOP + "," + PANEL_BOTTOM, stroke=GOLD,
                 strokeWidth=1.5)
    body += el("text", "ARENA" + shadow(), x=190, y=17, w=260, h=32, size=24, bold=True, align="center",
               color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    return body


def times():
    """The time left: the arena's and a monster fight's, at the top right."""
    body = text("Time left", x=470, y=12, w=150, h=18, size=12, align="right", color=MUTED)
    body += text("", name="arenaEndTime", x=470, y=28, w=150, h=26, size=20, bold=True, align="right",
                 color=GOLD_LIGHT)
    body += text("", name="timeRemain", x=470, y=28, w=150, h=26, size=20, bold=True, align="right",
                 color=GOLD_LIGHT)
    return body


def monster_panel():
    """The monster's small panel at the top left (a monster fight shows it; the arena hides it).
    Its parts are the screen's own children, which the code reaches by name."""
    x, y = 14, 8
    panel = group(rect(w=170, h=50, radius=10, fill=DARK, fillAlpha=0.8, stroke=GOLD, strokeWidth=1),
                  name="textInfo1", x=x, y=y, mouseEnabled=False)
    picture = group(rect(w=44, h=44, fill="#000000", fillAlpha=0), name="monsterContainer", x=x + 4, y=y + 3)
    level = text("", name="monsterLevel", x=x + 54, y=y + 4, w=70, h=20, size=13, bold=True, color=GREEN)
    percent = text("", name="monsterHealthPercent", x=x + 120, y=y + 4, w=46, h=18, size=12, align="right",
                   color=LIGHT)
    bar = group(rect(w=110, h=10, radius=4, fill="#3A0E0E"),
                group(rect(w=110, h=10, radius=4, gradient="#E0503A,#9A2418"), name="mcMask"),
                name="monsterHealthBar", x=x + 54, y=y + 24)
    hp = text("", name="monsterHealthTxt", x=x + 54, y=y + 35, w=110, h=14, size=9, color=LABEL)
    return panel + picture + level + percent + bar + hp


def hint():
    return group(text("Pick a foe, then strike twice: to start the bar, then to hit.", x=0, y=0, w=330,
                      h=18, size=11, color=MUTED),
                 name="textInfo2", x=BAR_X, y=BAR_Y - 20, mouseEnabled=False)


def power_bar():
    """The bar's zones over the runner's travel (its width less the runner's), and the runner."""
    travel = BAR_W - RUNNER_W
    a = RUNNER_W / 2 + travel * WINDOW_START
    b = RUNNER_W / 2 + travel * WINDOW_END
    # Nothing may reach past the bar's own box (0 to BAR_W): its width is the runner's travel.
    zones = rect(w=BAR_W, h=BAR_H, radius=8, fill="#0A0F1E")
    zones += rect(x=1, y=1, w=BAR_W - 2, h=BAR_H - 2, radius=7, fill="#0A0F1E", stroke=GOLD, strokeWidth=1.2)
    zones += rect(x=2, y=3, w=a - 2, h=BAR_H - 6, radius=5, gradient="#7BE38C,#2E8A45", fillAlpha=0.9)
    zones += rect(x=a, y=1, w=b - a, h=BAR_H - 2, fill="#FFD24A")
    zones += rect(x=b, y=3, w=BAR_W - 2 - b, h=BAR_H - 6, radius=5, gradient="#F0A040,#A8402F", fillAlpha=0.9)
    runner = group(rect(w=RUNNER_W, h=BAR_H + 8, radius=3, fill="#FFFFFF"),
                   rect(x=3, y=4, w=RUNNER_W - 6, h=BAR_H, fill=GOLD_LIGHT),
                   name="runBar", y=-4, mouseEnabled=False)
    bar = group(zones, runner, name="powerBar", x=BAR_X, y=BAR_Y, mouseEnabled=False)
    labels = text("POWER", x=8, y=BAR_Y + 4, w=60, h=20, size=13, bold=True, color=GOLD)
    labels += text("150", x=BAR_X + (a + b) / 2 - 20, y=BAR_Y - 17, w=40, h=16, size=11, bold=True,
                   align="center", color=GOLD_LIGHT)
    return bar + labels


def log_box():
    area = group(rect(w=AREA_W, h=AREA_H, radius=6, fill="#05070F", fillAlpha=0.9),
                 group(name="child"), name="textContainer", x=AREA_X, y=AREA_Y)
    track = group(rect(w=TRACK_W, h=TRACK_H, radius=8, fill="#0A0F1E", stroke=MUTED, strokeWidth=1),
                  group(rect(w=THUMB_W, h=THUMB_H, radius=5, gradient=GOLD_LIGHT + "," + GOLD), name="scrollChild"),
                  name="scroll", x=TRACK_X, y=AREA_Y - 3)
    frame = rect(w=BOX_W, h=BOX_H, radius=12, gradient=PANEL_TOP + "," + PANEL_BOTTOM, stroke=GOLD, strokeWidth=1.5)
    return group(frame, area, track, name="textBox", x=BOX_X, y=BOX_Y)


# ---- action buttons ----

def icon(kind):
    cx, cy = BUTTON_W / 2, 38
    if kind == "attack":
        return (path([(cx - 18, cy + 18), (cx + 14, cy - 14), (cx + 18, cy - 18), (cx + 16, cy - 10),
                      (cx - 14, cy + 20)], fill="#E8ECF5", stroke=DARK, strokeWidth=1)
                + rect(x=cx - 20, y=cy + 8, w=14, h=4, fill=GOLD))
    if kind == "cast":
        return (circle(x=cx, y=cy, r=16, fill="#4A7BFF", fillAlpha=0.5, stroke="#A8C4FF", strokeWidth=2)
                + circle(x=cx, y=cy, r=7, fill="#DDE8FF"))
    if kind == "special":
        return path([(cx + 4, cy - 20), (cx - 12, cy + 4), (cx - 1, cy + 4), (cx - 6, cy + 20), (cx + 12, cy - 4),
                     (cx + 1, cy - 4)], fill="#FFD24A", stroke="#7A4A10", strokeWidth=1)
    if kind == "potion":
        return (rect(x=cx - 5, y=cy - 20, w=10, h=10, fill="#C8B890")
                + circle(x=cx, y=cy + 4, r=14, fill="#D9432F", stroke="#FFB0A0", strokeWidth=1.5))
    if kind == "dragonBall":
        return (circle(x=cx, y=cy, r=16, fill="#F0A030", stroke="#FFE0A0", strokeWidth=1.5)
                + circle(x=cx - 5, y=cy - 4, r=3, fill="#C0301C") + circle(x=cx + 5, y=cy + 3, r=3, fill="#C0301C"))
    if kind == "crystal":
        return path([(cx, cy - 20), (cx + 14, cy), (cx, cy + 20), (cx - 14, cy)], fill="#7FD8FF", stroke="#E0F6FF",
                    strokeWidth=1.5)
    return path([(cx - 16, cy - 6), (cx + 4, cy - 6), (cx + 4, cy - 16), (cx + 18, cy), (cx + 4, cy + 16),
                 (cx + 4, cy + 6), (cx - 16, cy + 6)], fill="#E8ECF5", stroke=DARK, strokeWidth=1)


def face(kind, label, top, bottom, lit):
    body = rect(y=3, w=BUTTON_W, h=BUTTON_H, radius=12, fill="#000000", fillAlpha=0.4)
    body += rect(w=BUTTON_W, h=BUTTON_H, radius=12, gradient=top + "," + bottom,
                 stroke=GOLD_LIGHT if lit else GOLD, strokeWidth=2)
    body += icon(kind)
    body += text(label, x=0, y=BUTTON_H - 24, w=BUTTON_W, h=20, size=13, bold=True, align="center", color=LIGHT)
    return body


def action_button(name, x, kind, label, colours, frames_count, disabled_from, item):
    top, bottom = colours
    count = text("x0", name="quantityTxt", x=BUTTON_W - 40, y=4, w=36, h=18, size=13, bold=True,
                 align="right", color=GOLD_LIGHT) if item else ""
    out = [el("frame", face(kind, label, top, bottom, True) + count)]
    cool = frames_count - disabled_from + 1
    for f in range(2, frames_count + 1):
        body = face(kind, label, "#4A4F60", "#23262F", False)
        if f >= disabled_from:
            share = (f - disabled_from + 1) / cool
            body += rect(x=6, y=BUTTON_H - 6, w=(BUTTON_W - 12) * share, h=3, radius=1.5, fill=GOLD_LIGHT)
        body += rect(w=BUTTON_W, h=BUTTON_H, radius=12, fill="#000000", fillAlpha=0.35)
        out.append(el("frame", body + count))
    return el("instance", class_="_Arena" + name[0].upper() + name[1:], name=name, x=x, y=BUTTON_Y), \
        symbol("_Arena" + name[0].upper() + name[1:], "".join(out), "clip")


BUTTONS = [
    ("attackButton", "attack", "Attack", ("#B5483A", "#7A2A22"), ATTACK_FRAMES, 3, False),
    ("castButton", "cast", "Cast", ("#41558F", "#2F3E6B"), ATTACK_FRAMES, 3, False),
    ("specialButton", "special", "Special", ("#8A5A1E", "#5A3410"), ATTACK_FRAMES, 3, False),
    ("usePotionButton", "potion", "Potion", ("#3A3F5A", "#1E2236"), ITEM_FRAMES, 2, True),
    ("useDragonBallButton", "dragonBall", "Dragon", ("#3A3F5A", "#1E2236"), ITEM_FRAMES, 2, True),
    ("useCrystalButton", "crystal", "Crystal", ("#3A3F5A", "#1E2236"), ITEM_FRAMES, 2, True),
    ("runButton", "run", "Run", ("#4A5060", "#2A2E38"), ITEM_FRAMES, 2, False),
]


# ---- effects ----

def effect(name, frames, labels=None):
    """An effect clip covering the cards; frames is a list of bodies, "" for a blank frame."""
    labels = labels or {}
    body = "".join(el("frame", b if b else rect(w=1, h=1, fill="#000000", fillAlpha=0), label=labels.get(i + 1))
                   for i, b in enumerate(frames))
    return el("instance", class_="_Arena" + name[0].upper() + name[1:], name=name, mouseEnabled=False), \
        symbol("_Arena" + name[0].upper() + name[1:], body, "clip")


def fading(shape, steps=8):
    return [shape(i / (steps - 1)) for i in range(steps)]


def slash(t):
    a = 1 - t
    return (path([(220 + 200 * t, 160), (240 + 200 * t, 150), (420 - 60 * t, 420), (400 - 60 * t, 430)],
                 fill="#FFFFFF", fillAlpha=a)
            + path([(420, 160 + 40 * t), (430, 175 + 40 * t), (230, 420), (220, 405)], fill="#FFE0A0",
                   fillAlpha=a * 0.8))


def cast(t):
    return (circle(x=320, y=296, r=30 + 150 * t, fill="#4A7BFF", fillAlpha=0.35 * (1 - t), stroke="#A8C4FF",
                   strokeWidth=4, strokeAlpha=1 - t)
            + circle(x=320, y=296, r=12 + 40 * t, fill="#DDE8FF", fillAlpha=1 - t))


def berserk(t):
    return rect(x=14, y=GRID_Y0, w=612, h=458, radius=20, fill="#D9432F", fillAlpha=0.45 * (1 - t),
                stroke="#FFB0A0", strokeWidth=6, strokeAlpha=1 - t)


def backstab(t):
    return path([(300, 180 + 60 * t), (340, 180 + 60 * t), (330, 380 + 40 * t), (320, 410 + 40 * t),
                 (310, 380 + 40 * t)], fill="#B07CFF", fillAlpha=1 - t, stroke="#FFFFFF", strokeWidth=2,
                strokeAlpha=1 - t)


def hit_on_me(t):
    # A frame along the screen's edge only: no fill, so presses inside it still reach the buttons.
    return rect(x=8, y=8, w=STAGE_W - 16, h=STAGE_H - 16, radius=18, stroke="#FF3020", strokeWidth=12,
                strokeAlpha=0.8 * (1 - t))


def fallen(t):
    return (circle(x=320, y=296, r=60, fill="#000000", fillAlpha=0.6 * (1 - t))
            + el("text", "SLAIN", x=220, y=280, w=200, h=40, size=30, bold=True, align="center", color="#FFD24A",
                 alpha=1 - t, selectable=False, mouseEnabled=False))


def effects():
    special_frames = fading(berserk) + [""] + fading(backstab) + [""]
    clips = [
        effect("attackAnim", fading(slash) + [""]),
        effect("castAnim", fading(cast) + [""]),
        effect("specialAnim", special_frames, {1: "berserk", len(fading(berserk)) + 2: "backstab"}),
        effect("attackOnMeAnim", fading(hit_on_me) + [""]),
        effect("monsterDeathAnim", fading(fallen, 10) + [""]),
    ]
    return clips


def screen():
    body = background()
    for i, (x, y) in enumerate(places()):
        body += slot(x, y, i == 0)
    for i, (x, y) in enumerate(places()):
        body += marker("myCharaterPosition" if i == 0 else "point%d" % i, x, y)
    body += monster_panel() + times() + hint() + power_bar() + log_box()
    symbols = []
    step = (STAGE_W - 28 - BUTTON_W) / (len(BUTTONS) - 1)
    for i, (name, kind, label, colours, count, disabled_from, item) in enumerate(BUTTONS):
        inst, sym = action_button(name, 14 + i * step, kind, label, colours, count, disabled_from, item)
        body += inst
        symbols.append(sym)
    for inst, sym in effects():
        body += inst
        symbols.append(sym)
    symbols.append(symbol("_FightMonsterScreen", body, comment="The fight screen, in stage units."))
    return symbols


def main():
    write_module("arena", "The arena fight: written by assets/sources/make_arena_art.py; edit that script, "
                 "not this file.", "".join(screen()))


if __name__ == "__main__":
    main()
