#!/usr/bin/env python3
"""Draws every picture the theme files name.

Reads UI/Qml/Theme/LightTheme.qml and DarkTheme.qml, and for each picture
they name under qrc:/Image/ writes resource/Image/<path> (and the relative
pictures next to the theme files). The look follows the file name: the
glyph from the words of the name, the state (normal, hover, pressed,
disabled) from its state word, and the ink from the theme (a "_day" picture
is drawn for the light palette, a "_dark" one for the dark palette).

Run it after adding a picture property; existing files are rewritten, so the
set stays consistent. PNG files are rendered from the same drawing with
rsvg-convert.
"""

import math
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
THEME_DIR = os.path.join(ROOT, "UI", "Qml", "Theme")
IMAGE_DIR = os.path.join(ROOT, "resource", "Image")

# Inks per palette: line colour per state, and the soft fill behind shapes.
INKS = {
    "day": {"normal": "#3B3D41", "hover": "#5B7EC5", "active": "#205EFF", "disabled": "#BCBFC8",
            "soft": "#EBF2FF", "panel": "#FFFFFF", "line": "#D2D5DD", "back": "#F4F6F7"},
    "dark": {"normal": "#C3C5C9", "hover": "#98B3EB", "active": "#97B9FF", "disabled": "#52555D",
             "soft": "#343B4B", "panel": "#1E2024", "line": "#3E4047", "back": "#111111"},
    "shared": {"normal": "#878B95", "hover": "#7898DA", "active": "#205EFF", "disabled": "#A6A9B2",
               "soft": "#D4DFF6", "panel": "#E8EAED", "line": "#A6A9B2", "back": "#D2D5DD"},
}
ACCENT = "#205EFF"
LIME = "#E1FF01"
# The text on a chosen tile, which is filled with the accent in both themes.
ON_ACCENT = "#FFFFFF"
# Pictures drawn on a chosen tile, beside its text: in the text's ink, as the
# accent ink would vanish into the tile.
ON_ACCENT_PICTURES = [r"^(dynamic|static)_checked$"]

STATE_WORDS = [
    ("disabled", {"disabled", "stop"}),
    ("active", {"clicked", "pressed", "checked", "selected", "on"}),
    ("hover", {"hover", "hovered", "hot"}),
]


def state_of(word):
    """The state a name's last word names."""
    for state, keys in STATE_WORDS:
        if word in keys:
            return state
    return "normal"


# ---------------------------------------------------------------- drawing --


def stroke(ink, width=1.6):
    return 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (ink, width)


def path(d, ink, width=1.6):
    return '<path d="%s" %s/>' % (d, stroke(ink, width))


def rect(x, y, w, h, r, ink, width=1.6, fill=None):
    attrs = stroke(ink, width) if fill is None else 'fill="%s"' % fill
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (x, y, w, h, r, attrs)


def circle(cx, cy, r, ink, width=1.6, fill=None):
    attrs = stroke(ink, width) if fill is None else 'fill="%s"' % fill
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (cx, cy, r, attrs)


def chevron(direction):
    return {"left": "M14.5 6.5 9 12l5.5 5.5", "right": "M9.5 6.5 15 12l-5.5 5.5",
            "up": "M6.5 14.5 12 9l5.5 5.5", "down": "M6.5 9.5 12 15l5.5-5.5"}[direction]


def g_close(c):
    return path("M6.5 6.5l11 11M17.5 6.5l-11 11", c)


def g_minus(c):
    return path("M6 12h12", c)


def g_plus_circle(c):
    return circle(12, 12, 8.5, c) + path("M12 8.2v7.6M8.2 12h7.6", c)


def g_minus_circle(c):
    return circle(12, 12, 8.5, c) + path("M8.2 12h7.6", c)


def g_stepper(sign, vertical):
    def draw(c):
        body = rect(8, 3.5, 8, 17, 4, c) if vertical else rect(3.5, 8, 17, 8, 4, c)
        mark = "M10 12h4" if sign == "-" else "M12 10v4M10 12h4"
        return body + path(mark, c)
    return draw


def g_chevron(direction):
    return lambda c: path(chevron(direction), c)


