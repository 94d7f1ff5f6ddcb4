"""Twelve pictures about light for the Light gallery.

The box shows the top-left 103 x 71 pixels of each picture; every subject
sits inside that area and the rest of the picture continues the scene.
"""

import math

import numpy as np

from .paint import Canvas, rgb, mix, ramp, smoothstep, fbm, fbm1
from . import kit
from .kit import rng

VIS_W, VIS_H = 103, 71


def rays(c, cx, cy, n, seed, width=0.5, sharp=4.0):
    """A fan of light shafts radiating from (cx, cy): 0..1 field."""
    ang = np.arctan2(c.Y - cy, c.X - cx)
    f = fbm1(ang * n / (2 * math.pi) * 4.0 + 50, seed, 3, 0.6)
    return np.clip((f - (1 - width)) * sharp, 0, 1)


def sunburst(c):
    c.fill(c.vgrad([(0, "#2a4a7a"), (0.45, "#5a7aa8"), (1, "#d8c8b8")], 0, 66))
    sx, sy = 54.0, 26.0
    kit.glow(c, sx, sy, 55, "#ffe0a0", 0.55, 2.0)
    # heavy clouds with a ragged gap around the sun; the faces turned to the sun are lit
    d = c.radial(sx, sy, 22, 14)
    hole = 0.3 * np.exp(-d * d)
    n = fbm(c.X / 30, c.Y / 16, 301, 4, 0.45) - hole
    dist = np.maximum(np.sqrt((sx - c.X) ** 2 + (sy - c.Y) ** 2), 1e-3)
    dxs, dys = (sx - c.X) / dist, (sy - c.Y) / dist
    ns = fbm((c.X + dxs * 3.0) / 30, (c.Y + dys * 3.0) / 16, 301, 3, 0.45) - hole
    cover = smoothstep(0.44, 0.54, n)
    face = np.clip((ns - n) * -10 + 0.35, 0, 1)
    near = np.exp(-(c.radial(sx, sy, 42, 30)) ** 2)
    depth = smoothstep(0.45, 0.7, n)
    cloud = ramp(np.clip(face * 0.5 + near * 0.5 - depth * 0.3, 0, 1),
                 [(0, "#323a52"), (0.4, "#5a6480"), (0.7, "#a8a4ac"), (1, "#ffe8c8")])
    c.paint(cover, cloud)
    # silver lining on the edges nearest the sun
    rim = cover * (1 - smoothstep(0.5, 0.64, n))
    c.add(c.blur(rim, 0.6) * near, "#ffe8b8", 0.5)
    # the sun
    kit.glow(c, sx, sy, 10, "#ffffff", 0.8, 2.5)
    c.paint(c.ellipse(sx, sy, 3.0), "#fffdf2")
    # crepuscular rays fanning down through the gap
    r = rays(c, sx, sy, 12, 302, 0.55, 2.2)
    below = smoothstep(sy, sy + 14, c.Y)
    hills = kit.mountain_line(c, [(-4, 64), (30, 60), (60, 64), (100, 59), (150, 63)], 303, 0.1)
    c.add(r * below * (1 - cover * 0.7) * (1 - c.below(hills)) * 0.45, "#fff0c8", 0.8)
    # land far below with a sunlit patch
    kit.land(c, hills, "#4a6a5a", "#22382c", 30)
    c.add(c.below(hills) * np.exp(-((c.X - sx) / 22) ** 2) * smoothstep(80, 60, c.Y), "#ffe8a0", 0.25)
    c.paint(c.below(hills) * (1 - c.below(hills + 0.8)), "#c8d8a0", 0.4)


