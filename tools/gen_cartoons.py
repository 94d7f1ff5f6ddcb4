#!/usr/bin/python3
"""Draws the pictures of Brightmill's Cartoons gallery and its three charts.

Writes, under stimuli/assets/ (next to this tools/ folder):

  cartoons/Picture1.gif ... Picture24.gif, Picture23.jpg
        23 funny characters, one per picture box of the Cartoons window. The
        window shows only the first frame of each GIF, so frame 0 is a pose
        that stands on its own; the further frames make a short loop of
        movement (a wave, a jump, a blink, a spin...). Every animated GIF but
        Picture17 has a transparent colour (palette index 255), and its
        character is drawn with hard edges against it so that no fringe shows.
        Picture14 is a single frame; Picture23 is a JPEG scene.
  conceptfan/Picture1.gif    a worked example of the concept fan
  insight/Picture1.gif       the process leading to insight
  themes/Picture1.gif        a core problem, its themes and their ideas

each chart in English, and beside it in every other language it is drawn in
(cartoons/charts.py, LANGUAGES) as Picture1.<language>.gif: conceptfan/
Picture1.de.gif is the concept fan in German. The program shows the one for
the language it speaks, and the English one for a language with none;

and beside each picture its @2x file (Picture1@2x.gif ...) for high-DPI
screens: the same picture drawn again at twice its pixel size from the same
shapes, so that a box shows the same part of it at either size. The program
shows a cartoon still, at its first frame, so an @2x cartoon holds that frame
alone, with the same transparency as its 1x file.

The characters are drawn by cartoons/characters.py with the kit in
cartoons/kit.py; the charts by cartoons/charts.py, whose text is set in
DejaVu Sans from /usr/share/fonts/truetype/dejavu/. Every picture keeps a short
description of its subject beside it, used as the picture's accessible name.

No randomness and no timestamps: every run writes the same bytes. At the end
the files are read back and checked, and a table of them is printed:

  <folder> <Box> <format> <width>x<height> <frames> <transparent yes/no> <description>

Run from anywhere, with no arguments, with a Python 3 that has Pillow:

    /usr/bin/python3 tools/gen_cartoons.py
"""

import os
import sys

from PIL import Image, ImageChops

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from cartoons import charts, kit  # noqa: E402
from cartoons.characters import CARTOONS  # noqa: E402

ASSETS = os.path.join(HERE, os.pardir, "stimuli", "assets")


def draw_cartoon(entry, scale=1, frames=None):
    """The first frames of one cartoon (all of them by default) as RGBA
    images (opaque ones for a JPEG or for a GIF without a transparent
    colour), at scale times the picture's size."""
    w, h = entry["size"]
    bg = entry.get("bg")
    drawn = []
    for i in range(entry["frames"] if frames is None else frames):
        c = kit.Canvas(w, h, bg=bg, ow=entry.get("ow", 2.0), scale=scale)
        entry["draw"](c, i, entry["frames"])
        drawn.append(c.result(hard_alpha=bg is None))
    return drawn


def at_scale(path, scale):
    """The file name Qt looks for on a screen of that many device pixels to a pixel."""
    if scale == 1:
        return path
    stem, ext = os.path.splitext(path)
    return "%s@%dx%s" % (stem, scale, ext)


def write_cartoons(scale=1):
    folder = os.path.join(ASSETS, "cartoons")
    os.makedirs(folder, exist_ok=True)
    written = []
    for entry in CARTOONS:
        # Only the 1x file moves; the @2x file is the still the window shows.
        frames = draw_cartoon(entry, scale, None if scale == 1 else 1)
        if entry.get("format") == "JPEG":
            path = os.path.join(folder, entry["box"] + ".jpg")
            kit.save_jpeg(frames[0], at_scale(path, scale))
        else:
            path = os.path.join(folder, entry["box"] + ".gif")
            kit.save_gif(frames, at_scale(path, scale), duration=entry.get("duration", 110),
                         transparent="bg" not in entry)
        written.append(("cartoons", entry, path, scale))
    return written


def chart_name(entry, lang):
    """A chart's file in a language: English as the box's name, others with their code."""
    return entry["box"] + ("" if lang == "en" else "." + lang) + ".gif"


def write_charts(scale=1):
    written = []
    for entry in charts.CHARTS:
        folder = os.path.join(ASSETS, entry["folder"])
        os.makedirs(folder, exist_ok=True)
        for lang in charts.LANGUAGES:
            path = os.path.join(folder, chart_name(entry, lang))
            img = entry["draw"](scale, lang).convert("RGBA")
            kit.save_gif([img], at_scale(path, scale), transparent=False)
            written.append((entry["folder"], entry, path, scale))
    return written


def expected(entry, scale=1):
    fmt = entry.get("format", "GIF")
    frames = entry.get("frames", 1) if scale == 1 else 1
    # A GIF drawn without a background colour has a transparent colour.
    transparent = fmt == "GIF" and "bg" not in entry
    w, h = entry["size"]
    return fmt, (w * scale, h * scale), frames, transparent


def outside_keep(path, entry, scale=1):
    """A chart must show nothing but its ground outside the part of it that
    its window shows."""
    kw, kh = entry["keep"]
    kw, kh = kw * scale, kh * scale
    with Image.open(path) as im:
        rgb = im.convert("RGB")
    ground = Image.new("RGB", rgb.size, entry["bg"])
    for box in ((kw, 0, rgb.width, rgb.height), (0, kh, rgb.width, rgb.height)):
        if ImageChops.difference(rgb.crop(box), ground.crop(box)).getbbox():
            return ["%s: content outside the shown %dx%d" % (path, kw, kh)]
    return []


def check_and_report(written):
    """Reads every file back, checks it against its entry and prints the table."""
    problems = []
    rows = []
    for folder, entry, base, scale in written:
        path = at_scale(base, scale)
        fmt, size, frames, transparent = expected(entry, scale)
        with Image.open(path) as im:
            got_frames = getattr(im, "n_frames", 1)
            got_transparent = "transparency" in im.info
            got = (im.format, im.size, got_frames, got_transparent)
        if got != (fmt, size, frames, transparent):
            problems.append("%s: expected %r, got %r" % (path, (fmt, size, frames, transparent), got))
        if "keep" in entry:
            problems += outside_keep(path, entry, scale)
        if os.path.getsize(path) > 60000:
            problems.append("%s: %d bytes" % (path, os.path.getsize(path)))
        if scale != 1:
            continue
        rows.append("%s %s %s %dx%d %d %s %s" % (
            folder, os.path.splitext(os.path.basename(path))[0], got[0], got[1][0], got[1][1], got[2],
            "yes" if got[3] else "no", entry["desc"]))
    for r in rows:
        print(r)
    if problems:
        for p in problems:
            print("PROBLEM:", p, file=sys.stderr)
        sys.exit(1)


def main():
    written = []
    for scale in (1, 2):
        written += write_cartoons(scale) + write_charts(scale)
    check_and_report(written)


if __name__ == "__main__":
    main()