def g_chevron_circle(direction):
    return lambda c: circle(12, 12, 8.5, c) + path(chevron(direction), c)


def g_reset(c):
    return path("M5.5 12a6.5 6.5 0 1 0 2-4.7M5.5 5v3.5H9", c)


def g_save(c):
    return (path("M5.5 4.5h10l3 3v11a1 1 0 0 1-1 1h-12a1 1 0 0 1-1-1v-13a1 1 0 0 1 1-1z", c)
            + path("M8.5 4.5v4h6v-4M8.5 19.5v-5h7v5", c))


def g_gear(c):
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        x1, y1 = 12 + 6.2 * math.cos(a), 12 + 6.2 * math.sin(a)
        x2, y2 = 12 + 8.6 * math.cos(a), 12 + 8.6 * math.sin(a)
        teeth.append("M%.2f %.2fL%.2f %.2f" % (x1, y1, x2, y2))
    return circle(12, 12, 5.6, c) + circle(12, 12, 2.2, c) + path("".join(teeth), c, 2.2)


def g_home(c):
    return path("M4.5 11 12 4.5l7.5 6.5M6.5 9.5v9h4v-5h3v5h4v-9", c)


def g_user(c):
    return circle(12, 8.5, 3.5, c) + path("M5 19.5c.8-3.6 3.7-5.5 7-5.5s6.2 1.9 7 5.5", c)


def g_moon(c):
    return path("M18.5 14.5A7 7 0 0 1 9.5 5.5a7 7 0 1 0 9 9z", c)


def g_sun(c):
    rays = []
    for i in range(8):
        a = math.radians(i * 45)
        rays.append("M%.2f %.2fL%.2f %.2f" % (12 + 6.3 * math.cos(a), 12 + 6.3 * math.sin(a),
                                              12 + 8.5 * math.cos(a), 12 + 8.5 * math.sin(a)))
    return circle(12, 12, 3.8, c) + path("".join(rays), c)


def g_swap(c):
    return path("M6 9h11l-3-3M18 15H7l3 3", c)


def g_info(c):
    return circle(12, 12, 8.5, c) + path("M12 11v5M12 8h.01", c, 2)


def g_lock(c):
    return rect(5.5, 10.5, 13, 9, 2, c) + path("M8.5 10.5V8a3.5 3.5 0 0 1 7 0v2.5M12 14v2", c)


def g_keyboard(c):
    keys = "".join("M%s 10h.01" % x for x in (7, 10, 13, 16)) + "".join("M%s 13h.01" % x for x in (8.5, 11.5, 14.5))
    return rect(3, 6.5, 18, 11, 2, c) + path(keys + "M8 16h8", c, 1.8)


def g_mouse(c):
    return rect(7, 3.5, 10, 17, 5, c) + path("M12 3.5v6M7 9.5h10", c)


def g_mouse_button(part):
    regions = {"left": "M7.8 9V8.5a4.2 4.2 0 0 1 4.2-4.2V9z", "right": "M16.2 9V8.5A4.2 4.2 0 0 0 12 4.3V9z",
               "middle": "M11 5.5h2v3h-2z", "forward": "M5.2 11.5h1.8v3H5.2z", "backward": "M5.2 15.5h1.8v3H5.2z"}

    def draw(c):
        return g_mouse(c) + '<path d="%s" fill="%s"/>' % (regions[part], ACCENT)
    return draw


def g_plug(c):
    return path("M9 3.5v4M15 3.5v4M7 7.5h10v3a5 5 0 0 1-10 0zM12 15.5v5", c)


def g_wireless(c):
    return path("M4.5 9.5a10.5 10.5 0 0 1 15 0M7.2 12.5a6.6 6.6 0 0 1 9.6 0M9.9 15.4a2.8 2.8 0 0 1 4.2 0", c) + circle(
        12, 18.2, 1, c, fill=c)


def g_bluetooth(c):
    return path("M7.5 8l9 8-4.5 4V4l4.5 4-9 8", c)


def g_battery(level):
    def draw(c):
        width = 12 * level
        fill = rect(5, 9.5, width, 5, 1, c, fill=c) if level > 0 else ""
        return rect(3.5, 8, 15, 8, 2, c) + path("M20.5 10.5v3", c, 2) + fill
    return draw


