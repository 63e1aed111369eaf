#!/usr/bin/env python3
"""Writes assets/lib/swfList/inwar.xml, the art of a running guild war: the in-war board _InWarBoard
(backButton, optionBtn, useItemBtn, refreshBtn, the list viewport opponentContainer and the texts
guildNameLeft, totalKillLeft, guildNameRight, totalKillRight, warTimeTxt), its fighter row
_InWarRenderer (charNameTxt, classTxt, levelTxt, the badge charPro and the buttons btnAttack,
btnCast, btnSteal, btnSpecial), the war options _OptionWindow (forFeitWarBtn, warStatus, closeBtn)
and the war items _UseItemWindow (potionButton, dragonBallButton, crystalButton, closeBtn and the
counts healingPotionTxt, dragonBallTxt, crystalTxt), in the palette of the home hub's art. The row's
four action buttons are the battle page's (battle.xml).

The board is drawn in stage units; a row from its top-left corner at the width of the list
viewport; the two windows around their centre.

Run from the repository root: python3 assets/sources/make_inwar_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, RED, circle, el,
                    group, instance, panel, path, rect, shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 34, 518, 572, 316
ROW_W, ROW_H = VIEW_W, 120
CENTRE_X = SCREEN_X + SCREEN_W / 2

GREEN_PAIR = ("#3E8A52", "#24603A")
BROWN_PAIR = ("#8A6A3E", "#5A4224")
RED_PAIR = ("#A8443A", "#6A2420")
PURPLE_PAIR = ("#7A4AA8", "#4A2A70")
BUTTONS = [
    ("_InWarBackButton", "Back", 130, 50, BROWN_PAIR),
    ("_InWarOptionButton", "Options", 130, 50, (BLUE_TOP, BLUE_BOTTOM)),
    ("_InWarItemButton", "Items", 130, 50, PURPLE_PAIR),
    ("_InWarRefreshButton", "Refresh", 130, 50, GREEN_PAIR),
    ("_InWarForfeitButton", "Forfeit War", 280, 58, RED_PAIR),
    ("_InWarStatusButton", "War Status", 280, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_InWarCloseButton", "Close", 200, 52, BROWN_PAIR),
]


def banner(cx, cy, colour):
    """A hanging guild banner with a swallow-tail end."""
    return path([(cx - 16, cy - 22), (cx + 16, cy - 22), (cx + 16, cy + 20), (cx, cy + 10), (cx - 16, cy + 20)],
                fill=colour, stroke=GOLD, strokeWidth=1.5)


def guild_side(x, colour, role, name_part, kill_part):
    w = 254
    body = rect(x=x, y=SCREEN_Y + 74, w=w, h=130, radius=14, gradient="#26305A,#121933", stroke=GOLD,
                strokeWidth=1.5, strokeAlpha=0.8)
    body += banner(x + 30, SCREEN_Y + 106, colour)
    body += text(role, x=x + 54, y=SCREEN_Y + 84, w=w - 64, h=22, size=14, bold=True, color=LABEL)
    body += text("", name=name_part, x=x + 54, y=SCREEN_Y + 104, w=w - 64, h=46, size=17, bold=True,
                 color=GOLD_LIGHT, multiline=True, wordWrap=True)
    body += text("Kills", x=x + 16, y=SCREEN_Y + 166, w=80, h=30, size=16, color=LABEL)
    body += text("0", name=kill_part, x=x + 90, y=SCREEN_Y + 158, w=w - 106, h=40, size=30, bold=True,
                 align="right", color=LIGHT)
    return body


def board():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += rect(x=SCREEN_X + 150, y=SCREEN_Y + 14, w=SCREEN_W - 300, h=48, radius=12,
                 gradient="#5A2A2A,#2A1212", stroke=GOLD, strokeWidth=1.5)
    body += text("Guild War", x=SCREEN_X + 160, y=SCREEN_Y + 22, w=SCREEN_W - 320, h=34, size=24, bold=True,
                 align="center", color=GOLD_LIGHT)
    body += guild_side(SCREEN_X + 20, "#A8443A", "Attacker", "guildNameLeft", "totalKillLeft")
    body += guild_side(SCREEN_X + SCREEN_W - 274, "#3E6A9A", "Defender", "guildNameRight", "totalKillRight")
    body += circle(x=CENTRE_X, y=SCREEN_Y + 139, r=26, gradient="#5A2A2A,#2A1212", stroke=GOLD, strokeWidth=2)
    body += el("text", "VS" + shadow(), x=CENTRE_X - 26, y=SCREEN_Y + 126, w=52, h=28, size=20, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += rect(x=CENTRE_X - 130, y=SCREEN_Y + 214, w=260, h=44, radius=12, fill=DARK, fillAlpha=0.8,
                 stroke=GOLD, strokeWidth=1)
    body += text("Time left", x=CENTRE_X - 120, y=SCREEN_Y + 226, w=100, h=22, size=15, color=LABEL)
    body += text("", name="warTimeTxt", x=CENTRE_X - 20, y=SCREEN_Y + 220, w=140, h=32, size=22, bold=True,
                 align="right", color=GREEN)
    by = SCREEN_Y + 292
    for i, (cls, name) in enumerate([("_InWarBackButton", "backButton"), ("_InWarOptionButton", "optionBtn"),
                                     ("_InWarItemButton", "useItemBtn"), ("_InWarRefreshButton", "refreshBtn")]):
        body += instance(cls, name=name, x=SCREEN_X + 86 + i * 147, y=by)
    body += text("Fighters of the other side, highest level first", x=VIEW_X, y=VIEW_Y - 26, w=VIEW_W, h=22,
                 size=14, align="center", color=LABEL)
    body += group(rect(w=VIEW_W, h=VIEW_H, radius=14, fill=DARK, fillAlpha=0.75, stroke=GOLD, strokeWidth=1,
                       strokeAlpha=0.5), name="opponentContainer", x=VIEW_X, y=VIEW_Y)
    return symbol("_InWarBoard", body, comment="The in-war board, in stage units.")


def fighter_row():
    body = (rect(x=2, y=4, w=ROW_W - 4, h=ROW_H - 10, radius=14, fill="#000000", fillAlpha=0.35)
            + rect(w=ROW_W - 4, h=ROW_H - 10, radius=14, gradient="#3A2630,#1A1220", stroke=GOLD, strokeWidth=1.5,
                   strokeAlpha=0.8))
    body += (text("", name="charNameTxt", x=18, y=8, w=ROW_W - 110, h=28, size=20, bold=True, color=GOLD_LIGHT)
             + text("", name="classTxt", x=18, y=38, w=150, h=22, size=16, color=LABEL)
             + text("", name="levelTxt", x=170, y=38, w=150, h=22, size=16, bold=True, color=GREEN)
             + group(rect(w=52, h=24, radius=8, gradient="#E0B651,#8A6420", stroke=DARK, strokeWidth=1)
                     + text("PRO", x=0, y=2, w=52, h=20, size=13, bold=True, align="center", color=DARK),
                     name="charPro", x=ROW_W - 74, y=10))
    bx, by = 70, 82
    body += (instance("_BattleAttackButton", name="btnAttack", x=bx, y=by)
             + instance("_BattleCastButton", name="btnCast", x=bx + 110, y=by)
             + instance("_BattleStealButton", name="btnSteal", x=bx + 220, y=by)
             + instance("_BattleSpecialButton", name="btnSpecial", x=bx + 330, y=by))
    return symbol("_InWarRenderer", body,
                  comment="One fighter row, %d by %d units from its top-left corner." % (ROW_W, ROW_H))


def title(label, y0, w):
    return el("text", label + shadow(), x=-w / 2 + 20, y=y0 + 22, w=w - 40, h=32, size=22, bold=True,
              align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)


OPT_W, OPT_H = 440, 330


def option_window():
    y0 = -OPT_H / 2
    body = panel(-OPT_W / 2, y0, OPT_W, OPT_H, 16) + title("WAR OPTIONS", y0, OPT_W)
    body += instance("_InWarForfeitButton", name="forFeitWarBtn", x=0, y=y0 + 104)
    body += instance("_InWarStatusButton", name="warStatus", x=0, y=y0 + 178)
    body += instance("_InWarCloseButton", name="closeBtn", x=0, y=y0 + OPT_H - 56)
    return symbol("_OptionWindow", body, comment="The war options, %d by %d units around its centre." % (OPT_W, OPT_H))


ITEM_W, ITEM_H = 540, 400
TILE_W, TILE_H = 140, 150


def potion_icon(cx, cy):
    return (rect(x=cx - 9, y=cy - 44, w=18, h=12, radius=3, fill="#8A6420")
            + rect(x=cx - 7, y=cy - 34, w=14, h=14, fill="#C8D4E8", fillAlpha=0.8)
            + circle(x=cx, y=cy, r=28, gradient="#FF6A5A,#A01A1A", stroke="#FFD0C8", strokeWidth=2)
            + circle(x=cx - 9, y=cy - 9, r=7, fill="#FFFFFF", fillAlpha=0.45))


def dragon_ball_icon(cx, cy):
    star = path([(cx, cy - 12), (cx + 4, cy - 4), (cx + 12, cy - 4), (cx + 6, cy + 2), (cx + 8, cy + 11),
                 (cx, cy + 6), (cx - 8, cy + 11), (cx - 6, cy + 2), (cx - 12, cy - 4), (cx - 4, cy - 4)],
                fill="#C0281A")
    return (circle(x=cx, y=cy, r=32, gradient="#FFD27A,#E07A10", stroke="#FFF0C0", strokeWidth=2) + star
            + circle(x=cx - 11, y=cy - 12, r=7, fill="#FFFFFF", fillAlpha=0.5))


def crystal_icon(cx, cy):
    return (path([(cx, cy - 36), (cx + 24, cy - 10), (cx + 14, cy + 34), (cx - 14, cy + 34), (cx - 24, cy - 10)],
                 gradient="#B8F0FF,#2A7AD0", stroke="#E8FAFF", strokeWidth=2)
            + path([(cx, cy - 36), (cx + 6, cy - 10), (cx, cy + 34), (cx - 6, cy - 10)], fill="#FFFFFF",
                   fillAlpha=0.3))


def item_tile(name, label, icon):
    body = (rect(x=2, y=4, w=TILE_W, h=TILE_H, radius=14, fill="#000000", fillAlpha=0.4)
            + rect(w=TILE_W, h=TILE_H, radius=14, gradient="#2A3458,#141A30", stroke=GOLD, strokeWidth=2)
            + icon(TILE_W / 2, 62)
            + text(label, x=4, y=TILE_H - 38, w=TILE_W - 8, h=24, size=15, bold=True, align="center", color=LIGHT))
    return body


def use_item_window():
    y0 = -ITEM_H / 2
    body = panel(-ITEM_W / 2, y0, ITEM_W, ITEM_H, 16) + title("WAR ITEMS", y0, ITEM_W)
    body += text("Tap an item to use one now.", x=-ITEM_W / 2 + 20, y=y0 + 58, w=ITEM_W - 40, h=22, size=15,
                 align="center", color=LABEL)
    tiles = [("potionButton", "Healing Potion", potion_icon, "healingPotionTxt"),
             ("dragonBallButton", "Dragon Ball", dragon_ball_icon, "dragonBallTxt"),
             ("crystalButton", "Crystal", crystal_icon, "crystalTxt")]
    for i, (name, label, icon, count) in enumerate(tiles):
        x = -ITEM_W / 2 + 35 + i * (TILE_W + 25)
        body += group(item_tile(name, label, icon), name=name, x=x, y=y0 + 92)
        body += text("x 0", name=count, x=x, y=y0 + 92 + TILE_H + 8, w=TILE_W, h=30, size=22, bold=True,
                     align="center", color=GOLD_LIGHT)
    body += instance("_InWarCloseButton", name="closeBtn", x=0, y=y0 + ITEM_H - 50)
    return symbol("_UseItemWindow", body, comment="The war items, %d by %d units around its centre." % (ITEM_W, ITEM_H))


def main():
    symbols = [artkit.button(cls, label, w, h, colours) for cls, label, w, h, colours in BUTTONS]
    symbols += [board(), fighter_row(), option_window(), use_item_window()]
    write_module("inwar", "The in-war board, its fighter rows, the war options and the war items: written by "
                 "assets/sources/make_inwar_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
