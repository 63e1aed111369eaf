#!/usr/bin/env python3
"""Writes assets/lib/swfList/fight.xml, the art of the fight screen _FightMonsterScreen, which both the
monster fight and the arena fight play on:

- along the top, the band: the monster fight's panel textInfo1 (its background and the picture's
  frame) with the monster's picture area monsterContainer, its level, hit points and share left,
  and its health bar monsterHealthBar with the fill mcMask; the arena's title and hint textInfo2 and
  its power bar powerBar with the runner runBar, drawn in three zones (rising power over the first
  68.9 % of the runner's travel, the gold window up to 71.3 %, falling power after it; the travel is
  the bar's width less the runner's, so nothing else lies inside powerBar); the time left at the
  top right (timeRemain for a monster fight, arenaEndTime for the arena, in one place). Each screen
  hides the other's parts of the band;
- the blow animations over the band: attackAnim, castAnim, specialAnim (labels "berserk" and
  "backstab") and monsterDeathAnim (over the picture); attackOnMeAnim over this player's card. Each
  has an empty frame 1, and the last frame of each run sends the playhead back there (the death
  stays on its last frame);
- the card places: myCharaterPosition (this player's card) and point1 to point7, hidden markers at
  the top-left corners of the 300 by 112 fighter cards, each drawn as an empty slot;
- the log box textBox: the log's area textContainer (a dark field and the column child that the
  arena fills with lines; the monster fight's list view takes the area itself) and the scroll track
  scroll with its thumb scrollChild, whose travel runs from y 4 to 241;
- the seven clip buttons along the foot.

Every button is a clip: frame 1 is the ready look and stops there; the item and run buttons start
their disabled look and cool-down on frame 2, the attack, cast and special buttons on frame 3 (frame
2 is their pressed look); the cool-down frames dim the button less and less and the last one sends
the playhead back to frame 1 (the frame action gotoAndStop:1). The item buttons carry the count
label quantityTxt ("x0") on every frame.

The screen is drawn in stage units and stands at the origin of the stage.

Run from the repository root: python3 assets/sources/make_fight_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, el, glow, group, panel, rect, shadow, symbol,
                    text, write_module)

# The band along the top, which the monster fight's panel and the arena's power bar share.
BAND_X, BAND_Y, BAND_W, BAND_H = 14, 10, 612, 126
PICTURE_X, PICTURE_Y, PICTURE_W, PICTURE_H = 22, 16, 156, 114
INFO_X, INFO_W = 192, 270
BAR_X, BAR_Y, BAR_W, BAR_H = 70, 100, 500, 26
RUNNER_W = 10
WINDOW_START, WINDOW_END = 0.689, 0.713
CARD_W, CARD_H = 300, 112
GRID_X = (14, 326)
GRID_Y0, GRID_STEP = 140, 113
# The log box: the area and the scroll track whose thumb travels from y 4 to 241.
LOG_X, LOG_Y, LOG_W, LOG_H = 14, 596, 612, 268
AREA_X, AREA_Y, AREA_W, AREA_H = 8, 6, 566, 256
TRACK_X, TRACK_W, TRACK_H = 582, 18, 261
THUMB_W, THUMB_H = 13, 16
BUTTON_W, BUTTON_H = 82, 80
BUTTON_Y = 870

# Buttons: instance name, class, caption, face colours, the frame its cool-down starts on, its length.
ITEM_COOL, ATTACK_COOL, RUN_COOL = 24, 30, 36
BUTTONS = [
    ("attackButton", "_FightAttackButton", "Attack", ("#B5483A", "#7A2A22"), 3, ATTACK_COOL, False),
    ("castButton", "_FightCastButton", "Cast", ("#4A5FB0", "#2A3470"), 3, ATTACK_COOL, False),
    ("specialButton", "_FightSpecialButton", "Special", ("#8A4AB0", "#4E2470"), 3, ATTACK_COOL, False),
    ("usePotionButton", "_FightPotionButton", "Potion", ("#B03A5A", "#701E34"), 2, ITEM_COOL, True),
    ("useDragonBallButton", "_FightDragonBallButton", "Dragon", ("#C98A2A", "#7A4E10"), 2, ITEM_COOL, True),
    ("useCrystalButton", "_FightCrystalButton", "Crystal", ("#2AA8B0", "#106870"), 2, ITEM_COOL, True),
    ("runButton", "_FightRunButton", "Run", ("#5A6078", "#2C303C"), 2, RUN_COOL, False),
]


def places():
    """Top-left corners of the eight card places: the own card's first, then point1 to point7."""
    return [(GRID_X[col], GRID_Y0 + row * GRID_STEP) for row in range(4) for col in range(2)]


