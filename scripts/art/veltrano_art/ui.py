"""Every other picture: menu patterns, card frames, boxes, icons, panels, buttons."""
from __future__ import annotations

import json
import math

from .common import (ASSETS, BLUE, CORAL, CORAL_DARK, INK, INK_SOFT, LAVENDER,
                     LEAF, MINT, PEACH, PINK, PURPLE, ROSE, SAND, SKY, STONE,
                     STONE_DARK, SUN, SUN_DARK, TEAL, TEAL_DARK, WHITE, WOOD, WOOD_DARK, Pic,
                     circ, ell, heart, path, poly, render, rr, save_png, shade, star)


# ---------------------------------------------------------------------------
# Menu background patterns (seamless 256 x 256 tiles, laid over a flat colour)
# ---------------------------------------------------------------------------
def _motif(kind, x, y, s, colour):
    k = s / 20
    if kind == "star":
        return path(star(x, y, 11 * k, 5 * k), "none", colour, 3)
    if kind == "heart":
        return path(heart(x, y, 9 * k), "none", colour, 3)
    if kind == "book":
        return (path(f"M {x} {y+8*k} Q {x-7*k} {y+3*k} {x-14*k} {y+5*k} L {x-14*k} {y-9*k} "
                     f"Q {x-7*k} {y-11*k} {x} {y-5*k} Q {x+7*k} {y-11*k} {x+14*k} {y-9*k} "
                     f"L {x+14*k} {y+5*k} Q {x+7*k} {y+3*k} {x} {y+8*k} Z", "none", colour, 3)
                + path(f"M {x} {y-5*k} L {x} {y+8*k}", "none", colour, 3))
    if kind == "note":
        return path(f"M {x-6*k} {y+8*k} m -5 0 a 5 4 0 1 0 10 0 a 5 4 0 1 0 -10 0 "
                    f"M {x-1*k} {y+8*k} L {x-1*k} {y-10*k} L {x+10*k} {y-6*k}", "none", colour, 3)
    if kind == "pencil":
        return path(f"M {x-12*k} {y+12*k} L {x-8*k} {y+2*k} L {x+8*k} {y-14*k} L {x+12*k} {y-10*k} "
                    f"L {x-4*k} {y+6*k} Z", "none", colour, 3)
    if kind == "dot":
        return path(circ(x, y, 3 * k), colour, None)
    if kind == "cap":
        return path(f"M {x} {y-8*k} L {x+14*k} {y-2*k} L {x} {y+4*k} L {x-14*k} {y-2*k} Z "
                    f"M {x+10*k} {y} L {x+10*k} {y+9*k}", "none", colour, 3)
    raise ValueError(kind)


