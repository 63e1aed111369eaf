#!/usr/bin/env python3
"""Writes assets/lib/swfList/leaderboard.xml, the art of the leaderboards: the board _LeaderBoard
(the title titleList, the four tabs _warriorBtn, _druidBtn, _rogueBtn and _guildBtn, each with its
text part label reading Warrior, Druid, Rogue and Guild, the list viewport list and the home button
homeButton) and the list row _LeaderBoardListSkin (the background clip leaderBoardBG, frame 1 for
even ranks and 2 for odd ones; the hover clip linkBtn, frame 1 normal and 2 while the pointer is
over the row; the texts orderNumber, levelTxt, nameTxt and attackTxt), in the palette of the home
hub's art.

The board is drawn in stage units (it stands at the origin of the home screen); a row is drawn from
its top-left corner at the width of the list viewport. Tab labels are white; the board turns the
selected one yellow.

Run from the repository root: python3 assets/sources/make_leaderboard_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, circle, frame, group,
                    instance, panel, path, rect, shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
TAB_Y, TAB_W, TAB_H, TAB_GAP = SCREEN_Y + 128, 132, 50, 8
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 40, 192 + 0, 560, 0  # filled in below
VIEW_Y = TAB_Y + TAB_H + 14
VIEW_H = SCREEN_Y + SCREEN_H - 84 - VIEW_Y
ROW_W, ROW_H = VIEW_W, 78
TABS = [("_warriorBtn", "Warrior"), ("_druidBtn", "Druid"), ("_rogueBtn", "Rogue"), ("_guildBtn", "Guild")]


def crown(x, y):
    return path([(x - 22, y + 12), (x - 26, y - 12), (x - 12, y), (x, y - 18), (x + 12, y), (x + 26, y - 12),
                 (x + 22, y + 12)], gradient="#F1D58A,#B8862E", stroke=DARK, strokeWidth=1.5)


def title_plate():
    body = rect(x=SCREEN_X + 90, y=SCREEN_Y + 18, w=SCREEN_W - 180, h=52, radius=12, gradient="#2A365E,#161E38",
                stroke=GOLD, strokeWidth=1.5)
    body += crown(SCREEN_X + 124, SCREEN_Y + 46) + crown(SCREEN_X + SCREEN_W - 124, SCREEN_Y + 46)
    body += text("Most Powerful Warrior", name="titleList", x=SCREEN_X + 150, y=SCREEN_Y + 28, w=SCREEN_W - 300,
                 h=34, size=23, bold=True, align="center", color=GOLD_LIGHT)
    body += text("The strongest heroes and guilds of the realm", x=SCREEN_X + 40, y=SCREEN_Y + 82,
                 w=SCREEN_W - 80, h=26, size=15, align="center", color=LABEL)
    return body


def tab(name, label, x):
    face = (rect(x=2, y=4, w=TAB_W, h=TAB_H, radius=12, fill="#000000", fillAlpha=0.4)
            + rect(w=TAB_W, h=TAB_H, radius=12, gradient=BLUE_TOP + "," + BLUE_BOTTOM, stroke=GOLD, strokeWidth=2)
            + rect(x=6, y=4, w=TAB_W - 12, h=TAB_H * 0.36, radius=8, fill="#FFFFFF", fillAlpha=0.10))
    caption = text(label, filters=shadow(), name="label", x=0, y=12, w=TAB_W, h=28, size=19, bold=True,
                   align="center", color="#FFFFFF")
    return group(face + caption, name=name, x=x, y=TAB_Y)


def tabs():
    total = len(TABS) * TAB_W + (len(TABS) - 1) * TAB_GAP
    x0 = SCREEN_X + (SCREEN_W - total) / 2
    return "".join(tab(name, label, x0 + i * (TAB_W + TAB_GAP)) for i, (name, label) in enumerate(TABS))


def leader_board():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H) + title_plate() + tabs()
    # The viewport's own backing, still while the rows scroll.
    body += group(rect(w=VIEW_W, h=VIEW_H, radius=14, fill=DARK, fillAlpha=0.75, stroke=GOLD, strokeWidth=1,
                       strokeAlpha=0.5), name="list", x=VIEW_X, y=VIEW_Y)
    body += instance("_LeaderBoardHomeButton", name="homeButton", x=SCREEN_X + SCREEN_W / 2,
                     y=SCREEN_Y + SCREEN_H - 44)
    return symbol("_LeaderBoard", body, comment="The leaderboards, in stage units.")


def row_background():
    def shade(top, bottom):
        return frame(rect(x=4, y=2, w=ROW_W - 8, h=ROW_H - 6, radius=12, gradient=top + "," + bottom, stroke=GOLD,
                          strokeWidth=1, strokeAlpha=0.6))
    return symbol("_LeaderBoardRowBG", shade("#26305A", "#141B36") + shade("#34406E", "#1C2546"), kind="clip",
                  comment="A row's background: frame 1 for even ranks, frame 2 for odd ones.")


def row_link():
    normal = frame(rect(x=4, y=2, w=ROW_W - 8, h=ROW_H - 6, radius=12, fill="#FFFFFF", fillAlpha=0))
    over = frame(rect(x=4, y=2, w=ROW_W - 8, h=ROW_H - 6, radius=12, fill="#FFFFFF", fillAlpha=0.10,
                      stroke=GOLD_LIGHT, strokeWidth=2))
    return symbol("_LeaderBoardRowLink", normal + over, kind="clip",
                  comment="A row's hover face: frame 1 normal, frame 2 while the pointer is over the row.")


def list_skin():
    badge = circle(x=42, y=ROW_H / 2 - 1, r=26, gradient="#E2B650,#8A6420", stroke=DARK, strokeWidth=1.5)
    parts = (text("", name="orderNumber", x=12, y=ROW_H / 2 - 15, w=60, h=28, size=19, bold=True, align="center",
                  color=DARK)
             + text("", name="nameTxt", x=86, y=10, w=300, h=28, size=20, bold=True, color=GOLD_LIGHT)
             + text("", name="levelTxt", x=86, y=42, w=300, h=24, size=16, bold=True, color=GREEN)
             + text("", name="attackTxt", x=ROW_W - 250, y=ROW_H / 2 - 13, w=230, h=26, size=16, bold=True,
                    align="right", color=LIGHT))
    body = (instance("_LeaderBoardRowBG", name="leaderBoardBG") + instance("_LeaderBoardRowLink", name="linkBtn")
            + badge + parts)
    return symbol("_LeaderBoardListSkin", body,
                  comment="One leaderboard row, %d by %d units from its top-left corner." % (ROW_W, ROW_H))


def main():
    symbols = [artkit.button("_LeaderBoardHomeButton", "Home", 200, 56, ("#8A6A3E", "#5A4224")),
               leader_board(), row_background(), row_link(), list_skin()]
    write_module("leaderboard", "The leaderboards and their rows: written by "
                 "assets/sources/make_leaderboard_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
