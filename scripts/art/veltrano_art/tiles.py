"""Campus tiles: the 40 place/action pictures and the three tile backgrounds.

Pictures are 256 x 256, transparent, drawn on a soft light disc so they sit
well on any of the three tile backgrounds (which are 240 x 280).
"""
from __future__ import annotations

import math

from .common import (BLUE, CORAL, CORAL_DARK, CREAM, INK, INK_SOFT, LAVENDER, LEAF,
                     LEAF_DARK, MINT, PEACH, PINK, PURPLE, ROSE, SAND, SKY, STONE,
                     STONE_DARK, SUN, SUN_DARK, TEAL, WHITE, WOOD, WOOD_DARK, Pic,
                     circ, ell, path, poly, render, rr, save_png, shade, star, heart)

S = 256
GLASS = "#bfe3f7"
LIT = "#ffe28a"
ROOF = "#e9775f"


def base(shadow_w=88) -> Pic:
    p = Pic(S, S, prefix="t")
    p.add(path(circ(128, 124, 114), "#ffffff", None, extra='opacity="0.55"'))
    if shadow_w:
        p.add(path(ell(128, 214, shadow_w, 11), INK, None, extra='opacity="0.13"'))
    return p


def windows(p: Pic, x, y, cols, rows, w, h, gx, gy, fill=GLASS, sw=3.5):
    for r in range(rows):
        for c in range(cols):
            p.flat(rr(x + c * gx, y + r * gy, w, h, 3), fill, sw=sw / 2)


def door(p: Pic, cx, bottom, w, h, fill=WOOD):
    d = f"M {cx-w/2} {bottom} L {cx-w/2} {bottom-h+w/2} A {w/2} {w/2} 0 0 1 {cx+w/2} {bottom-h+w/2} L {cx+w/2} {bottom} Z"
    p.obj(d, fill)


# ---------------------------------------------------------------------------
# Places
# ---------------------------------------------------------------------------
def xueyuan():
    p = base()
    p.obj(rr(34, 112, 188, 98, 4), SAND)
    p.obj(poly((26, 116), (128, 84), (230, 116)), ROOF)
    p.obj(rr(100, 50, 56, 66, 3), CREAM)
    p.obj(poly((94, 54), (128, 22), (162, 54)), ROOF)
    p.obj(circ(128, 80, 15), WHITE)
    p.ln("M 128 80 L 128 70 M 128 80 L 136 84", INK, 3)
    windows(p, 46, 130, 3, 2, 18, 22, 26, 34)
    windows(p, 164, 130, 3, 2, 18, 22, 26, 34)
    door(p, 128, 210, 32, 44)
    p.ln("M 128 22 L 128 4", INK, 4)
    p.obj(poly((130, 4), (154, 10), (130, 17)), CORAL, sw=4)
    return p


def tushuguan():
    p = base()
    p.obj(rr(30, 196, 196, 16, 3), STONE)
    p.obj(rr(40, 96, 176, 22, 3), STONE)
    for x in (52, 88, 148, 184):
        p.obj(rr(x, 118, 20, 78, 2), WHITE)
    door(p, 128, 196, 34, 58, WOOD)
    p.obj(poly((30, 98), (128, 40), (226, 98)), "#f3ecf6")
    # open book on the pediment
    p.obj("M 128 88 Q 112 78 96 82 L 96 62 Q 112 58 128 68 Z", WHITE, sw=4)
    p.obj("M 128 88 Q 144 78 160 82 L 160 62 Q 144 58 128 68 Z", WHITE, sw=4)
    p.ln("M 128 68 L 128 88", INK, 3)
    return p


def shitang():
    p = base()
    p.obj(rr(36, 110, 184, 100, 4), "#fff1dd")
    # striped awning
    aw = "M 28 110 L 228 110 L 220 84 L 36 84 Z"
    p.obj(aw, CORAL)
    p.add(p.clip([aw], "".join(path(rr(36 + k * 40, 80, 20, 34), WHITE, None) for k in range(5))))
    p.ln(aw, INK, 6)
    scal = "M 28 110 " + " ".join(f"Q {38 + k*20} {126} {48 + k*20} 110" for k in range(10))
    p.obj(scal + " Z", CORAL, sw=5)
    windows(p, 50, 134, 2, 1, 36, 36, 44, 0, LIT)
    windows(p, 168, 134, 1, 1, 36, 36, 0, 0, LIT)
    door(p, 140, 210, 30, 50, WOOD)
    # bowl sign on the roof
    p.obj("M 92 58 L 164 58 Q 162 82 128 84 Q 94 82 92 58 Z", WHITE)
    p.ln("M 104 58 Q 128 50 152 58", INK_SOFT, 3)
    for x in (110, 128, 146):
        p.ln(f"M {x} 44 Q {x-6} 36 {x} 28 Q {x+6} 20 {x} 12", STONE_DARK, 4)
    return p


