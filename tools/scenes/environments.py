"""Sixteen landscapes for the Environments gallery.

Each box shows only the top-left 127 x 79 pixels of its picture, so every
scene keeps its subject (horizon, landmark, sky) inside that area and lets
the foreground simply run on below and to the right.
"""

import math

import numpy as np

from .paint import Canvas, rgb, mix, ramp, smoothstep, fbm, fbm1
from . import kit
from .kit import rng

VIS_W, VIS_H = 127, 79


def coast(c):
    hz = 38.0
    kit.sky(c, [(0, "#3f78c4"), (0.6, "#8db8e3"), (1, "#dcebf3")], hz)
    kit.cumulus(c, 62, 16, 30, 7, 11, shade="#b9c9dd")
    kit.cumulus(c, 100, 22, 20, 5, 12, shade="#c3d0e1")
    kit.noise_clouds(c, 4, 14, 3, "#f4f8fc", cover=0.35, cell=8, stretch=4, alpha=0.6)
    # sea
    sea = c.rect(0, hz, c.w, c.h)
    c.paint(sea, c.vgrad([(0, "#5d9cc4"), (0.25, "#2f77a8"), (1, "#18507a")], hz, c.h))
    kit.ripples(c, hz + 1, c.h, 21, "#e8f4ff", 0.45, 2.0)
    # distant headland, hazy
    far = kit.mountain_line(c, [(80, hz + 1), (96, hz - 6), (112, hz - 7), (140, hz - 4)], 5, 0.25)
    far = np.where(c.xs < 80, hz + 5, far)
    c.paint(c.below(far) * c.rect(0, 0, c.w, hz + 0.6), "#7e9fb2")
    # main cliff on the left
    top = kit.mountain_line(c, [(-2, 20), (20, 22), (38, 25), (52, 27)], 8, 0.12)
    edge = 52 + (fbm1(c.Y[:, 0] / 3.0, 9, 4) - 0.5) * 6 + (c.Y[:, 0] - 27) * 0.18
    cliff = c.below(top) * np.clip((edge[:, None] - c.X) * c.ss + 0.5, 0, 1)
    strata = fbm(c.X / 9.0, c.Y / 1.6, 31, 4)
    face = ramp(np.clip((c.Y - 24) / 45, 0, 1), [(0, "#d7b98a"), (0.5, "#b08a60"), (1, "#6f5440")])
    face = face * (0.8 + 0.35 * strata)[..., None]
    c.paint(cliff, face)
    # shadowed face near the sea edge
    sh = np.clip((c.X - (edge[:, None] - 9)) / 9, 0, 1) * cliff
    c.paint(sh, "#4e3d36", 0.45)
    # grass cap
    turf = top + 3.2 + 1.5 * fbm1(c.xs / 3, 4, 3)
    grass = c.below(top - 0.3) * (1 - c.below(turf)) * np.clip((edge[:, None] + 1 - c.X) * c.ss, 0, 1)
    c.paint(grass, ramp(np.clip((c.Y - 18) / 10, 0, 1), [(0, "#8cc152"), (1, "#4e8a34")]))
    # foam at the foot of the cliff
    foot = 62.0
    n = fbm(c.X / 2.5, c.Y / 1.2, 41, 3)
    band = np.exp(-((c.X - edge[:, None] - 1.5) / 4.0) ** 2) * smoothstep(foot - 10, foot - 2, c.Y)
    c.paint(band * smoothstep(0.45, 0.6, n) * (c.X > edge[:, None] - 1.5), "#f4fbff", 0.9)
    # rocks in the surf
    for x, y, s in [(64, 68, 2.2), (71, 72, 1.6), (60, 76, 3.0)]:
        m = c.ellipse(x, y, s * 1.4, s) * (c.Y < y + 0.3)
        c.paint(m, c.vgrad([(0, "#8a7460"), (1, "#3a302c")], y - s, y))
        foam = c.ellipse(x, y + 0.4, s * 2.2, 0.8) * (1 - m)
        c.paint(foam * smoothstep(0.4, 0.55, fbm(c.X / 1.2, c.Y, 43, 2)), "#f4fbff", 0.85)
    # gull pair
    for gx, gy in [(80, 12), (88, 15)]:
        c.paint(c.lines([([(gx - 2, gy), (gx - 1, gy - 0.9), (gx, gy)], 0.45),
                         ([(gx, gy), (gx + 1, gy - 0.9), (gx + 2, gy)], 0.45)]), "#3b4a5a")


def dunes(c):
    hz = 46.0
    kit.sky(c, [(0, "#3c2a6a"), (0.35, "#a2437a"), (0.7, "#f07a4a"), (1, "#ffd27a")], hz)
    kit.noise_clouds(c, 10, 30, 5, "#ffb38a", cover=0.35, cell=7, stretch=5, alpha=0.55,
                     shade="#8a3c6a")
    kit.sun(c, 86, 39, 6.5, core="#fff2c0", halo="#ffb050", halo_r=45, k=0.55)
    # dunes from far to near: (trough level, crests, lit colour, shade colour, nearness)
    layers = [
        (44, [(-10, 41), (22, 39), (60, 42), (98, 38), (150, 41)], "#d9825a", "#b45a4e", 0.2),
        (52, [(-20, 46), (30, 43), (78, 47), (118, 44), (170, 46)], "#e8914f", "#a9473f", 0.45),
        (64, [(-8, 56), (50, 51), (104, 55), (170, 52)], "#f2a055", "#8e3a35", 0.65),
        (84, [(-30, 70), (26, 64), (92, 69), (170, 64)], "#f7ae5e", "#7a2f30", 0.85),
    ]
    for i, (base, crests, lit, dark, near) in enumerate(layers):
        h = np.full_like(c.xs, float(base))
        for (x0, y0), (x1, y1) in zip(crests, crests[1:]):
            tp = x0 + 0.32 * (x1 - x0)
            sel = (c.xs >= x0) & (c.xs < tp)
            u = (c.xs[sel] - x0) / (tp - x0)
            h[sel] = y0 + (base - y0) * (1 - (1 - u) ** 2)
            sel = (c.xs >= tp) & (c.xs < x1)
            u = (c.xs[sel] - tp) / (x1 - tp)
            h[sel] = base + (y1 - y0 + y0 - base) * (u ** 1.6)
        m = c.below(h)
        # faces turned away from the low sun (the ridge climbing to the right) lie in
        # shade; the light/shade boundary leans down-left from each crest
        slope = np.gradient(h) * c.ss
        depth = np.clip(c.Y - h[None, :], 0, None)
        xq = np.clip((c.X + depth * 0.9) * c.ss, 0, len(h) - 1).astype(np.int64)
        shadow = smoothstep(0.02, -0.12, slope[xq]) * np.exp(-depth / (10 + 10 * near))
        col = ramp(np.clip((c.Y - h[None, :]) / 25, 0, 1), [(0, lit), (1, mix(lit, dark, 0.3))])
        c.paint(m, col)
        c.paint(m * shadow, ramp(np.clip((c.Y - h[None, :]) / 14, 0, 1),
                                 [(0, dark), (1, mix(dark, lit, 0.35))]), 0.85)
        # bright rim on the crest line
        c.paint(m * (1 - c.below(h + 0.7)) * (1 - shadow), mix(lit, "#fff0c0", 0.5), 0.6)
        # fine wind ripples on the sunny faces
        n = fbm(c.X / 10 + c.Y / 3, c.Y / 0.7, 50 + i, 3)
        c.paint(m * smoothstep(0.6, 0.72, n) * (1 - shadow), mix(lit, "#ffffff", 0.3), 0.3 * near)
        c.paint(m * smoothstep(0.6, 0.72, n) * shadow, mix(dark, "#000000", 0.2), 0.2 * near)
    # haze near the horizon
    c.paint(np.exp(-((c.Y - hz) / 4) ** 2), "#ffb070", 0.25)


