#!/usr/bin/python3
"""Draws Brightmill's window icon: a yellow smiling face on a transparent ground.

Writes into stimuli/assets/ (next to this tools/ folder):

  icon16.png, icon32.png     16-colour palette images, index 0 fully transparent;
                             the window icon proper
  icon22.png, icon24.png,    RGBA images of the same face at the other sizes
  icon48.png, icon64.png,    desktops ask for (panels, menus, docks, high-DPI
  icon128.png, icon256.png   screens), for the window icon and the icon theme

The 16 and 32 px faces are set by hand, pixel by pixel, in the character grids
below; the large faces are drawn from the geometry below at four times their
size with PIL's ImageDraw and scaled down. No randomness, no timestamps: every
run writes the same bytes.

Run from anywhere, with no arguments, with a Python 3 that has Pillow:

    /usr/bin/python3 tools/make_icon.py
"""

import math
import os

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, os.pardir, "stimuli", "assets")

# ---------------------------------------------------------------------------
# Colours

OUTLINE = (24, 16, 0)          # the near-black ring round the face
RIM = (214, 128, 0)            # golden-orange band just inside the ring
SHADE = (245, 178, 0)          # the lower-right side of the face
YELLOW = (255, 212, 0)         # the face itself
LIGHT = (255, 228, 64)         # the lit upper-left side
GLOSS = (255, 246, 196)        # the highlight streak
INK = (40, 24, 4)              # eyes and smile

# Index 0 is the transparent ground of the palette images; the order of the
# rest is fixed so that the files come out the same on every run.
PALETTE = [(0, 0, 0), OUTLINE, RIM, SHADE, YELLOW, LIGHT, GLOSS, INK]
TRANSPARENT = 0
P_OUTLINE, P_RIM, P_SHADE, P_YELLOW, P_LIGHT, P_GLOSS, P_INK = range(1, 8)

# ---------------------------------------------------------------------------
# Geometry, in units of the face's radius, origin at the face's centre, y down.

EYE_X = 0.34                   # eyes at (-EYE_X, EYE_Y) and (+EYE_X, EYE_Y)
EYE_Y = -0.26
EYE_RX = 0.12                  # each eye an upright oval
EYE_RY = 0.21
SMILE_CY = -0.02               # the smile is an arc of a circle round (0, SMILE_CY)
SMILE_R = 0.56
SMILE_FROM = 28.0              # degrees, clockwise from 3 o'clock (y is down)
SMILE_TO = 152.0
SMILE_HALF_WIDTH = 0.065
GLOSS_R = 0.75                 # the highlight, a short streak along the upper-left rim
GLOSS_FROM = 212.0
GLOSS_TO = 250.0
GLOSS_HALF_WIDTH = 0.07
SHADOW_SHIFT = 0.03            # the face sits this far up and left inside the rim,
                               # leaving a golden-orange crescent at the lower right


def arc_ends(cy, r, start, end):
    ends = []
    for deg in (start, end):
        a = math.radians(deg)
        ends.append((r * math.cos(a), cy + r * math.sin(a)))
    return ends


# ---------------------------------------------------------------------------
# 16 px: set by hand. Every pixel a single colour, so that the eyes and the
# smile stay sharp at this size.
#
#   .  transparent   o  outline   r  rim     s  shade   y  yellow
#   l  light         g  gloss     k  ink

FACE_16 = [
    ".....oooooo.....",
    "...oollllyyoo...",
    "..ollgglllyyyo..",
    ".olgglllyyyyyyo.",
    ".olllklyyykyyso.",
    "ollllkyyyykyyyso",
    "ollllkyyyykyyyso",
    "olllyyyyyyyyyyso",
    "ollyyyyyyyyyyyso",
    "olykyyyyyyyykyso",
    "oyyykyyyyyykysro",
    ".oyyykkkkkkysro.",
    ".osyyyyyyyyssro.",
    "..orssssssssro..",
    "...oorrrrrroo...",
    ".....oooooo.....",
]