def sushe():
    p = base()
    p.obj(rr(58, 46, 140, 166, 5), "#f6d9c4")
    p.obj(rr(50, 38, 156, 18, 4), WOOD)
    for r in range(4):
        for c in range(3):
            lit = (r * 3 + c) % 4 in (0, 3)
            p.flat(rr(74 + c * 40, 70 + r * 34, 28, 22, 3), LIT if lit else GLASS, sw=3)
    door(p, 128, 212, 30, 30, WOOD)
    p.obj("M 206 30 A 22 22 0 1 0 228 60 A 18 18 0 1 1 206 30 Z", SUN, sw=4)
    p.obj(star(34, 40, 10, 4.5), SUN, sw=3.5)
    return p


def huodongzhongxin():
    p = base()
    p.obj(rr(34, 118, 188, 92, 5), "#e9e2fb")
    p.obj("M 62 120 Q 62 52 128 52 Q 194 52 194 120 Z", LAVENDER)
    p.ln("M 96 120 Q 98 72 128 64 M 160 120 Q 158 72 128 64", shade(LAVENDER, .7), 3.5)
    p.obj(star(128, 96, 16, 7), SUN, sw=4)
    windows(p, 46, 138, 2, 1, 26, 30, 34, 0, LIT)
    windows(p, 158, 138, 2, 1, 26, 30, 34, 0, LIT)
    door(p, 128, 210, 40, 52, CORAL)
    # bunting
    p.ln("M 34 120 Q 128 144 222 120", INK, 3)
    for k, c in enumerate((CORAL, SUN, MINT, SKY, PINK)):
        x = 58 + k * 35
        y = 126 + 7 * math.sin(math.pi * (x - 34) / 188)
        p.flat(poly((x - 9, y), (x + 9, y), (x, y + 16)), c, sw=2.5)
    return p


def guangchang():
    p = base(96)
    p.obj(ell(128, 190, 100, 24), STONE)
    p.obj(ell(128, 180, 84, 18), SKY)
    p.obj(rr(116, 118, 24, 62, 4), STONE)
    p.obj(ell(128, 122, 40, 10), STONE)
    # water arcs
    for sgn in (-1, 1):
        p.ln(f"M 128 96 Q {128 + sgn*40} 70 {128 + sgn*64} 168", "#6fb7e6", 6)
    p.ln("M 128 118 L 128 60", "#6fb7e6", 6)
    p.obj(circ(128, 56, 8), "#d8efff", sw=4)
    for x, y in ((86, 182), (168, 178), (128, 188)):
        p.ln(f"M {x-8} {y} Q {x} {y-5} {x+8} {y}", WHITE, 3)
    return p


def shetuan():
    p = base()
    # booth
    p.obj(rr(52, 120, 152, 90, 4), "#fff1dd")
    aw = "M 42 122 L 214 122 L 200 78 L 56 78 Z"
    p.obj(aw, TEAL)
    p.add(p.clip([aw], "".join(path(rr(56 + k * 36, 74, 18, 52), MINT, None) for k in range(5))))
    p.ln(aw, INK, 6)
    p.obj(rr(64, 156, 128, 20, 3), WOOD)
    p.obj(circ(96, 144, 12), SUN, sw=4)
    p.obj(star(160, 144, 13, 6), CORAL, sw=4)
    # flags on poles
    for x, c in ((40, CORAL), (216, SUN)):
        p.ln(f"M {x} 210 L {x} 40", INK, 5)
        p.obj(poly((x, 42), (x + (30 if x < 128 else -30), 52), (x, 64)), c, sw=4)
    return p


def caochang():
    p = base(0)
    p.obj(ell(128, 142, 114, 66), CORAL)
    p.obj(ell(128, 142, 82, 40), LEAF)
    for k in (1, 2):
        p.ln(f"M {128-82-k*10.7} 142 A {82+k*10.7} {40+k*8.7} 0 1 0 {128+82+k*10.7} 142 "
             f"A {82+k*10.7} {40+k*8.7} 0 1 0 {128-82-k*10.7} 142", WHITE, 2.5)
    p.ln("M 128 104 L 128 180", WHITE, 3)
    p.ln(ell(128, 142, 14, 10), WHITE, 3)
    # goals
    p.obj(rr(50, 128, 12, 28, 2), WHITE, sw=4)
    p.obj(rr(194, 128, 12, 28, 2), WHITE, sw=4)
    p.obj(circ(150, 150, 9), WHITE, sw=4)
    return p


def gouwu():
    p = base()
    b1 = rr(44, 92, 96, 112, 8)
    p.obj(b1, CORAL)
    p.ln("M 70 96 Q 70 54 92 54 Q 114 54 114 96", INK, 6)
    p.obj(heart(92, 146, 20), WHITE, sw=4)
    b2 = rr(118, 116, 92, 92, 8)
    p.obj(b2, SUN)
    p.ln("M 142 120 Q 142 82 164 82 Q 186 82 186 120", INK, 6)
    p.obj(star(164, 162, 20, 9), WHITE, sw=4)
    return p