def candle(c):
    c.fill(c.vgrad([(0, "#0c0806"), (1, "#1a100a")], 0, 90))
    fx, fy = 50.0, 26.0
    kit.glow(c, fx, fy + 6, 70, "#ff9a3a", 0.35, 2.0)
    kit.glow(c, fx, fy + 2, 28, "#ffb050", 0.45, 2.0)
    # the candle: a cream pillar lit from the flame above
    x0, x1, top = 38.0, 62.0, 38.0
    body = c.rect(x0, top, x1, 63.5) + c.ellipse(50, top, 12, 2.4)
    body = np.clip(body, 0, 1)
    shade = ramp(np.clip((c.X - x0) / (x1 - x0), 0, 1),
                 [(0, "#6a3a1a"), (0.3, "#e8c89a"), (0.5, "#fff0d0"), (0.75, "#d8b080"), (1, "#5a3014")])
    fall = ramp(np.clip((c.Y - top) / 40, 0, 1), [(0, "#ffffff"), (1, "#6a5040")]) / 255.0
    c.paint(body, shade * fall)
    c.paint(c.ellipse(50, top, 11.5, 2.0), "#ffe0a8")
    c.paint(c.ellipse(50, top + 0.3, 5, 1.0), "#ffd080")
    # wax drips
    for dx, ln in ((-9, 6), (-4, 3), (7, 8)):
        c.paint(c.line([(50 + dx, top + 1), (50 + dx, top + ln)], 1.6), "#fbe8c4", 0.85)
    # wick and flame
    c.paint(c.line([(50, top - 0.5), (50.3, top - 4)], 0.7), "#2a1a10")
    t = np.clip((c.Y - (fy - 16)) / 20, 0, 1)
    half = 4.2 * np.sin(np.clip(t, 0, 1) ** 0.8 * math.pi) * (0.3 + 0.7 * t)
    flame = smoothstep(half + 0.4, half - 0.4, np.abs(c.X - fx - (1 - t) * 0.8)) * (c.Y > fy - 16) * (c.Y < fy + 8.5)
    col = ramp(t, [(0, "#ff7a1a"), (0.35, "#ffc04a"), (0.7, "#fff6d0"), (0.88, "#ffe8a8"), (1, "#5a7aff")])
    c.paint(c.blur(flame, 0.35), col)
    core = c.ellipse(fx + 0.1, fy + 3.5, 1.6, 4.0)
    c.paint(c.blur(core, 0.5), "#fffef8", 0.9)
    c.paint(c.ellipse(fx, fy + 8, 1.8, 1.2), "#3050d0", 0.6)
    # table top, the candle's shadowless foot and a brass dish
    c.paint(c.rect(0, 64, c.w, c.h), c.vgrad([(0, "#4a2a14"), (1, "#120804")], 64, 110))
    c.paint(c.blur(c.ellipse(50, 67, 34, 3.5), 2.0), "#ff9a3a", 0.35)
    dish = c.ellipse(50, 64.5, 19, 3.6)
    c.paint(dish, ramp(np.clip((c.X - 31) / 38, 0, 1), [(0, "#6a4010"), (0.35, "#f0c060"), (1, "#5a3008")]))
    c.paint(c.ellipse(50, 63.8, 16, 2.4), "#8a5a1a")
    c.paint(body * c.rect(0, 0, c.w, 63.5), shade * fall)
    c.paint(c.ellipse(50, 63.4, 12, 1.6) * (c.Y > 63.0), "#6a4a30", 0.6)


def neon(c):
    # dark brick wall
    c.fill("#140c1a")
    bw, bh = 10.0, 5.0
    row = np.floor(c.Y / bh)
    u = (c.X + (row % 2) * bw / 2) / bw
    fu = u - np.floor(u)
    fv = c.Y / bh - row
    mortar = np.maximum(smoothstep(0.06, 0.0, np.minimum(fu, 1 - fu)), smoothstep(0.12, 0.0, np.minimum(fv, 1 - fv)))
    tone = fbm(np.floor(u) * 3.3, row * 1.7, 311, 1)
    brick = ramp(tone * 0.6 + fbm(c.X / 1.5, c.Y / 1.5, 312, 2) * 0.4, [(0, "#2a1420"), (1, "#40202e")])
    c.a = brick * (1 - mortar * 0.6)[..., None]

    def tube(mask, col, halo=6.0, k=1.0):
        c.add(c.blur(mask, halo), col, 1.4 * k)
        c.add(c.blur(mask, halo * 0.35), col, 1.0 * k)
        c.paint(mask, mix(col, "#ffffff", 0.65))

    # a heart, a star and a wavy underline, all glowing tubes
    hx, hy, s = 32.0, 30.0, 11.0
    heart = []
    for i in range(61):
        t = i / 60 * 2 * math.pi
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        heart.append((hx + x * s / 16, hy + y * s / 16))
    tube(c.line(heart, 1.0), rgb("#ff3aa8"))
    st = []
    for i in range(11):
        a = -math.pi / 2 + i * math.pi / 5
        rr = 11 if i % 2 == 0 else 4.6
        st.append((74 + math.cos(a) * rr, 28 + math.sin(a) * rr))
    tube(c.line(st, 1.0), rgb("#3ae8ff"))
    wave = [(14 + i * 1.5, 54 + 2.5 * math.sin(i * 0.55)) for i in range(52)]
    tube(c.line(wave, 1.0), rgb("#ffe83a"), 4.0, 0.8)
    # reflections on a wet pavement below
    c.paint(c.rect(0, 66, c.w, c.h), c.vgrad([(0, "#1a1222"), (1, "#0a0810")], 66, 120))
    for x, col in ((32, "#ff3aa8"), (74, "#3ae8ff"), (50, "#ffe83a")):
        streak = smoothstep(9, 0, np.abs(c.X - x)) * smoothstep(66, 70, c.Y) * smoothstep(140, 70, c.Y)
        c.add(streak * (0.4 + 0.6 * fbm(c.X / 6, c.Y / 0.6, 313, 2)), col, 0.35)


