#!/usr/bin/env python3
"""Draws the mouse seen from above for the mouse pages (220 x 200, the frame
the device profiles' "layout" positions are given in), per palette:
resource/Image/Mouse/mouse_top_<day|dark>.svg.

The body is shaded so that it reads on both backgrounds; the buttons the
profiles name (left, right, wheel, the two side buttons) are drawn where
their labels point. Inks are those of the theme pictures. Needs python3.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_theme_pictures as theme  # noqa: E402

SIZE = (220, 200)
# Body fill from the top edge to the bottom edge, outline, seams, shine.
SHADES = {
    "day": {"top": "#FFFFFF", "bottom": "#D8DCE3", "outline": "#A6A9B2", "seam": "#BCBFC8", "shine": "#FFFFFF",
            "wheel": theme.ACCENT},
    "dark": {"top": "#3E4047", "bottom": "#1E2024", "outline": "#6B6E77", "seam": "#52555D", "shine": "#6B6E77",
             "wheel": "#97B9FF"},
}

BODY = ("M110 6C78 6 58 26 56 62L52 120C50 162 74 194 110 194"
        "C146 194 170 162 168 120L164 62C162 26 142 6 110 6z")
SEAMS = "M110 8V22M110 60V70M57 70C80 76 140 76 163 70"
SIDE_BUTTONS = [(51, 112, 6, 24), (50, 140, 6, 24)]


def mouse(palette):
    shade = SHADES[palette]
    gradient = ('<defs><linearGradient id="body" x1="0" y1="0" x2="0" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
                % (shade["top"], shade["bottom"]))
    shadow = '<ellipse cx="110" cy="194" rx="52" ry="5" fill="%s" opacity="0.5"/>' % shade["seam"]
    body = '<path d="%s" fill="url(#body)" stroke="%s" stroke-width="2"/>' % (BODY, shade["outline"])
    seams = theme.path(SEAMS, shade["seam"], 2)
    wheel = theme.rect(104, 26, 12, 30, 6, shade["wheel"], 2) + theme.path("M110 34v14", shade["wheel"], 2)
    sides = "".join(theme.rect(x, y, w, h, 3, shade["outline"], 1.6, fill=shade["seam"]) for x, y, w, h in SIDE_BUTTONS)
    shine = theme.path("M74 96C72 130 84 164 104 180", shade["shine"], 3)
    return theme.svg(SIZE, gradient + shadow + body + seams + sides + wheel + '<g opacity="0.5">%s</g>' % shine)


def main():
    for palette in SHADES:
        path = os.path.join(theme.IMAGE_DIR, "Mouse", "mouse_top_%s.svg" % palette)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(mouse(palette))


if __name__ == "__main__":
    main()