def pine_forest(c):
    hz = 46.0
    kit.sky(c, [(0, "#2f6db5"), (0.7, "#8fc0e6"), (1, "#d9ecf2")], hz)
    kit.cumulus(c, 14, 14, 24, 6, 21)
    kit.cumulus(c, 78, 10, 18, 5, 22)
    # distant blue mountains
    mt = kit.mountain_line(c, [(-5, 34), (20, 24), (45, 31), (70, 20), (100, 30), (140, 26)], 4, 0.3)
    kit.land(c, mt, "#8ea9c8", "#a9c1d6", 20)
    # three rows of pines, back to front
    rows = [(38, 8, "#5f8a8c", 40, 3.4, 0.32), (48, 14, "#3c6b55", 20, 5.2, 0.34),
            (64, 30, "#1e4630", 9, 9.0, 0.36)]
    for k, (yb, h, col, n, sp, wr) in enumerate(rows):
        r = rng(100 + k)
        items = []
        x = -4.0
        while x < c.w + 4:
            items.append((x, yb + r.uniform(-1.5, 1.5), h * r.uniform(0.75, 1.2)))
            x += sp * r.uniform(0.7, 1.3)
        if k == 2:
            items = [it for it in items if not (44 < it[0] < 70)]
        m = kit.pines(c, items, wr, 200 + k)
        base = c.rect(0, yb - 1, c.w, c.h)
        m = np.maximum(m, base)
        c.paint(m, col)
        if k < 2:
            c.paint(m * smoothstep(yb - h, yb, c.Y), "#d8ecf0", 0.12 * (2 - k))
        else:
            # sunlit edge on the tall pines
            m2 = kit.pines(c, [(x - 0.7, y, hh) for x, y, hh in items], wr, 200 + k)
            c.paint(m * (1 - m2), "#5e9a58", 0.7)
    # meadow in the clearing
    mead = c.below(62 + 3 * np.sin(c.xs / 14))
    c.paint(mead, c.vgrad([(0, "#7fb04a"), (1, "#3f6e2c")], 60, c.h))
    n = c.noise(1.3, 77, 3)
    c.paint(mead * smoothstep(0.66, 0.78, n), "#b8d86a", 0.5)
    # a few flowers
    r = rng(8)
    fl = c.ellipses([(r.uniform(0, 127), r.uniform(68, 95), 0.5, 0.5) for _ in range(40)])
    c.paint(fl, "#fff3a0", 0.9)


def snowy_mountains(c):
    hz = 52.0
    kit.sky(c, [(0, "#1f4f99"), (0.55, "#5d94d0"), (1, "#cfe2f2")], hz)
    kit.noise_clouds(c, 6, 18, 9, "#ffffff", cover=0.3, cell=8, stretch=5, alpha=0.7)
    # back range
    back = kit.mountain_line(c, [(-4, 36), (18, 26), (34, 34), (98, 30), (118, 22), (140, 34)], 12, 0.28)
    kit.land(c, back, "#a8bedb", "#c6d6e8", 20)
    # main massif
    peaks = [(-4, 50), (22, 30), (42, 12), (60, 28), (80, 18), (104, 40), (140, 34)]
    ridge = kit.mountain_line(c, peaks, 3, 0.22)
    m = c.below(ridge)
    rock = ramp(np.clip((c.Y - 12) / 45, 0, 1), [(0, "#6a7389"), (1, "#3e4a5f")])
    c.paint(m, rock)
    # faces: light on the left of each peak, shade on the right
    n = fbm(c.X / 4, c.Y / 4, 14, 4)
    # snow above a ragged snow line
    snowline = 34 + (n - 0.5) * 16 + (c.X - 60) * 0.06
    snow = m * smoothstep(snowline, snowline - 1.5, c.Y)
    c.paint(snow, ramp(np.clip((c.Y - 12) / 25, 0, 1), [(0, "#ffffff"), (1, "#e3ecf6")]))
    # shadow faces: steer diagonal couloirs from each peak
    for px, py in peaks[1:-1]:
        sh = c.poly([(px, py), (px + 16, py + 30), (px + 22, py + 30), (px + 2, py - 2)])
        sh = c.blur(sh, 0.6) * m
        c.paint(sh, "#3b4f7a", 0.45)
    streak = fbm(c.X / 1.2 + c.Y / 2.0, c.Y / 5, 15, 3)
    c.paint(m * smoothstep(0.6, 0.7, streak) * smoothstep(60, 20, c.Y), "#2c3650", 0.3)
    # foothills with forest
    fh = kit.mountain_line(c, [(-4, 50), (30, 46), (64, 52), (96, 47), (140, 50)], 17, 0.15)
    kit.land(c, fh, "#2e5a45", "#1e3d30", 20, 0.3, 18, 2)
    r = rng(2)
    items = [(x, fh[min(len(fh) - 1, int(x * c.ss))] + 2, r.uniform(3, 6))
             for x in np.arange(0, c.w, 2.3)]
    c.paint(kit.pines(c, items, 0.33, 5), "#1b3a2c")
    # alpine lake
    kit.reflect(c, 60, darken=0.7, tint="#2a5a8a", tint_k=0.3, seed=3)
    kit.ripples(c, 60.5, c.h, 33, "#dcefff", 0.35, 2.0)
    shore = c.below(60 - 1.2 + 0.8 * np.sin(c.xs / 5)) * (1 - c.below(np.full_like(c.xs, 60.5)))
    c.paint(shore, "#3b5b3b")
    # grassy foreground
    fg = c.below(74 - 4 * np.sin(c.xs / 20 + 1))
    c.paint(fg, c.vgrad([(0, "#6f9d43"), (1, "#3b6327")], 70, c.h))