def bokeh(c):
    c.fill(c.vgrad([(0, "#0a1026"), (0.6, "#1a1438"), (1, "#2a1030")], 0, 110))
    r = rng(321)
    palette = ["#ffb040", "#ff6a8a", "#ffd870", "#7ad8ff", "#c08aff", "#ff8a3a", "#fff0b0"]
    discs = []
    for i in range(55):
        rr = r.uniform(2.0, 10.0) if i < 30 else r.uniform(1.0, 3.0)
        discs.append((r.uniform(-5, c.w + 5), r.uniform(-5, c.h + 5), rr, palette[i % len(palette)],
                      r.uniform(0.25, 0.7)))
    discs.sort(key=lambda d: -d[2])
    for x, y, rr, col, a in discs:
        d = c.radial(x, y, rr)
        disc = smoothstep(1.0, 0.9, d)
        rim = smoothstep(0.7, 0.97, d) * disc
        c.screen(disc, col, a * 0.8)
        c.screen(rim, mix(col, "#ffffff", 0.3), a * 0.5)
    # a sharp fairy-light string in front
    pts = [(x, 20 + 14 * math.sin(x / 30 + 0.4) + (max(x, 0) / 12) ** 1.4) for x in np.arange(-2, 150, 2)]
    c.paint(c.line(pts, 0.4), "#3a2a3a")
    for i, x in enumerate(np.arange(4, 150, 11.0)):
        y = 20 + 14 * math.sin(x / 30 + 0.4) + (x / 12) ** 1.4 + 2
        kit.glow(c, x, y, 6, "#ffd070", 0.8, 2.0)
        c.paint(c.ellipse(x, y, 1.3, 1.6), "#fff8e0")


