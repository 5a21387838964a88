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
licence goes along as TavixHangul-LICENSE.txt. Its bold, "Tavix Hangul
Bold" (a family of its own like the program's faces), is the same subset of
the family's drawn bold, NanumGothicBold.

Every run writes the same bytes: each face keeps its source's timestamps.

Needs python3-fonttools, fonts-inter and fonts-nanum.
"""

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

HANGUL_SOURCE = "/usr/share/fonts/truetype/nanum"
# Source file: file name, family name and subfamily of the subset.
HANGUL_FACES = {
    "NanumGothic.ttf": ("TavixHangul-Regular.ttf", "Tavix Hangul", "Regular"),
    "NanumGothicBold.ttf": ("TavixHangul-Bold.ttf", "Tavix Hangul Bold", "Bold"),
}
KOREAN_TRANSLATION = os.path.join(ROOT, "resource", "translations", "TavixDriver_ko_KR.ts")


def rename(font, family, subfamily="Regular"):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in TYPOGRAPHIC_NAMES:
            names.removeNames(nameID=record.nameID)
    postscript = family.replace(" ", "")
    for name_id, text in ((1, family), (2, subfamily), (4, family), (6, postscript)):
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


def make_hangul(characters, source, target, family, subfamily):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = TTFont(os.path.join(HANGUL_SOURCE, source), recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    names = font["name"]
    names.names = [record for record in names.names if record.nameID in (0, 13, 14)]
    rename(font, family, subfamily)
    font.save(os.path.join(TARGET, target))


def main():
    os.makedirs(TARGET, exist_ok=True)
    for file_name, family in FACES.items():
        font = TTFont(os.path.join(SOURCE, file_name), recalcTimestamp=False)
        rename(font, family)
        font.save(os.path.join(TARGET, file_name))
    shutil.copy("/usr/share/doc/fonts-inter/copyright", os.path.join(TARGET, "Inter-LICENSE.txt"))
    characters = sorted(korean_characters())
    for source, (target, family, subfamily) in HANGUL_FACES.items():
        make_hangul(characters, source, target, family, subfamily)
    shutil.copy("/usr/share/doc/fonts-nanum/copyright", os.path.join(TARGET, "TavixHangul-LICENSE.txt"))


if __name__ == "__main__":
    main()
