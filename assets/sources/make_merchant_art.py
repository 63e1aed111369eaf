#!/usr/bin/env python3
"""Writes assets/lib/swfList/merchant.xml, the art of the market: the board _MerChantBoard (title
formName; the start form startForm with qorStoreButton and merchantButton; the merchant menu
marketMenu with backToMarketButton, armoursButton, weaponsButton, accessoriesButton and
treasuresButton; the category menus armoursMenu, weaponsMenu and accessoriesMenu with their
controls; the back buttons backToMerchantButton and backToMerchantDetailButton; the list viewport
list), the weapons control _MerchantWeaponButton (a clip whose part type names the weapon of a
Rogue, a Warrior and a Druid on its frames 1 to 3) and the list row _merchantItemRenderer (itemNameTxt,
itemLevel, itemPrice, the thumbnail holder thumbnailItem and the padlock lockIcon), in the palette of
the home hub's art.

The board is drawn in stage units (it stands at the origin of the home screen); a row is drawn from
its top-left corner at the width of the list viewport. The thumbnail holder's first child is a
stand-in drawing that the row hides; the picture goes in after it.

Run from the repository root: python3 assets/sources/make_merchant_art.py
(then python3 assets/sources/update_sizes.py)
"""
import artkit
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, RED, circle, el,
                    frame, group, instance, panel, path, rect, shadow, symbol, text, write_module)

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 14, 168, 612, 684
VIEW_X, VIEW_Y, VIEW_W, VIEW_H = 40, 262, 560, 500
ROW_W, ROW_H = VIEW_W, 150
THUMB_W, THUMB_H = 155, 132
CENTRE_X = SCREEN_X + SCREEN_W / 2