def rainbow(c):
    c.fill(c.vgrad([(0, "#5a6a84"), (0.5, "#8ea4bc"), (1, "#dce6e8")], 0, 64))
    # departing rain clouds at the top
    kit.noise_clouds(c, -2, 22, 331, "#4a5670", cover=0.55, cell=10, stretch=2.5, alpha=0.85, shade="#38425a")
    # sunlit clearing lower right
    kit.glow(c, 100, 50, 60, "#fff0c0", 0.35)
    # the bow: centre below the horizon, anti-solar point
    cx, cy, R = 50.0, 86.0, 62.0
    d = np.sqrt((c.X - cx) ** 2 + (c.Y - cy) ** 2)
    t = (R - d) / 8.0  # 0 outer red .. 1 inner violet
    band = smoothstep(-0.05, 0.1, t) * smoothstep(1.05, 0.9, t)
    col = ramp(np.clip(t, 0, 1), [(0, "#ff3030"), (0.18, "#ff9020"), (0.34, "#ffe830"), (0.52, "#40d040"),
                                  (0.7, "#3090ff"), (0.86, "#5040d0"), (1, "#9040c0")])
    fade = smoothstep(75, 40, c.Y) * 0.85
    c.screen(band * fade, col, 1.0)
    # brighter sky inside the bow, secondary bow outside with reversed colours
    c.add(smoothstep(R - 8, R - 30, d) * fade, "#ffffff", 0.08)
    t2 = (d - (R + 9)) / 6.0
    band2 = smoothstep(-0.05, 0.1, t2) * smoothstep(1.05, 0.9, t2)
    c.screen(band2 * fade * 0.5, ramp(np.clip(t2, 0, 1), [(0, "#9040c0"), (0.3, "#3090ff"), (0.5, "#40d040"),
                                                         (0.7, "#ffe830"), (1, "#ff3030")]), 0.6)
    # green hills and a small white house
    far = kit.mountain_line(c, [(-4, 58), (30, 52), (60, 56), (100, 50), (150, 55)], 332, 0.1)
    kit.land(c, far, "#6a9a5a", "#4a7a44", 14)
    near = 66 + 4 * np.sin(c.xs / 18 + 1)
    kit.land(c, near, "#7ab84a", "#3e7a2c", 30)
    c.add(c.below(near) * smoothstep(20, 100, c.X), "#fff0a0", 0.15)
    kit.house(c, 76, 58, 9, 4, roof="#8a3a2a", roof_dark="#5a2418")
    kit.leafy_tree(c, 90, 60, 9, 333, wide=0.5)
    # last drops of rain on the left
    r = rng(334)
    segs = [([(x, y), (x - 0.8, y + 3)], 0.25) for x, y in zip(r.uniform(0, 50, 60), r.uniform(0, 50, 60))]
    c.paint(c.lines(segs), "#dce6f0", 0.4)


def forest_rays(c):
    c.fill(c.vgrad([(0, "#2a3a2a"), (0.5, "#5a6a48"), (1, "#8a9a6a")], 0, 90))
    kit.glow(c, 80, -5, 70, "#fff4c8", 0.6, 1.5)
    # misty background trunks, then darker near ones
    r = rng(341)
    for depth, (n, wmin, wmax, col) in enumerate([(12, 1.0, 2.0, "#7a8a6a"), (8, 2.0, 3.5, "#4a5a3c"),
                                                  (5, 4.0, 7.0, "#1e2a18")]):
        segs = []
        for x in np.sort(r.uniform(-4, c.w + 4, n)):
            w = r.uniform(wmin, wmax)
            segs.append(([(x, 140), (x + r.uniform(-1, 1), -4)], w))
        tm = c.lines(segs)
        c.paint(tm, col)
        # foliage masses high up
        canopy = smoothstep(0.5, 0.58, fbm(c.X / (10 + depth * 4), c.Y / (7 + depth * 3), 342 + depth, 5))
        canopy = canopy * smoothstep(30 + depth * 4, 0, c.Y)
        c.paint(canopy, ["#5a7048", "#3a5030", "#182414"][depth], 0.9)
        # mist between the layers
        if depth < 2:
            c.paint(np.ones_like(c.X), "#c8d4b0", 0.18)
    # the light shafts, slanting from the upper right
    sx, sy = 112.0, -30.0
    sh = rays(c, sx, sy, 40, 343, 0.4, 2.5)
    c.add(sh * smoothstep(-10, 40, c.Y) * 0.55, "#fff0b8", 0.8)
    # forest floor: ferns and sunlit patches
    fl = c.below(64 + 2 * np.sin(c.xs / 10))
    c.paint(fl, c.vgrad([(0, "#5a6a30"), (1, "#2a3418")], 64, 110))
    spots = smoothstep(0.55, 0.65, fbm(c.X / 5, c.Y / 2, 344, 3)) * fl
    c.add(spots * sh, "#ffe890", 0.6)
    ferns = []
    for i in range(30):
        x = r.uniform(-2, c.w + 2)
        y = r.uniform(66, 100)
        for k in (-1, 1):
            ferns.append(([(x, y), (x + k * 3, y - 2.5), (x + k * 5, y - 1.5)], 0.5))
    c.paint(c.lines(ferns), "#6a8a30", 0.9)


