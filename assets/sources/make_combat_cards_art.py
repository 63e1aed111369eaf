#!/usr/bin/env python3
"""Writes assets/lib/swfList/combatCards.xml: the art of the fighters and of the end of a fight: the
fighter card _CharacterInfo (name, level, HP and energy bars, the avatar with one labelled frame per
class and gender and its picture holder mcHelm, the target highlight, the dead and heal animations
and the kick button), the fight summary _SummaryScreen with its row _SummaryCharacterInfo, and the
rewards screen _CombatStatusScreen (win art on its first frame, the frame "fail" for a defeat, gold,
experience, the found items, the market and close buttons). The palette is the HUD's.

Run from the repository root: python3 assets/sources/make_combat_cards_art.py
(then python3 assets/sources/update_sizes.py)
"""
import os
import xml.etree.ElementTree as ET

from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, PANEL_BOTTOM,
                    PANEL_TOP, circle, el, glow, group, instance, path, rect, shadow, symbol, text)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib", "swfList", "combatCards.xml")

RED_TOP = "#B5483A"
RED_BOTTOM = "#7A2A22"

# Class letter: (name, body colour, trim colour).
CLASSES = {
    "D": ("Druid", "#2F8A4E", "#A8F0B8"),
    "R": ("Rogue", "#6B3FA8", "#DDB0FF"),
    "W": ("Warrior", "#A8402F", "#FFB0A0"),
}
GENDERS = {"F": "Female", "M": "Male"}

CARD_W, CARD_H = 300, 112
AVATAR_W, AVATAR_H = 92, 100
ROW_W, ROW_H = 560, 124
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 24, 70, 592, 820


def frames(*bodies):
    return "".join(el("frame", body, label=label) if label else el("frame", body) for label, body in bodies)


def button(cls, label, w, h, top, bottom):
    """A label button from its top-left corner: up, over and down."""
    def state(t, b, stroke, dy, colour, lit):
        face = el("rect", glow(GOLD, 8, 1.2) if lit else None, y=dy, w=w, h=h, radius=10,
                  gradient=t + "," + b, stroke=stroke, strokeWidth=2)
        return (rect(y=3, w=w, h=h, radius=10, fill="#000000", fillAlpha=0.35) + face
                + rect(x=6, y=dy + 4, w=w - 12, h=h * 0.38, radius=7, fill="#FFFFFF", fillAlpha=0.09)
                + el("text", label + shadow(), x=0, y=(h - 28) / 2 + dy, w=w, h=28, size=19, bold=True,
                     align="center", color=colour, selectable=False, mouseEnabled=False))
    up = state(top, bottom, GOLD, 0, "#FFFFFF", False)
    over = state(top, bottom, GOLD_LIGHT, 0, "#FFFFFF", True)
    down = state(bottom, DARK, GOLD, 2, GOLD_LIGHT, False)
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>" % (up, over, down), "button")


def shifted(fragment, dx, dy):
    """The top-level elements of a fragment moved by (dx, dy), so that named parts stay direct
    children of the symbol (the code reaches them by instance name)."""
    root = ET.fromstring("<root>" + fragment + "</root>")
    out = []
    for child in root:
        for axis, d in (("x", dx), ("y", dy)):
            child.set(axis, ("%.2f" % (float(child.get(axis, "0")) + d)).rstrip("0").rstrip("."))
        out.append(ET.tostring(child, encoding="unicode"))
    return "".join(out)


def panel_frame(w, h, title):
    return (rect(x=4, y=6, w=w, h=h, radius=20, fill="#000000", fillAlpha=0.45)
            + el("rect", glow(GOLD, 12, 1.1), w=w, h=h, radius=20, gradient=PANEL_TOP + "," + PANEL_BOTTOM,
                 stroke=GOLD, strokeWidth=2.5, fillAlpha=0.97)
            + rect(x=8, y=8, w=w - 16, h=h - 16, radius=15, fill="#000000", fillAlpha=0, stroke=GOLD,
                   strokeWidth=1, strokeAlpha=0.35)
            + el("text", title + glow("#FFB030", 8, 1.2), x=0, y=16, w=w, h=40, size=28, bold=True,
                 align="center", color="#FFE27A", selectable=False, mouseEnabled=False)
            + rect(x=w / 2 - 110, y=58, w=220, h=2, fill=GOLD, fillAlpha=0.6))


