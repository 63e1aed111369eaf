#!/usr/bin/env python3
"""Writes assets/lib/swfList/party.xml, the art of the party lists: the board _PartyListBoard (panel,
title text partyScropeTxt, the list viewport partyInfoContainer and the back button huntMonsterBtn),
the row _PartyListRenderer (leader, monster name, level, hit points, players out of 8, the join
button and the monster picture area monsterContainer1.msterContainer2) and the password window
_CreatePartyWindow (the masked password field, the note and the two button markers), in the palette
of the home hub's art.

The board is drawn in stage units (it stands at the origin of the home screen); a row is drawn from
its top-left corner at the width of the viewport; the window is drawn around its own centre, where
the window layer places it.

Run from the repository root: python3 assets/sources/make_party_art.py
(then python3 assets/sources/update_sizes.py)
"""
import os

from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, button, circle,
                    el, group, panel, path, rect, shadow, symbol, text)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "lib", "swfList", "party.xml")

# The palette of the home hub's art.


def round_button(cls, glyph, r=26, colour=BLUE_BOTTOM):
    """A round button around its centre with a glyph drawn in LIGHT."""
    def state(fill, edge, dy):
        return (circle(y=3, r=r, fill="#000000", fillAlpha=0.4)
                + circle(y=dy, r=r, fill=fill, stroke=edge, strokeWidth=2.5)
                + el("ellipse", x=-r * 0.7, y=dy - r * 0.85, w=r * 1.4, h=r * 0.6, fill="#FFFFFF", fillAlpha=0.1)
                + group(glyph, y=dy))
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>"
                  % (state(colour, GOLD, 0), state(BLUE_TOP, GOLD_LIGHT, 0), state(DARK, GOLD, 2)), "button")



# ---- the board -------------------------------------------------------------------------------

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 40, 282, 560, 520
ROW_W, ROW_H = VIEW_W, 132
PICTURE = 104


def crossed_swords(cx, cy):
    blade = dict(stroke=GOLD_LIGHT, strokeWidth=4, fill="#000000", fillAlpha=0)
    return (el("path", d="M %s %s L %s %s" % (cx - 14, cy + 14, cx + 14, cy - 14), **blade)
            + el("path", d="M %s %s L %s %s" % (cx + 14, cy + 14, cx - 14, cy - 14), **blade)
            + rect(x=cx - 17, y=cy + 9, w=9, h=4, fill=GOLD, stroke=DARK, strokeWidth=1)
            + rect(x=cx + 8, y=cy + 9, w=9, h=4, fill=GOLD, stroke=DARK, strokeWidth=1))


