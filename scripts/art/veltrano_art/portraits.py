"""Layered portraits: a body base per sex and the six part families.

Every layer is a 512 x 768 transparent PNG drawn on the same body, so any
combination lines up. Draw order (bottom to top):

    body, cloth, nose, mouth, eyes, eyebrush, hair

Hair is one layer but has a "back" part (the mass behind the head and
shoulders) and a "front" part (cap, fringe, locks). The back part is erased
wherever the body or a garment can be, so it reads as lying behind them even
though the layer is drawn last.
"""
from __future__ import annotations

from dataclasses import dataclass, field

from PIL import Image, ImageChops

from .common import (INK, INK_SOFT, Ids, circle, ellipse, lin_grad, mirror_d, path,
                     rect, render, save_png, shade, svg_doc, sym_path)

W, H = 512, 768
PW = 4.0      # outline width
PT = 2.4      # interior line width


# ---------------------------------------------------------------------------
# Bodies
# ---------------------------------------------------------------------------
@dataclass
class Sex:
    prefix: str
    face: str
    ear: tuple            # (cx, cy, rx, ry) of the left ear
    neck: tuple           # (x_left, x_right, y_top, y_bottom)
    torso_segs: list      # left half of torso + arms, see sym_path
    torso_start: tuple
    arm_inner: tuple      # ((x, y) armpit, (x, 768))
    garment_segs: list    # left half of the garment silhouette, from the neck point
    neck_base: float
    eye_y: float
    eye_dx: float
    brow_y: float
    nose: tuple
    mouth: tuple
    skin: str
    skin_shadow: str
    blush: float
    sleeve_end: float
    temple: tuple
    extra: dict = field(default_factory=dict)


FEMALE = Sex(
    prefix="g",
    face=sym_path((256, 120), [("C", (204, 120), (166, 158), (166, 226)),
                                ("C", (166, 272), (176, 304), (198, 327)),
                                ("C", (218, 346), (240, 352), (256, 352))]),
    ear=(170, 264, 12, 20),
    neck=(236, 276, 290, 424),
    torso_start=(256, 414),
    torso_segs=[("L", (238, 414)), ("C", (214, 425), (172, 430), (148, 446)),
                ("C", (126, 460), (114, 494), (112, 540)), ("L", (104, 768))],
    arm_inner=((170, 540), (163, 768)),
    garment_segs=[("C", (210, 424), (168, 428), (145, 442)),
                  ("C", (121, 457), (109, 494), (107, 540)), ("L", (99, 768))],
    neck_base=412,
    eye_y=266, eye_dx=44, brow_y=222, nose=(256, 299), mouth=(256, 323),
    skin="#ffe8d9", skin_shadow="#f6c7b1", blush=0.42, sleeve_end=580,
    temple=(166, 226),
)

MALE = Sex(
    prefix="b",
    face=sym_path((256, 118), [("C", (202, 118), (163, 156), (163, 226)),
                                ("C", (163, 268), (169, 298), (186, 322)),
                                ("C", (206, 348), (234, 360), (256, 360))]),
    ear=(166, 264, 13, 22),
    neck=(229, 283, 296, 430),
    torso_start=(256, 420),
    torso_segs=[("L", (231, 420)), ("C", (202, 430), (150, 432), (126, 448)),
                ("C", (104, 462), (96, 496), (95, 540)), ("L", (88, 768))],
    arm_inner=((160, 546), (153, 768)),
    garment_segs=[("C", (198, 430), (148, 432), (123, 445)),
                  ("C", (100, 460), (91, 496), (90, 540)), ("L", (83, 768))],
    neck_base=418,
    eye_y=270, eye_dx=45, brow_y=226, nose=(256, 305), mouth=(256, 331),
    skin="#fde3d0", skin_shadow="#eec0a6", blush=0.18, sleeve_end=590,
    temple=(163, 226),
)

def _raise_torso(S: Sex, dy: float) -> None:
    """Moves shoulders and torso up by dy (the bottom edge stays at the canvas edge)."""
    mv = lambda p: p if p[1] >= H else (p[0], p[1] - dy)
    seg = lambda segs: [(s[0],) + tuple(mv(p) for p in s[1:]) for s in segs]
    S.torso_start = mv(S.torso_start)
    S.torso_segs = seg(S.torso_segs)
    S.garment_segs = seg(S.garment_segs)
    S.arm_inner = (mv(S.arm_inner[0]), S.arm_inner[1])
    S.neck = S.neck[:3] + (S.neck[3] - dy,)
    S.neck_base -= dy
    S.sleeve_end -= dy


_raise_torso(FEMALE, 22)
_raise_torso(MALE, 20)
SEXES = {"g": FEMALE, "b": MALE}


def union(pieces, fill, sw=PW, stroke=INK):
    """Draws pieces so that only the outline of their union shows."""
    under = "".join(path(d, stroke, stroke, sw * 2) for d in pieces)
    over = "".join(path(d, fill, None) for d in pieces)
    return under + over


def clip_group(ids, defs, pieces, content, evenodd=False):
    cid = ids()
    rule = ' clip-rule="evenodd"' if evenodd else ""
    defs.append(f'<clipPath id="{cid}">' + "".join(f'<path d="{d}"{rule}/>' for d in pieces)
                + "</clipPath>")
    return f'<g clip-path="url(#{cid})">{content}</g>'


def rim_shade(ids, defs, pieces, fill, dark, dx=-6, dy=-8):
    """Fill pieces with `dark`, then the same pieces shifted up-left in `fill`,
    clipped to the union: leaves a shadow along the lower right rims."""
    moved = "".join(path(d, fill, None, extra=f'transform="translate({dx} {dy})"')
                    for d in pieces)
    base = "".join(path(d, dark, None) for d in pieces)
    return clip_group(ids, defs, pieces, base + moved)


def body_svg(S: Sex, for_mask=False, mask_sw=PW) -> str:
    ids, defs = Ids("b"), []
    out = []
    skin, sh = S.skin, S.skin_shadow
    xl, xr, yt, yb = S.neck
    torso = sym_path(S.torso_start, S.torso_segs)
    neck = f"M {xl} {yt} L {xl} {yb} L {xr} {yb} L {xr} {yt} Z"
    ecx, ecy, erx, ery = S.ear
    if for_mask:
        f, m = "#000", mask_sw
        return svg_doc(W, H, path(neck, f, f, m) + path(torso, f, f, m)
                       + ellipse(ecx, ecy, erx, ery, f, f, m)
                       + ellipse(W - ecx, ecy, erx, ery, f, f, m) + path(S.face, f, f, m))
    # torso, then the neck over its top edge so no seam line shows
    out.append(path(torso, skin, INK, PW))
    out.append(path(f"M {xl} {yt} L {xl} {yb+6} L {xr} {yb+6} L {xr} {yt} Z", skin, None))
    out.append(path(f"M {xl} {yt} L {xl} {yb+1}", "none", INK, PW))
    out.append(path(f"M {xr} {yt} L {xr} {yb+1}", "none", INK, PW))
    # neck shadow under the jaw
    out.append(clip_group(ids, defs, [neck], path(
        f"M {xl-5} {yt} L {xr+5} {yt} L {xr+5} {yt+70} Q 256 {yt+92} {xl-5} {yt+70} Z", sh, None)))
    out.append(path(f"M {xl} {yb-30} Q {xl+2} {yb-8} {xl-6} {yb+2}", "none", INK_SOFT, PT))
    out.append(path(f"M {xr} {yb-30} Q {xr-2} {yb-8} {xr+6} {yb+2}", "none", INK_SOFT, PT))
    # collarbones
    nb = S.neck_base
    out.append(path(f"M {xl-30} {nb+26} Q {xl-10} {nb+20} {xl+6} {nb+30}", "none", INK_SOFT, PT))
    out.append(path(f"M {xr+30} {nb+26} Q {xr+10} {nb+20} {xr-6} {nb+30}", "none", INK_SOFT, PT))
    # plain light undershirt so no combination ever shows a bare torso
    (ax, ay), (bx, by) = S.arm_inner
    under = (f"M {ax} {ay-40} Q {ax+10} {nb+64} 256 {nb+72} Q {W-ax-10} {nb+64} {W-ax} {ay-40} "
             f"L {W-bx} 768 L {bx} 768 Z")
    out.append(clip_group(ids, defs, [torso], path(under, "#f4f1f4", INK, PT)))
    # arm separation lines
    for sgn in (1, -1):
        x1 = ax if sgn == 1 else W - ax
        x2 = bx if sgn == 1 else W - bx
        out.append(path(f"M {x1} {ay-8} Q {x1 - sgn*2} {(ay+by)/2} {x2} {by}", "none", INK, PW * .8))
    # ears
    for cx in (ecx, W - ecx):
        out.append(ellipse(cx, ecy, erx, ery, skin, INK, PW))
        inner = f"M {cx} {ecy-10} Q {cx + (-6 if cx < 256 else 6)} {ecy} {cx} {ecy+10}"
        out.append(path(inner, "none", sh, PT + 1))
    # head
    out.append(path(S.face, skin, None))
    # soft cheek shading on the jaw
    out.append(clip_group(ids, defs, [S.face], path(
        f"M 150 300 Q 200 {S.mouth[1]+40} 256 {S.mouth[1]+36} Q 312 {S.mouth[1]+40} 362 300 "
        f"L 362 380 L 150 380 Z", shade(skin, .97), None)))
    # blush
    if S.blush:
        gid = ids()
        defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="#ff8f8a" '
                    f'stop-opacity="{S.blush}"/><stop offset="1" stop-color="#ff8f8a" '
                    f'stop-opacity="0"/></radialGradient>')
        for cx in (256 - S.eye_dx - 6, 256 + S.eye_dx + 6):
            out.append(ellipse(cx, S.eye_y + 34, 26, 14, f"url(#{gid})", None))
    out.append(path(S.face, "none", INK, PW))
    return svg_doc(W, H, "".join(out), "".join(defs))


