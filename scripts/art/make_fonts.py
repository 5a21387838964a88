#!/usr/bin/python3
"""Copies the program's typefaces into resource/Font/.

The program names its faces one by one (a light, regular, medium, bold and
heavy text face, and a medium, bold italic and black italic face for
figures); each loaded face must therefore be a family of its own, so that a
text picks the face by family name alone. The faces come from Debian's
fonts-inter (SIL Open Font License 1.1, no reserved font name); each copy
gets its own family name, and the licence goes along as Inter-LICENSE.txt.

Inter has no Hangul, and a desktop may have no face that has: the Korean
texts (the language's own name in the language list, the Korean
translation) fall back on a subset of NanumGothic from Debian's
fonts-nanum (SIL Open Font License 1.1): the 2350 syllables of KS X 1001,
the compatibility jamo and every character of the Korean translation.
Nanum is a reserved font name, so the subset is named "Tavix Hangul"; its
licence goes along as TavixHangul-LICENSE.txt. The subset has one weight,
so its bold, "Tavix Hangul Bold" (weight 700, a family of its own like the
program's faces), is made here from it by moving every outline out by half
the added stroke width.

Needs python3-fonttools, fonts-inter and fonts-nanum.
"""

import math
import os
import re
import shutil

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOURCE = "/usr/share/fonts/opentype/inter"
TARGET = os.path.join(ROOT, "resource", "Font")

# File name: family name of the copy.
FACES = {
    "Inter-Light.otf": "Inter Light",
    "Inter-Regular.otf": "Inter Regular",
    "Inter-Medium.otf": "Inter Medium",
    "Inter-Bold.otf": "Inter Bold",
    "Inter-Black.otf": "Inter Black",
    "InterDisplay-Medium.otf": "Inter Display Medium",
    "InterDisplay-BoldItalic.otf": "Inter Display Bold Italic",
    "InterDisplay-BlackItalic.otf": "Inter Display Black Italic",
}

TYPOGRAPHIC_NAMES = (16, 17, 21, 22)

HANGUL_SOURCE = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"
HANGUL_FILE = "TavixHangul-Regular.ttf"
HANGUL_BOLD_FILE = "TavixHangul-Bold.ttf"
HANGUL_FAMILY = "Tavix Hangul"
HANGUL_BOLD_FAMILY = "Tavix Hangul Bold"
# Added stem width, in thousandths of the em: the regular's stems are about
# 80, a bold's about 120.
HANGUL_BOLDEN = 40
KOREAN_TRANSLATION = os.path.join(ROOT, "resource", "translations", "TavixDriver_ko_KR.ts")


def rename(font, family):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in TYPOGRAPHIC_NAMES:
            names.removeNames(nameID=record.nameID)
    postscript = family.replace(" ", "")
    for name_id, text in ((1, family), (2, "Regular"), (4, family), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        top = font["CFF "].cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = family
        font["CFF "].cff.fontNames = [postscript]


def ks_x_1001_syllables():
    """The Hangul syllables of KS X 1001, rows 0xB0-0xC8 of EUC-KR."""
    syllables = set()
    for lead in range(0xB0, 0xC9):
        for trail in range(0xA1, 0xFF):
            try:
                syllables.add(bytes((lead, trail)).decode("euc-kr"))
            except UnicodeDecodeError:
                pass
    return syllables


def korean_characters():
    characters = ks_x_1001_syllables() | {chr(c) for c in range(0x3131, 0x318F)} | set("한국어")
    with open(KOREAN_TRANSLATION, encoding="utf-8") as ts:
        for text in re.findall(r"<translation[^>]*>(.*?)</translation>", ts.read(), re.S):
            characters |= {c for c in text if ord(c) >= 0x1100}
    return characters


def make_hangul():
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = TTFont(HANGUL_SOURCE)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in korean_characters()])
    subsetter.subset(font)
    names = font["name"]
    names.names = [record for record in names.names if record.nameID in (0, 13, 14)]
    rename(font, HANGUL_FAMILY)
    font.save(os.path.join(TARGET, HANGUL_FILE))
    shutil.copy("/usr/share/doc/fonts-nanum/copyright", os.path.join(TARGET, "TavixHangul-LICENSE.txt"))


def unit(dx, dy):
    length = math.hypot(dx, dy)
    return (dx / length, dy / length) if length else (0.0, 0.0)


def contours(glyph):
    start = 0
    for end in glyph.endPtsOfContours:
        yield range(start, end + 1)
        start = end + 1


def contour_area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def neighbour(points, i, step):
    """The next point along the contour that lies elsewhere than point i."""
    for k in range(1, len(points)):
        other = points[(i + step * k) % len(points)]
        if other != points[i]:
            return other
    return points[i]


def bolden_contour(points, half, outward):
    """Moves each point so both edges at it move `half` units outward."""
    moved = []
    for i, (x, y) in enumerate(points):
        px, py = neighbour(points, i, -1)
        nx, ny = neighbour(points, i, 1)
        ix, iy = unit(x - px, y - py)
        ox, oy = unit(nx - x, ny - y)
        # Outward normals of the incoming and outgoing edges.
        n1 = (outward * iy, -outward * ix)
        n2 = (outward * oy, -outward * ox)
        cosine = n1[0] * n2[0] + n1[1] * n2[1]
        # At a hairpin turn the point would shoot off: it stays near its place.
        scale = half / (1 + cosine) if cosine > -0.9 else half / 2
        moved.append((x + (n1[0] + n2[0]) * scale, y + (n1[1] + n2[1]) * scale))
    return moved


def bolden_glyph(glyph, half):
    if glyph.numberOfContours <= 0:
        return
    coordinates = list(glyph.coordinates)
    rings = [[coordinates[i] for i in ring] for ring in contours(glyph)]
    # Filled area lies right of the path where the outer rings run
    # clockwise, as TrueType's do; outward is then to the left.
    outward = 1 if sum(contour_area(ring) for ring in rings) > 0 else -1
    moved = [p for ring in rings for p in bolden_contour(ring, half, outward)]
    for i, (x, y) in enumerate(moved):
        glyph.coordinates[i] = (round(x), round(y))
    if hasattr(glyph, "program"):
        glyph.program.fromBytecode(b"")


def name_bold(font, family):
    rename(font, family)
    os2 = font["OS/2"]
    os2.usWeightClass = 700
    os2.fsSelection = (os2.fsSelection & ~(1 << 6)) | (1 << 5)
    font["head"].macStyle |= 1


def make_hangul_bold():
    """The bold of the Hangul subset. Advances stay as they are, so a text
    takes the same room in either weight; hinting goes, as it was made for
    the regular outlines."""
    font = TTFont(os.path.join(TARGET, HANGUL_FILE))
    glyphs = font["glyf"]
    for name in font.getGlyphOrder():
        bolden_glyph(glyphs[name], HANGUL_BOLDEN / 2 * font["head"].unitsPerEm / 1000)
    for table in ("fpgm", "prep", "cvt "):
        if table in font:
            del font[table]
    name_bold(font, HANGUL_BOLD_FAMILY)
    font.save(os.path.join(TARGET, HANGUL_BOLD_FILE))


def main():
    os.makedirs(TARGET, exist_ok=True)
    for file_name, family in FACES.items():
        font = TTFont(os.path.join(SOURCE, file_name))
        rename(font, family)
        font.save(os.path.join(TARGET, file_name))
    shutil.copy("/usr/share/doc/fonts-inter/copyright", os.path.join(TARGET, "Inter-LICENSE.txt"))
    make_hangul()
    make_hangul_bold()


if __name__ == "__main__":
    main()