def lighthouse(c):
    hz = 54.0
    c.fill(c.vgrad([(0, "#0a1030"), (0.6, "#2a3a6a"), (1, "#6a5a7a")], 0, hz))
    kit.stars(c, 351, 60, hz - 6, size=(0.25, 0.5))
    lx, ly = 30.0, 18.0
    # two beams sweeping out over the sea
    for ang, spread, k in ((-0.12, 0.10, 0.85), (math.pi + 0.25, 0.07, 0.35)):
        a = np.arctan2(c.Y - ly, c.X - lx)
        da = np.angle(np.exp(1j * (a - ang)))
        dist = np.sqrt((c.X - lx) ** 2 + (c.Y - ly) ** 2)
        beam = smoothstep(spread, spread * 0.2, np.abs(da)) * np.exp(-dist / 110)
        c.add(beam, "#fff4c0", 0.55 * k)
    kit.glow(c, lx, ly, 16, "#fff0b0", 0.9, 2.0)
    # sea
    c.paint(c.rect(0, hz, c.w, c.h), c.vgrad([(0, "#2a3a64"), (1, "#0c1430")], hz, 120))
    kit.ripples(c, hz + 1, c.h, 352, "#9ab0e0", 0.3, 1.8)
    # the rock and the tower
    rock = c.below(np.interp(c.xs, [-4, 8, 20, 44, 54, 150], [56, 50, 47, 48, 58, 80]).astype(np.float32))
    c.paint(rock * (c.Y < 70), c.vgrad([(0, "#3a3444"), (1, "#14101a")], 46, 70))
    tower = c.poly([(25, 48), (35, 48), (33.2, 22), (26.8, 22)])
    stripes = (np.floor((c.Y - 22) / 6.5) % 2) == 0
    tcol = np.where(stripes[..., None], rgb("#d8d0d8"), rgb("#b02a3a"))
    tcol = tcol * (0.55 + 0.45 * smoothstep(34, 27, c.X))[..., None]
    c.paint(tower, tcol)
    c.paint(c.rect(25.5, 21, 34.5, 22.5), "#2a2430")
    c.paint(c.rect(27.2, 15.5, 32.8, 21), "#fff8d8")
    c.paint(c.rect(29.6, 15.5, 30.4, 21), "#c8a060", 0.6)
    c.paint(c.poly([(26.5, 15.8), (33.5, 15.8), (30, 11.5)]), "#2a2430")
    c.paint(c.rect(29, 38, 31, 42), "#ffe890")
    # beam glitter on the water
    c.add(smoothstep(0.6, 0.8, fbm(c.X / 3, c.Y / 0.5, 353, 2)) * smoothstep(hz, hz + 2, c.Y) *
          smoothstep(20, 0, np.abs(c.X - 75)) * smoothstep(90, 60, c.Y), "#fff0c0", 0.45)


def fireworks(c):
    hz = 60.0
    c.fill(c.vgrad([(0, "#040618"), (0.7, "#141a40"), (1, "#2a2050")], 0, hz))
    r = rng(361)
    bursts = [(30, 22, 17, "#ff4a6a", "#ffd0d8"), (72, 16, 14, "#4ad0ff", "#e0f8ff"),
              (58, 40, 10, "#ffd040", "#fff8d0"), (90, 42, 8, "#8aff6a", "#e8ffe0"),
              (12, 48, 7, "#d070ff", "#f4e0ff")]
    for bx, by, R, col, hot in bursts:
        segs = []
        sparks = []
        n = int(R * 2.2)
        for i in range(n):
            a = 2 * math.pi * i / n + r.uniform(-0.05, 0.05)
            l = R * r.uniform(0.8, 1.05)
            pts = []
            for k in range(7):
                t = (k + 1) / 7
                pts.append((bx + math.cos(a) * l * t, by + math.sin(a) * l * t + 3.0 * t * t))
            segs.append((pts[2:], 0.35))
            ex, ey = pts[-1]
            sparks.append((ex, ey, 0.7, 0.7))
        kit.glow(c, bx, by, R * 1.4, col, 0.25, 1.5)
        trails = c.lines(segs)
        c.add(c.blur(trails, 0.8), col, 0.9)
        c.paint(trails, col, 0.8)
        c.paint(c.ellipses(sparks), hot)
        c.paint(c.ellipse(bx, by, 1.2), hot, 0.8)
    # a rising rocket trail
    c.paint(c.line([(44, 70), (45, 54)], 0.4), "#ffb060", 0.7)
    # city skyline and river reflections
    x = -2.0
    blocks = []
    while x < c.w + 4:
        bw = r.uniform(5, 11)
        bh = r.uniform(3, 12)
        blocks.append([(x, hz), (x, hz - bh), (x + bw, hz - bh), (x + bw, hz)])
        x += bw
    c.paint(c.polys(blocks), "#0c0a1a")
    wins = []
    for b in blocks:
        for yy in np.arange(b[1][1] + 1.5, hz - 1, 2.2):
            for xx in np.arange(b[0][0] + 1, b[2][0] - 1, 2.0):
                if r.rand() < 0.3:
                    wins.append([(xx, yy), (xx + 0.9, yy), (xx + 0.9, yy + 0.9), (xx, yy + 0.9)])
    c.paint(c.polys(wins), "#ffd890", 0.8)
    kit.reflect(c, hz, darken=0.6, tint="#05081a", tint_k=0.4, ripple=1.5, seed=362)