def peixunjigou():
    p = base()
    p.ln("M 70 120 L 46 212 M 186 120 L 210 212 M 128 120 L 128 212", WOOD_DARK, 8)
    p.obj(rr(40, 40, 176, 118, 8), WOOD)
    p.obj(rr(52, 52, 152, 94, 4), "#3f6f5f")
    p.ln("M 66 76 L 108 76 M 66 96 L 128 96 M 66 116 L 96 116", "#e6f2ec", 4)
    p.ln(ell(164, 94, 20, 20), "#ffe28a", 4)
    p.ln("M 152 94 L 162 104 L 180 82", "#ffe28a", 4)
    p.obj(rr(150, 150, 40, 10, 3), WHITE, sw=3)
    # mortarboard
    p.obj(poly((128, 8), (182, 26), (128, 44), (74, 26)), "#3a3346")
    p.ln("M 170 30 L 170 48", SUN, 4)
    p.obj(circ(170, 50, 4), SUN, sw=2.5)
    return p


def youleyuan():
    p = base()
    cx, cy, r = 128, 104, 76
    p.ln("M 128 104 L 82 210 M 128 104 L 174 210", STONE_DARK, 8)
    p.ln(circ(cx, cy, r), INK, 12)
    p.ln(circ(cx, cy, r), PINK, 6)
    for k in range(8):
        a = k * math.pi / 4
        p.ln(f"M {cx} {cy} L {cx + r*math.cos(a):.1f} {cy + r*math.sin(a):.1f}", INK_SOFT, 3)
    cols = (CORAL, SUN, MINT, SKY, LAVENDER, PINK, TEAL, PEACH)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        p.obj(rr(x - 13, y - 6, 26, 22, 6), cols[k], sw=4)
    p.obj(circ(cx, cy, 12), SUN, sw=4)
    p.obj(rr(64, 200, 128, 12, 4), STONE, sw=4)
    return p


def juchang():
    p = base()
    p.obj(rr(30, 40, 196, 170, 6), "#5b3d5e")
    p.obj(rr(52, 150, 152, 60, 2), WOOD)
    p.add(path("M 128 52 L 80 150 L 176 150 Z", "#fff6c9", None, extra='opacity="0.5"'))
    for sgn in (-1, 1):
        c = f"M 128 40 L {128 + sgn*98} 40 L {128 + sgn*98} 210 Q {128 + sgn*80} 150 {128 + sgn*30} 44 Z"
        p.obj(c, CORAL_DARK)
        p.ln(f"M {128 + sgn*80} 44 Q {128 + sgn*78} 130 {128 + sgn*92} 200", shade(CORAL_DARK, .75), 4)
    val = "M 30 40 L 226 40 L 226 62 " + " ".join(f"Q {214 - k*28} 78 {198 - k*28} 62" for k in range(7)) + " Z"
    p.obj(val, CORAL)
    p.obj(star(128, 178, 14, 6), SUN, sw=4)
    return p


def tiyuguan():
    p = base(100)
    p.obj("M 24 200 L 24 126 Q 128 66 232 126 L 232 200 Z", "#dfeaf6")
    p.obj("M 16 128 Q 128 56 240 128 Q 128 92 16 128 Z", BLUE)
    for x in (56, 92, 128, 164, 200):
        p.flat(rr(x - 12, 140, 24, 40, 10), GLASS, sw=3)
    p.obj(rr(24, 190, 208, 18, 3), STONE)
    for x, c in ((70, CORAL), (128, SUN), (186, MINT)):
        top = 52 if x == 128 else 72
        p.ln(f"M {x} {top+40} L {x} {top}", INK, 4)
        p.obj(poly((x, top), (x + 22, top + 7), (x, top + 14)), c, sw=3.5)
    return p


def yishuguan():
    p = base()
    p.ln("M 128 26 L 66 62 M 128 26 L 190 62", INK, 4)
    p.obj(circ(128, 26, 6), SUN_DARK, sw=3)
    p.obj(rr(40, 58, 176, 136, 8), SUN_DARK)
    p.obj(rr(58, 76, 140, 100, 3), "#cfe9f7")
    sky = rr(58, 76, 140, 100, 3)
    scene = (path("M 58 176 L 58 150 L 100 110 L 132 142 L 156 120 L 198 160 L 198 176 Z", LEAF, None)
             + path(circ(168, 100, 14), SUN, None))
    p.add(p.clip([sky], scene))
    p.ln(sky, INK, 5)
    p.ln("M 58 150 L 100 110 L 132 142 L 156 120 L 198 160", INK, 4)
    return p


def gongyuan():
    p = base(100)
    p.obj(ell(128, 198, 108, 20), LEAF)
    p.obj(rr(60, 116, 18, 84, 4), WOOD)
    p.obj([circ(70, 84, 44), circ(40, 108, 28), circ(100, 110, 30)], LEAF_DARK)
    p.ln("M 56 86 Q 66 76 78 82", shade(LEAF_DARK, 1.3), 4)
    # bench
    p.obj(rr(120, 148, 104, 14, 4), WOOD)
    p.obj(rr(120, 128, 104, 12, 4), WOOD)
    p.ln("M 132 162 L 132 194 M 212 162 L 212 194", INK, 6)
    # pond and flowers
    for x, c in ((150, PINK), (176, SUN), (96, CORAL)):
        p.flat(circ(x, 202, 7), c, sw=3)
    return p


