#!/usr/bin/env python3
"""Writes assets/lib/swfList/nav.xml, the art of the home hub's navigation pieces: the header menu
_HeaderMenuBG (five two-frame buttons and the player-search box), the event log's screen
_LogListTabBG (panel, title and back button), its list box _homeLogBox (the viewport
logContainer) and one log row _CloseBoxBG (text, time and the view button), in the palette of
the HUD art.

The event log lies in the home screen's small-screen layer at its origin, between the player card
(above y 160) and the bottom bar (below y 860).

Run from the repository root: python3 assets/sources/make_nav_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, PANEL_BOTTOM,
                    PANEL_TOP, circle, el, frame, glow, group, instance, path, rect, shadow, symbol, text,
                    write_module)

# The event log's rows.
ROW = "#18213C"
ROW_EDGE = "#33416E"

# The event log's panel and list, in stage units.
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 16, 168, 608, 688
LIST_X, LIST_Y, LIST_W, LIST_H = 32, 246, 576, 594
ROW_H, ROW_GAP = 92, 8


# ---- header menu -------------------------------------------------------------------------------

MENU_BUTTONS = [  # part, label, x
    ("guildBtn", "Guild", 16),
    ("forumBtn", "Forum", 136),
    ("leadeBoardBtn", "Rankings", 256),
    ("logOutBtn", "Log out", 496),
]
MENU_W, MENU_H = 112, 44


def menu_button_face(label, lit):
    fill = BLUE_TOP if lit else BLUE_BOTTOM
    stroke = GOLD_LIGHT if lit else GOLD
    return (el("rect", glow(GOLD, 10, 1.5) if lit else None, w=MENU_W, h=MENU_H, radius=10, fill=fill, stroke=stroke,
               strokeWidth=2)
            + rect(x=6, y=4, w=MENU_W - 12, h=14, radius=6, fill="#FFFFFF", fillAlpha=0.08)
            + text(label, shadow(), x=0, y=11, w=MENU_W, h=24, size=15, bold=True, align="center",
                   color=GOLD_LIGHT if lit else LIGHT))


def menu_button(label):
    return frame(menu_button_face(label, False), "up") + frame(menu_button_face(label, True), "over")


def header_menu():
    body = (rect(w=640, h=112, gradient=PANEL_TOP + "," + PANEL_BOTTOM, fillAlpha=0.97)
            + rect(y=110, w=640, h=2, fill=GOLD))
    for part, label, x in MENU_BUTTONS:
        body += instance("_HeaderMenuButton_" + part, name=part, x=x, y=10)
    body += instance("_HeaderMenuSound", name="soundOffBtn", x=376, y=10)
    body += group(rect(w=608, h=40, radius=8, fill=PANEL_BOTTOM, stroke="#3A4A78", strokeWidth=2)
                  + circle(x=22, y=19, r=8, stroke=LABEL, strokeWidth=2.5)
                  + path("M 28 25 L 36 33", stroke=LABEL, strokeWidth=3)
                  + el("text", "", name="inputContent", x=44, y=8, w=552, h=28, size=17, color="#FFFFFF",
                       input=True, maxChars=30),
                  name="searchInputHome", x=16, y=62)
    return body


def sound_button():
    face = (rect(w=MENU_W, h=MENU_H, radius=10, fill=BLUE_BOTTOM, stroke=GOLD, strokeWidth=2)
            + rect(x=6, y=4, w=MENU_W - 12, h=14, radius=6, fill="#FFFFFF", fillAlpha=0.08)
            + text("Sound Off", shadow(), name="soundTxt", x=0, y=11, w=MENU_W, h=24, size=15, bold=True,
                   align="center", color="#FFFFFF"))
    return frame(face)


# ---- event log ---------------------------------------------------------------------------------

def back_button():
    def state(fill, stroke, lit):
        return (el("rect", glow(GOLD, 10, 1.5) if lit else None, w=112, h=44, radius=22, fill=fill, stroke=stroke,
                   strokeWidth=2)
                + path("M 30 12 L 18 22 L 30 32", stroke=GOLD_LIGHT, strokeWidth=3.5)
                + text("Back", shadow(), x=36, y=11, w=64, h=24, size=16, bold=True, color=LIGHT))
    up = state(BLUE_BOTTOM, GOLD, False)
    over = state(BLUE_TOP, GOLD_LIGHT, True)
    return el("up", up) + el("over", over) + el("down", state(PANEL_BOTTOM, GOLD_LIGHT, True)) + el("hit", up)


def log_tab():
    x, y, w, h = PANEL_X, PANEL_Y, PANEL_W, PANEL_H
    return (rect(x=x + 4, y=y + 6, w=w, h=h, radius=20, fill="#000000", fillAlpha=0.45)
            + el("rect", glow(GOLD, 8, 0.8), x=x, y=y, w=w, h=h, radius=20,
                 gradient=PANEL_TOP + "," + PANEL_BOTTOM, fillAlpha=0.97, stroke=GOLD, strokeWidth=2)
            + rect(x=x + 10, y=y + 8, w=w - 20, h=22, radius=10, fill="#FFFFFF", fillAlpha=0.05)
            # the logs icon of the HUD, larger, beside the title
            + group(rect(x=-12, y=-16, w=24, h=32, radius=3, fill=GOLD_LIGHT)
                    + rect(x=-7, y=-9, w=14, h=2.5, fill=DARK) + rect(x=-7, y=-3, w=14, h=2.5, fill=DARK)
                    + rect(x=-7, y=3, w=14, h=2.5, fill=DARK) + rect(x=-7, y=9, w=9, h=2.5, fill=DARK),
                    x=238, y=y + 38)
            + text("Event Log", el("dropShadow", distance=2, angle=90, color="#000000", alpha=0.8, blur=4),
                   x=262, y=y + 20, w=200, h=40, size=28, bold=True, color=GOLD_LIGHT)
            + rect(x=x + 20, y=y + 70, w=w - 40, h=2, fill=GOLD, fillAlpha=0.6)
            + instance("_LogBackButton", name="backButton", x=x + 16, y=y + 16))


def log_box():
    viewport = group(rect(w=LIST_W, h=LIST_H, radius=12, fill=DARK, fillAlpha=0.55), name="logContainer",
                     x=LIST_X, y=LIST_Y)
    return viewport


def view_button():
    def state(fill, stroke, lit):
        return (el("rect", glow(GREEN, 8, 1.2) if lit else None, w=104, h=38, radius=19, fill=fill, stroke=stroke,
                   strokeWidth=2)
                + circle(x=24, y=15, r=6, fill=LIGHT) + path("M 14 29 Q 14 21 24 21 Q 34 21 34 29 Z", fill=LIGHT)
                + text("View", shadow(), x=40, y=9, w=56, h=22, size=15, bold=True, color=LIGHT))
    return (el("up", state("#2E5A45", GREEN, False)) + el("over", state("#3A7258", "#C6F0CF", True))
            + el("down", state("#24473A", "#C6F0CF", True)) + el("hit", state("#2E5A45", GREEN, False)))


def close_box():
    return (rect(w=LIST_W, h=ROW_H + ROW_GAP, fill="#000000", fillAlpha=0)
            + rect(x=4, y=4, w=LIST_W - 8, h=ROW_H, radius=10, fill=ROW, stroke=ROW_EDGE, strokeWidth=1.5)
            + rect(x=4, y=14, w=4, h=ROW_H - 20, radius=2, fill=GOLD)
            + text("", name="txt", x=20, y=10, w=430, h=52, size=15, color=LIGHT, multiline=True, wordWrap=True)
            # a small clock before the time
            + circle(x=27, y=76, r=6, stroke=MUTED, strokeWidth=1.5)
            + path("M 27 72 L 27 76 L 30 78", stroke=MUTED, strokeWidth=1.5)
            + text("", name="time", x=38, y=66, w=300, h=22, size=13, italic=True, color=MUTED)
            + instance("_LogViewButton", name="viewButton", x=462, y=31))


def main():
    out = []
    for part, label, _ in MENU_BUTTONS:
        out.append(symbol("_HeaderMenuButton_" + part, menu_button(label), "clip"))
    out.append(symbol("_HeaderMenuSound", sound_button(), "clip"))
    out.append(symbol("_HeaderMenuBG", header_menu(), comment="The header menu, 640 x 112; never shown by the hub."))
    out.append(symbol("_LogBackButton", back_button(), "button"))
    out.append(symbol("_LogListTabBG", log_tab(), comment="The event log's panel, placed at the stage origin."))
    out.append(symbol("_homeLogBox", log_box(), comment="The viewport of the event log's list."))
    out.append(symbol("_LogViewButton", view_button(), "button"))
    out.append(symbol("_CloseBoxBG", close_box(), comment="One event-log row, %d units high." % (ROW_H + ROW_GAP)))
    write_module("nav", "The home hub's header menu and event log: written by assets/sources/make_nav_art.py; "
                        "edit that script, not this file.", "".join(out))


if __name__ == "__main__":
    main()