def pattern(colours) -> Pic:
    p = Pic(256, 256, prefix="pt")
    kinds = ["star", "book", "note", "heart", "pencil", "cap", "dot", "star", "dot"]
    cells = []
    for r in range(4):
        for c in range(4):
            x = c * 64 + (32 if r % 2 else 0) + 16
            y = r * 64 + 24
            cells.append((x % 256, y))
    for i, (x, y) in enumerate(cells):
        kind = kinds[(i * 5 + i // 4) % len(kinds)]
        col = colours[i % len(colours)]
        s = 22 if kind != "dot" else 14
        for dx in (-256, 0, 256):
            for dy in (-256, 0, 256):
                p.add(_motif(kind, x + dx, y + dy, s, col))
    return p


# ---------------------------------------------------------------------------
# Cards, boxes, panels, buttons
# ---------------------------------------------------------------------------
def card_frame(edge: str, w=600, h=200) -> Pic:
    p = Pic(w, h, prefix="cf")
    p.add(path(rr(8, 14, w - 16, h - 20, 26), INK, None, extra='opacity="0.14"'))
    p.flat(rr(8, 6, w - 16, h - 20, 26), edge, sw=5)
    p.add(path(rr(20, 18, w - 40, h - 44, 18), "#fffaf3", None))
    p.add(path(rr(20, 18, w - 40, h - 44, 18), "none", shade(edge, 1.5), 3, extra='stroke-dasharray="2 10"'))
    for x in (34, w - 34):
        p.flat(star(x, h / 2 - 4, 9, 4), SUN, sw=2.5)
    return p


def attr_box(fill: str, w=160, h=72) -> Pic:
    p = Pic(w, h, prefix="ab")
    p.add(path(rr(4, 8, w - 8, h - 10, 14), INK, None, extra='opacity="0.12"'))
    p.flat(rr(4, 4, w - 8, h - 10, 14), fill, sw=3)
    p.add(path(rr(10, 10, w - 20, 12, 6), "#ffffff", None, extra='opacity="0.45"'))
    return p


def panel(w, h, edge=PEACH, face="#fffaf3", header=None) -> Pic:
    p = Pic(w, h, prefix="pn")
    p.add(path(rr(10, 18, w - 20, h - 26, 32), INK, None, extra='opacity="0.16"'))
    p.flat(rr(10, 8, w - 20, h - 26, 32), edge, sw=5)
    p.add(path(rr(24, 22, w - 48, h - 54, 24), face, None))
    if header:
        p.add(path(f"M 24 46 Q 24 22 48 22 L {w-48} 22 Q {w-24} 22 {w-24} 46 L {w-24} 86 L 24 86 Z",
                   header, None, extra='opacity="0.55"'))
    for x, y in ((44, 42), (w - 44, 42)):
        p.add(path(circ(x, y, 6), shade(edge, .8), None, extra='opacity="0.7"'))
    return p


def button(fill: str, w=240, h=88) -> Pic:
    p = Pic(w, h, prefix="bt")
    p.flat(rr(6, 12, w - 12, h - 16, (h - 16) / 2), shade(fill, .75), sw=4)
    p.flat(rr(6, 4, w - 12, h - 20, (h - 20) / 2), fill, sw=4)
    p.add(path(rr(24, 12, w - 48, 14, 7), "#ffffff", None, extra='opacity="0.4"'))
    return p


def admission_letter(w=640, h=900) -> Pic:
    red = "#c9484a"
    p = Pic(w, h, prefix="al")
    p.add(path(rr(12, 22, w - 24, h - 30, 18), INK, None, extra='opacity="0.16"'))
    p.flat(rr(12, 12, w - 24, h - 30, 18), "#fff6e6", sw=5)
    p.add(path(rr(34, 34, w - 68, h - 74, 10), "none", red, 6))
    p.add(path(rr(46, 46, w - 92, h - 98, 6), "none", red, 2))
    # corner ornaments
    for cx, cy, sx, sy in ((46, 46, 1, 1), (w - 46, 46, -1, 1), (46, h - 52, 1, -1), (w - 46, h - 52, -1, -1)):
        p.add(path(f"M {cx} {cy + sy*46} Q {cx + sx*6} {cy + sy*6} {cx + sx*46} {cy}", "none", red, 4))
        p.add(path(circ(cx + sx * 16, cy + sy * 16, 6), SUN_DARK, red, 2))
    # crest at the top: laurel, book and star
    cx, cy = w / 2, 118
    p.obj(circ(cx, cy, 52), "#fbe3c4", sw=5)
    p.add(path(circ(cx, cy, 42), "none", red, 3))
    p.obj(f"M {cx} {cy+22} Q {cx-16} {cy+12} {cx-30} {cy+16} L {cx-30} {cy-6} Q {cx-16} {cy-10} {cx} {cy} Z", WHITE, sw=3.5)
    p.obj(f"M {cx} {cy+22} Q {cx+16} {cy+12} {cx+30} {cy+16} L {cx+30} {cy-6} Q {cx+16} {cy-10} {cx} {cy} Z", WHITE, sw=3.5)
    p.obj(star(cx, cy - 24, 12, 5), SUN, sw=3)
    for sgn in (-1, 1):
        for k in range(5):
            a = math.radians(200 - k * 26) if sgn < 0 else math.radians(-20 + k * 26)
            lx, ly = cx + 66 * math.cos(a), cy + 66 * math.sin(a) * -1 + 10
            p.add(path(ell(lx, ly, 7, 13), LEAF, INK, 2.5, extra=f'transform="rotate({math.degrees(-a)+90:.0f} {lx:.1f} {ly:.1f})"'))
    p.add(path(f"M 120 {cy+84} L {w-120} {cy+84}", "none", red, 3))
    # seal in the lower right
    sx, sy = w - 150, h - 170
    p.add(path(circ(sx, sy, 54), "none", red, 5, extra='opacity="0.85"'))
    p.add(path(circ(sx, sy, 44), "none", red, 2, extra='opacity="0.85"'))
    p.add(path(star(sx, sy, 28, 12), red, None, extra='opacity="0.85"'))
    return p


def help_panel(w=640, h=900) -> Pic:
    p = panel(w, h, edge=SKY, header="#dff0fb")
    _bulb(p, 92, 88, 0.9, lit=True)
    return p


# ---------------------------------------------------------------------------
# Icons
# ---------------------------------------------------------------------------
def _bulb(p: Pic, cx, cy, k=1.0, lit=True):
    glow = SUN if lit else "#f3e6bf"
    if lit:
        for a in range(-150, -20, 32):
            r = math.radians(a)
            p.ln(f"M {cx + 50*k*math.cos(r):.1f} {cy - 6*k + 50*k*math.sin(r):.1f} "
                 f"L {cx + 64*k*math.cos(r):.1f} {cy - 6*k + 64*k*math.sin(r):.1f}", SUN_DARK, 5 * k)
    bulb = (f"M {cx-14*k} {cy+30*k} Q {cx-16*k} {cy+14*k} {cx-26*k} {cy+2*k} "
            f"A {36*k} {36*k} 0 1 1 {cx+26*k} {cy+2*k} Q {cx+16*k} {cy+14*k} {cx+14*k} {cy+30*k} Z")
    p.obj(bulb, glow, sw=5 * k)
    p.ln(f"M {cx-8*k} {cy+28*k} L {cx-6*k} {cy+8*k} L {cx} {cy+16*k} L {cx+6*k} {cy+8*k} L {cx+8*k} {cy+28*k}",
         SUN_DARK if lit else STONE_DARK, 3.5 * k)
    p.obj(rr(cx - 16 * k, cy + 30 * k, 32 * k, 18 * k, 5 * k), STONE_DARK, sw=4.5 * k)
    p.ln(f"M {cx-14*k} {cy+39*k} L {cx+14*k} {cy+39*k}", INK, 3 * k)
    p.add(path(ell(cx - 14 * k, cy - 18 * k, 6 * k, 10 * k), WHITE, None,
               extra=f'opacity="0.7" transform="rotate(30 {cx-14*k} {cy-18*k})"'))


def tips_button(unread: bool) -> Pic:
    p = Pic(128, 128, sw=5, prefix="tb")
    p.add(path(circ(64, 68, 56), INK, None, extra='opacity="0.14"'))
    p.flat(circ(64, 62, 56), WHITE if unread else "#f1eef3", sw=4)
    _bulb(p, 64, 58, 0.72, lit=unread)
    if unread:
        p.obj(circ(104, 24, 14), CORAL, sw=4)
        p.add(path(circ(100, 20, 4), WHITE, None, extra='opacity="0.8"'))
    return p


def app_icon(bg: str, draw) -> Pic:
    p = Pic(160, 160, sw=6, prefix="ap")
    p.add(path(rr(12, 18, 136, 136, 36), INK, None, extra='opacity="0.15"'))
    p.obj(rr(12, 10, 136, 136, 36), bg, dx=-6, dy=-6)
    p.add(path(rr(26, 20, 108, 20, 10), WHITE, None, extra='opacity="0.3"'))
    draw(p)
    return p


def _course(p):
    p.obj(rr(40, 40, 80, 94, 8), WHITE)
    p.obj(rr(40, 40, 80, 20, 8), CORAL, sw=5)
    for k in range(3):
        y = 76 + k * 20
        p.ln(f"M 52 {y} L 58 {y+6} L 68 {y-6}", TEAL_DARK, 5)
        p.ln(f"M 78 {y} L 108 {y}", STONE_DARK, 4)
    p.ln("M 58 34 L 58 48 M 102 34 L 102 48", INK, 6)


def _resume_send(p):
    plane = "M 30 82 L 132 38 L 104 128 L 80 100 L 112 54 L 68 92 Z"
    p.obj(plane, WHITE)
    p.obj(poly((68, 92), (80, 100), (72, 118)), STONE, sw=5)
    p.ln("M 30 116 Q 42 112 50 118 M 24 134 Q 40 128 56 136", WHITE, 4)


def _email(p):
    # No unread dot here: the desk draws it while a mail is unread.
    p.obj(rr(30, 48, 100, 70, 8), WHITE)
    p.ln("M 32 52 L 80 90 L 128 52", INK, 5)


def _resume(p):
    p.obj(rr(40, 30, 80, 104, 8), WHITE)
    p.obj(circ(66, 60, 12), PEACH, sw=4)
    p.obj("M 50 86 Q 50 74 66 74 Q 82 74 82 86 Z", BLUE, sw=4)
    p.ln("M 88 54 L 108 54 M 88 68 L 104 68", STONE_DARK, 4)
    for y in (100, 114):
        p.ln(f"M 52 {y} L 108 {y}", STONE_DARK, 4)


def _draw(p):
    p.obj(rr(32, 36, 96, 80, 6), WHITE)
    p.add(p.clip([rr(32, 36, 96, 80, 6)], path("M 32 116 L 60 80 L 82 100 L 98 86 L 128 116 Z", LEAF, None)))
    p.ln(rr(32, 36, 96, 80, 6), INK, 6)
    p.obj("M 120 24 L 132 36 L 84 96 L 72 84 Z", SUN, sw=5)
    p.obj("M 72 84 L 84 96 L 66 106 Z", CORAL, sw=4)
    p.ln("M 64 124 L 64 136 M 96 124 L 96 136", INK, 5)


def _code(p):
    p.obj(poly((62, 48), (30, 80), (62, 112), (72, 102), (50, 80), (72, 58)), WHITE, sw=5)
    p.obj(poly((98, 48), (130, 80), (98, 112), (88, 102), (110, 80), (88, 58)), WHITE, sw=5)
    p.obj(poly((86, 40), (96, 42), (74, 122), (64, 120)), SUN, sw=5)


def _write(p):
    p.obj(rr(36, 34, 70, 94, 6), WHITE)
    for y in (56, 74, 92, 110):
        p.ln(f"M 48 {y} L 92 {y}", SKY, 4)
    p.obj("M 118 36 L 132 50 L 88 110 L 70 118 L 76 98 Z", PURPLE, sw=5)
    p.obj(poly((70, 118), (76, 98), (88, 110)), SUN, sw=4)


def _video(p):
    p.obj(rr(26, 40, 108, 76, 10), "#3a3346")
    p.obj(poly((68, 58), (100, 78), (68, 98)), WHITE, sw=5)
    p.ln("M 60 130 L 100 130", INK, 6)


def _play(p):
    pad = "M 36 66 Q 40 50 60 50 L 100 50 Q 120 50 124 66 L 132 104 Q 136 124 118 124 Q 108 124 100 110 L 60 110 Q 52 124 42 124 Q 24 124 28 104 Z"
    p.obj(pad, WHITE)
    p.ln("M 58 72 L 58 92 M 48 82 L 68 82", INK, 6)
    p.obj(circ(100, 74, 6), CORAL, sw=3.5)
    p.obj(circ(112, 88, 6), TEAL, sw=3.5)


def _app(p):
    p.obj(rr(30, 36, 100, 88, 10), WHITE)
    p.obj(rr(30, 36, 100, 20, 8), STONE, sw=5)
    for x, y, c in ((50, 76, CORAL), (80, 76, SUN), (110, 76, TEAL), (50, 104, SKY), (80, 104, PINK)):
        p.flat(rr(x - 9, y - 9, 18, 18, 5), c, sw=2.5)


APPS = {
    "COMPUTER/CourseSelect": (TEAL, _course),
    "COMPUTER/SendResume": (SKY, _resume_send),
    "COMPUTER/Email": (CORAL, _email),
    "COMPUTER/consume": (SUN, _resume),
    "COMPUTER/Draw": (PINK, _draw),
    "COMPUTER/Code": (PURPLE, _code),
    "COMPUTER/Write": (MINT, _write),
    "COMPUTER/WatchVideo": (ROSE, _video),
    "COMPUTER/Play": (BLUE, _play),
    "computer_app": (STONE_DARK, _app),
}


def badge(fill, draw, size=192, ring=None) -> Pic:
    p = Pic(size, size, sw=6, prefix="bd")
    c = size / 2
    p.add(path(circ(c, c + 6, c - 14), INK, None, extra='opacity="0.14"'))
    p.obj(circ(c, c, c - 14), fill, dx=-6, dy=-6)
    if ring:
        p.add(path(circ(c, c, c - 26), "none", ring, 4, extra='stroke-dasharray="3 9"'))
    draw(p, c)
    return p


def _face(p, c, mood):
    k = c / 80
    if mood == "good":
        p.ln(f"M {c-30*k} {c-8*k} Q {c-20*k} {c-22*k} {c-10*k} {c-8*k}", INK, 6)
        p.ln(f"M {c+10*k} {c-8*k} Q {c+20*k} {c-22*k} {c+30*k} {c-8*k}", INK, 6)
        p.obj(f"M {c-30*k} {c+10*k} Q {c} {c+14*k} {c+30*k} {c+10*k} Q {c+24*k} {c+44*k} {c} {c+44*k} "
              f"Q {c-24*k} {c+44*k} {c-30*k} {c+10*k} Z", "#b9525e", sw=5)
        p.add(path(ell(c, c + 36 * k, 12 * k, 6 * k), "#f59a9a", None))
        for x, y in ((c - 58 * k, c - 52 * k), (c + 60 * k, c - 40 * k)):
            p.obj(star(x, y, 14 * k, 5 * k, 4), WHITE, sw=3)
    elif mood == "middle":
        p.obj(circ(c - 20 * k, c - 10 * k, 7 * k), INK, sw=1)
        p.obj(circ(c + 20 * k, c - 10 * k, 7 * k), INK, sw=1)
        p.ln(f"M {c-22*k} {c+22*k} Q {c} {c+32*k} {c+22*k} {c+22*k}", INK, 6)
    else:
        p.ln(f"M {c-32*k} {c-22*k} L {c-12*k} {c-14*k} M {c+32*k} {c-22*k} L {c+12*k} {c-14*k}", INK, 5)
        p.obj(circ(c - 20 * k, c - 2 * k, 6 * k), INK, sw=1)
        p.obj(circ(c + 20 * k, c - 2 * k, 6 * k), INK, sw=1)
        p.ln(f"M {c-20*k} {c+32*k} Q {c} {c+18*k} {c+20*k} {c+32*k}", INK, 6)
        p.obj(f"M {c+46*k} {c-40*k} Q {c+58*k} {c-20*k} {c+52*k} {c-14*k} Q {c+40*k} {c-12*k} {c+42*k} {c-24*k} Z",
              SKY, sw=3.5)
    for x in (c - 40 * k, c + 40 * k):
        p.add(path(ell(x, c + 14 * k, 11 * k, 7 * k), "#ff8f8a", None, extra='opacity="0.45"'))


def _diploma(p, c):
    p.obj(rr(c - 62, c - 22, 124, 48, 24), "#fff6e6")
    p.obj(ell(c + 60, c + 2, 12, 24), "#f2e2c6", sw=5)
    p.ln(f"M {c-40} {c-4} L {c+30} {c-4} M {c-40} {c+10} L {c+20} {c+10}", STONE_DARK, 4)
    p.obj(poly((c - 6, c + 20), (c - 18, c + 58), (c - 6, c + 50), (c + 4, c + 60), (c + 6, c + 22)), CORAL, sw=4)
    p.obj(circ(c, c + 18, 12), CORAL_DARK, sw=4)
    p.obj(poly((c, c - 66), (c + 46, c - 48), (c, c - 30), (c - 46, c - 48)), "#3a3346", sw=5)
    p.ln(f"M {c+36} {c-44} L {c+36} {c-22}", SUN, 4)


def _trophy(p, c):
    p.ln(f"M {c-34} {c-40} Q {c-62} {c-40} {c-56} {c-14} Q {c-50} {c+4} {c-24} {c+4}", INK, 12)
    p.ln(f"M {c+34} {c-40} Q {c+62} {c-40} {c+56} {c-14} Q {c+50} {c+4} {c+24} {c+4}", INK, 12)
    p.ln(f"M {c-34} {c-40} Q {c-62} {c-40} {c-56} {c-14} Q {c-50} {c+4} {c-24} {c+4}", SUN, 5)
    p.ln(f"M {c+34} {c-40} Q {c+62} {c-40} {c+56} {c-14} Q {c+50} {c+4} {c+24} {c+4}", SUN, 5)
    p.obj(f"M {c-42} {c-52} L {c+42} {c-52} Q {c+40} {c+10} {c} {c+18} Q {c-40} {c+10} {c-42} {c-52} Z", SUN)
    p.obj(rr(c - 10, c + 16, 20, 22, 3), SUN_DARK, sw=5)
    p.obj(rr(c - 34, c + 36, 68, 20, 5), WOOD, sw=5)
    p.obj(star(c, c - 20, 16, 7), WHITE, sw=4)


def _medal_of(metal, metal_dark, left=BLUE, right=CORAL, starred=True):
    def draw(p, c):
        p.obj(poly((c - 30, c - 70), (c - 6, c - 70), (c + 10, c - 20), (c - 12, c - 20)), left, sw=5)
        p.obj(poly((c + 30, c - 70), (c + 6, c - 70), (c - 10, c - 20), (c + 12, c - 20)), right, sw=5)
        p.obj(circ(c, c + 12, 44), metal)
        p.obj(circ(c, c + 12, 32), metal_dark, sw=4)
        if starred:
            p.obj(star(c, c + 12, 24, 10), WHITE, sw=4)
    return draw


_medal = _medal_of(SUN, SUN_DARK)

# The ending panel's medals, lowest rank first: a dropout's plain disc, then
# bronze, silver and gold.
MEDALS = {
    "plain": (SAND, _medal_of(STONE, STONE_DARK, STONE_DARK, STONE_DARK, starred=False)),
    "bronze": (PEACH, _medal_of("#d99a62", "#b4733f")),
    "silver": (SKY, _medal_of("#e3e6ee", "#b7bdcc")),
    "gold": (TEAL, _medal),
}


PHILOSOPHIES = {
    "step_by_step": (MINT, "stairs"), "follow_heart": (PINK, "heart"),
    "fame_seeker": (SUN, "star"), "calm_collected": (SKY, "tea"),
    "realist": (STONE, "scale"), "idealist": (LAVENDER, "rainbow"),
    "broad_interests": (PEACH, "flower"), "deep_diver": (TEAL, "lens"),
}


def _philosophy(kind):
    def draw(p, c):
        k = c / 80
        if kind == "stairs":
            p.obj(f"M {c-50*k} {c+44*k} L {c-50*k} {c+20*k} L {c-20*k} {c+20*k} L {c-20*k} {c-4*k} "
                  f"L {c+10*k} {c-4*k} L {c+10*k} {c-28*k} L {c+40*k} {c-28*k} L {c+40*k} {c+44*k} Z", WHITE)
            p.ln(f"M {c+26*k} {c-28*k} L {c+26*k} {c-64*k}", INK, 5)
            p.obj(poly((c + 26 * k, c - 64 * k), (c + 52 * k, c - 56 * k), (c + 26 * k, c - 46 * k)), CORAL, sw=4)
        elif kind == "heart":
            p.obj(heart(c, c + 2 * k, 40 * k), ROSE)
            p.ln(f"M {c-56*k} {c+40*k} L {c+48*k} {c-40*k}", INK, 6)
            p.obj(poly((c + 52 * k, c - 44 * k), (c + 30 * k, c - 42 * k), (c + 50 * k, c - 22 * k)), SUN, sw=4)
        elif kind == "star":
            for a in range(0, 360, 45):
                r = math.radians(a)
                p.ln(f"M {c + 48*k*math.cos(r):.1f} {c + 48*k*math.sin(r):.1f} "
                     f"L {c + 60*k*math.cos(r):.1f} {c + 60*k*math.sin(r):.1f}", SUN_DARK, 5)
            p.obj(star(c, c + 2 * k, 40 * k, 17 * k), "#fff0b8")
        elif kind == "tea":
            p.obj(f"M {c-40*k} {c-6*k} L {c+30*k} {c-6*k} Q {c+30*k} {c+44*k} {c-5*k} {c+44*k} "
                  f"Q {c-40*k} {c+44*k} {c-40*k} {c-6*k} Z", WHITE)
            p.ln(f"M {c+28*k} {c+4*k} Q {c+52*k} {c+4*k} {c+46*k} {c+20*k} Q {c+40*k} {c+30*k} {c+24*k} {c+28*k}", INK, 6)
            p.obj(f"M {c-14*k} {c+14*k} Q {c+4*k} {c-2*k} {c+14*k} {c+18*k} Q {c-4*k} {c+30*k} {c-14*k} {c+14*k} Z", LEAF, sw=3.5)
            for x in (-18, 4):
                p.ln(f"M {c+x*k} {c-20*k} Q {c+(x-8)*k} {c-34*k} {c+x*k} {c-46*k}", WHITE, 5)
        elif kind == "scale":
            p.ln(f"M {c} {c-50*k} L {c} {c+36*k} M {c-48*k} {c-30*k} L {c+48*k} {c-30*k}", INK, 6)
            p.obj(rr(c - 28 * k, c + 34 * k, 56 * k, 12 * k, 5 * k), WOOD, sw=4)
            for sgn in (-1, 1):
                x = c + sgn * 44 * k
                p.ln(f"M {x} {c-30*k} L {x-16*k} {c+6*k} M {x} {c-30*k} L {x+16*k} {c+6*k}", INK_SOFT, 3)
                p.obj(f"M {x-24*k} {c+6*k} L {x+24*k} {c+6*k} Q {x} {c+30*k} {x-24*k} {c+6*k} Z", SUN, sw=4)
            p.obj(circ(c, c - 50 * k, 7 * k), SUN_DARK, sw=3.5)
        elif kind == "rainbow":
            for r, col in ((52, CORAL), (42, SUN), (32, MINT), (22, SKY)):
                p.ln(f"M {c-r*k} {c+20*k} A {r*k} {r*k} 0 0 1 {c+r*k} {c+20*k}", INK, 13 * k)
                p.ln(f"M {c-r*k} {c+20*k} A {r*k} {r*k} 0 0 1 {c+r*k} {c+20*k}", col, 8 * k)
            p.obj([circ(c - 44 * k, c + 26 * k, 16 * k), circ(c - 24 * k, c + 30 * k, 14 * k)], WHITE, sw=4)
            p.obj([circ(c + 40 * k, c + 26 * k, 16 * k), circ(c + 58 * k, c + 32 * k, 10 * k)], WHITE, sw=4)
        elif kind == "flower":
            cols = (CORAL, SUN, MINT, SKY, LAVENDER)
            for i, col in enumerate(cols):
                a = -math.pi / 2 + i * 2 * math.pi / 5
                p.obj(circ(c + 30 * k * math.cos(a), c + 30 * k * math.sin(a), 20 * k), col, sw=4)
            p.obj(circ(c, c, 16 * k), WHITE, sw=4)
        elif kind == "lens":
            p.ln(f"M {c+18*k} {c+18*k} L {c+50*k} {c+50*k}", WOOD_DARK, 16)
            p.ln(f"M {c+18*k} {c+18*k} L {c+50*k} {c+50*k}", WOOD, 8)
            p.obj(circ(c - 8 * k, c - 8 * k, 36 * k), "#dff3fb")
            p.obj(star(c - 8 * k, c - 8 * k, 16 * k, 6 * k, 4), SUN, sw=3.5)
            p.add(path(f"M {c-30*k} {c-18*k} Q {c-26*k} {c-34*k} {c-12*k} {c-38*k}", "none", WHITE, 5))
    return draw


def coin(size=128) -> Pic:
    p = Pic(size, size, sw=6, prefix="cn")
    c = size / 2
    p.obj(circ(c, c, c - 12), SUN)
    p.add(path(circ(c, c, c - 26), "none", SUN_DARK, 5))
    p.ln(f"M {c-14} {c-18} L {c} {c} L {c+14} {c-18} M {c} {c} L {c} {c+22} M {c-14} {c+4} L {c+14} {c+4} "
         f"M {c-14} {c+14} L {c+14} {c+14}", SUN_DARK, 6)
    return p


def energy(size=128) -> Pic:
    p = Pic(size, size, sw=6, prefix="en")
    c = size / 2
    p.obj(circ(c, c, c - 12), MINT)
    p.obj(poly((c + 8, c - 40), (c - 24, c + 6), (c - 2, c + 6), (c - 10, c + 40), (c + 24, c - 8), (c + 2, c - 8)),
          SUN, sw=5)
    return p


def lock_icon(size=128) -> Pic:
    p = Pic(size, size, sw=6, prefix="lk")
    c = size / 2
    p.ln(f"M {c-22} {c-4} L {c-22} {c-20} Q {c-22} {c-42} {c} {c-42} Q {c+22} {c-42} {c+22} {c-20} L {c+22} {c-4}",
         INK, 14)
    p.ln(f"M {c-22} {c-4} L {c-22} {c-20} Q {c-22} {c-42} {c} {c-42} Q {c+22} {c-42} {c+22} {c-20} L {c+22} {c-4}",
         STONE, 6)
    p.obj(rr(c - 38, c - 8, 76, 58, 12), SUN)
    p.obj(circ(c, c + 16, 8), WOOD_DARK, sw=3)
    p.ln(f"M {c} {c+20} L {c} {c+34}", WOOD_DARK, 6)
    return p


# ---------------------------------------------------------------------------
# The list of files
# ---------------------------------------------------------------------------
def _items():
    it = {
        "UI/new_ui/pattern2.png": lambda: pattern(["#c9cde0", "#d8cde8", "#c4d9e6"]),
        "UI/new_ui/pattern3.png": lambda: pattern(["#f6cf9c", "#f7c0ae", "#efd48e"]),
        "UI/new_ui/normal_di_09.png": lambda: card_frame(CORAL_DARK),
        "UI/new_ui/normal_di_10.png": lambda: card_frame(PURPLE),
        "UI/new_ui/normal_di_11.png": lambda: card_frame(BLUE),
        "UI/attr_di.png": lambda: attr_box("#fcf3eb"),
        "UI/attr_di_1.png": lambda: attr_box("#fac498"),
        "UI/ending_icon_1.png": lambda: badge(SKY, _diploma, ring=WHITE),
        "UI/achivement_icon.png": lambda: badge(CORAL, _trophy, ring=WHITE),
        "UI/chengjiu.png": lambda: badge(TEAL, _medal, ring=WHITE),
        "UI/new_ui/grade_good.png": lambda: badge(SUN, lambda p, c: _face(p, c, "good"), 160),
        "UI/new_ui/grade_middle.png": lambda: badge(MINT, lambda p, c: _face(p, c, "middle"), 160),
        "UI/new_ui/grade_bad.png": lambda: badge("#b8b4d8", lambda p, c: _face(p, c, "bad"), 160),
        "UI/new_ui/tips_unread.png": lambda: tips_button(True),
        "UI/new_ui/tips_read.png": lambda: tips_button(False),
        "UI/new_ui/help_panel.png": help_panel,
        "UI/new_ui/cost_money.png": coin,
        "UI/new_ui/cost_energy.png": energy,
        "UI/new_ui/readonly_icon.png": lock_icon,
        "UI/new_ui/admission_letter.png": admission_letter,
        "UI/new_ui/popup_panel.png": lambda: panel(640, 720),
        "UI/new_ui/event_tip_panel.png": lambda: panel(600, 420, edge=SUN),
        "UI/new_ui/button_primary.png": lambda: button(CORAL),
        "UI/new_ui/button_secondary.png": lambda: button(SKY),
    }
    for name, (bg, fn) in APPS.items():
        it[f"UI/{name}.png"] = (lambda bg=bg, fn=fn: app_icon(bg, fn))
    for tier, (bg, draw) in MEDALS.items():
        it[f"UI/new_ui/medal_{tier}.png"] = (lambda bg=bg, draw=draw: badge(bg, draw, ring=WHITE))
    for pid, (bg, kind) in PHILOSOPHIES.items():
        it[f"UI/new_ui/{pid}_icon.png"] = (lambda bg=bg, kind=kind: badge(bg, _philosophy(kind), 160))
    return it


# Display sizes (pixels) wanted for the small icons; they are drawn larger and scaled down.
RENDER_SIZE = {"UI/new_ui/cost_money.png": 64, "UI/new_ui/cost_energy.png": 64,
               "UI/new_ui/readonly_icon.png": 64}


def jobs():
    return sorted(_items())


def run_job(rel):
    p = _items()[rel]()
    size = RENDER_SIZE.get(rel)
    img = render(p.svg(), size, size) if size else render(p.svg())
    save_png(img, rel)
    return rel


def write_theme():
    """The palette as data, so widgets and style sheets use the pictures' colours."""
    from . import common
    names = ["INK", "INK_SOFT", "PAPER", "CREAM", "SAND", "PEACH", "CORAL", "CORAL_DARK", "SUN",
             "SUN_DARK", "MINT", "TEAL", "TEAL_DARK", "SKY", "BLUE", "BLUE_DARK", "LAVENDER", "PURPLE",
             "PINK", "ROSE", "LEAF", "LEAF_DARK", "WOOD", "WOOD_DARK", "STONE", "STONE_DARK"]
    out = ASSETS / "theme" / "palette.json"
    out.parent.mkdir(parents=True, exist_ok=True)
    data = {n.lower(): getattr(common, n) for n in names}
    out.write_text(json.dumps(data, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")
