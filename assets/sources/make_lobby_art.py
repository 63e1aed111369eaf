#!/usr/bin/env python3
"""Writes assets/lib/swfList/lobby.xml, the art of the party lobby: the screen _LobbyToPartyScreen
(the monster's picture area monsterContainer, its name and level, the player count playerNumber, the
count-down abadonTime, the leader's place leaderPosition and the seven numbered places point1 to
point7 of the other fighter cards, each drawn as an empty slot behind its card, the leader's start
button startButton, the members' greyed start startButtonDisable and the abandon button
abadonButton), in the palette of the home hub's art.

The screen is drawn in stage units (it stands at the origin of the home screen, inside the hub's
frame); the places are the top-left corners of the 300 by 112 fighter cards.

Run from the repository root: python3 assets/sources/make_lobby_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (button, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, MUTED, el, group, panel, rect, shadow, symbol, text,
                    write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 6, 168, 628, 684
CARD_W, CARD_H = 300, 112
GRID_X = (14, 326)
GRID_Y0, GRID_STEP = 318, 117
PICTURE = 80
BUTTON_Y = 816
ABADON_X, START_X = 174, 466


def places():
    """Top-left corners of the eight card places: the leader's first, then point1 to point7."""
    out = []
    for row in range(4):
        for col in range(2):
            out.append((GRID_X[col], GRID_Y0 + row * GRID_STEP))
    return out


def slot(x, y, leader):
    """The empty place behind a card: a faint frame, gold for the leader's."""
    edge = GOLD if leader else MUTED
    body = rect(x=x, y=y, w=CARD_W, h=CARD_H, radius=14, fill=DARK, fillAlpha=0.55, stroke=edge,
                strokeWidth=1.5 if leader else 1, strokeAlpha=0.8 if leader else 0.45)
    label = "LEADER" if leader else "Waiting for a player"
    body += text(label, x=x, y=y + CARD_H / 2 - 12, w=CARD_W, h=24, size=15, bold=leader, align="center",
                 color=GOLD if leader else MUTED)
    return body


def marker(name, x, y):
    return group(rect(w=8, h=8, fill="#FF00FF", fillAlpha=0.6), name=name, x=x, y=y, mouseEnabled=False)


def lobby_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    # title band
    body += rect(x=SCREEN_X + 170, y=SCREEN_Y + 10, w=SCREEN_W - 340, h=36, radius=12,
                 gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
    body += el("text", "PARTY LOBBY" + shadow(), x=SCREEN_X + 170, y=SCREEN_Y + 15, w=SCREEN_W - 340, h=28,
               size=20, bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    # the monster: its picture is stretched into monsterContainer
    mx, my = 30, 222
    body += rect(x=mx - 4, y=my - 4, w=PICTURE + 8, h=PICTURE + 8, radius=10, gradient="#1A2240,#0A0F1E",
                 stroke=GOLD, strokeWidth=1.5)
    body += group(rect(w=PICTURE, h=PICTURE, fill="#000000", fillAlpha=0), name="monsterContainer", x=mx, y=my)
    tx = mx + PICTURE + 20
    body += text("Monster", x=tx, y=my - 6, w=120, h=20, size=13, color=MUTED)
    body += el("text", shadow(), name="monsterName", x=tx, y=my + 10, w=300, h=30, size=22, bold=True,
               color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    # the level, the party's size and the count-down on one line
    ly = my + 48
    body += text("", name="monsterLevel", x=tx, y=ly + 2, w=120, h=24, size=17, bold=True, color=GREEN)
    body += rect(x=tx + 124, y=ly, w=110, h=28, radius=14, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += text("", name="playerNumber", x=tx + 124, y=ly + 3, w=110, h=24, size=16, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("", name="abadonTime", x=tx + 244, y=ly + 3, w=SCREEN_X + SCREEN_W - tx - 264, h=24, size=16,
                 align="right", color=LABEL)
    # the eight places: the leader's, then point1 to point7, each an empty slot behind its card
    for i, (x, y) in enumerate(places()):
        body += slot(x, y, i == 0)
    for i, (x, y) in enumerate(places()):
        body += marker("leaderPosition" if i == 0 else "point%d" % i, x, y)
    # the buttons along the foot of the panel
    body += el("instance", class_="_LobbyAbadonButton", name="abadonButton", x=ABADON_X, y=BUTTON_Y)
    body += el("instance", class_="_LobbyStartButtonDisable", name="startButtonDisable", x=START_X, y=BUTTON_Y,
               mouseEnabled=False)
    body += el("instance", class_="_LobbyStartButton", name="startButton", x=START_X, y=BUTTON_Y)
    return symbol("_LobbyToPartyScreen", body, comment="The party lobby, in stage units.")


def start_disabled(w=230, h=54):
    """The greyed start the members see, around its centre."""
    body = rect(x=-w / 2 + 2, y=-h / 2 + 4, w=w, h=h, radius=14, fill="#000000", fillAlpha=0.4)
    body += rect(x=-w / 2, y=-h / 2, w=w, h=h, radius=14, gradient="#4A4F60,#2C303C", stroke=MUTED, strokeWidth=2)
    body += el("text", "Waiting for leader", x=-w / 2, y=-12, w=w, h=26, size=17, bold=True, align="center",
               color=MUTED, selectable=False, mouseEnabled=False)
    return symbol("_LobbyStartButtonDisable", body)


def main():
    symbols = [
        button("_LobbyStartButton", "Start", w=230, h=54, colours=("#3E8A52", "#24603A")),
        start_disabled(),
        button("_LobbyAbadonButton", "Abandon", w=230, h=54, colours=("#A8432F", "#6E2418")),
        lobby_screen(),
    ]
    write_module("lobby", "The party lobby: written by assets/sources/make_lobby_art.py; edit that script, "
                 "not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
