"""Twelve close-up surfaces for the Texture gallery.

Each picture is a height field and a colour field built from value noise,
cellular (Worley) noise and tiled patterns, lit from the top left. The box
shows the top-left 103 x 71 pixels; the rest of the picture simply continues
the surface.
"""

import math

import numpy as np

from .paint import Canvas, rgb, mix, ramp, smoothstep, fbm, vnoise, blur_arr
from .kit import rng


# ---------------------------------------------------------------------------
# Helpers

_HASH = {}


def _hash(seed):
    if seed not in _HASH:
        r = np.random.RandomState(seed)
        _HASH[seed] = (r.rand(256, 256).astype(np.float32), r.rand(256, 256).astype(np.float32),
                       r.rand(256, 256).astype(np.float32))
    return _HASH[seed]


def worley(x, y, seed, jitter=0.9):
    """Cellular noise on a unit grid: (F1, F2, cell value 0..1, dx, dy to the
    nearest feature point)."""
    hx, hy, hv = _hash(seed)
    ix = np.floor(x).astype(np.int64)
    iy = np.floor(y).astype(np.int64)
    f1 = np.full(x.shape, 9.0, np.float32)
    f2 = np.full(x.shape, 9.0, np.float32)
    val = np.zeros(x.shape, np.float32)
    ddx = np.zeros(x.shape, np.float32)
    ddy = np.zeros(x.shape, np.float32)
    for oy in (-1, 0, 1):
        for ox in (-1, 0, 1):
            cx = ix + ox
            cy = iy + oy
            px = cx + 0.5 + (hx[cy & 255, cx & 255] - 0.5) * jitter
            py = cy + 0.5 + (hy[cy & 255, cx & 255] - 0.5) * jitter
            dx = px - x
            dy = py - y
            d = np.sqrt(dx * dx + dy * dy)
            closer = d < f1
            f2 = np.where(closer, f1, np.minimum(f2, d))
            f1 = np.where(closer, d, f1)
            val = np.where(closer, hv[cy & 255, cx & 255], val)
            ddx = np.where(closer, dx, ddx)
            ddy = np.where(closer, dy, ddy)
    return f1, f2, val, ddx, ddy


def lit(c, height, k=1.0, light=(-1.0, -1.2, 1.5)):
    """Lambert light on a height field (height in final pixels); flat ground = 1."""
    gy, gx = np.gradient(height.astype(np.float32))
    gx = gx * c.ss * k
    gy = gy * c.ss * k
    lx, ly, lz = light
    ln = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / ln, ly / ln, lz / ln
    nz = 1.0 / np.sqrt(gx * gx + gy * gy + 1.0)
    d = (-gx * lx - gy * ly + lz) * nz
    return np.clip(d / lz, 0.0, 2.0)


def finish(c, colour, light, gloss=None, gloss_k=0.0):
    c.a = colour * light[..., None]
    if gloss is not None:
        c.add(gloss, "#ffffff", gloss_k)


# ---------------------------------------------------------------------------
# Surfaces

