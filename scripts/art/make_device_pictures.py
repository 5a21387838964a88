#!/usr/bin/env python3
"""Draws the device pictures under resource/Image/Device/.

One shape per product family: a mouse, a keyboard drawn from its model's own
key layout (so each keyboard size gets its outline), a receiver, a headset, a
base station and a base station with a screen. Each picture name (a profile's
"image" "src") gets a plain picture and one per colour key ("_1", "_2", ...)
in the colour its profiles give that key.

Pictures are drawn at the size the home page shows them (420 x 300) and at
twice that for high-DPI screens ("@2x"), which Qt picks by itself. Bodies are
shaded with a light rim and a ground shadow so that black and white bodies
both read on the light and on the dark background.

Needs python3 and rsvg-convert (librsvg2-bin).
"""

import glob
import json
import os
import re
import subprocess

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PROFILE_DIR = os.path.join(ROOT, "resource", "DeviceProfile", "Device")
CATALOGUE = os.path.join(ROOT, "device", "core", "ModelData.cpp")
DEVICE_DIR = os.path.join(ROOT, "resource", "Image", "Device")

WIDTH, HEIGHT = 420, 300
ACCENT = "#205EFF"
# The plain picture's body, and the colour of a key no profile names.
PLAIN = "#3A3E46"
KEY_COLOURS = {1: "#1E1E1E", 2: "#F2F2F2", 3: "#7FA7C9"}

# Device types of the catalogue.
KEYBOARD, MOUSE, HEADSET, STATION, SCREEN_STATION, SCREEN_STATION_OTHER, RECEIVER = 0, 1, 3, 4, 5, 6, 7


# --------------------------------------------------------------- colours --


def rgb(colour):
    colour = colour.lstrip("#")[-6:]
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hex_of(values):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in values)


def mix(colour, other, amount):
    a, b = rgb(colour), rgb(other)
    return hex_of([x + (y - x) * amount for x, y in zip(a, b)])


def luminance(colour):
    r, g, b = rgb(colour)
    return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255


class Body:
    """The inks of one body colour: its face, light and dark shades, the rim
    that keeps it apart from either background, and the parts set into it."""

    def __init__(self, colour):
        dark = luminance(colour) < 0.45
        self.face = colour
        self.light = mix(colour, "#FFFFFF", 0.28 if dark else 0.5)
        self.shade = mix(colour, "#000000", 0.35 if dark else 0.14)
        self.rim = mix(colour, "#FFFFFF", 0.42) if dark else mix(colour, "#5C6270", 0.45)
        self.inset = mix(colour, "#000000", 0.5) if dark else mix(colour, "#000000", 0.22)
        self.cap = mix(colour, "#FFFFFF", 0.12) if dark else mix(colour, "#FFFFFF", 0.6)


# --------------------------------------------------------------- drawing --


def defs(body):
    return ("<defs>"
            '<linearGradient id="face" x1="0" y1="0" x2="0.8" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>'
            '<radialGradient id="gloss" cx="0.35" cy="0.25" r="0.6">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="ground" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#000000" stop-opacity="0.38"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>'
            "</defs>") % (body.light, body.face, body.shade)


def ground(cx, cy, rx, ry):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#ground)"/>' % (cx, cy, rx, ry)