def party_list_board():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    # title band: the code writes the scope into partyScropeTxt
    body += rect(x=SCREEN_X + 130, y=SCREEN_Y + 14, w=SCREEN_W - 260, h=48, radius=12,
                 gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
    body += crossed_swords(SCREEN_X + 166, SCREEN_Y + 38)
    body += el("text", shadow(), name="partyScropeTxt", x=SCREEN_X + 186, y=SCREEN_Y + 24, w=260, h=32,
               size=22, bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += el("instance", class_="_PartyBackButton", name="huntMonsterBtn", x=SCREEN_X + 62, y=SCREEN_Y + 38)
    body += text("Join a party to fight a monster together. Up to 8 players.", x=SCREEN_X + 30,
                 y=SCREEN_Y + 70, w=SCREEN_W - 60, h=24, size=15, align="center", color=LABEL)
    # the shelf behind the list; the list view takes partyInfoContainer as its viewport
    body += rect(x=VIEW_X - 10, y=VIEW_Y - 12, w=VIEW_W + 20, h=VIEW_H + 24, radius=14, fill=DARK,
                 fillAlpha=0.75, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += group(rect(w=VIEW_W, h=VIEW_H, fill="#000000", fillAlpha=0), name="partyInfoContainer",
                  x=VIEW_X, y=VIEW_Y)
    # the foot of the panel
    fy = VIEW_Y + VIEW_H + 22
    body += circle(x=SCREEN_X + 58, y=fy + 11, r=5, fill=GOLD)
    body += text("<b>Private parties</b> ask for the leader's 4-character password.", x=SCREEN_X + 74, y=fy,
                 w=SCREEN_W - 120, h=26, size=16, color=LABEL, html=True)
    return symbol("_PartyListBoard", body, comment="The party list, in stage units.")


def party_row():
    body = rect(x=2, y=4, w=ROW_W - 4, h=ROW_H - 8, radius=14, fill="#000000", fillAlpha=0.35)
    body += rect(w=ROW_W - 4, h=ROW_H - 8, radius=14, gradient="#26305A,#121933", stroke=GOLD, strokeWidth=1.5,
                 strokeAlpha=0.8)
    body += rect(x=6, y=5, w=ROW_W - 16, h=30, radius=10, fill="#FFFFFF", fillAlpha=0.04)
    # the monster's picture, scaled into msterContainer2
    frame = (rect(x=-4, y=-4, w=PICTURE + 8, h=PICTURE + 8, radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD,
                  strokeWidth=1.5)
             + group(rect(w=PICTURE, h=PICTURE, fill="#000000", fillAlpha=0), name="msterContainer2"))
    body += group(frame, name="monsterContainer1", x=12, y=10)
    tx = PICTURE + 34
    body += text("Leader", x=tx, y=8, w=80, h=20, size=13, color=MUTED)
    body += el("text", shadow(), name="partyLeader", x=tx, y=24, w=250, h=28, size=20, bold=True,
               color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += text("", name="monsterNameTxt", x=tx, y=54, w=250, h=24, size=17, bold=True, color=LIGHT)
    body += text("", name="levelTxt", x=tx, y=82, w=110, h=24, size=16, color=GREEN, bold=True)
    body += text("", name="permanentHPTxt", x=tx + 110, y=82, w=150, h=24, size=16, color=LABEL)
    # the party's size above the join button
    body += rect(x=ROW_W - 146, y=12, w=124, h=32, radius=16, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += text("", name="totalPlayersTxt", x=ROW_W - 146, y=16, w=124, h=26, size=17, bold=True,
                 align="center", color=GOLD_LIGHT)
    body += el("instance", class_="_PartyJoinButton", name="joinBtn", x=ROW_W - 84, y=86)
    return symbol("_PartyListRenderer", body, comment="One party row, %d by %d units from its top-left corner."
                  % (ROW_W, ROW_H))


# ---- the password window ---------------------------------------------------------------------

WIN_W, WIN_H = 500, 330


def key_icon(cx, cy):
    return (circle(x=cx - 10, y=cy, r=10, fill="#000000", fillAlpha=0, stroke=DARK, strokeWidth=3.5)
            + rect(x=cx - 1, y=cy - 2, w=20, h=4, fill=DARK)
            + rect(x=cx + 12, y=cy, w=4, h=8, fill=DARK))


def create_party_window():
    x0, y0 = -WIN_W / 2, -WIN_H / 2
    body = panel(x0, y0, WIN_W, WIN_H, 16)
    body += circle(x=0, y=y0, r=24, gradient="#E0B95C,#8C6A24", stroke=GOLD_LIGHT, strokeWidth=1.5)
    body += key_icon(0, y0)
    body += el("text", "PARTY PASSWORD" + shadow(), x=-220, y=y0 + 36, w=440, h=32, size=22, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += text("Up to 4 characters. Leave blank for a public party.", x=-220, y=y0 + 74, w=440, h=24, size=15,
                 align="center", color=LABEL)
    # the field's box, then the masked input field itself
    body += rect(x=-110, y=-30, w=220, h=52, radius=12, fill=DARK, stroke=GOLD, strokeWidth=2)
    body += el("text", name="password", x=-100, y=-22, w=200, h=36, size=24, bold=True, align="center",
               color="#FFFFFF", input=True, password=True, maxChars=4)
    body += text("", name="note", x=-220, y=30, w=440, h=24, size=14, align="center", color=MUTED)
    body += group(name="confirmButtonPosition", x=-110, y=110, mouseEnabled=False)
    body += group(name="closeButtonPosition", x=110, y=110, mouseEnabled=False)
    return symbol("_CreatePartyWindow", body, comment="The party password window, %d by %d units around its "
                  "centre." % (WIN_W, WIN_H))


def main():
    arrow = (path([(-12, 0), (2, -13), (2, -5), (12, -5), (12, 5), (2, 5), (2, 13)], fill=LIGHT))
    symbols = [
        round_button("_PartyBackButton", arrow, 26),
        button("_PartyJoinButton", "Join", w=124, h=46, colours=("#3E8A52", "#24603A")),
        party_list_board(),
        party_row(),
        create_party_window(),
    ]
    text_out = ('<?xml version="1.0" encoding="utf-8"?>\n'
                '<!-- The party lists, their rows and the party password window: written by '
                'assets/sources/make_party_art.py; edit that script, not this file. -->\n'
                '<module name="party">\n' + "".join(symbols) + "</module>\n")
    with open(OUT, "w", encoding="utf-8") as out:
        out.write(text_out)


if __name__ == "__main__":
    main()