def city_night(c):
    kit.sky(c, [(0, "#0b1030"), (0.5, "#24245a"), (0.85, "#5a3a78"), (1, "#b0607a")], 54)
    kit.stars(c, 4, 70, 40, size=(0.25, 0.5))
    kit.glow(c, 100, 14, 14, "#9aa8ff", 0.25)
    c.paint(c.ellipse(100, 14, 5), "#fff6dc")
    c.paint(c.ellipse(98.5, 13, 1.2), "#e6dcc0", 0.7)
    c.paint(c.ellipse(101.5, 16, 0.9), "#e6dcc0", 0.6)
    r = rng(9)
    wl = []   # window rectangles: (x0, y0, x1, y1)
    # back row of towers, hazy
    x = -2.0
    backm = []
    while x < c.w + 5:
        bw = r.uniform(6, 11)
        bh = r.uniform(14, 30)
        backm.append([(x, 56), (x, 56 - bh), (x + bw, 56 - bh), (x + bw, 56)])
        x += bw + r.uniform(-1, 1)
    c.paint(c.polys(backm), "#2c2a5c")
    for pts in backm:
        x0, y0, x1 = pts[1][0], pts[1][1], pts[2][0]
        for yy in np.arange(y0 + 2, 54, 2.2):
            for xx in np.arange(x0 + 1.2, x1 - 1, 2.0):
                if r.rand() < 0.25:
                    wl.append((xx, yy, xx + 0.8, yy + 0.9, 0.45))
    # front row
    x = -1.0
    front = []
    spires = []
    while x < c.w + 5:
        bw = r.uniform(8, 15)
        bh = r.uniform(8, 36)
        if 50 < x < 62:
            bh = 44
        front.append([(x, 58), (x, 58 - bh), (x + bw, 58 - bh), (x + bw, 58)])
        if bh > 30:
            spires.append([(x + bw * 0.3, 58 - bh), (x + bw * 0.5, 58 - bh - 6),
                           (x + bw * 0.7, 58 - bh)])
        x += bw + r.uniform(0.5, 2.5)
    c.paint(c.polys(front + spires), "#14122e")
    for pts in front:
        x0, y0, x1 = pts[1][0], pts[1][1], pts[2][0]
        for yy in np.arange(y0 + 1.8, 56.5, 2.4):
            for xx in np.arange(x0 + 1.0, x1 - 1.2, 2.2):
                if r.rand() < 0.45:
                    wl.append((xx, yy, xx + 1.2, yy + 1.3, 1.0))
    lit = ["#ffd66b", "#ffe9a6", "#ffb55a", "#bfe3ff"]
    for i, col in enumerate(lit):
        sel = [w for j, w in enumerate(wl) if j % 4 == i]
        m = c.polys([[(a, b), (cc, b), (cc, d), (a, d)] for a, b, cc, d, _ in sel if _ > 0.5])
        m2 = c.polys([[(a, b), (cc, b), (cc, d), (a, d)] for a, b, cc, d, _ in sel if _ <= 0.5])
        c.paint(m, col)
        c.paint(m2, col, 0.55)
    # beacon on the tall spire
    kit.glow(c, 59.6, 7.8, 3, "#ff5050", 0.9)
    # city glow over the skyline
    c.add(np.exp(-((c.Y - 52) / 8) ** 2), "#503060", 0.35)
    # harbour water with reflections
    c.paint(c.rect(0, 58, c.w, 60), "#0f0e22")
    kit.reflect(c, 59.5, darken=0.55, tint="#0a1030", tint_k=0.4, ripple=1.4, seed=8, blur=0.3)
    c.paint(c.rect(0, 60, c.w, c.h) * smoothstep(0.55, 0.7, fbm(c.X / 12, c.Y / 0.5, 89, 3)),
            "#0b0f2a", 0.5)


def snow_cabin(c):
    hz = 44.0
    kit.sky(c, [(0, "#5b7bb8"), (0.55, "#a9b8dc"), (0.85, "#f2c7c0"), (1, "#ffe0c2")], hz)
    kit.noise_clouds(c, 6, 24, 22, "#f6e3ec", cover=0.3, cell=8, stretch=5, alpha=0.5)
    hills = kit.mountain_line(c, [(-4, 38), (30, 30), (62, 38), (95, 28), (140, 36)], 6, 0.12)
    kit.land(c, hills, "#e8edf8", "#c9d4ea", 16)
    c.paint(c.below(hills) * smoothstep(hills[None, :] + 0.4, hills[None, :] + 6, c.Y) *
            smoothstep(0.5, 0.8, fbm(c.X / 3, c.Y / 8, 4, 3)), "#9fb0d0", 0.4)
    # treeline on the hill
    r = rng(31)
    items = [(x, 44 + r.uniform(-1, 1), r.uniform(6, 11)) for x in np.arange(70, 135, 3.2)]
    items += [(x, 45 + r.uniform(-1, 1), r.uniform(5, 9)) for x in np.arange(-2, 24, 3.0)]
    tm = kit.pines(c, items, 0.34, 12)
    c.paint(tm, "#2f4d4a")
    tm2 = kit.pines(c, [(x + 0.4, y - 0.8, h * 0.85) for x, y, h in items], 0.3, 12)
    c.paint(tm * tm2 * smoothstep(0.45, 0.6, fbm(c.X / 1.2, c.Y / 0.8, 9, 2)), "#f2f6ff", 0.8)
    # snowfield
    field = c.below(44 + 2 * np.sin(c.xs / 18))
    c.paint(field, c.vgrad([(0, "#f5f7ff"), (0.5, "#e6ecfa"), (1, "#c3cfea")], 44, c.h))
    drift = fbm(c.X / 18, c.Y / 3, 42, 3)
    c.paint(field * smoothstep(0.5, 0.7, drift), "#b0bfe0", 0.35)
    # cabin
    x, yb, w, h = 34.0, 58.0, 30.0, 10.0
    logs = c.rect(x, yb - h, x + w, yb)
    c.paint(logs, c.vgrad([(0, "#7a4a2c"), (1, "#5a321f")], yb - h, yb))
    for yy in np.arange(yb - h + 1.5, yb, 1.7):
        c.paint(c.rect(x, yy, x + w, yy + 0.4) * logs, "#3f2416", 0.7)
    # gable end on the left
    gable = c.poly([(x - 1, yb - h), (x + 11, yb - h), (x + 5, yb - h - 7)])
    c.paint(gable, "#6d4128")
    # roof with thick snow
    roof = c.poly([(x + 5, yb - h - 7), (x + w + 1, yb - h - 7), (x + w + 4, yb - h + 1),
                   (x + 10, yb - h + 1)])
    c.paint(roof, "#f8fbff")
    c.paint(c.poly([(x + 10, yb - h + 1), (x + w + 4, yb - h + 1), (x + w + 4, yb - h + 2.2),
                    (x + 10, yb - h + 2.2)]), "#c4d0ea")
    c.paint(c.line([(x + 5, yb - h - 7), (x + 10.5, yb - h + 1.2)], 1.2), "#ffffff")
    c.paint(c.line([(x - 1.5, yb - h + 0.2), (x + 5, yb - h - 7.3)], 1.2), "#ffffff")
    # chimney and smoke
    c.paint(c.rect(x + 22, yb - h - 11, x + 25, yb - h - 5), "#6b4a3a")
    c.paint(c.rect(x + 21.6, yb - h - 12, x + 25.4, yb - h - 10.8), "#ffffff")
    smoke = c.ellipses([(x + 23.5 + i * 2.2 + math.sin(i) * 1.5, yb - h - 14 - i * 3.2,
                         1.5 + i * 0.5, 1.2 + i * 0.4) for i in range(6)])
    c.paint(c.blur(smoke, 0.9), "#e9e4ee", 0.7)
    # warm windows with glow
    for wx in (x + 13, x + 21):
        kit.glow(c, wx + 1.5, yb - h + 5, 5, "#ffb34a", 0.35)
        c.paint(c.rect(wx, yb - h + 3.5, wx + 3, yb - h + 6.5), "#ffd27a")
        c.paint(c.rect(wx + 1.3, yb - h + 3.5, wx + 1.7, yb - h + 6.5), "#5a321f")
    c.paint(c.rect(x + 3.5, yb - 6, x + 6.5, yb), "#3e2414")
    # snow bank in front of the cabin
    bank = c.below(yb - 0.8 + 1.2 * np.sin(c.xs / 3.5))
    c.paint(bank * c.rect(x - 4, 0, x + w + 6, yb + 1.5) * c.blur(c.rect(x - 2, 0, x + w + 4, c.h), 1.0),
            "#f3f6ff")
    # blue shadow of the cabin
    c.paint(c.poly([(x + w, yb), (x + w + 14, yb + 3), (x + 6, yb + 3), (x, yb)]), "#9fb0d8", 0.5)
    # footprints path
    r = rng(5)
    prints = [(60 + i * 2.5 + r.uniform(-0.5, 0.5) + (i % 2) * 1.2, 62 + i * 2.8, 0.7, 0.45)
              for i in range(10)]
    c.paint(c.ellipses(prints), "#a7b4d8", 0.8)
    # sparkle
    sp = c.ellipses([(r.uniform(0, 127), r.uniform(60, 100), 0.3, 0.3) for _ in range(30)])
    c.paint(sp, "#ffffff")