def g_bolt(c):
    return path("M13 3.5 6.5 13.5h5l-1 7 6.5-10h-5z", c)


def g_battery_charging(c):
    return g_battery(0)(c) + path("M11.5 9.5 9.5 12.5h3l-1 2.5", c, 1.4)


def g_sparkle(c):
    return path("M12 4v4M12 16v4M4 12h4M16 12h4M7.5 7.5l2 2M14.5 14.5l2 2M16.5 7.5l-2 2M9.5 14.5l-2 2", c)


def g_dot(c):
    return circle(12, 12, 7, c) + circle(12, 12, 3.5, c, fill=c)


def g_gradient(vertical):
    def draw(c):
        bars = []
        for i, o in enumerate((1, .7, .45, .2)):
            if vertical:
                bars.append('<rect x="5" y="%s" width="14" height="3" rx="1.5" fill="%s" opacity="%s"/>' % (4 + i * 4.3, c, o))
            else:
                bars.append('<rect x="%s" y="5" width="3" height="14" rx="1.5" fill="%s" opacity="%s"/>' % (4 + i * 4.3, c, o))
        return "".join(bars)
    return draw


def g_speed(angle):
    def draw(c):
        a = math.radians(angle)
        x, y = 12 + 6 * math.cos(a), 15 - 6 * math.sin(a)
        return path("M4.5 17a7.5 7.5 0 1 1 15 0", c) + path("M12 15L%.2f %.2f" % (x, y), c) + circle(12, 15, 1.2, c,
                                                                                                    fill=c)
    return draw


def g_trash(c):
    return path("M4.5 7h15M9.5 7V4.5h5V7M6.5 7l1 12.5h9l1-12.5M10.5 10.5v6M13.5 10.5v6", c)


def g_compass(c):
    return circle(12, 12, 8.5, c) + path("M14.8 9.2 13 13l-3.8 1.8L11 11z", c)


def g_pencil(c):
    return path("M15.5 4.5l4 4L9 19H5v-4zM13.5 6.5l4 4", c)


def g_download(c):
    return path("M12 4v10M8 10l4 4 4-4M5 16v3.5h14V16", c)


def g_upload(c):
    return path("M12 15V5M8 9l4-4 4 4M5 16v3.5h14V16", c)


def g_return(c):
    return path("M9 8.5 5 12.5l4 4M5 12.5h9a5 5 0 0 0 0-10h-2", c)


def g_radio(c):
    return circle(12, 12, 7, c)


def g_new(c):
    return rect(4, 4, 16, 16, 4, c) + path("M12 8.5v7M8.5 12h7", c)


def g_record(c):
    return circle(12, 12, 8, c) + circle(12, 12, 4, "#ED2020", fill="#ED2020")


def g_key(direction):
    def draw(c):
        arrow = "M12 7.5v6M9.5 11l2.5 2.5 2.5-2.5" if direction == "down" else "M12 13.5v-6M9.5 10l2.5-2.5 2.5 2.5"
        return rect(5, 4.5, 14, 13, 3, c) + path("M5 17.5l1.5 2h11l1.5-2", c) + path(arrow, c)
    return draw


def g_link(c):
    return path("M10 14a4 4 0 0 0 5.7 0l2.8-2.8a4 4 0 0 0-5.7-5.7l-1 1M14 10a4 4 0 0 0-5.7 0l-2.8 2.8a4 4 0 0 0 5.7 5.7l1-1", c)


def g_eraser(c):
    return path("M9 19.5h10M5.5 15.5l8-8 5 5-6 6h-4z", c)


def g_undo(c):
    return path("M8.5 6.5 5 10l3.5 3.5M5 10h9.5a4.5 4.5 0 0 1 0 9H11", c)


def g_polygon(c):
    return path("M12 4.5 19.5 18h-15z", c)


def g_rapid(c):
    return path("M4 17h3l2.5-9 3 9 2.5-9 2.5 9H20", c)


def g_scales(c):
    return path("M12 5v14M7.5 19h9M5 8h14M5 8l-2.5 5h5zM19 8l-2.5 5h5z", c)


