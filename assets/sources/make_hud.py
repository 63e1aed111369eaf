#!/usr/bin/env python3
"""Writes assets/lib/swfList/hud.xml, the art of the home hub's HUD: the panel _CharacterTabBG
(side, top and bottom buttons, badges, sound switch), the player card _UserInfomation with its
three bars and avatar spot, the general badge _UserNotification, the left button box
_ScreenLeftButtonBox and the level-up window _LevelUpScreen, with the icon and part classes they
use. Icons are plain vector shapes in a 40 x 40 box around their origin.

Run from the repository root: python3 assets/sources/make_hud.py
(then python3 assets/sources/update_sizes.py)
"""
import math

from artkit import (BLUE_BOTTOM, BLUE_TOP, DARK, GOLD, GOLD_LIGHT, GREEN, LABEL, LIGHT, MUTED, PANEL_BOTTOM,
                    PANEL_TOP, RED, circle, el, glow, group, instance, path, rect, shadow, symbol, text,
                    write_module)

# The icons' colours.
ICON = GOLD_LIGHT
ICON_DARK = "#1B2238"


def rotated_rect(cx, cy, w, h, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    pts = []
    for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + dx * c - dy * s, cy + dx * s + dy * c))
    return pts


# ---- icons ----------------------------------------------------------------------------------

def star(cx, cy, outer, inner, n=5):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


