#!/usr/bin/env python3
"""Writes assets/lib/swfList/otherallies.xml, the art of another player's allies: the screen
_OtherAllyScreen (its home button homeBtn, the allies counter alliesNumber, the title text
playerName, which the screen leaves as drawn, and the list's viewport alliesContainer, whose rows are
the _AllyInfo rows of the allies module), in the palette of the home hub's art.

The screen is drawn in stage units (it stands at the origin of the home screen, inside the hub's
frame).

Run from the repository root: python3 assets/sources/make_otherally_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (button, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, MUTED, el, group, instance, panel, rect, shadow,
                    symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 6, 168, 628, 684
ROW_W = 560
LIST_X, LIST_Y = 34, 312
LIST_H = SCREEN_Y + SCREEN_H - 40 - LIST_Y


def other_ally_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += rect(x=SCREEN_X + 170, y=SCREEN_Y + 10, w=SCREEN_W - 340, h=36, radius=12, gradient="#2A365E,#161E38",
                 stroke=GOLD, strokeWidth=1.5)
    body += el("text", "THEIR ALLIES" + shadow(), name="playerName", x=SCREEN_X + 170, y=SCREEN_Y + 15,
               w=SCREEN_W - 340, h=28, size=20, bold=True, align="center", color=GOLD_LIGHT, selectable=False,
               mouseEnabled=False)
    body += instance("_OtherAllyHomeButton", name="homeBtn", x=SCREEN_X + 70, y=SCREEN_Y + 28)
    cy = SCREEN_Y + 70
    body += rect(x=SCREEN_X + 36, y=cy, w=160, h=56, radius=12, fill=DARK, stroke=GOLD, strokeWidth=1, strokeAlpha=0.6)
    body += text("Allies", x=SCREEN_X + 36, y=cy + 4, w=160, h=18, size=12, align="center", color=LABEL)
    body += text("0", name="alliesNumber", x=SCREEN_X + 36, y=cy + 22, w=160, h=28, size=19, bold=True,
                 align="center", color=GREEN)
    body += text("The allies this player has hired.", x=SCREEN_X + 212,
                 y=cy + 10, w=SCREEN_W - 250, h=40, size=14, color=LABEL)
    body += rect(x=LIST_X - 6, y=LIST_Y - 6, w=ROW_W + 12, h=LIST_H + 12, radius=12, fill="#000000",
                 fillAlpha=0.35, stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += group(rect(w=ROW_W, h=LIST_H, fill="#000000", fillAlpha=0), name="alliesContainer", x=LIST_X, y=LIST_Y)
    return symbol("_OtherAllyScreen", body, comment="Another player's allies, in stage units.")


def main():
    symbols = [button("_OtherAllyHomeButton", "Home", w=110, h=40), other_ally_screen()]
    write_module("otherallies", "Another player's allies: written by assets/sources/make_otherally_art.py; "
                 "edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
