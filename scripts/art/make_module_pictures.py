#!/usr/bin/env python3
"""Draws the module pictures of the device page's bottom bar.

Each module has its own glyph, the same on every device type: the keyboard's
and the mouse's Remap share one, so do their Performance and every settings
module. Per glyph three files under resource/Image/Function/:
<name>_normal.svg (both palettes), <name>_pressed_day.svg and
<name>_pressed_dark.svg. Line style is that of the theme pictures.

Needs python3.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_theme_pictures as theme  # noqa: E402

FUNCTION_DIR = os.path.join(theme.IMAGE_DIR, "Function")
INKS = {"normal": "#949EA6", "pressed_day": theme.ACCENT, "pressed_dark": theme.INKS["dark"]["active"]}
path, circle, rect = theme.path, theme.circle, theme.rect


def g_gear(c):
    """A cog: eight flat teeth round a ring, with a hole."""
    points = []
    for i in range(8):
        a = math.radians(i * 45)
        for da, r in ((-13, 6.6), (-8, 9), (8, 9), (13, 6.6)):
            points.append((12 + r * math.cos(a + math.radians(da)), 12 + r * math.sin(a + math.radians(da))))
    d = "M" + "L".join("%.2f %.2f" % p for p in points) + "Z"
    return path(d, c) + circle(12, 12, 2.6, c)


def g_bulb(c):
    return (path("M9 17.5h6M10 20.5h4M12 3.5a5.5 5.5 0 0 0-3.2 10c.7.6 1.2 1.4 1.2 2.3v1.7h4v-1.7c0-.9.5-1.7"
                 " 1.2-2.3A5.5 5.5 0 0 0 12 3.5z", c)
            + path("M12 7v2.5M10.5 9.5 12 11l1.5-1.5", c, 1.2))


def g_gauge(c):
    return (path("M4.2 16.5a8.5 8.5 0 1 1 15.6 0", c) + path("M12 14.5l4-5", c, 1.8)
            + circle(12, 14.5, 1.4, c, fill=c) + path("M7 9.5l.8.8M12 6.5v1.2M17 9.5l-.8.8", c))


def g_remap(c):
    return (rect(3.5, 11.5, 9, 9, 2, c) + path("M6.5 16h3", c)
            + path("M13 6.5h5.5v5.5M18.5 6.5 13 12", c))


def g_sliders(c):
    return (path("M6 4v16M12 4v16M18 4v16", c)
            + rect(4, 13, 4, 3, 1, c, fill=c) + rect(10, 7, 4, 3, 1, c, fill=c) + rect(16, 15, 4, 3, 1, c, fill=c))


def g_travel(c):
    return rect(6.5, 3.5, 11, 8, 2, c) + path("M12 13.5v6M9.5 17l2.5 2.5 2.5-2.5M5 20.5h14", c)


def g_reticle(c):
    return circle(12, 12, 7, c) + path("M12 2.5v4M12 17.5v4M2.5 12h4M17.5 12h4", c) + circle(12, 12, 1.3, c, fill=c)


def g_screen(c):
    return rect(3.5, 4.5, 17, 12, 2, c) + path("M9 20h6M12 16.5V20", c)


def g_picture(c):
    return rect(3.5, 4.5, 17, 15, 2, c) + path("M6.5 16.5l4-4 3 3 2-2 2.5 2.5", c) + circle(15.5, 8.5, 1.3, c)


def g_play(c):
    return rect(3.5, 4.5, 17, 15, 3, c) + path("M10 9v6l5-3z", c)


def g_speaker(c):
    return path("M4.5 9.5h3l4.5-4v13l-4.5-4h-3z", c) + path("M15 9a4 4 0 0 1 0 6M17.5 6.5a7.5 7.5 0 0 1 0 11", c)


def g_surround(c):
    return (circle(12, 12, 2.2, c) + path("M7.8 7.8a6 6 0 0 0 0 8.4M16.2 7.8a6 6 0 0 1 0 8.4", c)
            + path("M5 5a10 10 0 0 0 0 14M19 5a10 10 0 0 1 0 14", c))


def g_microphone(c):
    return rect(9, 3.5, 6, 11, 3, c) + path("M6 11.5a6 6 0 0 0 12 0M12 17.5v3M9 20.5h6", c)


def g_equaliser(c):
    return path("M5 19.5v-6M9.5 19.5v-13M14.5 19.5v-9M19 19.5v-4", c, 2) + path("M3.5 19.5h17", c)


def g_cross_screen(c):
    return (rect(2.5, 5.5, 8, 6, 1.5, c) + rect(13.5, 5.5, 8, 6, 1.5, c)
            + path("M5 16.5h14M16.5 14l2.5 2.5-2.5 2.5", c))


# Picture name (the module's "img") to glyph.
MODULES = {
    "lighting": g_bulb,
    "performance": g_gauge,
    "mousePerformance": g_gauge,
    "remap": g_remap,
    "mouseRemap": g_remap,
    "parameter": g_sliders,
    "setting": g_gear,
    "travel": g_travel,
    "dpi": g_reticle,
    "screen": g_screen,
    "screenDevice": g_picture,
    "playShow": g_play,
    "audio": g_speaker,
    "surround": g_surround,
    "microphone": g_microphone,
    "soundEffects": g_equaliser,
    "mouseCrossScreen": g_cross_screen,
}


def main():
    for name, glyph in MODULES.items():
        for state, ink in INKS.items():
            with open(os.path.join(FUNCTION_DIR, "%s_%s.svg" % (name, state)), "w", encoding="utf-8") as out:
                out.write(theme.svg((24, 24), glyph(ink)))
    print("%d pictures" % (len(MODULES) * len(INKS)))


if __name__ == "__main__":
    main()
