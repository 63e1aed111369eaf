#!/usr/bin/env python3
"""Writes assets/lib/swfList/store.xml, the art of the store: the screen _StoreScreen (panel, title,
the balances currentCrystalTxt and currentDragonBallTxt, the list viewport inAppItemList and the
button backButton), the list heading _AuctionHouseHomeTitle (titleTxt), the special-package row
_gameItemRenderer (the two-frame background bg, a
_gameItemRendererBg, itemNameTxt and the button buyItemBtn holding its
text buylabel), the in-app row _purchaseItemRenderer (the package picture fixStoreImageContainer,
a _storePackagePicture with one frame per package labelled with its picture label, itemNameTxt, itemDescription and the button
usdBuyItemButton holding buylabel) and the change-name window _ChangeNamePopup (the input uInput
holding inputContent, okBtn and cancelBtn), in the palette of the home hub's art.

The screen is drawn in stage units; rows are drawn from their top-left corner at the width of the
list viewport; the window is drawn around its own centre, where the window layer places it.

Run from the repository root: python3 assets/sources/make_store_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, circle, el,
                    frame, group, instance, panel, path, rect, shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 40, 312, 560, 458
HEAD_H = 44
GAME_ROW_H = 74
IAP_ROW_H = 120
PICTURE = 96

# The picture labels of the seeded in-app packages (the text between the underscores of their ids); the first
# frame, "store", stands for any package the art has no picture of.
PICTURES = [
    ("store", "#C9A14A", "#7A5A1E"),
    ("CRYSTAL50", "#7FD3F2", "#2C6C9A"),
    ("CRYSTAL120", "#A9E7FF", "#3B86C2"),
    ("BALL10", "#F1A23A", "#9A4E14"),
    ("BALL30", "#FFC46B", "#B8641E"),
]


def coin_button(name, w, h, colours=("#3E8A52", "#24603A"), size=15):
    """A button part: a face and its text buylabel, from its top-left corner."""
    top, bottom = colours
    body = (rect(x=2, y=3, w=w, h=h, radius=12, fill="#000000", fillAlpha=0.4)
            + rect(w=w, h=h, radius=12, gradient=top + "," + bottom, stroke=GOLD, strokeWidth=2)
            + rect(x=6, y=4, w=w - 12, h=h * 0.36, radius=8, fill="#FFFFFF", fillAlpha=0.10)
            + text("", shadow(), name="buylabel", x=4, y=h / 2 - 12, w=w - 8, h=26, size=size, bold=True,
                   align="center", color=LIGHT))
    return group(body, name=name)


def balance(x, y, caption, name, colour):
    body = rect(x=x, y=y, w=250, h=50, radius=12, fill=DARK, stroke=GOLD, strokeWidth=1.2)
    body += circle(x=x + 26, y=y + 25, r=13, gradient=colour + ",#1A2240", stroke=GOLD_LIGHT, strokeWidth=1)
    body += text(caption, x=x + 48, y=y + 4, w=190, h=18, size=13, color=MUTED)
    body += text("0", name=name, x=x + 48, y=y + 20, w=190, h=28, size=21, bold=True, color=LIGHT)
    return body


def store_screen():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H)
    body += rect(x=SCREEN_X + 150, y=SCREEN_Y + 14, w=SCREEN_W - 300, h=48, radius=12,
                 gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
    body += el("text", "STORE" + shadow(), x=SCREEN_X + 186, y=SCREEN_Y + 24, w=240, h=32, size=24,
               bold=True, align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += balance(SCREEN_X + 40, SCREEN_Y + 74, "Crystals", "currentCrystalTxt", "#7FD3F2")
    body += balance(SCREEN_X + SCREEN_W - 290, SCREEN_Y + 74, "Dragon balls", "currentDragonBallTxt", "#F1A23A")
    body += rect(x=VIEW_X - 10, y=VIEW_Y - 12, w=VIEW_W + 20, h=VIEW_H + 24, radius=14, fill=DARK,
                 fillAlpha=0.75, stroke=GOLD, strokeWidth=1, strokeAlpha=0.5)
    body += group(rect(w=VIEW_W, h=VIEW_H, fill="#000000", fillAlpha=0), name="inAppItemList",
                  x=VIEW_X, y=VIEW_Y)
    body += instance("_StoreBackButton", name="backButton", x=SCREEN_X + SCREEN_W / 2,
                     y=SCREEN_Y + SCREEN_H - 42)
    return symbol("_StoreScreen", body, comment="The store screen, in stage units.")


def heading():
    body = rect(w=VIEW_W, h=HEAD_H - 6, radius=10, gradient="#3A2F14,#1E1808", stroke=GOLD, strokeWidth=1.2)
    body += text("", shadow(), name="titleTxt", x=16, y=7, w=VIEW_W - 32, h=26, size=18, bold=True,
                 color=GOLD_LIGHT)
    return symbol("_AuctionHouseHomeTitle", body,
                  comment="A heading row of a list, %d by %d units from its top-left corner." % (VIEW_W, HEAD_H))


def game_row():
    h = GAME_ROW_H - 6
    frames = ""
    for colours in ("#26305A,#121933", "#1F2A4C,#0E142A"):
        frames += frame(rect(w=VIEW_W, h=h, radius=12, gradient=colours, stroke=GOLD, strokeWidth=1.2,
                             strokeAlpha=0.8))
    body = instance("_gameItemRendererBg", name="bg")
    body += path([(24, 22), (40, 12), (56, 22), (50, 44), (30, 44)], gradient="#F1D58A,#8C6A24", stroke=DARK,
                 strokeWidth=1)
    body += text("", name="itemNameTxt", x=72, y=h / 2 - 14, w=170, h=28, size=17, bold=True, color=LIGHT)
    body += coin_button("buyItemBtn", 310, 46, size=13)
    bg = symbol("_gameItemRendererBg", frames, kind="clip",
                comment="The background of a special-package row: frame 1 for even rows, 2 for odd ones.")
    return bg + symbol("_gameItemRenderer", body.replace('name="buyItemBtn"', 'name="buyItemBtn" x="%d" y="%d"'
                                                    % (VIEW_W - 322, (h - 46) / 2)),
                  comment="One special package, %d by %d units from its top-left corner; bg frame 1 for "
                          "even rows, 2 for odd ones." % (VIEW_W, GAME_ROW_H))


def package_picture(label, light, deep):
    body = rect(w=PICTURE, h=PICTURE, radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD, strokeWidth=1.5)
    if label.startswith("CRYSTAL"):
        body += path([(48, 14), (74, 40), (48, 84), (22, 40)], gradient=light + "," + deep, stroke=LIGHT,
                     strokeWidth=1.5)
    elif label.startswith("BALL"):
        body += circle(x=48, y=50, r=30, gradient=light + "," + deep, stroke=GOLD_LIGHT, strokeWidth=1.5)
        body += circle(x=40, y=40, r=6, fill="#FFFFFF", fillAlpha=0.5)
    else:
        body += rect(x=22, y=36, w=52, h=40, radius=6, gradient=light + "," + deep, stroke=DARK, strokeWidth=1)
        body += rect(x=18, y=28, w=60, h=12, radius=4, fill=GOLD_LIGHT, stroke=DARK, strokeWidth=1)
    size = "+" + label[len("CRYSTAL"):] if label.startswith("CRYSTAL") else (
        "+" + label[len("BALL"):] if label.startswith("BALL") else "")
    if size:
        body += text(size, shadow(), x=0, y=PICTURE - 26, w=PICTURE, h=22, size=15, bold=True, align="center",
                     color=GOLD_LIGHT)
    return frame(body, label=label)


def purchase_row():
    h = IAP_ROW_H - 6
    body = rect(w=VIEW_W, h=h, radius=12, gradient="#24345E,#101A36", stroke=GOLD, strokeWidth=1.2, strokeAlpha=0.8)
    pictures = "".join(package_picture(*p) for p in PICTURES)
    clip = symbol("_storePackagePicture", pictures, kind="clip",
                  comment="The in-app package pictures, one frame per picture label.")
    body += instance("_storePackagePicture", name="fixStoreImageContainer", x=10, y=(h - PICTURE) / 2)
    body += text("", name="itemNameTxt", x=PICTURE + 24, y=10, w=220, h=28, size=18, bold=True, color=GOLD_LIGHT)
    body += text("", name="itemDescription", x=PICTURE + 24, y=40, w=200, h=64, size=14, color=LABEL,
                 wordWrap=True, multiline=True)
    body += coin_button("usdBuyItemButton", 210, 48, (BLUE_TOP, BLUE_BOTTOM)).replace(
        'name="usdBuyItemButton"', 'name="usdBuyItemButton" x="%d" y="%d"' % (VIEW_W - 222, (h - 48) / 2))
    return clip + symbol("_purchaseItemRenderer", body,
                  comment="One in-app package, %d by %d units from its top-left corner; the picture's frames "
                          "are labelled with the packages' picture labels." % (VIEW_W, IAP_ROW_H))


WIN_W, WIN_H = 480, 300


def change_name_popup():
    x0, y0 = -WIN_W / 2, -WIN_H / 2
    body = panel(x0, y0, WIN_W, WIN_H, 16)
    body += el("text", "NEW NAME" + shadow(), x=-200, y=y0 + 22, w=400, h=32, size=22, bold=True,
               align="center", color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
    body += text("Up to 30 characters.", x=-200, y=y0 + 60, w=400, h=22, size=14, align="center", color=MUTED)
    field = (rect(w=400, h=46, radius=10, fill=DARK, stroke=GOLD, strokeWidth=1.2)
             + el("text", "", name="inputContent", x=12, y=10, w=376, h=28, size=18, color="#FFFFFF",
                  input=True, maxChars=30))
    body += group(field, name="uInput", x=-200, y=y0 + 96)
    body += instance("_StoreOkButton", name="okBtn", x=-100, y=WIN_H / 2 - 56)
    body += instance("_StoreCancelButton", name="cancelBtn", x=100, y=WIN_H / 2 - 56)
    return symbol("_ChangeNamePopup", body,
                  comment="The change-name window, %d by %d units around its centre." % (WIN_W, WIN_H))


def main():
    symbols = [
        artkit.button("_StoreBackButton", "Back", 180, 54),
        artkit.button("_StoreOkButton", "OK", 160, 52, ("#3E8A52", "#24603A")),
        artkit.button("_StoreCancelButton", "Cancel", 160, 52),
        store_screen(),
        heading(),
        game_row(),
        purchase_row(),
        change_name_popup(),
    ]
    write_module("store", "The store screen, its rows and the change-name window: written by "
                 "assets/sources/make_store_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
