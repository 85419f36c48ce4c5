#!/usr/bin/python3
"""Draws every generated picture on one review sheet, plus random portraits.

    scripts/art/contact_sheet.py [--seed N] [--out DIR]

Writes DIR/veltrano_contact_sheet.png (everything) and one sheet per section
(DIR/veltrano_sheet_<section>.png) that is easier to look at closely.
Nothing here is shipped; DIR defaults to /tmp.
"""
from __future__ import annotations

import argparse
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parent))

from veltrano_art import portraits as P  # noqa: E402
from veltrano_art.common import ASSETS  # noqa: E402

BG = (238, 239, 241, 255)
FONT_PATHS = ["/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]


def font(size):
    for f in FONT_PATHS:
        if Path(f).exists():
            return ImageFont.truetype(f, size)
    return ImageFont.load_default()


def load(rel):
    return Image.open(ASSETS / rel).convert("RGBA")


def fit(img, w, h):
    k = min(w / img.width, h / img.height)
    return img.resize((max(1, int(img.width * k)), max(1, int(img.height * k))), Image.LANCZOS)


def grid(items, cell_w, cell_h, cols, title, label=True):
    """items: list of (image, caption)."""
    f, tf = font(15), font(30)
    pad, cap = 10, 22 if label else 0
    rows = (len(items) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * (cell_w + pad) + pad, 50 + rows * (cell_h + cap + pad) + pad), BG)
    d = ImageDraw.Draw(sheet)
    d.text((pad, 8), title, fill=(74, 54, 65), font=tf)
    for k, (img, caption) in enumerate(items):
        x = pad + (k % cols) * (cell_w + pad)
        y = 50 + (k // cols) * (cell_h + cap + pad)
        d.rectangle((x, y, x + cell_w - 1, y + cell_h - 1), fill=(255, 255, 255, 255))
        t = fit(img, cell_w, cell_h)
        sheet.alpha_composite(t, (x + (cell_w - t.width) // 2, y + (cell_h - t.height) // 2))
        if label:
            d.text((x + 2, y + cell_h + 2), caption[:34], fill=(90, 80, 90), font=f)
    return sheet


def portraits_section(seed):
    rng = random.Random(seed)
    items = []
    for prefix in ("b", "g"):
        sizes = {part: len(v) for part, v in P.PARTS[prefix].items()}
        for _ in range(12):
            choice = {part: rng.randrange(n) for part, n in sizes.items()}
            cap = prefix + " " + " ".join(f"{p[:2]}{choice[p] + 1}" for p in P.LAYER_ORDER[1:])
            items.append((P.compose(prefix, choice), cap))
    return grid(items, 256, 384, 8, f"Random portraits (seed {seed})")


def parts_section(prefix):
    items = [(load(P.body_path(prefix)), P.body_path(prefix).split("/")[-1])]
    sizes = {part: len(v) for part, v in P.PARTS[prefix].items()}
    base = {part: 0 for part in sizes}
    for part in P.LAYER_ORDER[1:]:
        for i in range(sizes[part]):
            img = P.compose(prefix, dict(base, **{part: i}))
            if part in ("eyes", "eyebrush", "nose", "mouth"):
                img = img.crop((136, 150, 376, 390))
            elif part == "hair":
                img = img.crop((56, 0, 456, 700))
            items.append((img, f"{prefix}_{part} ({i + 1})"))
    return grid(items, 170, 220, 12, f"Portrait parts, {'male' if prefix == 'b' else 'female'}")


def tiles_section():
    names = sorted(p.stem for p in (ASSETS / "UI/LOCATION").glob("*.png"))
    bgs = [load(f"UI/new_ui/event_di_0{k}.png") for k in (1, 2, 3)]
    items = []
    for k, n in enumerate(names):
        t = bgs[0 if k % 2 == 0 else 1].copy() if n != "likai" else bgs[2].copy()
        icon = fit(load(f"UI/LOCATION/{n}.png"), 196, 196)
        t.alpha_composite(icon, ((t.width - icon.width) // 2, 20))
        d = ImageDraw.Draw(t)
        d.text((t.width // 2, 240), n, fill=(74, 54, 65), font=font(20), anchor="mm")
        items.append((t, n))
    for k in (1, 2, 3):
        items.append((bgs[k - 1], f"event_di_0{k}"))
    return grid(items, 150, 175, 11, "Campus tiles on their backgrounds")


def ui_section():
    rels = sorted(str(p.relative_to(ASSETS)) for p in (ASSETS / "UI").rglob("*.png")
                  if "LOCATION" not in p.parts and "event_di" not in p.name)
    items = []
    for rel in rels:
        img = load(rel)
        if "pattern" in rel:
            colour = (0xee, 0xef, 0xf1, 255) if "pattern2" in rel else (0xff, 0xf4, 0xde, 255)
            tiled = Image.new("RGBA", (img.width * 2, img.height * 2), colour)
            for x in (0, img.width):
                for y in (0, img.height):
                    tiled.alpha_composite(img, (x, y))
            img = tiled
        elif "attr_di" in rel:
            colour = (0xfc, 0xf3, 0xeb, 255) if rel.endswith("attr_di.png") else (0xfa, 0xc4, 0x98, 255)
            under = Image.new("RGBA", img.size, colour)
            under.alpha_composite(img)
            img = under
        items.append((img, rel.replace("UI/", "").replace("new_ui/", "")))
    return grid(items, 200, 200, 10, "Menu, cards, icons, panels")


def stack(sheets):
    w = max(s.width for s in sheets)
    h = sum(s.height for s in sheets)
    out = Image.new("RGBA", (w, h), BG)
    y = 0
    for s in sheets:
        out.alpha_composite(s, (0, y))
        y += s.height
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", type=int, default=random.randrange(1 << 30))
    ap.add_argument("--out", default="/tmp")
    a = ap.parse_args()
    out = Path(a.out)
    sections = {
        "portraits": portraits_section(a.seed),
        "parts_b": parts_section("b"),
        "parts_g": parts_section("g"),
        "tiles": tiles_section(),
        "ui": ui_section(),
    }
    for name, sheet in sections.items():
        sheet.convert("RGB").save(out / f"veltrano_sheet_{name}.png")
    stack(list(sections.values())).convert("RGB").save(out / "veltrano_contact_sheet.png")
    print(f"wrote {out / 'veltrano_contact_sheet.png'} (seed {a.seed})")


if __name__ == "__main__":
    main()
