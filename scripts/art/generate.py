#!/usr/bin/python3
"""Makes every picture of the game from the sources in scripts/art/.

    scripts/art/generate.py                 # everything
    scripts/art/generate.py portraits ui    # some families: portraits, tiles, ui
    scripts/art/generate.py --check         # only check that the shipped set is complete
"""
import sys
from multiprocessing import Pool
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from veltrano_art import manifest, portraits, tiles, ui  # noqa: E402

FAMILIES = {"portraits": portraits, "tiles": tiles, "ui": ui}


def check():
    problems = manifest.check()
    for p in problems:
        print("check:", p)
    print(f"check: {len(manifest.expected())} files expected, {len(problems)} problems")
    return not problems


def main(argv):
    if argv == ["--check"]:
        sys.exit(0 if check() else 1)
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
    if not check():
        sys.exit(1)


if __name__ == "__main__":
    main(sys.argv[1:])