GLYPHS = {
    ".": TRANSPARENT, "o": P_OUTLINE, "r": P_RIM, "s": P_SHADE, "y": P_YELLOW,
    "l": P_LIGHT, "g": P_GLOSS, "k": P_INK,
}


def palette_image(size, pixels):
    img = Image.new("P", (size, size), TRANSPARENT)
    flat = []
    for rgb in PALETTE:
        flat.extend(rgb)
    img.putpalette(flat)
    img.putdata(pixels)
    img.info["transparency"] = TRANSPARENT
    return img


# ---------------------------------------------------------------------------
# 32 px: also set by hand, on the same plan (same glyphs as above). The eyes
# are 4 x 7 ovals, the smile a 2-pixel stroke, the highlight a short streak
# along the upper-left rim.

FACE_32 = [
    "............oooooooo............",
    ".........ooollllllyyooo.........",
    ".......oollllllllyyyyyyoo.......",
    "......olllllllllyyyyyyyyyo......",
    ".....ollllgglllyyyyyyyyyyyo.....",
    "....olllggggllyyyyyyyyyyyyyo....",
    "...olllggggllyyyyyyyyyyyyysso...",
    "..olllggglllyyyyyyyyyyyyysssso..",
    "..ollggglkkyyyyyyyyyykkyyyssro..",
    ".ollllglkkkkyyyyyyyykkkkyysssro.",
    ".ollllllkkkkyyyyyyyykkkkyyyssro.",
    ".ollllllkkkkyyyyyyyykkkkyyyssro.",
    "ollllllykkkkyyyyyyyykkkkyyysssro",
    "olllllyykkkkyyyyyyyykkkkyyysssro",
    "ollllyyyykkyyyyyyyyyykkyyyysssro",
    "olllyyyyyyyyyyyyyyyyyyyyyyysssro",
    "ollyyyyyyyyyyyyyyyyyyyyyyyysssro",
    "olyyyyyyyyyyyyyyyyyyyyyyyysssrro",
    "oyyyyyyyyyyyyyyyyyyyyyyyyysssrro",
    "oyyyyyykkyyyyyyyyyyyyyykkssssrro",
    ".oyyyyykkkyyyyyyyyyyyykkksssrro.",
    ".oyyyyyykkkyyyyyyyyyykkkssssrro.",
    ".oyyyyyyykkkkyyyyyykkkksssssrro.",
    "..oyyyyyyyykkkkkkkkkkysssssrro..",
    "..oyyyyyyyyyykkkkkkyyssssssrro..",
    "...oyyyyyyyyyyyyyyysssssssrro...",
    "....oyyyyyyyyysssssssssssrro....",
    ".....osssssssssssssssssrrro.....",
    "......osssssssssssssrrrrro......",
    ".......oorrrsssssrrrrrroo.......",
    ".........ooorrrrrrrrooo.........",
    "............oooooooo............",
]


def draw_grid(rows):
    size = len(rows)
    pixels = []
    for row in rows:
        assert len(row) == size, row
        pixels.extend(GLYPHS[c] for c in row)
    return palette_image(size, pixels)


# ---------------------------------------------------------------------------
# Large sizes: drawn at four times the size and scaled down.

def ellipse_box(cx, cy, rx, ry):
    return [cx - rx, cy - ry, cx + rx, cy + ry]