def marker(name, x, y):
    return group(rect(w=8, h=8, fill="#FF00FF", fillAlpha=0.6), name=name, x=x, y=y, mouseEnabled=False)


def face(caption, colours, pressed=False):
    """The button's look, from its top-left corner; the ready look is one object on every frame."""
    top, bottom = colours
    dy = 2 if pressed else 0
    return group(rect(x=2, y=4, w=BUTTON_W, h=BUTTON_H, radius=14, fill="#000000", fillAlpha=0.4)
                 + rect(y=dy, w=BUTTON_W, h=BUTTON_H, radius=14, gradient=(bottom if pressed else top) + "," + bottom,
                        stroke=GOLD, strokeWidth=2)
                 + rect(x=6, y=4 + dy, w=BUTTON_W - 12, h=BUTTON_H * 0.3, radius=8, fill="#FFFFFF", fillAlpha=0.1)
                 + el("text", caption + shadow(), y=10 + dy, w=BUTTON_W, h=24, size=15, bold=True, align="center",
                      color=LIGHT, selectable=False, mouseEnabled=False),
                 name="pressedFace" if pressed else "face")


def count_label(first):
    if first:
        return text("x0", name="quantityTxt", y=50, w=BUTTON_W, h=26, size=17, bold=True, align="center",
                    color=GOLD_LIGHT)
    return el("text", name="quantityTxt")


def dim(share, first):
    """The cool-down shade: a dark cover whose height is the share of the wait still left."""
    if first:
        return rect(name="cool", w=BUTTON_W, h=BUTTON_H, radius=14, fill="#05070E", fillAlpha=0.7,
                    scaleY=max(share, 0.01))
    return el("group", "", name="cool", scaleY=max(share, 0.01))


def clip_button(cls, caption, colours, cool_from, cool_frames, counted):
    frames = []

    def frame(body, **kw):
        frames.append(el("frame", body, **kw))

    first_label = [True]

    def label():
        out = count_label(first_label[0]) if counted else ""
        first_label[0] = False
        return out

    # 1: ready; a press counts here.
    frame(face(caption, colours) + label(), label="ready", action="stop")
    if cool_from == 3:
        # 2: the pressed look of the attack buttons.
        frame(face(caption, colours, pressed=True) + label(), label="pressed", action="stop")
    # From cool_from to the end: disabled, then the wait running out.
    for i in range(cool_frames):
        share = 1 - i / float(cool_frames)
        last = i == cool_frames - 1
        frame(face(caption, colours) + dim(share, i == 0) + label(),
              label="disabled" if i == 0 else None, action="gotoAndStop:1" if last else None)
    return symbol(cls, "".join(frames), "clip",
                  comment="%s: ready on 1, disabled and cooling down from %d, back to 1 at the end." % (caption, cool_from))


def blow(cls, colour, comment, labels=()):
    """A blow animation over the band: an empty first frame, then a flash; labels start sequences."""
    frames = [el("frame", rect(w=1, h=1, fill="#000000", fillAlpha=0))]
    sequences = labels or ("",)
    cx, cy = BAND_W / 2, BAND_H / 2
    for seq in sequences:
        for i, a in enumerate((0.9, 0.7, 0.5, 0.3)):
            body = rect(x=cx - 150 - i * 30, y=cy - 3, w=300 + i * 60, h=6, radius=3, fill=colour, fillAlpha=a * 0.6)
            body += el("circle", glow(colour, 16, 2), x=cx, y=cy, r=22 + i * 12, fill=colour, fillAlpha=a * 0.5,
                       stroke=colour, strokeWidth=4, strokeAlpha=a)
            if seq:
                body += text(seq.upper(), y=cy - 15, w=BAND_W, h=30, size=22, bold=True, align="center",
                             color="#FFFFFF", alpha=a)
            last = i == 3
            frames.append(el("frame", body, label=seq if (seq and i == 0) else None,
                             action="gotoAndStop:1" if last else None))
    return symbol(cls, "".join(frames), "clip", comment=comment)