def prism(c):
    c.fill(c.vgrad([(0, "#0e0e16"), (1, "#1a1a26")], 0, 80))
    # the glass triangle
    A, B, C = (50.0, 14.0), (34.0, 48.0), (66.0, 48.0)
    # white beam coming in from the left, hitting the left face
    hit = (42.5, 30.0)
    beam_in = c.line([(-4, 40.0), hit], 2.0)
    c.add(c.blur(beam_in, 1.6), "#ffffff", 0.5)
    c.paint(beam_in, "#ffffff")
    # spectrum fanning out from the right face
    ex, ey = 58.0, 31.0
    ang = np.arctan2(c.Y - ey, c.X - ex)
    a0, a1 = 0.12, 0.55
    t = (ang - a0) / (a1 - a0)
    fan = smoothstep(-0.02, 0.04, t) * smoothstep(1.02, 0.96, t) * (c.X > ex)
    spectrum = ramp(np.clip(t, 0, 1), [(0, "#ff2a2a"), (0.17, "#ff8a1a"), (0.33, "#fff02a"), (0.5, "#3ae03a"),
                                   (0.67, "#2ab0ff"), (0.83, "#3a4aff"), (1, "#9a3ae0")])
    dist = np.sqrt((c.X - ex) ** 2 + (c.Y - ey) ** 2)
    c.add(fan * smoothstep(0, 12, dist), spectrum, 0.95)
    c.add(c.blur(fan, 1.5) * smoothstep(0, 12, dist), spectrum, 0.3)
    # inside the glass: the beam spreading slightly
    inner = c.poly([hit, (ex, ey - 1.0), (ex, ey + 1.5)])
    tri = c.poly([A, B, C])
    c.paint(tri, "#5a6a8a", 0.35)
    c.add(c.blur(inner, 0.6), "#ffffff", 0.55)
    edges = c.line([A, B, C, A], 0.8)
    c.paint(edges, "#c8d8f0", 0.85)
    c.paint(c.line([A, (44, 40)], 0.5), "#ffffff", 0.5)
    kit.glow(c, hit[0], hit[1], 6, "#ffffff", 0.5)
    # table reflection
    c.paint(c.rect(0, 52, c.w, c.h), c.vgrad([(0, "#202030"), (1, "#08080c")], 52, 120))
    c.add(smoothstep(52, 54, c.Y) * smoothstep(72, 54, c.Y) * smoothstep(60, 75, c.X) *
          smoothstep(110, 90, c.X), "#5a3a8a", 0.2)
    c.paint(c.poly([(34, 48), (66, 48), (68, 50), (32, 50)]), "#2a2a3a")