# The buttons: class, label, width, height, colours.
GREEN_PAIR = ("#3E8A52", "#24603A")
BROWN_PAIR = ("#8A6A3E", "#5A4224")
BUTTONS = [
    ("_MerchantStoreButton", "Store", 420, 70, BROWN_PAIR),
    ("_MerchantMerchantButton", "Merchant", 420, 70, GREEN_PAIR),
    ("_MerchantArmoursButton", "Armours", 360, 62, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantWeaponsButton", "Weapons", 360, 62, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantAccessoriesButton", "Accessories", 360, 62, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantTreasuresButton", "Treasures", 360, 62, BROWN_PAIR),
    ("_MerchantBodyArmoursButton", "Body Armours", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantHelmetsButton", "Helmets", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantGlovesButton", "Gloves", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantBootsButton", "Boots", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantLeggingsButton", "Leggings", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantNecklacesButton", "Necklaces", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantRingsButton", "Rings", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantPicksButton", "Picks", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantPotionsButton", "Potions", 360, 58, (BLUE_TOP, BLUE_BOTTOM)),
    ("_MerchantBackButton", "Back", 180, 52, BROWN_PAIR),
]


def coin(x, y, r=10):
    return (circle(x=x, y=y, r=r, fill="#E2B650", stroke="#7A5414", strokeWidth=1.5)
            + circle(x=x, y=y, r=r * 0.55, fill="#000000", fillAlpha=0, stroke="#7A5414", strokeWidth=1,
                     strokeAlpha=0.7))


def padlock(x, y):
    shackle = path(d="M %d %d Q %d %d %d %d Q %d %d %d %d" % (x - 11, y, x - 11, y - 20, x, y - 20, x + 11, y - 20,
                                                            x + 11, y),
                   fill="#000000", fillAlpha=0, stroke="#C8CCD8", strokeWidth=5)
    body = rect(x=x - 17, y=y - 2, w=34, h=28, radius=5, gradient="#E0B651,#8A6420", stroke=DARK, strokeWidth=1.5)
    hole = circle(x=x, y=y + 10, r=4, fill=DARK) + rect(x=x - 1.5, y=y + 11, w=3, h=9, fill=DARK)
    return shackle + body + hole


def title_plate():
    body = rect(x=SCREEN_X + 130, y=SCREEN_Y + 14, w=SCREEN_W - 260, h=48, radius=12,
                gradient="#2A365E,#161E38", stroke=GOLD, strokeWidth=1.5)
    body += coin(SCREEN_X + 160, SCREEN_Y + 38, 11) + coin(SCREEN_X + SCREEN_W - 160, SCREEN_Y + 38, 11)
    body += text("Market", name="formName", x=SCREEN_X + 176, y=SCREEN_Y + 22, w=SCREEN_W - 352, h=34, size=24,
                 bold=True, align="center", color=GOLD_LIGHT)
    return body


def place(cls, name, y, x=CENTRE_X):
    return instance(cls, name=name, x=x, y=y)


def start_form():
    y0 = SCREEN_Y + 110
    body = text("Spend your gold on gear at the merchant, or visit the store for rare packages.",
                x=SCREEN_X + 40, y=y0, w=SCREEN_W - 80, h=48, size=16, align="center", color=LABEL,
                wordWrap=True, multiline=True)
    # A stall: an awning over a counter with goods on it.
    awning = ""
    for i in range(8):
        colour = "#B8432F" if i % 2 == 0 else "#E8D9B0"
        awning += path([(CENTRE_X - 200 + i * 50, y0 + 80), (CENTRE_X - 150 + i * 50, y0 + 80),
                        (CENTRE_X - 150 + i * 50, y0 + 120), (CENTRE_X - 175 + i * 50, y0 + 134),
                        (CENTRE_X - 200 + i * 50, y0 + 120)], fill=colour, stroke=DARK, strokeWidth=1)
    counter = rect(x=CENTRE_X - 190, y=y0 + 200, w=380, h=60, radius=6, gradient="#8A5A2E,#4A2E14", stroke=DARK,
                   strokeWidth=1.5)
    posts = (rect(x=CENTRE_X - 196, y=y0 + 120, w=10, h=140, fill="#6B4520")
             + rect(x=CENTRE_X + 186, y=y0 + 120, w=10, h=140, fill="#6B4520"))
    goods = (coin(CENTRE_X - 120, y0 + 190, 12) + coin(CENTRE_X - 96, y0 + 192, 12) + coin(CENTRE_X - 108, y0 + 178, 12)
             + path([(CENTRE_X - 30, y0 + 198), (CENTRE_X - 30, y0 + 150), (CENTRE_X, y0 + 140),
                     (CENTRE_X + 30, y0 + 150), (CENTRE_X + 30, y0 + 198)], gradient="#C9CFDD,#6E7688",
                    stroke=DARK, strokeWidth=1.5)
             + circle(x=CENTRE_X + 100, y=y0 + 180, r=18, fill="#B8345E", stroke=DARK, strokeWidth=1.5)
             + rect(x=CENTRE_X + 94, y=y0 + 152, w=12, h=12, fill="#C9A14A"))
    body += posts + awning + counter + goods
    body += place("_MerchantMerchantButton", "merchantButton", y0 + 330)
    body += place("_MerchantStoreButton", "qorStoreButton", y0 + 430)
    return group(body, name="startForm")


def market_menu():
    y0 = SCREEN_Y + 140
    body = text("What are you looking for?", x=SCREEN_X + 40, y=y0 - 40, w=SCREEN_W - 80, h=28, size=18,
                align="center", color=LABEL)
    body += place("_MerchantArmoursButton", "armoursButton", y0 + 40)
    body += place("_MerchantWeaponsButton", "weaponsButton", y0 + 130)
    body += place("_MerchantAccessoriesButton", "accessoriesButton", y0 + 220)
    body += place("_MerchantTreasuresButton", "treasuresButton", y0 + 310)
    body += place("_MerchantBackButton", "backToMarketButton", SCREEN_Y + SCREEN_H - 60)
    return group(body, name="marketMenu")


def category_menu(name, controls):
    y0 = SCREEN_Y + 150
    body = ""
    for i, (cls, part) in enumerate(controls):
        body += place(cls, part, y0 + i * 86)
    return group(body, name=name)


def weapon_type():
    frames = ""
    for label in ("Daggers", "Swords", "Staves"):
        frames += frame(el("text", label + shadow(), x=-180, y=-14, w=360, h=30, size=20, bold=True,
                           align="center", color=LIGHT, selectable=False, mouseEnabled=False),
                        label=label.lower())
    return symbol("_MerchantWeaponType", frames, kind="clip",
                  comment="The weapon's name on the weapons control: frame 1 a Rogue's, 2 a Warrior's, 3 a "
                          "Druid's.")


def weapon_button():
    w, h = 360, 58
    face = (rect(x=-w / 2 + 2, y=-h / 2 + 4, w=w, h=h, radius=14, fill="#000000", fillAlpha=0.4)
            + rect(x=-w / 2, y=-h / 2, w=w, h=h, radius=14, gradient=BLUE_TOP + "," + BLUE_BOTTOM, stroke=GOLD,
                   strokeWidth=2.5)
            + rect(x=-w / 2 + 8, y=-h / 2 + 5, w=w - 16, h=h * 0.36, radius=10, fill="#FFFFFF", fillAlpha=0.10)
            + path([(-w / 2 + 30, 12), (-w / 2 + 64, -18), (-w / 2 + 70, -12), (-w / 2 + 36, 18)],
                   gradient="#E2E6EE,#8088A0", stroke=DARK, strokeWidth=1)
            + instance("_MerchantWeaponType", name="type"))
    return symbol("_MerchantWeaponButton", frame(face), kind="clip",
                  comment="The weapons control, around its centre; its part type names the class's weapon.")


def merchant_board():
    body = panel(SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H) + title_plate()
    body += start_form() + market_menu()
    body += category_menu("armoursMenu", [("_MerchantBodyArmoursButton", "bodyArmoursButton"),
                                          ("_MerchantHelmetsButton", "helmetsButton"),
                                          ("_MerchantGlovesButton", "glovesButton"),
                                          ("_MerchantBootsButton", "bootsButton"),
                                          ("_MerchantLeggingsButton", "leggingsButton")])
    body += category_menu("weaponsMenu", [("_MerchantWeaponButton", "daggersButton")])
    body += category_menu("accessoriesMenu", [("_MerchantNecklacesButton", "necklacesButton"),
                                              ("_MerchantRingsButton", "ringsButton"),
                                              ("_MerchantPicksButton", "picksButton"),
                                              ("_MerchantPotionsButton", "potionsButton")])
    # The viewport's own backing: shown and hidden with the list, and still while the rows scroll.
    body += group(rect(w=VIEW_W, h=VIEW_H, radius=14, fill=DARK, fillAlpha=0.75, stroke=GOLD, strokeWidth=1,
                       strokeAlpha=0.5), name="list", x=VIEW_X, y=VIEW_Y)
    back_y = SCREEN_Y + SCREEN_H - 60
    body += place("_MerchantBackButton", "backToMerchantButton", back_y)
    body += place("_MerchantBackButton", "backToMerchantDetailButton", back_y)
    return symbol("_MerChantBoard", body, comment="The market board, in stage units.")


def item_row():
    back = (rect(x=2, y=4, w=ROW_W - 4, h=ROW_H - 10, radius=14, fill="#000000", fillAlpha=0.35)
            + rect(w=ROW_W - 4, h=ROW_H - 10, radius=14, gradient="#26305A,#121933", stroke=GOLD, strokeWidth=1.5,
                   strokeAlpha=0.8)
            + rect(x=6, y=5, w=ROW_W - 16, h=30, radius=10, fill="#FFFFFF", fillAlpha=0.04))
    frame_box = rect(x=8, y=3, w=THUMB_W + 8, h=THUMB_H + 2, radius=10, gradient="#1A2240,#0A0F1E", stroke=GOLD,
                     strokeWidth=1.5)
    stand_in = group(rect(w=THUMB_W, h=THUMB_H, radius=8, fill="#2A3350"),
                     text("?", x=0, y=THUMB_H / 2 - 24, w=THUMB_W, h=48, size=36, bold=True, align="center",
                          color=MUTED))
    holder = group(stand_in, name="thumbnailItem", x=12, y=4)
    tx = THUMB_W + 34
    parts = (text("", name="itemNameTxt", x=tx, y=16, w=ROW_W - tx - 70, h=30, size=20, bold=True, color=GOLD_LIGHT)
             + text("", name="itemLevel", x=tx, y=54, w=200, h=26, size=17, bold=True, color=GREEN)
             + coin(tx + 10, 104)
             + text("", name="itemPrice", x=tx + 20, y=90, w=260, h=28, size=19, bold=True, color=LIGHT)
             + group(circle(x=0, y=0, r=30, fill="#000000", fillAlpha=0.55, stroke=RED, strokeWidth=2)
                     + padlock(0, -2), name="lockIcon", x=ROW_W - 60, y=ROW_H / 2 - 4))
    return symbol("_merchantItemRenderer", back + frame_box + holder + parts,
                  comment="One merchant row, %d by %d units from its top-left corner." % (ROW_W, ROW_H))


def main():
    symbols = [artkit.button(cls, label, w, h, colours) for cls, label, w, h, colours in BUTTONS]
    symbols += [weapon_type(), weapon_button(), merchant_board(), item_row()]
    write_module("merchant", "The market board, its weapons control and its rows: written by "
                 "assets/sources/make_merchant_art.py; edit that script, not this file.", "".join(symbols))


if __name__ == "__main__":
    main()
