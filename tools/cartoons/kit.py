"""Drawing kit for the cartoon pictures: a supersampled canvas, outlined shapes,
limbs, eyes and mouths, and the writers that turn drawn frames into GIF and
JPEG files.

Coordinates are in pixels of the finished picture (floats allowed, y down);
the canvas draws at SS times that size and the frames are reduced at the end.
A canvas made with scale=2 draws the same picture at twice its pixel size (the
@2x file for high-DPI screens) from the same coordinates.
Everything here is plain geometry: no randomness, so the same calls give the
same bytes.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 4                       # supersampling factor

# ---------------------------------------------------------------------------
# Colours: a bright, flat set shared by all the characters.

INK = (34, 26, 46)           # outlines and pupils
WHITE = (255, 255, 255)
RED = (232, 58, 52)
DARKRED = (150, 26, 40)
ORANGE = (255, 146, 36)
YELLOW = (255, 212, 46)
GOLD = (240, 176, 30)
CREAM = (255, 244, 214)
LIME = (160, 222, 64)
GREEN = (70, 186, 86)
DARKGREEN = (36, 128, 64)
TEAL = (38, 190, 182)
SKY = (120, 196, 250)
BLUE = (58, 112, 232)
NAVY = (40, 56, 140)
PURPLE = (150, 92, 222)
LILAC = (196, 160, 240)
PINK = (255, 134, 182)
ROSE = (255, 176, 196)
BROWN = (160, 98, 48)
TAN = (222, 168, 104)
SKIN = (255, 208, 164)
GREY = (172, 182, 198)
SILVER = (214, 222, 232)
SLATE = (104, 116, 138)
ICE = (214, 236, 255)
TONGUE = (255, 110, 130)
MOUTH = (120, 20, 46)
BLUSH = (255, 150, 160)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """A colour between c1 (t=0) and c2 (t=1)."""
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def rot(pts, ang, cx, cy):
    """Points turned by ang degrees (clockwise on screen) about (cx, cy)."""
    a = math.radians(ang)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca)
            for x, y in pts]


def rp(x, y, ang, cx, cy):
    """One point turned by ang degrees about (cx, cy)."""
    return rot([(x, y)], ang, cx, cy)[0]


def ellipse_pts(cx, cy, rx, ry, ang=0, n=None, a0=0.0, a1=360.0):
    """Points on an ellipse, from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    if n is None:
        n = max(16, int((rx + ry) * 1.6))
    pts = []
    full = abs(a1 - a0) >= 360
    steps = n if full else max(2, int(n * abs(a1 - a0) / 360) + 1)
    for i in range(steps + (0 if full else 1)):
        t = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    if ang:
        pts = rot(pts, ang, cx, cy)
    return pts


def bez(p0, p1, p2, p3=None, n=14):
    """A quadratic (three points) or cubic (four points) Bezier as a polyline."""
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        if p3 is None:
            x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
            y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        else:
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
        pts.append((x, y))
    return pts


def path(*segments):
    """Joins polylines, dropping the repeated point where two segments meet."""
    out = []
    for seg in segments:
        for p in seg:
            if out and abs(out[-1][0] - p[0]) < 1e-6 and abs(out[-1][1] - p[1]) < 1e-6:
                continue
            out.append(p)
    return out