def wood(c):
    """Three planks of warm wood with flowing grain and a knot."""
    X, Y = c.X, c.Y
    plank_w = 26.0
    k = np.floor(X / plank_w)
    off = (vnoise(k * 3.1, k * 1.7, 5) * 40).astype(np.float32)
    # knot position on the second plank
    kx, ky = 40.0, 30.0
    dk = np.sqrt(((X - kx) / 3.0) ** 2 + ((Y - ky) / 2.2) ** 2)
    bend = 5.0 * np.exp(-dk * dk / 12) * np.sign(X - kx)
    warp = fbm(X / 14, (Y + off) / 60, 11, 4) * 9
    u = X - k * plank_w + warp + bend
    rings = u * 0.9 + fbm(X / 3, (Y + off) / 25, 12, 3) * 2.2
    g = 0.5 + 0.5 * np.sin(rings * 2 * math.pi / 3.2)
    g = g ** 3
    fine = fbm(X / 0.4, (Y + off) / 14, 13, 2)
    tone = vnoise(k * 7.3, k * 0.3, 14)
    base = ramp(g * 0.75 + fine * 0.25,
                [(0, "#c8894a"), (0.55, "#a86a36"), (1, "#6e3f1e")])
    base = base * (0.85 + 0.3 * tone)[..., None]
    # knot
    knot = np.clip(1 - dk / 1.6, 0, 1)
    ring_k = 0.5 + 0.5 * np.sin(dk * 5)
    base = base * (1 - knot * 0.5)[..., None] + (knot * ring_k * 10)[..., None]
    # plank seams
    seam = smoothstep(0.8, 0.2, np.abs(X - (k + 1) * plank_w)) + smoothstep(0.8, 0.2, np.abs(X - k * plank_w))
    height = -seam * 0.6 + g * 0.05
    light = lit(c, height, 1.0) * (1 - 0.5 * seam)
    finish(c, base, light)
    # varnish sheen
    c.add(np.exp(-((X + Y * 0.6 - 60) / 25) ** 2), "#fff0d8", 0.08)
    # nails
    for px in (plank_w * 0.5, plank_w * 1.5, plank_w * 2.5, plank_w * 3.5, plank_w * 4.5):
        for py in (6.0, 60.0):
            c.paint(c.ellipse(px, py, 1.4), "#3a3434")
            c.paint(c.ellipse(px - 0.4, py - 0.4, 0.6), "#a9a4a0")


def stone_wall(c):
    """Irregular stones laid in courses with sunken mortar."""
    X, Y = c.X, c.Y
    row_h = 11.0
    row = np.floor(Y / row_h)
    shift = vnoise(row * 3.3, row, 21) * 30
    f1, f2, val, dx, dy = worley((X + shift) / 13.0, Y / row_h, 22, 0.6)
    # courses: also separate rows with a wobbling mortar line
    ry = Y / row_h - row
    edge_row = np.minimum(ry, 1 - ry) * row_h
    edge = np.minimum((f2 - f1) * 9.0, edge_row + (fbm(X / 4, Y / 4, 23, 2) - 0.5) * 1.5)
    stone = smoothstep(0.6, 1.6, edge)
    height = np.minimum(edge, 3.0) * 0.8 + fbm(X / 2.5, Y / 2.5, 24, 4) * 1.2
    sid = val * 0.7 + vnoise(row * 5.1, row, 25) * 0.3
    col = ramp(sid, [(0, "#8d877c"), (0.3, "#a89c86"), (0.55, "#7b7468"), (0.8, "#b7a98e"),
                     (1, "#6f6960")])
    speck = fbm(X / 0.6, Y / 0.6, 26, 2)
    col = col * (0.85 + 0.3 * speck)[..., None]
    mortar = ramp(fbm(X / 2, Y / 2, 27, 2), [(0, "#5c554c"), (1, "#85796a")])
    colour = col * stone[..., None] + mortar * (1 - stone)[..., None]
    light = lit(c, height, 0.9)
    light = light * (0.55 + 0.45 * smoothstep(0.0, 1.2, edge))
    finish(c, colour, light)
    # lichen spots
    lich = smoothstep(0.7, 0.76, fbm(X / 3, Y / 3, 28, 4)) * stone
    c.paint(lich, "#b8b060", 0.6)


def rust(c):
    """Flaking rust spreading over blue-painted steel, with run streaks."""
    X, Y = c.X, c.Y
    n = fbm(X / 16, Y / 16, 31, 6, 0.55)
    patch = smoothstep(0.42, 0.5, n)
    paint = ramp(fbm(X / 6, Y / 6, 32, 3), [(0, "#3d6d8e"), (1, "#5b8fae")])
    r1 = fbm(X / 1.5, Y / 1.5, 33, 4)
    rustc = ramp(r1 * 0.7 + fbm(X / 5, Y / 5, 34, 3) * 0.3,
                 [(0, "#4a1e0e"), (0.35, "#8a3a16"), (0.6, "#b8561e"), (0.8, "#d88a3a"), (1, "#e8b060")])
    # run streaks below rusty areas
    st = fbm(X / 0.8, Y / 18, 35, 3)
    runs = smoothstep(0.55, 0.7, st) * smoothstep(0.3, 0.45, fbm(X / 16, (Y - 10) / 16, 31, 6, 0.55))
    paint = paint * (1 - runs * 0.35)[..., None] + rgb("#8a4a22") * (runs * 0.35)[..., None]
    # flaking paint edge: a raised lip around the patches
    lip = smoothstep(0.4, 0.42, n) * (1 - smoothstep(0.42, 0.45, n))
    height = (1 - patch) * 0.8 + r1 * patch * 0.9 + lip * 0.6
    colour = paint * (1 - patch)[..., None] + rustc * patch[..., None]
    colour = colour + rgb("#e8e2d0") * (lip * 0.5)[..., None]
    finish(c, colour, lit(c, height, 1.2))
    # pits
    f1, f2, v, _, _ = worley(X / 2.2, Y / 2.2, 36)
    pit = smoothstep(0.18, 0.05, f1) * (v > 0.6) * patch
    c.paint(pit, "#2a0e06", 0.7)