# ---------------------------------------------------------------------------
# Eyes
# ---------------------------------------------------------------------------
@dataclass
class EyeSpec:
    iris: str
    w: float = 22           # half width
    h: float = 19           # iris half height
    top: float = -17        # upper lid height at the middle
    outer: float = -2       # y of the outer corner (negative = lifted)
    low: float = 16         # lower lid
    kind: str = "open"      # open | closed | sleepy | wink
    lashes: int = 2
    lash_w: float = 5.5


def eye_one(ids, defs, e: EyeSpec, S: Sex):
    w, top, outer, low = e.w, e.top, e.outer, e.low
    if e.kind == "closed":
        return (path(f"M {-w} {4+outer*0.3} Q {-w*0.1} {-12} {w*0.85} {3}", "none", INK, e.lash_w)
                + path(f"M {-w-2} {5+outer*.3} L {-w-8} {1+outer*.3}", "none", INK, 3))
    inner = (w * 0.86, 1)
    outer_pt = (-w, outer)
    lid_top = top + (9 if e.kind == "sleepy" else 0)
    white = (f"M {inner[0]} {inner[1]} C {w*0.6} {lid_top-1} {-w*0.55} {lid_top-3} {outer_pt[0]} {outer_pt[1]} "
             f"C {-w*0.95} {low*0.7} {-w*0.4} {low+2} {0} {low+2} C {w*0.5} {low+1} {w*0.8} {low*0.5} "
             f"{inner[0]} {inner[1]} Z")
    gid = ids()
    defs.append(lin_grad(gid, shade(e.iris, .45), shade(e.iris, 1.28)))
    iris_rx = w * 0.64
    iris = ellipse(0, 3 + (2 if e.kind == "sleepy" else 0), iris_rx, e.h, f"url(#{gid})",
                   shade(e.iris, .4), 2)
    pupil = ellipse(0, 3, iris_rx * 0.42, e.h * 0.5, shade(e.iris, .25), None)
    hl = (circle(-w * 0.22, -5, w * 0.2, "#ffffff", None)
          + circle(w * 0.24, 11, w * 0.09, "#ffffff", None, extra='opacity="0.9"'))
    lidshade = ellipse(0, lid_top - 2, w * 1.1, 9, shade(e.iris, .35), None, extra='opacity="0.35"')
    content = path(white, "#ffffff", None) + iris + pupil + lidshade + hl
    cid = ids()
    defs.append(f'<clipPath id="{cid}"><path d="{white}"/></clipPath>')
    out = f'<g clip-path="url(#{cid})">{content}</g>'
    # upper lash line with a small flick at the outer corner
    lash = (f"M {inner[0]+1} {inner[1]+1} C {w*0.6} {lid_top-2} {-w*0.55} {lid_top-4} "
            f"{outer_pt[0]} {outer_pt[1]}")
    out += path(lash, "none", INK, e.lash_w)
    out += path(f"M {outer_pt[0]+2} {outer_pt[1]} L {outer_pt[0]-7} {outer_pt[1]+3}", "none", INK, 3.4)
    for i in range(e.lashes):
        x0 = -w * (0.78 - i * 0.2)
        y0 = lid_top + 1 + i * 1.5 + (outer - lid_top) * (0.5 - i * 0.2)
        out += path(f"M {x0} {y0-1} Q {x0-5} {y0-7} {x0-9} {y0-8}", "none", INK, 2.6)
    if e.kind == "sleepy":
        out += path(f"M {w*0.7} {lid_top-6} Q 0 {lid_top-12} {-w*0.8} {lid_top-5}", "none", INK_SOFT, 2)
    # lower lid
    out += path(f"M {-w*0.75} {low*0.75} Q {-w*0.2} {low+3} {w*0.35} {low+1}", "none", INK_SOFT, 2.2)
    return out


EYE_SCALE = {"g": 1.2, "b": 1.1}


def eyes_svg(S: Sex, e: EyeSpec) -> str:
    ids, defs = Ids("e"), []
    body = ""
    for sgn in (1, -1):
        cx = 256 - sgn * S.eye_dx
        one = eye_one(ids, defs, e, S)
        k = EYE_SCALE[S.prefix]
        body += f'<g transform="translate({cx} {S.eye_y}) scale({sgn * k} {k})">{one}</g>'
    return svg_doc(W, H, body, "".join(defs))


FEMALE_EYES = [
    EyeSpec("#7a4a32"),                                           # warm brown
    EyeSpec("#3e6fb0", w=23, h=20, top=-19, outer=-4),            # blue, big
    EyeSpec("#5a8a52", w=21, h=17, top=-14, outer=-7, lashes=3),  # green, lifted
    EyeSpec("#8b5a9a", w=22, h=18, top=-16, outer=3),             # violet, soft droopy
    EyeSpec("#b07a3a", w=22, h=19, kind="sleepy", outer=0),       # amber, sleepy
    EyeSpec("#4a3a3a", kind="closed"),                            # smiling closed
    EyeSpec("#c0504a", w=21, h=18, top=-17, outer=-5),            # ruby
    EyeSpec("#5b6e88", w=24, h=19, top=-15, outer=1, lashes=3),   # grey-blue wide
]
MALE_EYES = [
    EyeSpec("#5a3a2a", w=21, h=15, top=-13, outer=-1, lashes=0, lash_w=5),
    EyeSpec("#3b5e8c", w=21, h=15, top=-12, outer=-6, lashes=0, lash_w=5),
    EyeSpec("#6a4a2a", w=20, h=13, top=-10, outer=-3, lashes=0, lash_w=5.5),
    EyeSpec("#4e7a58", w=21, h=16, top=-14, outer=2, lashes=0, lash_w=5),
    EyeSpec("#3a3030", w=21, h=15, kind="sleepy", lashes=0, lash_w=5),
    EyeSpec("#4a3a3a", kind="closed", lashes=0, lash_w=4.6),
    EyeSpec("#8a6a3a", w=22, h=16, top=-15, outer=-2, lashes=0, lash_w=5),
]


# ---------------------------------------------------------------------------
# Eyebrows, noses, mouths
# ---------------------------------------------------------------------------
BROW_COLOUR = "#5e4038"

# left brow in local coordinates: outer end at negative x, inner end (nearer the nose) at positive x
BROWS = [
    "M -24 6 Q -4 -8 20 -1 Q 21 2 19 3 Q -3 -3 -24 8 Z",          # soft arch
    "M -24 3 Q -2 -4 21 -1 L 21 5 Q -2 3 -24 8 Z",                # straight, full
    "M -24 9 Q -10 -10 20 -4 Q 21 -1 19 1 Q -8 -5 -24 11 Z",      # high arch
    "M -24 2 Q -4 -2 19 -9 Q 22 -6 20 -3 Q -4 3 -24 6 Z",         # worried
    "M -24 -4 Q -2 -2 21 6 L 20 11 Q -2 4 -24 1 Z",               # determined
]
BROW_SCALE = {"g": (1.0, 0.9), "b": (1.05, 1.35)}


def brows_svg(S: Sex, d: str) -> str:
    sx, sy = BROW_SCALE[S.prefix]
    body = ""
    for sgn in (1, -1):
        cx = 256 - sgn * S.eye_dx
        body += (f'<g transform="translate({cx} {S.brow_y}) scale({sgn*sx} {sy})">'
                 f'{path(d, BROW_COLOUR, shade(BROW_COLOUR, .8), 1.2)}</g>')
    return svg_doc(W, H, body)