def g_leaf(c):
    return path("M5.5 18.5C5 10 10 5.5 19 5.5c0 9-4.5 13.5-13.5 13zM5.5 18.5 13 11", c)


def g_pin(c):
    return path("M12 20.5s-6-5.4-6-10a6 6 0 0 1 12 0c0 4.6-6 10-6 10z", c) + circle(12, 10.5, 2.2, c)


def g_rocket(c):
    return path("M12 3.5c3 2 4.5 5 4.5 9l-2 3h-5l-2-3c0-4 1.5-7 4.5-9zM9.5 15.5 7 19l3-.5M14.5 15.5 17 19l-3-.5", c) + circle(
        12, 9.5, 1.5, c)


def g_actuation(c):
    return rect(6.5, 4.5, 11, 8, 2, c) + path("M12 14v5M9.5 16.5 12 19l2.5-2.5M4.5 20.5h15", c)


def g_bottom(c):
    return rect(6.5, 9.5, 11, 8, 2, c) + path("M4.5 20h15M12 4v3.5", c) + path("M4.5 20h15", c, 2.6)


def g_target(c):
    return circle(12, 12, 7.5, c) + circle(12, 12, 3, c) + path("M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3", c)


def g_toggle(on):
    def draw(c):
        knob = circle(15.5, 12, 3.2, c, fill=c) if on else circle(8.5, 12, 3.2, c)
        return rect(2.5, 6.5, 19, 11, 5.5, c) + knob
    return draw


def g_chip_up(c):
    return rect(6, 6, 12, 12, 2, c) + path("M9 3.5v2.5M15 3.5v2.5M9 18v2.5M15 18v2.5M3.5 9H6M3.5 15H6M18 9h2.5M18 15h2.5"
                                           "M12 15V9.5M9.8 11.5 12 9.3l2.2 2.2", c)


def g_dongle_up(c):
    return rect(8, 9, 8, 11.5, 2, c) + path("M9.5 9V5.5h5V9M11 7h.01M13 7h.01M12 17.5v-5M10 14.5l2-2 2 2", c)


def g_power(c):
    return path("M12 4v7M7.2 7.3a7 7 0 1 0 9.6 0", c)


def g_power_slider(c):
    return g_power(c) + path("M5 20.5h14", c)


def g_envelope(c):
    return rect(3.5, 6, 17, 12, 2, c) + path("M4 7l8 6 8-6", c)


def g_resize(c):
    return path("M13.5 4.5h6v6M10.5 19.5h-6v-6M19.5 4.5l-6 6M4.5 19.5l6-6", c)


def g_refresh_arrow(c):
    return path("M18.5 12a6.5 6.5 0 1 1-2-4.7M18.5 5v3.5H15", c)


def g_copy(c):
    return rect(8.5, 8.5, 11, 11, 2, c) + path("M15.5 8.5v-3a1 1 0 0 0-1-1h-9a1 1 0 0 0-1 1v9a1 1 0 0 0 1 1h3", c)


def g_list(c):
    return path("M9 7h10M9 12h10M9 17h10M5 7h.01M5 12h.01M5 17h.01", c)


def g_layers(c):
    return path("M12 4.5 20 9l-8 4.5L4 9zM4 13l8 4.5 8-4.5", c)


def g_priority(c):
    return path("M12 3.5l2.5 5.3 5.7.6-4.3 3.9 1.2 5.7-5.1-2.9L6.9 19l1.2-5.7-4.3-3.9 5.7-.6z", c)


def g_conflict(c):
    return path("M5 5l14 14M19 5 5 19M5 9V5h4M19 15v4h-4", c)


def g_disabled(c):
    return circle(12, 12, 8, c) + path("M6.5 6.5l11 11", c)


def g_timer(kind):
    def draw(c):
        arrow = "M12 8.5v4l2.5 1.5"
        mark = path("M4.5 20.5h5" if kind == "press" else "M14.5 20.5h5", c)
        return circle(12, 12, 6.5, c) + path(arrow, c) + path("M10 3.5h4", c) + mark
    return draw


def g_empty(c):
    return '<circle cx="12" cy="12" r="7.5" fill="none" stroke="%s" stroke-width="1.6" stroke-dasharray="2.5 2.5"/>' % c