def bangonglou():
    p = base()
    p.obj(rr(56, 24, 96, 188, 5), "#9ccbe9")
    for r in range(7):
        p.ln(f"M 64 {48 + r*24} L 144 {48 + r*24}", WHITE, 3)
    p.ln("M 88 30 L 88 206 M 120 30 L 120 206", WHITE, 2.5)
    p.obj(rr(148, 92, 64, 120, 5), "#c9d6e8")
    windows(p, 158, 104, 2, 4, 18, 16, 26, 24, GLASS, 3)
    # briefcase
    p.ln("M 92 162 Q 92 146 110 146 Q 128 146 128 162", INK, 6)
    p.obj(rr(64, 160, 92, 56, 8), WOOD_DARK)
    p.ln("M 64 182 L 156 182", INK, 4)
    p.obj(rr(102, 176, 16, 12, 3), SUN, sw=3)
    return p


# ---------------------------------------------------------------------------
# Actions
# ---------------------------------------------------------------------------
def xuexijisuanji():
    p = base()
    p.obj(rr(52, 44, 152, 112, 10), "#4a5a7e")
    p.obj(rr(64, 56, 128, 88, 4), "#cfe9f7")
    for k, (x, w, c) in enumerate(((76, 40, CORAL), (88, 60, TEAL), (88, 36, SUN), (76, 70, PURPLE))):
        p.ln(f"M {x} {72 + k*18} L {x+w} {72 + k*18}", c, 6)
    p.obj("M 30 176 L 226 176 L 208 156 L 48 156 Z", STONE)
    p.obj(rr(26, 172, 204, 14, 6), STONE_DARK)
    p.obj(rr(106, 162, 44, 8, 3), "#eeeaf0", sw=3)
    return p


def xuexixiezuo():
    p = base()
    p.obj(rr(48, 40, 140, 172, 8), WHITE)
    p.obj(rr(48, 40, 26, 172, 6), SKY)
    for y in range(70, 200, 22):
        p.ln(f"M 88 {y} L 172 {y}", "#b6d6ef", 3)
    for y in (60, 100, 140, 180):
        p.ln(f"M 66 {y} L 82 {y}", INK, 4)
    # pencil
    pen = "M 206 60 L 226 80 L 134 172 L 106 182 L 116 154 Z"
    p.obj(pen, SUN)
    p.ln("M 116 154 L 134 172", INK, 4)
    p.obj(poly((106, 182), (116, 154), (134, 172)), "#fbe0c2", sw=4)
    p.obj(poly((196, 70), (206, 60), (226, 80), (216, 90)), PINK, sw=4)
    return p


def dushu():
    p = base()
    p.obj(rr(44, 170, 168, 28, 5), CORAL)
    p.obj(rr(56, 142, 148, 28, 5), TEAL)
    p.obj(rr(48, 114, 156, 28, 5), SUN)
    for y, c in ((170, CORAL), (142, TEAL), (114, SUN)):
        p.ln(f"M 66 {y+8} L 66 {y+20}", WHITE, 4)
    # open book on top
    p.obj("M 128 112 Q 96 94 50 100 L 50 50 Q 96 44 128 64 Z", WHITE)
    p.obj("M 128 112 Q 160 94 206 100 L 206 50 Q 160 44 128 64 Z", WHITE)
    p.ln("M 128 64 L 128 112", INK, 4)
    for k in range(3):
        p.ln(f"M 66 {66 + k*12} Q 94 {60 + k*12} 116 {72 + k*12}", "#c0b6c6", 3)
        p.ln(f"M 190 {66 + k*12} Q 162 {60 + k*12} 140 {72 + k*12}", "#c0b6c6", 3)
    p.obj("M 170 56 L 184 56 L 184 92 L 177 84 L 170 92 Z", ROSE, sw=3.5)
    return p


def dangqunyan():
    p = base()
    p.obj(rr(46, 96, 164, 112, 8), "#3a3346")
    for k in range(4):
        p.flat(rr(62 + k * 38, 116, 24, 8, 2), WHITE, sw=0, stroke=None)
    p.ln("M 62 146 L 194 146", WHITE, 3)
    p.ln("M 62 172 L 150 172", WHITE, 3)
    top = poly((40, 90), (200, 44), (210, 72), (50, 118))
    p.obj(top, "#3a3346")
    stripes = "".join(path(poly((60 + k * 40, 84 - k * 11.5), (80 + k * 40, 78 - k * 11.5),
                                 (90 + k * 40, 106 - k * 11.5), (70 + k * 40, 112 - k * 11.5)),
                            WHITE, None) for k in range(4))
    p.add(p.clip([top], stripes))
    p.ln(top, INK, 6)
    p.obj(circ(50, 104, 8), STONE, sw=4)
    p.obj(circ(196, 186, 22), SUN)
    p.ln("M 196 176 L 196 196 M 189 180 Q 196 174 203 180", SUN_DARK, 4)
    return p


