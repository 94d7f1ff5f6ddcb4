"""Backgrounds and settings for the illustration kit: skies, sun, clouds,
hills, dunes, mountains, water, trees, bushes, grass and flowers, benches.

Every function takes the Canvas first and works in picture pixels. Anything
irregular takes a seed and uses its own random.Random, so a picture is the
same on every run.
"""

import math
import random

from .canvas import circle, dark, ellipse, light, mix, poly, rect, spline


def sky(cv, top, bottom, y0=0, y1=None):
    y1 = cv.h if y1 is None else y1
    cv.vgrad(0, y0, cv.w, y1, top, bottom)


def sun(cv, x, y, r, colour=(255, 226, 110), glow=True):
    if glow:
        cv.radial(x, y, r * 3.2, light(colour, 0.3), 0.55, 0.0)
    cv.form(circle(x, y, r), colour, shade=0.12, hl=0.25, depth=r * 0.25)


def cloud(cv, x, y, s, colour=(255, 255, 255), alpha=1.0):
    sh = (ellipse(x, y, s * 1.5, s * 0.55) | circle(x - s * 0.55, y - s * 0.25, s * 0.5)
          | circle(x + s * 0.25, y - s * 0.45, s * 0.62) | circle(x + s * 0.9, y - s * 0.1, s * 0.42))
    sh = sh - rect(x - s * 3, y + s * 0.4, x + s * 3, y + s * 3)
    cv.fill(sh, colour, alpha=alpha)
    cv.soft(sh, mix(colour, (170, 190, 220), 0.6), 0, -s * 0.3, s * 0.2, 0.5 * alpha)


def ridge(cv, y, amp, colour, seed, n=6, colour2=None, bottom=None, shade=True):
    """A rolling line of hills with its base at the bottom of the picture."""
    rnd = random.Random(seed)
    bottom = cv.h + 2 if bottom is None else bottom
    pts = [(-4, bottom)]
    for i in range(n + 1):
        x = -4 + (cv.w + 8) * i / n
        pts.append((x, y - amp * rnd.random()))
    pts.append((cv.w + 4, bottom))
    line = spline(pts[1:-1], False, 10)
    sh = poly([(-4, bottom)] + line + [(cv.w + 4, bottom)])
    if colour2:
        cv.gradient(sh, colour, colour2, y - amp, bottom)
    else:
        cv.fill(sh, colour)
    if shade:
        cv.soft(sh, light(colour, 0.35), 0, 1.0, 0.8, 0.5)
    return sh


def ground(cv, y, c1, c2, y1=None):
    cv.vgrad(0, y, cv.w, cv.h if y1 is None else y1, c1, c2)


def grass(cv, x0, x1, y0, y1, colour, n, seed, h=3.0, w=0.6):
    """Scattered tufts of grass blades between the rows y0 and y1."""
    rnd = random.Random(seed)
    for _ in range(n):
        x = rnd.uniform(x0, x1)
        y = rnd.uniform(y0, y1)
        k = 0.6 + 0.4 * (y - y0) / max(1e-6, (y1 - y0))
        c = mix(colour, dark(colour, 0.3), rnd.random() * 0.6)
        for b in (-1, 0, 1):
            hh = h * k * rnd.uniform(0.7, 1.1)
            cv.line([(x + b * 0.6 * k, y), (x + b * 1.4 * k, y - hh)], w * k, c)


def flower(cv, x, y, r, colour, centre=(250, 210, 70), stem=None, stem_h=0):
    if stem and stem_h:
        cv.line([(x, y), (x + 0.3, y + stem_h)], max(0.4, r * 0.3), stem)
    for i in range(5):
        a = math.radians(90 * 0 + 72 * i - 90)
        cv.circle(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.5, colour)
    cv.circle(x, y, r * 0.38, centre)


def tree(cv, x, gy, h, kind="round", leaf=(84, 160, 80), trunk=(120, 84, 56), seed=1):
    rnd = random.Random(seed)
    if kind == "round":
        tw = h * 0.07
        cv.form(poly([(x - tw, gy), (x - tw * 0.6, gy - h * 0.5), (x + tw * 0.6, gy - h * 0.5), (x + tw, gy)]), trunk, depth=tw * 0.4)
        cy = gy - h * 0.62
        r = h * 0.36
        crown = circle(x, cy, r)
        for i in range(6):
            a = math.radians(60 * i + rnd.uniform(-15, 15))
            crown = crown | circle(x + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.55, r * rnd.uniform(0.45, 0.6))
        cv.form(crown, leaf, depth=r * 0.3, shade=0.35, hl=0.3)
    elif kind == "pine":
        tw = h * 0.05
        cv.rect(x - tw, gy - h * 0.2, x + tw, gy, trunk)
        for i in range(3):
            yb = gy - h * (0.15 + 0.25 * i)
            wd = h * (0.3 - 0.07 * i)
            sh = poly([(x - wd, yb), (x, yb - h * 0.45), (x + wd, yb)])
            cv.form(sh, mix(leaf, dark(leaf, 0.3), 0.3 * (2 - i) / 2), depth=wd * 0.25, shade=0.3)
    elif kind == "palm":
        pts = [(x, gy), (x + h * 0.08, gy - h * 0.5), (x + h * 0.05, gy - h * 0.95)]
        cv.line(spline(pts, False, 8), h * 0.06, trunk)
        top = pts[-1]
        for a in (-160, -120, -60, -20, 20, 160 + 40):
            ang = math.radians(a)
            end = (top[0] + math.cos(ang) * h * 0.35, top[1] + math.sin(ang) * h * 0.2 + h * 0.08)
            mid = (top[0] + math.cos(ang) * h * 0.2, top[1] - h * 0.06)
            cv.line(spline([top, mid, end], False, 8), h * 0.05, leaf)


