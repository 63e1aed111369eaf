#!/usr/bin/env python3
"""Writes assets/lib/swfList/guildwar.xml, the art of the guild wars outside the in-war board:

- _WarStatus: the war strip of a guild page, a clip of three frames, 560 by 120 units from its
  top-left corner. Frame 1 (no war) holds the button declareBtn; frame 2 (a challenge the viewer may
  answer) the button acceptRejectLinkBtn; frames 2 and 3 the texts challengeGuildName, inWarStatus
  and timeTxt (the same objects on both frames).
- _WarAcceptReject: the answer to a challenge, in stage units over everything: guildName1 (the
  challenged guild), guildName2 (the challenger), the buttons acceptBtn, rejectBtn and backButton.
- _WarHistory: a guild's past wars, in stage units: the list viewport guildContainer and the button
  backToGuildBtn.
- _WarHSRenderer: a history row, a clip of two frames for alternate rows: the hover clip linkBtn
  (frame 2 while the pointer is over the row), the texts warStatus and guildNameTxt.
- _WarHistoryResult: one war's result, in stage units: guildWinner, totalKillWinner,
  goldEarnWinner, the button guildStatusWinner; guildLoser, totalKillLoser, goldEarnLoser, the
  button guildStatusLoser; the button backToGuild.
- _WarHistoryPlayer: one side's fighters, in stage units: the list viewport guildContainer and the
  button warHsBtn.
- _WarStatusRenderer: a fighter row, a clip of two frames for alternate rows: linkBtn, numberTxt,
  nameTxt, killTxt and deathTxt.

In the palette of the home hub's art. Run from the repository root:
python3 assets/sources/make_guildwar_art.py (then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, RED, circle,
                    frame, group, instance, panel, path, rect, shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_W = 40, 560
STRIP_W, STRIP_H = 560, 120
HS_ROW_H = 78
FIGHTER_ROW_H = 60
BACK_Y = SCREEN_Y + SCREEN_H - 46


def crossed_swords(x, y, size=1.0):
    s = size
    blade = "#DDE3F5,#8E97B3"
    return (path([(x - 20 * s, y - 20 * s), (x - 16 * s, y - 22 * s), (x + 20 * s, y + 14 * s),
                  (x + 16 * s, y + 18 * s)], gradient=blade, stroke=DARK, strokeWidth=1)
            + path([(x + 20 * s, y - 20 * s), (x + 16 * s, y - 22 * s), (x - 20 * s, y + 14 * s),
                    (x - 16 * s, y + 18 * s)], gradient=blade, stroke=DARK, strokeWidth=1)
            + rect(x=x - 24 * s, y=y + 12 * s, w=12 * s, h=6 * s, radius=2, fill=GOLD)
            + rect(x=x + 12 * s, y=y + 12 * s, w=12 * s, h=6 * s, radius=2, fill=GOLD))


def title_plate(title, subtitle):
    body = rect(x=SCREEN_X + 110, y=SCREEN_Y + 18, w=SCREEN_W - 220, h=52, radius=12, gradient="#5A2A2A,#2A1216",
                stroke=GOLD, strokeWidth=1.5)
    body += crossed_swords(SCREEN_X + 146, SCREEN_Y + 44, 0.8) + crossed_swords(SCREEN_X + SCREEN_W - 146,
                                                                                 SCREEN_Y + 44, 0.8)
    body += text(title, x=SCREEN_X + 170, y=SCREEN_Y + 28, w=SCREEN_W - 340, h=34, size=23, bold=True,
                 align="center", color=GOLD_LIGHT)
    body += text(subtitle, x=SCREEN_X + 40, y=SCREEN_Y + 80, w=SCREEN_W - 80, h=26, size=15, align="center",
                 color=LABEL)
    return body


def viewport(y, h):
    return group(rect(w=VIEW_W, h=h, radius=14, fill=DARK, fillAlpha=0.75, stroke=GOLD, strokeWidth=1,
                      strokeAlpha=0.5), name="guildContainer", x=VIEW_X, y=y)


# --- the war strip -------------------------------------------------------------------------------

def strip_plate(edge):
    return (rect(x=2, y=4, w=STRIP_W, h=STRIP_H, radius=14, fill="#000000", fillAlpha=0.4)
            + rect(w=STRIP_W, h=STRIP_H, radius=14, gradient="#3A1E24,#1A0E14", stroke=edge, strokeWidth=2)
            + rect(x=6, y=6, w=STRIP_W - 12, h=STRIP_H - 12, radius=10, fill="#000000", fillAlpha=0, stroke=GOLD,
                   strokeWidth=1, strokeAlpha=0.3)
            + crossed_swords(44, 58))


def war_texts():
    """The named texts of frames 2 and 3: declared on both so that they are the same objects."""
    return (text("Against", x=84, y=12, w=260, h=22, size=14, color=MUTED)
            + text("", shadow(), name="challengeGuildName", x=84, y=34, w=270, h=30, size=20, bold=True,
                   color=GOLD_LIGHT)
            + text("", name="inWarStatus", x=84, y=72, w=270, h=26, size=16, bold=True, color=GREEN)
            + rect(x=366, y=14, w=178, h=44, radius=10, fill=DARK, fillAlpha=0.8, stroke=GOLD, strokeWidth=1)
            + text("--:--", name="timeTxt", x=366, y=20, w=178, h=34, size=24, bold=True, align="center",
                   color=LIGHT))


def war_status():
    no_war = (strip_plate(GOLD)
              + text("No war under way", x=84, y=26, w=260, h=30, size=20, bold=True, color=GOLD_LIGHT)
              + text("This guild is at peace.", x=84, y=62, w=260, h=24, size=15, color=LABEL)
              + instance("_WarDeclareButton", name="declareBtn", x=448, y=60))
    challenged = strip_plate(RED) + war_texts() + instance("_WarAnswerButton", name="acceptRejectLinkBtn",
                                                            x=455, y=88)
    other = strip_plate(RED) + war_texts()
    return symbol("_WarStatus", frame(no_war, "noWar") + frame(challenged, "answer") + frame(other, "war"),
                  kind="clip", comment="The war strip of a guild page, %d by %d units." % (STRIP_W, STRIP_H))


# --- the answer to a challenge ---------------------------------------------------------------------

def accept_reject():
    x, y, w, h = 50, 290, 540, 380
    body = rect(w=640, h=960, fill="#000000", fillAlpha=0.6)
    body += panel(x, y, w, h)
    body += crossed_swords(320, y + 52, 1.2)
    body += text("WAR HAS BEEN DECLARED", x=x + 20, y=y + 84, w=w - 40, h=32, size=22, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("", shadow(), name="guildName2", x=x + 20, y=y + 132, w=w - 40, h=32, size=22, bold=True,
                 align="center", color=RED)
    body += text("has declared war on", x=x + 20, y=y + 170, w=w - 40, h=26, size=16, align="center", color=LABEL)
    body += text("", shadow(), name="guildName1", x=x + 20, y=y + 200, w=w - 40, h=32, size=22, bold=True,
                 align="center", color=GOLD_LIGHT)
    body += instance("_WarAcceptButton", name="acceptBtn", x=x + w / 2 - 120, y=y + 272)
    body += instance("_WarRejectButton", name="rejectBtn", x=x + w / 2 + 120, y=y + 272)
    body += instance("_WarBackButton", name="backButton", x=x + w / 2, y=y + 338)
    return symbol("_WarAcceptReject", body, comment="The answer to a challenge, in stage units.")


# --- the history -----------------------------------------------------------------------------------

def history():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title_plate("WAR HISTORY", "Every war this guild has fought, the latest first")
    body += viewport(SCREEN_Y + 120, SCREEN_H - 200)
    body += instance("_WarBackButton", name="backToGuildBtn", x=SCREEN_X + SCREEN_W / 2, y=BACK_Y)
    return symbol("_WarHistory", body, comment="A guild's past wars, in stage units.")


def row_link(cls, h):
    normal = frame(rect(x=4, y=2, w=VIEW_W - 8, h=h - 6, radius=12, fill="#FFFFFF", fillAlpha=0))
    over = frame(rect(x=4, y=2, w=VIEW_W - 8, h=h - 6, radius=12, fill="#FFFFFF", fillAlpha=0.10, stroke=GOLD_LIGHT,
                      strokeWidth=2))
    return symbol(cls, normal + over, kind="clip",
                  comment="A row's hover face: frame 1 normal, frame 2 while the pointer is over the row.")


def shade(h, top, bottom):
    return rect(x=4, y=2, w=VIEW_W - 8, h=h - 6, radius=12, gradient=top + "," + bottom, stroke=GOLD, strokeWidth=1,
                strokeAlpha=0.6)


def history_row():
    def parts():
        return (instance("_WarRowLink", name="linkBtn")
                + crossed_swords(40, HS_ROW_H / 2 - 2, 0.7)
                + text("", name="warStatus", x=76, y=10, w=300, h=24, size=16, bold=True, color=LABEL)
                + text("", name="guildNameTxt", x=76, y=36, w=420, h=30, size=20, bold=True, color=GOLD_LIGHT)
                + path([(VIEW_W - 36, HS_ROW_H / 2 - 12), (VIEW_W - 24, HS_ROW_H / 2 - 2),
                        (VIEW_W - 36, HS_ROW_H / 2 + 8)], close=False, stroke=GOLD_LIGHT, strokeWidth=3))
    body = (frame(shade(HS_ROW_H, "#26305A", "#141B36") + parts())
            + frame(shade(HS_ROW_H, "#34406E", "#1C2546") + parts()))
    return symbol("_WarHSRenderer", body, kind="clip",
                  comment="A history row, %d by %d units; frames 1 and 2 for alternate rows." % (VIEW_W, HS_ROW_H))


def result_card(y, heading, colour, side):
    x, w, h = 50, 540, 200
    body = rect(x=x, y=y, w=w, h=h, radius=14, gradient="#26305A,#141B36", stroke=colour, strokeWidth=2)
    body += text(heading, x=x + 20, y=y + 12, w=200, h=26, size=17, bold=True, color=colour)
    body += text("-", shadow(), name="guild" + side, x=x + 20, y=y + 42, w=w - 40, h=34, size=24, bold=True,
                 color=GOLD_LIGHT)
    body += text("Kills", x=x + 20, y=y + 90, w=150, h=24, size=15, color=LABEL)
    body += text("-", name="totalKill" + side, x=x + 20, y=y + 114, w=150, h=32, size=22, bold=True, color=LIGHT)
    body += text("Gold earned", x=x + 190, y=y + 90, w=180, h=24, size=15, color=LABEL)
    body += text("-", name="goldEarn" + side, x=x + 190, y=y + 114, w=180, h=32, size=22, bold=True,
                 color=GOLD_LIGHT)
    body += instance("_WarFightersButton", name="guildStatus" + side, x=x + w - 94, y=y + 150)
    return body


def history_result():
    body = rect(w=640, h=960, fill="#000000", fillAlpha=0.01)  # takes the taps meant for the list below
    body += panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title_plate("WAR RESULT", "Tap Fighters to see who fought on each side")
    body += result_card(SCREEN_Y + 122, "WINNER", GREEN, "Winner")
    body += text("VS", x=SCREEN_X, y=SCREEN_Y + 332, w=SCREEN_W, h=40, size=28, bold=True, align="center",
                 color=GOLD)
    body += result_card(SCREEN_Y + 378, "LOSER", RED, "Loser")
    body += instance("_WarBackButton", name="backToGuild", x=SCREEN_X + SCREEN_W / 2, y=BACK_Y)
    return symbol("_WarHistoryResult", body, comment="One war's result, in stage units.")


def history_player():
    body = rect(w=640, h=960, fill="#000000", fillAlpha=0.01)
    body += panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title_plate("WAR FIGHTERS", "The guild's fighters in this war")
    heads_y = SCREEN_Y + 116
    for label, x, w, align in (("#", VIEW_X + 10, 40, "center"), ("Name", VIEW_X + 64, 250, "left"),
                               ("Kills", VIEW_X + 330, 100, "center"), ("Deaths", VIEW_X + 440, 100, "center")):
        body += text(label, x=x, y=heads_y, w=w, h=24, size=15, bold=True, align=align, color=MUTED)
    body += viewport(SCREEN_Y + 146, SCREEN_H - 226)
    body += instance("_WarBackButton", name="warHsBtn", x=SCREEN_X + SCREEN_W / 2, y=BACK_Y)
    return symbol("_WarHistoryPlayer", body, comment="One side's fighters in a war, in stage units.")


def fighter_row():
    def parts():
        mid = FIGHTER_ROW_H / 2
        return (instance("_WarFighterLink", name="linkBtn")
                + circle(x=30, y=mid - 1, r=18, gradient="#E2B650,#8A6420", stroke=DARK, strokeWidth=1.2)
                + text("", name="numberTxt", x=10, y=mid - 13, w=40, h=24, size=15, bold=True, align="center",
                       color=DARK)
                + text("", name="nameTxt", x=64, y=mid - 15, w=250, h=28, size=18, bold=True, color=GOLD_LIGHT)
                + text("", name="killTxt", x=330, y=mid - 14, w=100, h=28, size=18, bold=True, align="center",
                       color=GREEN)
                + text("", name="deathTxt", x=440, y=mid - 14, w=100, h=28, size=18, bold=True, align="center",
                       color=RED))
    body = (frame(shade(FIGHTER_ROW_H, "#26305A", "#141B36") + parts())
            + frame(shade(FIGHTER_ROW_H, "#34406E", "#1C2546") + parts()))
    return symbol("_WarStatusRenderer", body, kind="clip",
                  comment="A fighter row, %d by %d units; frames 1 and 2 for alternate rows." % (VIEW_W,
                                                                                                FIGHTER_ROW_H))


def main():
    red = ("#A8402F", "#6E2418")
    green = ("#3E8A4E", "#24583A")
    symbols = [artkit.button("_WarDeclareButton", "Declare War", 170, 52, red),
               artkit.button("_WarAnswerButton", "Answer", 170, 40, red),
               artkit.button("_WarAcceptButton", "Accept", 200, 58, green),
               artkit.button("_WarRejectButton", "Reject", 200, 58, red),
               artkit.button("_WarBackButton", "Back", 200, 56, ("#8A6A3E", "#5A4224")),
               artkit.button("_WarFightersButton", "Fighters", 150, 46),
               war_status(), accept_reject(), history(), row_link("_WarRowLink", HS_ROW_H), history_row(),
               history_result(), history_player(), row_link("_WarFighterLink", FIGHTER_ROW_H), fighter_row()]
    write_module("guildwar", "The guild wars' panel, challenge, history, result and fighters: written by "
                 "assets/sources/make_guildwar_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
