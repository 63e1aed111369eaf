#!/usr/bin/env python3
"""Writes assets/lib/swfList/hire.xml, the art of hiring allies: the hire screen _HireAllyScreen
(homeBtn, searchButton, the cost label hireCost, the page label pageNumber, the page buttons
backButton and nextButton with their disabled looks backButtonDisable and nextButtonDisable, and the
list viewport alliesContainer, which stacks _AllyInfo rows), the search window _SearchHireAllyWindow
(the inputs dragonBallNumber and allyName with searchByDragonBallButton and searchByNameButton, and
closeButton) and the profile's hire offer _HireValueWindow (nameTxt, hireValueDragonBallTxt,
hireValueGoldlTxt, hireBtn and cancelBtn), in the palette of the home hub's art.

The screen is drawn in stage units (it stands at the origin of the home screen); its list viewport
is as wide as an ally row. The two windows are drawn around their centre, as every window is.

Run from the repository root: python3 assets/sources/make_hire_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, MUTED, button, el, group, instance, panel, rect, shadow,
                    symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 6, 168, 628, 684
ROW_W = 560
LIST_X, LIST_Y, LIST_H = 40, 336, 416
GREEN_PAIR = ("#3E8A52", "#24603A")
RED_PAIR = ("#A8432F", "#6E2418")
GREY_PAIR = ("#4A4F60", "#2C303C")


def title(label, x, y, w):
    return (rect(x=x, y=y, w=w, h=36, radius=12, gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
            + el("text", label + shadow(), x=x, y=y + 5, w=w, h=28, size=20, bold=True, align="center",
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False))


def disabled(cls, label, w, h):
    """A page button's disabled look: the same shape, greyed, with no states."""
    body = (rect(x=-w / 2, y=-h / 2, w=w, h=h, radius=14, gradient=GREY_PAIR[0] + "," + GREY_PAIR[1], stroke=MUTED,
                 strokeWidth=2)
            + el("text", label, x=-w / 2, y=-13, w=w, h=28, size=19, bold=True, align="center", color=MUTED,
                 selectable=False, mouseEnabled=False))
    return symbol(cls, body, comment="A page button that cannot be pressed.")