def nose_svg(S: Sex, kind: int) -> str:
    x, y = S.nose
    sh = S.skin_shadow
    if kind == 0:
        b = path(f"M {x+3} {y-12} Q {x+6} {y-3} {x-1} {y+2}", "none", INK_SOFT, PT)
    elif kind == 1:
        b = path(f"M {x-1} {y-12} L {x+6} {y+1} L {x-4} {y+2} Z", sh, None) + \
            path(f"M {x-4} {y+2} L {x+5} {y+1}", "none", INK_SOFT, 2)
    elif kind == 2:
        b = (circle(x - 4, y - 6, 2.2, "#ffffff", None, extra='opacity="0.8"')
             + path(f"M {x-6} {y+1} Q {x} {y+5} {x+6} {y+1}", "none", INK_SOFT, PT))
    else:
        b = (path(f"M {x+2} {y-18} Q {x+9} {y-4} {x+4} {y+1}", "none", sh, 3)
             + path(f"M {x-5} {y+2} Q {x-1} {y+4} {x+4} {y+1}", "none", INK_SOFT, 2.2))
    return svg_doc(W, H, b)


MOUTH_RED = "#b9525e"


def mouth_svg(S: Sex, kind: str) -> str:
    x, y = S.mouth
    lip = "#ef8e94"
    if kind == "smile":
        b = path(f"M {x-13} {y-2} Q {x} {y+8} {x+13} {y-2}", "none", INK, 3)
    elif kind == "flat":
        b = path(f"M {x-10} {y+1} Q {x} {y+4} {x+10} {y}", "none", INK, 3)
    elif kind == "grin":
        d = f"M {x-17} {y-3} Q {x} {y+1} {x+17} {y-3} Q {x+13} {y+18} {x} {y+18} Q {x-13} {y+18} {x-17} {y-3} Z"
        b = (path(d, MOUTH_RED, None)
             + path(f"M {x-9} {y+15} Q {x} {y+7} {x+9} {y+15} Q {x} {y+19} {x-9} {y+15} Z", "#f59a9a", None)
             + path(d, "none", INK, 3))
    elif kind == "teeth":
        d = f"M {x-16} {y-3} Q {x} {y+1} {x+16} {y-3} Q {x+12} {y+17} {x} {y+17} Q {x-12} {y+17} {x-16} {y-3} Z"
        b = (path(d, MOUTH_RED, None)
             + path(f"M {x-14} {y-1} Q {x} {y+3} {x+14} {y-1} L {x+12} {y+4} Q {x} {y+7} {x-12} {y+4} Z",
                    "#ffffff", None)
             + path(f"M {x-8} {y+14} Q {x} {y+8} {x+8} {y+14} Q {x} {y+18} {x-8} {y+14} Z", "#f59a9a", None)
             + path(d, "none", INK, 3))
    elif kind == "o":
        b = (ellipse(x, y + 4, 7, 8, MOUTH_RED, INK, 2.8)
             + ellipse(x, y + 8, 4, 3, "#f59a9a", None))
    elif kind == "cat":
        b = path(f"M {x-14} {y-2} Q {x-7} {y+8} {x} {y} Q {x+7} {y+8} {x+14} {y-2}", "none", INK, 3)
    elif kind == "lips":
        b = (path(f"M {x-12} {y+1} Q {x-5} {y-5} {x} {y-1} Q {x+5} {y-5} {x+12} {y+1} "
                  f"Q {x} {y+12} {x-12} {y+1} Z", lip, None)
             + path(f"M {x-12} {y+1} Q {x} {y+5} {x+12} {y+1}", "none", INK, 2.6)
             + ellipse(x - 3, y + 5, 3, 1.4, "#ffffff", None, extra='opacity="0.7"'))
    elif kind == "smile_lip":
        b = (path(f"M {x-13} {y-2} Q {x} {y+9} {x+13} {y-2} Q {x} {y+4} {x-13} {y-2} Z", lip, None)
             + path(f"M {x-13} {y-2} Q {x} {y+8} {x+13} {y-2}", "none", INK, 3))
    else:
        raise ValueError(kind)
    return svg_doc(W, H, b)


MALE_MOUTHS = ["smile", "flat", "grin"]
FEMALE_MOUTHS = ["smile_lip", "o", "cat", "teeth", "lips"]


# ---------------------------------------------------------------------------
# Clothes
# ---------------------------------------------------------------------------
def garment_outline(S: Sex, neck: str, inset=0.0) -> str:
    """Garment silhouette with a given neckline: crew | v | deep | scoop | high | boat."""
    nb = S.neck_base
    xl = S.neck[0] - 4
    if neck == "crew":
        segs = [("C", (242, nb + 16), (xl, nb + 10), (xl, nb))]
        start = (256, nb + 16)
    elif neck == "v":
        start, segs = (256, nb + 56), [("L", (xl, nb))]
    elif neck == "deep":
        start, segs = (256, nb + 110), [("L", (xl - 6, nb))]
    elif neck == "scoop":
        start, segs = (256, nb + 40), [("C", (226, nb + 40), (xl - 10, nb + 20), (xl - 12, nb + 4))]
    elif neck == "boat":
        start, segs = (256, nb + 12), [("C", (220, nb + 12), (190, nb + 12), (170, nb + 14))]
    elif neck == "high":
        start, segs = (256, nb - 6), [("L", (xl, nb - 6))]
    else:
        raise ValueError(neck)
    rest = list(S.garment_segs)
    if neck == "boat":
        rest = [("C", (150, nb + 22), (130, nb + 30), (122, nb + 40))] + rest[1:]
    if inset:
        rest = [(s[0],) + tuple((p[0] + inset, p[1]) for p in s[1:]) for s in rest]
    return sym_path(start, segs + rest + [("L", (256, 768))])


def sleeve_clip(S: Sex, length: str) -> str:
    """Region a garment may cover: everything for long sleeves, the torso band
    plus the upper arms for short ones."""
    if length == "long":
        return f"M 0 0 L {W} 0 L {W} {H} L 0 {H} Z"
    (ax, ay), (bx, by) = S.arm_inner
    se = S.sleeve_end
    return (f"M 0 0 L {W} 0 L {W} {se} L {W-ax+1} {se} L {W-bx+1} {H} L {bx-1} {H} "
            f"L {ax-1} {se} L 0 {se} Z")


@dataclass
class Cloth:
    colour: str
    neck: str = "crew"
    sleeves: str = "long"
    second: str | None = None          # accent colour
    inner: str | None = None           # colour of an inner top (open jackets, cardigans)
    inner_neck: str = "crew"
    detail: list = field(default_factory=list)


