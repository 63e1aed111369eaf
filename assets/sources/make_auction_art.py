#!/usr/bin/env python3
"""Writes assets/lib/swfList/auction.xml, the art of the auction house: the start page
_AuctionHouseListing (homeBtn, the buttons listingBtn, openSearchWindow, openPostScreenBtn,
openCurrentBidBtn, openCurrentPostBtn and openVaultScreenBtn, and the list viewport
auctionContainer), the list row _AutionHouseHomeRenderer (the two-frame clip linkButton behind
it, itemNameTxt, the asks dgTxt, crystalTxt and numGoldTxt, timeRemainTxt and the picture holder
bigItemContainer with its quality edges background.green/purple/orange/red), the search window
_SearchAuctionItemWindow (the tab buttons auctionItemBtn, itemTypeButton and itemNameButton over
the panels auctionItemSearchOption, itemTypeSearchOption and itemNameSearchOption, with the boxes
checkbox_a..j, checkBox_A..K and checkBox_1, genderCheckBox_M/F, classCheckBox_W/R/D and the entry
inputName, and cancelButton and searchButton), the item detail _BidDetails (backBtn, refreshBtn,
bidBtn, the texts itemNameTxt, levelTxt, classTxt, qualityTxt, ownerNameTxt, dgBidAsk,
crystalBidAsk, goldBidAsk, highestBidderTxt, totalBid and timeExpiry, bigItemContainer, and the
sockets gemContainerBackground1 and 2 with their gem pictures gem.g01..g06) and the player's bids
_CurrentBidScreen (backBtn and auctionContainer), in the palette of the home hub's art. The list
heading _AuctionHouseHomeTitle is the store's (make_store_art.py).

Screens are drawn in stage units (the auction board stands at the origin of the home screen);
rows from their top-left corner at the width of the list viewport; the window around its centre.

Run from the repository root: python3 assets/sources/make_auction_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (DARK, GOLD, GOLD_LIGHT, LABEL, LIGHT, MUTED, button, circle, el, frame, group, instance,
                    panel, path, rect, shadow, symbol, text, write_module)
from make_blacksmith_art import QUALITY
from make_inventory_art import GEM_COLOURS, SOCKET_GEM_IDS, gem_picture

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_W = 40, 560
ROW_H = 112
PICTURE = 96
GREEN_PAIR = ("#3E8A52", "#24603A")
RED_PAIR = ("#A8432F", "#6E2418")
GOLD_PAIR = ("#A8782E", "#7A5420")

# The server gives each category letter its meaning; these are the captions the window shows.
CATEGORIES = [("a", "Weapons"), ("b", "Armour"), ("c", "Helms"), ("d", "Gauntlets"), ("e", "Boots"),
              ("f", "Leggings"), ("g", "Necklaces"), ("h", "Rings"), ("i", "Gems"), ("j", "Jewellery")]
ITEM_TYPES = [("A", "Armour"), ("B", "Helm"), ("C", "Gauntlets"), ("D", "Boots"), ("E", "Leggings"),
              ("F", "Necklace"), ("G", "Ring"), ("H", "Sword"), ("I", "Dagger"), ("J", "Staff"), ("K", "Pick axe"),
              ("1", "Gem")]
GENDERS = [("M", "Male"), ("F", "Female")]
CLASSES = [("W", "Warrior"), ("R", "Rogue"), ("D", "Druid")]


def title(label, x, y, w):
    return (rect(x=x, y=y, w=w, h=38, radius=12, gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
            + el("text", label + shadow(), x=x, y=y + 6, w=w, h=28, size=20, bold=True, align="center",
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False))


def currency(kind, x, y, s=1.0):
    """A small currency mark around (x, y): a dragon ball, a crystal or a gold coin."""
    if kind == "dg":
        body = (circle(r=10 * s, gradient="#FFC65A,#C2611A", stroke=DARK, strokeWidth=1)
                + group(circle(r=3 * s, fill="#FFFFFF", fillAlpha=0.6), x=-3 * s, y=-3 * s))
    elif kind == "crystal":
        body = path([(0, -11 * s), (8 * s, -2 * s), (0, 11 * s), (-8 * s, -2 * s)], gradient="#BFF0FF,#3B86C2",
                    stroke=DARK, strokeWidth=1)
    else:
        body = (circle(r=10 * s, gradient="#F6DD8A,#B0822A", stroke=DARK, strokeWidth=1)
                + circle(r=6 * s, fill="#000000", fillAlpha=0, stroke="#7A5420", strokeWidth=1))
    return group(body, x=x, y=y)


def picture_holder(name, x, y, size=PICTURE):
    """The picture's holder: a dark well and the quality edges; the picture is added at (0, 10)."""
    body = rect(x=-10, y=0, w=size, h=size, radius=10, gradient="#1A2240,#0A0E1C", stroke=MUTED, strokeWidth=1,
                strokeAlpha=0.6)
    edges = "".join(rect(x=-3, y=-3, w=size + 6, h=size + 6, radius=12, fill=colour, fillAlpha=0.22, stroke=colour,
                         strokeWidth=4, name=quality, visible=False) for quality, colour in QUALITY)
    body += group(edges, name="background", x=-10, y=0)
    return group(body, name=name, x=x, y=y)


