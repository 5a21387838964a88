#!/usr/bin/env python3
"""Draws the main window's own pictures that the theme files do not name.

- the user button of the title bar, signed out and signed in, per state
  (normal, hover, clicked) and palette: resource/Image/TitleView/
  user_<logout|login>_<state>_<day|dark>.svg;
- the home page's picture while no device is connected (240 x 160):
  resource/Image/Home/no_device_<day|dark>.svg;
- the device page's picture for a module it cannot show yet (240 x 160): a
  page still being laid out, with a clock, and no device in it:
  resource/Image/Home/module_pending_<day|dark>.svg.

Line style and inks are those of the theme pictures. Needs python3.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_theme_pictures as theme  # noqa: E402

IMAGE_DIR = theme.IMAGE_DIR
STATES = {"normal": "normal", "hover": "hover", "clicked": "active"}


def user(signed_in, ink):
    body = theme.g_user(ink)
    if signed_in:
        body += theme.circle(18.5, 18.5, 3.5, theme.ACCENT, fill=theme.ACCENT)
        body += theme.path("M17 18.6l1.1 1.1 2-2.1", "#FFFFFF", 1.2)
    return theme.svg((24, 24), body)


def no_device(inks):
    line = inks["normal"]
    soft = inks["soft"]
    body = ('<ellipse cx="120" cy="148" rx="64" ry="5" fill="%s" opacity="0.6"/>' % inks["line"]
            + '<circle cx="120" cy="76" r="62" fill="%s"/>' % soft
            + '<g transform="translate(52 40) scale(3.2)">%s</g>' % theme.g_keyboard(line)
            + '<g transform="translate(118 56) scale(2.6)">%s</g>' % theme.g_mouse(line)
            + theme.path("M150 62c0-18 20-18 24-34", line, 2.4)
            + theme.circle(184, 30, 10, theme.ACCENT, fill=theme.ACCENT)
            + theme.path("M184 24v7M184 35.5v.5", "#FFFFFF", 2.6))
    return theme.svg((240, 160), body)


def module_pending(inks):
    line = inks["normal"]
    body = ('<ellipse cx="120" cy="148" rx="64" ry="5" fill="%s" opacity="0.6"/>' % inks["line"]
            + '<circle cx="120" cy="76" r="62" fill="%s"/>' % inks["soft"]
            + theme.rect(70, 36, 100, 84, 8, line, fill=inks["panel"])
            + theme.rect(70, 36, 100, 84, 8, line, 2.4)
            + theme.path("M70 54h100", line, 2.4)
            + theme.path("M84 72h44M84 86h60M84 100h32", inks["line"], 5)
            + theme.circle(170, 112, 20, theme.ACCENT, fill=theme.ACCENT)
            + theme.path("M170 101v12l8 5", "#FFFFFF", 3))
    return theme.svg((240, 160), body)


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(content)


def main():
    for palette in ("day", "dark"):
        inks = theme.INKS[palette]
        for state, ink in STATES.items():
            for signed_in, word in ((False, "logout"), (True, "login")):
                write(os.path.join(IMAGE_DIR, "TitleView", "user_%s_%s_%s.svg" % (word, state, palette)),
                      user(signed_in, inks[ink]))
        write(os.path.join(IMAGE_DIR, "Home", "no_device_%s.svg" % palette), no_device(inks))
        write(os.path.join(IMAGE_DIR, "Home", "module_pending_%s.svg" % palette), module_pending(inks))


if __name__ == "__main__":
    main()