def cloth_svg(S: Sex, c: Cloth) -> str:
    ids, defs = Ids("c"), []
    out = []
    nb = S.neck_base
    (ax, ay), (bx, by) = S.arm_inner
    sclip = sleeve_clip(S, c.sleeves)

    def garment(colour, neck, extra_clip=None, evenodd_hole=None):
        d = garment_outline(S, neck)
        if evenodd_hole:
            d = d + " " + evenodd_hole
        rule = 'fill-rule="evenodd"' if evenodd_hole else ""
        dark = shade(colour, .82)
        base = path(d, dark, None, extra=rule)
        moved = path(d, colour, None, extra=rule + ' transform="translate(-7 -5)"')
        body = clip_group(ids, defs, [d], base + moved)
        body += path(d, "none", INK, PW, extra=rule)
        # arm seams
        for sgn in (1, -1):
            x1 = ax if sgn == 1 else W - ax
            x2 = bx if sgn == 1 else W - bx
            body += path(f"M {x1 + sgn*2} {ay-14} Q {x1} {(ay+by)/2} {x2+sgn} {by}", "none", INK, PW * .8)
            # a fold at the armpit
            body += path(f"M {x1 + sgn*6} {ay+10} Q {x1 + sgn*18} {ay+30} {x1 + sgn*16} {ay+60}",
                         "none", shade(colour, .7), PT)
        if c.sleeves == "short":
            se = S.sleeve_end
            for sgn in (1, -1):
                xo = S.garment_segs[-1][1][0] + 2 if sgn == 1 else W - S.garment_segs[-1][1][0] - 2
                xi = ax if sgn == 1 else W - ax
                xo_at = xo + (1 if sgn == 1 else -1) * 3
                body += path(f"M {xo_at - sgn*2} {se-2} Q {(xo_at + xi)/2} {se+6} {xi} {se}",
                             "none", INK, PW)
        return body

    if c.inner:
        out.append(garment(c.inner, c.inner_neck))
    out_main = ""
    hole = None
    if "open" in c.detail:
        top = nb + 6
        hole = f"M 244 {top} L 268 {top} L 300 768 L 212 768 Z"
    out_main += garment(c.colour, c.neck, evenodd_hole=hole)
    out.append(out_main)

    acc = c.second or shade(c.colour, .7)
    det = []
    if "stripes" in c.detail:
        stripes = "".join(rect(0, y, W, 12, 0, acc, None) for y in range(nb + 40, H, 34))
        d = garment_outline(S, c.neck)
        det.append(clip_group(ids, defs, [d], stripes))
    if "check" in c.detail:
        g = "".join(rect(x, 0, 14, H, 0, acc, None, extra='opacity="0.45"') for x in range(0, W, 44))
        g += "".join(rect(0, y, W, 14, 0, acc, None, extra='opacity="0.45"') for y in range(0, H, 44))
        d = garment_outline(S, c.neck)
        if hole:
            d = d + " " + hole
        det.append(clip_group(ids, defs, [d], g, evenodd=bool(hole)))
        det.append(path(d, "none", INK, PW, extra='fill-rule="evenodd"'))
    if "raglan" in c.detail:
        # contrasting sleeves
        for sgn in (1, -1):
            sl = (f"M {ax} {ay-14} Q {ax-4} {nb+36} {ax+24} {nb+18} L 120 430 L 60 470 L 60 768 "
                  f"L {bx} 768 Z")
            sl = sl if sgn == 1 else mirror_d(sl)
            d = garment_outline(S, c.neck)
            det.append(clip_group(ids, defs, [d], path(sl, acc, None) + path(sl, "none", INK, PT)))
        det.append(path(garment_outline(S, c.neck), "none", INK, PW))
    if "cuffs" in c.detail:
        for sgn in (1, -1):
            d = f"M 60 730 L {bx+4} 734 L {bx+4} 768 L 60 768 Z"
            d = d if sgn == 1 else mirror_d(d)
            det.append(clip_group(ids, defs, [garment_outline(S, c.neck)], path(d, acc, INK, PT)))
    if "hem" in c.detail:
        det.append(clip_group(ids, defs, [garment_outline(S, c.neck)],
                              path(f"M {ax} 726 L {W-ax} 726 L {W-bx} 768 L {bx} 768 Z", acc, INK, PT)))
    if "collar" in c.detail:
        # shirt collar flaps around a V neckline
        col = c.second if "collar_accent" in c.detail else "#ffffff" if c.inner is None else c.inner
        if "collar_same" in c.detail:
            col = c.colour
        xl = S.neck[0]
        flap = (f"M {xl-2} {nb-22} Q {xl-22} {nb+4} {xl-40} {nb+28} L {256-6} {nb+58} "
                f"L {xl+10} {nb-2} Z")
        det.append(union([flap, mirror_d(flap)], col, PW))
        det.append(path(f"M {xl+10} {nb-2} L 256 {nb+52} L {W-xl-10} {nb-2}", "none", INK, PT))
    if "collar_inner" in c.detail and c.inner:
        xl = S.neck[0]
        flap = (f"M {xl-2} {nb-20} Q {xl-16} {nb+4} {xl-26} {nb+24} L {256-4} {nb+52} "
                f"L {xl+10} {nb-2} Z")
        det.append(union([flap, mirror_d(flap)], "#ffffff", PW))
    if "placket" in c.detail:
        det.append(path(f"M 256 {nb+58} L 256 768", "none", INK_SOFT, PT))
        det.append("".join(circle(262, y, 3.6, shade(c.colour, .75), INK, 1.4)
                           for y in range(int(nb + 80), H, 62)))
    if "tie" in c.detail:
        tie = (f"M 248 {nb+48} L 264 {nb+48} L 268 {nb+62} L 274 {nb+200} L 256 {nb+226} "
               f"L 238 {nb+200} L 244 {nb+62} Z")
        knot = f"M 246 {nb+40} L 266 {nb+40} L 264 {nb+62} L 248 {nb+62} Z"
        det.append(path(tie, acc, INK, PW * .8) + path(knot, shade(acc, .85), INK, PW * .8)
                   + path(f"M 244 {nb+110} L 270 {nb+94}", "none", shade(acc, .8), 5))
    if "bow" in c.detail:
        y = nb + 52
        bw = (f"M 256 {y} C 240 {y-16} 218 {y-14} 218 {y} C 218 {y+14} 240 {y+16} 256 {y} "
              f"C 272 {y-16} 294 {y-14} 294 {y} C 294 {y+14} 272 {y+16} 256 {y} Z")
        tails = f"M 250 {y+2} L 234 {y+56} L 246 {y+50} L 252 {y+62} L 258 {y+4} Z"
        det.append(path(tails, acc, INK, PT) + path(mirror_d(tails), acc, INK, PT)
                   + path(bw, acc, INK, PW * .8) + ellipse(256, y, 8, 9, shade(acc, .85), INK, PT))
    if "sailor" in c.detail:
        xl = S.neck[0]
        col = (f"M {xl-4} {nb-4} L {xl-70} {nb+18} Q {xl-84} {nb+70} {xl-70} {nb+110} "
               f"L 256 {nb+112} Z")
        det.append(union([col, mirror_d(col)], acc, PW))
        det.append(path(f"M {xl-62} {nb+24} Q {xl-74} {nb+66} {xl-62} {nb+100} L 256 {nb+102}",
                        "none", "#ffffff", 4))
        det.append(path(mirror_d(f"M {xl-62} {nb+24} Q {xl-74} {nb+66} {xl-62} {nb+100} L 256 {nb+102}"),
                        "none", "#ffffff", 4))
        det.append(path(f"M {xl-4} {nb-4} L 256 {nb+100} L {W-xl+4} {nb-4}", "none", INK, PT))
    if "hood" in c.detail:
        xl = S.neck[0]
        hood = (f"M {xl-8} {nb-20} Q {xl-56} {nb-8} {xl-62} {nb+30} Q {xl-40} {nb+52} 256 {nb+56} "
                f"Q {W-xl+40} {nb+52} {W-xl+62} {nb+30} Q {W-xl+56} {nb-8} {W-xl+8} {nb-20} "
                f"Q {W-xl+18} {nb+26} 256 {nb+30} Q {xl-18} {nb+26} {xl-8} {nb-20} Z")
        det.append(path(hood, shade(c.colour, .9), INK, PW))
        det.append(path(f"M {xl-40} {nb+10} Q {xl-34} {nb+36} {xl-4} {nb+44}", "none", shade(c.colour, .7), PT))
        det.append(path(mirror_d(f"M {xl-40} {nb+10} Q {xl-34} {nb+36} {xl-4} {nb+44}"),
                        "none", shade(c.colour, .7), PT))
        for sgn in (-1, 1):
            x = 256 + sgn * 22
            det.append(path(f"M {x} {nb+44} Q {x + sgn*2} {nb+110} {x - sgn*3} {nb+150}",
                            "none", acc, 4.5))
            det.append(circle(x - sgn * 3, nb + 154, 5, acc, INK, 1.6))
        pocket = "M 200 660 L 312 660 L 332 768 L 180 768 Z"
        det.append(path(pocket, "none", shade(c.colour, .7), PT))
    if "turtle" in c.detail:
        xl, xr = S.neck[0], S.neck[1]
        t = (f"M {xl-6} {nb-56} Q 256 {nb-48} {xr+6} {nb-56} L {xr+12} {nb+14} "
             f"Q 256 {nb+26} {xl-12} {nb+14} Z")
        det.append(path(t, shade(c.colour, .95), INK, PW))
        for k in range(3):
            y = nb - 38 + k * 18
            det.append(path(f"M {xl-4} {y} Q 256 {y+10} {xr+4} {y}", "none", shade(c.colour, .72), PT))
    if "zip" in c.detail:
        det.append(path(f"M 256 {nb-4} L 256 768", "none", INK, PT + .8))
        det.append(rect(251, nb + 60, 10, 18, 3, "#d8d2dc", INK, 1.6))
        if "stand" in c.detail:
            xl, xr = S.neck[0], S.neck[1]
            det.append(path(f"M {xl-8} {nb-30} L {xr+8} {nb-30} L {xr+14} {nb+8} Q 256 {nb+18} {xl-14} {nb+8} Z",
                            c.colour, INK, PW))
            det.append(path(f"M 256 {nb-30} L 256 {nb+14}", "none", INK, PT))
    if "lapels" in c.detail:
        top = nb + 6
        lap = f"M 244 {top} L {S.neck[0]-26} {nb+6} L 206 {nb+60} L 226 {nb+66} L 262 {nb+170} Z"
        det.append(path(lap, shade(c.colour, .88), INK, PW * .8))
        det.append(path(mirror_d(lap), shade(c.colour, .88), INK, PW * .8))
    if "buttons" in c.detail:
        for y in range(int(nb + 150), H, 56):
            det.append(circle(226 + (y - nb) * 0.0, y, 5, shade(c.colour, .7), INK, 1.6))
    if "buttons_open" in c.detail:
        for y in range(int(nb + 90), H, 56):
            det.append(circle(238 - (y - nb) * 0.06, y, 4.5, shade(c.colour, .7), INK, 1.6))
    if "star" in c.detail:
        cx, cy = 256, nb + 130
        pts = []
        import math
        for k in range(10):
            r = 28 if k % 2 == 0 else 12
            a = -math.pi / 2 + k * math.pi / 5
            pts.append(f"{cx + r*math.cos(a):.1f} {cy + r*math.sin(a):.1f}")
        det.append(path("M " + " L ".join(pts) + " Z", acc, INK, PT))
    if "heart" in c.detail:
        cx, cy = 256, nb + 120
        hp = (f"M {cx} {cy+22} C {cx-30} {cy} {cx-22} {cy-22} {cx} {cy-8} "
              f"C {cx+22} {cy-22} {cx+30} {cy} {cx} {cy+22} Z")
        det.append(path(hp, acc, INK, PT))
    if "vstripe" in c.detail:
        for sgn in (1, -1):
            d = "M 108 520 L 122 520 L 118 768 L 102 768 Z"
            d = d if sgn == 1 else mirror_d(d)
            det.append(clip_group(ids, defs, [garment_outline(S, c.neck)], path(d, acc, None)))
        det.append(path(garment_outline(S, c.neck), "none", INK, PW))
    if "straps" in c.detail:
        (ax, ay), (bx, by) = S.arm_inner
        bib = f"M 206 {nb+110} L 306 {nb+110} L 318 768 L 194 768 Z"
        sclip2 = garment_outline(S, c.neck)
        det.append(clip_group(ids, defs, [sclip2], path(bib, acc, INK, PW)))
        for sgn in (1, -1):
            st = f"M 198 {nb+8} L 222 {nb+4} L 226 {nb+112} L 208 {nb+112} Z"
            st = st if sgn == 1 else mirror_d(st)
            det.append(path(st, acc, INK, PT))
            det.append(circle(217 if sgn == 1 else W - 217, nb + 112, 6, "#e8d38a", INK, 1.6))
        det.append(rect(232, nb + 160, 48, 40, 6, shade(acc, .9), INK, PT))
    if "vest" in c.detail:
        vest = garment_outline(S, "deep", inset=0)
        band = (f"M {ax+2} {ay-30} Q {ax+20} {nb+20} {S.neck[0]-6} {nb} L 256 {nb+110} "
                f"L {W-S.neck[0]+6} {nb} Q {W-ax-20} {nb+20} {W-ax-2} {ay-30} L {W-bx} 768 L {bx} 768 Z")
        det.append(clip_group(ids, defs, [vest], path(band, acc, None)))
        det.append(clip_group(ids, defs, [vest], path(band, "none", INK, PW)))
        det.append(path(f"M {S.neck[0]-6} {nb} L 256 {nb+110} L {W-S.neck[0]+6} {nb}", "none", INK, PW))
        det.append("".join(path(f"M {x} {nb+130} L {x} 768", "none", shade(acc, .85), 3)
                           for x in (214, 236, 276, 298)))
    if "pocket" in c.detail:
        det.append(rect(290, nb + 100, 40, 42, 4, "none", shade(c.colour, .7), PT))

    body = "".join(out) + "".join(det)
    cid = ids()
    defs.append(f'<clipPath id="{cid}"><path d="{sclip}"/></clipPath>')
    return svg_doc(W, H, f'<g clip-path="url(#{cid})">{body}</g>', "".join(defs))


