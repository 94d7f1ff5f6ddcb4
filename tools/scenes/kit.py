"""Landscape pieces shared by the scene pictures: skies, clouds, skylines,
trees, water and glows, all painted onto a paint.Canvas."""

import math

import numpy as np

from .paint import rgb, ramp, smoothstep, fbm


def rng(seed):
    return np.random.RandomState(seed)


# ---------------------------------------------------------------------------
# Sky and light

def sky(c, stops, y1):
    """Vertical sky gradient from the top (0) to y1 (1), continuing below."""
    c.fill(c.vgrad(stops, 0, y1))


def glow(c, cx, cy, r, color, k=1.0, power=2.0, ry=None):
    """Additive soft glow, strongest at the centre, fading out at radius r."""
    d = c.radial(cx, cy, r, ry)
    m = np.clip(1.0 - d, 0, 1) ** power
    c.add(m, color, k)
    return m


def sun(c, cx, cy, r, core="#fff6d8", halo="#ffcf70", halo_r=None, k=0.9):
    halo_r = halo_r or r * 5
    glow(c, cx, cy, halo_r, halo, k, 2.2)
    m = c.ellipse(cx, cy, r)
    c.paint(m, core)
    return m


def stars(c, seed, n, y1, color="#ffffff", size=(0.35, 0.8), ymask=None):
    r = rng(seed)
    items = []
    for _ in range(n):
        x = r.uniform(0, c.w)
        y = r.uniform(0, y1)
        s = r.uniform(*size)
        items.append((x, y, s, s))
    m = c.ellipses(items)
    if ymask is not None:
        m = m * ymask
    b = r.uniform(0.5, 1.0, 1)[0]
    c.paint(m, color, 0.9 * b + 0.1)


def cumulus(c, x, y, w, h, seed, light="#ffffff", shade="#c8d3e4", soft=0.6, alpha=1.0):
    """A heaped cloud: puffs along a flat base, lit from above."""
    r = rng(seed)
    items = []
    n = max(4, int(w / 4))
    for i in range(n):
        t = (i + 0.5) / n
        px = x + t * w + r.uniform(-1, 1)
        hump = math.sin(t * math.pi) ** 0.7
        rr = h * (0.35 + 0.45 * hump) * r.uniform(0.8, 1.15)
        py = y - rr * 0.6 * hump - h * 0.1
        items.append((px, py, rr, rr * 0.85))
    items.append((x + w / 2, y - h * 0.1, w * 0.5, h * 0.25))
    m = c.ellipses(items)
    base = c.rect(x - w, y - h * 3, x + w * 2, y + 0.4)
    m = c.blur(m * base, soft)
    # shading: darker towards the flat base, lighter on the top
    t = np.clip((c.Y - (y - h)) / (h * 1.1), 0, 1)
    col = ramp(t, [(0, light), (0.55, light), (1, shade)])
    c.paint(m, col, alpha)
    return m


def noise_clouds(c, y0, y1, seed, color, cover=0.5, cell=14, stretch=3.0, alpha=0.9,
                 shade=None):
    """Streaky clouds from thresholded noise inside the band y0..y1."""
    n = fbm(c.X / (cell * stretch), c.Y / cell, seed, 5)
    band = smoothstep(y0, y0 + (y1 - y0) * 0.3, c.Y) * (1 - smoothstep(y1 - (y1 - y0) * 0.3, y1, c.Y))
    m = smoothstep(1 - cover, 1 - cover + 0.18, n) * band
    if shade is not None:
        n2 = fbm(c.X / (cell * stretch), (c.Y - 1.5) / cell, seed, 5)
        col = ramp(np.clip((n - n2) * 8 + 0.5, 0, 1), [(0, shade), (1, color)])
        c.paint(m, col, alpha)
    else:
        c.paint(m, color, alpha)
    return m


# ---------------------------------------------------------------------------
# Land

