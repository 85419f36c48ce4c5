"""Shared palette, SVG helpers and the render/optimise pipeline.

Every picture of the game is described as SVG text built in Python, rendered
with rsvg-convert and post-processed with Pillow; pngquant shrinks the result.
Change a colour here and every picture that uses it follows on the next run.
"""
from __future__ import annotations

import io
import os
import shutil
import subprocess
from pathlib import Path

from PIL import Image

REPO = Path(__file__).resolve().parents[3]
ASSETS = REPO / "assets"

# ---------------------------------------------------------------------------
# Palette: one set of colours for portraits, tiles and UI alike.
# ---------------------------------------------------------------------------
INK = "#4a3641"          # outline colour (warm plum-brown, never pure black)
INK_SOFT = "#7a6270"     # interior detail lines
PAPER = "#fffaf3"        # lightest cream
CREAM = "#fcf3eb"
SAND = "#f6e3cf"
PEACH = "#fac498"
CORAL = "#f07f6e"
CORAL_DARK = "#d9604f"
SUN = "#ffd166"
SUN_DARK = "#f0ad3c"
MINT = "#8fd8bd"
TEAL = "#4fb0a5"
TEAL_DARK = "#2f8c85"
SKY = "#9fd0f2"
BLUE = "#5f93d9"
BLUE_DARK = "#3f6fb5"
LAVENDER = "#b9a3ea"
PURPLE = "#8c6fd1"
PINK = "#f7a9c1"
ROSE = "#e8728f"
LEAF = "#8fcf72"
LEAF_DARK = "#5fa65a"
WOOD = "#c98e5f"
WOOD_DARK = "#9a6542"
STONE = "#d8d2dc"
STONE_DARK = "#aaa1b3"
WHITE = "#ffffff"
SHADOW = "#4a3641"       # used with low opacity for drop shadows

STROKE = 6.0             # main outline width on a 256 px icon
STROKE_THIN = 3.5