def wheat_field(c):
    hz = 46.0
    kit.sky(c, [(0, "#2a6fc9"), (0.6, "#78b3ea"), (1, "#d5ebf7")], hz)
    kit.cumulus(c, 8, 22, 26, 9, 51)
    kit.cumulus(c, 44, 14, 20, 6, 52)
    kit.cumulus(c, 96, 26, 24, 7, 53)
    # distant hedge and hills
    hl = kit.mountain_line(c, [(-4, 42), (40, 40), (80, 43), (140, 40)], 7, 0.1)
    kit.land(c, hl, "#6f9a6c", "#5b8a5c", 6)
    hedge = kit.mountain_line(c, [(-4, 46), (140, 46)], 9, 0.02) - 1.5 * fbm1(c.xs / 1.5, 7, 3)
    kit.land(c, hedge, "#3f6b3c", "#3f6b3c", 4)
    # wheat
    top = 47.0 + 0.6 * np.sin(c.xs / 9)
    f = c.below(top)
    col = c.vgrad([(0, "#e8c15a"), (0.3, "#dca744"), (1, "#b07a2a")], 47, c.h)
    # rows converging to a vanishing point above the tree
    vx, vy = 82.0, 40.0
    ang = np.arctan2(c.X - vx, c.Y - vy)
    rows = 0.5 + 0.5 * np.sin(ang * 70)
    col = col * (0.9 + 0.14 * rows * smoothstep(52, 90, c.Y))[..., None]
    n = fbm(c.X / 0.9, c.Y / 3.0, 61, 3)
    col = col * (0.88 + 0.25 * n)[..., None]
    c.paint(f, col)
    # wind waves of light across the field
    w = fbm(c.X / 20, c.Y / 5, 62, 3)
    c.paint(f * smoothstep(0.55, 0.7, w), "#fbe39a", 0.35)
    # ear tips in the foreground
    r = rng(4)
    segs = []
    for _ in range(160):
        x = r.uniform(-2, 142)
        y = r.uniform(70, c.h + 4)
        l = 3 + (y - 70) * 0.12
        segs.append(([(x, y), (x + r.uniform(-0.6, 0.6), y - l)], 0.35 + (y - 70) * 0.015))
    c.paint(c.lines(segs), "#f3d27a", 0.8)
    # the lone tree
    kit.leafy_tree(c, 82, 47.5, 26, 7, dark="#264d22", mid="#3f7a30", light="#8ec24f", wide=0.55)
    c.paint(c.ellipse(84, 48, 10, 1.3), "#7a5a22", 0.5)


def river_valley(c):
    hz = 40.0
    kit.sky(c, [(0, "#3a7fd0"), (0.7, "#a6cdef"), (1, "#f0f2e6")], hz)
    kit.cumulus(c, 22, 14, 22, 6, 71, shade="#c6d2e0")
    kit.noise_clouds(c, 4, 20, 72, "#ffffff", cover=0.3, cell=9, stretch=4, alpha=0.6)
    mt = kit.mountain_line(c, [(-4, 30), (25, 18), (50, 28), (75, 16), (104, 26), (140, 20)], 72, 0.3)
    kit.land(c, mt, "#8aa2c4", "#a7bcd6", 20)
    c.paint(c.below(mt) * smoothstep(28, 20, c.Y + (fbm(c.X / 3, c.Y / 3, 5, 3) - 0.5) * 8),
            "#f4f7ff", 0.9)
    # valley slopes: left and right hills descending to the river
    lh = 36 + (c.xs / 62.0) ** 1.6 * 14 - 2 * fbm1(c.xs / 6, 3, 3)
    rh = 36 + ((127 - c.xs) / 60.0).clip(0) ** 1.6 * 12 - 2 * fbm1(c.xs / 6, 4, 3)
    kit.land(c, np.where(c.xs < 63, lh, 80), "#5f9d4a", "#3f7a36", 30, 0.25, 11, 4)
    kit.land(c, np.where(c.xs > 58, rh, 80), "#76ad52", "#47843a", 30, 0.25, 12, 4)
    # the river: a winding band widening towards the viewer
    t = np.clip((c.Y - 44) / 60, 0, 1)
    centre = 61 + 18 * np.sin(t * 5.2) * t + 4 * t
    half = 0.6 + 20 * t ** 1.3
    river = smoothstep(half + 0.3, half - 0.3, np.abs(c.X - centre)) * (c.Y > 44)
    c.paint(river, c.vgrad([(0, "#cfe4f4"), (0.3, "#7fb4e0"), (1, "#3c7cb8")], 44, c.h))
    kit.ripples(c, 50, c.h, 75, "#ffffff", 0.4 * 1.0, 1.6)
    c.paint(river * smoothstep(half - 1.2, half, np.abs(c.X - centre)), "#e9f2e2", 0.6)
    # trees dotted along the banks
    # soft light and shade on the slopes, with a few field patches
    sl = fbm(c.X / 16, c.Y / 8, 76, 3)
    slopes = c.below(np.minimum(lh, rh)) * (1 - river)
    c.paint(slopes * smoothstep(0.55, 0.7, sl), "#a8cf6a", 0.35)
    c.paint(slopes * smoothstep(0.45, 0.3, sl), "#2f5f2a", 0.3)
    r = rng(7)
    for i in range(8):
        y = 47 + i * 4.2 + r.uniform(0, 2)
        tt = np.clip((y - 44) / 60, 0, 1)
        cx = 61 + 18 * math.sin(tt * 5.2) * tt + 4 * tt
        hw = 0.6 + 20 * tt ** 1.3
        side = 1 if i % 2 else -1
        x = cx + side * (hw + 3 + r.uniform(2, 10))
        s = 1.8 + (y - 44) * 0.16
        kit.leafy_tree(c, x, y, s * 2.2, 90 + i, wide=0.5)
    # foreground grass
    c.paint(c.below(86 + 3 * np.sin(c.xs / 9)), "#3c6e2e")


