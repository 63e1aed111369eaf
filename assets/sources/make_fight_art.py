#!/usr/bin/env python3
"""Writes assets/lib/swfList/fight.xml, the art of the monster fight: the screen _FightMonsterScreen
(the monster's picture area monsterContainer, its health bar monsterHealthBar with the fill mcMask,
the information panel textInfo1 with the level, hit points and share left, the time left
timeRemain, the arena's end time arenaEndTime, the never-shown textInfo2 and powerBar, the blow
animations attackAnim, castAnim, specialAnim (labels "berserk" and "backstab"), attackOnMeAnim and
monsterDeathAnim, the message log's area textContainer inside textBox, the own card's place
myCharaterPosition and the seven places point1 to point7 of the other fighters' cards, and the seven
clip buttons).

Every button is a clip: frame 1 is the ready look and stops there; the item and run buttons start
their disabled look and cool-down on frame 2, the attack, cast and special buttons on frame 3 (frame
2 is their pressed look); the cool-down frames dim the button less and less and the last one sends
the playhead back to frame 1 (the frame action gotoAndStop:1). The item buttons carry the count
label quantityTxt ("x0") on every frame.

The screen is drawn in stage units (it stands at the origin of the home screen); the places are
the top-left corners of the 300 by 112 fighter cards.

Run from the repository root: python3 assets/sources/make_fight_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, el, glow, group, panel, rect, shadow, symbol,
                    text, write_module)

CARD_W, CARD_H = 300, 112
GRID_X = (14, 326)
GRID_Y0, GRID_STEP = 308, 113
LOG_X, LOG_Y, LOG_W, LOG_H = 14, 762, 612, 96
BUTTON_W, BUTTON_H = 82, 84
BUTTON_Y = 868
PICTURE_X, PICTURE_Y, PICTURE_W, PICTURE_H = 196, 52, 248, 180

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
    """A blow animation over the monster: an empty first frame, then a flash; labels start sequences."""
    frames = [el("frame", rect(w=1, h=1, fill="#000000", fillAlpha=0))]
    sequences = labels or ("",)
    for seq in sequences:
        for i, a in enumerate((0.9, 0.7, 0.5, 0.3)):
            body = el("circle", glow(colour, 16, 2), x=PICTURE_W / 2, y=PICTURE_H / 2, r=40 + i * 18, fill=colour,
                      fillAlpha=a * 0.5, stroke=colour, strokeWidth=4, strokeAlpha=a)
            if seq:
                body += text(seq.upper(), y=PICTURE_H / 2 - 14, w=PICTURE_W, h=30, size=22, bold=True,
                             align="center", color="#FFFFFF", alpha=a)
            last = i == 3
            frames.append(el("frame", body, label=seq if (seq and i == 0) else None,
                             action="gotoAndStop:1" if last else None))
    return symbol(cls, "".join(frames), "clip", comment=comment)


def monster_death():
    frames = [el("frame", rect(w=1, h=1, fill="#000000", fillAlpha=0))]
    for a in (0.3, 0.5, 0.7, 0.85):
        frames.append(el("frame", rect(w=PICTURE_W, h=PICTURE_H, fill="#200808", fillAlpha=a * 0.8)
                         + text("SLAIN", y=PICTURE_H / 2 - 20, w=PICTURE_W, h=40, size=32, bold=True, align="center",
                                color="#FF8A7A", alpha=a)))
    frames[-1] = frames[-1].replace("<frame>", '<frame action="stop">', 1)
    return symbol("_FightMonsterDeathAnim", "".join(frames), "clip",
                  comment="Frame 1 empty; then the monster is marked slain and the clip stays there.")


def health_bar():
    body = (rect(w=300, h=20, radius=10, fill="#070B16", stroke="#3A4A78", strokeWidth=1.5)
            + group(rect(w=296, h=16, radius=8, gradient="#FF8A7A,#B02A20")
                    + rect(x=4, y=1, w=288, h=4, radius=2, fill="#FFFFFF", fillAlpha=0.25),
                    name="mcMask", x=2, y=2))
    return symbol("_FightMonsterHealthBar", body, comment="The monster's health: the track and the fill mcMask.")


def fight_screen():
    body = panel(6, 6, 628, 948)
    # the time left along the top
    body += text("Time left", x=20, y=16, w=120, h=20, size=13, color=MUTED)
    body += text("", name="timeRemain", x=20, y=32, w=120, h=28, size=20, bold=True, color=GOLD_LIGHT)
    body += text("", name="arenaEndTime", x=500, y=32, w=120, h=28, size=20, bold=True, align="right", color=LABEL)
    # the monster
    body += rect(x=PICTURE_X - 4, y=PICTURE_Y - 4, w=PICTURE_W + 8, h=PICTURE_H + 8, radius=10,
                 gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.5)
    body += group(rect(w=PICTURE_W, h=PICTURE_H, fill="#000000", fillAlpha=0), name="monsterContainer", x=PICTURE_X,
                  y=PICTURE_Y)
    for name, cls in (("attackAnim", "_FightAttackAnim"), ("castAnim", "_FightCastAnim"),
                      ("specialAnim", "_FightSpecialAnim"), ("monsterDeathAnim", "_FightMonsterDeathAnim")):
        body += el("instance", class_=cls, name=name, x=PICTURE_X, y=PICTURE_Y, mouseEnabled=False)
    body += el("instance", class_="_FightMonsterHealthBar", name="monsterHealthBar", x=170, y=236)
    body += group(rect(w=300, h=44, radius=10, fill=DARK, fillAlpha=0.8, stroke=GOLD, strokeWidth=1),
                  name="textInfo1", x=170, y=258)
    body += text("", name="monsterLevel", x=178, y=262, w=90, h=20, size=14, bold=True, color=GREEN)
    body += text("", name="monsterHealthTxt", x=268, y=262, w=194, h=20, size=14, bold=True, align="right",
                 color="#FFFFFF")
    body += text("", name="monsterHealthPercent", x=178, y=280, w=284, h=20, size=13, align="center", color=LABEL)
    body += group(rect(w=120, h=30, radius=8, fill=DARK), name="textInfo2", x=20, y=250)
    body += group(rect(w=20, h=180, radius=8, fill=DARK, stroke=GOLD), name="powerBar", x=600, y=52)
    # the card places: the own card first, then point1 to point7
    for i, (x, y) in enumerate(places()):
        body += rect(x=x, y=y, w=CARD_W, h=CARD_H, radius=14, fill=DARK, fillAlpha=0.45, stroke=GOLD if i == 0 else MUTED,
                     strokeWidth=1, strokeAlpha=0.5)
    for i, (x, y) in enumerate(places()):
        body += marker("myCharaterPosition" if i == 0 else "point%d" % i, x, y)
    # the monster's blow on the player, over the cards
    body += el("instance", class_="_FightAttackOnMeAnim", name="attackOnMeAnim", x=GRID_X[0], y=GRID_Y0,
               mouseEnabled=False)
    # the message log
    body += group(rect(w=LOG_W, h=LOG_H, radius=10, fill="#05070E", fillAlpha=0.8, stroke=GOLD, strokeWidth=1)
                  + group(rect(w=LOG_W - 16, h=LOG_H - 8, fill="#000000", fillAlpha=0), name="textContainer", x=8, y=4),
                  name="textBox", x=LOG_X, y=LOG_Y)
    # the seven buttons along the foot
    for i, (name, cls, _caption, _colours, _start, _length, _counted) in enumerate(BUTTONS):
        body += el("instance", class_=cls, name=name, x=14 + i * (BUTTON_W + 5), y=BUTTON_Y)
    return symbol("_FightMonsterScreen", body, comment="The monster fight, in stage units.")


def main():
    symbols = [clip_button(cls, caption, colours, start, length, counted)
               for (_name, cls, caption, colours, start, length, counted) in BUTTONS]
    symbols += [
        blow("_FightAttackAnim", "#FFD24A", "The physical blow: frame 1 empty, then a flash."),
        blow("_FightCastAnim", "#7AA8FF", "The cast: frame 1 empty, then a flash."),
        blow("_FightSpecialAnim", "#D27AFF", "The special attacks: frame 1 empty, then the labelled sequences.",
             labels=("berserk", "backstab")),
        blow("_FightAttackOnMeAnim", "#FF5A3A", "The monster's blow on the player: frame 1 empty, then a flash."),
        monster_death(),
        health_bar(),
        fight_screen(),
    ]
    write_module("fight", "The monster fight: written by assets/sources/make_fight_art.py; edit that script, "
                 "not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