MALE_CLOTHES = [
    Cloth("#f6f4ef", "crew", "short"),                                        # 1 white tee
    Cloth("#44557e", "crew", "long", second="#f3efe6", detail=["hood"]),      # 2 navy hoodie
    Cloth("#f6f4ef", "crew", "short", second="#6f9fd8", detail=["stripes"]),  # 3 striped tee
    Cloth("#ffffff", "v", "long", second="#36476e", detail=["collar", "placket", "tie"]),  # 4 shirt & tie
    Cloth("#6f93c2", "v", "long", inner="#f6f4ef", detail=["open", "collar_same", "collar", "pocket"]),  # 5 denim jacket
    Cloth("#a9a6b0", "crew", "long", second="#8f8b98", detail=["cuffs", "hem"]),  # 6 grey sweater
    Cloth("#63b58f", "v", "short", second="#ffffff", detail=["collar", "collar_accent"]),  # 7 polo
    Cloth("#d45d5a", "crew", "long", second="#f6f1e4", inner="#2f3547",
          detail=["open", "raglan", "cuffs", "hem"]),                         # 8 varsity jacket
    Cloth("#383843", "high", "long", detail=["turtle"]),                      # 9 turtleneck
    Cloth("#c9a071", "v", "long", inner="#ffffff", inner_neck="v",
          detail=["open", "lapels", "collar_inner"]),                         # 10 camel blazer
    Cloth("#b5473f", "v", "long", second="#2f3547", inner="#ececec",
          detail=["open", "check", "collar_same", "collar"]),                 # 11 flannel shirt
    Cloth("#a9d2ee", "v", "short", detail=["collar", "collar_same", "placket", "pocket"]),  # 12 blue shirt
    Cloth("#e8b64c", "crew", "long", second="#f6f4ef", detail=["hood"]),      # 13 mustard hoodie
    Cloth("#3aa39a", "v", "short", second="#ffffff", detail=["vstripe", "star"]),  # 14 jersey
    Cloth("#8a6a52", "v", "long", inner="#ffffff", inner_neck="v",
          detail=["open", "buttons_open", "collar_inner"]),                   # 15 cardigan
    Cloth("#ffffff", "v", "long", second="#5b6f9a", detail=["collar", "vest"]),  # 16 sweater vest
    Cloth("#2f3d63", "high", "long", second="#ffffff", detail=["zip", "stand", "vstripe"]),  # 17 track jacket
    Cloth("#3b3538", "v", "long", inner="#b9b6c0", detail=["open", "lapels", "zip"]),  # 18 dark jacket
    Cloth("#f08a6e", "crew", "short", second="#ffe08a", detail=["star"]),     # 19 graphic tee
]
FEMALE_CLOTHES = [
    Cloth("#ffffff", "v", "long", second="#3d4f80", detail=["sailor", "bow"]),  # 1 sailor blouse
    Cloth("#f5a8bf", "crew", "long", second="#ffffff", detail=["hood"]),         # 2 pink hoodie
    Cloth("#f4ead6", "v", "long", second="#e0626e", inner="#ffffff", inner_neck="crew",
          detail=["open", "buttons_open", "bow"]),                               # 3 cardigan & ribbon
    Cloth("#fbfaf6", "boat", "long", second="#3f5488", detail=["stripes"]),      # 4 striped boat neck
    Cloth("#ffd66b", "crew", "short", second="#6c8fc6", detail=["straps"]),      # 5 dungarees
    Cloth("#b9a3ea", "crew", "long", second="#a58fdc", detail=["cuffs", "hem"]),  # 6 lavender sweater
    Cloth("#ffffff", "crew", "short", second="#f7a9c1", detail=["collar", "collar_same", "placket"]),  # 7 blouse
    Cloth("#8fd8bd", "crew", "short", second="#f07f6e", detail=["heart"]),       # 8 mint tee
    Cloth("#34406a", "v", "long", second="#d9535f", inner="#ffffff", inner_neck="v",
          detail=["open", "lapels", "collar_inner", "bow"]),                     # 9 blazer uniform
    Cloth("#efe6d8", "high", "long", detail=["turtle"]),                         # 10 knit turtleneck
    Cloth("#f07f6e", "high", "long", second="#ffffff", detail=["zip", "stand", "vstripe"]),  # 11 zip jacket
    Cloth("#c8986a", "v", "long", inner="#3b3538", inner_neck="high",
          detail=["open", "lapels"]),                                            # 12 camel coat
]


# ---------------------------------------------------------------------------
# Hair
# ---------------------------------------------------------------------------
def lock(x0, y0, x1, y1, xt, yt, bend=0.0, bend2=None):
    """A pointed lock from a root edge (x0,y0)-(x1,y1) to a tip (xt,yt)."""
    b2 = bend if bend2 is None else bend2
    c1 = ((x0 + xt) / 2 + bend, (y0 + yt) / 2)
    c2 = ((x1 + xt) / 2 + b2, (y1 + yt) / 2)
    return (f"M {x0:.1f} {y0:.1f} Q {c1[0]:.1f} {c1[1]:.1f} {xt:.1f} {yt:.1f} "
            f"Q {c2[0]:.1f} {c2[1]:.1f} {x1:.1f} {y1:.1f} Z")


