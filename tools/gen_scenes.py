#!/usr/bin/python3
"""Paints the pictures of four of Brightmill's galleries: Environments,
Texture, Light and Kaleidoscopes.

Writes JPEG files (quality 90, no metadata) into stimuli/assets/ next to this
tools/ folder:

  environments/Picture1.jpg .. Picture16.jpg   16 landscapes, 129x88 .. 141x108
  texture/Picture1.jpg .. Picture12.jpg        12 close-up surfaces, 107x86 .. 149x112
  light/Picture1.jpg .. Picture12.jpg          12 scenes about light, 111x85 .. 144x142
  kaleidoscopes/Picture1.jpg .. Picture12.jpg  12 kaleidoscopes, 64x60 each

and beside each one its @2x file (Picture1@2x.jpg ...) for high-DPI screens:
the same picture painted again at twice its pixel size, from the same shapes
and seeds, so that a box shows the same part of it at either size.

Every picture is painted by the code under tools/scenes/ (gradients, masks,
value and cellular noise, layered silhouettes) at four times its size and
scaled down. A gallery box shows only the top-left part of its picture
(127x79 for Environments, 103x71 for Texture and Light, 63x55 for
Kaleidoscopes), so each subject is kept inside that part.

The catalogue below gives, beside each picture, its size and a short subject
description that the program uses as the picture's accessible name. At the
end of a run the script checks every file it wrote and prints the catalogue
as lines of "<folder> <Box> <format> <width>x<height> <description>".

All randomness uses fixed seeds: every run writes the same bytes.

Needs Pillow and NumPy (Debian: python3-pil, python3-numpy). Run from
anywhere, with no arguments:

    /usr/bin/python3 tools/gen_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

from scenes import environments as env  # noqa: E402
from scenes import textures as tex  # noqa: E402
from scenes import light  # noqa: E402
from scenes import kaleidoscopes as kal  # noqa: E402
from scenes.kaleidoscopes import recipe  # noqa: E402
from scenes.paint import save_jpeg  # noqa: E402

OUT_DIR = os.path.join(HERE, os.pardir, "stimuli", "assets")

# ---------------------------------------------------------------------------
# Catalogue: folder -> (render function, [(box, width, height, painter, description)])

ENVIRONMENTS = [
    ("Picture1", 129, 88, env.coast, "Sea cliffs above a blue ocean"),
    ("Picture2", 141, 108, env.dunes, "Desert dunes at sunset"),
    ("Picture3", 133, 95, env.pine_forest, "Pine forest under a blue sky"),
    ("Picture4", 137, 90, env.snowy_mountains, "Snowy mountains above an alpine lake"),
    ("Picture5", 131, 102, env.city_night, "City skyline at night"),
    ("Picture6", 139, 97, env.snow_cabin, "Log cabin in a snowfield"),
    ("Picture7", 135, 88, env.wheat_field, "Lone tree in a wheat field"),
    ("Picture8", 130, 104, env.river_valley, "River winding through a green valley"),
    ("Picture9", 140, 92, env.tropical_beach, "Palm tree on a tropical beach"),
    ("Picture10", 132, 99, env.waterfall, "Waterfall into a misty pool"),
    ("Picture11", 136, 106, env.lake_dawn, "Lake at dawn with reflections"),
    ("Picture12", 134, 93, env.green_hills, "Farmhouse among rolling green hills"),
    ("Picture13", 138, 100, env.volcano, "Erupting volcano with lava"),
    ("Picture14", 129, 96, env.iceberg_aurora, "Iceberg under the northern lights"),
    ("Picture15", 141, 89, env.autumn_wood, "Autumn woodland with fallen leaves"),
    ("Picture16", 133, 107, env.canyon, "Red rock canyon with a river"),
]

TEXTURES = [
    ("Picture1", 107, 86, tex.stone_wall, "Old stone wall with mortar"),
    ("Picture2", 149, 112, tex.wood, "Planks of warm wood grain"),
    ("Picture3", 115, 90, tex.weave, "Woven indigo and cream cloth"),
    ("Picture4", 128, 100, tex.bark, "Furrowed tree bark with lichen"),
    ("Picture5", 120, 95, tex.rust, "Rust on blue painted steel"),
    ("Picture6", 140, 88, tex.crumpled_paper, "Crumpled sheet of notebook paper"),
    ("Picture7", 111, 104, tex.sand, "Sand ripples with shells"),
    ("Picture8", 136, 97, tex.moss, "Cushion of green moss"),
    ("Picture9", 124, 110, tex.cracked_mud, "Cracked dry mud"),
    ("Picture10", 145, 92, tex.brushed_metal, "Brushed steel plate with screws"),
    ("Picture11", 118, 87, tex.leather, "Stitched brown leather"),
    ("Picture12", 132, 106, tex.foam, "Soap bubbles on blue water"),
]

LIGHT = [
    ("Picture1", 111, 85, light.sunburst, "Sunburst through storm clouds"),
    ("Picture2", 144, 142, light.candle, "Candle flame in the dark"),
    ("Picture3", 120, 96, light.neon, "Neon heart and star glowing"),
    ("Picture4", 131, 110, light.bokeh, "Bokeh of coloured lights"),
    ("Picture5", 117, 125, light.rainbow, "Rainbow over green hills"),
    ("Picture6", 138, 90, light.forest_rays, "Sunbeams through a misty forest"),
    ("Picture7", 126, 118, light.lighthouse, "Lighthouse beam at night"),
    ("Picture8", 114, 101, light.fireworks, "Fireworks over a city river"),
    ("Picture9", 140, 130, light.prism, "Prism splitting light into colours"),
    ("Picture10", 123, 88, light.sunset_water, "Sunset glow over the sea"),
    ("Picture11", 135, 107, light.lamp_window, "Lamp-lit window at night"),
    ("Picture12", 129, 136, light.moon_stars, "Crescent moon and starry sky"),
]

KALEIDOSCOPES = [
    ("Picture1", 64, 60,
     recipe(501, 8, "#1a0408", "#3a0a10", "#1a0a04",
          ["#b0102a", "#e0206a", "#ffbf1f", "#ff7f50", "#ffe070"], ("cells",), cell=7.0,
          beads=6, rings=[(14, 0.6, 2)]),
     "Kaleidoscope star of ruby and gold"),
    ("Picture2", 64, 60,
     recipe(502, 6, "#020a24", "#06204a", "#e8f4ff",
          ["#1040c0", "#2a90ff", "#40c878", "#00a86b", "#c8f4ff"], shards=34, beads=8),
     "Sapphire and emerald kaleidoscope rosette"),
    ("Picture3", 64, 60,
     recipe(503, 8, "#14041e", "#3a0a4e", "#f0c8ff",
          ["#9a66cc", "#7a1ac0", "#e6a8ff", "#ff66cc", "#ffd1f0"], petals=22, beads=5,
          rings=[(20, 0.5, 4)]),
     "Amethyst kaleidoscope flower"),
    ("Picture4", 64, 60,
     recipe(504, 6, "#00161a", "#003a40", "#00181a",
          ["#007a7c", "#00b3b0", "#2ad8c8", "#2e9b5e", "#f4c430"], ("cells",), cell=5.0,
          petals=8, twist=0.3),
     "Peacock teal and saffron kaleidoscope"),
    ("Picture5", 64, 60,
     recipe(505, 8, "#2a0a04", "#5a1a08", "#3a0a04",
          ["#ff4e50", "#fc913a", "#f9d62e", "#ffe88a", "#ff2a6a"], shards=26, petals=10,
          rings=[(10, 0.6, 2), (24, 0.5, 0)]),
     "Sunset orange kaleidoscope mandala"),
    ("Picture6", 64, 60,
     recipe(506, 6, "#041428", "#0a3050", "#ffffff",
          ["#a8e6ff", "#4fc3f7", "#1a88d1", "#ffffff", "#b39ddb"], ("cells",), cell=8.0,
          cell_alpha=0.85, beads=4, centre_glow=0.4),
     "Ice blue crystal kaleidoscope"),
    ("Picture7", 64, 60,
     recipe(507, 8, "#1a3a08", "#3a6a10", "#fffbd0",
          ["#f9f871", "#c5e063", "#4bae4f", "#ff9f1c", "#ffbf69"], ("cells",), cell=6.5,
          cell_alpha=0.55, shards=22, beads=10, centre_glow=0.35),
     "Citrus green and orange kaleidoscope"),
    ("Picture8", 64, 60,
     recipe(508, 6, "#0a0418", "#200a3a", "#ffffff",
          ["#ff10a0", "#00e5ff", "#7c4dff", "#ffea00", "#ff6e40"], petals=18, shards=10,
          twist=0.5),
     "Electric magenta and cyan kaleidoscope"),
    ("Picture9", 64, 60,
     recipe(509, 8, "#1a0802", "#3a1404", "#1a0a02",
          ["#a83200", "#cd5b45", "#e3a857", "#ffcc66", "#7a9e2a"], ("cells",), cell=4.5,
          beads=7, rings=[(18, 0.6, 3)]),
     "Autumn amber stained-glass kaleidoscope"),
    ("Picture10", 64, 60,
     recipe(510, 6, "#2a0a1e", "#4a1a3a", "#fff0f8",
          ["#f7cac9", "#f49ac2", "#d01a8a", "#92a8d1", "#ffffff"], shards=30, petals=6),
     "Rose quartz and lavender kaleidoscope"),
    ("Picture11", 64, 60,
     recipe(511, 8, "#02181a", "#06343a", "#fff5e1",
          ["#40e0d0", "#ffc87c", "#ff8c00", "#00a0a0", "#fff5e1"], ("cells",), cell=9.0,
          cell_alpha=0.9, petals=8, twist=-0.35),
     "Turquoise and topaz kaleidoscope"),
    ("Picture12", 64, 60,
     recipe(512, 6, "#04140a", "#0a2e16", "#d4af37",
          ["#00a86b", "#b0112e", "#d4af37", "#0b7a33", "#f5f0c8"], shards=18, beads=12,
          petals=12, rings=[(9, 0.5, 2), (21, 0.6, 2)]),
     "Jade, ruby and gold kaleidoscope"),
]

GALLERIES = [
    # folder, render function, pictures, allowed (min w, min h, max w, max h)
    ("environments", env.render, ENVIRONMENTS, (129, 88, 141, 108)),
    ("texture", tex.render, TEXTURES, (107, 86, 149, 112)),
    ("light", light.render, LIGHT, (111, 85, 144, 142)),
    ("kaleidoscopes", kal.render, KALEIDOSCOPES, (64, 60, 64, 60)),
]


# Every picture is written at its own size and at twice that size (the @2x file).
SCALES = (1, 2)


def path_of(folder, box, scale=1):
    suffix = "" if scale == 1 else "@%dx" % scale
    return os.path.join(OUT_DIR, folder, box + suffix + ".jpg")


def write_all():
    for scale in SCALES:
        for folder, render, pictures, _ in GALLERIES:
            os.makedirs(os.path.join(OUT_DIR, folder), exist_ok=True)
            for box, w, h, painter, _ in pictures:
                im = render(painter, w, h, scale)
                save_jpeg(im, path_of(folder, box, scale))


def check_file(p, w, h, most_bytes):
    """A baseline RGB JPEG of w x h pixels, one frame, no metadata, not too large."""
    problems = []
    with Image.open(p) as im:
        if im.format != "JPEG":
            problems.append("%s: format %s" % (p, im.format))
        if im.size != (w, h):
            problems.append("%s: size %s, expected %dx%d" % (p, im.size, w, h))
        if getattr(im, "n_frames", 1) != 1:
            problems.append("%s: %d frames" % (p, im.n_frames))
        if im.mode != "RGB" or "transparency" in im.info:
            problems.append("%s: mode %s / transparency" % (p, im.mode))
        if im.getexif():
            problems.append("%s: carries EXIF data" % p)
    if os.path.getsize(p) > most_bytes:
        problems.append("%s: %d bytes, too large" % (p, os.path.getsize(p)))
    return problems


def check_all():
    """Re-open every file and compare it with the catalogue; returns a list of problems."""
    problems = []
    for folder, _, pictures, (w0, h0, w1, h1) in GALLERIES:
        boxes = [p[0] for p in pictures]
        if sorted(boxes) != sorted("Picture%d" % (i + 1) for i in range(len(pictures))):
            problems.append("%s: boxes are not Picture1..Picture%d" % (folder, len(pictures)))
        for box, w, h, _, desc in pictures:
            for scale in SCALES:
                problems += check_file(path_of(folder, box, scale), w * scale, h * scale, 20000 * scale * scale)
            p = path_of(folder, box)
            if not (w0 <= w <= w1 and h0 <= h <= h1):
                problems.append("%s: %dx%d outside %dx%d..%dx%d" % (p, w, h, w0, h0, w1, h1))
            if not 3 <= len(desc.split()) <= 8:
                problems.append("%s: description %r is not 3 to 8 words" % (p, desc))
        sizes = [(w, h) for _, w, h, _, _ in pictures]
        if (w0, h0) not in sizes or (w1, h1) not in sizes:
            problems.append("%s: the smallest and largest allowed sizes are not both used" % folder)
        descs = [d for *_, d in pictures]
        if len(set(descs)) != len(descs):
            problems.append("%s: descriptions repeat" % folder)
    return problems


def main():
    write_all()
    problems = check_all()
    for folder, _, pictures, _ in GALLERIES:
        for box, w, h, _, desc in pictures:
            print("%s %s JPEG %dx%d %s" % (folder, box, w, h, desc))
    if problems:
        for p in problems:
            print("PROBLEM: " + p, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