def round_rect_pts(x0, y0, x1, y1, r, n=6):
    """A rounded rectangle as a closed polygon."""
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0),
                      (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(n + 1):
            t = math.radians(a + 90 * i / n)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def ribbon_pts(pts, widths, cap=True):
    """The outline of a band along a polyline whose width changes from point
    to point (a list, or a pair (start, end) to taper evenly): tails,
    tentacles, necks. The far end is rounded when cap is set."""
    n = len(pts)
    if isinstance(widths, (int, float)):
        widths = (widths, widths)
    if len(widths) != n:
        w0, w1 = widths
        widths = [lerp(w0, w1, k / (n - 1)) for k in range(n)]
    left, right = [], []
    for k in range(n):
        x0, y0 = pts[max(0, k - 1)]
        x1, y1 = pts[min(n - 1, k + 1)]
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        h = widths[k] / 2
        left.append((pts[k][0] + nx * h, pts[k][1] + ny * h))
        right.append((pts[k][0] - nx * h, pts[k][1] - ny * h))
    tipcap = []
    if cap:
        x0, y0 = pts[-2]
        x1, y1 = pts[-1]
        a = math.degrees(math.atan2(y1 - y0, x1 - x0))
        h = widths[-1] / 2
        for j in range(1, 8):
            t = math.radians(a + 90 - 180 * j / 8)
            tipcap.append((x1 + h * math.cos(t), y1 + h * math.sin(t)))
    return left + tipcap + right[::-1]


def star_pts(cx, cy, r_out, r_in, n=5, ang=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(ang + 180 * i / n)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def zigzag_pts(cx, cy, rx, ry, teeth, depth, phase=0.0):
    """A closed ring whose edge goes in and out: frills, fur, splashes."""
    pts = []
    n = teeth * 2
    for i in range(n):
        t = 2 * math.pi * (i + phase) / n
        k = 1.0 if i % 2 == 0 else 1.0 - depth
        pts.append((cx + rx * k * math.cos(t), cy + ry * k * math.sin(t)))
    return pts


# ---------------------------------------------------------------------------
# The canvas


class Canvas:
    """A supersampled RGBA drawing surface with cartoon drawing primitives.

    ow is the default outline width in picture pixels; scale the number of
    finished pixels to a picture pixel.
    """

    def __init__(self, w, h, bg=None, ow=2.0, scale=1):
        self.w, self.h = w, h
        self.ow = ow
        self.scale = scale
        self.k = SS * scale  # canvas pixels per picture pixel
        fill = (bg + (255,)) if bg else (0, 0, 0, 0)
        self.img = Image.new("RGBA", (w * self.k, h * self.k), fill)
        self.d = ImageDraw.Draw(self.img)

    # -- low level ---------------------------------------------------------

    def _s(self, pts):
        k = self.k
        return [(x * k, y * k) for x, y in pts]

    def dot(self, x, y, r, col):
        """A filled disc with no outline."""
        if r <= 0:
            return
        k = self.k
        self.d.ellipse([(x - r) * k, (y - r) * k, (x + r) * k, (y + r) * k], fill=col)

    def line(self, pts, w, col, caps=True):
        """A stroke of width w along a polyline, round joints and caps."""
        if len(pts) < 2:
            return
        self.d.line(self._s(pts), fill=col, width=max(1, int(round(w * self.k))), joint="curve")
        if caps:
            self.dot(pts[0][0], pts[0][1], w / 2, col)
            self.dot(pts[-1][0], pts[-1][1], w / 2, col)

    def fill(self, pts, col):
        self.d.polygon(self._s(pts), fill=col)

    def outline(self, pts, ow=None, col=INK):
        ow = self.ow if ow is None else ow
        if ow <= 0:
            return
        closed = list(pts) + [pts[0], pts[1]]
        self.d.line(self._s(closed), fill=col, width=max(1, int(round(ow * self.k))), joint="curve")

    # -- outlined shapes ---------------------------------------------------

    def poly(self, pts, col, ow=None, oc=INK):
        """A filled polygon with a bold outline."""
        self.fill(pts, col)
        self.outline(pts, ow, oc)

    def ell(self, cx, cy, rx, ry, col, ow=None, ang=0, oc=INK):
        """An outlined ellipse, optionally turned by ang degrees."""
        ow = self.ow if ow is None else ow
        if ang == 0 and col is not None:
            # Concentric discs give the cleanest ring.
            k = self.k
            if ow > 0:
                h = ow / 2
                self.d.ellipse([(cx - rx - h) * k, (cy - ry - h) * k,
                                (cx + rx + h) * k, (cy + ry + h) * k], fill=oc)
                self.d.ellipse([(cx - rx + h) * k, (cy - ry + h) * k,
                                (cx + rx - h) * k, (cy + ry - h) * k], fill=col)
            else:
                self.d.ellipse([(cx - rx) * k, (cy - ry) * k,
                                (cx + rx) * k, (cy + ry) * k], fill=col)
            return
        pts = ellipse_pts(cx, cy, rx, ry, ang, n=int((rx + ry) * 3) + 24)
        if col is not None:
            self.fill(pts, col)
        self.outline(pts, ow, oc)

    def circ(self, cx, cy, r, col, ow=None, oc=INK):
        self.ell(cx, cy, r, r, col, ow, oc=oc)

    def rrect(self, x0, y0, x1, y1, r, col, ow=None, oc=INK):
        self.poly(round_rect_pts(x0, y0, x1, y1, r), col, ow, oc)

    def limb(self, pts, w, col, ow=None, oc=INK):
        """A rounded tube along a polyline: arms, legs, tails, necks."""
        ow = self.ow if ow is None else ow
        if ow > 0:
            self.line(pts, w + 2 * ow, oc)
        self.line(pts, w, col)

    def union(self, parts, col, ow=None, oc=INK):
        """Several shapes of one colour drawn as one, with a single outline
        round the whole: a body with its neck, tail and legs. Each part is a
        polygon (a list of points) or a tube ("limb", points, width)."""
        ow = self.ow if ow is None else ow
        for part in parts:
            if part and part[0] == "limb":
                self.line(part[1], part[2] + 2 * ow, oc)
            else:
                self.outline(part, 2 * ow, oc)
        for part in parts:
            if part and part[0] == "limb":
                self.line(part[1], part[2], col)
            else:
                self.fill(part, col)

    def arc(self, cx, cy, rx, ry, a0, a1, w, col=INK, ang=0):
        """A stroke along part of an ellipse (angles in degrees, 90 = down)."""
        self.line(ellipse_pts(cx, cy, rx, ry, ang, a0=a0, a1=a1), w, col)

    # -- clipping ----------------------------------------------------------

    def layer(self):
        """A blank canvas of the same size, to be pasted back with clip_paste."""
        return Canvas(self.w, self.h, None, self.ow, self.scale)

    def clip_paste(self, other, pts, inset=0.0):
        """Pastes what was drawn on other, but only inside the polygon pts
        (shrunk by inset pixels, to keep clear of an outline)."""
        mask = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(mask).polygon(self._s(pts), fill=255)
        if inset > 0:
            mask = mask.filter(ImageFilter.MinFilter(2 * int(round(inset * self.k)) + 1))
        lay = other.img
        lay.putalpha(ImageChops.multiply(lay.getchannel("A"), mask))
        self.img.alpha_composite(lay)

    def paste(self, other):
        self.img.alpha_composite(other.img)

    def turned(self, other, ang, cx, cy, dx=0.0, dy=0.0):
        """Pastes what was drawn on other, turned by ang degrees (clockwise)
        about (cx, cy) and then moved by (dx, dy): a whole character leaning
        or wobbling."""
        k = self.k
        img = other.img.rotate(-ang, resample=Image.BICUBIC, center=(cx * k, cy * k),
                               translate=(dx * k, dy * k))
        self.img.alpha_composite(img)

    # -- finishing ---------------------------------------------------------

    def result(self, hard_alpha=True):
        """The picture at its own size, times the scale. With hard_alpha every
        pixel is either fully opaque or fully transparent, so a GIF shows no
        fringe: the edge pixels of a character take the colour of its outline."""
        small = self.img.convert("RGBa").reduce(SS).convert("RGBA")
        if hard_alpha:
            a = small.getchannel("A").point(lambda v: 255 if v >= 128 else 0)
            small.putalpha(a)
        return small


# ---------------------------------------------------------------------------
# Faces


def eye(c, x, y, rx, ry=None, look=(0.0, 0.0), lid=0.0, skin=None, ow=None,
        pupil=0.55, shine=True):
    """A round cartoon eye: white, outline, pupil looking towards look
    (each in -1..1) and a small highlight. lid (0..1) closes an upper lid of
    colour skin over it; lid >= 0.95 draws a closed eye as a curved line."""
    ry = rx if ry is None else ry
    ow = c.ow * 0.75 if ow is None else ow
    if lid >= 0.95:
        c.arc(x, y - ry * 0.2, rx * 0.95, ry * 0.55, 20, 160, ow * 1.2)
        return
    c.ell(x, y, rx, ry, WHITE, ow=0)
    pr = min(rx, ry) * pupil
    px = x + look[0] * (rx - pr) * 0.8
    py = y + look[1] * (ry - pr) * 0.8
    c.ell(px, py, pr, pr * ry / rx if ry > rx else pr, INK, ow=0)
    if shine:
        c.dot(px - pr * 0.38, py - pr * 0.4, max(0.6, pr * 0.34), WHITE)
    if lid > 0:
        lay = c.layer()
        top = y - ry - 2
        edge = y - ry + 2 * ry * lid
        lay.fill([(x - rx - 2, top), (x + rx + 2, top), (x + rx + 2, edge), (x - rx - 2, edge)],
                 skin or SKIN)
        c.clip_paste(lay, ellipse_pts(x, y, rx, ry))
        c.line([(x - rx * 0.98, edge), (x + rx * 0.98, edge)], ow, INK)
    c.ell(x, y, rx, ry, None, ow=ow)


def happy_eye(c, x, y, r, w=None):
    """A closed, smiling eye: an upturned arc."""
    w = c.ow * 0.9 if w is None else w
    c.arc(x, y + r * 0.35, r, r * 0.8, 200, 340, w)


def smile(c, x, y, w, depth, lw=None):
    """A smiling line, w wide, sagging depth pixels in the middle."""
    lw = c.ow * 0.85 if lw is None else lw
    c.line(bez((x - w / 2, y), (x, y + depth * 2), (x + w / 2, y)), lw, INK)


def open_mouth(c, x, y, w, h, tongue=True, teeth=False, ow=None, col=MOUTH):
    """A D-shaped open mouth (flat top at y, round bottom), with a tongue."""
    ow = c.ow * 0.8 if ow is None else ow
    pts = path(bez((x - w / 2, y), (x, y - h * 0.12), (x + w / 2, y)),
               bez((x + w / 2, y), (x + w / 2, y + h * 1.3), (x - w / 2, y + h * 1.3), (x - w / 2, y)))
    c.fill(pts, col)
    if tongue or teeth:
        lay = c.layer()
        if tongue:
            lay.ell(x + w * 0.05, y + h * 0.95, w * 0.3, h * 0.42, TONGUE, ow=0)
        if teeth:
            lay.fill([(x - w / 2, y - 2), (x + w / 2, y - 2), (x + w / 2, y + h * 0.22),
                      (x - w / 2, y + h * 0.22)], WHITE)
        c.clip_paste(lay, pts)
    c.outline(pts, ow)


def o_mouth(c, x, y, rx, ry, ow=None):
    """A round surprised mouth."""
    ow = c.ow * 0.8 if ow is None else ow
    c.ell(x, y, rx, ry, MOUTH, ow=ow)
    lay = c.layer()
    lay.ell(x, y + ry * 0.7, rx * 0.7, ry * 0.5, TONGUE, ow=0)
    c.clip_paste(lay, ellipse_pts(x, y, rx - ow / 2, ry - ow / 2))


def cheeks(c, pts, r, col=BLUSH):
    for x, y in pts:
        c.ell(x, y, r, r * 0.62, col, ow=0)


def brows(c, left, right, lw=None):
    """Two eyebrows, each given as ((x0, y0), (x1, y1))."""
    lw = c.ow * 0.9 if lw is None else lw
    for seg in (left, right):
        c.line(list(seg), lw, INK)


def sparkle(c, x, y, r, col=YELLOW, ow=None):
    """A four-pointed twinkle."""
    pts = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.36
        t = math.radians(-90 + 45 * i)
        pts.append((x + rr * math.cos(t), y + rr * math.sin(t)))
    c.poly(pts, col, ow=c.ow * 0.6 if ow is None else ow)


# ---------------------------------------------------------------------------
# Writers


def _strip(frames, fill):
    w, h = frames[0].size
    strip = Image.new("RGB", (w * len(frames), h), fill)
    for i, f in enumerate(frames):
        strip.paste(f.convert("RGB"), (i * w, 0), f.getchannel("A"))
    return strip


TRANSPARENT_INDEX = 255
TRANSPARENT_RGB = (255, 255, 255)   # what a viewer that ignores the key shows


def save_gif(frames, path, duration=110, transparent=True, bg=WHITE):
    """Writes RGBA frames as a looping GIF with one shared palette.

    Transparent GIFs keep palette index 255 for the see-through colour; all
    other pixels must be fully opaque (Canvas.result gives such frames).
    Frames that are identical to the one before them would be merged by the
    writer, so they are refused here."""
    w, h = frames[0].size
    for a, b in zip(frames, frames[1:]):
        if a.tobytes() == b.tobytes():
            raise ValueError("%s: two consecutive frames are identical" % path)
    ncol = 255 if transparent else 256
    strip = _strip(frames, INK if transparent else bg)
    q = strip.quantize(colors=ncol, method=Image.Quantize.MEDIANCUT, kmeans=4,
                       dither=Image.Dither.NONE)
    pal = q.getpalette()[:3 * ncol]
    pal += [0] * (768 - len(pal))
    if transparent:
        pal[3 * TRANSPARENT_INDEX:3 * TRANSPARENT_INDEX + 3] = list(TRANSPARENT_RGB)
    out = []
    for i, f in enumerate(frames):
        p = q.crop((i * w, 0, (i + 1) * w, h))
        p.putpalette(pal)
        if transparent:
            clear = f.getchannel("A").point(lambda v: 255 if v < 128 else 0)
            p.paste(TRANSPARENT_INDEX, (0, 0, w, h), clear)
        out.append(p)
    opts = dict(optimize=False, loop=0)
    if transparent:
        opts["transparency"] = TRANSPARENT_INDEX
    if len(out) > 1:
        opts.update(save_all=True, append_images=out[1:], duration=duration,
                    disposal=2 if transparent else 1)
    out[0].save(path, "GIF", **opts)


def save_jpeg(img, path, quality=90):
    img.convert("RGB").save(path, "JPEG", quality=quality, optimize=False,
                            subsampling=0, progressive=False)