def fringe(tips, root_y=138, spread=1.0):
    """A row of locks. tips: list of (x, y, bend) from left to right."""
    out = []
    for i, (x, y, b) in enumerate(tips):
        left = tips[i - 1][0] if i else x - 30
        right = tips[i + 1][0] if i + 1 < len(tips) else x + 30
        x0 = x - (x - left) * 0.75 * spread
        x1 = x + (right - x) * 0.75 * spread
        ry = lambda xx: root_y + 0.0042 * (xx - 256) ** 2
        w = x1 - x0
        out.append(lock(x0, ry(x0), x1, ry(x1), x, y, b - w * 0.22, b + w * 0.22))
    return out


def cap(top=94, side_x=146, side_y=250, hair_y=182, width=1.0):
    sx = 256 - (256 - side_x) * width
    return sym_path((256, top), [("C", (256 - 60 * width, top), (sx - 2, top + 40), (sx, top + 106)),
                                 ("L", (sx + 6, side_y)),
                                 ("Q", (sx + 34, hair_y + 20), (256, hair_y))])


@dataclass
class Hair:
    front: list
    back: list = field(default_factory=list)
    lines: list = field(default_factory=list)    # strand lines (d)
    acc: str = ""                                  # accessories on top
    acc_back: str = ""                             # accessories behind the front hair
    ring_y: float = 150
    shadow: bool = True


def hair_svg(S: Sex, h: Hair, colour: str, part: str) -> str:
    """part: 'front' or 'back' (rendered separately, the back gets masked)."""
    ids, defs = Ids("h"), []
    dark = shade(colour, .72)
    out = []
    if part == "back":
        if not h.back:
            return svg_doc(W, H, "")
        out.append(union(h.back, shade(colour, .8), PW))
        out.append(rim_shade(ids, defs, h.back, shade(colour, .8), shade(colour, .62), 8, -10))
        return svg_doc(W, H, "".join(out), "".join(defs))
    # cast shadow of the fringe on the face
    if h.shadow:
        moved = "".join(path(d, S.skin_shadow, None, extra='transform="translate(3 8)"')
                        for d in h.front)
        out.append(clip_group(ids, defs, [S.face], moved))
    out.append(h.acc_back)
    out.append(union(h.front, colour, PW))
    out.append(rim_shade(ids, defs, h.front, colour, dark, -7, -9))
    # glossy ring
    y = h.ring_y
    ring = (f"M 150 {y+4} Q 256 {y-34} 362 {y+4} Q 350 {y+8} 340 {y+2} Q 330 {y+12} 318 {y+2} "
            f"Q 256 {y-16} 194 {y+2} Q 182 {y+12} 172 {y+2} Q 162 {y+8} 150 {y+4} Z")
    out.append(clip_group(ids, defs, h.front, path(ring, shade(colour, 1.4), None,
                                                  extra='opacity="0.55"')))
    out.append("".join(path(d, "none", dark, PT) for d in h.lines))
    out.append(h.acc)
    return svg_doc(W, H, "".join(out), "".join(defs))


def _m(d):
    return mirror_d(d)


# ---- female styles ---------------------------------------------------------
def g_long(S):
    front = [cap()] + fringe([(178, 236, -4), (202, 214, -6), (228, 206, -6), (254, 212, -6),
                              (282, 204, -4), (308, 212, -2), (334, 214, 2)])
    side = lock(146, 180, 190, 190, 176, 470, -14, -6)
    front += [side, _m(side)]
    back = [sym_path((256, 104), [("C", (186, 104), (140, 150), (140, 230)),
                                  ("C", (136, 330), (130, 480), (124, 610)),
                                  ("Q", (150, 626), (176, 612)), ("Q", (204, 628), (230, 612)),
                                  ("L", (256, 620))])]
    lines = ["M 168 260 Q 170 360 176 440", "M 220 120 Q 200 150 196 200", "M 290 118 Q 300 150 304 196"]
    return Hair(front, back, lines + [_m(lines[0])])


def g_bob(S):
    front = [cap()] + fringe([(176, 212, 0), (198, 210, 0), (220, 210, 0), (242, 211, 0),
                              (264, 211, 0), (286, 210, 0), (310, 210, 0), (334, 212, 0)],
                             spread=1.1)
    side = lock(144, 170, 194, 200, 186, 358, -22, 4)
    front += [side, _m(side)]
    back = [sym_path((256, 104), [("C", (186, 104), (140, 150), (140, 230)),
                                  ("C", (140, 300), (146, 340), (160, 372)),
                                  ("Q", (210, 386), (256, 380))])]
    lines = ["M 162 230 Q 164 300 178 346", "M 236 120 Q 230 150 232 200"]
    return Hair(front, back, lines + [_m(l) for l in lines])


def g_ponytail(S):
    front = [cap(hair_y=160)] + fringe([(184, 228, -8), (212, 210, -8), (242, 200, -10),
                                        (296, 198, 6), (322, 212, 6), (340, 230, 6)])
    side = lock(150, 190, 180, 196, 178, 318, -8, 0)
    front += [side, _m(side)]
    tail = ("M 300 120 C 380 110 410 180 398 260 C 390 330 372 400 380 470 "
            "C 350 420 330 360 340 300 C 346 250 330 190 300 150 Z")
    back = [tail, sym_path((256, 110), [("C", (190, 110), (148, 150), (148, 230)),
                                        ("L", (150, 300)), ("L", (256, 300))])]
    acc = (circle(334, 118, 11, "#f07f6e", INK, PT) + circle(330, 114, 3, "#ffffff", None))
    lines = ["M 256 100 Q 250 130 244 196", "M 300 110 Q 330 130 338 160"]
    return Hair(front, back, lines, acc=acc)


def g_twintails(S, tie="#8fd8bd"):
    front = [cap()] + fringe([(180, 230, -4), (206, 212, -2), (232, 208, 0), (256, 214, 0),
                              (280, 208, 0), (306, 212, 2), (332, 230, 4)])
    side = lock(146, 190, 180, 196, 172, 330, -6, 0)
    front += [side, _m(side)]
    tail = ("M 150 236 C 110 250 96 330 104 420 C 110 490 100 540 116 600 "
            "C 140 560 150 500 148 440 C 146 370 160 300 176 262 Z")
    front = [tail, _m(tail)] + front
    acc = ""
    for x in (156, W - 156):
        acc += ellipse(x, 246, 16, 12, tie, INK, PT) + circle(x - 4, 242, 3, "#ffffff", None)
    back = [sym_path((256, 104), [("C", (186, 104), (142, 150), (142, 230)),
                                  ("L", (146, 300)), ("L", (256, 300))])]
    lines = ["M 120 330 Q 118 420 122 540", "M 238 116 Q 226 150 226 196"]
    return Hair(front, back, lines + [_m(lines[0])], acc=acc)


def g_wavy(S):
    front = [cap(side_y=262)] + fringe([(178, 232, -8), (204, 210, -10), (232, 200, -12),
                                        (290, 200, 10), (316, 212, 10), (338, 232, 8)])
    side = ("M 146 190 C 130 250 160 280 146 330 C 136 370 160 400 158 430 "
            "C 176 400 168 370 178 340 C 190 300 176 260 188 200 Z")
    front += [side, _m(side)]
    back = [sym_path((256, 104), [("C", (180, 104), (132, 150), (134, 230)),
                                  ("C", (120, 290), (144, 330), (128, 380)),
                                  ("C", (116, 420), (140, 450), (132, 480)),
                                  ("Q", (170, 500), (200, 480)), ("Q", (228, 496), (256, 484))])]
    lines = ["M 256 100 Q 252 140 256 198", "M 150 260 Q 160 300 152 340"]
    return Hair(front, back, lines + [_m(lines[1])])


def g_hime(S):
    front = [cap()] + fringe([(180, 214, 0), (204, 214, 0), (228, 214, 0), (252, 214, 0),
                              (276, 214, 0), (300, 214, 0), (324, 214, 0)], spread=1.15)
    side = ("M 146 190 L 150 326 L 196 322 L 190 200 Z")
    front += [side, _m(side)]
    back = [sym_path((256, 104), [("C", (186, 104), (140, 150), (140, 230)),
                                  ("C", (138, 330), (132, 480), (128, 640)),
                                  ("L", (256, 640))])]
    lines = ["M 170 220 L 172 318", "M 230 120 Q 224 160 226 206"]
    return Hair(front, back, lines + [_m(l) for l in lines])


def g_pixie(S):
    front = [cap(top=98, side_y=272, hair_y=170)] + fringe(
        [(178, 240, -10), (200, 218, -12), (226, 204, -14), (256, 196, -14), (288, 190, -10),
         (318, 196, -4), (340, 214, 4)], root_y=130)
    side = lock(148, 200, 172, 206, 160, 300, -4, 2)
    front += [side, lock(W - 172, 206, W - 148, 200, W - 162, 290, 0, 2)]
    back = [sym_path((256, 110), [("C", (190, 110), (148, 150), (148, 230)),
                                  ("L", (154, 320)), ("Q", (200, 332), (256, 330))])]
    lines = ["M 300 110 Q 270 130 250 180", "M 220 116 Q 206 140 200 190"]
    return Hair(front, back, lines)