ICONS = {
    "_HudIconProfile": circle(y=-7, r=7, fill=ICON)
    + path(d="M -14 16 Q -14 2 0 2 Q 14 2 14 16 Z", fill=ICON),
    "_HudIconInventory": path(d="M -6 -7 Q -6 -16 0 -16 Q 6 -16 6 -7", stroke=ICON, strokeWidth=3)
    + rect(x=-14, y=-8, w=28, h=24, radius=6, fill=ICON)
    + rect(x=-14, y=-2, w=28, h=3, fill=ICON_DARK)
    + rect(x=-4, y=-4, w=8, h=8, radius=2, fill=GOLD, stroke=ICON_DARK, strokeWidth=1.5),
    "_HudIconGuild": path(d="M 0 -17 L 14 -11 L 12 4 Q 8 13 0 17 Q -8 13 -12 4 L -14 -11 Z", fill=ICON)
    + path(d="M 0 -11 L 8 -7 L 7 3 Q 4 9 0 11 Q -4 9 -7 3 L -8 -7 Z", fill=RED),
    "_HudIconAllies": circle(x=-8, y=-7, r=6, fill=ICON)
    + circle(x=8, y=-7, r=6, fill=ICON)
    + path(d="M -19 14 Q -19 1 -8 1 Q 3 1 3 14 Z", fill=ICON)
    + path(d="M -3 14 Q -3 1 8 1 Q 19 1 19 14 Z", fill=ICON, stroke=ICON_DARK, strokeWidth=1.5),
    "_HudIconAuction": path(rotated_rect(-3, -5, 22, 10, -45), fill=ICON)
    + path(rotated_rect(5, 5, 5, 24, -45), fill=GOLD)
    + rect(x=-16, y=12, w=20, h=5, radius=2, fill=ICON),
    "_HudIconLeader": rect(x=-16, y=-1, w=10, h=15, fill=ICON)
    + rect(x=-5, y=-8, w=10, h=22, fill=GOLD_LIGHT, stroke=ICON_DARK, strokeWidth=1)
    + rect(x=6, y=3, w=10, h=11, fill=ICON)
    + path(star(0, -14, 6, 2.6), fill="#FFE27A"),
    "_HudIconBattle": path(rotated_rect(0, 0, 4, 34, 45), fill=LIGHT)
    + path(rotated_rect(0, 0, 4, 34, -45), fill=LIGHT)
    + path(rotated_rect(-9, 9, 12, 4, -45), fill=GOLD)
    + path(rotated_rect(9, 9, 12, 4, 45), fill=GOLD),
    "_HudIconForum": el("ellipse", x=-17, y=-15, w=34, h=24, fill=ICON)
    + path([(-8, 6), (-12, 16), (2, 8)], fill=ICON)
    + circle(x=-7, y=-3, r=2.5, fill=ICON_DARK)
    + circle(x=0, y=-3, r=2.5, fill=ICON_DARK)
    + circle(x=7, y=-3, r=2.5, fill=ICON_DARK),
    "_HudIconWall": rect(x=-15, y=-12, w=30, h=26, radius=3, fill="#8A6A3A", stroke=ICON, strokeWidth=2)
    + rect(x=-10, y=-6, w=13, h=10, fill=LIGHT)
    + rect(x=1, y=-1, w=10, h=10, fill="#F3E5A0")
    + circle(x=-3, y=-6, r=2.5, fill=RED)
    + circle(x=6, y=-1, r=2.5, fill=RED),
    "_HudIconLogs": rect(x=-12, y=-16, w=24, h=32, radius=3, fill=ICON)
    + rect(x=-7, y=-9, w=14, h=2.5, fill=ICON_DARK)
    + rect(x=-7, y=-3, w=14, h=2.5, fill=ICON_DARK)
    + rect(x=-7, y=3, w=14, h=2.5, fill=ICON_DARK)
    + rect(x=-7, y=9, w=9, h=2.5, fill=ICON_DARK),
    "_HudIconSoundOn": path([(-15, -5), (-8, -5), (0, -13), (0, 13), (-8, 5), (-15, 5)], fill=ICON)
    + path(d="M 5 -6 Q 10 0 5 6", stroke=ICON, strokeWidth=2.5)
    + path(d="M 9 -11 Q 18 0 9 11", stroke=ICON, strokeWidth=2.5),
    "_HudIconSoundOff": path([(-15, -5), (-8, -5), (0, -13), (0, 13), (-8, 5), (-15, 5)], fill=MUTED)
    + path(d="M 5 -7 L 16 7", stroke=RED, strokeWidth=3.5)
    + path(d="M 16 -7 L 5 7", stroke=RED, strokeWidth=3.5),
    "_HudIconHome": path([(-18, 1), (0, -16), (18, 1)], fill=ICON)
    + rect(x=-12, y=0, w=24, h=16, fill=ICON)
    + rect(x=-4, y=5, w=8, h=11, radius=2, fill=ICON_DARK),
    "_HudIconHunt": circle(r=15, stroke=ICON, strokeWidth=3)
    + circle(r=8, stroke=ICON, strokeWidth=3)
    + circle(r=3, fill=RED)
    + rect(x=-19, y=-1, w=8, h=2, fill=ICON)
    + rect(x=11, y=-1, w=8, h=2, fill=ICON)
    + rect(x=-1, y=-19, w=2, h=8, fill=ICON)
    + rect(x=-1, y=11, w=2, h=8, fill=ICON),
    "_HudIconMine": path(rotated_rect(2, 3, 4.5, 32, -45), fill="#8A6A3A")
    + path(d="M -16 -4 Q -6 -18 10 -16 Q 0 -12 -12 0 Z", fill=LIGHT)
    + path(d="M 14 -12 Q 18 0 12 10 Q 12 -2 6 -10 Z", fill=LIGHT),
    "_HudIconSmith": path([(-18, -9), (12, -9), (18, -5), (7, -2), (5, 5), (11, 13), (-11, 13),
                           (-5, 5), (-7, -2), (-18, -5)], fill=MUTED, stroke=LIGHT, strokeWidth=1.5)
    + circle(x=-2, y=-14, r=3, fill="#FF9A3C")
    + circle(x=6, y=-16, r=2, fill="#FFD24A"),
    "_HudIconMarket": path(d="M -6 -10 L 6 -10 L 4 -6 L -4 -6 Z", fill=ICON)
    + path(d="M -4 -6 Q -18 2 -12 14 L 12 14 Q 18 2 4 -6 Z", fill=ICON)
    + text("G", x=-8, y=-3, w=16, h=18, size=13, bold=True, align="center", color=ICON_DARK),
}


# ---- shared parts -----------------------------------------------------------------------------

