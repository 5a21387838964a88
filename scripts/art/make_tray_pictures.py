#!/usr/bin/env python3
"""Draws the tray's pictures under resource/Image/Icon/.

- device and connection glyphs for the tray menu's rows (24 x 24, in the line
  style and the inks of the theme pictures, a "_day" and a "_dark" version);
- the menu's battery pictures by level (27 x 18: full, 30 and 20 per cent);
- the tray icon's battery pictures (1024 x 1024 .ico, one PNG entry each):
  a battery filled in the level's colour, left empty in the middle for the
  digits the program draws on it, and the charging picture with its bolt.

Needs python3 and rsvg-convert.
"""

import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_theme_pictures as theme  # noqa: E402

ICON_DIR = os.path.join(theme.ROOT, "resource", "Image", "Icon")

GREEN = "#00D897"
ORANGE = "#FF9900"
RED = "#ED2020"
OUTLINE = "#878B95"


def g_headphone(c):
    return (theme.path("M5 14.5V12a7 7 0 0 1 14 0v2.5", c)
            + theme.rect(4, 13.5, 4, 6.5, 1.6, c) + theme.rect(16, 13.5, 4, 6.5, 1.6, c))


# File base names and their glyphs; the dark headset picture keeps the
# capital the program asks for.
GLYPHS = [
    (("device_keyboard_day", "device_keyboard_dark"), theme.g_keyboard),
    (("device_headphone_day", "device_headPhone_dark"), g_headphone),
    (("device_mouse_day", "device_mouse_dark"), theme.g_mouse),
    (("image_wireless_day", "image_wireless_dark"), theme.g_wireless),
    (("image_ble_day", "image_ble_dark"), theme.g_bluetooth),
    (("image_wired_day", "image_wired_dark"), theme.g_plug),
]

# Menu battery pictures: how full and in which colour.
MENU_BATTERIES = {"100battery_image": (1.0, GREEN), "30battery_image": (0.3, ORANGE), "20battery_image": (0.2, RED)}


def menu_battery(fraction, colour):
    body = theme.rect(1.5, 2.5, 21, 13, 3, OUTLINE, 1.6) + theme.path("M25 7v4", OUTLINE, 2)
    fill = '<rect x="3.5" y="4.5" width="%.2f" height="9" rx="1.5" fill="%s"/>' % (17 * fraction, colour)
    return theme.svg((27, 18), body + fill)


def tray_battery(colour, bolt):
    """The 1024 x 1024 tray picture: the body centred on the digits' square."""
    shade = "#000000"
    body = ('<rect x="80" y="250" width="840" height="524" rx="128" fill="%s" stroke="%s" stroke-opacity="0.18" '
            'stroke-width="28"/>' % (colour, shade)
            + '<rect x="936" y="402" width="64" height="220" rx="32" fill="%s"/>' % colour)
    if bolt:
        body += ('<path d="M560 300 380 540h140l-60 190 190-260H510z" fill="#FFFFFF" stroke="#FFFFFF" '
                 'stroke-width="24" stroke-linejoin="round"/>')
    return theme.svg((1024, 1024), body)


TRAY_BATTERIES = {
    "100battery_image.ico": (GREEN, False),
    "30battery_image.ico": (ORANGE, False),
    "20battery_image.ico": (RED, False),
    "chargeBattery_image_day.ico": (GREEN, True),
}


def write_ico(target, svg):
    """One 32-bit entry holding a PNG, the form that allows 1024 pixels."""
    png = subprocess.run(["rsvg-convert", "-f", "png", "-w", "1024", "-h", "1024"], input=svg.encode(),
                         check=True, stdout=subprocess.PIPE).stdout
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(png), 6 + 16)
    with open(target, "wb") as out:
        out.write(header + entry + png)


def main():
    os.makedirs(ICON_DIR, exist_ok=True)
    for names, glyph in GLYPHS:
        for name, palette in zip(names, ("day", "dark")):
            with open(os.path.join(ICON_DIR, name + ".svg"), "w") as out:
                out.write(theme.svg((24, 24), glyph(theme.INKS[palette]["normal"])))
    for name, (fraction, colour) in MENU_BATTERIES.items():
        with open(os.path.join(ICON_DIR, name + ".svg"), "w") as out:
            out.write(menu_battery(fraction, colour))
    for name, (colour, bolt) in TRAY_BATTERIES.items():
        write_ico(os.path.join(ICON_DIR, name), tray_battery(colour, bolt))


if __name__ == "__main__":
    main()
