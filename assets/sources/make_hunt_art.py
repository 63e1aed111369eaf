#!/usr/bin/env python3
"""Writes assets/lib/swfList/hunt.xml, the art of the hunt tab: the three choices _HuntScreen (hunt a
monster, private parties, public parties), the monster list _MonsterListBoard (the list area
monsterContainer, the refresh and back buttons) and its row _MonsterInfoRenderer (the picture area
monsterContainer1.msterContainer2, the name, level and hit-point texts, the fight and party buttons),
and the clip mcLoader_5, in the palette of the home hub's art.

Everything is drawn in stage units: the boards stand at the origin of the home screen, inside the
same panel as the other feature screens; a row is drawn from its own top left corner.

Run from the repository root: python3 assets/sources/make_hunt_art.py
(then python3 assets/sources/update_sizes.py)
"""
import os

from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, circle, el, glow, group,
                    panel, path, rect, shadow, symbol, text)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "lib", "swfList", "hunt.xml")

# The palette of the home hub's art.
RED_TOP, RED_BOTTOM = "#B0483A", "#7E2A22"
GREEN_TOP, GREEN_BOTTOM = "#3E8A52", "#24603A"
AMBER_TOP, AMBER_BOTTOM = "#A8782E", "#7A5420"


def title_band(label, x, y, w):
    return (rect(x=x, y=y, w=w, h=48, radius=12, gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
            + el("text", label + shadow(), x=x, y=y + 9, w=w, h=32, size=24, bold=True, align="center",
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False))


def button(cls, label, w=210, h=58, colours=(BLUE_TOP, BLUE_BOTTOM), size=19):
    """A labelled button drawn around its centre: up, over and down."""
    top, bottom = colours

    def state(fill_top, fill_bottom, edge, dy, lit):
        face = rect(x=-w / 2, y=-h / 2 + dy, w=w, h=h, radius=14, gradient=fill_top + "," + fill_bottom,
                    stroke=edge, strokeWidth=2.5)
        if lit:
            face = face[:-2] + ">" + glow(GOLD, 10, 1.4) + "</rect>"
        return (rect(x=-w / 2 + 2, y=-h / 2 + 4, w=w, h=h, radius=14, fill="#000000", fillAlpha=0.4)
                + face
                + rect(x=-w / 2 + 8, y=-h / 2 + 5 + dy, w=w - 16, h=h * 0.36, radius=10, fill="#FFFFFF",
                       fillAlpha=0.10)
                + el("text", label + shadow(), x=-w / 2, y=-size * 0.7 + dy, w=w, h=size * 1.5, size=size,
                     bold=True, align="center", color=LIGHT, selectable=False, mouseEnabled=False))
    up = state(top, bottom, GOLD, 0, False)
    over = state(top, top, GOLD_LIGHT, 0, True)
    down = state(bottom, DARK, GOLD, 2, False)
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>" % (up, over, down), "button")


# ---- icons, drawn around their centre --------------------------------------------------------

def swords_icon():
    blade = lambda s: path([(-22 * s, -22), (-16 * s, -22), (18 * s, 12), (12 * s, 18)], fill=LIGHT,
                           stroke=DARK, strokeWidth=1.5)
    guard = lambda s: path([(6 * s, 20), (20 * s, 6), (24 * s, 10), (10 * s, 24)], fill=GOLD_LIGHT)
    return blade(1) + blade(-1) + guard(1) + guard(-1)


def party_icon(locked):
    body = (circle(x=-14, y=-8, r=9, fill=LIGHT) + circle(x=14, y=-8, r=9, fill=LIGHT)
            + circle(y=-12, r=11, fill=GOLD_LIGHT)
            + rect(x=-26, y=4, w=20, h=20, radius=8, fill=LIGHT) + rect(x=6, y=4, w=20, h=20, radius=8, fill=LIGHT)
            + rect(x=-12, y=0, w=24, h=26, radius=9, fill=GOLD_LIGHT))
    if locked:
        body += (rect(x=14, y=10, w=18, h=15, radius=3, fill=GOLD, stroke=DARK, strokeWidth=1.5)
                 + el("path", d="M 17 10 L 17 5 Q 17 0 23 0 Q 29 0 29 5 L 29 10", stroke=GOLD, strokeWidth=3,
                      fill="#000000", fillAlpha=0))
    return body


def choice_button(cls, label, hint, icon, colours):
    """A wide choice around its centre: an icon disc on the left, the label and a hint line."""
    w, h = 500, 118
    top, bottom = colours

    def state(fill_top, fill_bottom, edge, dy, lit):
        face = rect(x=-w / 2, y=-h / 2 + dy, w=w, h=h, radius=18, gradient=fill_top + "," + fill_bottom,
                    stroke=edge, strokeWidth=2.5)
        if lit:
            face = face[:-2] + ">" + glow(GOLD, 12, 1.4) + "</rect>"
        return (rect(x=-w / 2 + 3, y=-h / 2 + 5, w=w, h=h, radius=18, fill="#000000", fillAlpha=0.45)
                + face
                + rect(x=-w / 2 + 10, y=-h / 2 + 6 + dy, w=w - 20, h=h * 0.32, radius=12, fill="#FFFFFF",
                       fillAlpha=0.08)
                + circle(x=-w / 2 + 66, y=dy, r=40, fill=DARK, stroke=GOLD, strokeWidth=2)
                + group(icon, x=-w / 2 + 66, y=dy)
                + el("text", label + shadow(), x=-w / 2 + 124, y=-34 + dy, w=w - 140, h=36, size=25, bold=True,
                     color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
                + el("text", hint, x=-w / 2 + 124, y=6 + dy, w=w - 140, h=26, size=16, color=LABEL,
                     selectable=False, mouseEnabled=False))
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>"
                  % (state(top, bottom, GOLD, 0, False), state(top, top, GOLD_LIGHT, 0, True),
                     state(bottom, DARK, GOLD, 2, False)), "button")


# ---- the boards ------------------------------------------------------------------------------

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
LIST_X, LIST_Y, LIST_W, LIST_H = 36, 252, 568, 500
ROW_W, ROW_H = 568, 136
PICTURE = 104


def hunt_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title_band("HUNT", SCREEN_X + 156, SCREEN_Y + 14, SCREEN_W - 312)
    body += text("Choose how you want to fight", x=SCREEN_X, y=SCREEN_Y + 82, w=SCREEN_W, h=26, size=18,
                 align="center", color=LABEL)
    cx = SCREEN_X + SCREEN_W / 2
    for i, (name, cls) in enumerate((("huntMonsterBtn", "_HuntChoiceMonster"),
                                     ("privatePartyBtn", "_HuntChoicePrivate"),
                                     ("publicPartyBtn", "_HuntChoicePublic"))):
        body += el("instance", class_=cls, name=name, x=cx, y=SCREEN_Y + 196 + i * 150)
    body += rect(x=SCREEN_X + 40, y=SCREEN_Y + SCREEN_H - 96, w=SCREEN_W - 80, h=1, fill=GOLD, fillAlpha=0.35)
    body += text("Hunting alone or with a party costs energy. Parties fight one monster together.",
                 x=SCREEN_X + 40, y=SCREEN_Y + SCREEN_H - 80, w=SCREEN_W - 80, h=48, size=15, align="center",
                 color=LABEL, multiline=True, wordWrap=True)
    return symbol("_HuntScreen", body, comment="The three hunt choices, in stage units.")


def monster_list_board():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title_band("MONSTERS", SCREEN_X + 156, SCREEN_Y + 14, SCREEN_W - 312)
    body += el("instance", class_="_HuntBackButton", name="joinHuntingPartyBtn", x=SCREEN_X + 76,
               y=SCREEN_Y + 38)
    body += el("instance", class_="_HuntRefreshButton", name="continueHuntingBtn", x=SCREEN_X + SCREEN_W - 76,
               y=SCREEN_Y + 38)
    # the well behind the list; the list view takes monsterContainer as its viewport
    body += rect(x=LIST_X - 8, y=LIST_Y - 10, w=LIST_W + 16, h=LIST_H + 20, radius=14, fill=DARK, fillAlpha=0.75,
                 stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += group(rect(w=LIST_W, h=LIST_H, fill="#000000", fillAlpha=0), name="monsterContainer", x=LIST_X,
                  y=LIST_Y)
    fy = LIST_Y + LIST_H + 24
    body += rect(x=SCREEN_X + 26, y=fy, w=SCREEN_W - 52, h=62, radius=12, fill="#000000", fillAlpha=0.25,
                 stroke=GOLD, strokeWidth=1, strokeAlpha=0.3)
    body += text("<b>Fight</b> a monster alone, or open a <b>Party</b> on it and wait for others to join.",
                 x=SCREEN_X + 44, y=fy + 8, w=SCREEN_W - 88, h=48, size=15, color=LABEL, html=True,
                 multiline=True, wordWrap=True)
    return symbol("_MonsterListBoard", body, comment="The monster list, in stage units.")


def monster_row():
    body = rect(x=2, y=4, w=ROW_W - 4, h=ROW_H - 10, radius=14, fill="#000000", fillAlpha=0.35)
    body += rect(w=ROW_W - 4, h=ROW_H - 10, radius=14, gradient="#26315A,#141B33", stroke=GOLD, strokeWidth=1.5,
                 strokeAlpha=0.8)
    # the picture frame; the image provider scales the picture to msterContainer2's size
    frame = (rect(w=PICTURE + 8, h=PICTURE + 8, radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD,
                  strokeWidth=1.5)
             + group(rect(w=PICTURE, h=PICTURE, fill="#000000", fillAlpha=0), name="msterContainer2", x=4, y=4))
    body += group(frame, name="monsterContainer1", x=10, y=(ROW_H - 10 - PICTURE - 8) / 2)
    tx = 10 + PICTURE + 8 + 16
    body += text("", name="monsterNameTxt", x=tx, y=18, w=250, h=32, size=21, bold=True, color=GOLD_LIGHT)
    body += rect(x=tx, y=56, w=96, h=28, radius=14, fill=DARK, stroke=GOLD, strokeWidth=1, strokeAlpha=0.7)
    body += text("", name="levelTxt", x=tx, y=60, w=96, h=22, size=15, bold=True, align="center", color=LIGHT)
    body += text("", name="permanentHPTxt", x=tx + 108, y=60, w=140, h=22, size=15, color=LABEL)
    body += el("instance", class_="_HuntFightButton", name="fightBtn", x=ROW_W - 80, y=38)
    body += el("instance", class_="_HuntPartyButton", name="partyBtn", x=ROW_W - 80, y=88)
    return symbol("_MonsterInfoRenderer", body, comment="One monster row, %d by %d units." % (ROW_W, ROW_H))


def loader_clip():
    # The first frame makes its first child fully transparent; nothing drives the clip.
    spinner = group(circle(r=18, fill="#000000", fillAlpha=0, stroke=GOLD, strokeWidth=4), name="spinner")
    first = el("frame", group(circle(r=18, fill="#000000", fillAlpha=0, stroke=GOLD, strokeWidth=4), name="spinner",
                              alpha=0.0))
    second = el("frame", spinner)
    return symbol("mcLoader_5", first + second, "clip", comment="A loader clip of the monster list.")


def main():
    symbols = [
        choice_button("_HuntChoiceMonster", "Hunt Monster", "Fight a monster on your own", swords_icon(),
                      (RED_TOP, RED_BOTTOM)),
        choice_button("_HuntChoicePrivate", "Private Parties", "Join friends with a party password",
                      party_icon(True), (BLUE_TOP, BLUE_BOTTOM)),
        choice_button("_HuntChoicePublic", "Public Parties", "Join any open party", party_icon(False),
                      (GREEN_TOP, GREEN_BOTTOM)),
        button("_HuntBackButton", "Back", w=120, h=46),
        button("_HuntRefreshButton", "Refresh", w=120, h=46),
        button("_HuntFightButton", "Fight", w=128, h=42, colours=(RED_TOP, RED_BOTTOM), size=17),
        button("_HuntPartyButton", "Party", w=128, h=42, colours=(AMBER_TOP, AMBER_BOTTOM), size=17),
        hunt_screen(),
        monster_list_board(),
        monster_row(),
        loader_clip(),
    ]
    text_out = ('<?xml version="1.0" encoding="utf-8"?>\n'
                '<!-- The hunt choices, the monster list and its row: written by '
                'assets/sources/make_hunt_art.py; edit that script, not this file. -->\n'
                '<module name="hunt">\n' + "".join(symbols) + "</module>\n")
    with open(OUT, "w", encoding="utf-8") as out:
        out.write(text_out)


if __name__ == "__main__":
    main()