def g_light_bar(c):
    return rect(3.5, 9.5, 17, 5, 2.5, c) + path("M7 6.5v-2M12 6.5v-2M17 6.5v-2M7 17.5v2M12 17.5v2M17 17.5v2", c)


def g_bulb(c):
    return path("M9 17.5h6M10 20.5h4M8.5 14.5a5.5 5.5 0 1 1 7 0c-.9.8-1.5 1.8-1.5 3h-4c0-1.2-.6-2.2-1.5-3z", c) + path(
        "M12.5 8.5 11 11.5h2l-1.5 3", c, 1.3)


# Large pictures: a rounded panel drawn with the palette's panel colours.


def panel(ink, w, h):
    return '<rect x="1" y="1" width="%d" height="%d" rx="14" fill="%s" stroke="%s" stroke-width="2"/>' % (
        w - 2, h - 2, ink["panel"], ink["line"])


def ill_macro_panel(lang):
    def draw(ink, c):
        rows = []
        for i in range(5):
            y = 34 + i * 22
            width = (150, 120, 170, 100, 140)[i] if lang == "en" else (130, 160, 90, 150, 110)[i]
            rows.append(rect(24, y, 12, 12, 3, c))
            rows.append('<rect x="46" y="%s" width="%s" height="8" rx="4" fill="%s"/>' % (y + 2, width, ink["line"]))
        return panel(ink, 240, 160) + "".join(rows)
    return draw


# A mode card's backdrop: the card's page draws the mode's picture as its
# watermark where no text stands.
def ill_mode_background(ink, c):
    return ('<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (ink["soft"], ink["panel"])
            + '<rect x="0" y="0" width="160" height="96" rx="12" fill="url(#g)"/>')


def ill_pair(scene):
    def draw(ink, c):
        receiver = rect(30, 62, 40, 24, 6, c, 2.5) + path("M40 62v-10h20v10", c, 2.5)
        device = {"keyboard": g_keyboard, "mouse": g_mouse}[scene.get("device", "keyboard")]
        body = panel(ink, 240, 160) + receiver
        body += '<g transform="translate(150 44) scale(3)">%s</g>' % device(c)
        if scene.get("arrow"):
            body += path("M82 74h44M116 64l10 10-10 10", ACCENT, 3)
        if scene.get("waves"):
            body += path("M88 60a28 28 0 0 1 0 28M100 52a40 40 0 0 1 0 44", ACCENT, 3)
        if scene.get("check"):
            body += circle(120, 120, 14, ACCENT, fill=ACCENT) + path("M113 120l5 5 9-9", "#FFFFFF", 3)
        if scene.get("mirror"):
            body = '<g transform="translate(240 0) scale(-1 1)">%s</g>' % body
        if scene.get("ai"):
            body += '<g transform="translate(186 100) scale(1.8)">%s</g>' % g_sparkle(LIME)
        for i in range(scene.get("step", 0)):
            body += circle(24 + i * 14, 24, 4, ACCENT, fill=ACCENT)
        return body
    return draw


def ill_welcome(ink, c):
    return ('<defs><linearGradient id="w" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (ink["back"], ink["soft"])
            + '<rect width="960" height="540" fill="url(#w)"/>'
            + path("M0 380C160 300 320 460 480 380S800 300 960 380", ink["line"], 3)
            + path("M0 430C160 350 320 510 480 430S800 350 960 430", c, 3)
            + '<circle cx="760" cy="160" r="90" fill="%s" opacity="0.25"/>' % ACCENT
            + '<circle cx="840" cy="220" r="40" fill="%s" opacity="0.35"/>' % LIME)