def attack_on_me():
    """The blow on this player: an empty first frame, then a fading red edge around the own card."""
    frames = [el("frame", rect(w=1, h=1, fill="#000000", fillAlpha=0))]
    for i, a in enumerate((0.9, 0.7, 0.5, 0.3)):
        body = rect(x=-i * 2, y=-i * 2, w=CARD_W + i * 4, h=CARD_H + i * 4, radius=14 + i * 2, fill="#FF5A3A",
                    fillAlpha=a * 0.25, stroke="#FF5A3A", strokeWidth=5, strokeAlpha=a)
        frames.append(el("frame", body, action="gotoAndStop:1" if i == 3 else None))
    return symbol("_FightAttackOnMeAnim", "".join(frames), "clip",
                  comment="The blow on this player: frame 1 empty, then a flash around the own card.")


def monster_death():
    frames = [el("frame", rect(w=1, h=1, fill="#000000", fillAlpha=0))]
    for a in (0.3, 0.5, 0.7, 0.85):
        frames.append(el("frame", rect(w=PICTURE_W, h=PICTURE_H, fill="#200808", fillAlpha=a * 0.8)
                         + text("SLAIN", y=PICTURE_H / 2 - 20, w=PICTURE_W, h=40, size=30, bold=True, align="center",
                                color="#FF8A7A", alpha=a)))
    frames[-1] = frames[-1].replace("<frame>", '<frame action="stop">', 1)
    return symbol("_FightMonsterDeathAnim", "".join(frames), "clip",
                  comment="Frame 1 empty; then the monster is marked slain and the clip stays there.")


def health_bar():
    body = (rect(w=INFO_W, h=18, radius=9, fill="#070B16", stroke="#3A4A78", strokeWidth=1.5)
            + group(rect(w=INFO_W - 4, h=14, radius=7, gradient="#FF8A7A,#B02A20")
                    + rect(x=4, y=1, w=INFO_W - 12, h=4, radius=2, fill="#FFFFFF", fillAlpha=0.25),
                    name="mcMask", x=2, y=2))
    return symbol("_FightMonsterHealthBar", body, comment="The monster's health: the track and the fill mcMask.")


def monster_panel():
    """The monster fight's part of the band: textInfo1 (the panel and the picture's frame), then the
    picture area, the health bar and the figures, which the code reaches as the screen's own parts."""
    body = group(rect(w=BAND_W, h=BAND_H, radius=12, fill=DARK, fillAlpha=0.8, stroke=GOLD, strokeWidth=1)
                 + rect(x=PICTURE_X - BAND_X - 4, y=PICTURE_Y - BAND_Y - 4, w=PICTURE_W + 8, h=PICTURE_H + 8,
                        radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.5),
                 name="textInfo1", x=BAND_X, y=BAND_Y, mouseEnabled=False)
    body += group(rect(w=PICTURE_W, h=PICTURE_H, fill="#000000", fillAlpha=0), name="monsterContainer", x=PICTURE_X,
                  y=PICTURE_Y)
    body += text("", name="monsterLevel", x=INFO_X, y=26, w=110, h=22, size=16, bold=True, color=GREEN)
    body += text("", name="monsterHealthTxt", x=INFO_X + 110, y=26, w=INFO_W - 110, h=22, size=16, bold=True,
                 align="right", color="#FFFFFF")
    body += el("instance", class_="_FightMonsterHealthBar", name="monsterHealthBar", x=INFO_X, y=58)
    body += text("", name="monsterHealthPercent", x=INFO_X, y=82, w=INFO_W, h=20, size=14, align="center",
                 color=LABEL)
    return body


def arena_band():
    """The arena's part of the band: the title, the hint and the bar's labels in textInfo2, then the bar
    powerBar: its zones over the runner's travel (its width less the runner's), and the runner runBar."""
    travel = BAR_W - RUNNER_W
    a = RUNNER_W / 2 + travel * WINDOW_START
    b = RUNNER_W / 2 + travel * WINDOW_END
    words = el("text", "ARENA" + shadow(), x=10, y=0, w=200, h=32, size=24, bold=True, color=GOLD_LIGHT,
               selectable=False, mouseEnabled=False)
    words += text("Pick a foe, then strike twice: to start the bar, then to hit.", x=10, y=34, w=420, h=18,
                  size=12, color=MUTED)
    words += text("POWER", x=-6, y=BAR_Y - BAND_Y + 4, w=60, h=20, size=13, bold=True, color=GOLD)
    words += text("150", x=BAR_X - BAND_X + (a + b) / 2 - 20, y=BAR_Y - BAND_Y - 18, w=40, h=16, size=11, bold=True,
                  align="center", color=GOLD_LIGHT)
    hint = group(words, name="textInfo2", x=BAND_X, y=BAND_Y, mouseEnabled=False)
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
    return hint + bar