def tropical_beach(c):
    hz = 40.0
    kit.sky(c, [(0, "#0f7fd6"), (0.6, "#58b8f0"), (1, "#c6ecfb")], hz)
    kit.cumulus(c, 70, 32, 30, 8, 81)
    kit.cumulus(c, 104, 35, 16, 5, 82)
    # island on the horizon
    isl = kit.mountain_line(c, [(88, hz + 1), (100, hz - 4), (110, hz - 5), (124, hz + 1)], 8, 0.15)
    c.paint(c.below(isl) * (c.Y < hz + 0.5) * (c.X > 88) * (c.X < 124), "#5e8e8a")
    # sea: deep blue to turquoise shallows
    c.paint(c.rect(0, hz, c.w, c.h),
            c.vgrad([(0, "#1466a6"), (0.35, "#1e9cc2"), (1, "#4fe0d2")], hz, 62))
    kit.ripples(c, hz + 1, 60, 83, "#e8ffff", 0.5, 1.8)
    # beach with a curving shoreline
    shore = 58 + 6 * np.sin(c.xs / 30 + 0.5) - c.xs * 0.05
    wet = c.below(shore - 1.2)
    c.paint(wet, "#d2e8d8", 0.9)
    foam = wet * (1 - c.below(shore))
    c.paint(foam * smoothstep(0.35, 0.55, fbm(c.X / 1.5, c.Y / 1.0, 84, 3)), "#ffffff")
    sand = c.below(shore)
    c.paint(sand, c.vgrad([(0, "#e9d2a0"), (1, "#f6e5bb")], 58, c.h))
    c.paint(sand * smoothstep(0.55, 0.75, fbm(c.X / 6, c.Y / 1.5, 85, 3)), "#d8bb84", 0.4)
    # palm shadow
    c.paint(c.blur(c.poly([(30, 96), (34, 94), (70, 76), (76, 78)]), 1.0), "#c6a46c", 0.4)
    # the palm: a leaning, ringed trunk
    trunk = []
    for i in range(21):
        t = i / 20
        x = 30 + 18 * t + 8 * t * t
        y = 98 - 78 * t
        trunk.append((x, y))
    segs = [([trunk[i], trunk[i + 1]], 4.2 - 2.0 * i / 20) for i in range(20)]
    tm = c.lines(segs)
    c.paint(tm, "#8a6a44")
    rings = 0.5 + 0.5 * np.sin(c.Y * 2.2 + c.X * 0.6)
    c.paint(tm * smoothstep(0.7, 0.9, rings), "#5e452b", 0.7)
    c.paint(tm * (c.X > np.interp(c.Y, [20, 98], [56, 30]) + 0.4), "#5e452b", 0.35)
    # fronds: arched tapering leaves with leaflets
    tx, ty = trunk[-1]
    leaves = []
    for k, (ang, ln, droop) in enumerate([(-170, 24, 0.9), (-140, 22, 0.6), (-100, 14, 0.4),
                                          (-60, 20, 0.5), (-20, 25, 0.9), (10, 22, 1.0),
                                          (150, 18, 1.1), (40, 16, 1.1), (120, 14, 1.0)]):
        a = math.radians(ang)
        spine = []
        for i in range(13):
            s = i / 12
            x = tx + math.cos(a) * ln * s
            y = ty + math.sin(a) * ln * s + droop * ln * 0.55 * s * s
            spine.append((x, y))
        leaves.append(spine)
    m_dark = c.lines([([p for p in sp], 0.8) for sp in leaves])
    lf = []
    for sp in leaves:
        for i in range(1, 12):
            x0, y0 = sp[i]
            x1, y1 = sp[i + 1]
            dx, dy = x1 - x0, y1 - y0
            l = math.hypot(dx, dy) + 1e-6
            nx, ny = -dy / l, dx / l
            w = 4.2 * math.sin(math.pi * (i / 12) ** 0.8)
            for sgn in (-1, 1):
                lf.append([(x0, y0), (x0 + nx * w * sgn + dx * 1.2, y0 + ny * w * sgn + dy * 1.2 + 1.2),
                           (x1, y1)])
    m_leaf = c.polys(lf)
    c.paint(np.maximum(m_leaf, m_dark), "#2f7a32")
    c.paint(m_leaf * smoothstep(0.5, 0.65, fbm(c.X / 2, c.Y / 2, 87, 2)), "#5fb043", 0.8)
    c.paint(m_dark, "#1f5a26")
    # coconuts
    c.paint(c.ellipses([(tx - 1.2, ty + 1.5, 1.4, 1.4), (tx + 1.3, ty + 1.8, 1.4, 1.4),
                        (tx + 0.2, ty + 2.9, 1.3, 1.3)]), "#6b4a20")
    # sun glare
    kit.glow(c, 10, 6, 30, "#fff6c8", 0.5)


def waterfall(c):
    kit.sky(c, [(0, "#6fa8dc"), (1, "#d8ecf4")], 20)
    # far forest behind the cliff top
    r = rng(10)
    items = [(x, 12 + r.uniform(-1, 2), r.uniform(6, 10)) for x in np.arange(-2, 135, 3)]
    c.paint(kit.pines(c, items, 0.33, 10), "#3f6a4a")
    # rock walls framing the fall
    n = fbm(c.X / 5, c.Y / 3, 11, 5)
    rock = ramp(np.clip(n * 1.3 - 0.1, 0, 1), [(0, "#3a3630"), (0.5, "#6a6155"), (1, "#9a8f7c")])
    wall = c.rect(0, 12, c.w, 60)
    c.paint(wall, rock)
    ledges = fbm(c.X / 20, c.Y / 1.2, 12, 3)
    c.paint(wall * smoothstep(0.58, 0.66, ledges), "#2a2622", 0.5)
    # moss and ferns on the rocks
    moss = fbm(c.X / 3, c.Y / 3, 13, 4)
    c.paint(wall * smoothstep(0.55, 0.65, moss), "#4f7d34", 0.8)
    c.paint(wall * smoothstep(0.62, 0.7, moss), "#7fae4a", 0.7)
    # the falling water
    x0, x1 = 50.0, 74.0
    wx = smoothstep(x0 - 1, x0 + 1.5, c.X) * (1 - smoothstep(x1 - 1.5, x1 + 1, c.X))
    fall = wx * smoothstep(12, 13, c.Y) * (1 - smoothstep(60, 62, c.Y))
    streak = fbm(c.X / 0.7, c.Y / 14, 14, 4)
    water = ramp(np.clip(streak * 1.4 - 0.2, 0, 1), [(0, "#6c9fc0"), (0.5, "#cfe9f6"), (1, "#ffffff")])
    c.paint(fall, water)
    c.paint(fall * smoothstep(12, 16, c.Y) * (1 - smoothstep(16, 20, c.Y)), "#ffffff", 0.5)
    # a thin second fall on the right
    fall2 = smoothstep(1.2, 0.2, np.abs(c.X - 96 - 0.04 * (c.Y - 20))) * (c.Y > 24) * (c.Y < 60)
    c.paint(fall2, ramp(streak, [(0, "#a7cde6"), (1, "#ffffff")]), 0.9)
    # pool and mist
    pool = c.rect(0, 60, c.w, c.h)
    c.paint(pool, c.vgrad([(0, "#8fd0d6"), (0.4, "#2f8a9a"), (1, "#1f5a6a")], 60, c.h))
    kit.ripples(c, 62, c.h, 15, "#e8ffff", 0.5, 1.6)
    mist = c.ellipses([(62, 60, 22, 5), (45, 63, 12, 3), (80, 62, 14, 3.5)])
    c.paint(c.blur(mist, 2.2), "#ffffff", 0.85)
    c.paint(c.blur(c.ellipse(62, 62, 30, 9), 3), "#eaf6ff", 0.35)
    # framing foliage
    for side, xs in ((0, (2, 12, 22)), (1, (108, 118, 128))):
        for i, x in enumerate(xs):
            kit.leafy_tree(c, x, 66 + i * 2, 30 - i * 4, 20 + side * 5 + i,
                           dark="#1f4a28", mid="#2f6e34", light="#6faa48", wide=0.4)
    # foreground rocks in the pool
    for x, y, s in [(36, 74, 5), (88, 76, 6), (64, 84, 4)]:
        m = c.ellipse(x, y, s * 1.5, s)
        c.paint(m * (c.Y < y + 1), c.vgrad([(0, "#8a8170"), (1, "#3e3a33")], y - s, y + 1))
        c.paint(c.ellipse(x, y + 0.8, s * 1.6, 0.6), "#e8ffff", 0.6)


