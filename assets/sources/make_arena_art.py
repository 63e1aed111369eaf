#!/usr/bin/env python3
"""Writes assets/lib/swfList/arena.xml, the art of the arenas: the lobby _LobbyToArenaScreen (the
wagers dragonBallNumber, crystalNumber and goldNumber, the member count totalPlayer, the count-down
abadonTime, the clipped roster area characterInfoContainer with its scroll track scroll and thumb
scrollChild, and the buttons abadonButton, uncheckButton, readyButton and startButton), its member
row _ArenaCharacterInfo, the chooser _SelectBattleOrArenaScreen, the create form _CreateArenaWindow,
the arena list _ArenaListScreen and its row _ArenaInfo, in the palette of the home hub's art.

The lobby and the list stand at 100,100 in the home screen's small-screen layer, so their panels are
drawn from -94,68 to cover the hub's frame like the other feature screens; the chooser stands at the
origin; the create form is drawn around its centre, as every window is.

Run from the repository root: python3 assets/sources/make_arena_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (button, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, el, frame, group, instance, panel,
                    rect, shadow, symbol, text, write_module)

# The lobby and the list, in their own units (their origin is at 100,100 on the stage).
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = -94, 68, 628, 684
ROW_W, ROW_H = 560, 64
ROSTER_X, ROSTER_Y, ROSTER_H = -64, 250, 420
TRACK_H = ROSTER_H


def title(label, x, y, w):
    return (rect(x=x, y=y, w=w, h=36, radius=12, gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
            + el("text", label + shadow(), x=x, y=y + 5, w=w, h=28, size=20, bold=True, align="center",
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False))


def wager_line(x, y, parts):
    """Three wagers side by side, each with its caption."""
    body = ""
    for i, (caption, name, colour) in enumerate(parts):
        cx = x + i * 190
        body += rect(x=cx, y=y, w=176, h=52, radius=12, fill=DARK, stroke=GOLD, strokeWidth=1, strokeAlpha=0.6)
        body += text(caption, x=cx, y=y + 3, w=176, h=18, size=12, align="center", color=LABEL)
        body += text("", name=name, x=cx, y=y + 20, w=176, h=28, size=19, bold=True, align="center", color=colour)
    return body


def scroll_track(x, y, h):
    thumb = group(rect(w=14, h=60, radius=7, gradient=GOLD_LIGHT + "," + GOLD), name="scrollChild", x=0, y=0)
    return group(rect(w=14, h=h, radius=7, fill=DARK, stroke=MUTED, strokeWidth=1, strokeAlpha=0.6) + thumb,
                 name="scroll", x=x, y=y)


def clip_area(name, x, y, w, h):
    return group(rect(w=w, h=h, fill="#000000", fillAlpha=0), name=name, x=x, y=y)


def lobby_screen():
    body = panel(PANEL_X, PANEL_Y, PANEL_W, PANEL_H)
    body += title("ARENA LOBBY", PANEL_X + 170, PANEL_Y + 10, PANEL_W - 340)
    body += wager_line(PANEL_X + 30, 130, (("Dragon balls", "dragonBallNumber", GOLD_LIGHT),
                                           ("Crystals", "crystalNumber", "#9FD8FF"),
                                           ("Gold", "goldNumber", GOLD_LIGHT)))
    body += rect(x=PANEL_X + 30, y=196, w=130, h=32, radius=14, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += text("", name="totalPlayer", x=PANEL_X + 30, y=200, w=130, h=26, size=17, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("", name="abadonTime", x=PANEL_X + 180, y=200, w=PANEL_W - 210, h=26, size=16, align="right",
                 color=LABEL)
    body += rect(x=ROSTER_X - 6, y=ROSTER_Y - 6, w=ROW_W + 12, h=ROSTER_H + 12, radius=12, fill="#000000",
                 fillAlpha=0.35, stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += clip_area("characterInfoContainer", ROSTER_X, ROSTER_Y, ROW_W, ROSTER_H)
    body += scroll_track(ROSTER_X + ROW_W + 12, ROSTER_Y, TRACK_H)
    by = 712
    body += instance("_ArenaAbadonButton", name="abadonButton", x=PANEL_X + 100, y=by)
    body += instance("_ArenaReadyButton", name="readyButton", x=PANEL_X + 314, y=by)
    body += instance("_ArenaUncheckButton", name="uncheckButton", x=PANEL_X + 314, y=by)
    body += instance("_ArenaStartButton", name="startButton", x=PANEL_X + 528, y=by)
    return symbol("_LobbyToArenaScreen", body, comment="The arena lobby, drawn from its origin at 100,100.")


def bar(cls, colour_clip):
    fill = (instance("_ArenaBarColour", name="mcBar") + rect(name="mcMask", x=2, y=2, w=136, h=10, fill="#FFFFFF")
            if colour_clip else
            group(rect(w=136, h=10, radius=5, gradient="#FF8A7A,#B02A20"), name="mcMask", x=2, y=2))
    return symbol(cls, rect(w=140, h=14, radius=7, fill="#070B16", stroke="#3A4A78", strokeWidth=1.2) + fill)


def bar_colour():
    frames = "".join(frame(rect(x=2, y=2, w=136, h=10, radius=5, gradient=top + "," + bottom), label)
                     for label, top, bottom in (("green", "#B8F08A", "#3E9E3A"), ("blue", "#8AC8FF", "#2A62C0")))
    return symbol("_ArenaBarColour", frames, "clip", comment="The colour of a row's bar, one labelled frame each.")


def kick_button():
    body = (el("circle", x=14, y=14, r=14, gradient="#D9432F,#7A1C10", stroke=GOLD, strokeWidth=2)
            + el("path", d="M 8 8 L 20 20 M 20 8 L 8 20", stroke="#FFFFFF", strokeWidth=3, fill="#000000",
                 fillAlpha=0))
    return symbol("_ArenaKickButton", frame(body), "clip", comment="The leader's kick button on a member's row.")


def character_info():
    body = group(rect(w=ROW_W, h=ROW_H - 4, radius=10, fill="#24305A", fillAlpha=0.9), name="background1")
    body += group(rect(w=ROW_W, h=ROW_H - 4, radius=10, fill="#18203E", fillAlpha=0.9), name="background2")
    body += text("", name="index", x=6, y=18, w=30, h=24, size=16, bold=True, align="center", color=MUTED)
    body += text("", name="characterName", x=42, y=6, w=200, h=24, size=17, bold=True, color=LIGHT)
    body += text("", name="classAndLevel", x=42, y=32, w=200, h=20, size=13, color=LABEL)
    body += text("HP", x=250, y=8, w=30, h=16, size=11, color=LABEL)
    body += instance("_ArenaHpBar", name="hpBar", x=280, y=9)
    body += text("EN", x=250, y=34, w=30, h=16, size=11, color=LABEL)
    body += instance("_ArenaEnergyBar", name="energyBar", x=280, y=35)
    tick = group(el("path", d="M 4 11 L 9 16 L 18 5", stroke=GREEN, strokeWidth=3, fill="#000000", fillAlpha=0),
                 name="child")
    body += group(rect(w=22, h=22, radius=5, fill=DARK, stroke=GOLD, strokeWidth=1.2) + tick, name="checkBox",
                  x=430, y=19)
    body += text("", name="readyText", x=456, y=20, w=66, h=22, size=14, bold=True, color="#FFFFFF")
    body += instance("_ArenaKickButton", name="kickButton", x=526, y=16)
    return symbol("_ArenaCharacterInfo", body, comment="One member row of the arena lobby, %d high." % ROW_H)


def chooser():
    body = panel(6, 168, 628, 684)
    body += title("BATTLE OR ARENA", 176, 178, 288)
    for i, (name, cls) in enumerate((("battleButton", "_ArenaChooserBattleButton"),
                                     ("createArenaButton", "_ArenaChooserCreateButton"),
                                     ("joinArenaButton", "_ArenaChooserJoinButton"),
                                     ("homeButton", "_ArenaChooserHomeButton"))):
        body += instance(cls, name=name, x=320, y=330 + i * 110)
    return symbol("_SelectBattleOrArenaScreen", body, comment="The battle-or-arena chooser, in stage units.")


def check_box(name, x, y):
    tick = group(el("path", d="M 5 13 L 11 19 L 22 6", stroke=GREEN, strokeWidth=3.5, fill="#000000", fillAlpha=0),
                 name="child")
    return group(rect(w=28, h=28, radius=6, fill=DARK, stroke=GOLD, strokeWidth=1.5) + tick, name=name, x=x, y=y)


def create_window():
    w, h = 460, 420
    body = panel(-w / 2, -h / 2, w, h)
    body += title("CREATE ARENA", -140, -h / 2 + 12, 280)
    y = -130
    for caption, name, chars in (("Dragon balls", "dragonBallNumber", 4), ("Crystals", "crystalNumber", 4),
                                 ("Gold", "goldNumber", 14)):
        body += text(caption, x=-190, y=y + 6, w=150, h=24, size=16, color=LABEL)
        body += rect(x=-30, y=y, w=220, h=34, radius=8, fill=DARK, stroke=GOLD, strokeWidth=1.2)
        body += text("", name=name, x=-24, y=y + 5, w=208, h=26, size=17, color=LIGHT, input=True, maxChars=chars,
                     selectable=True, mouseEnabled=True)
        y += 52
    body += check_box("allCheckBox", -190, y + 4)
    body += text("All classes", x=-154, y=y + 7, w=130, h=24, size=16, color=LIGHT)
    body += check_box("warriorCheckBox", 10, y + 4)
    body += text("Warrior", name="classText", x=46, y=y + 7, w=140, h=24, size=16, color=LIGHT)
    body += instance("_ArenaCancelButton", name="cancelButton", x=-105, y=h / 2 - 52)
    body += instance("_ArenaCreateButton", name="createButton", x=105, y=h / 2 - 52)
    return symbol("_CreateArenaWindow", body, comment="The create form, around its centre.")


def list_screen():
    body = panel(PANEL_X, PANEL_Y, PANEL_W, PANEL_H)
    body += title("OPEN ARENAS", PANEL_X + 170, PANEL_Y + 10, PANEL_W - 340)
    top, height = 140, 520
    body += rect(x=ROSTER_X - 6, y=top - 6, w=ROW_W + 12, h=height + 12, radius=12, fill="#000000", fillAlpha=0.35,
                 stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += clip_area("arenaInfoContainer", ROSTER_X, top, ROW_W, height)
    body += scroll_track(ROSTER_X + ROW_W + 12, top, height)
    body += instance("_ArenaRefreshButton", name="refreshButton", x=PANEL_X + PANEL_W / 2, y=712)
    return symbol("_ArenaListScreen", body, comment="The arena list, drawn from its origin at 100,100.")


def arena_info():
    body = rect(w=ROW_W, h=76, radius=10, gradient="#24305A,#18203E", stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += text("", name="leadeName", x=12, y=6, w=220, h=24, size=17, bold=True, color=LIGHT)
    body += text("", name="classType", x=12, y=30, w=220, h=20, size=13, color=LABEL)
    body += text("", name="totalPlayer", x=12, y=50, w=220, h=20, size=13, color=GREEN)
    for i, (caption, name) in enumerate((("DB", "dragonBallNumber"), ("CR", "crystalNumber"), ("Gold", "goldNumber"))):
        body += text(caption, x=240, y=6 + i * 22, w=40, h=20, size=12, color=MUTED)
        body += text("", name=name, x=280, y=6 + i * 22, w=140, h=20, size=14, bold=True, color=GOLD_LIGHT)
    body += instance("_ArenaJoinButton", name="joinButton", x=490, y=38)
    return symbol("_ArenaInfo", body, comment="One row of the arena list, 76 high.")


def main():
    green, red, blue = ("#3E8A52", "#24603A"), ("#A8432F", "#6E2418"), None
    symbols = [
        button("_ArenaAbadonButton", "Abandon", w=190, h=54, colours=red),
        button("_ArenaReadyButton", "Ready", w=190, h=54, colours=green),
        button("_ArenaUncheckButton", "Not ready", w=190, h=54),
        button("_ArenaStartButton", "Start", w=190, h=54, colours=green),
        bar_colour(),
        bar("_ArenaHpBar", False),
        bar("_ArenaEnergyBar", True),
        kick_button(),
        character_info(),
        lobby_screen(),
        button("_ArenaChooserBattleButton", "Player battles", w=300, h=64),
        button("_ArenaChooserCreateButton", "Create an arena", w=300, h=64, colours=green),
        button("_ArenaChooserJoinButton", "Join an arena", w=300, h=64),
        button("_ArenaChooserHomeButton", "Home", w=300, h=64, colours=red),
        chooser(),
        button("_ArenaCancelButton", "Cancel", w=170, h=50, colours=red),
        button("_ArenaCreateButton", "Create", w=170, h=50, colours=green),
        create_window(),
        button("_ArenaRefreshButton", "Refresh", w=200, h=54),
        button("_ArenaJoinButton", "Join", w=120, h=44, colours=green),
        arena_info(),
        list_screen(),
    ]
    write_module("arena", "The arenas: written by assets/sources/make_arena_art.py; edit that script, not this "
                 "file.", "".join(symbols))


if __name__ == "__main__":
    main()