def g_bun(S):
    bun = "M 256 40 C 300 40 314 70 310 96 C 306 122 206 122 202 96 C 198 70 212 40 256 40 Z"
    front = [bun, cap(side_y=246, hair_y=168)] + fringe(
        [(186, 232, -6), (214, 212, -8), (244, 200, -10), (270, 200, 10), (300, 212, 8),
         (328, 232, 6)])
    wisp = lock(150, 200, 170, 204, 172, 318, -8, 4)
    front += [wisp, _m(wisp)]
    back = [sym_path((256, 110), [("C", (190, 110), (148, 150), (148, 230)),
                                  ("L", (152, 310)), ("Q", (200, 322), (256, 320))])]
    lines = ["M 228 56 Q 256 80 290 62", "M 256 112 Q 252 150 256 196"]
    acc = path("M 212 104 Q 256 118 300 104", "none", "#f7a9c1", 6)
    return Hair(front, back, lines, acc=acc, ring_y=156)


def g_braid(S, tie="#f07f6e"):
    front = [cap()] + fringe([(178, 230, -6), (204, 212, -8), (232, 204, -8), (262, 206, -6),
                              (290, 204, -4), (316, 212, 0), (338, 230, 4)])
    side = lock(W - 180, 196, W - 148, 190, W - 170, 330, 4, 8)
    front += [side]
    braid = []
    for k in range(7):
        y = 300 + k * 40
        x = 176 + k * 4
        braid.append(f"M {x-22} {y} C {x-26} {y+28} {x+2} {y+44} {x+20} {y+34} "
                     f"C {x+28} {y+10} {x+10} {y-10} {x-22} {y} Z")
    front = braid + [lock(146, 180, 196, 196, 170, 320, -10, 4)] + front
    acc = ellipse(196, 582, 14, 10, tie, INK, PT)
    tuft = "M 188 588 L 176 640 L 196 628 L 210 644 L 206 588 Z"
    back = [sym_path((256, 104), [("C", (186, 104), (142, 150), (142, 230)),
                                  ("L", (148, 420)), ("L", (256, 430))])]
    return Hair([tuft] + front, back, ["M 238 116 Q 226 150 228 200"], acc=acc)


def g_ribbon(S, ribbon="#e8728f"):
    h = g_long(S)
    bow = ("M 338 132 C 350 104 384 98 388 120 C 392 140 360 146 338 132 Z "
           "M 338 132 C 330 104 296 96 296 118 C 296 140 326 146 338 132 Z")
    h.acc = (path(bow, ribbon, INK, PT) + ellipse(338, 130, 8, 9, shade(ribbon, .85), INK, PT)
             + path("M 334 138 L 324 168 M 342 138 L 354 166", "none", ribbon, 6))
    return h


def g_longwavy(S):
    h = g_wavy(S)
    h.back = [sym_path((256, 104), [("C", (180, 104), (130, 150), (132, 230)),
                                    ("C", (116, 300), (144, 360), (124, 420)),
                                    ("C", (108, 480), (142, 530), (120, 590)),
                                    ("Q", (160, 614), (190, 592)), ("Q", (224, 614), (256, 596))])]
    side = ("M 146 190 C 130 250 160 290 146 340 C 134 390 166 430 150 480 "
            "C 178 450 176 410 180 380 C 188 320 176 260 188 200 Z")
    h.front = h.front[:-2] + [side, _m(side)]
    return h


def g_sidebob(S, clip="#f7a9c1"):
    sweep = lock(214, 128, 334, 150, 170, 244, -40, 10)
    front = [cap(hair_y=176), sweep] + fringe([(300, 204, 6), (324, 212, 8), (342, 232, 8)])
    left = lock(144, 176, 190, 196, 184, 352, -20, 6)
    right = lock(W - 184, 200, W - 146, 176, W - 176, 330, -4, 16)
    front += [left, right]
    back = [sym_path((256, 104), [("C", (186, 104), (142, 150), (142, 230)),
                                  ("C", (142, 296), (148, 330), (160, 356)),
                                  ("Q", (210, 370), (256, 366))])]
    acc = (path(rr_d(314, 158, 40, 12, 6), clip, INK, PT, extra='transform="rotate(-24 334 164)"')
           + path(rr_d(314, 178, 32, 10, 5), "#ffd166", INK, PT, extra='transform="rotate(-24 330 183)"'))
    lines = ["M 300 130 Q 240 150 196 222", "M 318 140 Q 270 170 230 210", "M 166 240 Q 168 300 180 340"]
    return Hair(front, back, lines, acc=acc)


def g_curtain(S):
    left = lock(246, 126, 262, 148, 176, 254, -28, 4)
    right = lock(250, 148, 266, 126, 336, 254, -4, 28)
    front = [cap(hair_y=150), left, right,
             lock(206, 136, 236, 146, 200, 222, -8, -2), lock(276, 146, 306, 136, 312, 222, 2, 8)]
    side = lock(146, 180, 190, 190, 178, 480, -14, -6)
    front += [side, _m(side)]
    back = [sym_path((256, 104), [("C", (186, 104), (140, 150), (140, 230)),
                                  ("C", (136, 330), (130, 480), (126, 620)),
                                  ("Q", (150, 632), (178, 622)), ("Q", (206, 634), (232, 622)),
                                  ("L", (256, 628))])]
    lines = ["M 256 108 Q 240 150 214 206", "M 256 108 Q 272 150 298 206", "M 168 270 Q 170 370 178 450"]
    return Hair(front, back, lines + [_m(lines[2])])


def rr_d(x, y, w, h, r):
    return (f"M {x+r} {y} L {x+w-r} {y} Q {x+w} {y} {x+w} {y+r} L {x+w} {y+h-r} "
            f"Q {x+w} {y+h} {x+w-r} {y+h} L {x+r} {y+h} Q {x} {y+h} {x} {y+h-r} L {x} {y+r} "
            f"Q {x} {y} {x+r} {y} Z")


# ---- male styles -----------------------------------------------------------
def b_cap(top=96, side_y=262, hair_y=172, side_x=150):
    return sym_path((256, top), [("C", (194, top), (side_x - 2, top + 40), (side_x, top + 110)),
                                 ("L", (side_x + 14, side_y)),
                                 ("Q", (side_x + 34, hair_y + 24), (256, hair_y))])


def b_sidepart(S):
    front = [b_cap(hair_y=160)] + fringe([(174, 232, -4), (198, 214, -14), (226, 200, -18),
                                          (256, 192, -18), (288, 196, -14), (318, 206, -8),
                                          (342, 226, 0)], root_y=128)
    lines = ["M 300 102 Q 252 112 214 168", "M 276 110 Q 240 132 232 180", "M 318 110 Q 300 140 306 190"]
    return Hair(front, [], lines)


def b_spiky(S):
    top = ("M 152 232 L 134 176 L 160 178 L 150 128 L 188 140 L 196 88 L 230 118 L 254 72 "
           "L 280 114 L 316 84 L 322 132 L 360 118 L 354 172 L 380 170 L 360 232 "
           "Q 330 180 256 150 Q 182 180 152 232 Z")
    front = [top, b_cap(top=104)] + fringe([(180, 226, -6), (206, 206, -10), (236, 214, -6),
                                            (262, 200, 4), (292, 212, 8), (320, 204, 10),
                                            (344, 228, 6)], root_y=140)
    lines = ["M 204 130 L 220 170", "M 290 120 L 282 160", "M 170 170 L 190 196"]
    return Hair(front, [], lines, ring_y=150)


def b_buzz(S):
    c = sym_path((256, 106), [("C", (200, 106), (160, 138), (160, 206)),
                              ("L", (166, 256)), ("Q", (188, 178), (256, 172))])
    # a short, slightly ragged hairline
    edge = fringe([(196, 190, 0), (220, 184, 0), (244, 184, 0), (268, 184, 0), (292, 184, 0),
                   (316, 190, 0)], root_y=162, spread=1.05)
    lines = ["M 206 130 L 212 142", "M 236 120 L 240 134", "M 270 120 L 268 134", "M 300 128 L 296 142",
             "M 186 160 L 194 170", "M 326 160 L 318 170"]
    return Hair([c] + edge, [], lines, ring_y=132, shadow=False)


def b_curtains(S):
    front = [b_cap()]
    left = lock(250, 128, 262, 150, 176, 244, -30, 6)
    right = lock(250, 150, 262, 128, 336, 244, -6, 30)
    front += [left, right,
              lock(200, 140, 230, 150, 196, 214, -8, -2), lock(282, 150, 312, 140, 316, 214, 2, 8)]
    back = [sym_path((256, 110), [("C", (190, 110), (152, 150), (152, 230)),
                                  ("L", (160, 300)), ("Q", (200, 312), (256, 310))])]
    lines = ["M 256 110 Q 240 150 212 196", "M 256 110 Q 272 150 300 196"]
    return Hair(front, back, lines)


