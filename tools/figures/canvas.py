"""Supersampled drawing surface for the illustration kit.

Everything is drawn at SS times the picture's size with PIL's ImageDraw and
scaled down at the end, which gives clean, anti-aliased edges. Callers work in
the picture's own pixel units (floats); the canvas scales for them. After
set_scale(2) the same calls draw the picture at twice its pixel size (the @2x
file for high-DPI screens).

A drawing is built from Shapes (a coverage mask plus its offset) that are
painted flat, with a vertical or horizontal gradient, and optionally with a
soft shade on the side away from the light (upper left) and a soft highlight
on the lit side. Figures are drawn on layers; closing a layer can put a thin
darker outline round the whole silhouette, which keeps small figures legible.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SUPERSAMPLE = 4  # canvas pixels per finished pixel
SS = SUPERSAMPLE  # canvas pixels per picture pixel: SUPERSAMPLE times the scale


def set_scale(scale):
    """Draw the pictures that follow at scale times their pixel size."""
    global SS
    SS = SUPERSAMPLE * scale


# ---------------------------------------------------------------------------
# Colour helpers

def mix(c1, c2, t):
    """Linear mix of two RGB colours, t=0 gives c1, t=1 gives c2."""
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def dark(c, t=0.25):
    """A shade of c: darker and slightly cooler, as in shadowed paint."""
    return mix(c, (30, 24, 60), t)


def light(c, t=0.25):
    """A tint of c: lighter and slightly warmer."""
    return mix(c, (255, 252, 235), t)


def hexc(s):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


# ---------------------------------------------------------------------------
# Geometry helpers (picture units)

def d(a):
    """Unit vector for an angle in degrees: 0 points down, 90 right, 180 up."""
    r = math.radians(a)
    return (math.sin(r), math.cos(r))


def add(p, v, k=1.0):
    return (p[0] + v[0] * k, p[1] + v[1] * k)


def lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def dist(p, q):
    return math.hypot(q[0] - p[0], q[1] - p[1])


def perp(p, q):
    """Unit vector perpendicular to p->q (rotated 90 degrees clockwise on screen)."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy) or 1.0
    return (-dy / n, dx / n)


def ellipse_pts(cx, cy, rx, ry, rot=0.0, n=56, a0=0.0, a1=360.0):
    """Points round an ellipse (or an arc of it), rotated by rot degrees."""
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    full = abs(a1 - a0) >= 360
    steps = n if full else max(2, int(n * abs(a1 - a0) / 360) + 1)
    for i in range(steps + (0 if full else 1)):
        t = math.radians(a0 + (a1 - a0) * i / steps)
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def spline(pts, closed=True, n=8):
    """Catmull-Rom curve through the points; returns a dense polyline."""
    out = []
    m = len(pts)
    if m < 3:
        return list(pts)
    rng = range(m) if closed else range(m - 1)
    for i in rng:
        p0 = pts[(i - 1) % m] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        p3 = pts[(i + 2) % m] if closed or i + 2 < m else pts[m - 1]
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t
                       + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                       + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                for j in (0, 1)))
    if not closed:
        out.append(pts[-1])
    return out


def bezier(p0, p1, p2, p3=None, n=20):
    """Quadratic (three points) or cubic (four points) Bezier as a polyline."""
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        if p3 is None:
            out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                        u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
        else:
            out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                        u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def capsule_pts(p, q, r1, r2=None, n=12):
    """Outline of a limb: a tapered capsule from p (radius r1) to q (radius r2)."""
    if r2 is None:
        r2 = r1
    dx, dy = q[0] - p[0], q[1] - p[1]
    base = math.degrees(math.atan2(dy, dx))
    pts = []
    for i in range(n + 1):
        a = math.radians(base + 90 + 180 * i / n)
        pts.append((p[0] + r1 * math.cos(a), p[1] + r1 * math.sin(a)))
    for i in range(n + 1):
        a = math.radians(base - 90 + 180 * i / n)
        pts.append((q[0] + r2 * math.cos(a), q[1] + r2 * math.sin(a)))
    return pts


# ---------------------------------------------------------------------------
# Shapes