def round_button(cls, icon, label):
    """A round button around its centre with its icon and a label below: up, over and down."""
    def state(fill, stroke, dy, lit):
        filters = glow(GOLD, 10, 1.5) if lit else ""
        return (circle(y=3, r=30, fill="#000000", fillAlpha=0.35)
                + el("circle", filters or None, y=dy, r=30, fill=fill, stroke=stroke, strokeWidth=2.5)
                + el("ellipse", x=-20, y=dy - 26, w=40, h=18, fill="#FFFFFF", fillAlpha=0.08)
                + instance(icon, y=dy)
                + el("text", label + shadow(), x=-45, y=33, w=90, h=20, size=12, bold=True, align="center",
                     color=LIGHT, selectable=False, mouseEnabled=False))
    up = state(BLUE_BOTTOM, GOLD, 0, False)
    over = state(BLUE_TOP, GOLD_LIGHT, 0, True)
    down = state(DARK, GOLD, 2, False)
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>" % (up, over, down), "button")


def badge_symbol():
    body = (el("circle", glow("#000000", 4, 1), r=13, fill=RED, stroke="#FFFFFF", strokeWidth=2)
            + text("0", name="numNotifi", x=-16, y=-10, w=32, h=20, size=13, bold=True, align="center",
                   color="#FFFFFF"))
    return symbol("_HudBadge", body, comment="An unread badge around its centre, with its count.")


def bottom_button(cls, icon, label):
    body = (rect(w=128, h=92, fill="#000000", fillAlpha=0)
            + group(rect(x=6, y=6, w=116, h=80, radius=14, gradient=BLUE_TOP + "," + BLUE_BOTTOM,
                         stroke=GOLD_LIGHT, strokeWidth=2)
                    + rect(x=12, y=10, w=104, h=22, radius=10, fill="#FFFFFF", fillAlpha=0.10),
                    name="overlay", alpha=0)
            + instance(icon, x=64, y=34)
            + text(label, name="textEnable", x=0, y=60, w=128, h=24, size=15, bold=True, align="center",
                   color=LABEL)
            + text(label, name="textDisable", x=0, y=60, w=128, h=24, size=15, bold=True, align="center",
                   color=GOLD_LIGHT, visible=False))
    return symbol(cls, body)


def general_notification():
    body = (rect(w=44, h=28, radius=14, fill=RED, stroke="#FFFFFF", strokeWidth=2)
            + text("0", name="numNotifi", x=0, y=5, w=44, h=20, size=13, bold=True, align="center",
                   color="#FFFFFF"))
    return symbol("_UserNotification", body, comment="The general badge (hidden unless a count is set).")


# ---- the player card ------------------------------------------------------------------------

def bar_colour():
    frames = []
    for label, top, bottom in (("green", "#B8F08A", "#3E9E3A"), ("red", "#FF8A7A", "#B02A20"),
                               ("blue", "#8AC8FF", "#2A62C0")):
        frames.append(el("frame", rect(x=2, y=2, w=208, h=18, radius=9, gradient=top + "," + bottom)
                         + rect(x=6, y=4, w=200, h=5, radius=2.5, fill="#FFFFFF", fillAlpha=0.25),
                         label=label))
    return symbol("_HudBarColour", "".join(frames), "clip",
                  comment="The colour of a bar, one labelled frame per bar.")


def bar():
    body = (rect(w=212, h=22, radius=11, fill="#070B16", stroke="#3A4A78", strokeWidth=1.5)
            + instance("_HudBarColour", name="mcBar")
            + rect(name="mcMask", x=2, y=2, w=208, h=18, fill="#FFFFFF"))
    return symbol("_HudBar", body, comment="A bar: the track, the colour clip and the stretched part that reveals it.")