def bark(c):
    """Furrowed tree bark with deep vertical cracks and a patch of lichen."""
    X, Y = c.X, c.Y
    wx = X + fbm(X / 10, Y / 20, 41, 3) * 8
    f1, f2, val, _, _ = worley(wx / 7.0, Y / 22.0, 42, 0.8)
    ridge = smoothstep(0.0, 0.35, f2 - f1)
    plates = ridge * (0.7 + 0.3 * fbm(X / 1.2, Y / 4, 43, 3))
    height = plates * 3.0 + fbm(X / 0.8, Y / 3, 44, 2) * 0.6
    colour = ramp(plates * 0.8 + val * 0.2,
                  [(0, "#1f1610"), (0.3, "#4a3a2c"), (0.7, "#7a6a58"), (1, "#a49684")])
    finish(c, colour, lit(c, height, 0.9))
    lich = smoothstep(0.62, 0.7, fbm(X / 5, Y / 5, 45, 4)) * ridge
    c.paint(lich, ramp(fbm(X / 1, Y / 1, 46, 2), [(0, "#8aa86a"), (1, "#c4d49a")]), 0.85)


def weave(c):
    """Plain-woven cloth: indigo warp threads passing over and under a cream weft."""
    X, Y = c.X, c.Y
    p = 7.0    # thread pitch in pixels
    tw = 0.42  # half width of a thread, in pitches
    wob = fbm(X / 9, Y / 9, 51, 2) * 1.2
    u = (X + wob) / p
    v = (Y + wob * 0.7) / p
    iu = np.floor(u)
    iv = np.floor(v)
    fu = u - iu - 0.5
    fv = v - iv - 0.5
    # a 2/2 twill: each thread floats over two crossings, then under two
    k = (iu - iv) % 4
    warp_over = k < 2
    run_w = ((1 - k) + (fv + 0.5)) / 2.0        # 0..1 along a warp float
    run_h = ((k - 2) + (fu + 0.5)) / 2.0        # 0..1 along a weft float
    in_warp = np.abs(fu) < tw
    in_weft = np.abs(fv) < tw
    # rounded cross-section and the dip where a thread goes under its neighbour
    warp_round = np.sqrt(np.clip(1 - (fu / tw) ** 2, 0, 1))
    weft_round = np.sqrt(np.clip(1 - (fv / tw) ** 2, 0, 1))
    warp_arch = np.clip(np.sin(np.clip(run_w, 0, 1) * math.pi), 0, 1) ** 0.7
    weft_arch = np.clip(np.sin(np.clip(run_h, 0, 1) * math.pi), 0, 1) ** 0.7
    # twisted fibres: fine slanting lines along each thread
    twist_w = 0.5 + 0.5 * np.sin((fu * 3.5 + v * 0.6) * 2 * math.pi)
    twist_h = 0.5 + 0.5 * np.sin((fv * 3.5 - u * 0.6) * 2 * math.pi)
    twist_w = twist_w * 0.7 + fbm(X / 0.3, Y / 3.0, 56, 2) * 0.3
    twist_h = twist_h * 0.7 + fbm(X / 3.0, Y / 0.3, 57, 2) * 0.3
    warp_col = ramp(vnoise(iu * 3.7, iu, 54) * 0.5 + twist_w * 0.5, [(0, "#1f3a6e"), (1, "#4a70aa")])
    weft_col = ramp(vnoise(iv * 2.9, iv, 55) * 0.5 + twist_h * 0.5, [(0, "#d6c49c"), (1, "#f6ebcf")])
    red = ((iv % 8) == 3)[..., None]
    weft_col = np.where(red, ramp(twist_h, [(0, "#9a2432"), (1, "#d0505a")]), weft_col)
    gap = rgb("#101a2c")
    show_warp = in_warp & (warp_over | ~in_weft)
    show_weft = in_weft & (~warp_over | ~in_warp)
    top_shade_w = np.where(warp_over, warp_arch, 0.45) * (0.35 + 0.75 * warp_round)
    top_shade_h = np.where(~warp_over, weft_arch, 0.45) * (0.35 + 0.75 * weft_round)
    colour = np.empty_like(c.a)
    colour[:] = gap
    colour = np.where(show_weft[..., None], weft_col * top_shade_h[..., None], colour)
    colour = np.where(show_warp[..., None], warp_col * top_shade_w[..., None], colour)
    c.a = colour
    # soft highlight along the crown of each thread on top
    hl_w = (warp_over & in_warp) * smoothstep(0.5, 0.9, warp_round) * np.clip(1 - (fu / tw + 0.3) ** 2, 0, 1)
    hl_h = (~warp_over & in_weft) * smoothstep(0.5, 0.9, weft_round) * np.clip(1 - (fv / tw + 0.3) ** 2, 0, 1)
    c.add(hl_w * warp_arch, "#ffffff", 0.18)
    c.add(hl_h * weft_arch, "#ffffff", 0.18)