def chifan():
    p = base()
    p.ln("M 150 30 L 92 118 M 172 36 L 110 122", WOOD_DARK, 8)
    bowl = "M 40 112 L 216 112 Q 212 196 128 200 Q 44 196 40 112 Z"
    p.obj("M 52 114 Q 60 70 128 66 Q 196 70 204 114 Z", WHITE)
    p.obj(bowl, CORAL)
    p.ln("M 62 142 Q 128 160 194 142", WHITE, 5)
    p.obj(rr(96, 196, 64, 14, 4), CORAL_DARK)
    for x in (96, 128, 160):
        p.ln(f"M {x} 54 Q {x-7} 44 {x} 34 Q {x+7} 24 {x} 14", STONE_DARK, 4)
    p.flat(circ(88, 92, 5), "#f4ead6", sw=2)
    p.flat(circ(150, 84, 5), "#f4ead6", sw=2)
    return p


def xiuxi():
    p = base(100)
    p.obj(rr(30, 100, 24, 110, 6), WOOD)
    p.obj(rr(202, 136, 24, 74, 6), WOOD)
    p.obj(rr(44, 150, 170, 40, 8), WHITE)
    p.obj("M 96 132 Q 150 118 216 132 L 216 178 Q 150 196 96 178 Z", SKY)
    p.ln("M 120 140 Q 118 160 124 180 M 160 134 Q 158 160 164 184", shade(SKY, .75), 3)
    p.obj(rr(52, 120, 54, 34, 14), WHITE)
    p.obj("M 176 30 A 26 26 0 1 0 204 70 A 21 21 0 1 1 176 30 Z", SUN, sw=4)
    p.obj(star(136, 54, 10, 4.5), SUN, sw=3.5)
    p.obj(star(220, 98, 8, 3.5), SUN, sw=3)
    return p


def waiyujiao():
    p = base()
    b1 = "M 30 60 Q 30 36 56 36 L 144 36 Q 170 36 170 60 L 170 116 Q 170 140 144 140 L 80 140 L 52 166 L 58 140 Q 30 140 30 116 Z"
    p.obj(b1, SKY)
    p.obj(circ(100, 88, 34), TEAL)
    p.ln("M 66 88 L 134 88 M 100 54 Q 78 88 100 122 M 100 54 Q 122 88 100 122", WHITE, 4)
    p.ln(circ(100, 88, 34), INK, 5)
    b2 = "M 120 124 Q 120 102 144 102 L 204 102 Q 228 102 228 124 L 228 168 Q 228 190 204 190 L 198 190 L 206 216 L 176 190 L 144 190 Q 120 190 120 168 Z"
    p.obj(b2, PEACH)
    for x in (150, 174, 198):
        p.flat(circ(x, 146, 7), WHITE, sw=3)
    return p


def canjiahuodong():
    p = base()
    for x, y, c in ((78, 80, CORAL), (132, 56, SUN), (180, 86, SKY)):
        p.ln(f"M {x} {y+40} Q {x + 10} {y+100} {128} 206", INK, 3.5)
    for x, y, c in ((78, 80, CORAL), (180, 86, SKY), (132, 56, SUN)):
        p.obj(f"M {x} {y+44} C {x-40} {y+20} {x-36} {y-40} {x} {y-40} C {x+36} {y-40} {x+40} {y+20} {x} {y+44} Z", c)
        p.obj(poly((x - 6, y + 50), (x + 6, y + 50), (x, y + 42)), c, sw=3)
        p.add(path(ell(x - 12, y - 16, 6, 10), WHITE, None, extra='opacity="0.7"'))
    for x, y, c in ((40, 160, MINT), (214, 150, PINK), (60, 40, LAVENDER), (214, 40, CORAL), (32, 110, SUN)):
        p.flat(rr(x - 5, y - 5, 10, 14, 2), c, sw=2.5)
    return p


def jubanhuodong():
    p = base()
    p.ln("M 200 210 L 200 40", INK, 6)
    flag = "M 200 42 L 236 56 L 200 72 Z"
    p.obj(flag, CORAL, sw=4)
    mega = "M 52 110 L 132 70 L 150 70 L 150 176 L 132 176 L 52 136 Z"
    p.obj(mega, SUN)
    p.obj(rr(30, 104, 28, 40, 6), CORAL)
    p.obj(ell(150, 123, 14, 53), SUN_DARK)
    p.obj("M 74 140 L 86 186 L 108 180 L 98 144 Z", CORAL, sw=5)
    for k in range(3):
        r = 24 + k * 16
        p.ln(f"M {170 + k*4} {123 - r*0.7} Q {178 + r*0.5} 123 {170 + k*4} {123 + r*0.7}", TEAL, 5)
    return p


