#!/usr/bin/env python3
"""Writes assets/lib/swfList/home.xml: the home hub's art (_HomeScreen with its background and
position markers, the figure _Character with six bodies, the tombstone, the quality glows and the
ring and necklace markers, and the full view _FullCharacter).

The figure's origin is its top-left corner and everything it draws lies inside FIG_W x FIG_H, so a
snapshot drawn from its origin holds the whole figure.

Run from the repository root: python3 assets/sources/make_home_art.py
(then python3 assets/sources/update_sizes.py)
"""
from artkit import with_filter, write_module

FIG_W, FIG_H = 400, 460
CX = FIG_W / 2

CLASSES = {
    # class letter: (name, tunic, tunic trim, accent)
    "W": ("warrior", "#9C3B2E", "#E0A36A", "#D8DCE6"),
    "R": ("rogue", "#4B3470", "#B39DE0", "#C9CED8"),
    "D": ("druid", "#2F7A4C", "#A8DDB0", "#8A6A3A"),
}
SKIN = "#E9C9A6"
SKIN_SHADE = "#D2AE88"
HAIR = {"W": "#5A3A1E", "R": "#1E1A24", "D": "#8A5A2B"}
BOOT = "#3A2A1C"
LEG = "#2E3550"


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def path(points, fill, stroke=None, sw=2, extra=""):
    d = "M %s %s " % (f(points[0][0]), f(points[0][1]))
    for p in points[1:]:
        if len(p) == 4:
            d += "Q %s %s %s %s " % tuple(f(v) for v in p)
        else:
            d += "L %s %s " % (f(p[0]), f(p[1]))
    d += "Z"
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" strokeWidth="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def rect(x, y, w, h, fill, radius=0, stroke=None, sw=2, extra="", name=None):
    s = '<rect%s x="%s" y="%s" w="%s" h="%s" fill="%s"' % (
        ' name="%s"' % name if name else "", f(x), f(y), f(w), f(h), fill)
    if radius:
        s += ' radius="%s"' % f(radius)
    if stroke:
        s += ' stroke="%s" strokeWidth="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def ellipse(x, y, w, h, fill, extra=""):
    return '<ellipse x="%s" y="%s" w="%s" h="%s" fill="%s"%s/>' % (f(x), f(y), f(w), f(h), fill, extra)


def circle(x, y, r, fill, extra=""):
    return '<circle x="%s" y="%s" r="%s" fill="%s"%s/>' % (f(x), f(y), f(r), fill, extra)


def shoulders(female):
    return 50 if female else 62