def listing_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title("AUCTION HOUSE", SCREEN_X + 170, SCREEN_Y + 12, SCREEN_W - 340)
    body += instance("_AuctionHomeButton", name="homeBtn", x=SCREEN_X + 78, y=SCREEN_Y + 31)
    row1, row2 = SCREEN_Y + 86, SCREEN_Y + 140
    xs = [SCREEN_X + 112, SCREEN_X + SCREEN_W / 2, SCREEN_X + SCREEN_W - 112]
    for (cls, name), x in zip([("_AuctionListingButton", "listingBtn"), ("_AuctionSearchButton", "openSearchWindow"),
                               ("_AuctionPostButton", "openPostScreenBtn")], xs):
        body += instance(cls, name=name, x=x, y=row1)
    for (cls, name), x in zip([("_AuctionMyBidsButton", "openCurrentBidBtn"),
                               ("_AuctionMyPostsButton", "openCurrentPostBtn"),
                               ("_AuctionVaultButton", "openVaultScreenBtn")], xs):
        body += instance(cls, name=name, x=x, y=row2)
    list_y, list_h = SCREEN_Y + 178, SCREEN_H - 198
    body += rect(x=VIEW_X - 6, y=list_y - 6, w=VIEW_W + 12, h=list_h + 12, radius=12, fill="#000000", fillAlpha=0.35,
                 stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += group(rect(w=VIEW_W, h=list_h, fill="#000000", fillAlpha=0), name="auctionContainer", x=VIEW_X,
                  y=list_y)
    return symbol("_AuctionHouseListing", body, comment="The auction house's start page, in stage units.")


def row():
    h = ROW_H - 6
    looks = ""
    for colours, edge in ((("#26305A", "#121933"), GOLD), (("#34427A", "#1B2548"), GOLD_LIGHT)):
        looks += frame(rect(w=VIEW_W, h=h, radius=12, gradient=",".join(colours), stroke=edge, strokeWidth=1.4,
                            strokeAlpha=0.85))
    body = instance("_AuctionRowLook", name="linkButton")
    body += picture_holder("bigItemContainer", 16, (h - PICTURE) / 2)
    body += text("", shadow(), name="itemNameTxt", x=112, y=8, w=430, h=28, size=18, bold=True, color=GOLD_LIGHT)
    ask_y = 44
    body += currency("dg", 124, ask_y + 12)
    body += text("", name="dgTxt", x=138, y=ask_y, w=90, h=26, size=17, bold=True, color=LIGHT)
    body += currency("crystal", 236, ask_y + 12)
    body += text("", name="crystalTxt", x=250, y=ask_y, w=90, h=26, size=17, bold=True, color=LIGHT)
    body += currency("gold", 350, ask_y + 12)
    body += text("", name="numGoldTxt", x=362, y=ask_y, w=180, h=26, size=17, bold=True, color=LIGHT)
    body += text("Time Remaining: --:--", name="timeRemainTxt", x=112, y=74, w=430, h=24, size=15, color=LABEL)
    look = symbol("_AuctionRowLook", looks, kind="clip",
                  comment="The row's background: frame 1 normal, frame 2 while the pointer is over the row.")
    return look + symbol("_AutionHouseHomeRenderer", body,
                         comment="An auction row, %d by %d units from its top-left corner." % (VIEW_W, ROW_H))


def check_box():
    """A box with room for its caption on the right (the caption is tappable too)."""
    def look(ticked):
        body = rect(x=0, y=0, w=150, h=30, fill="#000000", fillAlpha=0)
        body += rect(x=0, y=3, w=24, h=24, radius=5, fill=DARK, stroke=GOLD, strokeWidth=1.5)
        if ticked:
            body += path([(5, 15), (11, 22), (21, 7)], close=False, fill="#000000", fillAlpha=0, stroke=GOLD_LIGHT, strokeWidth=3.5)
        return frame(body)
    return symbol("_AuctionCheckBox", look(False) + look(True), kind="clip",
                  comment="A search box: frame 1 unticked, frame 2 ticked; 150 by 30 units with its caption.")


def boxes(prefix, entries, x, y, columns, dx=160, dy=40):
    body = ""
    for i, (letter, caption) in enumerate(entries):
        bx, by = x + (i % columns) * dx, y + (i // columns) * dy
        body += instance("_AuctionCheckBox", name=prefix + letter, x=bx, y=by)
        body += text(caption, x=bx + 32, y=by + 4, w=dx - 36, h=24, size=16, color=LIGHT)
    return body


def caption(label, x, y):
    return text(label, x=x, y=y, w=300, h=22, size=15, bold=True, color=GOLD_LIGHT)


def search_window():
    w, h = 560, 660
    top = -h / 2
    body = panel(-w / 2, top, w, h)
    body += title("SEARCH THE AUCTIONS", -170, top + 12, 340)
    tab_w, tab_y = 168, top + 66
    tabs = [("auctionItemBtn", "By category"), ("itemTypeButton", "By kind"), ("itemNameButton", "By name")]
    for i, (name, label) in enumerate(tabs):
        x = -w / 2 + 24 + i * (tab_w + 8)
        # The caption stays on the window; the button over it is the lit face of the chosen tab.
        body += rect(x=x, y=tab_y, w=tab_w, h=44, radius=10, gradient="#26305A,#121933", stroke=MUTED,
                     strokeWidth=1.2)
        lit = rect(w=tab_w, h=44, radius=10, gradient="#41558F,#2F3E6B", stroke=GOLD_LIGHT, strokeWidth=2)
        body += group(lit, name=name, x=x, y=tab_y)
        body += el("text", label + shadow(), x=x, y=tab_y + 10, w=tab_w, h=26, size=17, bold=True, align="center",
                   color=LIGHT, selectable=False, mouseEnabled=False)
    px, py = -w / 2 + 30, tab_y + 64
    category = caption("Category", 0, 0) + boxes("checkbox_", CATEGORIES, 0, 30, 3)
    body += group(category, name="auctionItemSearchOption", x=px, y=py)
    kind = caption("Item kind", 0, 0) + boxes("checkBox_", ITEM_TYPES, 0, 28, 3, dy=36)
    kind += caption("Wearer", 0, 180) + boxes("genderCheckBox_", GENDERS, 0, 206, 3)
    kind += caption("Class", 0, 252) + boxes("classCheckBox_", CLASSES, 0, 278, 3)
    body += group(kind, name="itemTypeSearchOption", x=px, y=py)
    name = caption("Item name (up to 30 characters)", 0, 0)
    name += rect(x=0, y=30, w=w - 60, h=42, radius=8, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    name += text("", name="inputName", x=8, y=36, w=w - 76, h=30, size=19, color=LIGHT, input=True, maxChars=30,
                 selectable=True, mouseEnabled=True)
    body += group(name, name="itemNameSearchOption", x=px, y=py)
    body += instance("_AuctionCancelButton", name="cancelButton", x=-120, y=h / 2 - 50)
    body += instance("_AuctionFindButton", name="searchButton", x=120, y=h / 2 - 50)
    return symbol("_SearchAuctionItemWindow", body, comment="The auction search window, around its centre.")


def socket(name, x, y):
    body = (circle(r=34, gradient="#27304E,#0A0E1C", stroke=GOLD, strokeWidth=2)
            + circle(r=24, fill="#000000", fillAlpha=0.45, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
            + group("".join(gem_picture(g, GEM_COLOURS[i % len(GEM_COLOURS)]) for i, g in enumerate(SOCKET_GEM_IDS)),
                    name="gem", scaleX=0.7, scaleY=0.7))
    return group(body, name=name, x=x, y=y)


def info_line(label, name, x, y, w, size=17, color=LIGHT):
    return (text(label, x=x, y=y, w=w, h=20, size=13, color=LABEL)
            + text("", name=name, x=x, y=y + 18, w=w, h=26, size=size, bold=True, color=color))


def bid_details():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += instance("_AuctionBackButton", name="backBtn", x=SCREEN_X + 74, y=SCREEN_Y + 34)
    body += instance("_AuctionRefreshButton", name="refreshBtn", x=SCREEN_X + SCREEN_W - 74, y=SCREEN_Y + 34)
    body += text("", shadow(), name="itemNameTxt", x=SCREEN_X + 140, y=SCREEN_Y + 20, w=SCREEN_W - 280, h=30,
                 size=21, bold=True, align="center", color=GOLD_LIGHT)
    card_y = SCREEN_Y + 72
    body += rect(x=VIEW_X, y=card_y, w=VIEW_W, h=206, radius=14, fill=DARK, stroke=GOLD, strokeWidth=1,
                 strokeAlpha=0.6)
    body += picture_holder("bigItemContainer", VIEW_X + 30, card_y + 14)
    body += socket("gemContainerBackground1", VIEW_X + 46, card_y + 158)
    body += socket("gemContainerBackground2", VIEW_X + 120, card_y + 158)
    ix = VIEW_X + 180
    body += text("", name="levelTxt", x=ix, y=card_y + 14, w=360, h=26, size=18, bold=True, color=LIGHT)
    body += text("", name="classTxt", x=ix, y=card_y + 46, w=360, h=26, size=18, color=LIGHT)
    body += text("", name="qualityTxt", x=ix, y=card_y + 78, w=360, h=26, size=18, color=LIGHT)
    body += info_line("Posted by", "ownerNameTxt", ix, card_y + 116, 360)
    ask_y = card_y + 226
    body += text("A bid costs", x=VIEW_X, y=ask_y, w=300, h=22, size=15, bold=True, color=GOLD_LIGHT)
    body += rect(x=VIEW_X, y=ask_y + 26, w=VIEW_W, h=60, radius=12, fill=DARK, stroke=MUTED, strokeWidth=1)
    for kind, name, x, w in (("dg", "dgBidAsk", VIEW_X + 30, 120), ("crystal", "crystalBidAsk", VIEW_X + 190, 120),
                             ("gold", "goldBidAsk", VIEW_X + 350, 190)):
        body += currency(kind, x, ask_y + 56, 1.3)
        body += text("", name=name, x=x + 18, y=ask_y + 42, w=w, h=28, size=20, bold=True, color=LIGHT)
    info_y = ask_y + 106
    body += info_line("Highest bidder", "highestBidderTxt", VIEW_X, info_y, 300)
    body += info_line("Bids so far", "totalBid", VIEW_X + 320, info_y, 220)
    body += info_line("Time left", "timeExpiry", VIEW_X, info_y + 58, 300, size=22, color=GOLD_LIGHT)
    body += instance("_AuctionBidButton", name="bidBtn", x=SCREEN_X + SCREEN_W / 2, y=SCREEN_Y + SCREEN_H - 56)
    return symbol("_BidDetails", body, comment="The detail of an auction item, in stage units.")


def current_bids():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += title("MY BIDS", SCREEN_X + 170, SCREEN_Y + 12, SCREEN_W - 340)
    body += instance("_AuctionBackButton", name="backBtn", x=SCREEN_X + 74, y=SCREEN_Y + 31)
    list_y, list_h = SCREEN_Y + 72, SCREEN_H - 92
    body += rect(x=VIEW_X - 6, y=list_y - 6, w=VIEW_W + 12, h=list_h + 12, radius=12, fill="#000000", fillAlpha=0.35,
                 stroke=MUTED, strokeWidth=1, strokeAlpha=0.45)
    body += group(rect(w=VIEW_W, h=list_h, fill="#000000", fillAlpha=0), name="auctionContainer", x=VIEW_X,
                  y=list_y)
    return symbol("_CurrentBidScreen", body, comment="The auctions the player has bid on, in stage units.")


def main():
    symbols = [
        button("_AuctionHomeButton", "Home", w=120, h=44, colours=RED_PAIR),
        button("_AuctionListingButton", "Listing", w=176, h=46),
        button("_AuctionSearchButton", "Search", w=176, h=46),
        button("_AuctionPostButton", "Post item", w=176, h=46, colours=GREEN_PAIR),
        button("_AuctionMyBidsButton", "My bids", w=176, h=46),
        button("_AuctionMyPostsButton", "My posts", w=176, h=46),
        button("_AuctionVaultButton", "Vault", w=176, h=46, colours=GOLD_PAIR),
        listing_screen(),
        row(),
        check_box(),
        button("_AuctionCancelButton", "Cancel", w=190, h=50, colours=RED_PAIR),
        button("_AuctionFindButton", "Search", w=190, h=50, colours=GREEN_PAIR),
        search_window(),
        button("_AuctionBackButton", "Back", w=120, h=44, colours=RED_PAIR),
        button("_AuctionRefreshButton", "Refresh", w=120, h=44),
        button("_AuctionBidButton", "Bid", w=240, h=58, colours=GREEN_PAIR),
        bid_details(),
        current_bids(),
    ]
    write_module("auction", "The auction house: written by assets/sources/make_auction_art.py; edit that script, "
                 "not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