def xianguang():
    p = base(0)
    for k, (x, y) in enumerate(((50, 200), (84, 176), (70, 140), (110, 118), (96, 82), (136, 62))):
        p.add(path(ell(x, y, 7, 11), INK_SOFT, None, extra=f'opacity="0.35" transform="rotate(-20 {x} {y})"'))
    p.add('<g transform="translate(-44 -30) scale(1.22)">')
    shoe = "M 120 172 L 120 122 Q 120 110 134 110 L 160 110 Q 166 136 190 146 Q 226 156 226 180 L 226 190 L 120 190 Z"
    p.obj(shoe, CORAL)
    p.obj(rr(116, 186, 114, 14, 6), WHITE)
    p.ln("M 140 124 L 160 130 M 140 140 L 166 144", WHITE, 4)
    p.obj(circ(196, 170, 6), WHITE, sw=3)
    p.add("</g>")
    leaf = "M 200 50 Q 236 40 236 80 Q 200 90 200 50 Z"
    p.obj(leaf, LEAF, sw=4)
    p.ln("M 204 78 L 228 52", LEAF_DARK, 3)
    return p


def yiwushi():
    p = base()
    p.ln("M 98 70 L 98 50 Q 98 40 108 40 L 148 40 Q 158 40 158 50 L 158 70", INK, 8)
    p.obj(rr(40, 66, 176, 138, 14), WHITE)
    p.obj(rr(40, 66, 176, 26, 12), MINT)
    plus = "M 114 104 L 142 104 L 142 128 L 166 128 L 166 156 L 142 156 L 142 180 L 114 180 L 114 156 L 90 156 L 90 128 L 114 128 Z"
    p.obj(plus, CORAL)
    p.obj(heart(200, 190, 18), PINK, sw=4)
    return p


def tingqupingjia():
    p = base()
    b = "M 28 62 Q 28 34 58 34 L 198 34 Q 228 34 228 62 L 228 132 Q 228 160 198 160 L 112 160 L 72 196 L 80 160 L 58 160 Q 28 160 28 132 Z"
    p.obj(b, WHITE)
    for k, c in enumerate((SUN, SUN, SUN)):
        p.obj(star(78 + k * 50, 98, 22, 10), c, sw=4)
    p.obj(circ(200, 192, 26), PEACH, sw=5)
    p.ln("M 188 186 Q 192 180 196 186 M 204 186 Q 208 180 212 186 M 190 198 Q 200 206 210 198", INK, 3.5)
    return p


def wodeshetuan():
    p = base()
    for sgn in (-1, 1):
        p.obj(poly((128 + sgn * 12, 140), (128 + sgn * 46, 214), (128 + sgn * 30, 206),
                   (128 + sgn * 22, 222), (128 + sgn * 2, 150)), CORAL if sgn < 0 else SKY)
    petals = []
    for k in range(12):
        a = k * math.pi / 6
        petals.append(circ(128 + 62 * math.cos(a), 106 + 62 * math.sin(a), 22))
    p.obj(petals + [circ(128, 106, 64)], SUN)
    p.obj(circ(128, 106, 46), WHITE)
    p.obj(heart(128, 104, 24), ROSE, sw=4)
    return p


def yundong():
    p = base()
    p.obj(circ(172, 142, 54), "#f0964f")
    p.ln("M 118 142 L 226 142 M 172 88 L 172 196", INK, 4)
    p.ln("M 134 104 Q 158 142 134 180 M 210 104 Q 186 142 210 180", INK, 4)
    p.obj(rr(28, 72, 110, 14, 6), STONE_DARK)
    for x in (28, 120):
        p.obj(rr(x, 46, 22, 66, 6), "#5f6b8f")
        p.obj(rr(x - 10 if x == 28 else x + 20, 56, 12, 46, 5), "#5f6b8f", sw=5)
    return p


def meirong():
    p = base()
    p.ln("M 86 146 L 56 214", WOOD_DARK, 18)
    p.ln("M 86 146 L 56 214", PINK, 10)
    p.obj(ell(104, 96, 62, 70), PINK)
    p.obj(ell(104, 96, 46, 54), "#e6f4fb")
    p.ln("M 80 70 Q 90 56 108 54", WHITE, 7)
    p.obj(rr(170, 130, 40, 76, 6), "#3a3346")
    p.obj(rr(176, 100, 28, 34, 4), SUN)
    p.obj("M 178 100 L 178 66 L 202 80 L 202 100 Z", ROSE)
    for x, y, r in ((200, 40, 14), (160, 150, 9), (34, 70, 9)):
        p.obj(star(x, y, r, r * 0.35, 4, -90), SUN, sw=3)
    return p


def anmo():
    p = base()
    p.obj(ell(128, 196, 92, 18), STONE_DARK)
    p.obj(ell(128, 170, 76, 20), STONE)
    p.obj(ell(124, 140, 60, 18), "#b9b0c6")
    p.obj(ell(128, 112, 44, 15), STONE)
    leaf = "M 150 92 Q 190 40 232 52 Q 210 100 150 92 Z"
    p.obj(leaf, LEAF)
    p.ln("M 158 88 Q 194 70 220 58", LEAF_DARK, 3)
    p.obj(rr(40, 60, 40, 56, 10), "#f0c77e")
    p.obj(rr(50, 40, 20, 22, 4), WOOD)
    p.add(path(ell(52, 80, 5, 14), WHITE, None, extra='opacity="0.6"'))
    for x in (110, 134):
        p.ln(f"M {x} 80 Q {x-7} 66 {x} 54 Q {x+7} 42 {x} 30", STONE_DARK, 4)
    return p