# Word rules: the first rule whose pattern matches the picture's base name
# decides its glyph. Icons are 24x24; illustrations carry their own size.
ICONS = [
    (r"^(close)_", g_close),
    (r"^minus_(vertical|horizontal)", None),  # steppers, below
    (r"^plus_(vertical|horizontal)", None),
    (r"^(minus)_(normal|hover|clicked)$", g_minus),
    (r"^(addBtn|add)_", g_plus_circle),
    (r"^minusBtn_", g_minus_circle),
    (r"^(restore|remap_restore|reset_sensitivity)", g_reset),
    (r"^(save_macro|save)_", g_save),
    (r"^setting_", g_gear),
    (r"^homePage_", g_home),
    (r"^profile_", g_user),
    (r"^moon_", g_moon),
    (r"^light_(normal|hover|clicked)$", g_sun),
    (r"^(pre_step|prevBtn|device_left)", g_chevron("left")),
    (r"^(NextStep|nextBtn|device_Right)", g_chevron("right")),
    (r"^(switch|convertConfigure)_", g_swap),
    (r"^(tip_other|aboutImage)", g_info),
    (r"^password", g_lock),
    (r"^keyboard_image", g_keyboard),
    (r"^mouse_image", g_mouse),
    (r"^(left|middle|right|forward|backward)_mouse_button", None),
    (r"^wired_image", g_plug),
    (r"^wireless_image", g_wireless),
    (r"^ble_image", g_bluetooth),
    (r"^max_bettary", g_battery(1)),
    (r"^(charging|chargeBattery_image)", g_battery_charging),
    (r"^dynamic_", g_sparkle),
    (r"^static_", g_dot),
    (r"^up_and_down_gradient", g_gradient(True)),
    (r"^left_and_right_gradient", g_gradient(False)),
    (r"^slow", g_speed(150)),
    (r"^light_speed", g_speed(90)),
    (r"^fast", g_speed(30)),
    (r"^(lighting_delete|macro_delete|delete_configure|deleteConfigureList)", g_trash),
    (r"^lightDirection", g_compass),
    (r"^(macro_edit|editConfigureList)", g_pencil),
    (r"^(macro_download|import_macro|macro_import)", g_download),
    (r"^(export_macro|macro_export)", g_upload),
    (r"^(macro_return|calibrationReturn_image)", g_return),
    (r"^macro_rBtn_unchecked", g_radio),
    (r"^(create_new_macro_btn|addConfigureList)", g_new),
    (r"^start_recording", g_record),
    (r"^key_press", g_key("down")),
    (r"^key_release", g_key("up")),
    (r"^(bind_macro|bind$)", g_link),
    (r"^clear_macro", g_eraser),
    (r"^undo_macro", g_undo),
    (r"^polygon", g_polygon),
    (r"^rt_image", g_rapid),
    (r"^rt_increase", g_chevron_circle("up")),
    (r"^rt_decrease", g_chevron_circle("down")),
    (r"^balance_", g_scales),
    (r"^power_(mode|background)", g_bolt),
    (r"^eco_", g_leaf),
    (r"^trip_", g_pin),
    (r"^super_", g_rocket),
    (r"^actuation_sensitivity", g_actuation),
    (r"^dead_bottom", g_bottom),
    (r"^calibration_image", g_target),
    (r"^(toggle_checked|toggle_image)", g_toggle(True)),
    (r"^toggleBtn_off", g_toggle(False)),
    (r"^device_firmware_update", g_chip_up),
    (r"^dongle_firmware_update", g_dongle_up),
    (r"^updateImage", g_refresh_arrow),
    (r"^power_setting_control", g_power_slider),
    (r"^power_setting", g_power),
    (r"^contactImage", g_envelope),
    (r"^windowSizeImage", g_resize),
    (r"^copy_configure", g_copy),
    (r"^list_configure", g_list),
    (r"^subsequentlyOverwrite", g_layers),
    (r"^absolutePriorityTrigger", g_priority),
    (r"^conflict", g_conflict),
    (r"^remap_disabled", g_disabled),
    (r"^pressDebounceDelay", g_timer("press")),
    (r"^liftDebounceDelay", g_timer("lift")),
    (r"^nodelected", g_empty),
    (r"^decorative_lights", g_light_bar),
    (r"^rechargeable_light", g_bulb),
]

