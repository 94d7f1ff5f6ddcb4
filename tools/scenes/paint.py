"""A small painting kit: a supersampled float canvas with masks, gradients,
value noise, soft blurs and glow, scaled down to the final size on save.

All coordinates handed to a Canvas are in final-picture pixels (floats); the
canvas works internally at SS times that resolution so that every edge comes
out anti-aliased after the Lanczos reduction. A canvas made with scale=2 paints
the same picture at twice its pixel size (the @2x file for high-DPI screens):
the coordinates stay the same, the canvas has twice as many pixels.
"""

import math

import numpy as np
from PIL import Image, ImageDraw

SS = 4  # supersampling factor


def rgb(c):
    """'#rrggbb' or an (r, g, b) tuple -> float array of three 0..255 values."""
    if isinstance(c, str):
        c = c.lstrip("#")
        return np.array([int(c[i:i + 2], 16) for i in (0, 2, 4)], np.float32)
    return np.array(c, np.float32)


def mix(c1, c2, t):
    """Linear blend of two colours, t = 0 gives c1."""
    return rgb(c1) * (1.0 - t) + rgb(c2) * t


def ramp(t, stops):
    """Map an array t to colours along [(pos, colour), ...] stops (pos ascending)."""
    t = np.asarray(t, np.float32)
    pos = [p for p, _ in stops]
    cols = np.array([rgb(c) for _, c in stops], np.float32)
    out = np.empty(t.shape + (3,), np.float32)
    for ch in range(3):
        out[..., ch] = np.interp(t, pos, cols[:, ch])
    return out


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


# ---------------------------------------------------------------------------
# Noise

_LATTICES = {}


def _lattice(seed):
    if seed not in _LATTICES:
        _LATTICES[seed] = np.random.RandomState(seed).rand(256, 256).astype(np.float32)
    return _LATTICES[seed]


def vnoise(x, y, seed):
    """Smooth value noise in 0..1 at arbitrary coordinates (period 256)."""
    lat = _lattice(seed)
    xf = np.floor(x)
    yf = np.floor(y)
    fx = x - xf
    fy = y - yf
    xi = xf.astype(np.int64) & 255
    yi = yf.astype(np.int64) & 255
    xj = (xi + 1) & 255
    yj = (yi + 1) & 255
    u = fx * fx * fx * (fx * (fx * 6 - 15) + 10)
    v = fy * fy * fy * (fy * (fy * 6 - 15) + 10)
    a = lat[yi, xi]
    b = lat[yi, xj]
    c = lat[yj, xi]
    d = lat[yj, xj]
    top = a + (b - a) * u
    bot = c + (d - c) * u
    return top + (bot - top) * v


def fbm(x, y, seed, octaves=4, gain=0.5, lac=2.0):
    """Fractal sum of value noise, normalised to roughly 0..1."""
    total = 0.0
    amp = 1.0
    norm = 0.0
    f = 1.0
    for i in range(octaves):
        total = total + amp * vnoise(x * f + 17.3 * i, y * f - 9.1 * i, seed + 101 * i)
        norm += amp
        amp *= gain
        f *= lac
    return total / norm


def fbm1(x, seed, octaves=4, gain=0.5):
    """One-dimensional fractal noise in roughly 0..1."""
    return fbm(np.asarray(x, np.float32), np.full(np.shape(x), 0.5, np.float32) + seed % 7,
               seed, octaves, gain)


# ---------------------------------------------------------------------------
# Blur (three passes of a box blur, close to a Gaussian)