def land(c, heights, top, bottom, depth=30.0, texture=0.0, seed=0, cell=6):
    """Fill below a skyline with a gradient from its edge downwards."""
    m = c.below(heights)
    t = np.clip((c.Y - heights[None, :]) / depth, 0, 1)
    col = ramp(t, [(0, top), (1, bottom)])
    if texture:
        n = c.noise(cell, seed, 4) - 0.5
        col = col * (1 + texture * n)[..., None]
    c.paint(m, col)
    return m


def mountain_line(c, peaks, seed, rough=0.35, base=None):
    """Jagged skyline through the given (x, y) points by midpoint displacement;
    returns heights per supersampled column."""
    r = rng(seed)
    pts = list(peaks)
    for _ in range(6):
        nxt = [pts[0]]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            d = abs(x1 - x0)
            mx = (x0 + x1) / 2
            my = (y0 + y1) / 2 + r.uniform(-1, 1) * d * rough
            nxt += [(mx, my), (x1, y1)]
        pts = nxt
        rough *= 0.85
    xs = np.array([p[0] for p in pts])
    ys = np.array([p[1] for p in pts])
    return np.interp(c.xs, xs, ys).astype(np.float32)


def pine_poly(x, yb, h, w, r, tiers=None):
    """Outline of a spruce-like pine standing at (x, yb)."""
    tiers = tiers or max(3, int(h / 4))
    tip = yb - h
    right = [(x, tip)]
    trunk = h * 0.08
    for k in range(tiers):
        t = (k + 1) / tiers
        yk = tip + (h - trunk) * t
        wk = w * (0.15 + 0.85 * t) * r.uniform(0.85, 1.1)
        right.append((x + wk, yk + r.uniform(-0.3, 0.3)))
        if k < tiers - 1:
            right.append((x + wk * 0.4, yk - (h / tiers) * 0.15))
    right.append((x + w * 0.12, yb - trunk))
    right.append((x + w * 0.08, yb))
    left = [(2 * x - px, py + r.uniform(-0.2, 0.2)) for px, py in reversed(right[1:])]
    return right + left


def pines(c, xs_y_h, w_ratio, seed):
    """Mask of many pines, given [(x, ybase, height), ...]."""
    r = rng(seed)
    return c.polys([pine_poly(x, yb, h, h * w_ratio * r.uniform(0.85, 1.15), r)
                    for x, yb, h in xs_y_h])


def crown(c, cx, cy, rx, ry, seed, n=9):
    """Mask of a leafy tree crown made of overlapping puffs."""
    r = rng(seed)
    items = [(cx, cy, rx * 0.75, ry * 0.75)]
    for i in range(n):
        a = 2 * math.pi * i / n + r.uniform(-0.3, 0.3)
        d = r.uniform(0.45, 0.7)
        pr = r.uniform(0.35, 0.5)
        items.append((cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d * 0.9,
                      rx * pr, ry * pr))
    return c.ellipses(items)


def leafy_tree(c, x, yb, h, seed, dark="#2f5a2a", mid="#4f8a3a", light="#9cc45a",
               trunk="#4a3424", lightdir=(-0.35, -0.45), wide=0.45):
    """A round deciduous tree standing at (x, yb): trunk, crown, lit side."""
    th = h * 0.45
    tm = c.poly([(x - h * 0.035, yb), (x + h * 0.035, yb), (x + h * 0.02, yb - th),
                 (x - h * 0.02, yb - th)])
    br = c.lines([([(x, yb - th * 0.7), (x - h * 0.12, yb - th * 1.2)], h * 0.025),
                  ([(x, yb - th * 0.8), (x + h * 0.14, yb - th * 1.25)], h * 0.025)])
    c.paint(np.maximum(tm, br), trunk)
    rx = h * wide
    ry = h * 0.36
    cy = yb - h + ry
    m = crown(c, x, cy, rx, ry, seed)
    c.paint(m, dark)
    ml = crown(c, x + lightdir[0] * rx * 0.35, cy + lightdir[1] * ry * 0.35, rx * 0.8, ry * 0.8,
               seed + 1)
    c.paint(m * ml, mid)
    mh = crown(c, x + lightdir[0] * rx * 0.6, cy + lightdir[1] * ry * 0.6, rx * 0.45,
               ry * 0.45, seed + 2, 6)
    c.paint(m * mh, light, 0.8)
    n = c.noise(1.6, seed + 5, 3)
    c.paint(m * smoothstep(0.62, 0.75, n), dark, 0.35)
    return m


