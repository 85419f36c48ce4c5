#!/usr/bin/python3
"""The application icon at the desktop's usual sizes, scaled from the game's
own graduation badge (assets/UI/ending_icon_1.png)."""
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SOURCE = ROOT / "assets" / "UI" / "ending_icon_1.png"
SIZES = (32, 48, 64, 128, 192)


def main():
    badge = Image.open(SOURCE).convert("RGBA")
    out = ROOT / "packaging" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        icon = badge if size == badge.width else badge.resize((size, size), Image.LANCZOS)
        icon.save(out / f"veltrano-{size}.png", optimize=True)


if __name__ == "__main__":
    main()