def lake_dawn(c):
    hz = 44.0
    kit.sky(c, [(0, "#253a78"), (0.45, "#7a6aa8"), (0.75, "#f29a8a"), (1, "#ffd79a")], hz)
    kit.noise_clouds(c, 10, 30, 101, "#ffc0a8", cover=0.38, cell=7, stretch=6, alpha=0.6,
                     shade="#8c5a8a")
    kit.glow(c, 70, hz, 40, "#ffc070", 0.5, 2.0, ry=22)
    c.paint(c.ellipse(70, hz + 0.5, 5) * (c.Y < hz), "#fff4d0")
    # far hills and the forested shore
    far = kit.mountain_line(c, [(-4, 36), (25, 28), (48, 36), (96, 34), (116, 26), (140, 33)], 102, 0.2)
    c.paint(c.below(far) * (c.Y < hz), "#9a7aa0")
    near = kit.mountain_line(c, [(-4, 38), (20, 41), (60, 43), (100, 42), (140, 38)], 103, 0.05)
    r = rng(104)
    items = [(x, near[min(len(near) - 1, max(0, int(x * c.ss)))] + 3, r.uniform(4, 9))
             for x in np.arange(-2, 134, 2.2) if not (55 < x < 84)]
    tm = np.maximum(kit.pines(c, items, 0.32, 105), c.below(near))
    c.paint(tm * (c.Y < hz), "#3b2f50")
    # mirror-still water
    kit.reflect(c, hz, darken=0.85, tint="#302850", tint_k=0.12, ripple=0.35, seed=106, blur=0.5)
    kit.ripples(c, hz + 2, c.h, 107, "#ffe6c0", 0.35, 2.2)
    # mist lying on the water
    mist = np.exp(-((c.Y - hz - 0.5) / 2.2) ** 2) * (0.6 + 0.4 * fbm(c.X / 10, c.Y / 2, 108, 3))
    c.paint(mist, "#ffd8c8", 0.55)
    # reeds in the foreground corner
    segs = []
    for i in range(18):
        x = 2 + i * 1.4 + r.uniform(-0.5, 0.5)
        h = r.uniform(10, 22)
        segs.append(([(x, 90), (x + r.uniform(-2, 2), 90 - h)], 0.5))
    c.paint(c.lines(segs), "#1f1a2e")
    # duck silhouette making a wake
    c.paint(c.ellipses([(96, 60, 3, 1.2), (98.5, 58.4, 1.1, 1.1)]), "#241c34")
    c.paint(c.poly([(99.2, 58.2), (101.2, 58.7), (99.2, 59.0)]), "#241c34")
    c.paint(c.lines([([(93, 61.2), (80, 64)], 0.35), ([(93, 61.0), (82, 61.5)], 0.35)]),
            "#ffe2b8", 0.6)


def green_hills(c):
    hz = 36.0
    kit.sky(c, [(0, "#3d86d8"), (0.7, "#9fd0f2"), (1, "#e4f4f8")], hz)
    kit.cumulus(c, 12, 16, 22, 7, 111)
    kit.cumulus(c, 84, 12, 28, 8, 112)
    # patchwork hills
    layers = [(34, 5, "#8fbf74", "#79aa60", 121), (42, 6, "#7bbd55", "#5e9c42", 122),
              (52, 7, "#6bb04a", "#4d8f36", 123), (66, 8, "#5aa33e", "#3d7d2c", 124)]
    for i, (base, amp, a, b, sd) in enumerate(layers):
        h = base - amp * np.sin(c.xs / (18 + i * 6) + i * 1.7) - 2 * fbm1(c.xs / 20, sd, 3)
        m = c.below(h)
        t = np.clip((c.Y - h[None, :]) / 14, 0, 1)
        c.paint(m, ramp(t, [(0, a), (1, b)]))
        # field strips
        strips = 0.5 + 0.5 * np.sin((c.X * 0.35 + c.Y * (1.2 + i * 0.3)) * (0.8 + 0.2 * i))
        patch = fbm(c.X / 14, c.Y / 6, sd, 2)
        c.paint(m * smoothstep(0.55, 0.6, patch) * (1 - t * 0.5),
                ramp(strips, [(0, "#d9c86a"), (1, "#c7b451")]), 0.55 if i < 3 else 0.0)
        # hedgerow along the crest
        c.paint(m * (1 - c.below(h + 0.9)), "#36652a", 0.8)
        if i == 1:
            # farmhouse and barn on the second hill
            x = 60.0
            yb = h[int(x * c.ss)] + 3.5
            kit.house(c, x, yb, 14, 6)
            kit.house(c, x + 17, yb + 0.5, 9, 5, wall="#b84a38", wall_shade="#8e3528",
                      roof="#5c5c66", roof_dark="#3a3a44", window="#f1e6d0", door="#3a2218")
            kit.leafy_tree(c, x - 6, yb + 0.5, 13, 131, wide=0.5)
            kit.leafy_tree(c, x + 31, yb + 1, 10, 132, wide=0.5)
        if i == 2:
            # wooden fence along the hill
            posts = []
            for px in np.arange(4, 60, 4.5):
                py = h[int(px * c.ss)] + 6
                posts.append(([(px, py), (px, py - 3)], 0.5))
            rail = [(px, h[int(px * c.ss)] + 4) for px in np.arange(4, 58, 2.0)]
            posts.append((rail, 0.4))
            c.paint(c.lines(posts), "#f2ebdd")
    # flowers in the foreground
    r = rng(9)
    fl = [(r.uniform(0, 140), r.uniform(70, 108), 0.55, 0.55) for _ in range(70)]
    c.paint(c.ellipses(fl[:35]), "#ffffff")
    c.paint(c.ellipses(fl[35:]), "#ffd84a")


