#!/usr/bin/env python3
"""Writes assets/lib/swfList/profile.xml: the art of the character's own pages: the profile panel
_ProfileScreen (placed by the home screen at 249, 180 beside the figure: the statistics panel
rightMenuChild scrolled in its frame rightMenuChildContainer, and the inventory button), the
equipped-items screen _EquippedItemScreen (over the whole stage: the back button, the count
totalItems and the list frame itemContainer) and its row _CurrentEquipItem (name, level, the
picture spot itemContainer with the two gem sockets, the row background and the Unequip button),
with the buttons and gem pictures they use. The palette is the HUD's.

Run from the repository root: python3 assets/sources/make_profile_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, PANEL_BOTTOM,
                    PANEL_TOP, circle, el, glow, group, instance, path, rect, shadow, symbol, text, write_module)

# The Unequip button.
RED_TOP = "#B5483A"
RED_BOTTOM = "#7A2A22"

# The gem pictures a socket can show, by gem id: (fill, light).
GEMS = {
    "01": ("#D8343F", "#FF9AA0"),  # ruby
    "02": ("#2F6FD8", "#9AC4FF"),  # sapphire
    "03": ("#2FA85A", "#A8F0B8"),  # emerald
    "04": ("#E0B020", "#FFF0A0"),  # topaz
    "05": ("#9B4FD8", "#DDB0FF"),  # amethyst
    "06": ("#E8ECF5", "#FFFFFF"),  # diamond
}

# The profile panel's size (its origin is where the home screen places it).
PROFILE_W, PROFILE_H = 376, 452
# The equipped-items panel on the stage.
LIST_X, LIST_Y, LIST_W, LIST_H = 36, 96, 568, 760
ROW_W, ROW_H = 520, 96


def button(cls, label, w, h, top, bottom, icon=""):
    """A label button from its top-left corner: up, over and down."""
    def state(t, b, stroke, dy, colour, lit):
        face = el("rect", glow(GOLD, 8, 1.2) if lit else None, y=dy, w=w, h=h, radius=10,
                  gradient=t + "," + b, stroke=stroke, strokeWidth=2)
        return (rect(y=3, w=w, h=h, radius=10, fill="#000000", fillAlpha=0.35) + face
                + rect(x=6, y=dy + 4, w=w - 12, h=h * 0.38, radius=7, fill="#FFFFFF", fillAlpha=0.09)
                + (group(icon, x=26, y=h / 2 + dy, mouseEnabled=False) if icon else "")
                + el("text", label + shadow(), x=(22 if icon else 0), y=(h - 26) / 2 + dy, w=w - (22 if icon else 0),
                     h=26, size=17, bold=True, align="center", color=colour, selectable=False, mouseEnabled=False))
    up = state(top, bottom, GOLD, 0, "#FFFFFF", False)
    over = state(top, bottom, GOLD_LIGHT, 0, "#FFFFFF", True)
    down = state(bottom, DARK, GOLD, 2, GOLD_LIGHT, False)
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>" % (up, over, down), "button")


def bag_icon():
    return (path("M -9 -4 L 9 -4 L 11 11 L -11 11 Z", fill=GOLD_LIGHT)
            + path("M -5 -4 Q -5 -12 0 -12 Q 5 -12 5 -4", stroke=GOLD_LIGHT, strokeWidth=2.5, fill="#000000",
                   fillAlpha=0))


def arrow_icon():
    return path("M 6 -9 L -4 0 L 6 9", stroke="#FFFFFF", strokeWidth=3.5, fill="#000000", fillAlpha=0)


def panel_frame(w, h, title):
    return (rect(x=4, y=6, w=w, h=h, radius=20, fill="#000000", fillAlpha=0.45)
            + el("rect", glow(GOLD, 12, 1.1), w=w, h=h, radius=20, gradient=PANEL_TOP + "," + PANEL_BOTTOM,
                 stroke=GOLD, strokeWidth=2.5, fillAlpha=0.97)
            + rect(x=8, y=8, w=w - 16, h=h - 16, radius=15, fill="#000000", fillAlpha=0, stroke=GOLD,
                   strokeWidth=1, strokeAlpha=0.35)
            + el("text", title + glow("#FFB030", 8, 1.2), x=0, y=14, w=w, h=36, size=24, bold=True,
                 align="center", color="#FFE27A", selectable=False, mouseEnabled=False)
            + rect(x=w / 2 - 90, y=50, w=180, h=2, fill=GOLD, fillAlpha=0.6))


# ---- the profile panel --------------------------------------------------------------------

STAT_ICONS = {
    "attack": path("M -8 8 L 6 -6 L 8 -8 L 7 -4 L -6 9 Z", fill=LIGHT) + rect(x=-9, y=4, w=6, h=3, fill=GOLD),
    "defence": path("M 0 -9 L 8 -5 L 7 3 Q 4 8 0 9 Q -4 8 -7 3 L -8 -5 Z", fill=LIGHT),
    "mattack": path("M 0 -9 L 2.5 -3 L 9 -3 L 4 1 L 6 8 L 0 4 L -6 8 L -4 1 L -9 -3 L -2.5 -3 Z", fill="#B39DE0"),
    "mdefence": path("M 0 -9 L 8 -5 L 7 3 Q 4 8 0 9 Q -4 8 -7 3 L -8 -5 Z", fill="#B39DE0"),
}


def statistics_panel():
    """rightMenuChild: the fourteen texts with their labels, 352 units wide."""
    w = 352
    body = rect(w=w, h=314, fill="#000000", fillAlpha=0)
    body += text("Statistic", x=8, y=2, w=150, h=20, size=13, bold=True, color=MUTED)
    body += text("Total", x=160, y=2, w=92, h=20, size=13, bold=True, align="right", color=MUTED)
    body += text("Allies", x=256, y=2, w=88, h=20, size=13, bold=True, align="right", color=MUTED)
    rows = [("Physical attack", "attack", "physicalAttack_Txt", "alliesPhysicalAttack_Txt"),
            ("Physical defence", "defence", "physicalDefense_Txt", "alliesPhysicalDefense_Txt"),
            ("Magic attack", "mattack", "magicalAttack_Txt", "alliesMagicalAttack_Txt"),
            ("Magic defence", "mdefence", "magicaldefense_Txt", "alliesMagicaldefense_Txt")]
    y = 22
    for i, (label, icon, total, allies) in enumerate(rows):
        body += rect(x=0, y=y, w=w, h=29, radius=8, fill="#FFFFFF", fillAlpha=0.11 if i % 2 == 0 else 0.06)
        body += group(STAT_ICONS[icon], x=18, y=y + 14.5, mouseEnabled=False)
        body += text(label, x=34, y=y + 4, w=130, h=22, size=15, color=LIGHT)
        body += text("", name=total, x=160, y=y + 2, w=92, h=26, size=18, bold=True, align="right",
                     color="#FFFFFF")
        body += text("", name=allies, x=256, y=y + 3, w=88, h=24, size=16, bold=True, align="right", color=GREEN)
        y += 31
    y += 2
    body += text("Base bonuses", x=8, y=y, w=200, h=22, size=15, bold=True, color=GOLD_LIGHT)
    body += rect(x=8, y=y + 22, w=w - 16, h=1, fill=GOLD, fillAlpha=0.4)
    y += 26
    tiles = [("Physical attack", "percenPhysicalAttack_Txt"), ("Physical defence", "perphysicalDefense_Txt"),
             ("Magic attack", "perMagicalAttack_Txt"), ("Magic defence", "perMagicalDefenseAttack_Txt"),
             ("Critical chance", "percenCriticallAttack_Txt"), ("Honour points", "Honor_txt")]
    tw, th = 170, 44
    for i, (label, part) in enumerate(tiles):
        tx = (i % 2) * (tw + 12)
        ty = y + (i // 2) * (th + 5)
        honour = part == "Honor_txt"
        body += rect(x=tx, y=ty, w=tw, h=th, radius=9, gradient=BLUE_TOP + "," + BLUE_BOTTOM, fillAlpha=0.55,
                     stroke=GOLD if honour else "#3A4A78", strokeWidth=1.5)
        body += text(label, x=tx + 10, y=ty + 4, w=tw - 20, h=18, size=12, color=LABEL)
        body += text("", name=part, x=tx + 10, y=ty + 17, w=tw - 20, h=26, size=18, bold=True,
                     color=GOLD_LIGHT if honour else "#FFFFFF")
    return body


def profile_screen():
    body = panel_frame(PROFILE_W, PROFILE_H, "PROFILE")
    # The frame the panel scrolls in, and the panel itself (the code moves it into the frame).
    body += rect(x=10, y=58, w=PROFILE_W - 20, h=324, radius=10, fill="#000000", fillAlpha=0.22)
    body += group(rect(w=PROFILE_W - 24, h=316, fill="#000000", fillAlpha=0), name="rightMenuChildContainer",
                  x=12, y=62)
    body += group(statistics_panel(), name="rightMenuChild", x=12, y=62)
    body += instance("_ProfileInventoryButton", name="inventoryButton", x=(PROFILE_W - 200) / 2, y=PROFILE_H - 62)
    return symbol("_ProfileScreen", body,
                  comment="The profile panel from its top-left corner (%d x %d): the statistics panel, its "
                          "frame and the inventory button." % (PROFILE_W, PROFILE_H))


# ---- the equipped-items screen ------------------------------------------------------------

def gem_picture(gem_id):
    fill, light = GEMS[gem_id]
    return group(path("M 0 -8 L 7 -2 L 0 8 L -7 -2 Z", fill=fill, stroke=light, strokeWidth=1)
                 + path("M -7 -2 L 7 -2", stroke=light, strokeWidth=1, fill="#000000", fillAlpha=0)
                 + el("circle", glow(light, 6, 1.2), x=-2, y=-3, r=1.5, fill="#FFFFFF"),
                 name="g" + gem_id, x=12, y=12)


def socket(name, x, y):
    gems = "".join(gem_picture(g) for g in sorted(GEMS))
    return group(circle(x=12, y=12, r=12, fill="#070B16", stroke=GOLD, strokeWidth=1.5)
                 + circle(x=12, y=12, r=7, fill="#000000", fillAlpha=0, stroke=MUTED, strokeWidth=1)
                 + group(gems, name="gem"),
                 name=name, x=x, y=y, alpha=0.35)


def current_equip_item():
    body = group(rect(w=ROW_W, h=ROW_H - 6, radius=12, gradient="#26315A,#151C33", stroke="#3A4A78",
                      strokeWidth=1.5)
                 + rect(x=6, y=4, w=ROW_W - 12, h=26, radius=9, fill="#FFFFFF", fillAlpha=0.05),
                 name="background")
    # The picture frame lies behind the item container, whose origin is where the picture goes.
    body += rect(x=11, y=10, w=70, h=70, radius=9, fill="#0B1020", stroke=GOLD, strokeWidth=1.5, mouseEnabled=False)
    body += group(socket("gemConatiner1", 86, 48) + socket("gemConatiner2", 116, 48),
                  name="itemContainer", x=14, y=13, mouseEnabled=False)
    body += text("", name="itemName", x=98, y=10, w=270, h=28, size=19, bold=True, color="#FFFFFF",
                 autoSize="left")
    body += text("", name="itemLevel", x=98, y=36, w=200, h=22, size=14, color=GOLD_LIGHT, autoSize="left")
    body += instance("_EquipUnequipButton", name="unequipButton", x=ROW_W - 142, y=(ROW_H - 6 - 46) / 2)
    return symbol("_CurrentEquipItem", body,
                  comment="One worn item, %d x %d: the picture spot with two gem sockets, name, level and "
                          "the Unequip button." % (ROW_W, ROW_H - 6))


def equipped_item_screen():
    body = rect(w=640, h=960, fill="#04060C", fillAlpha=0.72)
    frame = panel_frame(LIST_W, LIST_H, "EQUIPPED ITEMS")
    frame += text("Items worn", x=LIST_W - 200, y=70, w=120, h=24, size=15, align="right", color=LABEL)
    frame += rect(x=LIST_W - 72, y=64, w=48, h=34, radius=17, fill=DARK, stroke=GOLD, strokeWidth=1.5)
    frame += rect(x=16, y=112, w=LIST_W - 32, h=LIST_H - 128, radius=12, fill="#000000", fillAlpha=0.25,
                  stroke=GOLD, strokeWidth=1, strokeAlpha=0.3)
    body += group(frame, x=LIST_X, y=LIST_Y)
    # The parts the code reaches stand at the symbol's root, placed on the panel.
    body += text("0", name="totalItems", x=LIST_X + LIST_W - 72, y=LIST_Y + 68, w=48, h=26, size=18, bold=True,
                 align="center", color=GOLD_LIGHT)
    body += instance("_EquipBackButton", name="backButton", x=LIST_X + 24, y=LIST_Y + 60)
    body += group(rect(w=ROW_W + 8, h=LIST_H - 148, fill="#000000", fillAlpha=0), name="itemContainer",
                  x=LIST_X + (LIST_W - ROW_W) / 2, y=LIST_Y + 122)
    return symbol("_EquippedItemScreen", body,
                  comment="The equipped-items screen over the whole stage: a dim, the panel with its title, "
                          "the back button, the count of worn items and the list frame.")


def main():
    out = [button("_ProfileInventoryButton", "Inventory", 200, 48, BLUE_TOP, BLUE_BOTTOM, bag_icon()),
           button("_EquipBackButton", "Back", 120, 44, BLUE_TOP, BLUE_BOTTOM, arrow_icon()),
           button("_EquipUnequipButton", "Unequip", 124, 46, RED_TOP, RED_BOTTOM),
           profile_screen(),
           current_equip_item(),
           equipped_item_screen()]
    write_module("profile", "The profile and equipped-items pages: written by assets/sources/make_profile_art.py; "
                            "edit that\n     script, not this file.", "".join(out))


if __name__ == "__main__":
    main()
