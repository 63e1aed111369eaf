#!/usr/bin/env python3
"""Writes assets/lib/swfList/auctionpost.xml, the art of the auction house's posting, own-posts and
vault screens: the posting screen _PostScreen (the chosen item's picture frame bigItemContainer with
its child holder and quality edges, its texts itemName, itemLevel, itemClass and itemQuality, the
two socket rings gemContainerBackground1 and gemContainerBackground2 with their gem holders, the
fee and ask table postingDGFeeTxt, postingCrystalFeeTxt, postingGoldFee, minDGFeeTxt,
minCrystalFeeTxt and minGoldFeeTxt, the expiry text expriesTxt, the page viewport slotContainer under
the page layer slotLayer, the page label pageNumber and the buttons backBtn, editBtn and postItem),
the ask editor _EditPostingFeeWindow (the inputs dragonBallNumber, crystalNumber and goldNumber, the
period boxes expiryTime_1 to expiryTime_4, two-frame clips, and okButton and cancelButton), the
posts list _CurrentPostScreen (a clip: frame 1 the player's own posts, frame 2 another player's;
backBtn and the list viewport auctionContainer), the vault _VaultScreen (backBtn, the money
vaultMoney, collectionVaultMoneyBtn and the list viewport auctionContainer), its section heading
_VaultTitle (titleTxt) and its item row _VaultRenderer (collectItemBtn, itemNameTxt, qualityTxt and
the thumbnail frame bigItemContainer with its quality edges), in the palette of the home hub's art.

The screens are drawn in stage units inside the feature area the blacksmith uses; the rows from their
top-left corner at the width of the vault's list viewport; the window around its centre, where the
window layer places it. The picture frames, socket rings and gem pictures are the blacksmith's
(make_blacksmith_art.py).

Run from the repository root: python3 assets/sources/make_auctionpost_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, MUTED, el, frame, group, instance, panel, path, rect,
                    shadow, symbol, text, write_module)
from make_blacksmith_art import cost_icon, picture_frame, quality_frames, socket_ring

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
PAGE_X, PAGE_Y, PAGE_W, PAGE_H = 40, 512, 560, 300
LIST_X, LIST_Y, LIST_W, LIST_H = 40, 330, 560, 500
ROW_H, TITLE_H = 112, 44
GREEN_BUTTON = ("#3E8A52", "#24603A")
GOLD_BUTTON = ("#A8782E", "#7A5420")


def button(cls, label, w=136, h=46, colours=(artkit.BLUE_TOP, artkit.BLUE_BOTTOM)):
    return artkit.button(cls, label, w, h, colours)


def title_band(label):
    body = rect(x=SCREEN_X + 150, y=SCREEN_Y + 14, w=SCREEN_W - 300, h=48, radius=12, gradient="#2A365E,#161E38",
                stroke=GOLD, strokeWidth=1.5)
    body += el("text", label + shadow(), x=SCREEN_X + 160, y=SCREEN_Y + 24, w=SCREEN_W - 320, h=32, size=22,
               bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    return body


def screen_panel(label):
    return panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H) + title_band(label)


def fee_table(y):
    """The fee row and the ask row: a caption, then dragon balls, crystals and gold, each after its icon."""
    columns = [("dragonBall", 176), ("crystal", 300), ("gold", 424)]
    body = rect(x=32, y=y - 8, w=576, h=118, radius=12, fill=DARK, fillAlpha=0.7, stroke=GOLD, strokeWidth=1,
                strokeAlpha=0.5)
    rows = [("Posting fee", ["postingDGFeeTxt", "postingCrystalFeeTxt", "postingGoldFee"]),
            ("Your asks", ["minDGFeeTxt", "minCrystalFeeTxt", "minGoldFeeTxt"])]
    for r, (caption, names) in enumerate(rows):
        ry = y + r * 36
        body += text(caption, x=48, y=ry, w=120, h=26, size=16, bold=True, color=LABEL)
        for (kind, x), name in zip(columns, names):
            body += cost_icon(kind, x, ry + 13)
            placeholder = " 0" if kind == "gold" else " x0"
            body += text(placeholder, name=name, x=x + 16, y=ry, w=104 if kind != "gold" else 150, h=26, size=17,
                         bold=True, color=GOLD_LIGHT if kind == "gold" else LIGHT)
    body += text("Expires: 12", name="expriesTxt", x=48, y=y + 74, w=124, h=26, size=16, bold=True, color=LIGHT)
    body += text("hours", x=158, y=y + 74, w=70, h=26, size=16, color=LABEL)
    return body


def post_screen():
    body = screen_panel("POST AN ITEM")
    body += instance("_AuctionPostBackButton", name="backBtn", x=SCREEN_X + 80, y=SCREEN_Y + 38)
    body += picture_frame("bigItemContainer", 40, 244, 150, 130)
    body += text("Choose an item below", name="itemName", x=206, y=244, w=330, h=30, size=20, bold=True,
                 color=GOLD_LIGHT)
    body += text("", name="itemLevel", x=206, y=276, w=300, h=24, size=16, color=LIGHT)
    body += text("", name="itemClass", x=206, y=300, w=300, h=24, size=16, color=LIGHT)
    body += text("", name="itemQuality", x=206, y=324, w=300, h=24, size=16, color=LIGHT)
    body += text("Sockets", x=206, y=350, w=80, h=22, size=14, color=LABEL)
    body += socket_ring("gemContainerBackground1", 312, 360, 0.36)
    body += socket_ring("gemContainerBackground2", 356, 360, 0.36)
    body += fee_table(394)
    body += instance("_AuctionPostEditButton", name="editBtn", x=430, y=480)
    body += instance("_AuctionPostPostButton", name="postItem", x=548, y=480)
    body += rect(x=PAGE_X - 10, y=PAGE_Y - 10, w=PAGE_W + 20, h=PAGE_H + 20, radius=14, fill=DARK, fillAlpha=0.75,
                 stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += group(name="slotLayer", x=PAGE_X, y=PAGE_Y)
    body += group(rect(w=PAGE_W, h=PAGE_H, fill="#000000", fillAlpha=0), name="slotContainer")
    ly = PAGE_Y + PAGE_H + 12
    body += path([(220, ly + 12), (236, ly + 3), (236, ly + 21)], fill=GOLD, fillAlpha=0.8)
    body += path([(420, ly + 12), (404, ly + 3), (404, ly + 21)], fill=GOLD, fillAlpha=0.8)
    body += rect(x=250, y=ly, w=140, h=26, radius=13, fill=DARK, stroke=GOLD, strokeWidth=1.5)
    body += text("1/10", name="pageNumber", x=250, y=ly + 2, w=140, h=22, size=16, bold=True, align="center",
                 color=GOLD_LIGHT)
    return symbol("_PostScreen", body, comment="The posting screen, in stage units.")


def check_box(cls, label):
    """A period box around its left middle: frame 1 clear, frame 2 ticked; its hours beside it."""
    box = rect(x=0, y=-15, w=30, h=30, radius=6, fill=DARK, stroke=GOLD, strokeWidth=2)
    tick = path([(6, 0), (13, 8), (25, -9)], close=False, stroke=GOLD_LIGHT, strokeWidth=4, fill="#000000",
                fillAlpha=0)
    caption = text(label, x=38, y=-12, w=70, h=24, size=16, bold=True, color=LIGHT)
    hit = rect(x=0, y=-18, w=104, h=36, fill="#000000", fillAlpha=0)
    return symbol(cls, frame(hit + box + caption) + frame(hit + box + tick + caption), kind="clip",
                  comment="A period box: frame 1 clear, frame 2 ticked.")


def input_line(caption, name, chars, y, icon):
    body = cost_icon(icon, -176, y + 45)
    body += text(caption, x=-156, y=y, w=340, h=22, size=15, color=LABEL)
    body += rect(x=-156, y=y + 26, w=200, h=38, radius=8, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += text("", name=name, x=-148, y=y + 32, w=184, h=28, size=18, color=LIGHT, input=True, maxChars=chars,
                 selectable=True, mouseEnabled=True)
    return body


def edit_window():
    w, h = 460, 470
    body = panel(-w / 2, -h / 2, w, h)
    body += rect(x=-150, y=-h / 2 + 12, w=300, h=44, radius=12, gradient="#2A365E,#161E38", stroke=GOLD,
                 strokeWidth=1.5)
    body += el("text", "EDIT YOUR ASKS" + shadow(), x=-150, y=-h / 2 + 22, w=300, h=28, size=20, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += input_line("Dragon balls (up to 4 digits)", "dragonBallNumber", 4, -162, "dragonBall")
    body += input_line("Crystals (up to 4 digits)", "crystalNumber", 4, -94, "crystal")
    body += input_line("Gold (up to 9 digits)", "goldNumber", 9, -26, "gold")
    body += text("Runs for", x=-176, y=52, w=200, h=22, size=15, color=LABEL)
    for i in range(4):
        body += instance("_AuctionExpiryBox%d" % (i + 1), name="expiryTime_%d" % (i + 1), x=-176 + i * 100, y=98)
    body += instance("_AuctionEditOkButton", name="okButton", x=-90, y=h / 2 - 48)
    body += instance("_AuctionEditCancelButton", name="cancelButton", x=90, y=h / 2 - 48)
    return symbol("_EditPostingFeeWindow", body, comment="The ask editor, %d by %d units around its centre." % (w, h))


def list_frame():
    return rect(x=LIST_X - 10, y=LIST_Y - 10, w=LIST_W + 20, h=LIST_H + 20, radius=14, fill=DARK, fillAlpha=0.75,
                stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)


def list_area():
    return group(rect(w=LIST_W, h=LIST_H, fill="#000000", fillAlpha=0), name="auctionContainer", x=LIST_X,
                 y=LIST_Y)


def current_post_screen():
    def face(title, hint):
        body = screen_panel(title)
        body += text(hint, x=SCREEN_X + 30, y=SCREEN_Y + 82, w=SCREEN_W - 60, h=48, size=16, align="center",
                     color=LABEL, multiline=True, wordWrap=True)
        body += list_frame()
        return body
    shared = instance("_AuctionPostBackButton", name="backBtn", x=SCREEN_X + 80, y=SCREEN_Y + 38) + list_area()
    own = face("MY POSTS", "Your items on auction now. Tap one to see its bids.")
    other = face("PLAYER'S POSTS", "What this player has on auction now. Tap an item to bid on it.")
    return symbol("_CurrentPostScreen", frame(own + shared, label="own") + frame(other + shared, label="other"),
                  kind="clip", comment="The posts list, in stage units: frame 1 the own posts, frame 2 another's.")


def vault_screen():
    body = screen_panel("AUCTION VAULT")
    body += instance("_AuctionPostBackButton", name="backBtn", x=SCREEN_X + 80, y=SCREEN_Y + 38)
    body += rect(x=32, y=248, w=576, h=64, radius=12, fill=DARK, fillAlpha=0.7, stroke=GOLD, strokeWidth=1,
                 strokeAlpha=0.5)
    body += text("Money from your sales", x=48, y=256, w=260, h=22, size=15, color=LABEL)
    body += cost_icon("gold", 62, 292)
    body += text("0", name="vaultMoney", x=82, y=278, w=240, h=30, size=22, bold=True, color=GOLD_LIGHT)
    body += instance("_AuctionVaultCollectButton", name="collectionVaultMoneyBtn", x=518, y=280)
    body += list_frame()
    body += list_area()
    return symbol("_VaultScreen", body, comment="The auction vault, in stage units.")


def vault_title():
    body = rect(w=LIST_W, h=TITLE_H - 6, radius=10, gradient="#3A2F14,#1E1808", stroke=GOLD, strokeWidth=1.2)
    body += text("", shadow(), name="titleTxt", x=16, y=7, w=LIST_W - 32, h=26, size=18, bold=True, color=GOLD_LIGHT)
    return symbol("_VaultTitle", body,
                  comment="A section heading of the vault, %d by %d units from its top-left corner." % (LIST_W, TITLE_H))


def vault_row():
    h = ROW_H - 8
    body = rect(w=LIST_W, h=h, radius=12, gradient="#26305A,#121933", stroke=GOLD, strokeWidth=1.2, strokeAlpha=0.8)
    frame_w, frame_h = 104, 88
    thumb = rect(w=frame_w, h=frame_h, radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.2,
                 strokeAlpha=0.7)
    thumb += quality_frames(frame_w, frame_h)
    body += group(thumb, name="bigItemContainer", x=10, y=(h - frame_h) / 2)
    body += text("", name="itemNameTxt", x=128, y=20, w=280, h=28, size=18, bold=True, color=LIGHT)
    body += text("Quantity", x=128, y=56, w=80, h=24, size=15, color=LABEL)
    body += text("", name="qualityTxt", x=200, y=55, w=120, h=26, size=17, bold=True, color=GOLD_LIGHT)
    body += instance("_AuctionVaultItemButton", name="collectItemBtn", x=LIST_W - 80, y=h / 2)
    return symbol("_VaultRenderer", body,
                  comment="An item row of the vault, %d by %d units from its top-left corner." % (LIST_W, ROW_H))


def main():
    symbols = [
        button("_AuctionPostBackButton", "Back", w=110, h=40),
        button("_AuctionPostEditButton", "Edit", w=100, h=42),
        button("_AuctionPostPostButton", "Post", w=110, h=42, colours=GREEN_BUTTON),
        button("_AuctionEditOkButton", "OK", w=150, colours=GREEN_BUTTON),
        button("_AuctionEditCancelButton", "Cancel", w=150),
        button("_AuctionVaultCollectButton", "Collect", w=140, h=44, colours=GOLD_BUTTON),
        button("_AuctionVaultItemButton", "Collect", w=130, h=44, colours=GREEN_BUTTON),
        check_box("_AuctionExpiryBox1", "12 h"),
        check_box("_AuctionExpiryBox2", "24 h"),
        check_box("_AuctionExpiryBox3", "36 h"),
        check_box("_AuctionExpiryBox4", "48 h"),
        post_screen(),
        edit_window(),
        current_post_screen(),
        vault_screen(),
        vault_title(),
        vault_row(),
    ]
    write_module("auctionpost", "The auction's posting, own-posts and vault screens: written by "
                 "assets/sources/make_auctionpost_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
