#!/usr/bin/env python3
"""Writes assets/lib/swfList/guildpage.xml, the art of one guild's page and its two editors, in the
palette of the home hub's art:

- _GuidManage, the guild page, in stage units (it stands at the origin of the guild board): the
  buttons backButton and searchButton, the name label guildNameTxt, the ticker clip
  annouceMentMovie (its band announcementMask and its text announcementContent), the description
  area desContainer with its text desTxt and the editor button updateInfoBtn, the place of the war
  panel warStatusArea, and the buttons membersBtn, warHistoryBtn and inWarBtn.
- _ModifyGuildInfo, the description editor: the field newGuildNameTxt (300 characters at most),
  updateBtn and closeBtn.
- _UpdateAnnouncementWindow, the announcement editor: the field announcementTxt (80 characters at
  most) and the clips updateBtn and closeBtn, each tapped as a whole.

The war panel (_WarStatus, drawn with the war screens) stands with its origin at warStatusArea's
origin and fits in WAR_W by WAR_H units (560 by 120); the page draws the frame of that place, so a hidden panel
leaves a framed, captioned space rather than a hole. The windows are drawn around their centre, as
every window is.

Run from the repository root: python3 assets/sources/make_guildpage_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, MUTED, button, el, group, instance, panel, rect, shadow,
                    symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 6, 168, 628, 684
INNER_X, INNER_W = 36, 568
TICKER_Y, TICKER_H = 262, 40
DES_Y, DES_H = 352, 186
WAR_X, WAR_Y, WAR_W, WAR_H = 40, 590, 560, 120
GREEN_PAIR = ("#3E8A52", "#24603A")
RED_PAIR = ("#A8432F", "#6E2418")


def caption(label, x, y, w=300):
    return text(label, x=x, y=y, w=w, h=22, size=14, bold=True, color=GOLD_LIGHT, selectable=False,
                mouseEnabled=False)


def heading(label, x, y, w):
    return (rect(x=x, y=y, w=w, h=36, radius=12, gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
            + el("text", label + shadow(), x=x, y=y + 5, w=w, h=28, size=20, bold=True, align="center",
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False))


def ticker():
    """The announcement band: a dark strip, the mask the text is seen through, and the text, which
    the page puts at the band's right edge and moves."""
    body = rect(w=INNER_W, h=TICKER_H, radius=10, fill=DARK, stroke=GOLD, strokeWidth=1, strokeAlpha=0.7)
    body += rect(name="announcementMask", x=10, y=2, w=INNER_W - 20, h=TICKER_H - 4, fill="#000000")
    body += text("", name="announcementContent", x=INNER_W - 10, y=8, w=10, h=26, size=17, bold=True,
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    return group(body, name="annouceMentMovie", x=INNER_X, y=TICKER_Y)


def guild_page():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += heading("GUILD", SCREEN_X + 200, SCREEN_Y + 10, SCREEN_W - 400)
    body += instance("_GuildPageBackButton", name="backButton", x=SCREEN_X + 76, y=SCREEN_Y + 28)
    body += instance("_GuildPageSearchButton", name="searchButton", x=SCREEN_X + SCREEN_W - 76, y=SCREEN_Y + 28)
    body += el("text", "" + shadow(), name="guildNameTxt", x=INNER_X, y=SCREEN_Y + 56, w=INNER_W, h=32, size=21,
               bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += ticker()
    body += caption("About the guild", INNER_X, DES_Y - 40)
    body += instance("_GuildPageEditButton", name="updateInfoBtn", x=INNER_X + INNER_W - 60, y=DES_Y - 26)
    body += rect(x=INNER_X - 6, y=DES_Y - 6, w=INNER_W + 12, h=DES_H + 12, radius=12, fill="#000000",
                 fillAlpha=0.35, stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += group(rect(w=INNER_W - 16, h=DES_H, fill="#000000", fillAlpha=0), name="desContainer",
                  x=INNER_X + 8, y=DES_Y)
    body += text("", name="desTxt", x=INNER_X + 8, y=DES_Y, w=INNER_W - 16, h=24, size=16, color=LIGHT,
                 multiline=True, wordWrap=True, selectable=False, mouseEnabled=False)
    body += caption("Guild war", INNER_X, WAR_Y - 30)
    body += rect(x=WAR_X - 6, y=WAR_Y - 6, w=WAR_W + 12, h=WAR_H + 12, radius=12, fill="#000000", fillAlpha=0.25,
                 stroke=MUTED, strokeWidth=1, strokeAlpha=0.35)
    body += group(rect(w=WAR_W, h=WAR_H, fill="#000000", fillAlpha=0), name="warStatusArea", x=WAR_X, y=WAR_Y)
    by = SCREEN_Y + SCREEN_H - 62
    body += instance("_GuildPageMembersButton", name="membersBtn", x=SCREEN_X + 118, y=by)
    body += instance("_GuildPageWarHistoryButton", name="warHistoryBtn", x=SCREEN_X + SCREEN_W / 2, y=by)
    body += instance("_GuildPageInWarButton", name="inWarBtn", x=SCREEN_X + SCREEN_W - 118, y=by)
    return symbol("_GuidManage", body, comment="One guild's page, in stage units.")


def modify_info_window():
    w, h = 520, 560
    body = panel(-w / 2, -h / 2, w, h)
    body += heading("GUILD DESCRIPTION", -170, -h / 2 + 12, 340)
    body += text("What the guild page says about the guild (up to 300 characters).", x=-230, y=-h / 2 + 62,
                 w=460, h=40, size=14, color=LABEL, multiline=True, wordWrap=True)
    body += rect(x=-230, y=-h / 2 + 110, w=460, h=300, radius=10, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += text("", name="newGuildNameTxt", x=-222, y=-h / 2 + 116, w=444, h=288, size=16, color=LIGHT, input=True,
                 maxChars=300, multiline=True, wordWrap=True, selectable=True, mouseEnabled=True)
    body += instance("_GuildInfoCloseButton", name="closeBtn", x=-115, y=h / 2 - 52)
    body += instance("_GuildInfoUpdateButton", name="updateBtn", x=115, y=h / 2 - 52)
    return symbol("_ModifyGuildInfo", body, comment="The guild description editor, around its centre.")


def clip_button(cls, label, w, h, colours):
    """A button made of a plain clip: a face and a label, tapped as a whole."""
    top, bottom = colours
    body = (rect(x=-w / 2 + 2, y=-h / 2 + 4, w=w, h=h, radius=14, fill="#000000", fillAlpha=0.4)
            + rect(x=-w / 2, y=-h / 2, w=w, h=h, radius=14, gradient=top + "," + bottom, stroke=GOLD, strokeWidth=2.5)
            + rect(x=-w / 2 + 8, y=-h / 2 + 5, w=w - 16, h=h * 0.36, radius=10, fill="#FFFFFF", fillAlpha=0.10)
            + el("text", label + shadow(), x=-w / 2, y=-13, w=w, h=28, size=19, bold=True, align="center",
                 color=LIGHT, selectable=False))
    return symbol(cls, body, comment="A clip that acts as a button.")


def announcement_window():
    w, h = 520, 360
    body = panel(-w / 2, -h / 2, w, h)
    body += heading("GUILD ANNOUNCEMENT", -170, -h / 2 + 12, 340)
    body += text("The line every member sees running on the guild page (up to 80 characters).", x=-230,
                 y=-h / 2 + 62, w=460, h=40, size=14, color=LABEL, multiline=True, wordWrap=True)
    body += rect(x=-230, y=-h / 2 + 110, w=460, h=110, radius=10, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += text("", name="announcementTxt", x=-222, y=-h / 2 + 116, w=444, h=98, size=17, color=LIGHT, input=True,
                 maxChars=80, multiline=True, wordWrap=True, selectable=True, mouseEnabled=True)
    body += instance("_AnnouncementCloseClip", name="closeBtn", x=-115, y=h / 2 - 52)
    body += instance("_AnnouncementUpdateClip", name="updateBtn", x=115, y=h / 2 - 52)
    return symbol("_UpdateAnnouncementWindow", body, comment="The guild announcement editor, around its centre.")


def main():
    symbols = [
        button("_GuildPageBackButton", "Back", w=120, h=44, colours=RED_PAIR),
        button("_GuildPageSearchButton", "Search", w=120, h=44),
        button("_GuildPageEditButton", "Edit", w=110, h=36),
        button("_GuildPageMembersButton", "Members", w=180, h=54),
        button("_GuildPageWarHistoryButton", "War history", w=180, h=54),
        button("_GuildPageInWarButton", "In war", w=180, h=54, colours=RED_PAIR),
        guild_page(),
        button("_GuildInfoCloseButton", "Close", w=180, h=50, colours=RED_PAIR),
        button("_GuildInfoUpdateButton", "Update", w=180, h=50, colours=GREEN_PAIR),
        modify_info_window(),
        clip_button("_AnnouncementCloseClip", "Close", 180, 50, RED_PAIR),
        clip_button("_AnnouncementUpdateClip", "Update", 180, 50, GREEN_PAIR),
        announcement_window(),
    ]
    write_module("guildpage", "One guild's page and its editors: written by assets/sources/make_guildpage_art.py; "
                 "edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
