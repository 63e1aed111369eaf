#!/usr/bin/env python3
"""Writes assets/lib/swfList/wall.xml, the art of a player's wall: the screen _WallScreen (the title
_txtUserNameWall, the back button backButton, the message list's viewport elementContainer and the
two labelled buttons _btnPostWall and _btnBlockWall, each with its label part _txtButtonName), the
message row _MessageWallElement (the poster's name _txtUserPostWall, which takes taps for its link,
the message _txtMessageContent, and the group _buttonGroup under it with the age text
_txtTimePostWall and the Reply and Delete buttons _btnButton1 and _btnButton2, each labelled by its
_txtButtonName) and the post window _PostToWallWindow (the input messageTxt and the buttons closeBtn
and postBtn), in the palette of the home hub's art.

The screen is drawn in stage units (it stands at the origin of the home screen); the row is drawn
from its top-left corner at the width of the viewport, and its button group is moved below the
message by the code; the window is drawn around its centre.

Run from the repository root: python3 assets/sources/make_wall_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (button, BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, MUTED, el, group, panel,
                    rect, shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 6, 168, 628, 684
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 22, 270, 596, 492
ROW_W = VIEW_W - 12
WIN_W, WIN_H = 520, 360


def labelled(name, label, x, y, w, h, colours=(BLUE_TOP, BLUE_BOTTOM), size=17):
    """A flat button from its top-left corner whose label the code sets."""
    top, bottom = colours
    face = (rect(x=2, y=3, w=w, h=h, radius=12, fill="#000000", fillAlpha=0.4)
            + rect(w=w, h=h, radius=12, gradient=top + "," + bottom, stroke=GOLD, strokeWidth=2)
            + rect(x=6, y=4, w=w - 12, h=h * 0.36, radius=8, fill="#FFFFFF", fillAlpha=0.10)
            + el("text", label + shadow(), name="_txtButtonName", x=0, y=h / 2 - size * 0.75 - 1, w=w,
                 h=size * 1.5 + 4, size=size, bold=True, align="center", color=LIGHT, selectable=False,
                 mouseEnabled=False))
    return group(face, name=name, x=x, y=y)


def wall_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += rect(x=SCREEN_X + 120, y=SCREEN_Y + 10, w=SCREEN_W - 240, h=40, radius=12,
                 gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
    body += el("text", shadow(), name="_txtUserNameWall", x=SCREEN_X + 120, y=SCREEN_Y + 16, w=SCREEN_W - 240,
               h=30, size=20, bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += labelled("_btnPostWall", "Post to Wall", VIEW_X, SCREEN_Y + 58, 200, 30)
    body += labelled("_btnBlockWall", "Block", VIEW_X + VIEW_W - 140, SCREEN_Y + 58, 140, 30,
                     colours=("#A8432F", "#6E2418"))
    # the list: a frame behind the viewport
    body += rect(x=VIEW_X - 4, y=VIEW_Y - 4, w=VIEW_W + 8, h=VIEW_H + 8, radius=12, fill=DARK, fillAlpha=0.7,
                 stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += group(rect(w=VIEW_W, h=VIEW_H, fill="#000000", fillAlpha=0), name="elementContainer", x=VIEW_X,
                  y=VIEW_Y)
    body += el("instance", class_="_WallBackButton", name="backButton", x=SCREEN_X + SCREEN_W / 2,
               y=SCREEN_Y + SCREEN_H - 44)
    return symbol("_WallScreen", body, comment="A player's wall, in stage units.")


def message_row():
    body = rect(x=4, y=0, w=ROW_W - 8, h=1.5, fill=GOLD, fillAlpha=0.45)
    # the name takes taps: its link opens the poster's profile
    body += text("", name="_txtUserPostWall", x=10, y=6, w=360, h=24, size=16, color=GOLD_LIGHT, mouseEnabled=True)
    body += text("", name="_txtMessageContent", x=10, y=32, w=ROW_W - 20, h=22, size=15, color=LIGHT,
                 multiline=True, wordWrap=True)
    parts = (text("", name="_txtTimePostWall", x=10, y=4, w=260, h=20, size=13, color=MUTED)
             + labelled("_btnButton1", "Reply", ROW_W - 210, 0, 96, 28, size=14)
             + labelled("_btnButton2", "Delete", ROW_W - 106, 0, 96, 28, colours=("#A8432F", "#6E2418"), size=14))
    body += group(parts, name="_buttonGroup", x=0, y=60)
    return symbol("_MessageWallElement", body, comment="One message of a wall, %d units wide." % ROW_W)


def post_window():
    x0, y0 = -WIN_W / 2, -WIN_H / 2
    body = panel(x0, y0, WIN_W, WIN_H, 16)
    body += el("text", "WRITE ON THE WALL" + shadow(), x=x0 + 40, y=y0 + 22, w=WIN_W - 80, h=32, size=22, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += rect(x=x0 + 30, y=y0 + 70, w=WIN_W - 60, h=190, radius=12, fill=DARK, stroke=GOLD, strokeWidth=2)
    body += el("text", name="messageTxt", x=x0 + 40, y=y0 + 78, w=WIN_W - 80, h=174, size=17, color="#FFFFFF",
               input=True, multiline=True, wordWrap=True, maxChars=300)
    body += text("At most 300 characters", x=x0 + 30, y=y0 + 264, w=WIN_W - 60, h=20, size=12, align="right",
                 color=LABEL)
    body += el("instance", class_="_WallCloseButton", name="closeBtn", x=-120, y=y0 + WIN_H - 44)
    body += el("instance", class_="_WallPostButton", name="postBtn", x=120, y=y0 + WIN_H - 44)
    return symbol("_PostToWallWindow", body,
                  comment="The post window, %d by %d units around its centre." % (WIN_W, WIN_H))


def main():
    symbols = [
        button("_WallBackButton", "Back", w=200, h=52),
        button("_WallCloseButton", "Close", w=200, h=52, colours=("#A8432F", "#6E2418")),
        button("_WallPostButton", "Post", w=200, h=52, colours=("#3E8A52", "#24603A")),
        wall_screen(),
        message_row(),
        post_window(),
    ]
    write_module("wall", "A player's wall: written by assets/sources/make_wall_art.py; edit that script, "
                 "not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
