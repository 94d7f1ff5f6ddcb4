#!/usr/bin/python3
"""Draws the pictures of two of Brightmill's gallery windows: People and Animals.

Writes into stimuli/assets/ (next to this tools/ folder):

  people/Picture1.jpg ... people/Picture20.jpg   20 pictures of people at work
                                                 and play; Picture9 is a
                                                 single-frame palette GIF
                                                 (people/Picture9.gif)
  animals/Picture1.jpg ... animals/Picture23.jpg 19 pictures of animals, one
                                                 animal each, in a simple setting

Beside each one goes its @2x file (Picture1@2x.jpg ...) for high-DPI screens:
the same picture drawn again at twice its pixel size, so that a box shows the
same part of it at either size.

Every picture is drawn from shapes by the illustration kit in tools/figures/
(a jointed person with clothes and hair, animals, props and scenery), at four
times its size, and scaled down. The tables below give each picture's box,
format, size and a short description of its subject, which the program uses
as the picture's accessible name. A box shows only the top-left part of its
picture (111 x 71 pixels in the People grid, the sizes noted in the Animals
table), so each scene keeps its subject there.

No randomness without a fixed seed, no timestamps, no metadata: every run
writes the same bytes. At the end it prints one line per picture:

  <folder> <Box> <format> <width>x<height> <description>

Run from anywhere, with no arguments, with a Python 3 that has Pillow:

    /usr/bin/python3 tools/gen_figures.py
"""

import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from figures import animal_scenes as AS  # noqa: E402
from figures import canvas  # noqa: E402
from figures import people_scenes as PS  # noqa: E402

OUT_DIR = os.path.join(HERE, os.pardir, "stimuli", "assets")
JPEG_QUALITY = 90

# People window: 4 rows of 5 boxes of 113 x 73 pixels (105 x 73 in the second
# column); the visible part of each picture is its top-left 111 x 71 (103 x 71).
# (box, format, (width, height), scene, description)
PEOPLE = [
    ("Picture7", "jpg", (149, 125), PS.camels, "Two men riding camels in the desert"),
    ("Picture2", "jpg", (106, 80), PS.man_alone, "A man standing alone in a field"),
    ("Picture3", "jpg", (140, 100), PS.kite_child, "A child flying a kite"),
    ("Picture13", "jpg", (120, 90), PS.chef, "A chef cooking at the stove"),
    ("Picture20", "jpg", (131, 104), PS.woman_reading, "A woman reading on a park bench"),
    ("Picture6", "jpg", (145, 96), PS.cyclist, "A cyclist on a country road"),
    ("Picture12", "jpg", (110, 84), PS.guitarist, "A musician playing the guitar"),
    ("Picture11", "jpg", (128, 116), PS.picnic, "A family having a picnic"),
    ("Picture10", "jpg", (136, 90), PS.runner, "A runner on the track"),
    ("Picture19", "jpg", (117, 98), PS.painter, "A painter at an easel"),
    ("Picture5", "jpg", (124, 88), PS.gardener, "A gardener watering the flowers"),
    ("Picture1", "jpg", (112, 85), PS.teacher, "A teacher at the blackboard"),
    ("Picture8", "jpg", (147, 110), PS.diver, "A diver swimming among fish"),
    ("Picture9", "gif", (114, 101), PS.dancers, "A couple dancing together"),
    ("Picture18", "jpg", (130, 95), PS.fisherman, "A fisherman in a rowing boat"),
    ("Picture4", "jpg", (126, 108), PS.elderly_couple, "An elderly couple walking arm in arm"),
    ("Picture16", "jpg", (108, 92), PS.doctor, "A doctor with a clipboard"),
    ("Picture15", "jpg", (118, 122), PS.mountaineer, "A mountaineer near the summit"),
    ("Picture14", "jpg", (142, 106), PS.skateboarder, "A skateboarder jumping in the street"),
    ("Picture17", "jpg", (134, 87), PS.dog_walker, "A girl walking her dog"),
]

# Animals window: a collage of overlapping boxes; the part of each picture
# that stays in view is noted beside it (width x height from the top left).
ANIMALS = [
    ("Picture23", "jpg", (131, 96), AS.whale, "A whale spouting in the ocean"),          # 127 x 63
    ("Picture22", "jpg", (149, 112), AS.giraffe, "A giraffe beside an acacia tree"),      # 95 x 111
    ("Picture21", "jpg", (141, 106), AS.tortoise, "A tortoise walking on the sand"),      # 135 x 55
    ("Picture20", "jpg", (149, 113), AS.elephant, "An elephant by a waterhole"),          # 127 x 103, less the lower left
    ("Picture19", "jpg", (132, 68), AS.frog, "A frog on a lily pad"),                      # 95 x 39
    ("Picture18", "jpg", (134, 99), AS.lion, "A lion on the savanna"),                     # 111 x 87
    ("Picture17", "jpg", (122, 72), AS.rabbit, "A rabbit sitting in the grass"),           # 87 x 55
    ("Picture16", "jpg", (129, 97), AS.zebra, "A zebra on the grassland"),                 # 111 x 79
    ("Picture13", "jpg", (115, 149), AS.octopus, "An octopus on the sea floor"),           # 111 x 87
    ("Picture12", "jpg", (98, 97), AS.owl, "An owl on a branch at night"),                 # 95 x 79
    ("Picture11", "jpg", (116, 87), AS.fox, "A fox sitting in autumn leaves"),             # 103 x 87
    ("Picture10", "jpg", (134, 101), AS.horse, "A horse in a meadow"),                     # 111 x 87
    ("Picture9", "jpg", (132, 132), AS.flamingo, "A flamingo standing in a lagoon"),       # 127 x 127
    ("Picture8", "jpg", (116, 83), AS.dog, "A dog playing on the lawn"),                   # 111 x 79
    ("Picture7", "jpg", (134, 101), AS.parrot, "A parrot perched on a branch"),            # 111 x 79
    ("Picture6", "jpg", (110, 146), AS.cat, "A cat sitting on a rug"),                     # 103 x 79
    ("Picture5", "jpg", (100, 100), AS.butterfly, "A butterfly resting on a flower"),      # 95 x 79
    ("Picture3", "jpg", (132, 88), AS.bear, "A brown bear by a river"),                    # 127 x 79
    ("Picture1", "jpg", (119, 79), AS.penguin, "A penguin on the ice"),                    # 119 x 79
]

GALLERIES = [("people", PEOPLE), ("animals", ANIMALS)]


def save(img, path, fmt):
    if fmt == "jpg":
        img.save(path, "JPEG", quality=JPEG_QUALITY, optimize=True, subsampling=0)
    else:
        # a single frame on a fixed adaptive palette, no dithering, no transparency
        pal = img.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        pal.save(path, "GIF", optimize=False)


def main():
    lines = []
    # Every picture at its own size, then every one again at twice its size.
    for scale, suffix in ((1, ""), (2, "@2x")):
        canvas.set_scale(scale)
        for folder, table in GALLERIES:
            out = os.path.join(OUT_DIR, folder)
            os.makedirs(out, exist_ok=True)
            for box, fmt, (w, h), scene, desc in table:
                img = scene(w, h)
                assert img.size == (w * scale, h * scale), (folder, box, scale, img.size)
                save(img, os.path.join(out, "%s%s.%s" % (box, suffix, fmt)), fmt)
                if scale == 1:
                    lines.append("%s %s %s %dx%d %s" % (folder, box, "GIF" if fmt == "gif" else "JPEG", w, h, desc))
    canvas.set_scale(1)
    for line in lines:
        print(line)


if __name__ == "__main__":
    main()
