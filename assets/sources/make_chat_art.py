#!/usr/bin/env python3
"""Writes assets/lib/swfList/chat.xml, the art of the home hub's chat panel: the frame _Tab (the top
view's background, titleBar, the title lbTxt, the ticker annoucementTxt seen through the band
maskView, and smallChatContainer, the viewport of the collapsed 2-line view), the two-frame
ExpandButton (frame 1 collapsed: an arrow up; frame 2 expanded: an arrow down), the channel menu
_ChatMenus (worldBtn, guildBtn, partyBtn) and the channel history _ChatHistory with its viewport
chatRowContainer. The input line _ChatInput lives in the window module.

The frame is drawn in its own units: its top view is the band 0..25 at the top, the panel's body
box lies below it.

Run from the repository root: python3 assets/sources/make_chat_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, el, frame, group, path, rect,
                    shadow, symbol, text, write_module)

WIDTH = 640
TOP = 25
MASK_X, MASK_W = 150, 484
HISTORY_W, HISTORY_H = 620, 560


def tab():
    body = rect(name="background", w=WIDTH, h=TOP, gradient="#2A365E,#10162A", stroke=GOLD, strokeWidth=1,
                strokeAlpha=0.6)
    body += rect(name="titleBar", x=2, y=2, w=MASK_X - 8, h=TOP - 4, radius=8, gradient=BLUE_TOP + "," + BLUE_BOTTOM,
                 stroke=GOLD, strokeWidth=1)
    body += el("text", "Chat" + shadow(), name="lbTxt", x=8, y=2, w=MASK_X - 20, h=TOP - 4, size=16, bold=True,
               color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += rect(name="maskView", x=MASK_X, y=2, w=MASK_W, h=TOP - 4, fill="#000000")
    body += text("", name="annoucementTxt", x=MASK_X + MASK_W, y=2, w=10, h=TOP - 4, size=16, color=GOLD_LIGHT)
    # the 2-line view's viewport, inside the collapsed body box
    body += group(rect(w=574, h=64, fill="#000000", fillAlpha=0), name="smallChatContainer", x=8, y=TOP + 3)
    return symbol("_Tab", body, comment="The chat panel's frame: its top view and the 2-line viewport.")


def expand_button(size=40):
    def face(up):
        tip, base = (-9, 7) if up else (9, -7)
        return frame(rect(w=size, h=size, radius=10, gradient=BLUE_TOP + "," + BLUE_BOTTOM, stroke=GOLD,
                          strokeWidth=1.5)
                     + path(d="M 10 %d L 20 %d L 30 %d" % (20 + base, 20 + tip, 20 + base),
                            close=False, stroke=GOLD_LIGHT, strokeWidth=3),
                     label="collapsed" if up else "expanded")
    return symbol("ExpandButton", face(True) + face(False), kind="clip",
                  comment="Frame 1 while the panel is collapsed, frame 2 while it is expanded.")


def channel_button(name, label, x):
    body = rect(w=130, h=42, radius=12, gradient=BLUE_TOP + "," + BLUE_BOTTOM, stroke=GOLD, strokeWidth=1.5)
    body += el("text", label + shadow(), x=0, y=9, w=130, h=26, size=18, bold=True, align="center", color=LIGHT,
               selectable=False, mouseEnabled=False)
    return group(body, name=name, x=x, y=0)


def chat_menus():
    body = (channel_button("worldBtn", "World", 0) + channel_button("guildBtn", "Guild", 140)
            + channel_button("partyBtn", "Party", 280))
    return symbol("_ChatMenus", body, comment="The channel menu above the expanded panel.")


def chat_history():
    body = rect(w=HISTORY_W, h=HISTORY_H, radius=12, fill=DARK, fillAlpha=0.85, stroke=GOLD, strokeWidth=1,
                strokeAlpha=0.5)
    body += group(rect(w=HISTORY_W - 20, h=HISTORY_H - 16, fill="#000000", fillAlpha=0), name="chatRowContainer",
                  x=10, y=8)
    return symbol("_ChatHistory", body, comment="One channel's history; rows are listed in chatRowContainer.")


def main():
    symbols = [tab(), expand_button(), chat_menus(), chat_history()]
    write_module("chat", "The chat panel: written by assets/sources/make_chat_art.py; edit that script, not this "
                 "file.", "".join(symbols))


if __name__ == "__main__":
    main()
