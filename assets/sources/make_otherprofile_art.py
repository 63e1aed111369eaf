#!/usr/bin/env python3
"""Writes assets/lib/swfList/otherProfile.xml: the art of another player's profile board
_OtherProfilePlayer, laid over the home hub: the name in the title band (nameTitle) and on the
card (nameTxt), guild, class and level texts, the elite badge elitPackPro, the figure's place
_characterLayer with its marker characterPosition, the four actions btnAttack, btnCast, btnSteal and
btnSpecial, the links profileBtn, guildBtn, hireBtn, allyBtn, myAuctionBtn and wallBtn, the stats
panel rightMenu (its back button menuBtn, the sheet rightMenuChild scrolled in
rightMenuChildContainer, and the frame overBorder kept on top) and the close button closeBtn.

The board is drawn in stage units. The sheet is the own profile's statistics panel.

Run from the repository root: python3 assets/sources/make_otherprofile_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, MUTED, button, el, group, instance, panel, rect, shadow,
                    symbol, text, write_module)
from make_profile_art import statistics_panel

BOARD_X, BOARD_Y, BOARD_W, BOARD_H = 10, 150, 620, 700
FIGURE_X, FIGURE_Y, FIGURE_W, FIGURE_H = 30, 270, 424, 440
MENU_X, MENU_Y, MENU_W, MENU_H = 262, 262, 360, 420
LINK_W = 150


def title_band():
    x, w = BOARD_X + 120, BOARD_W - 240
    body = rect(x=x, y=BOARD_Y + 12, w=w, h=38, radius=12, gradient="#2A365E,#161E38", stroke=GOLD,
                strokeWidth=1.5)
    body += el("text", shadow(), name="nameTitle", x=x, y=BOARD_Y + 17, w=w, h=30, size=21, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    return body


def card():
    """The name, guild, class and level beside the elite badge."""
    x, y = BOARD_X + 24, BOARD_Y + 62
    body = rect(x=x, y=y, w=BOARD_W - 48, h=48, radius=10, fill=DARK, fillAlpha=0.6, stroke=GOLD,
                strokeWidth=1, strokeAlpha=0.5)
    body += text("", name="nameTxt", x=x + 10, y=y + 4, w=230, h=24, size=17, bold=True, color="#FFFFFF")
    body += text("", name="guildTxt", x=x + 10, y=y + 25, w=230, h=20, size=13, color=LABEL)
    body += text("Class", x=x + 250, y=y + 4, w=60, h=18, size=12, color=MUTED)
    body += text("", name="classTxt", x=x + 250, y=y + 21, w=100, h=22, size=15, bold=True, color=LIGHT)
    body += text("Level", x=x + 360, y=y + 4, w=60, h=18, size=12, color=MUTED)
    body += text("", name="levelTxt", x=x + 360, y=y + 21, w=60, h=22, size=15, bold=True, color=GOLD_LIGHT)
    badge = (rect(w=92, h=30, radius=15, gradient="#E8C25A,#9A7420", stroke="#FFF0B0", strokeWidth=1.5)
             + text("ELITE", x=0, y=5, w=92, h=22, size=15, bold=True, align="center", color=DARK))
    body += group(badge, name="elitPackPro", x=x + BOARD_W - 48 - 104, y=y + 9, mouseEnabled=False)
    return body


def figure_place():
    body = rect(x=FIGURE_X - 6, y=FIGURE_Y - 6, w=FIGURE_W + 12, h=FIGURE_H + 12, radius=14,
                gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.2, strokeAlpha=0.6)
    body += group(rect(w=FIGURE_W, h=FIGURE_H, fill="#000000", fillAlpha=0), name="_characterLayer",
                  x=FIGURE_X, y=FIGURE_Y)
    body += group(rect(w=8, h=8, fill="#FF00FF"), name="characterPosition", x=FIGURE_X + 20, y=FIGURE_Y + 10,
                  alpha=0, mouseEnabled=False)
    body += text("Tap the figure for the full view", x=FIGURE_X, y=FIGURE_Y + FIGURE_H + 8, w=FIGURE_W, h=18,
                 size=12, align="center", color=MUTED)
    return body


def links():
    """The link column at the right edge, clear of the figure's ring and necklace places; wallBtn stays
    below the stats panel."""
    x = BOARD_X + BOARD_W - 22 - LINK_W / 2
    names = [("profileBtn", "Stats"), ("guildBtn", "Guild"), ("hireBtn", "Hire"), ("allyBtn", "Allies"),
             ("myAuctionBtn", "Auctions")]
    body = ""
    for i, (name, _) in enumerate(names):
        body += instance("_OtherProfile_" + name, name=name, x=x, y=MENU_Y + 40 + i * 74)
    body += instance("_OtherProfile_wallBtn", name="wallBtn", x=x, y=MENU_Y + MENU_H + 30)
    return body


def right_menu():
    body = rect(w=MENU_W, h=MENU_H, radius=14, gradient="#1E2848,#0E1428", stroke=GOLD, strokeWidth=1.5)
    body += group(rect(w=MENU_W - 8, h=MENU_H - 70, fill="#000000", fillAlpha=0), name="rightMenuChildContainer",
                  x=4, y=10)
    body += group(statistics_panel(), name="rightMenuChild", x=4, y=10)
    # The frame of the scrolling area only: the back button below it stays tappable.
    body += group(rect(w=MENU_W, h=MENU_H - 62, radius=14, fill="#000000", fillAlpha=0, stroke=GOLD_LIGHT,
                       strokeWidth=2), name="overBorder", mouseEnabled=False)
    body += instance("_OtherProfile_menuBtn", name="menuBtn", x=MENU_W / 2, y=MENU_H - 30)
    return group(body, name="rightMenu", x=MENU_X, y=MENU_Y)


def actions():
    body = ""
    names = ["btnAttack", "btnCast", "btnSteal", "btnSpecial"]
    step = (BOARD_W - 40) / 4
    for i, name in enumerate(names):
        body += instance("_OtherProfile_" + name, name=name, x=BOARD_X + 20 + step * (i + 0.5),
                         y=BOARD_Y + BOARD_H - 42)
    return body


def close_button():
    body = (rect(x=-20, y=-20, w=40, h=40, radius=20, gradient="#B5483A,#7A2A22", stroke=GOLD, strokeWidth=2)
            + text("X", x=-20, y=-12, w=40, h=24, size=18, bold=True, align="center", color=LIGHT))
    return symbol("_OtherProfile_closeBtn", "<up>%s</up><over>%s</over><down>%s</down>" % (body, body, body),
                  "button")


def board():
    body = panel(BOARD_X, BOARD_Y, BOARD_W, BOARD_H)
    body += title_band() + card() + figure_place() + links() + right_menu() + actions()
    body += instance("_OtherProfile_closeBtn", name="closeBtn", x=BOARD_X + BOARD_W - 30, y=BOARD_Y + 30)
    return symbol("_OtherProfilePlayer", body, comment="Another player's profile board, in stage units.")


def main():
    red, green, blue, violet = ("#A8432F", "#6E2418"), ("#3E8A52", "#24603A"), ("#3A5BA8", "#1E3470"), \
        ("#7A4FA8", "#48287A")
    symbols = [
        button("_OtherProfile_btnAttack", "Attack", w=130, h=52, colours=red),
        button("_OtherProfile_btnCast", "Cast", w=130, h=52, colours=violet),
        button("_OtherProfile_btnSteal", "Steal", w=130, h=52, colours=green),
        button("_OtherProfile_btnSpecial", "Special", w=130, h=52),
        button("_OtherProfile_profileBtn", "Stats", w=LINK_W, h=54, colours=blue),
        button("_OtherProfile_guildBtn", "Guild", w=LINK_W, h=54, colours=blue),
        button("_OtherProfile_hireBtn", "Hire", w=LINK_W, h=54, colours=green),
        button("_OtherProfile_allyBtn", "Allies", w=LINK_W, h=54, colours=blue),
        button("_OtherProfile_myAuctionBtn", "Auctions", w=LINK_W, h=54, colours=blue),
        button("_OtherProfile_wallBtn", "Wall", w=LINK_W, h=54, colours=violet),
        button("_OtherProfile_menuBtn", "Back", w=160, h=44, colours=blue),
        close_button(),
        board(),
    ]
    write_module("otherProfile", "Another player's profile board: written by "
                 "assets/sources/make_otherprofile_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