def volcano(c):
    hz = 58.0
    kit.sky(c, [(0, "#1a1024"), (0.5, "#5a1e2e"), (0.85, "#c2442a"), (1, "#f08a3a")], hz)
    # ash plume: billowing dark cloud lit orange from below
    n = fbm(c.X / 9, c.Y / 9, 141, 5)
    cx = 62 + (24 - c.Y) * 0.45
    width = 7 + (28 - c.Y).clip(0) * 1.3
    plume = smoothstep(width, width * 0.5, np.abs(c.X - cx) + (n - 0.5) * 18) * smoothstep(30, 24, c.Y)
    billow = fbm(c.X / 4, c.Y / 4, 146, 3)
    c.paint(plume, ramp(np.clip((c.Y - 0) / 28 + (n - 0.5) + (billow - 0.5) * 0.6, 0, 1),
                         [(0, "#4a3c44"), (0.5, "#6a5058"), (0.8, "#9a5a4a"), (1, "#e0763a")]), 0.95)
    # glowing cone
    ridge = np.interp(c.xs, [-4, 30, 54, 58, 68, 72, 96, 140],
                      [70, 56, 27, 25, 25, 27, 52, 64]).astype(np.float32)
    ridge = ridge + (fbm1(c.xs / 3, 142, 3) - 0.5) * 2.5
    m = c.below(ridge)
    rock = ramp(np.clip((c.Y - 25) / 50, 0, 1), [(0, "#4a3030"), (1, "#20161a")])
    c.paint(m, rock)
    # lit left flank, shaded right
    c.paint(m * smoothstep(63, 40, c.X + (c.Y - 25) * 0.3), "#6e3a2e", 0.5)
    gully = fbm(c.X / 1.0, c.Y / 6.0, 143, 3)
    c.paint(m * smoothstep(0.6, 0.7, gully), "#120c10", 0.4)
    # crater glow and lava rivers
    kit.glow(c, 63, 25, 22, "#ff7a20", 0.8, 2.2, ry=12)
    c.paint(c.ellipse(63, 25.5, 5, 1.4), "#ffe07a")
    flows = []
    r = rng(144)
    for sx, ex, ey in ((60, 40, 62), (64, 76, 66), (66, 92, 60)):
        pts = []
        for i in range(14):
            t = i / 13
            x = sx + (ex - sx) * t + math.sin(t * 7 + sx) * 2.5
            y = 26 + (ey - 26) * t
            pts.append((x, y))
        flows.append((pts, 1.4))
    fm = c.lines(flows)
    c.paint(c.blur(fm, 1.2), "#ff6a1a", 0.8)
    c.paint(fm, ramp(np.clip((c.Y - 26) / 40, 0, 1), [(0, "#ffe890"), (1, "#ff5a10")]))
    # sparks
    sp = c.ellipses([(63 + r.normal(0, 6), 22 - abs(r.normal(0, 6)), 0.35, 0.35) for _ in range(30)])
    c.paint(sp, "#ffd070")
    # foreground: dark lava field with glowing cracks
    fg = c.below(70 + 3 * np.sin(c.xs / 11))
    c.paint(fg, "#1a1214")
    from .textures import worley
    f1, f2, val, _, _ = worley(c.X / 9, c.Y / 3.5, 145, 1.0)
    cr = smoothstep(0.08, 0.01, f2 - f1) * fg * smoothstep(0.4, 0.6, fbm(c.X / 12, c.Y / 6, 148, 3))
    c.paint(c.blur(cr, 0.8), "#ff5a10", 0.6)
    c.paint(cr, "#ffb040", 0.9)
    c.paint(fg * smoothstep(0.5, 0.7, fbm(c.X / 2, c.Y / 2, 147, 3)), "#3a2a2a", 0.4)


def iceberg_aurora(c):
    hz = 50.0
    kit.sky(c, [(0, "#050a1e"), (0.6, "#0b2040"), (1, "#1a4a5e")], hz)
    kit.stars(c, 151, 90, hz, size=(0.25, 0.5))
    # aurora curtains: vertical streaks along a wavy band
    base = 26 + 8 * np.sin(c.X / 20 + 1) + 4 * np.sin(c.X / 7)
    h = c.Y - base
    streak = fbm(c.X / 0.9, c.Y / 30, 152, 3)
    up = np.exp(-np.clip(-h, 0, None) / 14) * smoothstep(2, -1, h)
    curtain = up * (0.4 + 0.9 * streak)
    col = ramp(np.clip(-h / 22, 0, 1), [(0, "#6affb0"), (0.5, "#20d0a0"), (1, "#8a4ad8")])
    c.add(curtain, col, 0.85)
    base2 = 14 + 5 * np.sin(c.X / 13 + 3)
    h2 = c.Y - base2
    up2 = np.exp(-np.clip(-h2, 0, None) / 9) * smoothstep(1.5, -1, h2)
    c.add(up2 * (0.3 + 0.6 * fbm(c.X / 0.8, c.Y / 20, 153, 3)),
          ramp(np.clip(-h2 / 14, 0, 1), [(0, "#9aff9a"), (1, "#d060c0")]), 0.45)
    # the iceberg
    berg = c.poly([(18, hz), (24, 36), (30, 33), (34, 24), (40, 20), (46, 27), (52, 26), (58, 35),
                   (66, 38), (72, hz)])
    c.paint(berg, c.vgrad([(0, "#eaf8ff"), (1, "#a8d8ea")], 20, hz))
    facets = c.polys([[(40, 20), (46, 27), (43, hz), (36, hz)], [(52, 26), (58, 35), (62, hz), (52, hz)],
                      [(66, 38), (72, hz), (66, hz)]])
    c.paint(facets * berg, "#6aa8c8", 0.6)
    c.paint(c.polys([[(24, 36), (30, 33), (28, hz), (22, hz)]]) * berg, "#d0f4ff", 0.5)
    c.add(berg * smoothstep(hz - 14, hz, c.Y), "#3aa080", 0.15)
    # small floe on the right
    floe = c.poly([(96, hz), (100, hz - 4), (108, hz - 5), (114, hz)])
    c.paint(floe, "#cfeaf6")
    # sea with reflections
    kit.reflect(c, hz, darken=0.55, tint="#06182c", tint_k=0.4, ripple=1.0, seed=154)
    kit.ripples(c, hz + 1, c.h, 155, "#7affc8", 0.18, 2.0)
    # the underwater part of the berg, faint
    c.paint(c.blur(c.poly([(18, hz), (72, hz), (80, hz + 10), (10, hz + 12)]), 1.5), "#2a6a88", 0.35)