def crumpled_paper(c):
    """A sheet of cream paper crumpled into facets and creases."""
    X, Y = c.X, c.Y
    h = np.zeros_like(X)
    for i, (cell, amp) in enumerate(((22.0, 6.0), (11.0, 3.0), (5.5, 0.8))):
        f1, f2, val, dx, dy = worley(X / cell + i * 7.1, Y / cell + i * 3.3, 61 + i, 1.0)
        # each facet a tilted plane: height along a random direction of the cell
        # cellular cones meet in sharp creases but never tear
        h = h + amp * (f1 * (0.6 + 0.8 * val) - (f2 - f1) * 0.3)
    h = blur_arr(h, 0.3 * c.ss)
    light = lit(c, h, 1.2, light=(-1.0, -0.8, 1.1))
    base = ramp(fbm(X / 10, Y / 10, 64, 3), [(0, "#efe6d2"), (1, "#f8f2e4")])
    fibre = fbm(X / 0.6, Y / 0.6, 65, 2)
    base = base * (0.96 + 0.06 * fibre)[..., None]
    finish(c, base, 0.62 + 0.4 * light)
    # faint ruled lines of notebook paper
    ln = smoothstep(0.6, 0.25, np.abs(((Y + h * 0.5) % 9.0) - 4.5))
    c.a = c.a * (1 - 0.45 * ln)[..., None] + rgb("#6a94d0") * (0.45 * ln)[..., None] * light[..., None]
    mg = smoothstep(0.5, 0.15, np.abs(X + h * 0.4 - 14))
    c.a = c.a * (1 - 0.5 * mg)[..., None] + rgb("#e06a6a") * (0.5 * mg)[..., None] * light[..., None]


