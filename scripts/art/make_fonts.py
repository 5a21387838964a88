#!/usr/bin/python3
"""Copies the program's typefaces into resource/Font/.

The program names its faces one by one (a light, regular, medium, bold and
heavy text face, and a medium, bold italic and black italic face for
figures); each loaded face must therefore be a family of its own, so that a
text picks the face by family name alone. The faces come from Debian's
fonts-inter (SIL Open Font License 1.1, no reserved font name); each copy
gets its own family name, and the licence goes along as Inter-LICENSE.txt.

Needs python3-fonttools and fonts-inter.
"""

import os
import shutil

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


def main():
    os.makedirs(TARGET, exist_ok=True)
    for file_name, family in FACES.items():
        font = TTFont(os.path.join(SOURCE, file_name))
        rename(font, family)
        font.save(os.path.join(TARGET, file_name))
    shutil.copy("/usr/share/doc/fonts-inter/copyright", os.path.join(TARGET, "Inter-LICENSE.txt"))


if __name__ == "__main__":
    main()