def xuexihuihua():
    p = base()
    pal = ("M 128 42 C 196 42 232 86 224 132 C 218 168 186 160 170 162 C 152 164 160 196 136 204 "
           "C 80 214 32 178 32 128 C 32 80 74 42 128 42 Z")
    p.obj(pal, "#f3d3a8")
    for x, y, c in ((82, 92, CORAL), (124, 74, SUN), (170, 88, TEAL), (70, 140, BLUE), (190, 126, PINK)):
        p.obj(circ(x, y, 15), c, sw=4)
    p.obj(ell(118, 160, 16, 12), "#fff6ea", sw=4)
    brush = "M 236 30 L 244 38 L 158 150 L 146 140 Z"
    p.obj(brush, WOOD)
    p.obj("M 146 140 L 158 150 Q 146 176 122 182 Q 124 156 146 140 Z", PURPLE, sw=4)
    return p


def xuexichangge():
    p = base()
    p.ln("M 128 150 L 128 200", STONE_DARK, 10)
    p.obj(rr(92, 196, 72, 14, 6), STONE_DARK)
    p.ln("M 86 110 Q 86 156 128 156 Q 170 156 170 110", INK, 6)
    p.obj(rr(98, 44, 60, 100, 30), "#6f6a80")
    grill = rr(98, 44, 60, 56, 28)
    p.obj(grill, STONE)
    p.add(p.clip([grill], "".join(path(f"M {x} 40 L {x} 104", "none", STONE_DARK, 3) for x in range(106, 158, 10))))
    p.ln(grill, INK, 5)
    p.obj(rr(94, 96, 68, 12, 5), SUN_DARK, sw=4)
    p.obj("M 194 40 L 222 32 L 222 84 Q 222 96 208 96 Q 196 96 196 86 Q 196 76 210 76 L 210 52 L 194 56 Z", CORAL, sw=4)
    p.obj("M 40 80 L 40 122 Q 40 134 28 134 Q 16 134 16 124 Q 16 114 30 114 L 30 80 Z", TEAL, sw=4)
    return p


def youwan():
    p = base(96)
    p.obj(poly((36, 70), (128, 20), (220, 70)), CORAL)
    p.add(p.clip([poly((36, 70), (128, 20), (220, 70))],
                 "".join(path(poly((128, 20), (36 + k * 46, 72), (59 + k * 46, 72)), WHITE, None) for k in range(4))))
    p.ln(poly((36, 70), (128, 20), (220, 70)), INK, 6)
    sc = "M 36 70 " + " ".join(f"Q {47.5 + k*23} 90 {59 + k*23} 70" for k in range(8)) + " Z"
    p.obj(sc, SUN, sw=5)
    for x in (64, 192):
        p.ln(f"M {x} 84 L {x} 196", SUN_DARK, 6)
    p.ln("M 128 84 L 128 196", SUN_DARK, 6)
    p.ln("M 104 158 Q 86 162 88 184", INK, 9)
    p.ln("M 104 158 Q 86 162 88 184", SUN, 4)
    p.ln("M 110 166 L 104 188 M 124 168 L 124 190 M 140 168 L 144 190 M 152 164 L 160 186", INK, 6)
    horse = ("M 100 160 Q 100 140 124 140 L 142 140 L 152 112 Q 156 102 168 104 L 182 116 "
             "Q 188 124 180 128 L 166 124 L 162 150 Q 162 172 130 172 L 114 172 Q 100 172 100 160 Z")
    p.obj(horse, WHITE)
    p.obj("M 150 116 Q 140 122 142 140 L 150 138 Q 148 124 156 114 Z", CORAL, sw=3.5)
    p.obj(poly((158, 106), (160, 94), (166, 104)), WHITE, sw=3.5)
    p.add(path(circ(170, 114, 2.6), INK, None))
    p.obj(rr(112, 146, 26, 12, 4), CORAL, sw=3.5)
    p.obj(rr(28, 192, 200, 18, 6), PINK)
    return p


def kanyanchu():
    p = base()
    m1 = "M 34 52 Q 80 38 124 52 Q 128 120 80 148 Q 32 120 34 52 Z"
    p.obj(m1, SUN)
    p.ln("M 52 78 Q 62 68 72 78 M 88 78 Q 98 68 108 78", INK, 5)
    p.obj("M 56 104 Q 80 128 104 104 Q 80 112 56 104 Z", CORAL_DARK, sw=4)
    m2 = "M 132 92 Q 178 78 222 92 Q 226 160 178 188 Q 130 160 132 92 Z"
    p.obj(m2, SKY)
    p.ln("M 150 122 Q 160 114 170 122 M 186 122 Q 196 114 206 122", INK, 5)
    p.ln("M 156 160 Q 178 144 200 160", INK, 5)
    p.ln("M 124 60 Q 150 40 170 64 M 132 96 Q 150 200 120 210", ROSE, 5)
    return p