def body(cls, female):
    """One body: ground shadow, legs, boots, tunic, arms, hands, head, hair and a class weapon."""
    name, tunic, trim, accent = CLASSES[cls]
    sh = shoulders(female)
    out = [ellipse(CX - 90, FIG_H - 34, 180, 28, "#000000", ' fillAlpha="0.35"')]
    hip = 34 if female else 38
    # legs and boots
    out.append(rect(CX - hip + 4, 270, hip - 8, 140, LEG, 8))
    out.append(rect(CX + 4, 270, hip - 8, 140, LEG, 8))
    out.append(path([(CX - hip, 400), (CX - 4, 400), (CX - 2, 436), (CX - hip - 14, 436)], BOOT))
    out.append(path([(CX + 4, 400), (CX + hip, 400), (CX + hip + 14, 436), (CX + 2, 436)], BOOT))
    # arms behind the tunic
    out.append(path([(CX - sh, 150), (CX - sh - 18, 160), (CX - sh - 30, 280), (CX - sh - 12, 284),
                     (CX - sh + 6, 190)], SKIN_SHADE if cls == "W" else tunic))
    out.append(path([(CX + sh, 150), (CX + sh + 18, 160), (CX + sh + 30, 280), (CX + sh + 12, 284),
                     (CX + sh - 6, 190)], SKIN_SHADE if cls == "W" else tunic))
    # tunic (a skirt for the female bodies)
    waist = 30 if female else 38
    hem = 70 if female else 46
    hem_y = 320 if female else 292
    out.append(path([(CX - sh, 146), (CX + sh, 146), (CX + waist, 240), (CX + hem, hem_y),
                     (CX - hem, hem_y), (CX - waist, 240)], tunic, trim, 3))
    out.append(rect(CX - waist - 2, 232, 2 * waist + 4, 12, trim, 4))
    out.append(rect(CX - 6, 238, 12, 8, "#F1D58A", 2))
    # hands
    out.append(circle(CX - sh - 22, 290, 11, SKIN))
    out.append(circle(CX + sh + 22, 290, 11, SKIN))
    # neck and head
    out.append(rect(CX - 12, 112, 24, 38, SKIN_SHADE, 6))
    hair = HAIR[cls]
    if female:
        out.append(path([(CX - 40, 70), (CX, 20, CX + 40, 70), (CX + 46, 170), (CX + 20, 150),
                         (CX - 20, 150), (CX - 46, 170)], hair))
    out.append(ellipse(CX - 32, 44, 64, 76, SKIN))
    out.append(circle(CX - 12, 80, 4, "#2A1E14"))
    out.append(circle(CX + 12, 80, 4, "#2A1E14"))
    out.append(path([(CX - 10, 100), (CX, 106, CX + 10, 100), (CX, 110, CX - 10, 100)], "#A8544A"))
    if female:
        out.append(path([(CX - 34, 74), (CX, 26, CX + 34, 74), (CX + 10, 54), (CX - 10, 58)], hair))
    else:
        out.append(path([(CX - 34, 72), (CX, 30, CX + 34, 72), (CX + 22, 56), (CX - 22, 56)], hair))
    # class weapon in the right hand (viewer's left stays free for the ring)
    hx = CX + sh + 22
    if cls == "W":
        out.append(rect(hx - 5, 120, 10, 170, accent, 2, "#7A8194", 1))
        out.append(rect(hx - 22, 284, 44, 10, "#C9A14A", 3))
        out.append(rect(hx - 5, 294, 10, 34, "#5C4A2C", 3))
    elif cls == "R":
        out.append(path([(hx - 4, 300), (hx + 4, 300), (hx + 2, 220), (hx, 206), (hx - 2, 220)], accent,
                        "#7A8194", 1))
        out.append(rect(hx - 14, 294, 28, 8, "#C9A14A", 3))
    else:
        out.append(rect(hx - 4, 140, 8, 280, accent, 3))
        out.append(with_filter(circle(hx, 134, 13, "#8FD19E"), '<glow color="#8FD19E" blur="12" strength="2"/>'))
    return "".join(out)


def tombstone():
    out = [ellipse(CX - 110, FIG_H - 40, 220, 34, "#000000", ' fillAlpha="0.4"')]
    out.append(path([(CX - 116, 440), (CX - 116, 170), (CX - 116, 80, CX, 80), (CX + 116, 80, CX + 116, 170),
                     (CX + 116, 440)], "#6E7482", "#B8C0D8", 3))
    out.append(path([(CX - 102, 430), (CX - 102, 176), (CX - 102, 98, CX, 98), (CX + 102, 98, CX + 102, 176),
                     (CX + 102, 430)], "#5A606E"))
    out.append('<text x="%s" y="130" w="200" h="50" size="38" bold="true" align="center" color="#DDE3F5">'
               'R.I.P.<dropShadow distance="2" angle="90" color="#000000" alpha="0.7" blur="3"/></text>' % f(CX - 100))
    out.append('<text name="displayName" x="%s" y="206" w="196" h="36" size="22" bold="true" align="center" '
               'color="#F1D58A"></text>' % f(CX - 98))
    out.append('<text x="%s" y="262" w="180" h="26" size="16" align="center" color="#B8C0D8">killed by</text>'
               % f(CX - 90))
    out.append('<text name="killedBy" x="%s" y="290" w="196" h="60" size="18" bold="true" align="center" '
               'multiline="true" wordWrap="true" color="#FF8A7A"></text>' % f(CX - 98))
    out.append(path([(CX - 130, 446), (CX - 90, 420), (CX + 90, 420), (CX + 130, 446)], "#3E5A34"))
    for dx in (-70, -40, 50, 80):
        out.append(path([(CX + dx, 430), (CX + dx + 4, 410), (CX + dx + 8, 430)], "#5E8A4A"))
    return "".join(out)


