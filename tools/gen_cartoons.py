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


def draw_cartoon(entry):
    """The frames of one cartoon as RGBA images (opaque ones for a JPEG or
    for a GIF without a transparent colour)."""
    w, h = entry["size"]
    bg = entry.get("bg")
    frames = []
    for i in range(entry["frames"]):
        c = kit.Canvas(w, h, bg=bg, ow=entry.get("ow", 2.0))
        entry["draw"](c, i, entry["frames"])
        frames.append(c.result(hard_alpha=bg is None))
    return frames


def write_cartoons():
    folder = os.path.join(ASSETS, "cartoons")
    os.makedirs(folder, exist_ok=True)
    written = []
    for entry in CARTOONS:
        frames = draw_cartoon(entry)
        if entry.get("format") == "JPEG":
            path = os.path.join(folder, entry["box"] + ".jpg")
            kit.save_jpeg(frames[0], path)
        else:
            path = os.path.join(folder, entry["box"] + ".gif")
            kit.save_gif(frames, path, duration=entry.get("duration", 110),
                         transparent="bg" not in entry)
        written.append(("cartoons", entry, path))
    return written


def write_charts():
    written = []
    for entry in charts.CHARTS:
        folder = os.path.join(ASSETS, entry["folder"])
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, entry["box"] + ".gif")
        img = entry["draw"]().convert("RGBA")
        kit.save_gif([img], path, transparent=False)
        written.append((entry["folder"], entry, path))
    return written


def expected(entry):
    fmt = entry.get("format", "GIF")
    frames = entry.get("frames", 1)
    # A GIF drawn without a background colour has a transparent colour.
    transparent = fmt == "GIF" and "bg" not in entry
    return fmt, tuple(entry["size"]), frames, transparent


def outside_keep(path, entry):
    """A chart must show nothing but its ground outside the part of it that
    its window shows."""
    kw, kh = entry["keep"]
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
    for folder, entry, path in written:
        fmt, size, frames, transparent = expected(entry)
        with Image.open(path) as im:
            got_frames = getattr(im, "n_frames", 1)
            got_transparent = "transparency" in im.info
            got = (im.format, im.size, got_frames, got_transparent)
        if got != (fmt, size, frames, transparent):
            problems.append("%s: expected %r, got %r" % (path, (fmt, size, frames, transparent), got))
        if "keep" in entry:
            problems += outside_keep(path, entry)
        if os.path.getsize(path) > 60000:
            problems.append("%s: %d bytes" % (path, os.path.getsize(path)))
        rows.append("%s %s %s %dx%d %d %s %s" % (
            folder, entry["box"], got[0], got[1][0], got[1][1], got[2],
            "yes" if got[3] else "no", entry["desc"]))
    for r in rows:
        print(r)
    if problems:
        for p in problems:
            print("PROBLEM:", p, file=sys.stderr)
        sys.exit(1)


def main():
    written = write_cartoons() + write_charts()
    check_and_report(written)


if __name__ == "__main__":
    main()