# ---- the avatar ---------------------------------------------------------------------------

def figure(letter, gender):
    """A placeholder figure of a class and gender in a AVATAR_W x AVATAR_H box."""
    name, body, trim = CLASSES[letter]
    cx = AVATAR_W / 2
    shoulders = 30 if gender == "M" else 24
    out = rect(w=AVATAR_W, h=AVATAR_H, radius=12, gradient="#2A3560,#141A30", stroke=trim, strokeWidth=1.5,
               strokeAlpha=0.7)
    out += path("M %g 96 Q %g 52 %g 50 L %g 50 Q %g 52 %g 96 Z"
                % (cx - shoulders, cx - shoulders, cx - 10, cx + 10, cx + shoulders, cx + shoulders), fill=body,
                stroke=trim, strokeWidth=1.5)
    out += circle(x=cx, y=34, r=15, fill="#E8C8A0", stroke=trim, strokeWidth=1.5)
    if gender == "F":
        out += path("M %g 30 Q %g 12 %g 18 Q %g 12 %g 30 L %g 44 L %g 40 Z"
                    % (cx - 16, cx - 10, cx, cx + 10, cx + 16, cx + 18, cx - 18), fill=trim, fillAlpha=0.8)
    out += text("%s %s" % (name, GENDERS[gender]), x=0, y=AVATAR_H - 18, w=AVATAR_W, h=18, size=11, bold=True,
                align="center", color="#FFFFFF")
    return out


def avatar():
    """One labelled frame per class and gender; mcHelm (the same holder in every frame) on top."""
    holder = group(rect(w=1, h=1, fill="#000000", fillAlpha=0), name="mcHelm", x=8, y=6, mouseEnabled=False)
    bodies = []
    for letter in CLASSES:
        for gender in GENDERS:
            bodies.append(("%s-%s" % (letter, gender), figure(letter, gender) + holder))
    return symbol("_FighterAvatar", frames(*bodies), "clip",
                  comment="A fighter's figure, one frame per class and gender (\"W-M\"); mcHelm receives the "
                          "helm and body-armour pictures.")


# ---- the fighter card ---------------------------------------------------------------------

def bar_colour():
    out = []
    for label, top, bottom in (("green", "#B8F08A", "#3E9E3A"), ("red", "#FF8A7A", "#B02A20"),
                               ("blue", "#8AC8FF", "#2A62C0")):
        out.append((label, rect(x=2, y=2, w=176, h=14, radius=7, gradient=top + "," + bottom)
                    + rect(x=6, y=3, w=168, h=4, radius=2, fill="#FFFFFF", fillAlpha=0.25)))
    return symbol("_CardBarColour", frames(*out), "clip", comment="The colour of a card bar, one labelled frame each.")


def hp_bar():
    body = (rect(w=180, h=18, radius=9, fill="#070B16", stroke="#3A4A78", strokeWidth=1.5)
            + group(rect(w=176, h=14, radius=7, gradient="#FF8A7A,#B02A20")
                    + rect(x=4, y=1, w=168, h=4, radius=2, fill="#FFFFFF", fillAlpha=0.25),
                    name="mcMask", x=2, y=2))
    return symbol("_CardHpBar", body, comment="The HP bar: the track and the fill mcMask, narrowed from the left.")


def energy_bar():
    body = (rect(w=180, h=18, radius=9, fill="#070B16", stroke="#3A4A78", strokeWidth=1.5)
            + instance("_CardBarColour", name="mcBar")
            + rect(name="mcMask", x=2, y=2, w=176, h=14, fill="#FFFFFF"))
    return symbol("_CardEnergyBar", body,
                  comment="The energy bar: the track, the colour clip mcBar and mcMask, which reveals it.")


