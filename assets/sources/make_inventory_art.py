#!/usr/bin/env python3
"""Writes assets/lib/swfList/inventory.xml, the art of the bag: the screen _InventoryScreen (panel,
page viewport, page label, profile and equipped-items buttons), the bag page zInventoryContainer
(ten slot frames with their count badge, waiting text and tile holder, and the locked overlay) and
the item window zInventoryItemWindow (texts, gem lines, buttons, the two gem sockets with one gem
picture "g" + socket gem id, "01" to "06", and the seven info blocks), in the
palette of the home hub's art.

The screen is drawn in stage units (it stands at the origin of the home screen); the window is drawn
around its own centre, where the window layer places it. The code moves the window's picture, its
first text lines and its buttons per kind of item; the art gives every other part its place.

Run from the repository root: python3 assets/sources/make_inventory_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, button, circle, el,
                    group, instance, panel, path, rect, shadow, symbol, text, write_module)


def round_button(cls, glyph, r=26, colour=BLUE_BOTTOM):
    """A round button around its centre with a glyph drawn in LIGHT."""
    def state(fill, edge, dy):
        return (circle(y=3, r=r, fill="#000000", fillAlpha=0.4)
                + circle(y=dy, r=r, fill=fill, stroke=edge, strokeWidth=2.5)
                + el("ellipse", x=-r * 0.7, y=dy - r * 0.85, w=r * 1.4, h=r * 0.6, fill="#FFFFFF", fillAlpha=0.1)
                + group(glyph, y=dy))
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>"
                  % (state(colour, GOLD, 0), state(BLUE_TOP, GOLD_LIGHT, 0), state(DARK, GOLD, 2)), "button")


# ---- the screen ------------------------------------------------------------------------------

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y = 40, 262
COLUMNS, ROWS = 5, 2
CELL_W, CELL_H = 112, 150
PAGE_W, PAGE_H = COLUMNS * CELL_W, ROWS * CELL_H
TILE_W, TILE_H = 90, 80
TILE_SCALE = 1.12


def bag_icon(cx, cy):
    return (path([(cx - 8, cy - 14), (cx - 8, cy - 20), (cx + 8, cy - 20), (cx + 8, cy - 14)], fill="#000000",
                 fillAlpha=0, stroke=GOLD_LIGHT, strokeWidth=3)
            + rect(x=cx - 18, y=cy - 14, w=36, h=30, radius=8, fill=GOLD_LIGHT)
            + rect(x=cx - 18, y=cy - 6, w=36, h=3, fill=DARK)
            + rect(x=cx - 5, y=cy - 9, w=10, h=10, radius=2, fill=GOLD, stroke=DARK, strokeWidth=1.5))


def inventory_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    # title band
    body += rect(x=SCREEN_X + 150, y=SCREEN_Y + 14, w=SCREEN_W - 300, h=48, radius=12,
                 gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
    body += bag_icon(SCREEN_X + 196, SCREEN_Y + 40)
    body += el("text", "INVENTORY" + shadow(), x=SCREEN_X + 214, y=SCREEN_Y + 24, w=200, h=32, size=24,
               bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += instance("_InventoryProfileButton", name="profileButton", x=SCREEN_X + 78,
               y=SCREEN_Y + 38)
    body += instance("_InventoryEquippedButton", name="unequipButton",
               x=SCREEN_X + SCREEN_W - 78, y=SCREEN_Y + 38)
    # the shelf behind the pages
    body += rect(x=VIEW_X - 10, y=VIEW_Y - 12, w=PAGE_W + 20, h=PAGE_H + 24, radius=14, fill=DARK,
                 fillAlpha=0.75, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    # the paged container goes into slotLayer and takes slotContainer, its viewport, to its own origin
    body += group(name="slotLayer", x=VIEW_X, y=VIEW_Y)
    body += group(rect(w=PAGE_W, h=PAGE_H, fill="#000000", fillAlpha=0), name="slotContainer")
    # page label between two arrows that hint at the swipe
    ly = VIEW_Y + PAGE_H + 34
    body += path([(220, ly + 14), (236, ly + 4), (236, ly + 24)], fill=GOLD, fillAlpha=0.8)
    body += path([(420, ly + 14), (404, ly + 4), (404, ly + 24)], fill=GOLD, fillAlpha=0.8)
    body += rect(x=250, y=ly, w=140, h=30, radius=15, fill=DARK, stroke=GOLD, strokeWidth=1.5)
    body += text("1/10", name="pageNumber", x=250, y=ly + 4, w=140, h=24, size=17, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("Loading...", name="loadingTxt", x=220, y=VIEW_Y + PAGE_H / 2 - 12, w=200, h=24, size=16,
                 align="center", color=LABEL)
    # hints at the foot of the panel
    hy = ly + 60
    body += rect(x=SCREEN_X + 26, y=hy, w=SCREEN_W - 52, h=150, radius=12, fill="#000000", fillAlpha=0.25,
                 stroke=GOLD, strokeWidth=1, strokeAlpha=0.3)
    hints = [("Tap an item", " to see its details, use, equip or sell it."),
             ("Swipe sideways", " to turn the pages of your bag."),
             ("Locked pages", " open when you buy more bag slots.")]
    for i, (lead, rest) in enumerate(hints):
        y = hy + 20 + i * 42
        body += circle(x=SCREEN_X + 58, y=y + 11, r=5, fill=GOLD)
        body += text("<b>%s</b>%s" % (lead, rest), x=SCREEN_X + 74, y=y, w=SCREEN_W - 120, h=26, size=16,
                     color=LABEL, html=True)
    return symbol("_InventoryScreen", body, comment="The bag screen, in stage units.")


def padlock(cx, cy):
    return (el("path", d="M %s %s L %s %s Q %s %s %s %s Q %s %s %s %s L %s %s"
               % (cx - 14, cy, cx - 14, cy - 14, cx - 14, cy - 30, cx, cy - 30, cx + 14, cy - 30, cx + 14,
                  cy - 14, cx + 14, cy), stroke=GOLD_LIGHT, strokeWidth=5,
               fill="#000000", fillAlpha=0)
            + rect(x=cx - 24, y=cy - 2, w=48, h=38, radius=7, gradient=GOLD_LIGHT + "," + GOLD)
            + circle(x=cx, y=cy + 14, r=5, fill=DARK)
            + rect(x=cx - 2, y=cy + 14, w=4, h=12, fill=DARK))


def slot_frame(i):
    col, row = (i - 1) % COLUMNS, (i - 1) // COLUMNS
    x, y = col * CELL_W, row * CELL_H
    fw, fh = TILE_W * TILE_SCALE + 8, TILE_H * TILE_SCALE + 8
    fx = (CELL_W - fw) / 2
    fy = 14
    body = rect(x=fx, y=fy, w=fw, h=fh, radius=12, gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.5,
                strokeAlpha=0.7)
    body += rect(x=fx + 4, y=fy + 4, w=fw - 8, h=fh - 8, radius=9, fill="#FFFFFF", fillAlpha=0.03)
    body += text("Loading...", name="loadingTxt", x=fx, y=fy + fh / 2 - 9, w=fw, h=20, size=13, align="center",
                 color=LABEL, visible=False)
    body += group(name="child", x=fx + 4, y=fy + 4, scaleX=TILE_SCALE, scaleY=TILE_SCALE)
    body += el("text", shadow(), name="itemNumber", x=fx, y=fy + fh + 4, w=fw, h=24, size=16, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    return group(body, name="normalItemContainer%d" % i, x=x, y=y)


def inventory_container():
    body = rect(w=PAGE_W, h=PAGE_H, fill="#000000", fillAlpha=0)
    body += "".join(slot_frame(i) for i in range(1, 11))
    locked = (rect(w=PAGE_W, h=PAGE_H, radius=12, fill="#05070E", fillAlpha=0.78)
              + padlock(PAGE_W / 2, PAGE_H / 2 - 34)
              + el("text", "LOCKED" + shadow(), x=PAGE_W / 2 - 150, y=PAGE_H / 2 + 14, w=300, h=34, size=24,
                   bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
              + text("Buy more bag slots to open this page", x=PAGE_W / 2 - 220, y=PAGE_H / 2 + 50, w=440, h=24,
                     size=15, align="center", color=LABEL))
    body += group(locked, name="locked", mouseEnabled=False)
    return symbol("zInventoryContainer", body, comment="One bag page of ten slots, %d by %d units." % (PAGE_W, PAGE_H))


# ---- the item window -------------------------------------------------------------------------

WIN_W, WIN_H = 580, 760


# The gem ids a socket can hold, as the item records carry them (gem1SlotId, gem2SlotId): two
# characters, the same ids as the equipped-item rows' gem pictures.
SOCKET_GEM_IDS = ["01", "02", "03", "04", "05", "06"]
GEM_COLOURS = ["#D8343F", "#2F6FD8", "#2FA85A", "#E0B020", "#9B4FD8", "#E8ECF5"]


def gem_picture(gem_id, colour):
    # a cut gem inside the socket, around the socket's centre
    return group(path([(0, -30), (26, -8), (16, 28), (-16, 28), (-26, -8)], fill=colour, stroke="#FFFFFF",
                      strokeWidth=1.5, strokeAlpha=0.7)
                 + path([(0, -30), (10, -8), (0, 28), (-10, -8)], fill="#FFFFFF", fillAlpha=0.25)
                 + path([(-26, -8), (26, -8), (10, -8)], fill="#FFFFFF", fillAlpha=0.2),
                 name="g" + gem_id)


def socket(name, x, y, ids):
    size = 96
    gems = "".join(gem_picture(g, GEM_COLOURS[i % len(GEM_COLOURS)]) for i, g in enumerate(ids))
    body = (rect(x=-size / 2, y=-size / 2, w=size, h=size, radius=48, gradient="#27304E,#0A0E1C", stroke=GOLD,
                 strokeWidth=2.5)
            + circle(r=34, fill="#000000", fillAlpha=0.45, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
            + group(gems, name="gem"))
    return group(body, name=name, x=x, y=y)


def info_block(name, body, visible=True):
    return group(body, name=name, visible=visible)


def label(body, x, y, w=260, size=16, color=LABEL, align="left", bold=False):
    return text(body, x=x, y=y, w=w, h=size * 1.5 + 4, size=size, color=color, align=align, bold=bold)


def note(body, y, h=120):
    """A framed, centred, wrapped note across the window."""
    return (rect(x=-250, y=y, w=500, h=h, radius=12, fill="#000000", fillAlpha=0.3, stroke=GOLD, strokeWidth=1,
                 strokeAlpha=0.4)
            + text(body, x=-230, y=y + 16, w=460, h=h - 24, size=17, color=LABEL, align="center", multiline=True,
                   wordWrap=True))


def value_text(name, x, y, size=16, color=LIGHT, bold=False, w=200, auto="left"):
    return text("", name=name, x=x, y=y, w=w, h=size * 1.5 + 4, size=size, color=color, bold=bold, autoSize=auto)


def item_window():
    x0, y0 = -WIN_W / 2, -WIN_H / 2
    body = panel(x0, y0, WIN_W, WIN_H, 20)
    body += rect(x=x0 + 16, y=y0 + 22, w=WIN_W - 32, h=184, radius=14, fill="#000000", fillAlpha=0.22)
    body += instance("_InventoryCloseButton", name="closeButton2", x=WIN_W / 2 - 34, y=-WIN_H / 2 + 34)
    # the first lines; the code places them beside or below the picture
    body += value_text("itemName", -84, -318, size=22, color=GOLD_LIGHT, bold=True, w=340)
    body += value_text("itemType", -84, -284, size=17, color=GREEN, bold=True)
    body += value_text("itemClass", -84, -256, size=16, color=LABEL)
    body += value_text("itemLevel", -84, -228, size=16, color=LABEL)
    body += value_text("sellingPrice", -84, -200, size=16, color=GOLD_LIGHT)
    # equipment: the stat block and the socket heading
    stats = [("Physical Attack", "physicAttack"), ("Physical Defence", "physicDef"), ("Magic Attack", "magicAttack"),
             ("Magic Defence", "magicDef"), ("Critical %", "criticalPercent")]
    block = rect(x=-250, y=-170, w=500, h=166, radius=12, fill="#000000", fillAlpha=0.3, stroke=GOLD,
                 strokeWidth=1, strokeAlpha=0.4)
    for i, (title, _) in enumerate(stats):
        block += label(title, -226, -160 + i * 30, color=LABEL)
        block += rect(x=-226, y=-135 + i * 30, w=452, h=1, fill=GOLD, fillAlpha=0.15)
    block += label("Gem Sockets", -250, 24, w=500, size=16, color=GOLD_LIGHT, align="center", bold=True)
    body += info_block("textInfo", block, visible=False)
    for i, (_, name) in enumerate(stats):
        body += value_text(name, 60, -160 + i * 30, size=16, color=GREEN, bold=True)
    ids = SOCKET_GEM_IDS
    body += socket("gemContainerBackground1", -70, 112, ids)
    body += socket("gemContainerBackground2", 70, 112, ids)
    # gems: the six bonus lines
    for i, name in enumerate(["addPhysicAttack", "addPhysicDef", "addMagicAttack", "addMagicDef", "addExperience",
                              "addCritical"]):
        body += value_text(name, -200, -66 + i * 32, size=17, color=LIGHT, w=400)
    # potions: the description and the quantity box (shown in both modes), the sale labels (bag mode)
    body += info_block("textInfo2", note("A potion restores your health when used. Choose how many to sell "
                                         "or buy with the arrows.", -170, 86)
                       + rect(x=-70, y=-42, w=140, h=64, radius=14, fill=DARK, stroke=GOLD, strokeWidth=2),
                       visible=False)
    body += info_block("textInfo7", label("Quantity", -250, -72, w=500, color=LABEL, align="center")
                       + label("Total sale price:", -250, 50, w=240, color=LABEL, align="right"), visible=False)
    body += value_text("sellQuantity", -20, -30, size=28, color=GOLD_LIGHT, bold=True, w=40, auto="center")
    body += value_text("sellPrice", 0, 50, size=17, color=GOLD_LIGHT, bold=True)
    body += info_block("textInfo3", note("Crystals are spent at the blacksmith to raise the quality and level "
                                         "of your equipment.", -60), visible=False)
    body += info_block("textInfo5", note("Dragon Balls buy gem sockets and rare upgrades at the blacksmith.", -60),
                       visible=False)
    body += info_block("textInfo4", note("Ore is dug in the mines. Sell it to the merchant, or discard all of it "
                                         "to free your bag.", -60), visible=False)
    # buy mode: the merchant's price
    body += info_block("textInfo6", rect(x=-250, y=180, w=500, h=50, radius=12, fill="#000000", fillAlpha=0.3,
                                         stroke=GOLD, strokeWidth=1, strokeAlpha=0.4)
                       + label("Merchant price:", -250, 192, w=240, color=LABEL, align="right"), visible=False)
    body += value_text("buyingPrice", 0, 192, size=17, color=GOLD_LIGHT, bold=True)
    # buttons, around their centres; the code moves the action buttons left, right or to the middle
    for name, cls, x, y in (("equipButton", "_InventoryEquipButton", -130, 304),
                            ("useButton", "_InventoryUseButton", -130, 304),
                            ("sellButton", "_InventorySellButton", 130, 304),
                            ("buyButton", "_InventoryBuyButton", 0, 304),
                            ("discardAllButton", "_InventoryDiscardAllButton", -130, 304),
                            ("addButton", "_InventoryAddButton", 130, -10),
                            ("lessButton", "_InventoryLessButton", -130, -10)):
        body += instance(cls, name=name, x=x, y=y, visible=False)
    return symbol("zInventoryItemWindow", body, comment="The item window, %d by %d units around its centre."
                  % (WIN_W, WIN_H))


def main():
    cross = (el("path", d="M -9 -9 L 9 9", stroke=LIGHT, strokeWidth=4, fill="#000000", fillAlpha=0)
             + el("path", d="M 9 -9 L -9 9", stroke=LIGHT, strokeWidth=4, fill="#000000", fillAlpha=0))
    plus = rect(x=-12, y=-3, w=24, h=6, radius=2, fill=LIGHT) + rect(x=-3, y=-12, w=6, h=24, radius=2, fill=LIGHT)
    minus = rect(x=-12, y=-3, w=24, h=6, radius=2, fill=LIGHT)
    symbols = [
        button("_InventoryProfileButton", "Profile", w=132, h=46),
        button("_InventoryEquippedButton", "Equipped", w=132, h=46),
        button("_InventoryEquipButton", "Equip", colours=("#3E8A52", "#24603A")),
        button("_InventoryUseButton", "Use", colours=("#3E8A52", "#24603A")),
        button("_InventorySellButton", "Sell", colours=("#A8782E", "#7A5420")),
        button("_InventoryBuyButton", "Buy", colours=("#A8782E", "#7A5420")),
        button("_InventoryDiscardAllButton", "Discard All", colours=("#B0483A", "#7E2A22")),
        round_button("_InventoryAddButton", plus, 28),
        round_button("_InventoryLessButton", minus, 28),
        round_button("_InventoryCloseButton", cross, 22, "#7E2A22"),
        inventory_screen(),
        inventory_container(),
        item_window(),
    ]
    write_module("inventory", "The bag screen, its page and the item window: written by "
                 "assets/sources/make_inventory_art.py; edit that script, not this file.", "".join(symbols))

if __name__ == "__main__":
    main()