def times():
    """The time left at the top right: the monster fight's and the arena's, in one place."""
    body = text("Time left", x=470, y=16, w=146, h=18, size=12, align="right", color=MUTED)
    body += text("", name="timeRemain", x=466, y=32, w=150, h=28, size=20, bold=True, align="right", color=GOLD_LIGHT)
    body += text("", name="arenaEndTime", x=466, y=32, w=150, h=28, size=20, bold=True, align="right",
                 color=GOLD_LIGHT)
    return body


def log_box():
    area = group(rect(w=AREA_W, h=AREA_H, radius=6, fill="#05070F", fillAlpha=0.9), group(name="child"),
                 name="textContainer", x=AREA_X, y=AREA_Y)
    track = group(rect(w=TRACK_W, h=TRACK_H, radius=8, fill="#0A0F1E", stroke=MUTED, strokeWidth=1),
                  group(rect(w=THUMB_W, h=THUMB_H, radius=5, gradient=GOLD_LIGHT + "," + GOLD), name="scrollChild"),
                  name="scroll", x=TRACK_X, y=AREA_Y - 3)
    frame = rect(w=LOG_W, h=LOG_H, radius=10, fill="#05070E", fillAlpha=0.8, stroke=GOLD, strokeWidth=1)
    return group(frame, area, track, name="textBox", x=LOG_X, y=LOG_Y)


def fight_screen():
    # the whole stage first: nothing of the screen below shows at the panel's rounded edge
    body = rect(w=640, h=960, gradient="#141B33,#070A14")
    body += panel(6, 6, 628, 948)
    body += monster_panel() + arena_band() + times()
    for name, cls in (("attackAnim", "_FightAttackAnim"), ("castAnim", "_FightCastAnim"),
                      ("specialAnim", "_FightSpecialAnim")):
        body += el("instance", class_=cls, name=name, x=BAND_X, y=BAND_Y, mouseEnabled=False)
    body += el("instance", class_="_FightMonsterDeathAnim", name="monsterDeathAnim", x=PICTURE_X, y=PICTURE_Y,
               mouseEnabled=False)
    # the card places: the own card first, then point1 to point7
    for i, (x, y) in enumerate(places()):
        body += rect(x=x, y=y, w=CARD_W, h=CARD_H, radius=14, fill=DARK, fillAlpha=0.45, stroke=GOLD if i == 0 else MUTED,
                     strokeWidth=1, strokeAlpha=0.5)
    for i, (x, y) in enumerate(places()):
        body += marker("myCharaterPosition" if i == 0 else "point%d" % i, x, y)
    # the blow on the player, over the own card
    body += el("instance", class_="_FightAttackOnMeAnim", name="attackOnMeAnim", x=GRID_X[0], y=GRID_Y0,
               mouseEnabled=False)
    body += log_box()
    # the seven buttons along the foot
    for i, (name, cls, _caption, _colours, _start, _length, _counted) in enumerate(BUTTONS):
        body += el("instance", class_=cls, name=name, x=14 + i * (BUTTON_W + 5), y=BUTTON_Y)
    return symbol("_FightMonsterScreen", body, comment="The fight screen of the monster and the arena fights, in "
                  "stage units.")


def main():
    symbols = [clip_button(cls, caption, colours, start, length, counted)
               for (_name, cls, caption, colours, start, length, counted) in BUTTONS]
    symbols += [
        blow("_FightAttackAnim", "#FFD24A", "The physical blow: frame 1 empty, then a flash."),
        blow("_FightCastAnim", "#7AA8FF", "The cast: frame 1 empty, then a flash."),
        blow("_FightSpecialAnim", "#D27AFF", "The special attacks: frame 1 empty, then the labelled sequences.",
             labels=("berserk", "backstab")),
        attack_on_me(),
        monster_death(),
        health_bar(),
        fight_screen(),
    ]
    write_module("fight", "The monster and arena fights: written by assets/sources/make_fight_art.py; edit that script, "
                 "not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