def hire_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title("HIRE ALLIES", SCREEN_X + 170, SCREEN_Y + 10, SCREEN_W - 340)
    body += instance("_HireHomeButton", name="homeBtn", x=SCREEN_X + 70, y=SCREEN_Y + 28)
    body += instance("_HireSearchButton", name="searchButton", x=SCREEN_X + SCREEN_W - 70, y=SCREEN_Y + 28)
    cy = SCREEN_Y + 66
    body += rect(x=LIST_X, y=cy, w=ROW_W, h=64, radius=14, fill=DARK, stroke=GOLD, strokeWidth=1, strokeAlpha=0.6)
    body += text("Cost of a hire", x=LIST_X + 16, y=cy + 6, w=260, h=20, size=13, color=LABEL)
    body += text("", name="hireCost", x=LIST_X + 16, y=cy + 26, w=300, h=30, size=21, bold=True, color=GOLD_LIGHT)
    body += text("", name="pageNumber", x=LIST_X + ROW_W - 196, y=cy + 18, w=180, h=30, size=19, bold=True,
                 align="right", color=LIGHT)
    body += text("Players for hire", x=LIST_X, y=LIST_Y - 30, w=300, h=22, size=15, bold=True, color=GOLD_LIGHT)
    body += rect(x=LIST_X - 6, y=LIST_Y - 6, w=ROW_W + 12, h=LIST_H + 12, radius=12, fill="#000000",
                 fillAlpha=0.35, stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += group(rect(w=ROW_W, h=LIST_H, fill="#000000", fillAlpha=0), name="alliesContainer", x=LIST_X, y=LIST_Y)
    by = SCREEN_Y + SCREEN_H - 46
    body += instance("_HireBackButtonDisable", name="backButtonDisable", x=SCREEN_X + 150, y=by)
    body += instance("_HireBackButton", name="backButton", x=SCREEN_X + 150, y=by)
    body += instance("_HireNextButtonDisable", name="nextButtonDisable", x=SCREEN_X + SCREEN_W - 150, y=by)
    body += instance("_HireNextButton", name="nextButton", x=SCREEN_X + SCREEN_W - 150, y=by)
    return symbol("_HireAllyScreen", body, comment="The hire screen, in stage units.")


def input_line(caption, name, chars, y, w=300):
    body = text(caption, x=-200, y=y, w=400, h=22, size=15, color=LABEL)
    body += rect(x=-200, y=y + 26, w=w, h=38, radius=8, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += text("", name=name, x=-192, y=y + 32, w=w - 16, h=28, size=18, color=LIGHT, input=True, maxChars=chars,
                 selectable=True, mouseEnabled=True)
    return body


def search_window():
    w, h = 480, 420
    body = panel(-w / 2, -h / 2, w, h)
    body += title("FIND ALLIES", -140, -h / 2 + 12, 280)
    body += input_line("Dragon balls a hire costs (up to 4 digits)", "dragonBallNumber", 4, -140, w=160)
    body += instance("_HireSearchByCostButton", name="searchByDragonBallButton", x=110, y=-95)
    body += input_line("Player name", "allyName", 30, -30, w=400)
    body += instance("_HireSearchByNameButton", name="searchByNameButton", x=0, y=80)
    body += instance("_HireCloseButton", name="closeButton", x=0, y=h / 2 - 44)
    return symbol("_SearchHireAllyWindow", body, comment="The hire search window, around its centre.")


def value_window():
    w, h = 460, 330
    body = panel(-w / 2, -h / 2, w, h)
    body += title("HIRE AS ALLY", -140, -h / 2 + 12, 280)
    body += text("", name="nameTxt", x=-200, y=-100, w=400, h=30, size=21, bold=True, align="center", color=LIGHT)
    body += rect(x=-200, y=-58, w=400, h=100, radius=12, fill=DARK, stroke=GOLD, strokeWidth=1, strokeAlpha=0.6)
    body += text("Hire value", x=-200, y=-52, w=400, h=20, size=13, align="center", color=LABEL)
    body += text("", name="hireValueDragonBallTxt", x=-200, y=-30, w=400, h=28, size=19, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("", name="hireValueGoldlTxt", x=-200, y=2, w=400, h=28, size=19, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += instance("_HireValueCancelButton", name="cancelBtn", x=-105, y=h / 2 - 52)
    body += instance("_HireValueHireButton", name="hireBtn", x=105, y=h / 2 - 52)
    return symbol("_HireValueWindow", body, comment="The profile's hire offer, around its centre.")


def main():
    symbols = [
        button("_HireHomeButton", "Home", w=110, h=44, colours=RED_PAIR),
        button("_HireSearchButton", "Search", w=110, h=44),
        button("_HireBackButton", "Back", w=200, h=54),
        disabled("_HireBackButtonDisable", "Back", 200, 54),
        button("_HireNextButton", "Next", w=200, h=54),
        disabled("_HireNextButtonDisable", "Next", 200, 54),
        hire_screen(),
        button("_HireSearchByCostButton", "By cost", w=170, h=46, colours=GREEN_PAIR),
        button("_HireSearchByNameButton", "By name", w=200, h=50, colours=GREEN_PAIR),
        button("_HireCloseButton", "Close", w=170, h=46, colours=RED_PAIR),
        search_window(),
        button("_HireValueCancelButton", "Cancel", w=170, h=50, colours=RED_PAIR),
        button("_HireValueHireButton", "Hire", w=170, h=50, colours=GREEN_PAIR),
        value_window(),
    ]
    write_module("hire", "Hiring allies: written by assets/sources/make_hire_art.py; edit that script, not this "
                 "file.", "".join(symbols))


if __name__ == "__main__":
    main()
