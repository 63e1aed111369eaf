#!/usr/bin/env python3
"""Writes assets/lib/swfList/allies.xml, the art of the own allies screen: the list row _AllyInfo
(the texts allyName, classAndLevel, dragonNumber and goldNumber, and the buttons dropButton and
hireButton, which the screens show as they need) and the screen _MyAlliesScreen (its home button
homeBtn, the vault's counters dragonBallNumber and crystalNumber with the collect button
collectButton, the allies counter alliesNumber, the hire button hireAllyButton, and the list's
viewport alliesContainer), in the palette of the home hub's art.

The screen is drawn in stage units (it stands at the origin of the home screen, inside the hub's
frame); the row is drawn from its top-left corner, ROW_W by ROW_H.

Run from the repository root: python3 assets/sources/make_ally_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (button, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, el, group, instance, panel, rect,
                    shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 6, 168, 628, 684
ROW_W, ROW_H = 560, 72
LIST_X, LIST_Y, LIST_H = 34, 424, 400
CRYSTAL = "#9FD8FF"


def title(label, x, y, w):
    return (rect(x=x, y=y, w=w, h=36, radius=12, gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
            + el("text", label + shadow(), x=x, y=y + 5, w=w, h=28, size=20, bold=True, align="center",
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False))


def ally_info():
    body = rect(w=ROW_W, h=ROW_H, radius=10, gradient="#24305A,#18203E", stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += text("", name="allyName", x=12, y=8, w=250, h=26, size=17, bold=True, color=LIGHT)
    body += text("", name="classAndLevel", x=12, y=38, w=250, h=22, size=14, color=GREEN)
    for i, (caption, name, colour) in enumerate((("Dragon balls", "dragonNumber", GOLD_LIGHT),
                                                 ("Gold", "goldNumber", GOLD_LIGHT))):
        body += text(caption, x=270, y=8 + i * 30, w=90, h=22, size=12, color=MUTED)
        body += text("", name=name, x=350, y=6 + i * 30, w=100, h=24, size=15, bold=True, color=colour)
    body += instance("_AllyDropButton", name="dropButton", x=505, y=ROW_H / 2)
    body += instance("_AllyHireButton", name="hireButton", x=505, y=ROW_H / 2)
    return symbol("_AllyInfo", body, comment="One row of the ally lists, drawn from its top-left corner.")


def counter(caption, name, x, y, w, colour):
    body = rect(x=x, y=y, w=w, h=56, radius=12, fill=DARK, stroke=GOLD, strokeWidth=1, strokeAlpha=0.6)
    body += text(caption, x=x, y=y + 4, w=w, h=18, size=12, align="center", color=LABEL)
    body += text("0", name=name, x=x, y=y + 22, w=w, h=28, size=19, bold=True, align="center", color=colour)
    return body


def my_allies_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title("MY ALLIES", SCREEN_X + 170, SCREEN_Y + 10, SCREEN_W - 340)
    body += instance("_AllyHomeButton", name="homeBtn", x=SCREEN_X + 70, y=SCREEN_Y + 28)
    # the allies' vault: what waits in it, and the button that takes it
    vy = SCREEN_Y + 64
    body += rect(x=SCREEN_X + 20, y=vy, w=SCREEN_W - 40, h=100, radius=14, fill="#000000", fillAlpha=0.3,
                 stroke=GOLD, strokeWidth=1, strokeAlpha=0.45)
    body += text("Allies' vault", x=SCREEN_X + 36, y=vy + 6, w=200, h=22, size=15, bold=True, color=GOLD_LIGHT)
    body += counter("Dragon balls", "dragonBallNumber", SCREEN_X + 36, vy + 32, 170, GOLD_LIGHT)
    body += counter("Crystals", "crystalNumber", SCREEN_X + 220, vy + 32, 170, CRYSTAL)
    body += instance("_AllyCollectButton", name="collectButton", x=SCREEN_X + SCREEN_W - 120, y=vy + 60)
    # the allies counter and the hire button above the list
    cy = vy + 116
    body += counter("Allies", "alliesNumber", SCREEN_X + 36, cy, 140, GREEN)
    body += instance("_AllyHireAllyButton", name="hireAllyButton", x=SCREEN_X + SCREEN_W - 120, y=cy + 28)
    # the list: rows are stacked top to bottom inside alliesContainer
    body += rect(x=LIST_X - 6, y=LIST_Y - 6, w=ROW_W + 12, h=LIST_H + 12, radius=12, fill="#000000",
                 fillAlpha=0.35, stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += group(rect(w=ROW_W, h=LIST_H, fill="#000000", fillAlpha=0), name="alliesContainer", x=LIST_X, y=LIST_Y)
    return symbol("_MyAlliesScreen", body, comment="The own allies screen, in stage units.")


def main():
    green, red = ("#3E8A52", "#24603A"), ("#A8432F", "#6E2418")
    symbols = [
        button("_AllyDropButton", "Drop", w=100, h=40, colours=red),
        button("_AllyHireButton", "Hire", w=100, h=40, colours=green),
        ally_info(),
        button("_AllyHomeButton", "Home", w=110, h=40),
        button("_AllyCollectButton", "Collect", w=190, h=54, colours=green),
        button("_AllyHireAllyButton", "Hire Ally", w=190, h=54),
        my_allies_screen(),
    ]
    write_module("allies", "The own allies screen and the ally row: written by assets/sources/make_ally_art.py; "
                 "edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