def user_infomation():
    bars = ""
    labels = (("mcXpBar", "XP", "xpText", 18), ("mcHealthBar", "HP", "hpText", 52),
              ("mcEnergyBar", "EN", "energyText", 86))
    for part, label, txt, y in labels:
        bars += text(label, x=370, y=y + 2, w=36, h=20, size=13, bold=True, color=GOLD_LIGHT)
        bars += instance("_HudBar", name=part, x=406, y=y)
        bars += el("text", shadow(), name=txt, x=406, y=y + 2, w=212, h=20, size=13, bold=True, align="center",
                   color="#FFFFFF", selectable=False, mouseEnabled=False)
    avatar = group(rect(w=96, h=96, radius=48, fill=DARK)
                   + circle(x=48, y=38, r=17, fill="#3A4A78")
                   + path(d="M 18 84 Q 18 60 48 60 Q 78 60 78 84 Z", fill="#3A4A78"),
                   name="avatarPosition", x=22, y=34, mouseEnabled=False)
    body = (rect(x=6, y=6, w=628, h=156, radius=16, fill="#000000", fillAlpha=0.35)
            + rect(x=4, y=2, w=632, h=156, radius=16, gradient=PANEL_TOP + "," + PANEL_BOTTOM, stroke=GOLD,
                   strokeWidth=2)
            + rect(x=12, y=8, w=616, h=144, radius=11, stroke=GOLD, strokeWidth=1, strokeAlpha=0.35)
            + rect(x=356, y=12, w=1.5, h=134, fill=GOLD, fillAlpha=0.35)
            + avatar
            + el("circle", glow(GOLD, 8, 1.2), x=70, y=82, r=50, stroke=GOLD, strokeWidth=3)
            + el("text", shadow(), name="nameTxt", x=134, y=14, w=216, h=34, size=24, bold=True,
                 color=GOLD_LIGHT, selectable=False, mouseEnabled=False)
            + text("", name="levelTxt", x=134, y=50, w=200, h=26, size=17, bold=True, color="#FFFFFF")
            + circle(x=143, y=94, r=8, fill="#FFD24A", stroke="#A07820", strokeWidth=1.5)
            + text("", name="gplTxt", x=156, y=82, w=196, h=26, size=17, bold=True, color="#FFD75E")
            + group(path(d="M 0 0 L 8 -3 L 16 0 L 15 8 Q 12 15 8 17 Q 4 15 1 8 Z", fill=GOLD,
                         stroke=GOLD_LIGHT, strokeWidth=1),
                    name="charPro", x=135, y=116, mouseEnabled=False)
            + text("", name="guildTxt", x=156, y=112, w=196, h=24, size=15, color=LABEL)
            + bars
            + text("", name="timeRecharge", x=370, y=122, w=248, h=24, size=15, bold=True, align="right",
                   color=GREEN))
    return symbol("_UserInfomation", body,
                  comment="The player card at the panel's origin: avatar spot, name, level, gold, guild, "
                          "the three bars and the recovery line.")


# ---- the panel ------------------------------------------------------------------------------

SIDE = [  # part, icon, label, x, y
    ("forumsButton", "_HudIconForum", "Forums", 50, 210),
    ("leaderBoardButton", "_HudIconLeader", "Rankings", 130, 210),
    ("wallButton", "_HudIconWall", "Wall", 210, 210),
    ("logsButton", "_HudIconLogs", "Events", 290, 210),
    ("alliesButton", "_HudIconAllies", "Allies", 50, 320),
    ("auctionButton", "_HudIconAuction", "Auction", 50, 420),
    ("battlesButton", "_HudIconBattle", "Battles", 50, 520),
    ("profileButton", "_HudIconProfile", "Profile", 590, 320),
    ("inventoryButton", "_HudIconInventory", "Items", 590, 420),
    ("guildButton", "_HudIconGuild", "Guild", 590, 520),
]
BOTTOM = [
    ("homeButton", "_HudIconHome", "Home"),
    ("huntButton", "_HudIconHunt", "Hunt"),
    ("mineButton", "_HudIconMine", "Mine"),
    ("blacksmithButton", "_HudIconSmith", "Smith"),
    ("marketButton", "_HudIconMarket", "Market"),
]


def character_tab():
    body = ""
    for part, icon, label, x, y in SIDE:
        body += instance("_HudBtn_" + part, name=part, x=x, y=y)
    body += instance("_HudBtn_soundOffButton", name="soundOffButton", x=590, y=210)
    body += instance("_HudBtn_soundOnButton", name="soundOnButton", x=590, y=210, visible=False)
    body += instance("_HudBadge", name="wallNotification", x=234, y=186, visible=False)
    body += instance("_HudBadge", name="logNotification", x=314, y=186, visible=False)
    bar_body = (rect(x=0, y=860, w=640, h=100, gradient=PANEL_TOP + "," + "#070B16", fillAlpha=0.96)
                + rect(x=0, y=860, w=640, h=2, fill=GOLD)
                + rect(x=0, y=863, w=640, h=1, fill=GOLD_LIGHT, fillAlpha=0.3))
    for i in range(1, 5):
        bar_body += rect(x=128 * i, y=876, w=1, h=68, fill=GOLD, fillAlpha=0.3)
    body += bar_body
    for i, (part, icon, label) in enumerate(BOTTOM):
        body += instance("_HudBottom_" + part, name=part, x=128 * i, y=864)
    return symbol("_CharacterTabBG", body,
                  comment="The HUD panel over the whole stage (placed at the origin): the top row and the "
                          "two side columns of buttons, the sound switch, the badges and the bottom bar.")