def draw_large(size):
    scale = 4
    big = size * scale
    half = big / 2.0
    radius = half * 0.94       # leaves room for the soft edge
    unit = radius              # one geometry unit in big pixels

    def at(u, v):
        return half + u * unit, half + v * unit

    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)

    def stroke(canvas, cy, r, start, end, half_width, fill):
        """An arc of the circle round (0, cy), with round caps."""
        cx_, cy_ = at(0.0, cy)
        outer = (r + half_width) * unit
        canvas.arc(ellipse_box(cx_, cy_, outer, outer), start, end,
                   fill=fill, width=int(round(2 * half_width * unit)))
        for eu, ev in arc_ends(cy, r, start, end):
            px, py = at(eu, ev)
            canvas.ellipse(ellipse_box(px, py, half_width * unit, half_width * unit), fill=fill)

    # near-black outline, then the golden-orange rim inside it
    line = max(big * 0.035, scale * 1.0)
    draw.ellipse(ellipse_box(half, half, radius, radius), fill=OUTLINE + (255,))
    rim_r = radius - line
    draw.ellipse(ellipse_box(half, half, rim_r, rim_r), fill=RIM + (255,))

    # the face: a radial ramp from light (upper left) to shade (lower right),
    # cut to a circle shifted up and left inside the rim
    face_r = rim_r - 1.5 * SHADOW_SHIFT * unit
    fx, fy = at(-SHADOW_SHIFT, -SHADOW_SHIFT)
    ramp = Image.radial_gradient("L").resize((big * 2, big * 2), Image.BILINEAR)
    # the ramp's centre (value 0) is the middle of the resized image; shift it
    # so that the lightest point sits up and to the left of the face's centre
    lx, ly = at(-0.35, -0.40)
    ox, oy = int(round(big - lx)), int(round(big - ly))
    ramp = ramp.crop((ox, oy, ox + big, oy + big))
    stops = [(0, LIGHT), (70, YELLOW), (135, YELLOW), (205, SHADE), (255, SHADE)]
    lut = []
    for ch in range(3):
        for i in range(256):
            for (a, ca), (b, cb) in zip(stops, stops[1:]):
                if a <= i <= b:
                    t = (i - a) / float(b - a)
                    lut.append(int(round(ca[ch] + (cb[ch] - ca[ch]) * t)))
                    break
    face = Image.merge("RGB", [ramp] * 3).point(lut)
    mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(mask).ellipse(ellipse_box(fx, fy, face_r, face_r), fill=255)
    # soften the face's edge into the rim
    mask = mask.filter(ImageFilter.GaussianBlur(big * 0.012))
    img.paste(face, (0, 0), mask)

    # highlight: a streak along the rim, blurred
    gloss = Image.new("L", (big, big), 0)
    stroke(ImageDraw.Draw(gloss), 0.0, GLOSS_R, GLOSS_FROM, GLOSS_TO, GLOSS_HALF_WIDTH, 230)
    gloss = gloss.filter(ImageFilter.GaussianBlur(big * 0.012))
    img.paste(Image.new("RGBA", (big, big), GLOSS + (255,)), (0, 0), gloss)

    # eyes
    for sx in (-1, 1):
        ex, ey = at(sx * EYE_X, EYE_Y)
        draw.ellipse(ellipse_box(ex, ey, EYE_RX * unit, EYE_RY * unit), fill=INK + (255,))

    # smile
    stroke(draw, SMILE_CY, SMILE_R, SMILE_FROM, SMILE_TO, SMILE_HALF_WIDTH, INK + (255,))

    return img.resize((size, size), Image.LANCZOS)


# ---------------------------------------------------------------------------

# The sizes drawn from the geometry; 16 and 32 are set by hand.
LARGE_SIZES = (22, 24, 48, 64, 128, 256)


def save_palette(img, path):
    img.save(path, format="PNG", transparency=TRANSPARENT, bits=4, optimize=False)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    save_palette(draw_grid(FACE_16), os.path.join(OUT_DIR, "icon16.png"))
    save_palette(draw_grid(FACE_32), os.path.join(OUT_DIR, "icon32.png"))
    for size in LARGE_SIZES:
        draw_large(size).save(os.path.join(OUT_DIR, "icon%d.png" % size),
                              format="PNG", optimize=False)


if __name__ == "__main__":
    main()
