#!/usr/bin/env python3
"""Writes assets/lib/swfList/blacksmith.xml, the art of the blacksmith: the screen _BlacksmithScreen
with its two panels (the item panel itemContainerScreen: page viewport, page label, the chosen item's
picture frame bigItemContainer, its texts and its two socket marks, the four action buttons; the
upgrade panel upgradeScreen: title, the two picture frames socket1 and socket2, names, descriptions,
socket displays, costs, chance word, the gem list's viewport gemRowContainer, the back, upgrade and
socket buttons, and belowInfo behind the costs), the gem row _GemRow and the socket choice window
_SelectGemSlotWindow, in the palette of the home hub's art.

Gem pictures are named "g" + the two-character gem id a socket holds ("01" to "06"), drawn as the item
window draws them (make_inventory_art.py).

The screen is drawn in stage units (it stands at the origin of the home screen); both panels cover the
same place, and the code moves the upgrade panel one panel-width to the right until it is shown. The
gem row is drawn from its top-left corner at the width of its viewport; the window around its centre.

Run from the repository root: python3 assets/sources/make_blacksmith_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, circle, el, group, instance, panel, path,
                    rect, shadow, symbol, text, write_module)
from make_inventory_art import GEM_COLOURS, SOCKET_GEM_IDS, gem_picture

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y = 40, 468
PAGE_W, PAGE_H = 560, 300
QUALITY = [("green", "#35C24A"), ("purple", "#B04FE0"), ("orange", "#F0962A"), ("red", "#E0352B")]
GREEN_BUTTON = ("#3E8A52", "#24603A")
GOLD_BUTTON = ("#A8782E", "#7A5420")
RED_BUTTON = ("#B0483A", "#7E2A22")


def button(cls, label, w=136, h=46, colours=(artkit.BLUE_TOP, artkit.BLUE_BOTTOM)):
    return artkit.button(cls, label, w, h, colours)


def anvil(cx, cy, s=1.0):
    body = path([(cx - 34 * s, cy - 10 * s), (cx + 30 * s, cy - 10 * s), (cx + 44 * s, cy - 20 * s),
                 (cx + 44 * s, cy - 12 * s), (cx + 24 * s, cy), (cx + 12 * s, cy), (cx + 12 * s, cy + 10 * s),
                 (cx + 24 * s, cy + 18 * s), (cx - 24 * s, cy + 18 * s), (cx - 12 * s, cy + 10 * s),
                 (cx - 12 * s, cy), (cx - 28 * s, cy)], gradient="#B7BFD3,#5B6378", stroke=DARK, strokeWidth=1.5)
    return body


def gems(name="gem", **kw):
    return group("".join(gem_picture(g, GEM_COLOURS[i % len(GEM_COLOURS)]) for i, g in enumerate(SOCKET_GEM_IDS)),
                 name=name, **kw)


def quality_frames(w, h):
    """The background of a picture frame: one coloured edge per quality, all hidden at first."""
    body = "".join(rect(x=-3, y=-3, w=w + 6, h=h + 6, radius=12, fill="#000000", fillAlpha=0, stroke=colour,
                        strokeWidth=4, name=name, visible=False) for name, colour in QUALITY)
    return group(body, name="background")


def socket_ring(name, x, y, scale=1.0, visible=True):
    """A socket: a round setting with its gem holder (pictures "g" + id) around its centre."""
    body = (circle(r=48, gradient="#27304E,#0A0E1C", stroke=GOLD, strokeWidth=2.5)
            + circle(r=34, fill="#000000", fillAlpha=0.45, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
            + gems())
    return group(body, name=name, x=x, y=y, scaleX=scale, scaleY=scale, visible=visible)


def picture_frame(name, x, y, w=150, h=130, socket_mark=False):
    """A picture frame from its top-left corner: the tile box, the child holder (a thumbnail of 71 by 61
    units, scaled to the box), the quality edges, and in the upgrade panel the socket mark and gem holder."""
    body = rect(w=w, h=h, radius=12, gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.5, strokeAlpha=0.7)
    scale = min((w - 16) / 71.3, (h - 16) / 60.7)
    body += group(name="child", x=(w - 71.3 * scale) / 2, y=(h - 60.7 * scale) / 2, scaleX=scale, scaleY=scale,
                  mouseEnabled=False)
    body += quality_frames(w, h)
    if socket_mark:
        ring = (circle(r=48, gradient="#27304E,#0A0E1C", stroke=GOLD, strokeWidth=2.5)
                + circle(r=34, fill="#000000", fillAlpha=0.45, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5))
        body += group(ring, name="socket1", x=w / 2, y=h / 2, visible=False)
        body += gems(x=w / 2, y=h / 2, visible=False)
    return group(body, name=name, x=x, y=y)


def title_band(label_name=None, label=""):
    body = rect(x=SCREEN_X + 150, y=SCREEN_Y + 14, w=SCREEN_W - 300, h=48, radius=12, gradient="#2A365E,#161E38",
                stroke=GOLD, strokeWidth=1.5)
    body += el("text", label + shadow(), name=label_name, x=SCREEN_X + 160, y=SCREEN_Y + 24, w=SCREEN_W - 320, h=32,
               size=22, bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    return body


def item_panel():
    body = title_band(None, "BLACKSMITH")
    body += anvil(SCREEN_X + 188, SCREEN_Y + 42, 0.55)
    body += picture_frame("bigItemContainer", 44, 248, 160, 140)
    body += text("", name="itemName", x=224, y=250, w=380, h=30, size=21, bold=True, color=GOLD_LIGHT)
    body += text("", name="itemLevel", x=224, y=284, w=300, h=24, size=17, color=LIGHT)
    body += text("", name="itemQuality", x=224, y=310, w=300, h=24, size=17, color=LIGHT)
    body += text("Sockets", x=224, y=346, w=90, h=22, size=15, color=LABEL)
    body += socket_ring("gemContainerBackground1", 340, 360, 0.42)
    body += socket_ring("gemContainerBackground2", 396, 360, 0.42)
    xs = [88, 236, 384, 532]
    for (cls, name), x in zip([("_BlacksmithLevelButton", "upgradeLevelButton"),
                               ("_BlacksmithQualityButton", "upgradeQualityButton"),
                               ("_BlacksmithSocketButton", "addSocketButton"),
                               ("_BlacksmithGemButton", "addGemButton")], xs):
        body += instance(cls, name=name, x=x, y=426)
    body += rect(x=VIEW_X - 10, y=VIEW_Y - 12, w=PAGE_W + 20, h=PAGE_H + 24, radius=14, fill=DARK, fillAlpha=0.75,
                 stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += group(name="slotLayer", x=VIEW_X, y=VIEW_Y)
    body += group(rect(w=PAGE_W, h=PAGE_H, fill="#000000", fillAlpha=0), name="slotContainer")
    ly = VIEW_Y + PAGE_H + 22
    body += path([(220, ly + 14), (236, ly + 4), (236, ly + 24)], fill=GOLD, fillAlpha=0.8)
    body += path([(420, ly + 14), (404, ly + 4), (404, ly + 24)], fill=GOLD, fillAlpha=0.8)
    body += rect(x=250, y=ly, w=140, h=30, radius=15, fill=DARK, stroke=GOLD, strokeWidth=1.5)
    body += text("1/10", name="pageNumber", x=250, y=ly + 4, w=140, h=24, size=17, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("Loading...", name="loadingTxt", x=220, y=VIEW_Y + PAGE_H / 2 - 12, w=200, h=24, size=16,
                 align="center", color=LABEL)
    body += text("Tap an item of equipment to see what the blacksmith can do with it.", x=SCREEN_X + 30,
                 y=ly + 44, w=SCREEN_W - 60, h=24, size=15, align="center", color=LABEL)
    return group(body, name="itemContainerScreen")


def cost_icon(kind, cx, cy):
    if kind == "crystal":
        return path([(cx, cy - 14), (cx + 10, cy - 2), (cx, cy + 14), (cx - 10, cy - 2)], fill="#7FD3F2",
                    stroke=LIGHT, strokeWidth=1)
    if kind == "dragonBall":
        return (circle(x=cx, y=cy, r=13, gradient="#FFB347,#D2691E", stroke=DARK, strokeWidth=1)
                + circle(x=cx, y=cy, r=3, fill="#C0392B"))
    return circle(x=cx, y=cy, r=13, gradient=GOLD_LIGHT + "," + GOLD, stroke=DARK, strokeWidth=1)


def upgrade_panel():
    body = title_band("screenName", "")
    body += picture_frame("socket1", 70, 250, 150, 130, socket_mark=True)
    body += picture_frame("socket2", 420, 250, 150, 130, socket_mark=True)
    body += path([(262, 300), (362, 300), (362, 286), (392, 315), (362, 344), (362, 330), (262, 330)],
                 gradient=GOLD_LIGHT + "," + GOLD, stroke=DARK, strokeWidth=1.5)
    for name, x in (("socketDisplay1", 70), ("socketDisplay2", 420)):
        label = "First socket" if name.endswith("1") else "Second socket"
        body += group(rect(w=150, h=26, radius=13, fill=DARK, stroke=GOLD, strokeWidth=1)
                      + text(label, x=0, y=3, w=150, h=22, size=14, bold=True, align="center", color=GOLD_LIGHT),
                      name=name, x=x, y=388, visible=False)
    body += text("", name="itemName1", x=30, y=390, w=230, h=26, size=17, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("", name="itemName2", x=380, y=390, w=230, h=26, size=17, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("", name="description1", x=30, y=418, w=230, h=24, size=16, align="center", color=LIGHT)
    body += text("", name="description2", x=380, y=418, w=230, h=24, size=16, align="center", color=LIGHT)
    # the cost area: its frame, icons and labels are belowInfo, the amounts are the texts over it
    below = rect(x=40, y=464, w=560, h=220, radius=14, fill=DARK, fillAlpha=0.75, stroke=GOLD, strokeWidth=1,
                 strokeAlpha=0.5)
    below += text("COST", x=60, y=478, w=200, h=24, size=16, bold=True, color=GOLD)
    for i, (kind, label) in enumerate((("crystal", "Crystals"), ("dragonBall", "Dragon Balls"), ("gold", "Gold"))):
        y = 520 + i * 42
        below += cost_icon(kind, 82, y + 11)
        below += text(label, x=104, y=y, w=160, h=24, size=16, color=LABEL)
    below += text("CHANCE", x=60, y=648, w=120, h=24, size=16, bold=True, color=GOLD)
    body += group(below, name="belowInfo")
    body += text("", name="crystalRequire", x=300, y=520, w=280, h=24, size=17, bold=True, align="right",
                 color=LIGHT)
    body += text("", name="dragonBallRequire", x=300, y=562, w=280, h=24, size=17, bold=True, align="right",
                 color=LIGHT)
    body += text("", name="goldRequire", x=300, y=604, w=280, h=24, size=17, bold=True, align="right",
                 color=GOLD_LIGHT)
    body += text("", name="chanceDes", x=190, y=648, w=390, h=24, size=17, bold=True, align="right", color=GREEN)
    body += group(rect(w=560, h=226, fill="#000000", fillAlpha=0), name="gemRowContainer", x=40, y=460)
    by = 760
    body += instance("_BlacksmithBackButton", name="backButton", x=110, y=by)
    body += instance("_BlacksmithUpgradeButton", name="upgradeButton", x=530, y=by, visible=False)
    body += instance("_BlacksmithAddSocketButton", name="sendAddSocketButton", x=320, y=by, visible=False)
    body += instance("_BlacksmithBuySocketButton", name="sendPurchaseSocketButton", x=530, y=by, visible=False)
    return group(body, name="upgradeScreen")


def blacksmith_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += instance("_BlacksmithCloseButton", name="close", x=SCREEN_X + SCREEN_W - 36, y=SCREEN_Y + 36)
    body += item_panel()
    body += upgrade_panel()
    return symbol("_BlacksmithScreen", body, comment="The blacksmith screen, in stage units; the upgrade panel "
                  "covers the item panel's place and is moved aside by the code.")


ROW_W, ROW_H = 560, 84


def gem_row():
    body = rect(x=2, y=3, w=ROW_W - 4, h=ROW_H - 8, radius=12, gradient="#26305A,#121933", stroke=GOLD,
                strokeWidth=1.2, strokeAlpha=0.8)
    body += rect(x=14, y=10, w=76, h=62, radius=9, gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1,
                 strokeAlpha=0.6)
    body += group(rect(w=70, h=56, fill="#000000", fillAlpha=0), name="gemContainer", x=17, y=13)
    body += text("", name="gemName", x=108, y=28, w=300, h=28, size=18, bold=True, color=GOLD_LIGHT)
    body += instance("_GemInsertButton", name="insertButton", x=ROW_W - 84, y=ROW_H / 2)
    return symbol("_GemRow", body, comment="One gem of the gem list, %d by %d units from its top-left corner."
                  % (ROW_W, ROW_H))


WIN_W, WIN_H = 460, 420


def select_gem_slot_window():
    x0, y0 = -WIN_W / 2, -WIN_H / 2
    body = panel(x0, y0, WIN_W, WIN_H)
    body += el("text", "CHOOSE A SOCKET" + shadow(), x=x0, y=y0 + 22, w=WIN_W, h=32, size=22, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += instance("_BlacksmithWindowCloseButton", name="closeButton", x=-x0 - 36, y=y0 + 36)
    body += rect(x=-48, y=y0 + 70, w=96, h=82, radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.5)
    body += group(rect(w=84, h=70, fill="#000000", fillAlpha=0), name="gemContainer", x=-42, y=y0 + 76)
    body += text("", name="gemName", x=x0 + 20, y=y0 + 166, w=WIN_W - 40, h=28, size=19, bold=True, align="center",
                 color=GOLD_LIGHT)
    body += text("", name="addCritical", x=x0 + 20, y=y0 + 200, w=WIN_W - 40, h=26, size=16, align="center",
                 color=GREEN)
    body += text("Which socket shall hold the gem?", x=x0 + 20, y=y0 + 244, w=WIN_W - 40, h=24, size=15,
                 align="center", color=LABEL)
    body += instance("_GemSocket1Button", name="gem1Button", x=-104, y=y0 + 330)
    body += instance("_GemSocket2Button", name="gem2Button", x=104, y=y0 + 330)
    return symbol("_SelectGemSlotWindow", body, comment="The socket choice for a gem, %d by %d units around its "
                  "centre." % (WIN_W, WIN_H))


def round_close(cls):
    cross = (el("path", d="M -9 -9 L 9 9", stroke=LIGHT, strokeWidth=4, fill="#000000", fillAlpha=0)
             + el("path", d="M 9 -9 L -9 9", stroke=LIGHT, strokeWidth=4, fill="#000000", fillAlpha=0))

    def state(fill, edge, dy):
        return (circle(y=3, r=22, fill="#000000", fillAlpha=0.4) + circle(y=dy, r=22, fill=fill, stroke=edge,
                                                                         strokeWidth=2.5) + group(cross, y=dy))
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>"
                  % (state("#7E2A22", GOLD, 0), state("#B0483A", GOLD_LIGHT, 0), state(DARK, GOLD, 2)), "button")


def main():
    symbols = [
        button("_BlacksmithLevelButton", "Level"),
        button("_BlacksmithQualityButton", "Quality"),
        button("_BlacksmithSocketButton", "Socket"),
        button("_BlacksmithGemButton", "Gem"),
        button("_BlacksmithBackButton", "Back", w=150),
        button("_BlacksmithUpgradeButton", "Upgrade", w=170, colours=GREEN_BUTTON),
        button("_BlacksmithAddSocketButton", "Try Socket", w=170, colours=GREEN_BUTTON),
        button("_BlacksmithBuySocketButton", "Buy Socket", w=170, colours=GOLD_BUTTON),
        button("_GemInsertButton", "Insert", w=120, h=42, colours=GREEN_BUTTON),
        button("_GemSocket1Button", "Socket 1", w=170, colours=GREEN_BUTTON),
        button("_GemSocket2Button", "Socket 2", w=170, colours=GREEN_BUTTON),
        round_close("_BlacksmithCloseButton"),
        round_close("_BlacksmithWindowCloseButton"),
        blacksmith_screen(),
        gem_row(),
        select_gem_slot_window(),
    ]
    write_module("blacksmith", "The blacksmith screen, its gem row and socket choice window: written by "
                 "assets/sources/make_blacksmith_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