class Shape:
    """A coverage mask (mode L, supersampled) placed at (x0, y0) in SS pixels."""

    def __init__(self, mask, x0, y0):
        self.mask = mask
        self.x0 = x0
        self.y0 = y0

    @property
    def box(self):
        return (self.x0, self.y0, self.x0 + self.mask.width, self.y0 + self.mask.height)

    def _both(self, other):
        b1, b2 = self.box, other.box
        u = (min(b1[0], b2[0]), min(b1[1], b2[1]), max(b1[2], b2[2]), max(b1[3], b2[3]))
        m1 = Image.new("L", (u[2] - u[0], u[3] - u[1]), 0)
        m2 = m1.copy()
        m1.paste(self.mask, (b1[0] - u[0], b1[1] - u[1]))
        m2.paste(other.mask, (b2[0] - u[0], b2[1] - u[1]))
        return m1, m2, u

    def __or__(self, other):
        m1, m2, u = self._both(other)
        return Shape(ImageChops.lighter(m1, m2), u[0], u[1])

    def __and__(self, other):
        m1, m2, u = self._both(other)
        return Shape(ImageChops.multiply(m1, m2), u[0], u[1])

    def __sub__(self, other):
        m1, m2, u = self._both(other)
        return Shape(ImageChops.subtract(m1, m2), u[0], u[1])

    def grown(self, px):
        """The shape dilated (px > 0) or eroded (px < 0) by px picture pixels."""
        k = int(round(abs(px) * SS)) * 2 + 1
        if k < 3:
            return self
        pad = k
        m = Image.new("L", (self.mask.width + 2 * pad, self.mask.height + 2 * pad), 0)
        m.paste(self.mask, (pad, pad))
        m = m.filter(ImageFilter.MaxFilter(k) if px > 0 else ImageFilter.MinFilter(k))
        return Shape(m, self.x0 - pad, self.y0 - pad)

    def shifted(self, dx, dy):
        return Shape(self.mask, self.x0 + int(round(dx * SS)), self.y0 + int(round(dy * SS)))


def _shape_from_pts(pts, pad=2):
    xs = [p[0] * SS for p in pts]
    ys = [p[1] * SS for p in pts]
    x0, y0 = int(math.floor(min(xs))) - pad, int(math.floor(min(ys))) - pad
    x1, y1 = int(math.ceil(max(xs))) + pad, int(math.ceil(max(ys))) + pad
    m = Image.new("L", (max(1, x1 - x0), max(1, y1 - y0)), 0)
    ImageDraw.Draw(m).polygon([(x - x0, y - y0) for x, y in zip(xs, ys)], fill=255)
    return Shape(m, x0, y0)


def poly(pts):
    return _shape_from_pts(pts)


def smooth(pts, n=8):
    """A closed, smooth shape through the given points."""
    return _shape_from_pts(spline(pts, True, n))


