"""The shared kit of the art scripts (make_hud.py, make_inventory_art.py, make_nav_art.py,
make_profile_art.py, make_home_art.py): the palette of the home hub's art, the writers of the module
format's elements (attrs, el, rect, circle, path, text, group, instance, frame, glow, shadow,
with_filter, symbol) and write_module, which writes a whole module file into assets/lib/swfList/.

Every writer returns a string; attributes come out in the order they are given, None leaves an
attribute out, a trailing underscore is dropped (class_ gives class), booleans are written true or
false and floats with at most two decimals. A script keeps its own drawing (buttons, panels, icons)
and only imports what it uses:

    from artkit import GOLD, rect, symbol, write_module

Python puts a script's own folder on the import path, so the scripts find this module wherever
they are run from. This file writes nothing by itself.
"""
import os

LIB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib", "swfList")

# The palette of the home hub's art (the sign-in art's colours).
GOLD = "#C9A14A"
GOLD_LIGHT = "#F1D58A"
PANEL_TOP = "#1E2746"
PANEL_BOTTOM = "#0E1426"
BLUE_TOP = "#41558F"
BLUE_BOTTOM = "#2F3E6B"
DARK = "#10162A"
MUTED = "#8E97B3"
LIGHT = "#DDE3F5"
LABEL = "#B8C0D8"
RED = "#D9432F"
GREEN = "#8FD19E"


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_")
        if isinstance(v, bool):
            v = "true" if v else "false"
        elif isinstance(v, float):
            v = ("%.2f" % v).rstrip("0").rstrip(".")
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def el(tag, body=None, **kw):
    """One element; without a body it closes itself."""
    a = attrs(**kw)
    head = "<%s%s" % (tag, (" " + a) if a else "")
    if body is None:
        return head + "/>"
    return "%s>%s</%s>" % (head, body, tag)


def rect(**kw):
    return el("rect", **kw)


def circle(**kw):
    return el("circle", **kw)


def path(shape=None, d=None, close=True, **kw):
    """A path from its data (a str, positional or d=) or from a list of (x, y) points joined by
    straight lines, closed unless close is False."""
    if d is None:
        if isinstance(shape, str):
            d = shape
        else:
            d = "M %s" % " L ".join("%.1f %.1f" % p for p in shape)
            if close:
                d += " Z"
    return el("path", d=d, **kw)


def text(body, filters="", **kw):
    """A text field that takes no input by default; body is escaped, filters (e.g. shadow()) follow it."""
    kw.setdefault("selectable", False)
    kw.setdefault("mouseEnabled", False)
    return el("text", body.replace("&", "&amp;").replace("<", "&lt;") + filters, **kw)


def group(*children, **kw):
    return el("group", "".join(children), **kw)


def instance(cls, **kw):
    return el("instance", class_=cls, **kw)


def frame(body, label=None):
    return el("frame", body, label=label)


def glow(color, blur=8, strength=1.5):
    return el("glow", color=color, blur=blur, strength=strength)


def shadow():
    return el("dropShadow", distance=1, angle=90, color="#000000", alpha=0.9, blur=2)


def with_filter(element, filt):
    """A self-closing element given a filter child."""
    tag = element[1:element.index(" ")]
    return element[:-2] + ">" + filt + "</" + tag + ">"


def symbol(cls, body, kind="sprite", comment=None):
    """One symbol on its own line, after its comment line when there is one."""
    head = ("  <!-- %s -->\n" % comment) if comment else ""
    return head + '  <symbol class="%s" type="%s">%s</symbol>\n' % (cls, kind, body)


def panel(x, y, w, h, radius=16):
    """A framed night-blue panel with a gold edge and a faint inner line."""
    return (rect(x=x + 2, y=y + 4, w=w, h=h, radius=radius, fill="#000000", fillAlpha=0.4)
            + rect(x=x, y=y, w=w, h=h, radius=radius, gradient=PANEL_TOP + "," + PANEL_BOTTOM, stroke=GOLD,
                   strokeWidth=2.5)
            + rect(x=x + 6, y=y + 6, w=w - 12, h=h - 12, radius=radius - 4, fill="#000000", fillAlpha=0,
                   stroke=GOLD, strokeWidth=1, strokeAlpha=0.35))


def button(cls, label, w=210, h=58, colours=(BLUE_TOP, BLUE_BOTTOM)):
    """A labelled button drawn around its centre: up, over and down."""
    top, bottom = colours

    def state(fill_top, fill_bottom, edge, dy, lit):
        face = rect(x=-w / 2, y=-h / 2 + dy, w=w, h=h, radius=14, gradient=fill_top + "," + fill_bottom,
                    stroke=edge, strokeWidth=2.5)
        if lit:
            face = with_filter(face, glow(GOLD, 10, 1.4))
        return (rect(x=-w / 2 + 2, y=-h / 2 + 4, w=w, h=h, radius=14, fill="#000000", fillAlpha=0.4)
                + face
                + rect(x=-w / 2 + 8, y=-h / 2 + 5 + dy, w=w - 16, h=h * 0.36, radius=10, fill="#FFFFFF",
                       fillAlpha=0.10)
                + el("text", label + shadow(), x=-w / 2, y=-13 + dy, w=w, h=28, size=19, bold=True,
                     align="center", color=LIGHT, selectable=False, mouseEnabled=False))
    up = state(top, bottom, GOLD, 0, False)
    over = state(top, top, GOLD_LIGHT, 0, True)
    down = state(bottom, DARK, GOLD, 2, False)
    return symbol(cls, "<up>%s</up><over>%s</over><down>%s</down>" % (up, over, down), "button")


def write_module(name, comment, body):
    """Writes assets/lib/swfList/<name>.xml: the XML declaration, the comment saying which script
    wrote the file, and the module <name> around body (the symbols, as the script lays them out)."""
    out = ('<?xml version="1.0" encoding="utf-8"?>\n'
           "<!-- %s -->\n"
           '<module name="%s">\n' % (comment, name)
           + body + "</module>\n")
    with open(os.path.join(LIB, name + ".xml"), "w", encoding="utf-8") as f:
        f.write(out)