# Where each glow sits, per item-type letter: (x, y, w, h) of an ellipse in figure space.
GLOW_AREAS = {
    "B": (CX - 46, 30, 92, 100),      # helm
    "A": (CX - 70, 140, 140, 170),    # body armour
    "C": (None, 272, 36, 36),         # gauntlets: both hands
    "E": (CX - 44, 262, 88, 150),     # leggings
    "D": (CX - 60, 392, 120, 50),     # boots
    "H": (None, 110, 40, 230),        # warrior weapon
    "I": (None, 110, 40, 320),        # druid weapon
    "J": (None, 196, 34, 120),        # rogue weapon
}
GLOW_COLOR = "#7BE38A"  # untinted: the colour of a unique item


def glow_frame(letter, cls, female):
    x, y, w, h = GLOW_AREAS[letter]
    sh = shoulders(female)
    if letter == "A" and female:
        x, w, h = CX - 62, 124, 190
    shapes = []
    if letter == "C":
        for hx in (CX - sh - 22, CX + sh + 22):
            shapes.append((hx - w / 2, y, w, h))
    elif letter in "HIJ":
        hx = CX + sh + 22
        shapes.append((hx - w / 2, y, w, h))
    else:
        shapes.append((x, y, w, h))
    out = ""
    for (ex, ey, ew, eh) in shapes:
        out += ('<ellipse x="%s" y="%s" w="%s" h="%s" fill="%s" fillAlpha="0.08" stroke="%s" strokeWidth="2" '
                'strokeAlpha="0.75"><glow color="%s" blur="12" strength="1.5"/></ellipse>'
                % (f(ex), f(ey), f(ew), f(eh), GLOW_COLOR, GLOW_COLOR, GLOW_COLOR))
    return '<frame label="%s%s">%s</frame>' % (cls, "F" if female else "M", out)


def glow_symbol(letter):
    frames = "".join(glow_frame(letter, cls, female) for cls in "DRW" for female in (True, False))
    return '<symbol class="_CharacterGlow%s" type="clip">%s</symbol>' % (letter, frames)


def marker_symbol(cls_name):
    return ('<symbol class="%s" type="clip"><frame>%s</frame><frame>%s</frame></symbol>'
            % (cls_name, rect(0, 0, 30, 30, "#FFFFFF", 6, extra=' fillAlpha="0"'),
               rect(0, 0, 30, 30, "#FFFFFF", 6, "#C9A14A", 1, ' fillAlpha="0.85"')))


# The slot pictures are item tiles (BIG_TILE units square); each slot's layer stands on its anchor,
# in two columns beside the body, at the anchor's scale.
BIG_TILE = 160
TILE_SCALE = 0.4
LEFT_COLUMN = ["helm", "bodyAmour", "gauntlet", "legging", "boots"]
RIGHT_COLUMN = ["neckLace", "leftWeapon", "rightWeapon", "leftRing"]


def anchors():
    spots = {}
    for i, slot in enumerate(LEFT_COLUMN):
        spots[slot] = (6, 40 + 78 * i)
    for i, slot in enumerate(RIGHT_COLUMN):
        spots[slot] = (FIG_W - 6 - BIG_TILE * TILE_SCALE, 40 + 78 * i)
    spots["rightRing"] = spots["leftRing"]
    return spots


def slot_frames():
    out = ""
    size = BIG_TILE * TILE_SCALE
    for slot, (x, y) in anchors().items():
        if slot == "rightRing":
            continue
        out += rect(x - 2, y - 2, size + 4, size + 4, "#0E1426", 8, "#C9A14A", 1.5, ' fillAlpha="0.55" strokeAlpha="0.6"')
    return '<symbol class="_CharacterSlotFrames" type="sprite">%s</symbol>' % out


def layer_anchors():
    """Anchors of the seven slots whose pictures keep their place in their layer; the rings and
    the necklace go to their markers instead."""
    out = ""
    for slot, (x, y) in anchors().items():
        if slot in ("leftRing", "rightRing", "neckLace"):
            continue
        out += ('<rect name="%s" x="%s" y="%s" w="%d" h="%d" scaleX="%s" scaleY="%s" fill="#FF00FF" fillAlpha="0"/>'
                % (slot, f(x), f(y), BIG_TILE, BIG_TILE, f(TILE_SCALE), f(TILE_SCALE)))
    return '<group name="layerAnchors" visible="false">%s</group>' % out


