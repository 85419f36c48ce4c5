#!/usr/bin/python3
"""Makes every picture of the game from the sources in scripts/art/.

    scripts/art/generate.py                 # everything
    scripts/art/generate.py portraits ui    # some families: portraits, tiles, ui
"""
import sys
from multiprocessing import Pool
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from veltrano_art import portraits, tiles, ui  # noqa: E402

FAMILIES = {"portraits": portraits, "tiles": tiles, "ui": ui}


def main(argv):
    names = argv or list(FAMILIES)
    for name in names:
        if name not in FAMILIES:
            sys.exit(f"unknown family {name!r}; known: {', '.join(FAMILIES)}")
    for name in names:
        mod = FAMILIES[name]
        with Pool() as pool:
            done = pool.map(mod.run_job, mod.jobs())
        if hasattr(mod, "write_theme"):
            mod.write_theme()
        print(f"{name}: {len(done)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
