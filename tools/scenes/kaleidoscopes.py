"""Twelve kaleidoscope images for the Kaleidoscopes gallery (64 x 60 each).

A kaleidoscope shows one wedge of coloured glass reflected by its mirrors.
Each picture paints such a wedge (translucent shards, stained-glass cells,
beads and petals in its own palette) into a small source image, then folds
every output pixel's angle into the wedge with 6- or 8-fold mirror symmetry
and samples the source there. The centre is put at the middle of the 63 x 55
area the box shows.
"""

import math

import numpy as np

from .paint import Canvas, rgb, mix, ramp, smoothstep
from .textures import worley
from .kit import rng

CX, CY = 31.5, 27.5   # centre of the visible area
SRC_W, SRC_H = 46, 26  # wedge source, in output pixels
SRC_SS = 6


def _sample(src, u, v):
    """Bilinear lookup of an H x W x 3 source at source-pixel coordinates."""
    h, w, _ = src.shape
    u = np.clip(u, 0, w - 1.001)
    v = np.clip(v, 0, h - 1.001)
    x0 = np.floor(u).astype(np.int64)
    y0 = np.floor(v).astype(np.int64)
    fx = (u - x0)[..., None]
    fy = (v - y0)[..., None]
    a = src[y0, x0]
    b = src[y0, x0 + 1]
    c = src[y0 + 1, x0]
    d = src[y0 + 1, x0 + 1]
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


def _wedge(recipe, scale=1):
    """Paint the wedge of glass for one kaleidoscope; returns the source array
    (SRC_SS * scale source pixels to an output pixel)."""
    pal = [rgb(p) for p in recipe["palette"]]
    r = rng(recipe["seed"])
    s = Canvas(SRC_W, SRC_H, recipe["bg"], ss=SRC_SS, scale=scale)
    s.fill(ramp(np.clip(s.X / 44.0, 0, 1), [(0, recipe["bg2"]), (1, recipe["bg"])]))
    kinds = recipe["kinds"]
    if "cells" in kinds:
        cell = recipe.get("cell", 6.0)
        f1, f2, val, dx, dy = worley(s.X / cell + 3.7, s.Y / cell + 1.3, recipe["seed"], 0.95)
        idx = np.minimum((val * len(pal)).astype(np.int64), len(pal) - 1)
        col = np.stack(pal)[idx]
        facet = np.clip(0.75 + 0.6 * (-dx - dy) * 0.8, 0.4, 1.4)
        col = col * facet[..., None]
        lead = smoothstep(0.05, 0.12, f2 - f1)
        s.paint(np.ones_like(s.X), col, recipe.get("cell_alpha", 1.0))
        s.paint(1 - lead, recipe["line"], 0.95)
    for _ in range(recipe.get("shards", 0)):
        cx, cy = r.uniform(0, 44), r.uniform(-4, 24)
        n = r.randint(3, 5)
        rad = r.uniform(3, 9)
        a0 = r.uniform(0, 2 * math.pi)
        pts = [(cx + math.cos(a0 + 2 * math.pi * k / n + r.uniform(-0.4, 0.4)) * rad * r.uniform(0.5, 1.2),
                cy + math.sin(a0 + 2 * math.pi * k / n + r.uniform(-0.4, 0.4)) * rad * r.uniform(0.5, 1.2))
               for k in range(n)]
        m = s.poly(pts)
        colr = pal[r.randint(len(pal))]
        grad = ramp(np.clip((s.X - cx + s.Y - cy) / (2 * rad) + 0.5, 0, 1),
                    [(0, mix(colr, "#ffffff", 0.35)), (1, mix(colr, "#000000", 0.25))])
        s.paint(m, grad, r.uniform(0.55, 0.9))
        edge = np.clip(m - s.poly([(cx + (x - cx) * 0.86, cy + (y - cy) * 0.86) for x, y in pts]), 0, 1)
        s.paint(edge, recipe["line"], 0.7)
    for _ in range(recipe.get("petals", 0)):
        # long ellipses pointing outward from the centre
        d = r.uniform(6, 38)
        a = r.uniform(-0.1, 0.55)
        x, y = d * math.cos(a), d * math.sin(a)
        L, W = r.uniform(3, 7), r.uniform(1.0, 2.4)
        m = s.ellipses([(x, y, L, W)])
        colr = pal[r.randint(len(pal))]
        core = s.ellipses([(x, y, L * 0.55, W * 0.45)])
        s.paint(m, colr, 0.9)
        s.paint(core, mix(colr, "#ffffff", 0.55), 0.8)
    for _ in range(recipe.get("beads", 0)):
        x, y = r.uniform(2, 44), r.uniform(0, 22)
        rad = r.uniform(0.9, 2.6)
        colr = pal[r.randint(len(pal))]
        m = s.ellipse(x, y, rad)
        shade = ramp(np.clip(s.radial(x - rad * 0.35, y - rad * 0.35, rad * 1.6), 0, 1),
                     [(0, mix(colr, "#ffffff", 0.75)), (0.5, colr), (1, mix(colr, "#000000", 0.45))])
        s.paint(m, shade)
        s.paint(s.ellipse(x - rad * 0.35, y - rad * 0.4, rad * 0.28), "#ffffff", 0.85)
    if recipe.get("rings"):
        for rad, w, k in recipe["rings"]:
            ring = smoothstep(w, w * 0.4, np.abs(np.sqrt(s.X ** 2 + s.Y ** 2) - rad))
            s.paint(ring, pal[k % len(pal)], 0.9)
    return s.a


def render_recipe(recipe, w=64, h=60, ss=4, scale=1):
    src = _wedge(recipe, scale)
    c = Canvas(w, h, recipe["bg"], ss=ss, scale=scale)
    n = recipe["fold"]
    wedge = math.pi / n
    dx = c.X - CX
    dy = c.Y - CY
    rr = np.sqrt(dx * dx + dy * dy)
    th = np.arctan2(dy, dx) + recipe.get("turn", 0.0) + recipe.get("twist", 0.0) * rr / 30.0
    th = np.mod(th, 2 * wedge)
    th = np.where(th > wedge, 2 * wedge - th, th)
    u = rr * np.cos(th)
    v = rr * np.sin(th)
    c.a = _sample(src, u * SRC_SS * scale, v * SRC_SS * scale)
    # light through the tube: bright centre, softly darkened rim
    c.add(np.exp(-(rr / 8.0) ** 2), "#ffffff", recipe.get("centre_glow", 0.25))
    c.multiply(1.0 - 0.45 * smoothstep(22, 36, rr))
    return c.image()


def recipe(seed, fold, bg, bg2, line, palette, kinds=(), **more):
    """Bundle the settings of one kaleidoscope: random seed, mirror fold (6 or 8),
    dark background colours, the colour of the lines between pieces, a palette
    of five colours, and what the wedge holds (cells, shards, petals, beads,
    rings; twist and centre_glow are optional)."""
    d = dict(seed=seed, fold=fold, bg=bg, bg2=bg2, line=line, palette=palette, kinds=kinds)
    d.update(more)
    return d


def render(recipe, w, h, scale=1):
    return render_recipe(recipe, w, h, scale=scale)