def bush(cv, x, y, s, colour, seed=1, flowers=None):
    rnd = random.Random(seed)
    sh = ellipse(x, y - s * 0.35, s, s * 0.55)
    for i in range(5):
        sh = sh | circle(x + (i - 2) * s * 0.42, y - s * (0.45 + 0.2 * rnd.random()), s * 0.38)
    sh = sh - rect(x - s * 3, y, x + s * 3, y + s * 3)
    cv.form(sh, colour, depth=s * 0.25, shade=0.3)
    if flowers:
        for i in range(int(s * 0.9)):
            fx = x + rnd.uniform(-s * 0.85, s * 0.85)
            fy = y - rnd.uniform(s * 0.2, s * 0.8)
            cv.circle(fx, fy, max(0.6, s * 0.08), flowers)


def water(cv, y, c1, c2, seed=3, waves=(255, 255, 255), n=14, y1=None):
    y1 = cv.h if y1 is None else y1
    cv.vgrad(0, y, cv.w, y1, c1, c2)
    rnd = random.Random(seed)
    for _ in range(n):
        wy = rnd.uniform(y + 2, y1)
        wx = rnd.uniform(-5, cv.w)
        k = (wy - y) / max(1, (y1 - y))
        wl = 3 + 6 * k
        cv.line([(wx, wy), (wx + wl * 0.5, wy - 0.5 - k * 0.4), (wx + wl, wy)], 0.4 + 0.4 * k, waves, alpha=0.35 + 0.2 * k)


def mountains(cv, peaks, base, colour, snow=(250, 252, 255)):
    """peaks: list of (x, top_y, half_width)."""
    for x, ty, hw in peaks:
        sh = poly([(x - hw, base), (x - hw * 0.15, ty + (base - ty) * 0.05), (x, ty), (x + hw * 0.2, ty + (base - ty) * 0.08), (x + hw, base)])
        cv.fill(sh, colour)
        right = poly([(x, ty), (x + hw, base), (x + hw * 0.1, base)])
        cv.fill(right & sh, dark(colour, 0.2))
        sl = (base - ty) * 0.3
        cap = poly([(x - hw * 0.3, ty + sl), (x - hw * 0.15, ty + sl * 0.75), (x - hw * 0.05, ty + sl * 1.05),
                    (x + hw * 0.1, ty + sl * 0.8), (x + hw * 0.3, ty + sl * 1.02), (x, ty - 1)]) & sh
        cv.fill(cap, snow)


def dunes(cv, y, colour, seed, amp=6, n=4):
    return ridge(cv, y, amp, colour, seed, n=n, colour2=dark(colour, 0.12))


def bench_side(cv, x0, x1, seat_y, colour=(150, 96, 60), metal=(70, 70, 80), back=True, legs_h=None):
    """A park bench seen from the front: seat plank, back rest, legs."""
    legs_h = (x1 - x0) * 0.2 if legs_h is None else legs_h
    t = max(1.0, (x1 - x0) * 0.045)
    for lx in (x0 + t * 1.5, x1 - t * 1.5):
        cv.rect(lx - t * 0.45, seat_y, lx + t * 0.45, seat_y + legs_h, metal)
        if back:
            cv.rect(lx - t * 0.4, seat_y - legs_h * 1.5, lx + t * 0.4, seat_y, metal)
    if back:
        for i in range(2):
            yy = seat_y - legs_h * (1.35 - 0.55 * i)
            cv.form(rect(x0, yy, x1, yy + t * 1.2), colour, depth=0.4)
    cv.form(rect(x0 - t * 0.6, seat_y - t * 0.3, x1 + t * 0.6, seat_y + t * 0.9), light(colour, 0.1), depth=0.4)


def shadow(cv, x, y, rx, ry, alpha=0.25, colour=(30, 40, 40)):
    cv.ellipse(x, y, rx, ry, colour, alpha=alpha)