def kanbisai():
    p = base()
    p.obj(circ(110, 132, 70), WHITE)
    pent = []
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        pent.append((round(110 + 24 * math.cos(a), 1), round(132 + 24 * math.sin(a), 1)))
    p.obj(poly(*pent), "#3a3346", sw=4)
    for (x, y) in pent:
        dx, dy = x - 110, y - 132
        p.ln(f"M {x} {y} L {110 + dx*2.2:.1f} {132 + dy*2.2:.1f}", INK, 4)
    p.ln("M 210 210 L 210 46", WOOD_DARK, 6)
    p.obj(poly((210, 48), (160, 68), (210, 92)), CORAL)
    p.obj(star(196, 70, 9, 4), WHITE, sw=3)
    return p


def xueshenghui():
    p = base()
    sh = "M 128 30 L 204 56 Q 206 150 128 206 Q 50 150 52 56 Z"
    p.obj(sh, BLUE)
    p.obj("M 128 48 L 188 68 Q 188 140 128 186 Q 68 140 68 68 Z", SKY, sw=4)
    p.obj(star(128, 112, 34, 15), SUN)
    p.obj("M 56 162 L 200 162 L 200 196 L 56 196 Z", CORAL)
    p.obj("M 24 170 L 64 170 L 56 186 L 64 204 L 24 204 L 34 186 Z", CORAL_DARK, sw=4)
    p.obj("M 232 170 L 192 170 L 200 186 L 192 204 L 232 204 L 222 186 Z", CORAL_DARK, sw=4)
    p.obj("M 56 162 L 200 162 L 200 196 L 56 196 Z", CORAL)
    return p


def gongyihuodong():
    p = base()
    p.obj(heart(128, 92, 50), ROSE)
    p.add(path(ell(104, 70, 10, 14), WHITE, None, extra='opacity="0.6" transform="rotate(-30 104 70)"'))
    for sgn in (-1, 1):
        hand = (f"M {128 + sgn*6} 196 L {128 + sgn*6} 160 Q {128 + sgn*40} 150 {128 + sgn*66} 120 "
                f"Q {128 + sgn*86} 112 {128 + sgn*90} 128 Q {128 + sgn*84} 160 {128 + sgn*60} 196 Z")
        p.obj(hand, "#fde3d0")
        p.obj(rr(128 + (sgn * 6 if sgn > 0 else -62), 192, 56, 20, 5), SKY, sw=5)
    return p


def likai():
    p = base()
    p.obj(rr(44, 30, 116, 182, 6), WOOD_DARK)
    p.obj(rr(56, 42, 92, 170, 3), "#3a3346")
    door_d = "M 56 42 L 122 58 L 122 226 L 56 212 Z"
    p.obj(door_d, WOOD)
    p.obj(circ(110, 136, 6), SUN, sw=3)
    arrow = "M 148 108 L 196 108 L 196 84 L 238 128 L 196 172 L 196 148 L 148 148 Z"
    p.obj(arrow, MINT)
    return p


PICTURES = {f.__name__: f for f in (
    anmo, bangonglou, canjiahuodong, caochang, chifan, dangqunyan, dushu, gongyihuodong,
    gongyuan, gouwu, guangchang, huodongzhongxin, jubanhuodong, juchang, kanbisai, kanyanchu,
    likai, meirong, peixunjigou, shetuan, shitang, sushe, tingqupingjia, tiyuguan, tushuguan,
    waiyujiao, wodeshetuan, xianguang, xiuxi, xueshenghui, xuexichangge, xuexihuihua,
    xuexijisuanji, xuexixiezuo, xueyuan, yishuguan, yiwushi, youleyuan, youwan, yundong)}


# ---------------------------------------------------------------------------
# Tile backgrounds (240 x 280): place, action, leave
# ---------------------------------------------------------------------------
TW, TH = 240, 280
TILE_STYLES = {
    "event_di_01": (SKY, "#eef7fd", BLUE),      # root and location: places
    "event_di_02": (PEACH, "#fff4e8", CORAL),   # action
    "event_di_03": (STONE, "#f6f3f8", STONE_DARK),  # leave
}


def tile_bg(name: str) -> Pic:
    edge, face, accent = TILE_STYLES[name]
    p = Pic(TW, TH, prefix="g")
    p.add(path(rr(8, 14, TW - 16, TH - 20, 28), INK, None, extra='opacity="0.14"'))
    p.flat(rr(8, 6, TW - 16, TH - 20, 28), edge, sw=5)
    p.add(path(rr(18, 16, TW - 36, TH - 40, 22), face, None))
    # soft corner dots: the shared ornament of all cards
    for x, y in ((34, 32), (TW - 34, 32)):
        p.add(path(circ(x, y, 5), accent, None, extra='opacity="0.6"'))
    return p


def jobs():
    out = [("pic", n, f"UI/LOCATION/{n}.png") for n in PICTURES]
    out += [("bg", n, f"UI/new_ui/{n}.png") for n in TILE_STYLES]
    return out


def run_job(job):
    kind, name, rel = job
    p = PICTURES[name]() if kind == "pic" else tile_bg(name)
    save_png(render(p.svg()), rel)
    return rel
