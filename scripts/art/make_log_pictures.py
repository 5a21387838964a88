#!/usr/bin/env python3
"""Draws the edition icons and the toast icons under resource/Image/Log/.

The edition icons (com.tavix.game.ico, com.tavix.office.ico) share the look
of com.tavix.tavixdriver.ico with their own ring colours; each .ico holds the
sizes 16 to 256. The toast icons (prompt_<kind>.svg) are 20 x 20 badges in
the colours of the toast kinds. Needs python3, rsvg-convert and ImageMagick.
"""

import os
import subprocess
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LOG_DIR = os.path.join(ROOT, "resource", "Image", "Log")

EDITIONS = {
    "com.tavix.game.ico": ("#E1FF01", "#26FF9A"),
    "com.tavix.office.ico": ("#97B9FF", "#205EFF"),
}
ICON_SIZES = [16, 32, 48, 64, 128, 256]

ICON = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="back" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#23262D"/><stop offset="1" stop-color="#111317"/>
    </linearGradient>
    <linearGradient id="ring" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{start}"/><stop offset="1" stop-color="{end}"/>
    </linearGradient>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="54" fill="url(#back)"/>
  <circle cx="128" cy="128" r="70" fill="none" stroke="url(#ring)" stroke-width="26"/>
  <line x1="128" y1="60" x2="128" y2="96" stroke="#111317" stroke-width="22" stroke-linecap="round"/>
  <circle cx="128" cy="128" r="15" fill="{start}"/>
</svg>
"""

# Kind: badge colour and glyph path drawn in white.
PROMPTS = {
    "normal": ("#205EFF", '<rect x="9" y="8.5" width="2" height="6" rx="1"/><circle cx="10" cy="6" r="1.2"/>'),
    "success": ("#00D897", '<path d="M6 10.2l2.6 2.6L14.2 7.2" fill="none" stroke="#FFFFFF" '
                           'stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>'),
    "warn": ("#FF9900", '<rect x="9" y="5.5" width="2" height="6" rx="1"/><circle cx="10" cy="14" r="1.2"/>'),
    "error": ("#ED2020", '<path d="M7 7l6 6M13 7l-6 6" fill="none" stroke="#FFFFFF" stroke-width="1.8" '
                         'stroke-linecap="round"/>'),
}

PROMPT = """<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">
  <circle cx="10" cy="10" r="9" fill="{colour}"/>
  <g fill="#FFFFFF">{glyph}</g>
</svg>
"""


def make_icon(name, start, end):
    with tempfile.TemporaryDirectory() as work:
        svg = os.path.join(work, "icon.svg")
        with open(svg, "w") as out:
            out.write(ICON.format(start=start, end=end))
        pngs = []
        for size in ICON_SIZES:
            png = os.path.join(work, "%d.png" % size)
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, svg], check=True)
            pngs.append(png)
        subprocess.run(["convert"] + pngs + [os.path.join(LOG_DIR, name)], check=True)


def main():
    os.makedirs(LOG_DIR, exist_ok=True)
    for name, (start, end) in EDITIONS.items():
        make_icon(name, start, end)
    for kind, (colour, glyph) in PROMPTS.items():
        with open(os.path.join(LOG_DIR, "prompt_%s.svg" % kind), "w") as out:
            out.write(PROMPT.format(colour=colour, glyph=glyph))


if __name__ == "__main__":
    main()