def shape(d, body, width=2.2):
    """A body part: shaded face, a gloss and the rim."""
    return ('<path d="%s" fill="url(#face)"/><path d="%s" fill="url(#gloss)"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (d, d, d, body.rim, width))


def line(d, ink, width=2, opacity=1.0):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round" opacity="%g"/>' % (d, ink, width, opacity))


def rounded(x, y, w, h, r, fill, stroke=None, width=1.5):
    edge = ' stroke="%s" stroke-width="%g"' % (stroke, width) if stroke else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>' % (x, y, w, h, r, fill, edge)


def mouse(body, _):
    d = ("M210 22C258 22 282 66 282 128C282 208 266 278 210 278C154 278 138 208 138 128"
         "C138 66 162 22 210 22Z")
    return (ground(210, 282, 92, 14) + shape(d, body)
            + line("M210 26V118", body.inset, 2.4)
            + line("M142 120C178 134 242 134 278 120", body.inset, 2.4)
            + rounded(201, 58, 18, 40, 9, body.inset) + rounded(204, 62, 12, 32, 6, body.cap)
            + line("M204 72h12M204 80h12", body.inset, 1.4, 0.8)
            + line("M196 196h28", ACCENT, 3, 0.9))


def layout_rows(layout):
    """Key rectangles (x, y, w, h in key units) of a profile's layout."""
    keys, y = [], 0.0
    for row in layout:
        x = 0.0
        y += row[0].get("y", 0) if row else 0
        for key in row:
            x += key.get("x", 0)
            w, h = key.get("w", 1), key.get("h", 1)
            keys.append((x, y, w, h))
            x += w
        y += 1
    width = max(x + w for x, _, w, _ in keys)
    height = max(y + h for _, y, _, h in keys)
    return keys, width, height


def keyboard(body, layout):
    keys, units_w, units_h = layout_rows(layout)
    unit = min(380 / (units_w + 0.8), 210 / (units_h + 0.8))
    case_w, case_h = (units_w + 0.8) * unit, (units_h + 0.8) * unit
    left, top = (WIDTH - case_w) / 2, (HEIGHT - case_h) / 2 - 6
    case = ("M%g %gh%gq12 0 12 12v%gq0 12-12 12h-%gq-12 0-12-12v-%gq0-12 12-12z"
            % (left + 12, top, case_w - 24, case_h - 24, case_w - 24, case_h - 24))
    out = ground(WIDTH / 2, top + case_h + 6, case_w * 0.55, 12) + shape(case, body)
    out += rounded(left + 0.3 * unit, top + 0.3 * unit, case_w - 0.6 * unit, case_h - 0.6 * unit, 6, body.inset)
    gap = unit * 0.08
    for x, y, w, h in keys:
        kx, ky = left + (0.4 + x) * unit + gap, top + (0.4 + y) * unit + gap
        kw, kh = w * unit - 2 * gap, h * unit - 2 * gap
        out += rounded(kx, ky, kw, kh, unit * 0.14, body.face)
        out += rounded(kx + kw * 0.1, ky + kh * 0.08, kw * 0.8, kh * 0.7, unit * 0.1, body.cap)
    return out


def receiver(body, _):
    d = "M150 118h92q14 0 14 14v36q0 14-14 14h-92q-14 0-14-14v-36q0-14 14-14z"
    plug = rounded(256, 128, 40, 44, 3, "#C9CDD4", "#8A9099", 2) + rounded(266, 140, 8, 8, 1, "#6B717B") \
        + rounded(280, 140, 8, 8, 1, "#6B717B")
    return (ground(216, 192, 96, 10) + plug + shape(d, body)
            + '<circle cx="162" cy="150" r="5" fill="%s"/>' % ACCENT
            + line("M182 150h48", body.inset, 3, 0.8))


def headset(body, _):
    band = "M138 160C138 78 170 36 210 36C250 36 282 78 282 160"
    cup = "M%g 150h36q16 0 16 16v62q0 16-16 16h-36q-16 0-16-16v-62q0-16 16-16z"
    cushion = "M170 162h4q10 0 10 10v50q0 10-10 10h-4z"
    return (ground(210, 262, 130, 12)
            + line(band, body.rim, 20) + line(band, body.face, 15) + line(band, body.light, 3, 0.5)
            + '<path d="%s" fill="%s"/>' % (cushion, body.inset)
            + '<path d="%s" fill="%s" transform="translate(420 0) scale(-1 1)"/>' % (cushion, body.inset)
            + shape(cup % 120, body) + shape(cup % 264, body)
            + '<path d="M282 244v14q0 10 10 12l26 4" fill="none" stroke="%s" stroke-width="5" '
              'stroke-linecap="round"/>' % body.rim
            + line("M134 186h8M278 186h8", ACCENT, 4, 0.9))


def station(body, _):
    base = "M96 196q0-20 20-20h188q20 0 20 20v30q0 18-20 18h-188q-20 0-20-18z"
    pad = "M150 168q0-26 30-32h60q30 6 30 32z"
    return (ground(210, 250, 140, 12) + shape(base, body) + shape(pad, body)
            + line("M130 226h160", body.inset, 3, 0.8)
            + '<circle cx="300" cy="208" r="4" fill="%s"/>' % ACCENT)


def screen_station(body, _):
    base = "M110 214q0-18 20-18h160q20 0 20 18v20q0 16-20 16h-160q-20 0-20-16z"
    frame = "M132 46h156q16 0 16 16v104q0 16-16 16h-156q-16 0-16-16v-104q0-16 16-16z"
    return (ground(210, 256, 130, 12) + shape(base, body)
            + rounded(196, 176, 28, 26, 4, body.shade) + shape(frame, body)
            + '<defs><linearGradient id="glass" x1="0" y1="0" x2="1" y2="1">'
              '<stop offset="0" stop-color="#3E6BE0"/><stop offset="1" stop-color="#12204A"/>'
              '</linearGradient></defs>'
            + rounded(128, 58, 164, 112, 8, "url(#glass)")
            + line("M146 150l34-34 26 22 22-18 46 30", "#FFFFFF", 3, 0.55)
            + '<circle cx="260" cy="86" r="9" fill="#FFFFFF" opacity="0.6"/>')


FAMILIES = {KEYBOARD: keyboard, MOUSE: mouse, HEADSET: headset, STATION: station,
            SCREEN_STATION: screen_station, SCREEN_STATION_OTHER: screen_station, RECEIVER: receiver}


def picture(family, colour, layout):
    body = Body(colour)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (WIDTH, HEIGHT, WIDTH, HEIGHT, defs(body), FAMILIES[family](body, layout)))