def sand(c):
    """Wind ripples in fine sand with a scattering of shells and pebbles."""
    X, Y = c.X, c.Y
    warp = fbm(X / 30, Y / 30, 71, 3) * 14 + X * 0.18
    ph = (Y + warp) / 5.5
    fr = ph - np.floor(ph)
    # asymmetric ripple: gentle stoss slope, steep lee slope
    prof = np.where(fr < 0.75, fr / 0.75, (1 - fr) / 0.25)
    prof = smoothstep(0, 1, prof)
    breaks = fbm(X / 6, Y / 12, 72, 3)
    height = prof * (0.6 + 0.6 * breaks) + fbm(X / 0.5, Y / 0.5, 73, 2) * 0.25
    colour = ramp(fbm(X / 12, Y / 12, 74, 3) * 0.6 + prof * 0.4,
                  [(0, "#c8a46a"), (0.5, "#dcbc84"), (1, "#ecd3a0")])
    finish(c, colour, 0.45 + 0.55 * lit(c, height, 1.3, light=(-1.0, -0.4, 0.8)))
    grains = fbm(X / 0.35, Y / 0.35, 75, 1)
    c.paint(smoothstep(0.8, 0.9, grains), "#fff4d8", 0.5)
    c.paint(smoothstep(0.2, 0.1, grains), "#8a6a3a", 0.4)
    r = rng(76)
    for i in range(9):
        x, y = r.uniform(4, 140), r.uniform(4, 105)
        s = r.uniform(1.0, 2.2)
        if i % 3 == 0:
            # a scallop shell
            m = c.ellipse(x, y, s * 1.3, s)
            c.paint(c.blur(c.ellipse(x + 0.6, y + 0.7, s * 1.3, s), 0.5), "#8a6a3a", 0.5)
            ribs = 0.5 + 0.5 * np.cos(np.arctan2(c.Y - y - s, c.X - x) * 14)
            c.paint(m, ramp(ribs, [(0, "#e0a088"), (1, "#fbe6d8")]))
        else:
            m = c.ellipse(x, y, s, s * 0.75)
            c.paint(c.blur(c.ellipse(x + 0.5, y + 0.6, s, s * 0.75), 0.5), "#7a5a30", 0.5)
            tone = ["#8a8478", "#b8aa98", "#5e5850", "#c49a7a"][i % 4]
            c.paint(m, ramp(np.clip((c.Y - y + s) / (2 * s), 0, 1), [(0, mix(tone, "#ffffff", 0.35)), (1, tone)]))


def moss(c):
    """A cushion of moss with tiny fronds and spore stalks."""
    X, Y = c.X, c.Y
    big = fbm(X / 14, Y / 14, 81, 4)
    clumps = worley(X / 6, Y / 6, 82, 1.0)
    mound = 1 - clumps[0]
    fr = fbm(X / 0.6, Y / 0.6, 83, 3)
    height = mound * 2.0 + fr * 1.2 + big
    colour = ramp(big * 0.5 + fr * 0.5 + clumps[2] * 0.2 - 0.1,
                  [(0, "#1f3a12"), (0.35, "#3f6e1e"), (0.6, "#6ea32c"), (0.85, "#a8cc48"), (1, "#d4e67a")])
    light = lit(c, height, 0.5)
    light = light * (0.5 + 0.6 * mound)
    finish(c, colour, light)
    # star-like frond tips
    tips = smoothstep(0.72, 0.8, fbm(X / 0.4, Y / 0.4, 84, 2)) * smoothstep(0.4, 0.7, mound)
    c.paint(tips, "#d8f08a", 0.6)
    # spore capsules on thin stalks
    r = rng(85)
    segs = []
    heads = []
    for _ in range(22):
        x, y = r.uniform(0, 150), r.uniform(0, 112)
        ang = r.uniform(-0.5, 0.5)
        l = r.uniform(4, 7)
        ex, ey = x + math.sin(ang) * l, y - math.cos(ang) * l
        segs.append(([(x, y), (ex, ey)], 0.35))
        heads.append((ex, ey, 0.7, 0.9))
    c.paint(c.lines(segs), "#b86a2a", 0.9)
    c.paint(c.ellipses(heads), "#7a3a1a")
    c.paint(c.ellipses([(x - 0.25, y - 0.3, 0.25, 0.3) for x, y, _, _ in heads]), "#f0b060", 0.8)


