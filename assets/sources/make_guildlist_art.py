#!/usr/bin/env python3
"""Writes assets/lib/swfList/guildlist.xml, the art of the guild list: the list screen _GuildBoard
(the list viewport guildContainer, which stacks _WelcomeGuildRenderer rows; the inline name field
searchInput on its background inputBackground; searchButton, homeButton, backToGuildBtn and
createGuildBtn), the list row _WelcomeGuildRenderer (a clip of two frames, the two row backgrounds,
each holding the name guildNameTxt and the hover clip linkBtn, frame 1 normal and 2 while the
pointer is over the row), the search window _SearchGuildWindow (searchInput, searchButton,
backButton) and the creation window _CreateNewGuildWindow (the name box typeNameGuildBox holding
its field inputContent, createNewBtn and closeBtn), in the palette of the home hub's art.

Every name field takes at most 30 characters, the width of a guild name on the wire.

The screen is drawn in stage units (it stands at the origin of the home screen). The list screen
moves searchButton itself: to x 80 over the field's place when the player is in no guild (the field
is hidden then), to x 416, just after the field, otherwise; both positions are the button's centre,
so the field ends left of 416 minus half the button. The row is drawn from its top-left corner at
the width of the list viewport; the two windows are drawn around their centre, as every window is.

Run from the repository root: python3 assets/sources/make_guildlist_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, MUTED, button, el, frame, group, instance, panel, path,
                    rect, shadow, symbol, text, write_module)

NAME_CHARS = 30
SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 6, 168, 628, 684
SEARCH_Y = SCREEN_Y + 96
SEARCH_BTN_W, SEARCH_BTN_H = 120, 48
FIELD_X, FIELD_W = 26, 318  # ends at 344, left of the in-guild search button (416 - 60)
SIDE_BTN_X, SIDE_BTN_W = 548, 150
LIST_X, LIST_Y, LIST_W = 40, SEARCH_Y + 74, 560
LIST_H = SCREEN_Y + SCREEN_H - 96 - LIST_Y
ROW_W, ROW_H = LIST_W, 66
GREEN_PAIR = ("#3E8A52", "#24603A")
RED_PAIR = ("#A8432F", "#6E2418")
BROWN_PAIR = ("#8A6A3E", "#5A4224")


def title(label, x, y, w):
    return (rect(x=x, y=y, w=w, h=40, radius=12, gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
            + el("text", label + shadow(), x=x, y=y + 6, w=w, h=30, size=22, bold=True, align="center",
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False))


def banner(x, y):
    """A small guild pennant beside the title."""
    return (rect(x=x - 2, y=y - 18, w=4, h=40, fill=GOLD)
            + path([(x + 2, y - 16), (x + 30, y - 16), (x + 22, y - 4), (x + 30, y + 8), (x + 2, y + 8)],
                   gradient="#B8453A,#6E2418", stroke=DARK, strokeWidth=1))


def name_field(name, x, y, w, h=44):
    """An input field of at most NAME_CHARS characters, its text inset in its box."""
    return text("", name=name, x=x + 10, y=y + (h - 28) / 2, w=w - 20, h=28, size=18, color=LIGHT, input=True,
                maxChars=NAME_CHARS, selectable=True, mouseEnabled=True)


def guild_board():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title("GUILDS OF THE REALM", SCREEN_X + 134, SCREEN_Y + 14, SCREEN_W - 268)
    body += banner(SCREEN_X + 104, SCREEN_Y + 36) + banner(SCREEN_X + SCREEN_W - 136, SCREEN_Y + 36)
    body += text("Pick a guild to see its page, or find one by name", x=SCREEN_X + 30, y=SCREEN_Y + 62,
                 w=SCREEN_W - 60, h=22, size=14, align="center", color=LABEL)
    body += group(rect(w=FIELD_W, h=SEARCH_BTN_H, radius=10, fill=DARK, stroke=GOLD, strokeWidth=1.2),
                  name="inputBackground", x=FIELD_X, y=SEARCH_Y)
    body += name_field("searchInput", FIELD_X, SEARCH_Y + 2, FIELD_W)
    body += instance("_GuildSearchButton", name="searchButton", x=416, y=SEARCH_Y + SEARCH_BTN_H / 2)
    body += instance("_GuildBackToGuildButton", name="backToGuildBtn", x=SIDE_BTN_X, y=SEARCH_Y + SEARCH_BTN_H / 2)
    body += instance("_GuildCreateButton", name="createGuildBtn", x=SIDE_BTN_X, y=SEARCH_Y + SEARCH_BTN_H / 2)
    # The viewport's own backing, still while the rows scroll.
    body += rect(x=LIST_X - 6, y=LIST_Y - 6, w=LIST_W + 12, h=LIST_H + 12, radius=12, fill="#000000",
                 fillAlpha=0.35, stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += group(rect(w=LIST_W, h=LIST_H, fill="#000000", fillAlpha=0), name="guildContainer", x=LIST_X,
                  y=LIST_Y)
    body += instance("_GuildHomeButton", name="homeButton", x=SCREEN_X + SCREEN_W / 2, y=SCREEN_Y + SCREEN_H - 46)
    return symbol("_GuildBoard", body, comment="The guild list, in stage units.")


def row_link():
    arrow = path([(ROW_W - 40, ROW_H / 2 - 10), (ROW_W - 28, ROW_H / 2 - 1), (ROW_W - 40, ROW_H / 2 + 8)],
                 close=False, stroke=GOLD_LIGHT, strokeWidth=3)
    normal = frame(rect(x=4, y=2, w=ROW_W - 8, h=ROW_H - 6, radius=12, fill="#FFFFFF", fillAlpha=0) + arrow)
    over = frame(rect(x=4, y=2, w=ROW_W - 8, h=ROW_H - 6, radius=12, fill="#FFFFFF", fillAlpha=0.10,
                      stroke=GOLD_LIGHT, strokeWidth=2) + arrow)
    return symbol("_WelcomeGuildRowLink", normal + over, kind="clip",
                  comment="A row's hover face: frame 1 normal, frame 2 while the pointer is over the row.")


def guild_row():
    def shade(top, bottom):
        crest = (rect(x=22, y=ROW_H / 2 - 17, w=28, h=30, radius=6, gradient="#E2B650,#8A6420", stroke=DARK,
                      strokeWidth=1.5)
                 + path([(26, ROW_H / 2 + 9), (36, ROW_H / 2 + 20), (46, ROW_H / 2 + 9)], fill="#8A6420"))
        return frame(rect(x=4, y=2, w=ROW_W - 8, h=ROW_H - 6, radius=12, gradient=top + "," + bottom, stroke=GOLD,
                          strokeWidth=1, strokeAlpha=0.6)
                     + crest
                     + text("", name="guildNameTxt", x=66, y=ROW_H / 2 - 17, w=ROW_W - 130, h=30, size=20,
                            bold=True, color=GOLD_LIGHT)
                     + instance("_WelcomeGuildRowLink", name="linkBtn"))
    return symbol("_WelcomeGuildRenderer", shade("#26305A", "#141B36") + shade("#34406E", "#1C2546"), kind="clip",
                  comment="One guild row, %d by %d units from its top-left corner: frame 1 for even rows, "
                          "frame 2 for odd ones." % (ROW_W, ROW_H))


def search_window():
    w, h = 480, 300
    body = panel(-w / 2, -h / 2, w, h)
    body += title("FIND A GUILD", -140, -h / 2 + 14, 280)
    body += text("Guild name", x=-200, y=-70, w=400, h=22, size=15, color=LABEL)
    body += rect(x=-200, y=-44, w=400, h=44, radius=8, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += name_field("searchInput", -200, -44, 400)
    body += instance("_GuildWindowBackButton", name="backButton", x=-105, y=h / 2 - 52)
    body += instance("_GuildWindowSearchButton", name="searchButton", x=105, y=h / 2 - 52)
    return symbol("_SearchGuildWindow", body, comment="The guild search window, around its centre.")


def create_window():
    w, h = 500, 340
    body = panel(-w / 2, -h / 2, w, h)
    body += title("FOUND A GUILD", -150, -h / 2 + 14, 300)
    body += text("Name your guild (up to %d characters)" % NAME_CHARS, x=-210, y=-84, w=420, h=22, size=15,
                 color=LABEL)
    box = rect(w=420, h=44, radius=8, fill=DARK, stroke=GOLD, strokeWidth=1.2) + name_field("inputContent", 0, 0, 420)
    body += group(box, name="typeNameGuildBox", x=-210, y=-56)
    body += text("Every guild name in the realm is unique.", x=-210, y=0, w=420,
                 h=40, size=13, color=MUTED, multiline=True, wordWrap=True)
    body += instance("_GuildWindowCloseButton", name="closeBtn", x=-110, y=h / 2 - 52)
    body += instance("_GuildWindowCreateButton", name="createNewBtn", x=110, y=h / 2 - 52)
    return symbol("_CreateNewGuildWindow", body, comment="The guild creation window, around its centre.")


def main():
    symbols = [
        button("_GuildSearchButton", "Search", w=SEARCH_BTN_W, h=SEARCH_BTN_H),
        button("_GuildBackToGuildButton", "My guild", w=SIDE_BTN_W, h=SEARCH_BTN_H, colours=GREEN_PAIR),
        button("_GuildCreateButton", "Create", w=SIDE_BTN_W, h=SEARCH_BTN_H, colours=GREEN_PAIR),
        button("_GuildHomeButton", "Home", w=200, h=56, colours=BROWN_PAIR),
        guild_board(),
        row_link(),
        guild_row(),
        button("_GuildWindowBackButton", "Back", w=170, h=50, colours=RED_PAIR),
        button("_GuildWindowSearchButton", "Search", w=170, h=50, colours=GREEN_PAIR),
        search_window(),
        button("_GuildWindowCloseButton", "Close", w=170, h=50, colours=RED_PAIR),
        button("_GuildWindowCreateButton", "Create", w=170, h=50, colours=GREEN_PAIR),
        create_window(),
    ]
    write_module("guildlist", "The guild list, its rows and its search and creation windows: written by "
                 "assets/sources/make_guildlist_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