def house(c, x, yb, w, h, wall="#f1e6d0", wall_shade="#cdb99a", roof="#b8402f",
          roof_dark="#7e2a22", window="#ffe9a0", door="#6b3a22", side=0.45):
    """A small gabled house seen at an angle; the gable end faces left."""
    gw = w * side           # gable end width
    sw = w - gw             # side wall width
    rh = h * 0.55           # roof height above the walls
    top = yb - h
    # walls
    c.paint(c.rect(x, top, x + gw, yb), wall)
    c.paint(c.rect(x + gw, top, x + w, yb), wall_shade)
    # gable
    c.paint(c.poly([(x - 0.3, top), (x + gw + 0.3, top), (x + gw / 2, top - rh)]), wall)
    # roof plane over the side wall
    c.paint(c.poly([(x + gw / 2, top - rh), (x + gw / 2 + sw + 0.6, top - rh),
                    (x + w + 1.0, top + 0.6), (x + gw + 0.2, top + 0.6)]), roof)
    c.paint(c.line([(x + gw / 2, top - rh), (x + gw + 0.3, top + 0.6)], 0.7), roof_dark)
    # windows and door
    ww = max(1.2, w * 0.1)
    c.paint(c.rect(x + gw * 0.3, top + h * 0.25, x + gw * 0.3 + ww, top + h * 0.25 + ww), window)
    for i in range(2):
        wx = x + gw + sw * (0.2 + 0.45 * i)
        c.paint(c.rect(wx, top + h * 0.25, wx + ww, top + h * 0.25 + ww * 1.2), window)
    c.paint(c.rect(x + gw * 0.62, yb - h * 0.55, x + gw * 0.62 + ww, yb), door)


# ---------------------------------------------------------------------------
# Water

def reflect(c, y_line, darken=0.8, tint="#1e3a5a", tint_k=0.25,
            ripple=0.6, seed=7, blur=0.4):
    """Mirror what lies above y_line into the area below it, with ripples."""
    s = c.ss
    yl = int(round(y_line * s))
    H = c.H
    ys = np.arange(yl, H)
    wob = (fbm(c.X[yl:] / 40.0, c.Y[yl:] * 1.4, seed, 3) - 0.5) * ripple * s * 2
    src_y = (2 * yl - 1 - ys)[:, None]
    src_x = (np.arange(c.W)[None, :] + wob).astype(np.int64).clip(0, c.W - 1)
    src_y = np.clip(src_y, 0, H - 1).astype(np.int64)
    src_y = np.broadcast_to(src_y, src_x.shape)
    refl = c.a[src_y, src_x]
    refl = c.blur(refl, blur) if blur else refl
    refl = refl * darken + rgb(tint) * tint_k
    m = np.zeros((H, c.W), np.float32)
    m[yl:] = 1.0
    full = c.a.copy()
    full[yl:] = refl
    c.paint(m, full)


def ripples(c, y0, y1, seed, color="#ffffff", k=0.25, cell=3.0):
    """Thin horizontal glints on water between y0 and y1."""
    n = fbm(c.X / (cell * 6), c.Y / (cell * 0.35), seed, 3)
    band = smoothstep(y0, y0 + 1, c.Y) * (1 - smoothstep(y1 - 1, y1, c.Y))
    m = smoothstep(0.62, 0.75, n) * band
    c.paint(m, color, k)
    return m