def cracked_mud(c):
    """Dried mud split into curling plates by a network of cracks."""
    X, Y = c.X, c.Y
    wx = X + fbm(X / 8, Y / 8, 91, 3) * 4
    wy = Y + fbm(X / 8 + 5, Y / 8, 92, 3) * 4
    f1, f2, val, _, _ = worley(wx / 12, wy / 12, 93, 1.0)
    e = (f2 - f1) * 12
    f1b, f2b, _, _, _ = worley(wx / 5, wy / 5, 94, 1.0)
    e2 = (f2b - f1b) * 5
    crack = smoothstep(1.1, 0.5, e)
    fine = smoothstep(0.45, 0.15, e2) * smoothstep(0.45, 0.6, fbm(X / 6, Y / 6, 95, 2))
    height = smoothstep(0.4, 3.5, e) * 2.0
    # plates curl up at their edges
    height = height + smoothstep(3.0, 1.0, e) * smoothstep(0.6, 1.0, e) * 1.2
    colour = ramp(val * 0.5 + fbm(X / 3, Y / 3, 96, 3) * 0.5,
                  [(0, "#a07a54"), (0.5, "#c29a6c"), (1, "#d6b488")])
    light = lit(c, height, 1.0)
    finish(c, colour, light)
    c.paint(crack, "#3a2618")
    c.paint(fine, "#6a4a30", 0.7)
    c.paint(smoothstep(0.7, 0.8, fbm(X / 0.5, Y / 0.5, 97, 2)) * (1 - crack), "#efd6aa", 0.3)


def brushed_metal(c):
    """A brushed steel plate with a soft sheen and four screws."""
    X, Y = c.X, c.Y
    brush = fbm(X / 40, Y / 0.25, 101, 3) * 0.7 + fbm(X / 8, Y / 0.12, 102, 2) * 0.3
    sheen = 0.5 + 0.5 * np.cos((X * 0.8 - Y * 1.0) / 40.0 * math.pi)
    colour = ramp(sheen * 0.7 + brush * 0.3,
                  [(0, "#6e757e"), (0.4, "#9aa2aa"), (0.75, "#cfd6dc"), (1, "#f0f4f6")])
    c.a = colour
    # bevelled plate edge
    pad = 4.0
    edge = np.minimum(np.minimum(X - pad, Y - pad), np.minimum(100 - X, 68 - Y))
    c.paint(smoothstep(0.0, -0.5, edge) * smoothstep(-3, -1, edge), "#4a5058", 0.25)
    # screws
    for sx, sy in ((8, 8), (95, 8), (8, 63), (95, 63)):
        c.paint(c.blur(c.ellipse(sx + 0.6, sy + 0.7, 3.0), 0.5), "#3a3f45", 0.6)
        m = c.ellipse(sx, sy, 2.7)
        c.paint(m, ramp(np.clip((c.X - sx + c.Y - sy + 4) / 8, 0, 1), [(0, "#f4f6f8"), (1, "#6a7078")]))
        slot = c.poly([(sx - 2.0, sy + 1.2), (sx - 1.2, sy + 2.0), (sx + 2.0, sy - 1.2), (sx + 1.2, sy - 2.0)])
        c.paint(slot * m, "#2e3338")
    # embossed diamond tread stripe across the middle
    u = (X + Y) / 6.0
    v = (X - Y) / 6.0
    du = np.abs(u - np.round(u))
    dv = np.abs(v - np.round(v))
    band = smoothstep(24, 25, Y) * smoothstep(48, 47, Y) * smoothstep(14, 15, X) * smoothstep(90, 89, X)
    dia = np.maximum(1 - du * 3.0, 0) * np.maximum(1 - dv * 3.0, 0)
    hgt = dia * band
    light = lit(c, hgt, 2.0)
    c.a = c.a * (1 + (light - 1) * band)[..., None]
    c.paint(band * (1 - smoothstep(24.2, 25.4, c.Y) * smoothstep(47.8, 46.6, c.Y) *
                    smoothstep(14.2, 15.4, c.X) * smoothstep(89.8, 88.6, c.X)), "#5a6068", 0.5)