def autumn_wood(c):
    kit.sky(c, [(0, "#f8e6b8"), (1, "#f2c890")], 50)
    kit.glow(c, 70, 20, 60, "#fff2c8", 0.5)
    # distant misty trunks
    r = rng(161)
    for depth, (n, wmin, wmax, col, alpha) in enumerate(
            [(16, 0.6, 1.2, "#c8a890", 0.7), (10, 1.2, 2.2, "#8a6250", 0.85),
             (6, 2.5, 4.5, "#3f2a22", 1.0)]):
        segs = []
        xs = np.sort(r.uniform(-2, 132, n))
        for x in xs:
            w = r.uniform(wmin, wmax)
            yb = 52 + depth * 10 + r.uniform(0, 4)
            segs.append(([(x, yb), (x + r.uniform(-1.5, 1.5), -2)], w))
        tm = c.lines(segs)
        c.paint(tm, col, alpha)
        # foliage masses for this depth
        n2 = fbm(c.X / (8 + 4 * depth), c.Y / (6 + 3 * depth), 170 + depth, 5)
        canopy = smoothstep(0.52, 0.6, n2) * smoothstep(40 + depth * 6, 10, c.Y)
        pal = [[(0, "#f0b870"), (1, "#e8906a")], [(0, "#e87a2a"), (0.5, "#d4502a"), (1, "#f2b43a")],
               [(0, "#b8301e"), (0.5, "#e06a1e"), (1, "#ffd040")]][depth]
        hue = fbm(c.X / 12, c.Y / 12, 180 + depth, 3)
        c.paint(canopy, ramp(hue, pal), [0.55, 0.85, 0.95][depth])
        leaves = smoothstep(0.62, 0.7, fbm(c.X / 1.2, c.Y / 1.2, 190 + depth, 3)) * canopy
        c.paint(leaves, "#ffe08a", 0.4)
    # sun rays
    ang = np.arctan2(c.X - 70, c.Y + 20)
    rays = smoothstep(0.6, 0.8, fbm(ang * 30, ang * 0, 195, 2)) * smoothstep(80, 20, c.Y)
    c.add(rays, "#fff0c0", 0.18)
    # leaf-covered floor and path
    fl = c.below(62 + 2 * np.sin(c.xs / 14))
    c.paint(fl, c.vgrad([(0, "#c87a3a"), (1, "#8a3e1e")], 62, c.h))
    path = smoothstep(1.0, 0.0, np.abs(c.X - (64 + (c.Y - 62) * 0.8)) / (2 + (c.Y - 62) * 0.6)) * fl
    c.paint(path, "#d8b088", 0.6)
    dots = [(r.uniform(-2, 142), r.uniform(62, 110), 0.9, 0.5) for _ in range(160)]
    cols = ["#f2b43a", "#d4502a", "#a8301e", "#ffd870"]
    for i, col in enumerate(cols):
        c.paint(c.ellipses(dots[i::4]), col, 0.9)
    # falling leaves
    fall = [(r.uniform(0, 127), r.uniform(5, 60), 0.8, 0.5) for _ in range(14)]
    c.paint(c.ellipses(fall), "#e8702a")


def canyon(c):
    hz = 30.0
    kit.sky(c, [(0, "#2a6cc2"), (0.8, "#8ec2ea"), (1, "#e8ecdc")], hz)
    kit.noise_clouds(c, 4, 18, 201, "#ffffff", cover=0.35, cell=8, stretch=5, alpha=0.7)

    def strata(y0, hazek, seed):
        # horizontal beds of varying thickness and colour, gently warped
        n = fbm(c.X / 30, c.Y / 30, seed, 3)
        b = fbm(c.X / 60, (c.Y + (n - 0.5) * 4) / 1.3, seed + 1, 3)
        col = ramp(np.clip((b - 0.3) * 2.5, 0, 1),
                   [(0, "#a8482a"), (0.35, "#cc6a3a"), (0.6, "#e09058"), (0.8, "#f0b070"), (1, "#c65a34")])
        return col * (1 - hazek) + rgb("#d8b8b0") * hazek

    # distant mesas
    mesa = np.interp(c.xs, [-4, 6, 11, 38, 44, 60, 62, 66, 68, 80, 84, 102, 108, 140],
                     [37, 37, 26, 26, 35, 35, 29, 29, 35, 35, 24, 24, 36, 36]).astype(np.float32)
    mesa = mesa + (fbm1(c.xs / 1.5, 209, 3) - 0.5) * 1.2
    c.paint(c.below(mesa), strata(26, 0.45, 202))
    c.paint(c.below(mesa) * smoothstep(30, 38, c.Y), "#b89aa8", 0.35)
    # canyon rims, left and right, descending in steps
    left = np.interp(c.xs, [-4, 30, 32, 42, 44, 52, 56, 140],
                     [34, 34, 40, 40, 48, 48, 90, 90]).astype(np.float32)
    right = np.interp(c.xs, [-4, 62, 66, 78, 80, 92, 94, 140],
                      [90, 90, 46, 46, 40, 40, 32, 32]).astype(np.float32)
    left = left + (fbm1(c.xs / 1.2, 210, 3) - 0.5) * 1.4
    right = right + (fbm1(c.xs / 1.2, 211, 3) - 0.5) * 1.4
    for ln, hazek, sd, shade in ((left, 0.08, 203, 0.0), (right, 0.04, 204, 0.35)):
        m = c.below(ln)
        c.paint(m, strata(0, hazek, sd))
        # each step's cliff is lit at the top and darker towards its foot
        c.paint(m * smoothstep(0, 9, c.Y - ln[None, :]), "#6a2a20", 0.25)
        if shade:
            c.paint(m, "#5a2a3a", shade * 1.0)
        # soft gullies running down the faces
        er = fbm(c.X / 2.5, c.Y / 14, sd + 10, 3)
        c.paint(m * smoothstep(0.6, 0.75, er), "#6a2a1c", 0.2)
        # pale rim lines
        c.paint(m * (1 - c.below(ln + 0.8)), "#f4d0a0", 0.8)
    # shadowed depth of the gorge and the river
    t = np.clip((c.Y - 40) / 50, 0, 1)
    rv = smoothstep(2.5 + t * 8, 1.5 + t * 7, np.abs(c.X - (59 + (c.Y - 60) * 0.1)))
    c.paint(c.below(np.full_like(c.xs, 60.0)) * rv, c.vgrad([(0, "#6ab0b0"), (1, "#2a7a8a")], 60, c.h))
    kit.ripples(c, 60, c.h, 205, "#ffffff", 0.35, 1.4)
    # foreground ledge with a juniper
    ledge = c.below(np.interp(c.xs, [-4, 36, 46, 140], [74, 72, 96, 120]).astype(np.float32))
    c.paint(ledge, c.vgrad([(0, "#a85a34"), (1, "#6a3020")], 72, c.h))
    kit.leafy_tree(c, 16, 73, 12, 206, dark="#3a4a2a", mid="#5a6a3a", light="#8a9a5a", wide=0.6)
    # a bird of prey
    c.paint(c.lines([([(84, 18), (86.5, 16.6), (88, 17.6)], 0.5),
                     ([(88, 17.6), (89.5, 16.6), (92, 18)], 0.5)]), "#2a2020")


def render(painter, w, h, scale=1):
    c = Canvas(w, h, scale=scale)
    painter(c)
    c.grain(3.0, seed=w * 1000 + h)
    return c.image()