def _box1(a, r, axis):
    if r < 1:
        return a
    pad = [(0, 0)] * a.ndim
    pad[axis] = (r + 1, r)
    p = np.pad(a, pad, mode="edge")
    c = np.cumsum(p, axis=axis, dtype=np.float64)
    n = a.shape[axis]
    hi = np.take(c, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(np.float32)


def blur_arr(a, sigma_px):
    """Gaussian-like blur of a 2-D (or H x W x C) array; sigma in array pixels."""
    if sigma_px <= 0.3:
        return a
    r = max(1, int(round(math.sqrt(12 * sigma_px * sigma_px / 3 + 1) / 2)))
    out = a.astype(np.float32)
    for _ in range(3):
        out = _box1(out, r, 0)
        out = _box1(out, r, 1)
    return out


# ---------------------------------------------------------------------------
# Canvas

class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0), ss=SS, scale=1):
        ss = ss * scale
        self.w, self.h, self.ss, self.scale = w, h, ss, scale
        self.W, self.H = w * ss, h * ss
        self.a = np.empty((self.H, self.W, 3), np.float32)
        self.a[:] = rgb(bg)
        ys, xs = np.mgrid[0:self.H, 0:self.W].astype(np.float32)
        self.X = (xs + 0.5) / ss
        self.Y = (ys + 0.5) / ss
        self.xs = self.X[0]  # column centres, final-pixel units

    # -- colour fields -----------------------------------------------------
    def vgrad(self, stops, y0=0.0, y1=None):
        y1 = self.h if y1 is None else y1
        return ramp((self.Y - y0) / float(y1 - y0), stops)

    def radial(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        return np.sqrt(((self.X - cx) / rx) ** 2 + ((self.Y - cy) / ry) ** 2)

    def noise(self, cell, seed, octaves=4, gain=0.5, sx=1.0, sy=1.0):
        return fbm(self.X / (cell * sx), self.Y / (cell * sy), seed, octaves, gain)

    # -- masks -------------------------------------------------------------
    def _draw(self):
        im = Image.new("L", (self.W, self.H), 0)
        return im, ImageDraw.Draw(im)

    def _pts(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    @staticmethod
    def _m(im):
        return np.asarray(im, np.float32) / 255.0

    def poly(self, pts):
        im, d = self._draw()
        d.polygon(self._pts(pts), fill=255)
        return self._m(im)

    def polys(self, list_of_pts):
        im, d = self._draw()
        for pts in list_of_pts:
            d.polygon(self._pts(pts), fill=255)
        return self._m(im)

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        s = self.ss
        im, d = self._draw()
        d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], fill=255)
        return self._m(im)

    def ellipses(self, items):
        s = self.ss
        im, d = self._draw()
        for cx, cy, rx, ry in items:
            d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], fill=255)
        return self._m(im)

    def rect(self, x0, y0, x1, y1):
        s = self.ss
        im, d = self._draw()
        d.rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=255)
        return self._m(im)

    def line(self, pts, width):
        s = self.ss
        im, d = self._draw()
        p = self._pts(pts)
        d.line(p, fill=255, width=max(1, int(round(width * s))), joint="curve")
        r = width * s / 2.0
        for x, y in (p[0], p[-1]):
            d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        return self._m(im)

    def lines(self, segs):
        """segs: [(pts, width), ...] into one mask."""
        s = self.ss
        im, d = self._draw()
        for pts, width in segs:
            p = self._pts(pts)
            d.line(p, fill=255, width=max(1, int(round(width * s))), joint="curve")
            r = width * s / 2.0
            for x, y in (p[0], p[-1]):
                d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        return self._m(im)

    def below(self, heights):
        """Mask of everything below a skyline; heights per supersampled column."""
        h = np.asarray(heights, np.float32)[None, :]
        return np.clip((self.Y - h) * self.ss + 0.5, 0.0, 1.0)

    def ridge(self, base, amp, cell, seed, octaves=5, gain=0.5, sharp=False):
        """A skyline: y of the ridge for each supersampled column."""
        n = fbm1(self.xs / cell, seed, octaves, gain)
        if sharp:
            n = 1.0 - np.abs(2.0 * n - 1.0)
        return base - amp * (n - 0.5) * 2.0

    def blur(self, m, sigma):
        """Blur a mask or colour field; sigma in final-picture pixels."""
        return blur_arr(m, sigma * self.ss)

    # -- painting ----------------------------------------------------------
    def _c(self, color):
        if isinstance(color, np.ndarray) and color.ndim == 3:
            return color
        return rgb(color)

    def fill(self, color):
        self.a[:] = self._c(color)

    def paint(self, mask, color, alpha=1.0):
        m = (np.clip(mask, 0, 1) * alpha)[..., None]
        self.a = self.a * (1.0 - m) + self._c(color) * m

    def add(self, mask, color, k=1.0):
        self.a = self.a + (mask * k)[..., None] * self._c(color)

    def screen(self, mask, color, k=1.0):
        c = self._c(color) / 255.0
        m = (np.clip(mask * k, 0, 1))[..., None]
        a = self.a / 255.0
        self.a = 255.0 * (1.0 - (1.0 - a) * (1.0 - c * m))

    def multiply(self, field):
        """Scale colours by a field (H x W) or (H x W x 3)."""
        f = field if field.ndim == 3 else field[..., None]
        self.a = self.a * f

    def grain(self, amount=6.0, seed=999, cell=1.2):
        n = fbm(self.X / cell, self.Y / cell, seed, 2) - 0.5
        self.a = self.a + (n * 2.0 * amount)[..., None]

    def vignette(self, strength=0.25, cx=None, cy=None, rx=None, ry=None):
        cx = self.w / 2 if cx is None else cx
        cy = self.h / 2 if cy is None else cy
        rx = self.w * 0.75 if rx is None else rx
        ry = self.h * 0.75 if ry is None else ry
        d = self.radial(cx, cy, rx, ry)
        self.multiply(1.0 - strength * smoothstep(0.5, 1.3, d))

    # -- output ------------------------------------------------------------
    def image(self):
        a = np.clip(self.a + 0.5, 0, 255).astype(np.uint8)
        im = Image.fromarray(a, "RGB")
        if self.ss != self.scale:
            im = im.resize((self.w * self.scale, self.h * self.scale), Image.LANCZOS)
        return im


def save_jpeg(im, path, quality=90):
    """Baseline JPEG, full-resolution colour, no metadata: same bytes every run."""
    im.save(path, "JPEG", quality=quality, subsampling=0, optimize=False,
            progressive=False)
