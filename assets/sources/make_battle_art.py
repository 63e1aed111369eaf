#!/usr/bin/env python3
"""Writes assets/lib/swfList/battle.xml, the art of player battles: the battle page _BattlePage
(battleArenaButton, refreshBtn, searchBtn and the list viewport list), its row _mcPlayerElement
(charPro, charNameTxt, classTxt, levelTxt, btnAttack, btnCast, btnSteal, btnSpecial, the tap area
bgButton and the thumbnail mcCharThumb with mcHelm, mcBodyAmour and mcProIcon), the search window
_BattleSearchPlayerWindow (backBtn, myNameTxt, nameInput holding inputContent, searchBtn) and the
result board _BattleResult (frame 1 a win, frame 2 a loss; goldRewardTxt, damgeInflictTxt,
damageSustainTxt, xpRewardTxt, btnMarket, btnClose), in the palette of the home hub's art.

The page and the result board are drawn in stage units; a row from its top-left corner at the width
of the list viewport; the search window around its centre.

Run from the repository root: python3 assets/sources/make_battle_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, RED, circle, el,
                    frame, group, instance, panel, path, rect, shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 34, 312, 572, 460
ROW_W, ROW_H = VIEW_W, 150
THUMB_W, THUMB_H = 120, 128
CENTRE_X = SCREEN_X + SCREEN_W / 2

GREEN_PAIR = ("#3E8A52", "#24603A")
BROWN_PAIR = ("#8A6A3E", "#5A4224")
RED_PAIR = ("#A8443A", "#6A2420")
PURPLE_PAIR = ("#7A4AA8", "#4A2A70")
BUTTONS = [
    ("_BattleArenaButton", "Arena", 150, 50, BROWN_PAIR),
    ("_BattleRefreshButton", "Refresh", 150, 50, GREEN_PAIR),
    ("_BattleSearchButton", "Search", 150, 50, (BLUE_TOP, BLUE_BOTTOM)),
    ("_BattleAttackButton", "Attack", 96, 44, RED_PAIR),
    ("_BattleCastButton", "Cast", 96, 44, (BLUE_TOP, BLUE_BOTTOM)),
    ("_BattleStealButton", "Steal", 96, 44, GREEN_PAIR),
    ("_BattleSpecialButton", "Special", 96, 44, PURPLE_PAIR),
    ("_BattleBackButton", "Back", 150, 50, BROWN_PAIR),
    ("_BattleFindButton", "Search", 150, 50, GREEN_PAIR),
    ("_BattleMarketButton", "Market", 180, 54, BROWN_PAIR),
    ("_BattleCloseButton", "Close", 180, 54, (BLUE_TOP, BLUE_BOTTOM)),
]


def swords(cx, cy, s=1.0):
    def blade(sign):
        return path([(cx - 22 * s * sign, cy + 22 * s), (cx + 18 * s * sign, cy - 18 * s),
                     (cx + 22 * s * sign, cy - 22 * s), (cx + 20 * s * sign, cy - 14 * s),
                     (cx - 18 * s * sign, cy + 24 * s)], gradient="#E2E6EE,#8088A0", stroke=DARK, strokeWidth=1)
    return blade(1) + blade(-1)


def battle_page():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += rect(x=SCREEN_X + 150, y=SCREEN_Y + 14, w=SCREEN_W - 300, h=48, radius=12,
                 gradient="#5A2A2A,#2A1212", stroke=GOLD, strokeWidth=1.5)
    body += swords(SCREEN_X + 180, SCREEN_Y + 38, 0.6) + swords(SCREEN_X + SCREEN_W - 180, SCREEN_Y + 38, 0.6)
    body += text("Battle", x=SCREEN_X + 200, y=SCREEN_Y + 22, w=SCREEN_W - 400, h=34, size=24, bold=True,
                 align="center", color=GOLD_LIGHT)
    body += instance("_BattleArenaButton", name="battleArenaButton", x=SCREEN_X + 100, y=SCREEN_Y + 100)
    body += instance("_BattleRefreshButton", name="refreshBtn", x=CENTRE_X, y=SCREEN_Y + 100)
    body += instance("_BattleSearchButton", name="searchBtn", x=SCREEN_X + SCREEN_W - 100, y=SCREEN_Y + 100)
    body += group(rect(w=VIEW_W, h=VIEW_H, radius=14, fill=DARK, fillAlpha=0.75, stroke=GOLD, strokeWidth=1,
                       strokeAlpha=0.5), name="list", x=VIEW_X, y=VIEW_Y)
    body += text("Choose an opponent: attack, cast and steal act at once; a special asks first.",
                 x=SCREEN_X + 30, y=SCREEN_Y + SCREEN_H - 70, w=SCREEN_W - 60, h=24, size=14, align="center",
                 color=LABEL)
    return symbol("_BattlePage", body, comment="The battle page, in stage units.")


def char_thumb():
    # The figure's stand-in: a shadowed bust; the helm and armour pictures go in over it.
    bust = (rect(w=THUMB_W, h=THUMB_H, radius=8, gradient="#2A3350,#141A30")
            + circle(x=THUMB_W / 2, y=46, r=24, fill="#5A6484")
            + path([(18, THUMB_H), (30, 84), (THUMB_W / 2, 72), (THUMB_W - 30, 84), (THUMB_W - 18, THUMB_H)],
                   fill="#4A5474"))
    body = (bust + group(name="mcBodyAmour", x=0, y=0) + group(name="mcHelm", x=0, y=0)
            # the holder of a pro mark; the row's own badge charPro says it
            + group(name="mcProIcon", x=THUMB_W - 16, y=16)
            # wider than its clip, so that the row's clip shows
            + rect(x=THUMB_W, y=0, w=30, h=THUMB_H, fill="#000000", fillAlpha=0))
    return symbol("_mcCharThumb", frame(body), kind="clip",
                  comment="The row's thumbnail: shown through a %d by %d clip at its origin." % (THUMB_W, THUMB_H))


def player_row():
    back = (rect(x=2, y=4, w=ROW_W - 4, h=ROW_H - 10, radius=14, fill="#000000", fillAlpha=0.35)
            + rect(w=ROW_W - 4, h=ROW_H - 10, radius=14, gradient="#26305A,#121933", stroke=GOLD, strokeWidth=1.5,
                   strokeAlpha=0.8))
    frame_box = rect(x=6, y=3, w=THUMB_W + 8, h=THUMB_H + 6, radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD,
                     strokeWidth=1.5)
    thumb = instance("_mcCharThumb", name="mcCharThumb", x=10, y=5)
    tap = group(rect(w=THUMB_W, h=THUMB_H, fill="#FFFFFF", fillAlpha=0.01), name="bgButton", x=10, y=5)
    tx = THUMB_W + 30
    parts = (text("", name="charNameTxt", x=tx, y=10, w=ROW_W - tx - 70, h=30, size=20, bold=True,
                  color=GOLD_LIGHT)
             + text("", name="classTxt", x=tx, y=42, w=160, h=24, size=16, color=LABEL)
             + text("", name="levelTxt", x=tx + 170, y=42, w=160, h=24, size=16, bold=True, color=GREEN)
             + group(rect(w=52, h=24, radius=8, gradient="#E0B651,#8A6420", stroke=DARK, strokeWidth=1)
                     + text("PRO", x=0, y=2, w=52, h=20, size=13, bold=True, align="center", color=DARK),
                     name="charPro", x=ROW_W - 70, y=12))
    bx, by = tx + 48, 100
    buttons = (instance("_BattleAttackButton", name="btnAttack", x=bx, y=by)
               + instance("_BattleCastButton", name="btnCast", x=bx + 104, y=by)
               + instance("_BattleStealButton", name="btnSteal", x=bx + 208, y=by)
               + instance("_BattleSpecialButton", name="btnSpecial", x=bx + 312, y=by))
    return symbol("_mcPlayerElement", back + frame_box + thumb + tap + parts + buttons,
                  comment="One opponent row, %d by %d units from its top-left corner." % (ROW_W, ROW_H))


WIN_W, WIN_H = 520, 320


def search_window():
    x0, y0 = -WIN_W / 2, -WIN_H / 2
    body = panel(x0, y0, WIN_W, WIN_H, 16)
    body += el("text", "FIND A PLAYER" + shadow(), x=-220, y=y0 + 24, w=440, h=32, size=22, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += text("", name="myNameTxt", x=-220, y=y0 + 64, w=440, h=24, size=16, align="center", color=LABEL)
    field = (rect(x=0, y=0, w=400, h=52, radius=12, fill=DARK, stroke=GOLD, strokeWidth=2)
             + el("text", name="inputContent", x=12, y=10, w=376, h=34, size=22, color="#FFFFFF", input=True,
                  maxChars=200))
    body += group(field, name="nameInput", x=-200, y=-30)
    body += instance("_BattleBackButton", name="backBtn", x=-110, y=y0 + WIN_H - 54)
    body += instance("_BattleFindButton", name="searchBtn", x=110, y=y0 + WIN_H - 54)
    return symbol("_BattleSearchPlayerWindow", body,
                  comment="The player search, %d by %d units around its centre." % (WIN_W, WIN_H))


def result_face(win):
    x0, y0, w, h = 70, 250, 500, 460
    colour = "#2E6A3A,#123018" if win else "#6A2E2E,#301212"
    body = (rect(x=0, y=0, w=640, h=960, fill="#000000", fillAlpha=0.55)
            + panel(x0, y0, w, h)
            + rect(x=x0 + 80, y=y0 + 20, w=w - 160, h=70, radius=16, gradient=colour, stroke=GOLD, strokeWidth=2))
    body += el("text", ("VICTORY" if win else "DEFEAT") + shadow(), x=x0 + 80, y=y0 + 36, w=w - 160, h=40, size=32,
               bold=True, align="center", color=GOLD_LIGHT if win else "#FFB0A0", selectable=False,
               mouseEnabled=False)
    body += swords(x0 + w / 2, y0 + 140, 1.3)
    return body


def result_board():
    x0, y0, w = 70, 250, 500
    labels = [("Gold", "goldRewardTxt", GOLD_LIGHT), ("Damage dealt", "damgeInflictTxt", LIGHT),
              ("Damage taken", "damageSustainTxt", "#FFB0A0"), ("Experience", "xpRewardTxt", GREEN)]
    rows = ""
    for i, (label, name, colour) in enumerate(labels):
        y = y0 + 200 + i * 48
        rows += text(label, x=x0 + 50, y=y, w=200, h=30, size=19, color=LABEL)
        rows += text("", name=name, x=x0 + 250, y=y, w=200, h=30, size=20, bold=True, align="right", color=colour)
    buttons = (instance("_BattleMarketButton", name="btnMarket", x=x0 + 130, y=y0 + 410)
               + instance("_BattleCloseButton", name="btnClose", x=x0 + w - 130, y=y0 + 410))
    body = (frame(result_face(True) + rows + buttons, label="win")
            + frame(result_face(False) + rows + buttons, label="lose"))
    return symbol("_BattleResult", body, kind="clip",
                  comment="The result of a battle, in stage units: frame 1 a win, frame 2 a loss.")


def main():
    symbols = [artkit.button(cls, label, w, h, colours) for cls, label, w, h, colours in BUTTONS]
    symbols += [battle_page(), char_thumb(), player_row(), search_window(), result_board()]
    write_module("battle", "The battle page, its rows, the player search and the result board: written by "
                 "assets/sources/make_battle_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