def dead_animation():
    out = [("", rect(w=1, h=1, fill="#000000", fillAlpha=0))]
    for i, a in enumerate((0.25, 0.45, 0.65, 0.8, 0.9, 0.9)):
        out.append(("", rect(w=CARD_W, h=CARD_H, radius=14, fill="#200808", fillAlpha=a * 0.8)
                    + path("M 30 20 L 80 90 M 80 20 L 30 90", stroke="#FF5A4A", strokeWidth=6, strokeAlpha=a, fill="#000000", fillAlpha=0)
                    + el("text", "FALLEN" + glow("#FF3020", 6, 1.2), x=100, y=38, w=180, h=40, size=28,
                         bold=True, align="center", color="#FF8A7A", alpha=a, selectable=False,
                         mouseEnabled=False)))
    return symbol("_CardDeadAnimation", frames(*out), "clip",
                  comment="Frame 1 empty; then the card darkens and is marked fallen.")


def heal_animation():
    out = [("", rect(w=1, h=1, fill="#000000", fillAlpha=0))]
    for a in (0.3, 0.6, 0.8, 0.6, 0.3):
        out.append(("", el("rect", glow("#8FFFA0", 14, 2), w=CARD_W, h=CARD_H, radius=14, fill="#8FFFA0",
                           fillAlpha=a * 0.35, stroke="#8FFFA0", strokeWidth=3, strokeAlpha=a)
                    + el("text", "+ HP", x=200, y=8, w=90, h=30, size=22, bold=True, color="#D8FFD8", alpha=a,
                         selectable=False, mouseEnabled=False)))
    return symbol("_CardHealAnimation", frames(*out), "clip", comment="Frame 1 empty; then a green glow.")


def kick_button():
    out = [("", circle(x=16, y=16, r=16, gradient=RED_TOP + "," + RED_BOTTOM, stroke=GOLD, strokeWidth=2)
            + path("M 9 9 L 23 23 M 23 9 L 9 23", stroke="#FFFFFF", strokeWidth=3.5, fill="#000000", fillAlpha=0))]
    return symbol("_CardKickButton", frames(*out), "clip", comment="The leader's kick button on a member's card.")