def b_quiff(S):
    top = ("M 166 214 C 146 146 172 96 214 84 C 226 70 250 66 266 76 C 296 62 332 80 340 104 "
           "C 356 120 356 150 354 170 L 350 214 Q 256 118 166 214 Z")
    c = b_cap(top=104, hair_y=166)
    front = [top, c] + fringe([(194, 206, -4), (222, 200, -8), (252, 196, -10), (282, 194, -8),
                               (310, 200, -4)], root_y=150)
    lines = ["M 196 150 Q 226 104 290 92", "M 218 166 Q 256 120 330 118", "M 176 196 Q 176 140 212 110",
             "M 266 80 Q 262 100 250 118"]
    return Hair(front, [], lines, ring_y=116)


def b_curly(S):
    front = [b_cap(top=98)]
    for x, y, r in [(170, 170, 26), (196, 132, 28), (234, 112, 28), (278, 112, 28), (316, 132, 28),
                    (342, 170, 26), (186, 206, 20), (216, 190, 20), (248, 194, 20), (280, 190, 20),
                    (310, 196, 20), (334, 214, 18), (164, 228, 16), (350, 236, 14),
                    (232, 168, 22), (256, 172, 22), (282, 168, 22), (256, 140, 26)]:
        front.append(f"M {x-r} {y} A {r} {r} 0 1 0 {x+r} {y} A {r} {r} 0 1 0 {x-r} {y} Z")
    lines = ["M 188 200 Q 198 190 208 200", "M 240 186 Q 250 176 260 186", "M 300 190 Q 310 180 320 190",
             "M 220 120 Q 232 110 244 120", "M 280 124 Q 292 114 304 124"]
    return Hair(front, [], lines, ring_y=134)


def b_longfringe(S):
    front = [b_cap(side_y=300, side_x=146)] + fringe(
        [(176, 244, -4), (200, 224, -6), (226, 214, -8), (252, 218, -6), (278, 212, -4),
         (304, 218, -2), (330, 222, 2), (346, 246, 4)])
    side = lock(146, 200, 176, 206, 170, 318, -6, 2)
    front += [side, _m(side)]
    back = [sym_path((256, 110), [("C", (190, 110), (148, 150), (148, 230)),
                                  ("L", (156, 316)), ("Q", (200, 328), (256, 326))])]
    lines = ["M 240 110 Q 226 150 222 200", "M 290 112 Q 298 150 300 200"]
    return Hair(front, back, lines)


def b_manbun(S):
    bun = "M 256 58 C 290 58 300 80 298 98 C 296 116 216 116 214 98 C 212 80 222 58 256 58 Z"
    c = b_cap(top=100, side_y=250, hair_y=160)
    front = [bun, c, lock(168, 170, 186, 160, 176, 252, -6, 0)]
    lines = ["M 196 150 Q 220 120 256 112", "M 316 150 Q 292 120 256 112", "M 226 166 Q 240 130 256 116",
             "M 286 166 Q 272 130 256 116"]
    acc = path("M 222 106 Q 256 116 290 106", "none", INK, 4)
    return Hair(front, [], lines, acc=acc, ring_y=126)


def b_soft(S):
    front = [b_cap(side_y=290)] + fringe([(172, 246, -6), (196, 222, -10), (222, 206, -12),
                                          (250, 204, -10), (278, 200, -6), (306, 208, 0),
                                          (332, 222, 6), (348, 248, 6)])
    side = lock(148, 200, 176, 206, 168, 300, -6, 2)
    front += [side, _m(side)]
    back = [sym_path((256, 110), [("C", (190, 110), (150, 150), (150, 230)),
                                  ("L", (158, 308)), ("Q", (200, 320), (256, 318))])]
    lines = ["M 250 106 Q 232 150 226 196", "M 286 110 Q 290 150 294 196"]
    return Hair(front, back, lines)


HAIR_COLOURS = {
    "black": "#3a3346", "dark": "#4f362c", "brown": "#7a4c33", "chestnut": "#9a5a3a",
    "light": "#b9875a", "honey": "#e3b86a", "ash": "#a9a3b4", "navy": "#3c4a74",
    "pink": "#d98c9f", "auburn": "#a2473a",
}
FEMALE_HAIR = [
    (g_long, "brown"), (g_bob, "black"), (g_ponytail, "chestnut"), (g_twintails, "honey"),
    (g_wavy, "light"), (g_hime, "navy"), (g_pixie, "ash"), (g_bun, "dark"), (g_braid, "auburn"),
    (g_ribbon, "pink"), (g_longwavy, "honey"), (g_long, "black"), (g_sidebob, "brown"),
    (g_ponytail, "dark"), (g_curtain, "navy"), (g_twintails, "pink"), (g_pixie, "dark"),
    (g_braid, "honey"), (g_bun, "chestnut"),
]
MALE_HAIR = [
    (b_sidepart, "black"), (b_spiky, "dark"), (b_buzz, "black"), (b_curtains, "brown"),
    (b_quiff, "chestnut"), (b_curly, "dark"), (b_longfringe, "ash"), (b_manbun, "navy"),
    (b_soft, "honey"),
]


# ---------------------------------------------------------------------------
# Building the files
# ---------------------------------------------------------------------------
LAYER_ORDER = ["body", "cloth", "nose", "mouth", "eyes", "eyebrush", "hair"]
PARTS = {
    "b": {"cloth": MALE_CLOTHES, "eyebrush": BROWS, "eyes": MALE_EYES, "hair": MALE_HAIR,
          "mouth": MALE_MOUTHS, "nose": [0, 1, 2, 3]},
    "g": {"cloth": FEMALE_CLOTHES, "eyebrush": BROWS, "eyes": FEMALE_EYES, "hair": FEMALE_HAIR,
          "mouth": FEMALE_MOUTHS, "nose": [0, 1, 2, 3]},
}


def part_path(prefix: str, part: str, n: int) -> str:
    """Resource path of part n (counting from 1)."""
    return f"LIHUI/{prefix}_{part}/{prefix}_{part} ({n}).png"


def body_path(prefix: str) -> str:
    return f"LIHUI/{prefix}_body.png"


_mask_cache: dict = {}


def behind_mask(S: Sex) -> Image.Image:
    """Where the body or any garment may be: back hair is erased there."""
    if S.prefix not in _mask_cache:
        # slightly thinner than the outlines, so the hair tucks under their soft edge
        sw = PW - 1.5
        g = garment_outline(S, "high")
        svg = body_svg(S, for_mask=True, mask_sw=sw).replace(
            "</svg>", path(g, "#000", "#000", sw) + "</svg>")
        a = render(svg).getchannel("A")
        _mask_cache[S.prefix] = a
    return _mask_cache[S.prefix]


def render_part(prefix: str, part: str, i: int) -> Image.Image:
    S = SEXES[prefix]
    if part == "body":
        return render(body_svg(S))
    item = PARTS[prefix][part][i]
    if part == "cloth":
        return render(cloth_svg(S, item))
    if part == "eyebrush":
        return render(brows_svg(S, item))
    if part == "eyes":
        return render(eyes_svg(S, item))
    if part == "mouth":
        return render(mouth_svg(S, item))
    if part == "nose":
        return render(nose_svg(S, item))
    if part == "hair":
        style, colour_name = item
        colour = HAIR_COLOURS[colour_name]
        h = style(S)
        back = render(hair_svg(S, h, colour, "back"))
        inv = ImageChops.invert(behind_mask(S))
        back.putalpha(ImageChops.multiply(back.getchannel("A"), inv))
        front = render(hair_svg(S, h, colour, "front"))
        back.alpha_composite(front)
        return back
    raise ValueError(part)


def jobs():
    out = []
    for prefix in ("b", "g"):
        out.append((prefix, "body", 0, body_path(prefix)))
        for part, items in PARTS[prefix].items():
            for i in range(len(items)):
                out.append((prefix, part, i, part_path(prefix, part, i + 1)))
    return out


def run_job(job):
    prefix, part, i, rel = job
    save_png(render_part(prefix, part, i), rel)
    return rel


def compose(prefix: str, choice: dict, root=None) -> Image.Image:
    """Stacks the saved layers of one portrait (used by the contact sheet)."""
    from .common import ASSETS
    root = root or ASSETS
    img = Image.open(root / body_path(prefix)).convert("RGBA")
    for part in LAYER_ORDER[1:]:
        layer = Image.open(root / part_path(prefix, part, choice[part] + 1)).convert("RGBA")
        img.alpha_composite(layer)
    return img