def leather(c):
    """Pebbled brown leather with a stitched seam."""
    X, Y = c.X, c.Y
    wx = X + fbm(X / 6, Y / 6, 115, 2) * 2
    f1, f2, val, dx, dy = worley(wx / 2.8, Y / 2.8, 111, 1.0)
    pebble = np.sqrt(smoothstep(0.0, 0.6, f2 - f1))
    height = pebble * 0.9 + fbm(X / 10, Y / 10, 112, 3) * 1.5
    tone = fbm(X / 18, Y / 18, 113, 4)
    colour = ramp(tone * 0.8 + val * 0.2, [(0, "#4a2412"), (0.4, "#7a3e1e"), (0.75, "#9c5a2e"), (1, "#b8743e")])
    light = (0.3 + 0.7 * lit(c, height, 0.8)) * (0.7 + 0.3 * pebble)
    finish(c, colour, light)
    c.add(np.exp(-((X - Y * 0.5 - 40) / 30) ** 2) * pebble, "#ffd8b0", 0.12)
    # worn, lighter creases
    crease = smoothstep(0.02, 0.0, np.abs(fbm(X / 14, Y / 9, 114, 3) - 0.5))
    c.paint(crease, "#c48a5a", 0.35)
    # seam: a folded edge with saddle stitching
    sy = 58.0 + 2.0 * np.sin(X / 30)
    fold = smoothstep(1.5, 0.0, np.abs(Y - sy + 3))
    c.paint(fold, "#2e160a", 0.5)
    shadow, thread, shine = [], [], []
    for yb, amp in ((58.0, 2.0), (12.0, 0.0)):
        for i in range(0, 40):
            x0 = i * 4.0 + 1
            x1 = x0 + 2.0
            y0 = yb + amp * math.sin(x0 / 30) + 1.5
            y1 = yb + amp * math.sin(x1 / 30) + 1.5
            shadow.append(([(x0 + 0.5, y0 + 0.6), (x1 + 0.5, y1 + 0.6)], 1.1))
            thread.append(([(x0, y0), (x1, y1)], 1.0))
            shine.append(([(x0 + 0.3, y0 - 0.2), (x1 - 0.3, y1 - 0.2)], 0.35))
        # punched holes at the stitch ends
    c.paint(c.lines(shadow), "#1e0c04", 0.7)
    c.paint(c.lines(thread), "#ecd2a0")
    c.paint(c.lines(shine), "#fff8e8", 0.7)
    c.paint(smoothstep(1.0, 0.0, np.abs(Y - 16.5)), "#2e160a", 0.35)


def foam(c):
    """Soap bubbles crowding on blue water, each with a bright rim."""
    c.fill(c.vgrad([(0, "#2a6fa8"), (1, "#1a4a7a")], 0, c.h))
    c.paint(np.ones_like(c.X), ramp(fbm(c.X / 10, c.Y / 10, 121, 3), [(0, "#3a86c0"), (1, "#6ab0dc")]), 0.5)
    r = rng(122)
    circles = []
    tries = 0
    while len(circles) < 170 and tries < 6000:
        tries += 1
        rr = r.uniform(1.2, 9.0) ** 1.0 if len(circles) < 40 else r.uniform(0.8, 3.5)
        x, y = r.uniform(-4, c.w + 4), r.uniform(-4, c.h + 4)
        if all(math.hypot(x - a, y - b) > rr + cr - 0.8 for a, b, cr in circles):
            circles.append((x, y, rr))
    for x, y, rr in sorted(circles, key=lambda t: -t[2]):
        d = c.radial(x, y, rr)
        if float(np.min(d)) > 1.0:
            continue
        m = smoothstep(1.0, 0.97, d)
        # thin-film colours along the rim, clear middle
        hue = np.arctan2(c.Y - y, c.X - x) / (2 * math.pi) + 0.5
        film = ramp((hue * 2 + rr * 0.13) % 1.0,
                    [(0, "#ff9ad8"), (0.25, "#9ad8ff"), (0.5, "#c8ffb0"), (0.75, "#ffe08a"), (1, "#ff9ad8")])
        rim = smoothstep(0.55, 1.0, d) * m
        c.paint(m, "#d8f0ff", 0.18)
        c.paint(rim, film, 0.55)
        c.paint(smoothstep(0.86, 0.97, d) * m, "#ffffff", 0.6)
        # highlight
        hl = c.ellipse(x - rr * 0.38, y - rr * 0.4, rr * 0.22, rr * 0.14)
        c.paint(hl, "#ffffff", 0.9)
        c.paint(c.ellipse(x + rr * 0.42, y + rr * 0.45, rr * 0.08, rr * 0.08), "#ffffff", 0.6)


def render(painter, w, h, scale=1):
    c = Canvas(w, h, scale=scale)
    painter(c)
    c.grain(2.0, seed=w * 1000 + h)
    return c.image()