def left_button_box():
    names = [("qorStoreBtn", "_HudIconAllies", "Allies"), ("profileBtn", "_HudIconProfile", "Profile"),
             ("inventoryBtn", "_HudIconInventory", "Items"), ("gulioBtn", "_HudIconGuild", "Guild"),
             ("battleBtn", "_HudIconBattle", "Battles"), ("huntBtn", "_HudIconHunt", "Hunt"),
             ("mineBtn", "_HudIconMine", "Mine"), ("marketBtn", "_HudIconMarket", "Market"),
             ("myWallBtn", "_HudIconWall", "My wall"), ("blackSmithBtn", "_HudIconSmith", "Smith"),
             ("auctionHouseBtn", "_HudIconAuction", "Auction"), ("QORSotoreBtn", "_HudIconLeader", "Store")]
    body = rect(w=168, h=12 * 48 + 8, radius=12, fill=PANEL_BOTTOM, fillAlpha=0.92, stroke=GOLD, strokeWidth=1.5)
    for i, (part, icon, label) in enumerate(names):
        body += group(rect(w=152, h=42, radius=9, gradient=BLUE_TOP + "," + BLUE_BOTTOM, stroke=GOLD,
                           strokeWidth=1)
                      + rect(name="overlay", w=152, h=42, radius=9, fill=GOLD, fillAlpha=0.35, alpha=0)
                      + instance(icon, x=24, y=21, scaleX=0.7, scaleY=0.7)
                      + text(label, x=46, y=11, w=100, h=22, size=15, bold=True, color=LIGHT),
                      name=part, x=8, y=8 + 48 * i)
    return symbol("_ScreenLeftButtonBox", body, comment="A column of twelve screen buttons.")


# ---- the level-up window --------------------------------------------------------------------