def character_info():
    body = el("rect", glow("#FFD24A", 14, 2.2), name="background", x=-6, y=-6, w=CARD_W + 12, h=CARD_H + 12,
              radius=18, fill="#FFD24A", fillAlpha=0.35, stroke="#FFE27A", strokeWidth=3)
    body += rect(x=3, y=4, w=CARD_W, h=CARD_H, radius=14, fill="#000000", fillAlpha=0.4)
    body += rect(w=CARD_W, h=CARD_H, radius=14, gradient=PANEL_TOP + "," + PANEL_BOTTOM, stroke=GOLD,
                 strokeWidth=2)
    body += instance("_FighterAvatar", name="avatar", x=6, y=6)
    body += el("text", shadow(), name="characterName", x=106, y=6, w=188, h=28, size=18, bold=True,
               color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += text("", name="level", x=106, y=32, w=150, h=22, size=14, bold=True, color="#FFFFFF")
    body += text("HP", x=106, y=60, w=24, h=18, size=11, bold=True, color=LABEL)
    body += instance("_CardHpBar", name="hpBar", x=132, y=58, scaleX=0.88)
    body += text("EN", x=106, y=84, w=24, h=18, size=11, bold=True, color=LABEL)
    body += instance("_CardEnergyBar", name="energyBar", x=132, y=82, scaleX=0.88)
    body += instance("_CardHealAnimation", name="increaseHpAnim")
    body += instance("_CardDeadAnimation", name="deadAnimation")
    body += instance("_CardKickButton", name="kickButton", x=CARD_W - 40, y=6)
    return symbol("_CharacterInfo", body,
                  comment="The fighter card from its top-left corner (%d x %d)." % (CARD_W, CARD_H))


# ---- the fight summary --------------------------------------------------------------------

def stat(label, part, x, y, w, colour="#FFFFFF"):
    return (text(label, x=x, y=y, w=w, h=18, size=12, color=LABEL, align="center")
            + text("", name=part, x=x, y=y + 16, w=w, h=28, size=18, bold=True, color=colour, align="center"))


def win_icon():
    crown = path("M 0 22 L 4 4 L 14 14 L 22 0 L 30 14 L 40 4 L 44 22 Z", fill="#FFD24A", stroke="#A07820",
                 strokeWidth=1.5)
    return group(el("circle", glow("#FFD24A", 10, 1.6), x=22, y=20, r=26, fill="#3A2A08", fillAlpha=0.8,
                    stroke="#FFD24A", strokeWidth=2)
                 + group(crown, x=0, y=6)
                 + text("KILL", x=-8, y=28, w=60, h=18, size=12, bold=True, align="center", color="#FFE27A"),
                 name="winIcon", x=ROW_W - 56, y=8, scaleX=0.72, scaleY=0.72, mouseEnabled=False)


def summary_character_info():
    body = rect(w=ROW_W, h=ROW_H - 8, radius=12, gradient="#26315A,#151C33", stroke="#3A4A78", strokeWidth=1.5)
    body += instance("_FighterAvatar", name="avatar", x=8, y=8, scaleX=0.98, scaleY=0.98)
    body += el("text", shadow(), name="characterName", x=110, y=8, w=300, h=30, size=20, bold=True,
               color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += stat("Attacks", "attackNumber", 106, 48, 62)
    body += stat("Casts", "castNumber", 168, 48, 62)
    body += stat("Specials", "specialNumber", 230, 48, 70)
    body += stat("Dealt", "damageInflict", 302, 48, 120, GREEN)
    body += stat("Taken", "damageSustained", 424, 48, 130, "#FF9A80")
    body += win_icon()
    return symbol("_SummaryCharacterInfo", body,
                  comment="One fighter's summary row, %d x %d (the list stacks rows 130 apart)." % (ROW_W, ROW_H - 8))


def summary_screen():
    body = rect(w=640, h=960, fill="#04060C", fillAlpha=0.78)
    inner = panel_frame(PANEL_W, PANEL_H, "FIGHT SUMMARY")
    inner += text("Fighters", x=24, y=76, w=120, h=26, size=17, color=LABEL)
    inner += rect(x=120, y=72, w=56, h=34, radius=17, fill=DARK, stroke=GOLD, strokeWidth=1.5)
    inner += text("", name="totalPlayer", x=120, y=76, w=56, h=28, size=19, bold=True, align="center",
                  color="#FFFFFF")
    inner += rect(x=14, y=118, w=PANEL_W - 28, h=PANEL_H - 218, radius=12, fill="#000000", fillAlpha=0.25,
                  stroke="#3A4A78", strokeWidth=1)
    inner += group(rect(w=ROW_W, h=PANEL_H - 234, fill="#000000", fillAlpha=0), name="characterInfoContainer",
                   x=(PANEL_W - ROW_W) / 2, y=126)
    inner += instance("_SummaryCloseButton", name="closeButton", x=(PANEL_W - 240) / 2, y=PANEL_H - 82)
    body += shifted(inner, PANEL_X, PANEL_Y)
    return symbol("_SummaryScreen", body, comment="The fight summary over the whole stage.")


# ---- the rewards screen -------------------------------------------------------------------

def status_art():
    win = group(el("circle", glow("#FFD24A", 18, 1.8), x=0, y=0, r=70, fill="#3A2A08", stroke="#FFD24A",
                   strokeWidth=3)
                + path("M -44 18 L -36 -30 L -16 -6 L 0 -40 L 16 -6 L 36 -30 L 44 18 Z", fill="#FFD24A",
                       stroke="#A07820", strokeWidth=2)
                + el("text", "VICTORY" + glow("#FFB030", 10, 1.5), x=-150, y=78, w=300, h=48, size=36,
                     bold=True, align="center", color="#FFE27A", selectable=False, mouseEnabled=False))
    fail = group(el("circle", glow("#FF4030", 18, 1.6), x=0, y=0, r=70, fill="#2A0A08", stroke="#D9432F",
                    strokeWidth=3)
                 + path("M -34 -34 L 34 34 M 34 -34 L -34 34", stroke="#FF6A5A", strokeWidth=10, fill="#000000", fillAlpha=0)
                 + el("text", "DEFEAT" + glow("#FF3020", 10, 1.5), x=-150, y=78, w=300, h=48, size=36,
                      bold=True, align="center", color="#FF8A7A", selectable=False, mouseEnabled=False))
    return symbol("_CombatSummaryStatus", frames(("win", win), ("fail", fail)), "clip",
                  comment="The result: the win on frame 1, the defeat on the frame \"fail\".")


def coin():
    return (circle(x=0, y=0, r=13, fill="#FFD24A", stroke="#A07820", strokeWidth=2)
            + circle(x=0, y=0, r=7, fill="#000000", fillAlpha=0, stroke="#A07820", strokeWidth=1.5))


def star():
    return path("M 0 -13 L 4 -4 L 13 -4 L 6 2 L 9 12 L 0 6 L -9 12 L -6 2 L -13 -4 L -4 -4 Z", fill="#8AC8FF",
                stroke="#2A62C0", strokeWidth=1.5)


def combat_status_screen():
    body = rect(w=640, h=960, fill="#04060C", fillAlpha=0.78)
    inner = panel_frame(PANEL_W, PANEL_H, "REWARDS")
    inner += instance("_CombatSummaryStatus", name="summaryStatus", x=PANEL_W / 2, y=170)
    y = 318
    for icon, label, part, colour in ((coin(), "Gold", "goldReward", "#FFD75E"),
                                      (star(), "Experience", "xpReward", "#8AC8FF")):
        inner += rect(x=40, y=y, w=PANEL_W - 80, h=50, radius=12, gradient=BLUE_TOP + "," + BLUE_BOTTOM,
                      fillAlpha=0.6, stroke="#3A4A78", strokeWidth=1.5)
        inner += group(icon, x=70, y=y + 25, mouseEnabled=False)
        inner += text(label, x=96, y=y + 12, w=200, h=28, size=19, color=LIGHT)
        inner += text("", name=part, x=280, y=y + 9, w=PANEL_W - 340, h=34, size=24, bold=True, align="right",
                      color=colour)
        y += 62
    inner += text("Items found", x=40, y=y + 8, w=200, h=28, size=19, bold=True, color=GOLD_LIGHT)
    inner += rect(x=PANEL_W - 100, y=y + 4, w=56, h=34, radius=17, fill=DARK, stroke=GOLD, strokeWidth=1.5)
    inner += text("", name="foundItemNumber", x=PANEL_W - 100, y=y + 8, w=56, h=28, size=19, bold=True,
                  align="center", color="#FFFFFF")
    y += 48
    inner += rect(x=30, y=y, w=PANEL_W - 60, h=PANEL_H - y - 108, radius=12, fill="#000000", fillAlpha=0.25,
                  stroke="#3A4A78", strokeWidth=1)
    inner += group(rect(w=PANEL_W - 84, h=PANEL_H - y - 124, fill="#000000", fillAlpha=0),
                   name="itemNameContainer", x=42, y=y + 8)
    inner += instance("_CombatMarketButton", name="marketButton", x=PANEL_W / 2 - 250, y=PANEL_H - 86)
    inner += instance("_CombatCloseButton", name="closeButton", x=PANEL_W / 2 + 10, y=PANEL_H - 86)
    body += shifted(inner, PANEL_X, PANEL_Y)
    return symbol("_CombatStatusScreen", body, comment="The player's rewards over the whole stage.")


def main():
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           "<!-- The fighter card, the fight summary and the rewards screen. Written by\n"
           "     assets/sources/make_combat_cards_art.py; edit that and run it again. -->\n",
           '<module name="combatCards">\n']
    out.append(avatar())
    out.append(bar_colour())
    out.append(hp_bar())
    out.append(energy_bar())
    out.append(dead_animation())
    out.append(heal_animation())
    out.append(kick_button())
    out.append(character_info())
    out.append(button("_SummaryCloseButton", "Continue", 240, 56, BLUE_TOP, BLUE_BOTTOM))
    out.append(summary_character_info())
    out.append(summary_screen())
    out.append(status_art())
    out.append(button("_CombatMarketButton", "Market", 240, 56, "#C9A14A", "#7A5A20"))
    out.append(button("_CombatCloseButton", "Close", 240, 56, BLUE_TOP, BLUE_BOTTOM))
    out.append(combat_status_screen())
    out.append("</module>\n")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
