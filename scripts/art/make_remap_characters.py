#!/usr/bin/env python3
"""Draws the remap characters: the pictures of the key functions.

Writes resource/Image/Function/Remap/Characters/<name>_day.svg for the light
theme and <name>_dark.svg for the dark one, for each picture the key-code
table (resource/DeviceProfile/keycode.json) names and for the profile keys,
which also have a "_disabled" look. Each function gets a drawing of its own,
in the line style of the theme pictures (make_theme_pictures.py); the few
words and figures are written in the program's bold face, "Inter Bold".

Run it after adding a picture to the key-code table: a name it has no
drawing for stops it.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_theme_pictures import (circle, g_copy, g_disabled, g_envelope, g_home, g_lock,  # noqa: E402
                                 g_moon, g_mouse, g_power, g_priority, g_refresh_arrow, path, rect, svg)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TARGET = os.path.join(ROOT, "resource", "Image", "Function", "Remap", "Characters")
KEY_CODES = os.path.join(ROOT, "resource", "DeviceProfile", "keycode.json")

# Line and accent per look; the accent marks the part of the mouse a
# function stands for.
INKS = {
    "day": {"line": "#3B3D41", "accent": "#205EFF"},
    "dark": {"line": "#C9CDD2", "accent": "#97B9FF"},
    "disabled_day": {"line": "#B4BAC0", "accent": "#B4BAC0"},
    "disabled_dark": {"line": "#5C6068", "accent": "#5C6068"},
}
FACE = "Inter Bold"


def solid(d, c):
    """A filled shape with softened corners."""
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="1" stroke-linejoin="round"/>' % (d, c, c)


def words(x, y, size, text, c):
    return ('<text x="%s" y="%s" text-anchor="middle" font-family="%s" font-size="%s" fill="%s">%s</text>'
            % (x, y, FACE, size, c, text))


# ------------------------------------------------------------ the drawings --
# Each takes the look's inks and returns the body of a 24 x 24 picture.


def profile_frame(c):
    return '<rect x="3" y="3" width="18" height="18" rx="4" fill="none" stroke="%s" stroke-width="1.5"/>' % c


def profile_number(n):
    return lambda ink: profile_frame(ink["line"]) + words(12, 16.5, 12, n, ink["line"])


def profile_step(d):
    def draw(ink):
        c = ink["line"]
        return profile_frame(c) + ('<path d="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" '
                                   'stroke-linejoin="round"/>' % (d, c))
    return draw


def previous_track(ink):
    c = ink["line"]
    return path("M5.5 7v10", c, 1.8) + solid("M12.5 7.5 7.5 12l5 4.5z", c) + solid("M18.5 7.5 13.5 12l5 4.5z", c)


def next_track(ink):
    c = ink["line"]
    return path("M18.5 7v10", c, 1.8) + solid("M5.5 7.5 10.5 12l-5 4.5z", c) + solid("M11.5 7.5 16.5 12l-5 4.5z", c)


def play_pause(ink):
    c = ink["line"]
    return solid("M4.5 6.5 12 12l-7.5 5.5z", c) + path("M15.5 7v10M19.5 7v10", c, 2)


def stop(ink):
    return rect(6.5, 6.5, 11, 11, 2, None, fill=ink["line"])


def speaker(c):
    return path("M4 9.5h3l4.5-3.8v12.6L7 14.5H4z", c)


def volume(mark):
    return lambda ink: speaker(ink["line"]) + path(mark, ink["line"])


def music(ink):
    c = ink["line"]
    return path("M9.2 17.2V6.2l9.8-2.2v11", c) + circle(7, 17.2, 2.3, None, fill=c) + circle(16.8, 15, 2.3, None,
                                                                                               fill=c)


def calculator(ink):
    c = ink["line"]
    keys = "".join("M%s %sh.01" % (x, y) for y in (13, 16.5) for x in (9, 12, 15))
    return rect(5.5, 3.5, 13, 17, 2.5, c) + rect(8, 6, 8, 3.5, 1, c, 1.4) + path(keys, c, 2.2)


def computer(ink):
    c = ink["line"]
    return rect(3.5, 4, 17, 12, 2, c) + path("M12 16v3.5M8 19.5h8", c)


def magnifier(mark):
    def draw(ink):
        c = ink["line"]
        return circle(10.5, 10.5, 6, c) + path("M15 15l5 5" + mark, c)
    return draw


def round_arrow(d):
    return lambda ink: circle(12, 12, 8.5, ink["line"]) + path(d, ink["line"])


def cross(ink):
    return path("M6.5 6.5l11 11M17.5 6.5l-11 11", ink["line"], 2)


def sun_sign(mark):
    def draw(ink):
        c = ink["line"]
        rays = "M9.5 7.5v-1.8M9.5 20.5v1.8M3 14H1.2M16 14h1.8M4.9 9.4l-1.3-1.3M14.1 18.6l1.3 1.3M4.9 18.6l-1.3 1.3" \
               "M14.1 9.4l1.3-1.3"
        return circle(9.5, 14, 3.5, c) + path(rays, c) + path(mark, c, 1.8)
    return draw


def backlight_sign(mark):
    def draw(ink):
        c = ink["line"]
        key = rect(3.5, 11.5, 12, 9, 2.5, c) + path("M7 17h5", c)
        rays = "M9.5 4v3M4.5 6l1.5 2.2M14.5 6 13 8.2"
        return key + path(rays, c) + path(mark, c, 1.8)
    return draw


def mouse_part(d):
    def draw(ink):
        return g_mouse(ink["line"]) + '<path d="%s" fill="%s"/>' % (d, ink["accent"])
    return draw


def roller(wheel, arrow):
    def draw(ink):
        c = ink["line"]
        x, y = wheel
        return rect(x, y, 6, 12, 3, c) + path("M%s %sv3" % (x + 3, y + 3), c) + path(arrow, ink["accent"], 1.8)
    return draw


def pointer_move(direction):
    # The arm the pointer moves along, in the accent; the other three short.
    arms = {"up": "M12 12V3.5M9 6.5l3-3 3 3", "down": "M12 12v8.5M9 17.5l3 3 3-3",
            "left": "M12 12H3.5M6.5 9l-3 3 3 3", "right": "M12 12h8.5M17.5 9l3 3-3 3"}
    stubs = {"up": "M10 5.5l2-2 2 2", "down": "M10 18.5l2 2 2-2", "left": "M5.5 10l-2 2 2 2",
             "right": "M18.5 10l2 2-2 2"}

    def draw(ink):
        c = ink["line"]
        others = "".join(d for name, d in stubs.items() if name != direction)
        return circle(12, 12, 1.8, None, fill=c) + path(others, c) + path(arms[direction], ink["accent"], 1.8)
    return draw


def window_with(mark, width=1.6):
    def draw(ink):
        c = ink["line"]
        return rect(3, 4.5, 18, 15, 2.5, c) + path("M3 8.5h18", c) + path(mark, c, width)
    return draw


def show_desktop(ink):
    c = ink["line"]
    return rect(3, 4, 18, 15, 2.5, c) + path("M3 15.5h18", c) + path("M12 6.8v5.5M9.5 9.8l2.5 2.5 2.5-2.5", c)


def paste(ink):
    c = ink["line"]
    return path("M8.5 5H7a1.5 1.5 0 0 0-1.5 1.5v13A1.5 1.5 0 0 0 7 21h10a1.5 1.5 0 0 0 1.5-1.5v-13A1.5 1.5 0 0 0 17 "
                "5h-1.5", c) + rect(8.5, 3, 7, 4, 1.2, c) + path("M9 12h6M9 15.5h4", c)


def scissors(ink):
    c = ink["line"]
    return circle(7, 17, 2.6, c) + circle(17, 17, 2.6, c) + path("M8.8 15.1 17.5 3.5M15.2 15.1 6.5 3.5", c)


def select_all(ink):
    c = ink["line"]
    marquee = ('<rect x="3.5" y="3.5" width="17" height="17" rx="2.5" fill="none" stroke="%s" stroke-width="1.6" '
               'stroke-dasharray="3 2.2"/>' % c)
    return marquee + words(12, 16.2, 11, "A", c)


def battery_level(ink):
    c = ink["line"]
    bars = "".join(rect(x, 10, 2.6, 4, 0.6, None, fill=c) for x in (5.5, 9, 12.5))
    return rect(3, 7.5, 16, 9, 2, c) + path("M21 10.5v3", c, 2) + bars


def usb(ink):
    c = ink["line"]
    return (path("M12 3v15M9.8 5.4 12 3l2.2 2.4M12 14.5 7.5 11.5V9M12 12.5l4.5-2.5V8", c)
            + circle(7.5, 7.6, 1.4, None, fill=c) + rect(15.3, 5.3, 2.4, 2.4, 0.3, None, fill=c)
            + circle(12, 19.3, 1.9, None, fill=c))


def sleep(ink):
    c = ink["line"]
    return g_moon(c) + path("M14.5 3.5h4l-4 4.5h4", c, 1.4)


def plain(glyph):
    return lambda ink: glyph(ink["line"])


# Picture name: drawing. Names are the key-code table's, and the profile keys'.
DRAWINGS = {
    "pre_track": previous_track,
    "play_pause": play_pause,
    "next_track": next_track,
    "stop": stop,
    "volume_mute": volume("M15.5 9.5l5 5M20.5 9.5l-5 5"),
    "volume_increment": volume("M15 12h6M18 9v6"),
    "volume_decrement": volume("M15 12h6"),
    "music": music,
    "message": plain(g_envelope),
    "home": plain(g_home),
    "calculate": calculator,
    "PC": computer,
    "browser_search": magnifier(""),
    "browser_back": round_arrow("M16.5 12h-9M10.5 9l-3 3 3 3"),
    "browser_forward": round_arrow("M7.5 12h9M13.5 9l3 3-3 3"),
    "browser_fresh": plain(g_refresh_arrow),
    "browser_stop": cross,
    "browser_favorites": plain(g_priority),
    "power": plain(g_power),
    "sleep": sleep,
    "Brightness_In": sun_sign("M15.5 5.5h6M18.5 2.5v6"),
    "Brightness_De": sun_sign("M15.5 5.5h6"),
    "led_increment": backlight_sign("M16.5 7h5.5M19.25 4.25v5.5"),
    "led_decrement": backlight_sign("M16.5 7h5.5"),
    "Mouse left": mouse_part("M7.8 9V8.5a4.2 4.2 0 0 1 4.2-4.2V9z"),
    "Mouse right": mouse_part("M16.2 9V8.5A4.2 4.2 0 0 0 12 4.3V9z"),
    "Mouse middle": mouse_part("M11 5.5h2v3h-2z"),
    "Mouse forward": mouse_part("M4.6 10.5h2.4v3.5H4.6z"),
    "Mouse back": mouse_part("M4.6 15h2.4v3.5H4.6z"),
    "Roller forward": roller((9, 9), "M12 6.5V2.5M9.8 4.7 12 2.5l2.2 2.2"),
    "Roller back": roller((9, 3), "M12 17.5v4M9.8 19.3l2.2 2.2 2.2-2.2"),
    "Roller left": roller((14, 6), "M11 12H3.5M5.7 9.8 3.5 12l2.2 2.2"),
    "Roller right": roller((4, 6), "M13 12h7.5M18.3 9.8l2.2 2.2-2.2 2.2"),
    "mouse_py": pointer_move("up"),
    "mouse_ny": pointer_move("down"),
    "mouse_nx": pointer_move("left"),
    "mouse_px": pointer_move("right"),
    "Disable key": plain(g_disabled),
    "Close window": window_with("M9.5 11.5l5 5M14.5 11.5l-5 5"),
    "Run": window_with("M7 11.5l2.8 2.3L7 16.1M12 16.5h5"),
    "Lock computer": plain(g_lock),
    "Show desktop": show_desktop,
    "Zoom in": magnifier("M8 10.5h5M10.5 8v5"),
    "Zoom out": magnifier("M8 10.5h5"),
    "Copy": plain(g_copy),
    "Paste": paste,
    "Cut": scissors,
    "Select all": select_all,
    "Show Battery Level": battery_level,
    "24G-icon-9": usb,
    "previousProfile": profile_step("M14 8l-4 4 4 4"),
    "nextProfile": profile_step("M10 8l4 4-4 4"),
    "profile1": profile_number("1"),
    "profile2": profile_number("2"),
    "profile3": profile_number("3"),
    "profile4": profile_number("4"),
}

# Pictures with a look for a profile that has no name yet.
WITH_DISABLED = {"profile1", "profile2", "profile3", "profile4"}


def named_pictures():
    """The picture names the key-code table uses."""
    with open(KEY_CODES, encoding="utf-8") as source:
        keys = json.load(source)["key_code_default"]["key"]
    return {key["image"] for key in keys if key.get("image")}


def looks(name):
    names = ["day", "dark"]
    if name in WITH_DISABLED:
        names += ["disabled_day", "disabled_dark"]
    return names


def main():
    missing = sorted(named_pictures() - set(DRAWINGS))
    if missing:
        sys.exit("no drawing for %s" % ", ".join(missing))
    count = 0
    for name, draw in sorted(DRAWINGS.items()):
        for look in looks(name):
            with open(os.path.join(TARGET, "%s_%s.svg" % (name, look)), "w", encoding="utf-8") as out:
                out.write(svg((24, 24), draw(INKS[look])))
            count += 1
    print("%d pictures" % count)


if __name__ == "__main__":
    main()