ILLUSTRATIONS = [
    (r"^welcomePage_background", (960, 540), lambda ink, c: ill_welcome(ink, c)),
    (r"^login_background", (960, 540), lambda ink, c: ill_welcome(ink, c)),
    (r"^dark-theme-image", (960, 540), lambda ink, c: ill_welcome(ink, c)),
    (r"^recorded_content_panel_ch", (240, 160), ill_macro_panel("ch")),
    (r"^recorded_content_panel_en", (240, 160), ill_macro_panel("en")),
    (r"^balance_background", (160, 96), ill_mode_background),
    (r"^power_background", (160, 96), ill_mode_background),
    (r"^eco_background", (160, 96), ill_mode_background),
    (r"^trip_background", (160, 96), ill_mode_background),
    (r"^super_background", (160, 96), ill_mode_background),
    (r"^pairStepOne_Yz", (240, 160), ill_pair({"arrow": True, "step": 1, "device": "mouse"})),
    (r"^pairStepThree_Yz", (240, 160), ill_pair({"waves": True, "step": 3, "device": "mouse"})),
    (r"^pairStepFour_YzAI", (240, 160), ill_pair({"check": True, "step": 4, "ai": True, "device": "mouse"})),
    (r"^pairStepFour_Yz", (240, 160), ill_pair({"check": True, "step": 4, "device": "mouse"})),
    (r"^pairStepOne", (240, 160), ill_pair({"arrow": True, "step": 1})),
    (r"^pairStepTwoMirror", (240, 160), ill_pair({"waves": True, "step": 2, "mirror": True})),
    (r"^pairStepTwo_mouse", (240, 160), ill_pair({"waves": True, "step": 2, "device": "mouse"})),
    (r"^pairStepTwo", (240, 160), ill_pair({"waves": True, "step": 2})),
    (r"^pairStepThree", (240, 160), ill_pair({"waves": True, "step": 3})),
    (r"^pairStepFour", (240, 160), ill_pair({"check": True, "step": 4})),
]


def stepper_glyph(base):
    sign = "-" if base.startswith("minus") else "+"
    return g_stepper(sign, "vertical" in base)


def mouse_button_glyph(base):
    return g_mouse_button(base.split("_")[0])


# ------------------------------------------------------------- the files --


def palette_of(file_name, used_by):
    name = file_name.lower()
    if "_dark" in name or "drak" in name:
        return "dark"
    if "_day" in name:
        return "day"
    if used_by == {"light"}:
        return "day"
    if used_by == {"dark"}:
        return "dark"
    return "shared"


def base_name(file_name):
    stem = os.path.splitext(file_name)[0]
    return re.sub(r"_(day|dark|drak|white|black)$", "", stem)


def draw(file_name, used_by):
    base = base_name(file_name)
    ink = INKS[palette_of(file_name, used_by)]
    colour = ink[state_of(base.split("_")[-1])]
    if any(re.match(pattern, base) for pattern in ON_ACCENT_PICTURES):
        colour = ON_ACCENT
    for pattern, size, illustration in ILLUSTRATIONS:
        if re.match(pattern, base):
            return svg(size, illustration(ink, colour))
    for pattern, glyph in ICONS:
        if re.match(pattern, base):
            if glyph is None:
                glyph = mouse_button_glyph(base) if "mouse_button" in base else stepper_glyph(base)
            return svg((24, 24), glyph(colour))
    sys.exit("no drawing for %s" % file_name)


def svg(size, body):
    w, h = size
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


def pictures_of(theme_file):
    """Picture paths named by a theme file: (path on disk, file name)."""
    text = open(os.path.join(THEME_DIR, theme_file), encoding="utf-8").read()
    found = set()
    for value in re.findall(r'property (?:string|url) \w+: "([^"]+)"', text):
        if value.startswith("qrc:/Image/"):
            found.add(os.path.join(IMAGE_DIR, value[len("qrc:/Image/"):]))
        elif ":" not in value:
            found.add(os.path.join(THEME_DIR, value))
    return found


def write(target, content):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if target.endswith(".svg"):
        with open(target, "w", encoding="utf-8") as out:
            out.write(content)
        return
    subprocess.run(["rsvg-convert", "-f", "png", "-o", target], input=content.encode(), check=True)


def main():
    used = {}
    for theme, file_name in (("light", "LightTheme.qml"), ("dark", "DarkTheme.qml")):
        for target in pictures_of(file_name):
            used.setdefault(target, set()).add(theme)
    for target in sorted(used):
        write(target, draw(os.path.basename(target), used[target]))
    print("%d pictures" % len(used))


if __name__ == "__main__":
    main()