# ------------------------------------------------------------- the files --


def catalogue_types():
    """Model name to device type, from the catalogue's rows."""
    types = {}
    row = re.compile(r'\s*\{"([^"]+)",\s*(?:"\w+"|NoObject),\s*\w+,\s*\w+,\s*(\d+),')
    with open(CATALOGUE, encoding="utf-8") as source:
        for text in source:
            match = row.match(text)
            if match:
                types[match.group(1)] = int(match.group(2))
    return types


def pictures():
    """Picture name to (device type, colour by key, key layout)."""
    types = catalogue_types()
    found = {}
    for path in sorted(glob.glob(os.path.join(PROFILE_DIR, "*.json"))):
        with open(path, encoding="utf-8-sig") as source:
            try:
                profile = json.load(source)
            except ValueError:
                continue
        if not isinstance(profile, dict):
            continue
        name = profile.get("deviceName", "")
        src = profile.get("image", {}).get("src")
        if not src or name not in types:
            continue
        family, colours, layout = found.setdefault(src, (types[name], {}, None))
        for entry in profile.get("ProductColorType", []):
            colours.setdefault(entry["key"], entry["rectColor"])
        # The model the picture is named after draws its keyboard.
        if family == KEYBOARD and (layout is None or name.replace(" ", "-") == src):
            found[src] = (family, colours, profile.get("layout"))
    return found


def existing_keys(src):
    """The colour keys of the pictures already in the tree for this name."""
    keys = set()
    for path in glob.glob(os.path.join(DEVICE_DIR, src + "_*.png")):
        match = re.match(re.escape(src) + r"_(\d)\.png$", os.path.basename(path))
        if match:
            keys.add(int(match.group(1)))
    return keys


def render(svg, target, scale):
    subprocess.run(["rsvg-convert", "-f", "png", "-w", str(WIDTH * scale), "-h", str(HEIGHT * scale),
                    "-o", target], input=svg.encode(), check=True)


def main():
    count = 0
    for src, (family, colours, layout) in sorted(pictures().items()):
        keys = sorted(set(colours) | existing_keys(src))
        variants = [("", PLAIN)] + [("_%d" % key, colours.get(key, KEY_COLOURS.get(key, PLAIN))) for key in keys]
        for suffix, colour in variants:
            svg = picture(family, colour, layout)
            render(svg, os.path.join(DEVICE_DIR, src + suffix + ".png"), 1)
            render(svg, os.path.join(DEVICE_DIR, src + suffix + "@2x.png"), 2)
            count += 2
    print("%d pictures" % count)


if __name__ == "__main__":
    main()
