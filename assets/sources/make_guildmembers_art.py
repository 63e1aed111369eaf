#!/usr/bin/env python3
"""Writes assets/lib/swfList/guildmembers.xml, the art of a guild's member board: the board
_MemberBoard (the back button backButton, the title guildNameTitleTxt, the guild's name
guildNameTxt and its owner's name guildOwnerNameTxt, the list viewport memberContainer and the
three action buttons applyBtn, leaveBtn and disbandBtn, which stand in one place since the board
shows at most one of them) and the three member rows _AdminListElement (demoteBtn, kickBtn),
_MemberListElement (promoteBtn, kickBtn) and _NewApplicantListElement (acceptBtn, rejectBtn).
Every row has the two shades background1 and background2 (the board shows one by the row's
number), the texts indexTxt, nameTxt, levelTxt and classTxt, and the profile link button over the
number and the name. The section heads are the store's _AuctionHouseHomeTitle; the palette is the
home hub's.

The board is drawn in stage units (it stands at the origin of the home screen, over the guild
page); a row is drawn from its top-left corner at the width of the list viewport.

Run from the repository root: python3 assets/sources/make_guildmembers_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, button, el, group, instance, panel, rect,
                    shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_W = 40, 560
VIEW_Y = SCREEN_Y + 150
VIEW_H = SCREEN_Y + SCREEN_H - 96 - VIEW_Y
ROW_W, ROW_H = VIEW_W, 62
ACTION_W, ACTION_H = 96, 40
LINK_W = 330

GREEN_FACE = ("#3E8A52", "#24603A")
RED_FACE = ("#A8432F", "#6E2418")
AMBER_FACE = ("#9A7A2C", "#5E4712")


def title():
    body = rect(x=SCREEN_X + 140, y=SCREEN_Y + 14, w=SCREEN_W - 160, h=44, radius=12, gradient="#2A365E,#161E38",
                stroke=GOLD, strokeWidth=1.5)
    body += text("", shadow(), name="guildNameTitleTxt", x=SCREEN_X + 148, y=SCREEN_Y + 24, w=SCREEN_W - 176, h=26,
                 size=17, bold=True, align="center", color=GOLD_LIGHT)
    return body


def guild_card():
    y = SCREEN_Y + 70
    body = rect(x=SCREEN_X + 26, y=y, w=SCREEN_W - 52, h=66, radius=12, fill="#000000", fillAlpha=0.3,
                stroke=GOLD, strokeWidth=1, strokeAlpha=0.45)
    for i, (caption, name) in enumerate((("Guild", "guildNameTxt"), ("Owner", "guildOwnerNameTxt"))):
        body += text(caption, x=SCREEN_X + 40, y=y + 8 + i * 28, w=80, h=22, size=14, color=LABEL)
        body += text("", name=name, x=SCREEN_X + 116, y=y + 6 + i * 28, w=SCREEN_W - 160, h=24, size=16,
                     bold=True, color=LIGHT)
    return body


def member_board():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title()
    body += instance("_MemberBoardBackButton", name="backButton", x=SCREEN_X + 76, y=SCREEN_Y + 36)
    body += guild_card()
    # the list: section heads and rows stacked top to bottom inside memberContainer
    body += rect(x=VIEW_X - 8, y=VIEW_Y - 8, w=VIEW_W + 16, h=VIEW_H + 16, radius=12, fill="#000000",
                 fillAlpha=0.35, stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += group(rect(w=VIEW_W, h=VIEW_H, fill="#000000", fillAlpha=0), name="memberContainer", x=VIEW_X,
                  y=VIEW_Y)
    # one place for the membership action: the board shows the one that fits the viewer
    by = SCREEN_Y + SCREEN_H - 48
    for name, cls in (("applyBtn", "_MemberBoardApplyButton"), ("leaveBtn", "_MemberBoardLeaveButton"),
                      ("disbandBtn", "_MemberBoardDisbandButton")):
        body += instance(cls, name=name, x=SCREEN_X + SCREEN_W / 2, y=by)
    return symbol("_MemberBoard", body, comment="The member board of a guild, in stage units.")


def row(cls, actions, comment):
    h = ROW_H - 6
    body = ""
    for name, colours in (("background1", "#26305A,#121933"), ("background2", "#1B2546,#0B1126")):
        body += group(rect(w=ROW_W, h=h, radius=10, gradient=colours, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5),
                      name=name)
    body += rect(x=8, y=10, w=38, h=h - 20, radius=8, fill=DARK, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += text("", name="indexTxt", x=8, y=h / 2 - 12, w=38, h=24, size=15, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("", name="nameTxt", x=56, y=5, w=LINK_W - 60, h=26, size=17, bold=True, color=LIGHT)
    body += text("", name="levelTxt", x=56, y=31, w=90, h=22, size=14, color=GREEN)
    body += text("", name="classTxt", x=146, y=31, w=120, h=22, size=14, color=LABEL)
    # the profile link: the number and the name; a faint underline says it can be tapped
    body += rect(x=56, y=h - 6, w=LINK_W - 70, h=1, fill=GOLD, fillAlpha=0.35)
    body += group(rect(w=LINK_W, h=h, fill="#000000", fillAlpha=0), name="button")
    for i, (name, action_cls) in enumerate(actions):
        body += instance(action_cls, name=name, x=ROW_W - 62 - (len(actions) - 1 - i) * (ACTION_W + 12), y=h / 2)
    return symbol(cls, body, comment=comment + ", %d by %d units from its top-left corner." % (ROW_W, ROW_H))


def main():
    symbols = [
        button("_MemberBoardBackButton", "Back", w=110, h=40),
        button("_MemberBoardApplyButton", "Apply", w=230, h=54, colours=GREEN_FACE),
        button("_MemberBoardLeaveButton", "Leave Guild", w=230, h=54, colours=AMBER_FACE),
        button("_MemberBoardDisbandButton", "Disband Guild", w=230, h=54, colours=RED_FACE),
        member_board(),
        button("_MemberDemoteButton", "Demote", w=ACTION_W, h=ACTION_H, colours=AMBER_FACE),
        button("_MemberPromoteButton", "Promote", w=ACTION_W, h=ACTION_H, colours=GREEN_FACE),
        button("_MemberKickButton", "Kick", w=ACTION_W, h=ACTION_H, colours=RED_FACE),
        button("_MemberAcceptButton", "Accept", w=ACTION_W, h=ACTION_H, colours=GREEN_FACE),
        button("_MemberRejectButton", "Reject", w=ACTION_W, h=ACTION_H, colours=RED_FACE),
        row("_AdminListElement", (("demoteBtn", "_MemberDemoteButton"), ("kickBtn", "_MemberKickButton")),
            "An admin row of the member board"),
        row("_MemberListElement", (("promoteBtn", "_MemberPromoteButton"), ("kickBtn", "_MemberKickButton")),
            "A member row of the member board"),
        row("_NewApplicantListElement", (("acceptBtn", "_MemberAcceptButton"), ("rejectBtn", "_MemberRejectButton")),
            "An applicant row of the member board"),
    ]
    write_module("guildmembers", "The member board of a guild and its rows: written by "
                 "assets/sources/make_guildmembers_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
