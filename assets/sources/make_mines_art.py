#!/usr/bin/env python3
"""Writes assets/lib/swfList/mines.xml, the art of the mines: the screen _MiningScreen (panel, title,
the list viewport caveListContainer), the mine row _McMiningElement (a clip whose frames 1 to 4
picture the four mine tiers, with the dig button _btnMining and the texts _txtMineName,
_txtBaseLevel and _txtMineDescription on every frame), the swinging pick _PickAnimation, the
found-items popup _RetrieveItemPopup (count _txtItemFound, experience _txtXPReward, the list
viewport itemContainer and the close button _btnClosePopup) and its row _ElementItemMining (the
name _txtItemName and the picture frame _ImageBorder), in the palette of the home hub's art.

The screen is drawn in stage units (it stands at the origin of the home screen); a row is drawn from
its top-left corner at the width of its viewport; the pick and the popup are drawn around their own
centre, where the window layer places them.

Run from the repository root: python3 assets/sources/make_mines_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, circle, el,
                    frame, glow, group, panel, path, rect, shadow, symbol, text, write_module)


def button(cls, label, w=150, h=52, colours=(BLUE_TOP, BLUE_BOTTOM)):
    return artkit.button(cls, label, w, h, colours)


def pick(cx=0, cy=0, scale=1.0):
    """A pick axe: a wooden handle and an iron head, its grip at (cx, cy), pointing up."""
    s = scale
    handle = rect(x=cx - 5 * s, y=cy - 92 * s, w=10 * s, h=96 * s, radius=4 * s, gradient="#A8743E,#6B4520",
                  stroke=DARK, strokeWidth=1.5)
    head = path([(cx - 58 * s, cy - 70 * s), (cx - 30 * s, cy - 96 * s), (cx, cy - 102 * s),
                 (cx + 30 * s, cy - 96 * s), (cx + 58 * s, cy - 70 * s), (cx + 28 * s, cy - 84 * s),
                 (cx, cy - 88 * s), (cx - 28 * s, cy - 84 * s)], gradient="#D6DCE8,#737C90", stroke=DARK,
                strokeWidth=1.5)
    band = rect(x=cx - 8 * s, y=cy - 100 * s, w=16 * s, h=18 * s, radius=3 * s, fill=GOLD, stroke=DARK,
                strokeWidth=1)
    return handle + head + band


# ---- the screen ------------------------------------------------------------------------------

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 40, 282, 560, 520
ROW_W, ROW_H = VIEW_W, 150
PICTURE_W, PICTURE_H = 150, 124


def mining_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += rect(x=SCREEN_X + 130, y=SCREEN_Y + 14, w=SCREEN_W - 260, h=48, radius=12,
                 gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
    body += group(pick(0, 0, 0.3), x=SCREEN_X + 166, y=SCREEN_Y + 54, rotation=-20)
    body += el("text", "MINES" + shadow(), x=SCREEN_X + 186, y=SCREEN_Y + 24, w=240, h=32, size=24,
               bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += text("Dig with a pick axe in hand. Deeper mines need a higher level.", x=SCREEN_X + 30,
                 y=SCREEN_Y + 70, w=SCREEN_W - 60, h=24, size=15, align="center", color=LABEL)
    body += rect(x=VIEW_X - 10, y=VIEW_Y - 12, w=VIEW_W + 20, h=VIEW_H + 24, radius=14, fill=DARK,
                 fillAlpha=0.75, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += group(rect(w=VIEW_W, h=VIEW_H, fill="#000000", fillAlpha=0), name="caveListContainer",
                  x=VIEW_X, y=VIEW_Y)
    fy = VIEW_Y + VIEW_H + 22
    body += circle(x=SCREEN_X + 58, y=fy + 11, r=5, fill=GOLD)
    body += text("A dig may find items, experience - or a monster.", x=SCREEN_X + 74, y=fy,
                 w=SCREEN_W - 120, h=26, size=16, color=LABEL)
    return symbol("_MiningScreen", body, comment="The mines screen, in stage units.")


# The four tiers: rock, ground and what glitters in the mine.
TIERS = [
    ("#6B4A2B", "#3A2615", "#C9A14A"),   # level 5: an earth cave with copper
    ("#6E7382", "#373B47", "#DDE3F5"),   # level 20: a stone quarry with silver
    ("#36508A", "#18264A", "#7FD3F2"),   # level 40: a crystal grotto
    ("#8A3324", "#3E130C", "#F1A23A"),   # level 60: a fire deep
]


def mine_picture(rock, ground, gem):
    w, h = PICTURE_W, PICTURE_H
    body = rect(x=-4, y=-4, w=w + 8, h=h + 8, radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.5)
    body += rect(w=w, h=h, radius=8, gradient=rock + "," + ground)
    # the mouth of the mine with its timber frame
    body += path([(28, h), (28, 52), (w / 2, 26), (w - 28, 52), (w - 28, h)], fill="#05070D")
    body += rect(x=24, y=50, w=8, h=h - 50, fill="#7A5230", stroke=DARK, strokeWidth=1)
    body += rect(x=w - 32, y=50, w=8, h=h - 50, fill="#7A5230", stroke=DARK, strokeWidth=1)
    body += rect(x=20, y=44, w=w - 40, h=9, fill="#8C6238", stroke=DARK, strokeWidth=1)
    # rails into the dark
    body += el("path", d="M %s %s L %s %s" % (56, h, 70, 70), stroke="#8E97B3", strokeWidth=2, fill="#000000",
               fillAlpha=0)
    body += el("path", d="M %s %s L %s %s" % (w - 56, h, w - 70, 70), stroke="#8E97B3", strokeWidth=2,
               fill="#000000", fillAlpha=0)
    for gx, gy, r in ((14, 18, 5), (w - 16, 24, 6), (12, 88, 4), (w - 12, 96, 5), (w / 2, 12, 3)):
        body += with_glow(circle(x=gx, y=gy, r=r, fill=gem), gem)
    return body


def with_glow(element, colour):
    return element[:-2] + ">" + glow(colour, 8, 1.6) + "</circle>"


def mining_row():
    parts = (text("", name="_txtMineName", x=PICTURE_W + 34, y=14, w=250, h=30, size=21, bold=True,
                  color=GOLD_LIGHT)
             + text("", name="_txtBaseLevel", x=PICTURE_W + 34, y=46, w=200, h=24, size=17, bold=True,
                    color=GREEN)
             + text("", name="_txtMineDescription", x=PICTURE_W + 34, y=74, w=ROW_W - PICTURE_W - 200, h=58,
                    size=14, color=LABEL, wordWrap=True, multiline=True)
             + el("instance", class_="_MiningDigButton", name="_btnMining", x=ROW_W - 90, y=ROW_H / 2 + 2))
    back = (rect(x=2, y=4, w=ROW_W - 4, h=ROW_H - 10, radius=14, fill="#000000", fillAlpha=0.35)
            + rect(w=ROW_W - 4, h=ROW_H - 10, radius=14, gradient="#26305A,#121933", stroke=GOLD, strokeWidth=1.5,
                   strokeAlpha=0.8)
            + rect(x=6, y=5, w=ROW_W - 16, h=30, radius=10, fill="#FFFFFF", fillAlpha=0.04))
    frames = ""
    for label, (rock, ground, gem) in zip(("tier1", "tier2", "tier3", "tier4"), TIERS):
        frames += frame(back + group(mine_picture(rock, ground, gem), x=12, y=9) + parts, label=label)
    return symbol("_McMiningElement", frames, kind="clip",
                  comment="One mine row, %d by %d units from its top-left corner; frames 1 to 4 are the "
                          "mine tiers of levels 5, 20, 40 and 60." % (ROW_W, ROW_H))


# ---- the dig window --------------------------------------------------------------------------

def pick_animation():
    disc = (circle(r=120, fill="#000000", fillAlpha=0.55, stroke=GOLD, strokeWidth=2)
            + circle(r=112, fill="#000000", fillAlpha=0, stroke=GOLD, strokeWidth=1, strokeAlpha=0.35))
    rock = path([(-70, 60), (-40, 30), (10, 24), (56, 40), (74, 64), (-76, 68)], gradient="#6E7382,#373B47",
                stroke=DARK, strokeWidth=1.5)
    label = el("text", "Digging..." + shadow(), x=-120, y=78, w=240, h=30, size=20, bold=True, align="center",
               color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    frames = ""
    for angle, spark in ((-50, 0), (-35, 0), (-15, 0), (5, 0), (20, 1), (5, 0), (-20, 0), (-40, 0)):
        sparks = ""
        if spark:
            for sx, sy in ((-10, 20), (8, 14), (22, 26), (-2, 8)):
                sparks += with_glow(circle(x=sx, y=sy, r=3, fill=GOLD_LIGHT), GOLD)
        frames += frame(disc + rock + group(pick(0, 0, 0.9), name="pick", x=18, y=40, rotation=angle)
                        + group(sparks) + label)
    return symbol("_PickAnimation", frames, kind="clip",
                  comment="The swinging pick of a dig, around its centre; it loops while playing.")


# ---- the found-items popup -------------------------------------------------------------------

WIN_W, WIN_H = 520, 600
LIST_W, LIST_H = 440, 330
ITEM_W, ITEM_H = LIST_W, 92
PICTURE = 72


def retrieve_item_popup():
    x0, y0 = -WIN_W / 2, -WIN_H / 2
    body = panel(x0, y0, WIN_W, WIN_H, 16)
    body += circle(x=0, y=y0, r=28, gradient="#E0B95C,#8C6A24", stroke=GOLD_LIGHT, strokeWidth=1.5)
    body += group(pick(0, 0, 0.28), x=4, y=y0 + 14, rotation=-25)
    body += el("text", "YOU FOUND" + shadow(), x=-220, y=y0 + 40, w=440, h=34, size=24, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    # the count and the experience side by side
    for bx, caption, name, colour in ((-200, "Items", "_txtItemFound", LIGHT), (10, "Experience", "_txtXPReward",
                                                                                 GREEN)):
        body += rect(x=bx, y=y0 + 86, w=190, h=64, radius=12, fill=DARK, stroke=GOLD, strokeWidth=1.2)
        body += text(caption, x=bx, y=y0 + 92, w=190, h=20, size=14, align="center", color=MUTED)
        body += text("", name=name, x=bx, y=y0 + 112, w=190, h=32, size=24, bold=True, align="center",
                     color=colour)
    ly = y0 + 170
    body += rect(x=-LIST_W / 2 - 10, y=ly - 10, w=LIST_W + 20, h=LIST_H + 20, radius=12, fill=DARK,
                 fillAlpha=0.75, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += group(rect(w=LIST_W, h=LIST_H, fill="#000000", fillAlpha=0), name="itemContainer", x=-LIST_W / 2, y=ly)
    body += el("instance", class_="_MiningCloseButton", name="_btnClosePopup", x=0, y=WIN_H / 2 - 46)
    return symbol("_RetrieveItemPopup", body, comment="The found-items popup, %d by %d units around its centre."
                  % (WIN_W, WIN_H))


def item_row():
    body = rect(w=ITEM_W, h=ITEM_H - 8, radius=12, gradient="#26305A,#121933", stroke=GOLD, strokeWidth=1.2,
                strokeAlpha=0.8)
    body += rect(x=8, y=(ITEM_H - 8 - PICTURE) / 2 - 3, w=PICTURE + 6, h=PICTURE + 6, radius=8,
                 gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.5)
    body += group(rect(w=PICTURE, h=PICTURE, fill="#000000", fillAlpha=0), name="_ImageBorder", x=11,
                  y=(ITEM_H - 8 - PICTURE) / 2)
    body += text("", name="_txtItemName", x=PICTURE + 30, y=(ITEM_H - 8) / 2 - 14, w=ITEM_W - PICTURE - 40, h=28,
                 size=19, bold=True, color=LIGHT)
    return symbol("_ElementItemMining", body, comment="One found item, %d by %d units from its top-left corner."
                  % (ITEM_W, ITEM_H))


def main():
    symbols = [
        button("_MiningDigButton", "Dig", w=130, h=52, colours=("#3E8A52", "#24603A")),
        button("_MiningCloseButton", "OK", w=180, h=54),
        mining_screen(),
        mining_row(),
        pick_animation(),
        retrieve_item_popup(),
        item_row(),
    ]
    write_module("mines", "The mines screen, its rows, the dig window and the found-items popup: written by "
                 "assets/sources/make_mines_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