def ellipse(cx, cy, rx, ry, rot=0.0):
    return _shape_from_pts(ellipse_pts(cx, cy, rx, ry, rot, n=max(24, int((rx + ry) * 4))))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x0, y0, x1, y1):
    return _shape_from_pts([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rrect(x0, y0, x1, y1, r):
    """Rectangle with rounded corners of radius r."""
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += ellipse_pts(cx, cy, r, r, 0, 24, a0, a0 + 90)
    return _shape_from_pts(pts)


def capsule(p, q, r1, r2=None):
    return _shape_from_pts(capsule_pts(p, q, r1, r2))


def stroke(pts, w, cap=True):
    """A polyline of width w (picture px) with round joints and caps."""
    ws = w * SS
    xs = [p[0] * SS for p in pts]
    ys = [p[1] * SS for p in pts]
    pad = int(ws) + 3
    x0, y0 = int(math.floor(min(xs))) - pad, int(math.floor(min(ys))) - pad
    x1, y1 = int(math.ceil(max(xs))) + pad, int(math.ceil(max(ys))) + pad
    m = Image.new("L", (x1 - x0, y1 - y0), 0)
    dr = ImageDraw.Draw(m)
    loc = [(x - x0, y - y0) for x, y in zip(xs, ys)]
    dr.line(loc, fill=255, width=max(1, int(round(ws))), joint="curve")
    if cap and ws >= 2:
        rr = ws / 2
        for x, y in (loc[0], loc[-1]):
            dr.ellipse((x - rr, y - rr, x + rr, y + rr), fill=255)
    return Shape(m, x0, y0)


# ---------------------------------------------------------------------------
# The canvas

class Canvas:
    def __init__(self, w, h, bg=(255, 255, 255)):
        self.w, self.h = w, h
        self.scale = SS // SUPERSAMPLE
        self.W, self.H = w * SS, h * SS
        self.base = Image.new("RGBA", (self.W, self.H), bg + (255,))
        self.stack = [self.base]

    # -- layers ------------------------------------------------------------
    @property
    def top(self):
        return self.stack[-1]

    def begin(self):
        """Start a new transparent layer; shapes go onto it until end()."""
        self.stack.append(Image.new("RGBA", (self.W, self.H), (0, 0, 0, 0)))

    def end(self, outline=None, width=0.5, opacity=1.0, shadow=None):
        """Close the current layer onto the one below.

        outline: colour of a line round the whole silhouette of the layer.
        shadow: (dx, dy, blur, alpha) of a soft drop shadow below the layer.
        """
        layer = self.stack.pop()
        below = self.stack[-1]
        alpha = layer.getchannel("A")
        if shadow is not None:
            dx, dy, blur, a = shadow
            sh = Image.new("L", alpha.size, 0)
            sh.paste(alpha, (int(dx * SS), int(dy * SS)))
            sh = sh.filter(ImageFilter.GaussianBlur(blur * SS)).point(lambda v: int(v * a))
            src = Image.new("RGBA", alpha.size, (20, 20, 40, 0))
            src.putalpha(sh)
            below.alpha_composite(src)
        if outline is not None:
            k = int(round(width * SS)) * 2 + 1
            grown = alpha.filter(ImageFilter.MaxFilter(k))
            grown = grown.filter(ImageFilter.GaussianBlur(SS * 0.15))
            ol = Image.new("RGBA", alpha.size, tuple(outline) + (0,))
            ol.putalpha(grown)
            below.alpha_composite(ol)
        if opacity < 1.0:
            layer.putalpha(alpha.point(lambda v: int(v * opacity)))
        below.alpha_composite(layer)

    # -- painting ----------------------------------------------------------
    def _clip(self, sh):
        """Clip a shape to the canvas; returns (mask, x0, y0) or None."""
        x0, y0, x1, y1 = sh.box
        cx0, cy0 = max(0, x0), max(0, y0)
        cx1, cy1 = min(self.W, x1), min(self.H, y1)
        if cx1 <= cx0 or cy1 <= cy0:
            return None
        m = sh.mask.crop((cx0 - x0, cy0 - y0, cx1 - x0, cy1 - y0))
        return m, cx0, cy0

    def _put(self, src, x0, y0):
        self.top.alpha_composite(src, (x0, y0))

    def fill(self, sh, colour, alpha=1.0):
        c = self._clip(sh)
        if c is None:
            return
        m, x0, y0 = c
        if alpha < 1.0:
            m = m.point(lambda v: int(v * alpha))
        src = Image.new("RGBA", m.size, tuple(colour) + (0,))
        src.putalpha(m)
        self._put(src, x0, y0)

    def gradient(self, sh, c1, c2, y0=None, y1=None, horizontal=False, alpha=1.0):
        """Fill with a linear gradient from c1 (at y0) to c2 (at y1), picture px.

        With horizontal=True the gradient runs along x between y0 and y1
        (which then mean x positions)."""
        c = self._clip(sh)
        if c is None:
            return
        m, bx, by = c
        w, h = m.size
        n = w if horizontal else h
        org = bx if horizontal else by
        a = (y0 if y0 is not None else org / SS) * SS
        b = (y1 if y1 is not None else (org + n) / SS) * SS
        span = (b - a) or 1.0
        vals = [max(0, min(255, int(255 * ((org + i + 0.5) - a) / span))) for i in range(n)]
        if horizontal:
            g = Image.new("L", (n, 1))
            g.putdata(vals)
            g = g.resize((w, h), Image.NEAREST)
        else:
            g = Image.new("L", (1, n))
            g.putdata(vals)
            g = g.resize((w, h), Image.NEAREST)
        im = Image.composite(Image.new("RGB", (w, h), tuple(c2)), Image.new("RGB", (w, h), tuple(c1)), g)
        im = im.convert("RGBA")
        if alpha < 1.0:
            m = m.point(lambda v: int(v * alpha))
        im.putalpha(m)
        self._put(im, bx, by)

    def radial(self, cx, cy, r, colour, a_in=1.0, a_out=0.0):
        """A round glow of colour, opacity a_in at the centre fading to a_out at r."""
        size = max(2, int(2 * r * SS))
        g = Image.radial_gradient("L").resize((size, size), Image.BILINEAR)
        # radial_gradient is 0 at the centre and 179 at half its width
        g = g.point(lambda v: int(255 * max(0.0, min(1.0, a_in + (a_out - a_in) * min(1.0, v / 179.0)))))
        src = Image.new("RGBA", (size, size), tuple(colour) + (0,))
        src.putalpha(g)
        x0, y0 = int(cx * SS - size / 2), int(cy * SS - size / 2)
        sh = Shape(g, x0, y0)
        c = self._clip(sh)
        if c is None:
            return
        m, bx, by = c
        src = src.crop((bx - x0, by - y0, bx - x0 + m.width, by - y0 + m.height))
        self._put(src, bx, by)

    def soft(self, sh, colour, dx, dy, blur=0.8, alpha=0.6, inside=True):
        """A soft band of colour along the edge of sh facing (-dx, -dy).

        With dx, dy pointing to the upper left, the band lies on the lower
        right: a shade. The band is clipped to the shape."""
        pad = int((abs(dx) + abs(dy) + blur * 3) * SS) + 2
        w, h = sh.mask.width + 2 * pad, sh.mask.height + 2 * pad
        m = Image.new("L", (w, h), 0)
        m.paste(sh.mask, (pad, pad))
        moved = Image.new("L", (w, h), 0)
        moved.paste(sh.mask, (pad + int(round(dx * SS)), pad + int(round(dy * SS))))
        band = ImageChops.subtract(m, moved)
        if blur > 0:
            band = band.filter(ImageFilter.GaussianBlur(blur * SS))
        if inside:
            band = ImageChops.multiply(band, m)
        if alpha < 1.0:
            band = band.point(lambda v: int(v * alpha))
        self.fill(Shape(band, sh.x0 - pad, sh.y0 - pad), colour)

    def form(self, sh, colour, shade=0.22, hl=0.18, depth=1.0, blur=None, grad=None):
        """Paint a shape as a softly modelled form lit from the upper left.

        depth is the width (picture px) of the shaded rim; grad, if given,
        is (top colour, bottom colour) used instead of the flat colour."""
        if grad:
            bx0, by0, bx1, by1 = sh.box
            self.gradient(sh, grad[0], grad[1], by0 / SS, by1 / SS)
        else:
            self.fill(sh, colour)
        b = blur if blur is not None else max(0.4, depth * 0.6)
        if shade:
            self.soft(sh, dark(colour, 0.55), -depth, -depth * 0.9, b, shade)
        if hl:
            self.soft(sh, light(colour, 0.7), depth * 0.8, depth * 0.8, b, hl)

    # convenience wrappers
    def poly(self, pts, colour, **kw):
        self.fill(poly(pts), colour, **kw)

    def ellipse(self, cx, cy, rx, ry, colour, rot=0.0, **kw):
        self.fill(ellipse(cx, cy, rx, ry, rot), colour, **kw)

    def circle(self, cx, cy, r, colour, **kw):
        self.fill(circle(cx, cy, r), colour, **kw)

    def rect(self, x0, y0, x1, y1, colour, **kw):
        self.fill(rect(x0, y0, x1, y1), colour, **kw)

    def line(self, pts, w, colour, **kw):
        self.fill(stroke(pts, w), colour, **kw)

    def vgrad(self, x0, y0, x1, y1, c1, c2):
        self.gradient(rect(x0, y0, x1, y1), c1, c2, y0, y1)

    # -- output ------------------------------------------------------------
    def image(self):
        """The finished picture, scaled down to its real size (RGB), or to
        scale times that size."""
        while len(self.stack) > 1:
            self.end()
        img = self.base.convert("RGB")
        return img.resize((self.w * self.scale, self.h * self.scale), Image.LANCZOS, reducing_gap=None)