def shade(hex_colour: str, factor: float) -> str:
    """Darken (factor < 1) or lighten (factor > 1) a colour, keeping its hue."""
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    clamp = lambda c: max(0, min(255, c))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a: str, b: str, t: float) -> str:
    ha, hb = a.lstrip("#"), b.lstrip("#")
    ca = [int(ha[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(hb[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(ca, cb))


# ---------------------------------------------------------------------------
# SVG building
# ---------------------------------------------------------------------------
class Ids:
    """Unique ids for clip paths and gradients inside one document."""

    def __init__(self, prefix: str = "i"):
        self.prefix = prefix
        self.n = 0

    def __call__(self) -> str:
        self.n += 1
        return f"{self.prefix}{self.n}"


def svg_doc(w: int, h: int, body: str, defs: str = "") -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def path(d: str, fill: str = "none", stroke: str | None = INK, sw: float = STROKE,
         extra: str = "") -> str:
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += (f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" '
              f'stroke-linecap="round"')
    return s + f" {extra}/>"


def circle(cx, cy, r, fill="none", stroke: str | None = INK, sw=STROKE, extra=""):
    s = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    return s + f" {extra}/>"


def ellipse(cx, cy, rx, ry, fill="none", stroke: str | None = INK, sw=STROKE, extra=""):
    s = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    return s + f" {extra}/>"


def rect(x, y, w, h, rx=0, fill="none", stroke: str | None = INK, sw=STROKE, extra=""):
    s = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    return s + f" {extra}/>"


def line(x1, y1, x2, y2, stroke=INK, sw=STROKE, extra=""):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
            f'stroke-width="{sw}" stroke-linecap="round" {extra}/>')


def group(content: str, extra: str = "") -> str:
    return f"<g {extra}>{content}</g>"


def shaded(ids: Ids, d: str, fill: str, shadow_d: str | None = None,
           shadow: str | None = None, light_d: str | None = None,
           light: str | None = None, stroke: str | None = INK,
           sw: float = STROKE) -> tuple[str, str]:
    """A filled shape with a cel-shaded shadow and highlight clipped to it,
    outlined on top. Returns (defs, body)."""
    cid = ids()
    defs = f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'
    body = path(d, fill, None)
    if shadow_d:
        body += f'<g clip-path="url(#{cid})">{path(shadow_d, shadow or shade(fill, .85), None)}</g>'
    if light_d:
        body += f'<g clip-path="url(#{cid})">{path(light_d, light or shade(fill, 1.35), None)}</g>'
    if stroke:
        body += path(d, "none", stroke, sw)
    return defs, body


def lin_grad(gid: str, c1: str, c2: str, x1=0, y1=0, x2=0, y2=1) -> str:
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/>'
            f"</linearGradient>")


def sym_path(start, segs, close=True) -> str:
    """A path symmetric about x = 256 (or x = `axis` for icons, see sym_path_axis).

    `start` is the top point (normally on the axis); `segs` walk down the LEFT
    side as ('C', c1, c2, p) or ('L', p) or ('Q', c, p). The right side is the
    mirror image walked back up."""
    return sym_path_axis(256, start, segs, close)


def sym_path_axis(axis, start, segs, close=True) -> str:
    m = lambda p: (2 * axis - p[0], p[1])
    f = lambda p: f"{p[0]:.1f} {p[1]:.1f}"
    d = f"M {f(start)} "
    pts = [start]
    for s in segs:
        if s[0] == "C":
            d += f"C {f(s[1])} {f(s[2])} {f(s[3])} "
            pts.append(s[3])
        elif s[0] == "Q":
            d += f"Q {f(s[1])} {f(s[2])} "
            pts.append(s[2])
        else:
            d += f"L {f(s[1])} "
            pts.append(s[1])
    end = pts[-1]
    if abs(end[0] - axis) > 1e-6:
        d += f"L {f(m(end))} "
    for i in range(len(segs) - 1, -1, -1):
        s = segs[i]
        prev = pts[i]
        if s[0] == "C":
            d += f"C {f(m(s[2]))} {f(m(s[1]))} {f(m(prev))} "
        elif s[0] == "Q":
            d += f"Q {f(m(s[1]))} {f(m(prev))} "
        else:
            d += f"L {f(m(prev))} "
    return d + ("Z" if close else "")


def mirror_d(d: str, axis: float = 256) -> str:
    """Mirror an absolute path made of M/L/C/Q/Z commands about x = axis."""
    out, toks = [], d.replace(",", " ").split()
    cmd, idx = None, 0
    for t in toks:
        if t.isalpha():
            cmd, idx = t, 0
            out.append(t)
            continue
        v = float(t)
        if cmd in "MLCQST" and idx % 2 == 0:
            v = 2 * axis - v
        elif cmd == "H":
            v = 2 * axis - v
        out.append(f"{v:.1f}")
        idx += 1
    return " ".join(out)


# ---------------------------------------------------------------------------
# Rendering and writing
# ---------------------------------------------------------------------------
def render(svg: str, w: int | None = None, h: int | None = None) -> Image.Image:
    cmd = ["rsvg-convert", "--format", "png"]
    if w:
        cmd += ["--width", str(w)]
    if h:
        cmd += ["--height", str(h)]
    res = subprocess.run(cmd, input=svg.encode("utf-8"), capture_output=True, check=False)
    if res.returncode != 0:
        raise RuntimeError("rsvg-convert failed: " + res.stderr.decode(errors="replace")
                           + "\n" + svg[:2000])
    return Image.open(io.BytesIO(res.stdout)).convert("RGBA")


def save_png(img: Image.Image, rel: str, quality: str = "80-98") -> Path:
    """Write a picture under assets/ and shrink it with pngquant when present."""
    out = ASSETS / rel
    out.parent.mkdir(parents=True, exist_ok=True)
    img.save(out, optimize=True)
    if shutil.which("pngquant") and os.environ.get("VELTRANO_ART_NOQUANT") != "1":
        subprocess.run(["pngquant", "--force", "--skip-if-larger", "--strip",
                        "--quality", quality, "--speed", "1", "--output", str(out), str(out)],
                       check=False, capture_output=True)
    return out


def drop_shadow(img: Image.Image, dx=0, dy=6, blur=0, opacity=0.18) -> Image.Image:
    """Adds a soft offset shadow under a transparent picture (same size)."""
    from PIL import ImageFilter
    a = img.getchannel("A").point(lambda v: int(v * opacity))
    sh = Image.new("RGBA", img.size, (0x4a, 0x36, 0x41, 0))
    sh.putalpha(a)
    if blur:
        sh = sh.filter(ImageFilter.GaussianBlur(blur))
    base = Image.new("RGBA", img.size, (0, 0, 0, 0))
    base.alpha_composite(sh, (dx, dy))
    base.alpha_composite(img)
    return base


class Pic:
    """Collects the body and defs of one SVG picture in the shared line style."""

    def __init__(self, w: int, h: int, sw: float = STROKE, prefix: str = "p"):
        self.w, self.h, self.sw = w, h, sw
        self.ids = Ids(prefix)
        self.defs: list[str] = []
        self.parts: list[str] = []

    def add(self, s: str) -> "Pic":
        self.parts.append(s)
        return self

    def clip(self, pieces, content: str, evenodd=False) -> str:
        cid = self.ids()
        rule = ' clip-rule="evenodd"' if evenodd else ""
        self.defs.append(f'<clipPath id="{cid}">' + "".join(f'<path d="{d}"{rule}/>' for d in pieces)
                         + "</clipPath>")
        return f'<g clip-path="url(#{cid})">{content}</g>'

    def obj(self, pieces, fill: str, dark: str | None = None, dx=-7, dy=-7, sw=None,
            stroke=INK, light=True) -> "Pic":
        """Shapes drawn as one object: a shadow along the lower-right rims and only
        the outline of their union."""
        if isinstance(pieces, str):
            pieces = [pieces]
        sw = self.sw if sw is None else sw
        dark = dark or shade(fill, .82)
        if stroke:
            self.add("".join(path(d, stroke, stroke, sw * 2) for d in pieces))
        base = "".join(path(d, dark, None) for d in pieces)
        moved = "".join(path(d, fill, None, extra=f'transform="translate({dx} {dy})"') for d in pieces)
        self.add(self.clip(pieces, base + moved))
        return self

    def flat(self, pieces, fill: str, sw=None, stroke=INK) -> "Pic":
        if isinstance(pieces, str):
            pieces = [pieces]
        sw = self.sw if sw is None else sw
        if stroke:
            self.add("".join(path(d, stroke, stroke, sw * 2) for d in pieces))
        self.add("".join(path(d, fill, None) for d in pieces))
        return self

    def ln(self, d: str, colour: str = INK, sw: float | None = None, extra="") -> "Pic":
        self.add(path(d, "none", colour, STROKE_THIN if sw is None else sw, extra))
        return self

    def svg(self) -> str:
        return svg_doc(self.w, self.h, "".join(self.parts), "".join(self.defs))


def circ(cx, cy, r) -> str:
    """Circle as path data."""
    return f"M {cx-r} {cy} A {r} {r} 0 1 0 {cx+r} {cy} A {r} {r} 0 1 0 {cx-r} {cy} Z"


def ell(cx, cy, rx, ry) -> str:
    return f"M {cx-rx} {cy} A {rx} {ry} 0 1 0 {cx+rx} {cy} A {rx} {ry} 0 1 0 {cx-rx} {cy} Z"


def rr(x, y, w, h, r=0) -> str:
    """Rounded rectangle as path data."""
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return f"M {x} {y} L {x+w} {y} L {x+w} {y+h} L {x} {y+h} Z"
    return (f"M {x+r} {y} L {x+w-r} {y} Q {x+w} {y} {x+w} {y+r} L {x+w} {y+h-r} "
            f"Q {x+w} {y+h} {x+w-r} {y+h} L {x+r} {y+h} Q {x} {y+h} {x} {y+h-r} "
            f"L {x} {y+r} Q {x} {y} {x+r} {y} Z")


def poly(*pts) -> str:
    return "M " + " L ".join(f"{x} {y}" for x, y in pts) + " Z"


def star(cx, cy, r1, r2, n=5, rot=-90) -> str:
    import math
    pts = []
    for k in range(2 * n):
        r = r1 if k % 2 == 0 else r2
        a = math.radians(rot) + k * math.pi / n
        pts.append((round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return poly(*pts)


def heart(cx, cy, s) -> str:
    return (f"M {cx} {cy+s*0.9} C {cx-s*1.4} {cy} {cx-s*1.0} {cy-s} {cx} {cy-s*0.35} "
            f"C {cx+s*1.0} {cy-s} {cx+s*1.4} {cy} {cx} {cy+s*0.9} Z")