def sunset_water(c):
    hz = 40.0
    c.fill(c.vgrad([(0, "#2a1a4a"), (0.35, "#8a2a5a"), (0.7, "#f06a3a"), (0.9, "#ffb04a"), (1, "#ffe08a")], 0, hz))
    kit.noise_clouds(c, 8, 30, 371, "#ff8a6a", cover=0.4, cell=6, stretch=6, alpha=0.7, shade="#6a2a5a")
    sx, sy = 56.0, hz - 1.5
    kit.glow(c, sx, sy, 50, "#ffa040", 0.6, 2.0, ry=30)
    c.paint(c.ellipse(sx, sy, 7.5) * (c.Y < hz), "#fff0b0")
    # water, mirroring the sky, with a glittering path under the sun
    kit.reflect(c, hz, darken=0.7, tint="#2a1040", tint_k=0.25, ripple=1.2, seed=372)
    path_w = 3 + (c.Y - hz) * 0.45
    path = smoothstep(path_w, path_w * 0.2, np.abs(c.X - sx)) * (c.Y > hz)
    glit = smoothstep(0.5, 0.75, fbm(c.X / 2.5, c.Y / 0.45, 373, 3))
    c.add(path * glit, "#ffd070", 0.9)
    c.add(path * 0.2, "#ff9040", 0.5)
    # a sailboat silhouette
    bx, by = 80.0, hz + 8
    c.paint(c.poly([(bx - 7, by), (bx + 7, by), (bx + 5, by + 2), (bx - 5, by + 2)]), "#2a0e1e")
    c.paint(c.poly([(bx, by - 0.5), (bx, by - 15), (bx + 7, by - 0.5)]), "#3a1428")
    c.paint(c.poly([(bx - 0.5, by - 0.5), (bx - 0.5, by - 12), (bx - 6, by - 0.5)]), "#3a1428")
    # headland on the left
    hl = np.interp(c.xs, [-4, 14, 26, 34, 150], [28, 30, 36, hz + 0.2, hz + 3]).astype(np.float32)
    c.paint(c.below(hl) * (c.Y < hz + 2), "#1a0a1a")
    # birds
    for gx, gy in [(70, 18), (76, 21), (64, 22)]:
        c.paint(c.lines([([(gx - 1.6, gy), (gx - 0.8, gy - 0.7), (gx, gy)], 0.4),
                         ([(gx, gy), (gx + 0.8, gy - 0.7), (gx + 1.6, gy)], 0.4)]), "#2a0e1e")


def lamp_window(c):
    # night wall of clapboard and a glowing window
    wall = c.vgrad([(0, "#1a2440"), (1, "#101830")], 0, 100)
    boards = 0.5 + 0.5 * np.sin(c.Y * 2 * math.pi / 4.0)
    c.a = wall * (0.85 + 0.2 * boards)[..., None]
    wx0, wy0, wx1, wy1 = 30.0, 12.0, 74.0, 56.0
    kit.glow(c, 52, 34, 60, "#ffb050", 0.45, 2.0)
    # interior: warm room with a table lamp
    inside = c.rect(wx0, wy0, wx1, wy1)
    room = c.vgrad([(0, "#d88a3a"), (0.6, "#f0b060"), (1, "#8a4a20")], wy0, wy1)
    c.paint(inside, room)
    kit.glow(c, 58, 30, 18, "#fff0c0", 0.7, 2.0)
    # lampshade and base
    c.paint(c.poly([(52, 24), (64, 24), (66.5, 33), (49.5, 33)]), "#fff2c8")
    c.add(c.poly([(52, 24), (64, 24), (66.5, 33), (49.5, 33)]), "#ffffff", 0.2)
    c.paint(c.rect(57.2, 33, 58.8, 42), "#5a3018")
    c.paint(c.ellipse(58, 42.5, 4, 1.2), "#5a3018")
    c.paint(c.rect(44, 43, 74, 56), "#6a3418")  # table
    # a plant on the sill
    c.paint(c.poly([(36, 50), (42, 50), (41, 56), (37, 56)]), "#8a3a1a")
    for ang in (-2.2, -1.8, -1.4, -1.0):
        c.paint(c.line([(39, 50), (39 + math.cos(ang) * 8, 50 + math.sin(ang) * 8)], 1.3), "#2a5a1a")
    # curtains
    curt = np.maximum(c.poly([(wx0, wy0), (wx0 + 9, wy0), (wx0 + 5, 40), (wx0 + 7, wy1), (wx0, wy1)]),
                      c.poly([(wx1, wy0), (wx1 - 9, wy0), (wx1 - 5, 40), (wx1 - 7, wy1), (wx1, wy1)]))
    folds = 0.5 + 0.5 * np.sin(c.X * 2.2)
    c.paint(curt, ramp(folds, [(0, "#8a1a2a"), (1, "#c8404a")]))
    # frame and glazing bars
    c.paint(np.clip(c.rect(wx0 - 2, wy0 - 2, wx1 + 2, wy1 + 2) - c.rect(wx0, wy0, wx1, wy1), 0, 1), "#e8e0d0")
    c.paint(c.rect(51.2, wy0, 52.8, wy1), "#e8e0d0")
    c.paint(c.rect(wx0, 33.2, wx1, 34.8), "#e8e0d0")
    c.paint(c.rect(wx0 - 4, wy1 + 2, wx1 + 4, wy1 + 4.5), "#f4ecdc")
    # light spilling onto the ground and the snow below
    c.paint(c.rect(0, 68, c.w, c.h), c.vgrad([(0, "#3a4a6a"), (1, "#1a2440")], 68, 120))
    spill = c.poly([(wx0, 68), (wx1, 68), (wx1 + 22, 120), (wx0 - 14, 120)])
    c.add(c.blur(spill, 3) * (c.Y > 68), "#ffb050", 0.35)
    # stars of falling snow
    r = rng(381)
    c.paint(c.ellipses([(r.uniform(0, c.w), r.uniform(0, c.h), 0.45, 0.45) for _ in range(60)]), "#e8f0ff", 0.8)