def level_up():
    rows = [("hpTxt", "Health", circle(r=9, fill=RED)),
            ("pAtkTxt", "Physical attack", path(rotated_rect(0, 0, 4, 22, 45), fill=LIGHT)),
            ("mAtkTxt", "Magic attack", path(star(0, 0, 10, 4), fill="#B39DE0")),
            ("pDftxt", "Physical defence", path(d="M 0 -10 L 9 -6 L 8 3 Q 5 8 0 10 Q -5 8 -8 3 L -9 -6 Z",
                                               fill=LIGHT)),
            ("mDfTxt", "Magic defence", path(d="M 0 -10 L 9 -6 L 8 3 Q 5 8 0 10 Q -5 8 -8 3 L -9 -6 Z",
                                            fill="#B39DE0")),
            ("cDamTxt", "Critical damage", path(star(0, 0, 10, 4, 8), fill="#FF9A3C"))]
    body = (rect(x=-254, y=-322, w=520, h=660, radius=24, fill="#000000", fillAlpha=0.45)
            + el("rect", glow(GOLD, 14, 1.2), x=-260, y=-330, w=520, h=660, radius=24,
                 gradient="#2C3A63,#141A2E", stroke=GOLD, strokeWidth=3)
            + rect(x=-250, y=-320, w=500, h=640, radius=18, stroke=GOLD, strokeWidth=1, strokeAlpha=0.35)
            + el("text", "LEVEL UP!" + glow("#FFB030", 10, 1.6), x=-250, y=-312, w=500, h=56, size=40, bold=True,
                 align="center", color="#FFE27A", selectable=False, mouseEnabled=False)
            + path(star(0, -180, 78, 58, 12), fill=GOLD, fillAlpha=0.35)
            + el("circle", glow(GOLD, 10, 1.2), y=-180, r=58, gradient=BLUE_TOP + "," + BLUE_BOTTOM,
                 fill=BLUE_BOTTOM, stroke=GOLD_LIGHT, strokeWidth=3)
            + text("Level", x=-60, y=-226, w=120, h=22, size=16, bold=True, align="center", color=LABEL)
            + el("text", shadow(), name="levelTxt", x=-70, y=-208, w=140, h=60, size=44, bold=True,
                 align="center", color="#FFFFFF", selectable=False, mouseEnabled=False))
    y = -106
    for i, (part, label, icon) in enumerate(rows):
        body += rect(x=-220, y=y, w=440, h=38, radius=8, fill="#FFFFFF", fillAlpha=0.06 if i % 2 else 0.11)
        body += group(icon, x=-196, y=y + 19, mouseEnabled=False)
        body += text(label, x=-176, y=y + 8, w=220, h=24, size=18, color=LIGHT)
        body += text("", name=part, x=40, y=y + 6, w=164, h=28, size=20, bold=True, align="right", color=GREEN)
        y += 44
    body += text("Reward", x=-250, y=162, w=500, h=26, size=18, bold=True, align="center", color=GOLD_LIGHT)
    body += rect(x=-200, y=194, w=400, h=62, radius=12, fill="#000000", fillAlpha=0.25, stroke=GOLD,
                 strokeWidth=1, strokeAlpha=0.5)
    body += group(el("path", glow("#6FD3F2", 8, 1.2), d="M 0 -18 L 14 -4 L 0 18 L -14 -4 Z", fill="#6FD3F2",
                     stroke="#E0F8FF", strokeWidth=1.5)
                  + path(d="M -14 -4 L 14 -4", close=False, stroke="#E0F8FF", strokeWidth=1),
                  x=-140, y=225, mouseEnabled=False)
    body += text("Crystal", x=-118, y=204, w=80, h=20, size=13, color=LABEL)
    body += text("", name="crystalTxt", x=-118, y=222, w=80, h=28, size=20, bold=True, color="#FFFFFF")
    body += group(el("circle", glow("#FF9A3C", 8, 1.2), r=17, fill="#FF9A3C", stroke="#FFE0A0", strokeWidth=1.5)
                  + path(star(0, 0, 8, 3.5), fill="#C0392B"),
                  x=40, y=225, mouseEnabled=False)
    body += text("Dragon ball", x=64, y=204, w=110, h=20, size=13, color=LABEL)
    body += text("", name="dgTxt", x=64, y=222, w=110, h=28, size=20, bold=True, color="#FFFFFF")
    body += instance("_LevelUpCloseButton", name="closeBtn", x=-100, y=268)
    return symbol("_LevelUpScreen", body,
                  comment="The level-up window around its centre: the level reached, the six increases and "
                          "the reward.")


def close_button():
    def state(top, bottom, dy, colour):
        return (rect(y=dy, w=200, h=50, radius=10, gradient=top + "," + bottom, stroke=GOLD, strokeWidth=2)
                + text("OK", x=0, y=12 + dy, w=200, h=30, size=20, bold=True, align="center", color=colour))
    return symbol("_LevelUpCloseButton",
                  "<up>%s</up><over>%s</over><down>%s</down>" % (
                      state(BLUE_TOP, BLUE_BOTTOM, 0, "#FFFFFF"), state("#5269AD", BLUE_TOP, 0, "#FFFFFF"),
                      state(BLUE_BOTTOM, "#1E2746", 2, GOLD_LIGHT)),
                  "button")


def main():
    out = []
    for cls, body in ICONS.items():
        out.append(symbol(cls, body))
    for part, icon, label, _, _ in SIDE:
        out.append(round_button("_HudBtn_" + part, icon, label))
    out.append(round_button("_HudBtn_soundOffButton", "_HudIconSoundOn", "Sound"))
    out.append(round_button("_HudBtn_soundOnButton", "_HudIconSoundOff", "Muted"))
    for part, icon, label in BOTTOM:
        out.append(bottom_button("_HudBottom_" + part, icon, label))
    out.append(badge_symbol())
    out.append(general_notification())
    out.append(bar_colour())
    out.append(bar())
    out.append(user_infomation())
    out.append(character_tab())
    out.append(left_button_box())
    out.append(close_button())
    out.append(level_up())
    write_module("hud", "The home hub's HUD: the panel, the player card, the badges, the left button box and the\n"
                        "     level-up window. Written by assets/sources/make_hud.py; edit that and run it again.",
                 "".join(out))


if __name__ == "__main__":
    main()
