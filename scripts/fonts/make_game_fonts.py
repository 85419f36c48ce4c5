#!/usr/bin/python3
"""The game's own fonts: the Simplified Chinese faces of Debian's Noto Sans
CJK, cut down to the characters the game's texts use, under a family name of
their own. A start opens these small files instead of the 20 MB collections,
which costs a fraction of the memory; every glyph is drawn exactly as from
the full font, and a character they lack (a name the player types) is drawn
from the full font installed on the system.

    make_game_fonts.py OUT_DIR TEXT_DIR...

Reads every text of the TEXT_DIRs (content files and sources), writes
OUT_DIR/VeltranoSans-Regular.otf, -Bold.otf and the fonts' licence. When the
characters are those of the last run the fonts are left as they are.
"""
import pathlib
import shutil
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTCollection

FAMILY = "Veltrano Sans"
SOURCE_FAMILY = "Noto Sans CJK SC"
SOURCES = {
    "Regular": pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"),
    "Bold": pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"),
}
LICENCE = pathlib.Path("/usr/share/doc/fonts-noto-cjk/copyright")
TEXT_SUFFIXES = {".json", ".cfg", ".txt", ".cpp", ".h"}


def characters(text_dirs):
    # Every printable ASCII character, so that numbers and Latin names never
    # fall back to another font, and every other character the texts use.
    chars = {chr(c) for c in range(0x20, 0x7F)}
    # And the Latin-1 letters with Œ and œ, which fontconfig asks of a font
    # that writes English: Qt then takes the fonts for Latin ones and opens
    # one face per size for Chinese and Latin text alike, not one for each.
    chars.update(chr(c) for c in range(0xA0, 0x100))
    chars.update("\u0152\u0153")
    for root in text_dirs:
        for path in sorted(pathlib.Path(root).rglob("*")):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                text = path.read_text(encoding="utf-8", errors="ignore")
                chars.update(c for c in text if ord(c) > 0x7F and unicodedata.category(c) not in ("Cc", "Cs"))
    return "".join(sorted(chars))


def simplified_chinese_face(collection):
    for font in collection.fonts:
        if font["name"].getDebugName(1) == SOURCE_FAMILY:
            return font
    raise SystemExit(f"make_game_fonts: no {SOURCE_FAMILY} face in the collection")


def rename(font, style):
    # A family of its own, so the system's full font stays what it is.
    postscript = f"{FAMILY}-{style}".replace(" ", "")
    names = font["name"]
    names.names = [r for r in names.names if r.nameID not in (1, 3, 4, 6, 16, 17)]
    for name_id, text in ((1, FAMILY), (2, style), (3, postscript), (4, f"{FAMILY} {style}"), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    for field, value in (("FullName", f"{FAMILY} {style}"), ("FamilyName", FAMILY)):
        if hasattr(top, field):
            setattr(top, field, value)


def lay_first(font, text):
    # The glyphs of the first screen's texts are laid side by side at the
    # front of the outlines, so that the first frame reads a few pages of the
    # font instead of pages from all over it. Every glyph keeps its outline.
    cmap = font.getBestCmap()
    order = font.getGlyphOrder()
    first = [cmap[ord(c)] for c in dict.fromkeys(text) if ord(c) in cmap and cmap[ord(c)] != order[0]]
    chosen = set(first)
    new_order = [order[0]] + first + [g for g in order[1:] if g not in chosen]
    for tag in font.keys():
        font[tag]  # every table read while the glyph ids are the old ones
    top = font["CFF "].cff.topDictIndex[0]
    # Each outline read once with its own private dictionary, looked up by
    # its old id, before the ids change.
    font_dicts = {name: top.FDSelect[gid] for gid, name in enumerate(order)}
    for name in order:
        top.CharStrings[name]
    font.setGlyphOrder(new_order)
    top.charset = new_order
    top.FDSelect.gidArray = [font_dicts[name] for name in new_order]


def first_screen_text(text_dirs):
    # The main menu's texts, the first a start shows.
    for root in text_dirs:
        menu = pathlib.Path(root) / "game" / "start" / "main_menu.cpp"
        if menu.is_file():
            return "".join(c for c in menu.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return ""


def make_face(style, source, chars, first, out):
    font = simplified_chinese_face(TTCollection(str(source)))
    options = subset.Options()  # outlines, hints and metrics as they are
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=chars)
    subsetter.subset(font)
    rename(font, style)
    lay_first(font, first)
    partial = out.with_suffix(".part")
    font.save(str(partial))
    partial.replace(out)


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    out_dir = pathlib.Path(argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    chars = characters(argv[2:])
    first = first_screen_text(argv[2:])
    stamp = out_dir / "characters.txt"
    outputs = {style: out_dir / f"VeltranoSans-{style}.otf" for style in SOURCES}
    made_for = chars + "\n" + first
    if stamp.exists() and stamp.read_text(encoding="utf-8") == made_for and all(p.exists() for p in outputs.values()):
        for path in (*outputs.values(), stamp):
            path.touch()
        return
    for style, source in SOURCES.items():
        make_face(style, source, chars, first, outputs[style])
    shutil.copyfile(LICENCE, out_dir / "LICENCE-fonts.txt")
    stamp.write_text(made_for, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