def character_symbol():
    parts = []
    for cls in "DRW":
        for female in (True, False):
            name = CLASSES[cls][0] + ("Female" if female else "Male")
            parts.append('<group name="%s"><instance class="_CharacterSlotFrames"/>%s</group>'
                         % (name, body(cls, female)))
    parts.append('<group name="rip">%s</group>' % tombstone())
    parts.append(layer_anchors())
    glows = "".join('<instance name="%s" class="_CharacterGlow%s"/>' % (l, l) for l in "ABCDEHIJ")
    parts.append('<group name="itemGlow">%s</group>' % glows)
    neck = anchors()["neckLace"]
    ring = anchors()["leftRing"]
    parts.append('<instance name="neckLaceSlot" class="_NeckLaceSlot" x="%s" y="%s"/>' % (f(neck[0] + 11), f(neck[1] + 6)))
    parts.append('<instance name="ringSlot" class="_RingSlot" x="%s" y="%s"/>' % (f(ring[0] + 11), f(ring[1] + 6)))
    return '<symbol class="_Character" type="sprite">%s</symbol>' % "".join(parts)


def home_background():
    out = ['<group name="background">']
    out.append('<rect w="640" h="960" gradient="#1B2A4A,#0B101E"/>')
    out.append(with_filter(circle(500, 170, 70, "#F4E7C1", ' fillAlpha="0.9"'),
                           '<glow color="#F4E7C1" blur="30" strength="1" alpha="0.6"/>'))
    for (sx, sy, r) in ((80, 90, 2), (160, 200, 1.5), (260, 70, 2), (380, 130, 1.5), (600, 60, 2),
                        (40, 260, 1.5), (340, 240, 1), (580, 300, 1.5), (220, 300, 1)):
        out.append(circle(sx, sy, r, "#FFFFFF", ' fillAlpha="0.8"'))
    out.append(path([(0, 560), (90, 420), (170, 500), (260, 380), (360, 510), (450, 400), (560, 520),
                     (640, 450), (640, 700), (0, 700)], "#1E2B45"))
    out.append(path([(0, 620), (120, 520), (230, 600), (330, 540), (450, 620), (560, 560), (640, 600),
                     (640, 760), (0, 760)], "#17223A"))
    # castle on the hill
    out.append(rect(420, 440, 120, 120, "#121A2E"))
    for tx in (410, 470, 530):
        out.append(rect(tx, 410, 30, 60, "#121A2E"))
        out.append(path([(tx - 4, 410), (tx + 15, 380), (tx + 34, 410)], "#0E1424"))
    for wx, wy in ((440, 470), (500, 470), (470, 510)):
        out.append(rect(wx, wy, 10, 16, "#F1D58A", 2, extra=' fillAlpha="0.85"'))
    # the ground the figure stands on
    out.append('<rect y="700" w="640" h="260" gradient="#2A3A2A,#121A12"/>')
    out.append(ellipse(90, 690, 460, 70, "#3B4F38", ' fillAlpha="0.9"'))
    out.append(ellipse(120, 700, 400, 46, "#4A6244", ' fillAlpha="0.7"'))
    # a soft light behind the figure
    out.append("</group>")
    return "".join(out)


def markers():
    spots = {
        "characterPosition": (100, 236),
        "topMenuPosition": (0, 0),
        "characterTabPosition": (0, 0),
        "logTabPosition": (0, 120),
        "partyTabPosition": (0, 200),
        "chatTabPosition": (0, 263),
        "screenChildPosition": (0, 80),
    }
    return "".join(rect(x, y, 8, 8, "#FF00FF", name=n) for n, (x, y) in spots.items())


def home_screen():
    return '<symbol class="_HomeScreen" type="sprite">%s%s</symbol>' % (home_background(), markers())


def full_character():
    return ('<symbol class="_FullCharacter" type="sprite">'
            '<rect name="backdrop" w="640" h="960" gradient="#0E1628,#04060C"/>'
            + '<text name="hint" x="20" y="24" w="600" h="34" size="20" align="center" color="#B8C0D8">'
              'Tap to close</text></symbol>')


def main():
    symbols = [marker_symbol("_NeckLaceSlot"), marker_symbol("_RingSlot"), slot_frames()]
    symbols += [glow_symbol(l) for l in "ABCDEHIJ"]
    symbols += [character_symbol(), home_screen(), full_character()]
    write_module("home", "The home hub: written by assets/sources/make_home_art.py; edit that script, not this file.",
                 "  " + "\n  ".join(symbols) + "\n")


if __name__ == "__main__":
    main()