def moon_stars(c):
    hz = 58.0
    c.fill(c.vgrad([(0, "#02040e"), (0.5, "#0a1230"), (1, "#1e2a5a")], 0, hz))
    # Milky Way: a diagonal band of faint haze and dense small stars
    band = np.exp(-((c.X * 0.55 + c.Y - 52) / 14) ** 2)
    c.add(band * fbm(c.X / 8, c.Y / 8, 391, 4), "#8a7ab0", 0.35)
    dense = smoothstep(0.82, 0.95, fbm(c.X / 0.5, c.Y / 0.5, 392, 2)) * band
    c.add(dense, "#ffffff", 0.6)
    kit.stars(c, 393, 80, hz, size=(0.25, 0.55))
    r = rng(394)
    for _ in range(7):
        x, y = r.uniform(0, 103), r.uniform(0, 50)
        kit.glow(c, x, y, 2.6, "#dde8ff", 0.8, 3.0)
        c.paint(c.line([(x - 1.8, y), (x + 1.8, y)], 0.25), "#ffffff", 0.8)
        c.paint(c.line([(x, y - 1.8), (x, y + 1.8)], 0.25), "#ffffff", 0.8)
    # crescent moon with earthshine
    mx, my, mr = 74.0, 18.0, 9.0
    kit.glow(c, mx, my, 26, "#c8d4ff", 0.35, 2.0)
    disc = c.ellipse(mx, my, mr)
    c.paint(disc, "#2a3050", 0.8)
    crescent = disc * (1 - c.ellipse(mx + 4.0, my - 2.2, mr * 0.95))
    c.paint(crescent, ramp(np.clip((c.X - mx + mr) / (2 * mr), 0, 1), [(0, "#fffbe8"), (1, "#f0e0a8")]))
    # a shooting star
    c.paint(c.line([(16, 10), (34, 18)], 0.35), "#ffffff", 0.6)
    c.paint(c.line([(28, 15.3), (34, 18)], 0.5), "#ffffff", 0.9)
    # hills, pines and a tent with a lantern
    hills = kit.mountain_line(c, [(-4, 58), (24, 52), (52, 57), (82, 50), (150, 56)], 395, 0.12)
    kit.land(c, hills, "#0a1020", "#05080f", 20)
    items = [(x, hills[min(len(hills) - 1, int(x * c.ss))] + 1.5, r.uniform(5, 9)) for x in (6, 10, 14, 88, 93, 99)]
    c.paint(kit.pines(c, items, 0.32, 396), "#05080f")
    c.paint(c.poly([(40, 62), (48, 50), (56, 62)]), "#2a1a10")
    c.paint(c.poly([(45.5, 62), (48, 56), (50.5, 62)]), "#ffb040")
    kit.glow(c, 48, 60, 12, "#ff9a30", 0.4)


def render(painter, w, h, scale=1):
    c = Canvas(w, h, scale=scale)
    painter(c)
    c.grain(2.0, seed=w * 1000 + h)
    return c.image()
