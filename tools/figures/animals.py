"""Animals for the illustration kit, in the same flat, softly shaded style
as the people.

Each animal is drawn by a function animal(cv, x, y, k, f=1, ...) where (x, y)
is the point on the ground below the middle of the animal (or its centre,
for animals that do not stand), k is its size in pixels (roughly its height
or, for long animals, its body length) and f is 1 when it faces right and -1
when it faces left. Shapes are written in units of k in a local frame T.
"""

import math

from .canvas import (capsule, circle, dark, ellipse, ellipse_pts, light, mix,
                     poly, rect, smooth, spline)

OUTLINE = (52, 40, 56)
INK = (36, 28, 34)


class T:
    """Local frame: u to the front of the animal, v down, both in units of k."""

    def __init__(self, x, y, k, f=1):
        self.x, self.y, self.k, self.f = x, y, k, f

    def __call__(self, u, v):
        return (self.x + self.f * u * self.k, self.y + v * self.k)

    def pts(self, lst):
        return [self(u, v) for u, v in lst]

    def ell(self, u, v, ru, rv, rot=0.0):
        x, y = self(u, v)
        return ellipse(x, y, ru * self.k, rv * self.k, rot * self.f)

    def circ(self, u, v, r):
        x, y = self(u, v)
        return circle(x, y, r * self.k)

    def smooth(self, lst, n=8):
        return smooth(self.pts(lst), n)

    def poly(self, lst):
        return poly(self.pts(lst))

    def taper(self, lst, r0, r1, n=8):
        return taper(spline(self.pts(lst), False, n), r0 * self.k, r1 * self.k)


def taper(line, r0, r1):
    """A tapering stroke along a polyline, radius r0 at its start, r1 at its end."""
    sh = None
    m = len(line)
    for i in range(m - 1):
        a = r0 + (r1 - r0) * i / (m - 1)
        b = r0 + (r1 - r0) * (i + 1) / (m - 1)
        c = capsule(line[i], line[i + 1], a, b)
        sh = c if sh is None else sh | c
    return sh


def eye(cv, x, y, r, iris=None, glint=True):
    if iris:
        cv.circle(x, y, r, iris)
        cv.circle(x, y, r * 0.55, INK)
    else:
        cv.circle(x, y, r, INK)
    if glint and r >= 0.8:
        cv.circle(x - r * 0.3, y - r * 0.35, r * 0.32, (255, 255, 255))


def clip_pattern(cv, body, shapes, colour, alpha=1.0):
    for s in shapes:
        cv.fill(s & body, colour, alpha=alpha)


# ---------------------------------------------------------------------------
# Four-legged animals

def _legs(cv, t, legs, colour, r_top, r_bot, hoof=None, hoof_h=0.05, paw=None):
    """legs: list of (hip_u, hip_v, knee_du, foot_u) for each leg, in units of k.
    The foot stands on v = 0."""
    for hu, hv, kdu, fu in legs:
        top = t(hu, hv)
        knee = t((hu + fu) / 2 + kdu, hv * 0.45)
        foot = t(fu, -hoof_h if hoof else 0.0 - r_bot * 0.6)
        sh = taper(spline([top, knee, foot], False, 6), r_top * t.k, r_bot * t.k)
        cv.form(sh, colour, depth=max(0.4, t.k * 0.02))
        if hoof:
            hx, hy = t(fu, 0)
            cv.form(poly([(hx - r_bot * t.k * 1.05, hy - hoof_h * t.k), (hx + r_bot * t.k * 1.05, hy - hoof_h * t.k),
                          (hx + r_bot * t.k * 1.2, hy), (hx - r_bot * t.k * 1.2, hy)]), hoof, depth=0.3)
        if paw:
            px, py = t(fu + 0.02, -r_bot * 0.6)
            cv.form(ellipse(px + t.f * r_bot * t.k * 0.35, py + r_bot * t.k * 0.2, r_bot * t.k * 1.45, r_bot * t.k * 0.8), paw, depth=0.3)


def elephant(cv, x, y, k, f=1):
    t = T(x, y, k, f)
    g = (150, 152, 168)
    cv.begin()
    # far legs
    _legs(cv, t, [(-0.3, -0.55, 0.0, -0.33), (0.34, -0.55, 0.0, 0.3)], dark(g, 0.18), 0.11, 0.1)
    # tail
    cv.fill(t.taper([(-0.55, -0.72), (-0.65, -0.58), (-0.66, -0.42)], 0.025, 0.015), dark(g, 0.1))
    cv.fill(t.ell(-0.66, -0.39, 0.03, 0.05), dark(g, 0.5))
    body = t.smooth([(-0.6, -0.6), (-0.45, -0.95), (0.0, -1.03), (0.4, -0.95), (0.55, -0.65), (0.4, -0.33),
                     (0.0, -0.3), (-0.45, -0.33)])
    cv.form(body, g, depth=k * 0.06, shade=0.3)
    _legs(cv, t, [(-0.42, -0.5, 0.0, -0.44), (0.24, -0.5, 0.0, 0.22)], g, 0.12, 0.115)
    for fu in (-0.44, 0.22):
        for i in (-1, 0, 1):
            cv.ellipse(*t(fu + i * 0.045, -0.02), k * 0.018, k * 0.012, (230, 228, 220))
    # head and trunk
    trunk = t.taper([(0.72, -0.75), (0.86, -0.55), (0.88, -0.3), (0.84, -0.13), (0.92, -0.07)], 0.1, 0.045)
    cv.form(trunk, g, depth=k * 0.04)
    for i in range(5):
        a = t(0.82 + 0.02 * i, -0.5 + 0.08 * i)
        cv.line([(a[0] - k * 0.04, a[1]), (a[0] + k * 0.04, a[1] + k * 0.01)], max(0.3, k * 0.008), dark(g, 0.25), alpha=0.6)
    head = t.smooth([(0.45, -0.85), (0.55, -1.1), (0.75, -1.12), (0.85, -0.9), (0.82, -0.68), (0.62, -0.6)])
    cv.form(head, g, depth=k * 0.05)
    # tusk
    cv.fill(t.taper([(0.7, -0.62), (0.78, -0.52), (0.9, -0.5)], 0.03, 0.012), (250, 246, 232))
    # ear
    ear = t.smooth([(0.52, -1.02), (0.3, -1.1), (0.18, -0.85), (0.25, -0.58), (0.42, -0.5), (0.58, -0.72)])
    cv.form(ear, mix(g, (200, 160, 170), 0.18), depth=k * 0.05, shade=0.35)
    eye(cv, *t(0.72, -0.86), k * 0.028)
    cv.end(outline=OUTLINE, width=0.45)


def giraffe(cv, x, y, k, f=1):
    """k is the height to the top of the head."""
    t = T(x, y, k, f)
    c = (242, 192, 100)
    patch = (184, 106, 50)
    hoof = (80, 56, 44)
    cv.begin()
    _legs(cv, t, [(-0.18, -0.43, 0.012, -0.21), (0.12, -0.43, 0.02, 0.15)], dark(c, 0.15), 0.038, 0.024, hoof=hoof, hoof_h=0.025)
    cv.fill(t.taper([(-0.25, -0.54), (-0.31, -0.44), (-0.32, -0.32)], 0.014, 0.01), dark(c, 0.2))
    cv.fill(t.ell(-0.32, -0.3, 0.02, 0.035), hoof)
    body = t.smooth([(-0.27, -0.47), (-0.22, -0.56), (0.0, -0.58), (0.16, -0.6), (0.25, -0.5), (0.2, -0.39), (-0.2, -0.38)])
    neck = t.smooth([(0.08, -0.56), (0.18, -0.72), (0.26, -0.86), (0.3, -0.92), (0.37, -0.92), (0.33, -0.74), (0.25, -0.44)], 6)
    head = t.smooth([(0.28, -0.91), (0.34, -0.97), (0.48, -0.93), (0.52, -0.87), (0.44, -0.84), (0.32, -0.84)])
    # ossicones and ear
    for du in (0.0, 0.045):
        cv.fill(t.taper([(0.32 + du, -0.94), (0.31 + du, -1.0)], 0.009, 0.007), dark(c, 0.25))
        cv.fill(t.circ(0.31 + du, -1.0, 0.013), hoof)
    cv.form(t.ell(0.28, -0.93, 0.04, 0.014, -25), dark(c, 0.1), depth=0.4)
    whole = body | neck | head
    cv.form(whole, c, depth=k * 0.015, shade=0.25)
    pat = None
    for i in range(12):
        for j in range(12):
            u = -0.36 + 0.064 * i + (0.032 if j % 2 else 0)
            v = -0.42 - 0.05 * j
            s = t.ell(u, v, 0.026, 0.02, 15 * ((i + j) % 3 - 1))
            pat = s if pat is None else pat | s
    cv.fill(pat & (body | neck) - t.ell(0.42, -0.89, 0.12, 0.07), patch)
    _legs(cv, t, [(-0.21, -0.43, 0.0, -0.25), (0.16, -0.43, 0.02, 0.19)], c, 0.042, 0.026, hoof=hoof, hoof_h=0.025)
    cv.fill(t.taper([(0.1, -0.58), (0.2, -0.75), (0.29, -0.9)], 0.014, 0.012), (160, 92, 48))
    cv.fill(t.ell(0.5, -0.87, 0.025, 0.02), dark(c, 0.2))
    eye(cv, *t(0.38, -0.915), k * 0.017)
    cv.end(outline=OUTLINE, width=0.45)


def zebra(cv, x, y, k, f=1, horse=False, coat=None, mane=None):
    """A zebra (or, with horse=True, a horse); k is the height at the ears."""
    t = T(x, y, k, f)
    c = coat or ((250, 250, 250) if not horse else (176, 102, 56))
    mn = mane or ((40, 36, 40) if not horse else (80, 48, 30))
    hoofc = (60, 50, 50)
    cv.begin()
    # tail
    tail = t.taper([(-0.48, -0.62), (-0.56, -0.5), (-0.58, -0.3)], 0.02, 0.012)
    cv.fill(tail, dark(c, 0.2) if not horse else mn)
    if horse:
        cv.form(t.smooth([(-0.48, -0.63), (-0.58, -0.55), (-0.64, -0.3), (-0.6, -0.2), (-0.55, -0.35), (-0.5, -0.55)], 6), mn, depth=0.5)
    else:
        cv.fill(t.ell(-0.58, -0.28, 0.025, 0.05), mn)
    back = [(-0.34, -0.5, -0.02, -0.4), (0.3, -0.5, 0.03, 0.34)]
    front = [(-0.28, -0.5, 0.02, -0.3), (0.36, -0.5, -0.02, 0.4)]
    _legs(cv, t, back, dark(c, 0.18), 0.065, 0.035, hoof=hoofc, hoof_h=0.05)
    body = t.smooth([(-0.5, -0.62), (-0.42, -0.76), (0.0, -0.76), (0.35, -0.8), (0.48, -0.66), (0.42, -0.48),
                     (0.0, -0.44), (-0.4, -0.46)])
    neck = t.poly([(0.3, -0.78), (0.52, -1.02), (0.64, -0.95), (0.52, -0.6)])
    head = t.smooth([(0.52, -1.02), (0.6, -1.06), (0.76, -0.8), (0.78, -0.72), (0.7, -0.68), (0.56, -0.82)], 6)
    whole = body | neck | head
    cv.form(whole, c, depth=k * 0.03, shade=0.22)
    if not horse:
        stripes = []
        for i in range(16):
            u = -0.52 + 0.075 * i
            stripes.append(t.taper([(u, -0.85), (u + 0.04, -0.65), (u - 0.01, -0.42)], 0.018, 0.01))
        for i in range(6):
            v = -0.72 - 0.06 * i
            stripes.append(t.taper([(0.34 + 0.03 * i, v + 0.02), (0.48 + 0.04 * i, v - 0.05), (0.62 + 0.03 * i, v - 0.04)], 0.017, 0.01))
        clip_pattern(cv, body | neck, stripes, (40, 36, 42))
        hs = [t.taper([(0.6, -0.96), (0.66, -0.92)], 0.012, 0.01), t.taper([(0.63, -0.9), (0.7, -0.87)], 0.012, 0.01)]
        clip_pattern(cv, head, hs, (40, 36, 42))
    _legs(cv, t, front, c, 0.07, 0.035, hoof=hoofc, hoof_h=0.05)
    if not horse:
        for fu, fv, kd, ffu in front:
            leg = taper(spline([t(fu, fv), t((fu + ffu) / 2 + kd, fv * 0.45), t(ffu, -0.05)], False, 6), 0.07 * k, 0.035 * k)
            st = [t.taper([(ffu - 0.1, -0.12 * j - 0.08), (ffu + 0.1, -0.12 * j - 0.1)], 0.016, 0.016) for j in range(4)]
            clip_pattern(cv, leg, st, (40, 36, 42))
    # muzzle
    cv.form(t.smooth([(0.72, -0.8), (0.79, -0.74), (0.76, -0.68), (0.69, -0.7)], 6), (56, 48, 52) if not horse else dark(c, 0.15), depth=0.4)
    # mane
    if horse:
        cv.form(t.smooth([(0.3, -0.8), (0.5, -1.04), (0.58, -1.04), (0.5, -0.95), (0.4, -0.8), (0.33, -0.72)], 6), mn, depth=0.5)
        cv.form(t.ell(0.6, -1.0, 0.05, 0.025, 30), mn, depth=0.4)
    else:
        m = t.taper([(0.31, -0.79), (0.42, -0.93), (0.55, -1.05)], 0.035, 0.03)
        cv.form(m, mn, depth=0.4)
    # ear
    cv.form(t.smooth([(0.55, -1.02), (0.55, -1.14), (0.6, -1.05)], 4), c, depth=0.4)
    eye(cv, *t(0.62, -0.94), k * 0.022)
    cv.circle(*t(0.76, -0.73), k * 0.01, INK)
    cv.end(outline=OUTLINE, width=0.45)


def horse(cv, x, y, k, f=1, coat=(180, 104, 56), mane=(78, 48, 32)):
    zebra(cv, x, y, k, f, horse=True, coat=coat, mane=mane)
    # a white blaze
    t = T(x, y, k, f)
    cv.fill(t.taper([(0.61, -0.97), (0.7, -0.84), (0.73, -0.78)], 0.012, 0.02), (250, 244, 236))


def camel(cv, x, y, k, f=1, coat=(214, 166, 102), saddle=None):
    """A dromedary; k is the height at the hump. Returns the point where a
    rider sits (u=-0.05 of the hump)."""
    t = T(x, y, k, f)
    c = coat
    cv.begin()
    back = [(-0.3, -0.6, -0.03, -0.34), (0.3, -0.58, 0.02, 0.28)]
    front = [(-0.24, -0.6, 0.03, -0.22), (0.34, -0.58, -0.02, 0.38)]
    _legs(cv, t, back, dark(c, 0.18), 0.06, 0.028)
    cv.fill(t.taper([(-0.44, -0.72), (-0.5, -0.6), (-0.5, -0.5)], 0.018, 0.012), dark(c, 0.2))
    body = t.smooth([(-0.46, -0.68), (-0.35, -0.86), (-0.05, -1.0), (0.22, -0.86), (0.42, -0.75), (0.42, -0.58),
                     (0.0, -0.52), (-0.38, -0.56)])
    neck = t.smooth([(0.3, -0.84), (0.5, -0.76), (0.62, -0.8), (0.7, -0.98), (0.76, -1.02), (0.8, -0.92), (0.72, -0.7),
                     (0.6, -0.6), (0.44, -0.6)], 6)
    head = t.smooth([(0.7, -1.0), (0.76, -1.08), (0.9, -1.06), (0.97, -1.0), (0.95, -0.95), (0.82, -0.93), (0.74, -0.9)], 6)
    cv.form(body | neck | head, c, depth=k * 0.035, shade=0.25)
    if saddle:
        cv.form(t.smooth([(-0.25, -0.88), (-0.05, -1.02), (0.18, -0.9), (0.2, -0.72), (0.0, -0.7), (-0.25, -0.72)], 6),
                saddle, depth=0.5)
        for i in range(4):
            cv.line([t(-0.2 + 0.12 * i, -0.7), t(-0.2 + 0.12 * i, -0.65)], max(0.4, k * 0.015), (240, 200, 80))
    _legs(cv, t, front, c, 0.065, 0.028)
    for fu in (-0.22, 0.38):
        cv.ellipse(*t(fu + 0.02, -0.015), k * 0.045, k * 0.02, dark(c, 0.25))
    cv.form(t.ell(0.76, -1.08, 0.022, 0.03, -20), dark(c, 0.1), depth=0.3)
    eye(cv, *t(0.82, -1.03), k * 0.02)
    cv.line([t(0.9, -0.97), t(0.95, -0.975)], max(0.3, k * 0.01), dark(c, 0.4))
    cv.end(outline=OUTLINE, width=0.45)
    return t(-0.04, -1.0)


def dog(cv, x, y, k, f=1, coat=(250, 246, 238), patch=(178, 108, 58), ear=(120, 70, 40), leash_point=False):
    """A beagle-like dog; k is its height at the ears. Returns its collar point."""
    t = T(x, y, k, f)
    c = coat
    cv.begin()
    _legs(cv, t, [(-0.3, -0.42, -0.03, -0.34), (0.34, -0.42, 0.0, 0.36)], dark(c, 0.16), 0.07, 0.05, paw=dark(c, 0.16))
    tail = t.taper([(-0.42, -0.6), (-0.55, -0.78), (-0.56, -0.95)], 0.045, 0.03)
    cv.form(tail, patch, depth=0.5)
    cv.fill(t.circ(-0.56, -0.95, 0.035), c)
    body = t.smooth([(-0.46, -0.55), (-0.35, -0.7), (0.1, -0.7), (0.4, -0.72), (0.5, -0.55), (0.4, -0.38), (0.0, -0.36), (-0.4, -0.38)])
    head = t.smooth([(0.35, -0.8), (0.48, -0.98), (0.62, -0.97), (0.72, -0.86), (0.84, -0.78), (0.82, -0.68), (0.6, -0.66), (0.42, -0.64)])
    cv.form(body | head, c, depth=k * 0.04)
    cv.fill(t.smooth([(-0.3, -0.7), (0.15, -0.72), (0.28, -0.62), (0.1, -0.5), (-0.3, -0.52), (-0.42, -0.58)]) & body, patch)
    cv.fill(t.smooth([(0.44, -0.92), (0.52, -1.0), (0.64, -0.96), (0.66, -0.82), (0.5, -0.78)]) & head, patch)
    _legs(cv, t, [(-0.36, -0.42, -0.02, -0.4), (0.28, -0.42, 0.01, 0.28)], c, 0.075, 0.05, paw=c)
    # floppy ear
    cv.form(t.smooth([(0.46, -0.92), (0.56, -0.9), (0.55, -0.68), (0.47, -0.62), (0.42, -0.75)]), ear, depth=0.6)
    cv.circle(*t(0.83, -0.76), k * 0.04, INK)
    eye(cv, *t(0.64, -0.86), k * 0.035)
    cv.line(t.pts([(0.72, -0.69), (0.78, -0.66)]), max(0.35, k * 0.02), dark(c, 0.5))
    # collar
    cv.fill(t.taper([(0.4, -0.8), (0.45, -0.65)], 0.03, 0.03), (210, 50, 60))
    cv.end(outline=OUTLINE, width=0.45)
    return t(0.44, -0.68)


def fox(cv, x, y, k, f=1):
    """A sitting fox, side view, looking out at us; k is its height to the ears."""
    t = T(x, y, k, f)
    c = (232, 120, 44)
    wh = (252, 246, 236)
    blk = (58, 40, 36)
    cv.begin()
    tail = t.smooth([(-0.1, -0.12), (-0.38, -0.2), (-0.66, -0.12), (-0.74, -0.02), (-0.55, 0.02), (-0.2, 0.0)], 8)
    cv.form(tail, c, depth=k * 0.04)
    cv.fill(t.smooth([(-0.6, -0.15), (-0.74, -0.04), (-0.6, 0.02), (-0.52, -0.04)]) & tail, wh)
    body = t.smooth([(-0.28, -0.05), (-0.3, -0.3), (-0.14, -0.52), (0.06, -0.62), (0.2, -0.5), (0.22, -0.2), (0.16, 0.0)], 8)
    cv.form(body, c, depth=k * 0.045)
    chest = t.smooth([(0.06, -0.6), (0.2, -0.52), (0.22, -0.25), (0.13, -0.12), (0.06, -0.3)], 6)
    cv.fill(chest & body, wh)
    # haunch
    cv.form(t.ell(-0.14, -0.16, 0.19, 0.17), dark(c, 0.05), depth=k * 0.04)
    # legs
    for du in (0.06, 0.16):
        leg = t.taper([(du, -0.34), (du + 0.01, -0.03)], 0.04, 0.035)
        cv.form(leg, blk if du > 0.1 else dark(blk, 0.2), depth=0.4)
    cv.form(t.ell(-0.02, -0.02, 0.1, 0.035), blk, depth=0.4)
    # head, turned three-quarters to us
    hx, hy = 0.12, -0.74
    for s in (-1, 1):
        ear = t.poly([(hx + s * 0.06 - 0.02, hy - 0.09), (hx + s * 0.14, hy - 0.29), (hx + s * 0.17, hy - 0.04)])
        cv.form(ear, c, depth=0.5)
        cv.fill(t.poly([(hx + s * 0.08, hy - 0.1), (hx + s * 0.135, hy - 0.23), (hx + s * 0.145, hy - 0.08)]), blk)
    head = t.smooth([(hx - 0.19, hy - 0.02), (hx - 0.1, hy - 0.13), (hx + 0.1, hy - 0.13), (hx + 0.19, hy - 0.02),
                     (hx + 0.12, hy + 0.06), (hx + 0.03, hy + 0.15), (hx - 0.03, hy + 0.15), (hx - 0.12, hy + 0.06)], 6)
    cv.form(head, c, depth=k * 0.03)
    cheeks = t.smooth([(hx - 0.19, hy + 0.0), (hx - 0.07, hy + 0.02), (hx, hy + 0.1), (hx + 0.07, hy + 0.02), (hx + 0.19, hy),
                       (hx + 0.08, hy + 0.08), (hx + 0.02, hy + 0.16), (hx - 0.02, hy + 0.16), (hx - 0.08, hy + 0.08)], 6)
    cv.fill(cheeks & head, wh)
    cv.circle(*t(hx, hy + 0.14), k * 0.025, INK)
    for s in (-1, 1):
        ex, ey = t(hx + s * 0.07, hy - 0.03)
        cv.ellipse(ex, ey, k * 0.018, k * 0.024, INK)
        cv.circle(ex - k * 0.006, ey - k * 0.008, k * 0.007, (255, 255, 255))
    cv.end(outline=OUTLINE, width=0.45)


def lion(cv, x, y, k, f=1):
    """A standing lion, side view with the head turned to us; k its shoulder height."""
    t = T(x, y, k, f)
    c = (226, 170, 88)
    mane = (176, 96, 42)
    cv.begin()
    _legs(cv, t, [(-0.42, -0.55, 0.0, -0.48), (0.38, -0.5, 0.02, 0.4)], dark(c, 0.18), 0.09, 0.06, paw=dark(c, 0.18))
    tail = t.taper([(-0.6, -0.75), (-0.8, -0.68), (-0.9, -0.45), (-0.85, -0.3)], 0.03, 0.022)
    cv.form(tail, c, depth=0.4)
    cv.form(t.ell(-0.85, -0.28, 0.045, 0.06), mane, depth=0.5)
    body = t.smooth([(-0.64, -0.72), (-0.5, -0.92), (0.0, -0.9), (0.4, -1.0), (0.58, -0.82), (0.52, -0.52), (0.1, -0.5),
                     (-0.4, -0.48), (-0.62, -0.55)])
    cv.form(body, c, depth=k * 0.05, shade=0.28)
    _legs(cv, t, [(-0.5, -0.58, 0.02, -0.56), (0.3, -0.55, -0.02, 0.3)], c, 0.1, 0.065, paw=c)
    # mane and face, looking at us
    hx, hy = 0.52, -1.0
    m = None
    for i in range(14):
        a = math.radians(360 * i / 14)
        s = t.circ(hx + math.cos(a) * 0.22, hy + math.sin(a) * 0.24, 0.11)
        m = s if m is None else m | s
    m = m | t.circ(hx, hy, 0.26)
    cv.form(m, mane, depth=k * 0.05, shade=0.3)
    for s in (-1, 1):
        cv.form(t.circ(hx + s * 0.13, hy - 0.14, 0.055), c, depth=0.4)
        cv.fill(t.circ(hx + s * 0.13, hy - 0.135, 0.028), dark(c, 0.3))
    face = t.smooth([(hx - 0.16, hy - 0.06), (hx - 0.1, hy - 0.16), (hx + 0.1, hy - 0.16), (hx + 0.16, hy - 0.06),
                     (hx + 0.13, hy + 0.1), (hx + 0.05, hy + 0.18), (hx - 0.05, hy + 0.18), (hx - 0.13, hy + 0.1)], 6)
    cv.form(face, light(c, 0.1), depth=k * 0.03)
    cv.form(t.smooth([(hx - 0.08, hy + 0.06), (hx, hy + 0.03), (hx + 0.08, hy + 0.06), (hx + 0.07, hy + 0.15), (hx - 0.07, hy + 0.15)]),
            (250, 236, 210), depth=0.4)
    cv.fill(t.poly([(hx - 0.045, hy + 0.03), (hx + 0.045, hy + 0.03), (hx, hy + 0.08)]), (120, 70, 60))
    for s in (-1, 1):
        ex, ey = t(hx + s * 0.065, hy - 0.04)
        cv.ellipse(ex, ey, k * 0.02, k * 0.022, INK)
        cv.circle(ex - k * 0.006, ey - k * 0.008, k * 0.007, (255, 255, 255))
    cv.end(outline=OUTLINE, width=0.45)


def bear(cv, x, y, k, f=1):
    """A brown bear walking on all fours; k its shoulder height."""
    t = T(x, y, k, f)
    c = (128, 84, 54)
    cv.begin()
    _legs(cv, t, [(-0.45, -0.6, 0.0, -0.5), (0.35, -0.6, 0.02, 0.38)], dark(c, 0.2), 0.13, 0.1, paw=dark(c, 0.3))
    body = t.smooth([(-0.7, -0.6), (-0.6, -0.95), (-0.1, -1.02), (0.25, -1.12), (0.5, -0.95), (0.6, -0.7), (0.45, -0.45),
                     (0.0, -0.42), (-0.5, -0.42), (-0.7, -0.5)])
    cv.form(body, c, depth=k * 0.06, shade=0.3)
    _legs(cv, t, [(-0.55, -0.6, 0.03, -0.6), (0.28, -0.62, -0.02, 0.28)], c, 0.14, 0.11, paw=dark(c, 0.1))
    head = t.smooth([(0.45, -0.95), (0.6, -1.02), (0.76, -0.92), (0.92, -0.82), (0.92, -0.72), (0.75, -0.66), (0.5, -0.68)], 6)
    cv.form(head, c, depth=k * 0.04)
    cv.form(t.circ(0.58, -1.0, 0.065), c, depth=0.5)
    cv.fill(t.circ(0.58, -0.995, 0.032), dark(c, 0.35))
    cv.fill(t.smooth([(0.78, -0.84), (0.92, -0.81), (0.92, -0.72), (0.8, -0.7)]) & head, light(c, 0.25))
    cv.circle(*t(0.91, -0.8), k * 0.035, INK)
    eye(cv, *t(0.72, -0.88), k * 0.03)
    cv.end(outline=OUTLINE, width=0.45)


def cat(cv, x, y, k, f=1, coat=(240, 150, 70), stripe=(196, 100, 40)):
    """A sitting cat seen from the front; k its height to the ear tips."""
    t = T(x, y, k, f)
    c = coat
    cv.begin()
    tail = t.taper([(0.18, -0.08), (0.42, -0.05), (0.5, -0.2), (0.45, -0.34)], 0.05, 0.045)
    cv.form(tail, c, depth=0.5)
    clip_pattern(cv, tail, [t.taper([(0.3 + 0.08 * i, 0.0), (0.34 + 0.08 * i, -0.12)], 0.02, 0.02) for i in range(3)] +
                 [t.taper([(0.4, -0.25), (0.52, -0.24)], 0.02, 0.02)], stripe)
    body = t.smooth([(-0.22, -0.02), (-0.26, -0.2), (-0.16, -0.45), (0.0, -0.52), (0.16, -0.45), (0.26, -0.2), (0.22, -0.02)])
    cv.form(body, c, depth=k * 0.045)
    cv.fill(t.smooth([(-0.08, -0.45), (0.08, -0.45), (0.1, -0.25), (0.0, -0.12), (-0.1, -0.25)]) & body, (252, 240, 222))
    clip_pattern(cv, body, [t.taper([(-0.28, -0.3 + 0.09 * i), (-0.14, -0.27 + 0.09 * i)], 0.018, 0.012) for i in range(3)] +
                 [t.taper([(0.28, -0.3 + 0.09 * i), (0.14, -0.27 + 0.09 * i)], 0.018, 0.012) for i in range(3)], stripe)
    for s in (-1, 1):
        cv.form(t.ell(s * 0.08, -0.03, 0.07, 0.04), light(c, 0.15), depth=0.4)
    # head
    hy = -0.66
    for s in (-1, 1):
        ear = t.poly([(s * 0.06, hy - 0.12), (s * 0.17, hy - 0.3), (s * 0.22, hy - 0.04)])
        cv.form(ear, c, depth=0.4)
        cv.fill(t.poly([(s * 0.1, hy - 0.12), (s * 0.165, hy - 0.24), (s * 0.185, hy - 0.08)]), (240, 170, 170))
    head = t.ell(0.0, hy, 0.22, 0.18)
    cv.form(head, c, depth=k * 0.035)
    clip_pattern(cv, head, [t.taper([(-0.06, hy - 0.2), (-0.04, hy - 0.09)], 0.015, 0.01), t.taper([(0, hy - 0.2), (0, hy - 0.08)], 0.015, 0.01),
                            t.taper([(0.06, hy - 0.2), (0.04, hy - 0.09)], 0.015, 0.01)], stripe)
    cv.fill(t.ell(0.0, hy + 0.08, 0.1, 0.07), (252, 240, 222))
    for s in (-1, 1):
        ex, ey = t(s * 0.085, hy - 0.01)
        cv.ellipse(ex, ey, k * 0.035, k * 0.04, (150, 190, 80))
        cv.ellipse(ex, ey, k * 0.012, k * 0.034, INK)
        cv.circle(ex - k * 0.01, ey - k * 0.012, k * 0.008, (255, 255, 255))
    cv.fill(t.poly([(-0.025, hy + 0.05), (0.025, hy + 0.05), (0.0, hy + 0.08)]), (220, 110, 120))
    wc = (120, 90, 80)
    for s in (-1, 1):
        for j in (-1, 1):
            cv.line([t(s * 0.07, hy + 0.09), t(s * 0.3, hy + 0.07 + j * 0.04)], max(0.25, k * 0.006), wc, alpha=0.7)
    cv.end(outline=OUTLINE, width=0.45)


def rabbit(cv, x, y, k, f=1, coat=(190, 160, 130)):
    """A sitting rabbit in profile; k its height to the ear tips."""
    t = T(x, y, k, f)
    c = coat
    cv.begin()
    cv.form(t.taper([(0.23, -0.58), (0.18, -0.88), (0.12, -1.0)], 0.055, 0.045), dark(c, 0.15), depth=0.5)
    body = t.smooth([(-0.4, -0.05), (-0.42, -0.3), (-0.25, -0.5), (0.05, -0.52), (0.22, -0.35), (0.22, -0.1), (0.1, 0.0), (-0.3, 0.0)])
    cv.form(body, c, depth=k * 0.05)
    cv.form(t.circ(-0.44, -0.22, 0.09), (250, 248, 244), depth=0.5)
    cv.form(t.ell(-0.18, -0.2, 0.2, 0.18), light(c, 0.06), depth=k * 0.04)
    cv.form(t.ell(-0.05, -0.025, 0.16, 0.04), dark(c, 0.05), depth=0.4)
    cv.form(t.taper([(0.18, -0.3), (0.2, -0.04)], 0.05, 0.045), c, depth=0.4)
    head = t.smooth([(0.05, -0.55), (0.15, -0.7), (0.3, -0.72), (0.43, -0.6), (0.42, -0.5), (0.3, -0.44), (0.12, -0.44)], 6)
    cv.form(head, c, depth=k * 0.035)
    ear = t.taper([(0.2, -0.66), (0.16, -0.9), (0.1, -1.02)], 0.06, 0.045)
    cv.form(ear, c, depth=0.5)
    cv.fill(t.taper([(0.19, -0.7), (0.16, -0.88), (0.115, -0.98)], 0.03, 0.02), (240, 180, 180))
    eye(cv, *t(0.3, -0.6), k * 0.03)
    cv.circle(*t(0.42, -0.54), k * 0.02, (220, 130, 140))
    cv.end(outline=OUTLINE, width=0.45)


# ---------------------------------------------------------------------------
# Birds

def penguin(cv, x, y, k, f=1):
    """An emperor-like penguin, three-quarter view; k its height."""
    t = T(x, y, k, f)
    blk = (40, 44, 62)
    cv.begin()
    for s in (-0.1, 0.1):
        cv.form(t.ell(s + 0.05, -0.02, 0.09, 0.035), (236, 150, 50), depth=0.4)
    body = t.smooth([(-0.26, -0.12), (-0.27, -0.5), (-0.16, -0.8), (-0.02, -0.97), (0.14, -0.98), (0.2, -0.86), (0.22, -0.62),
                     (0.29, -0.35), (0.25, -0.08), (0.0, -0.01)], 8)
    cv.form(body, blk, depth=k * 0.04, shade=0.3, hl=0.25)
    belly = t.smooth([(-0.12, -0.1), (-0.14, -0.42), (-0.04, -0.66), (0.1, -0.76), (0.19, -0.55), (0.22, -0.25), (0.06, -0.05)], 8)
    cv.form(belly & body, (250, 250, 246), depth=k * 0.04, shade=0.25, hl=0)
    cv.fill(t.ell(0.1, -0.7, 0.09, 0.06) & belly, (252, 226, 150))
    cv.fill(t.smooth([(0.02, -0.84), (0.08, -0.86), (0.1, -0.76), (0.04, -0.72)]) & body, (250, 196, 70))
    cv.form(t.taper([(0.15, -0.9), (0.25, -0.87), (0.33, -0.83)], 0.03, 0.008), (70, 64, 70), depth=0.3)
    cv.fill(t.taper([(0.17, -0.875), (0.27, -0.85)], 0.01, 0.007), (240, 130, 70))
    eye(cv, *t(0.1, -0.9), k * 0.022)
    wing = t.smooth([(-0.22, -0.66), (-0.31, -0.45), (-0.35, -0.22), (-0.23, -0.33), (-0.16, -0.52)], 6)
    cv.form(wing, dark(blk, 0.1), depth=0.6)
    cv.end(outline=OUTLINE, width=0.45)


def owl(cv, x, y, k, f=1):
    """A front-facing owl perched; (x, y) the middle of its feet, k its height."""
    t = T(x, y, k, f)
    c = (150, 104, 66)
    cv.begin()
    body = t.smooth([(-0.3, -0.12), (-0.36, -0.45), (-0.3, -0.78), (-0.32, -1.0), (-0.18, -0.9), (0.0, -0.93), (0.18, -0.9),
                     (0.32, -1.0), (0.3, -0.78), (0.36, -0.45), (0.3, -0.12), (0.0, -0.02)], 8)
    cv.form(body, c, depth=k * 0.04, shade=0.3)
    belly = t.ell(0.0, -0.35, 0.22, 0.3)
    cv.fill(belly & body, (236, 210, 166))
    for row in range(4):
        for i in range(3 + row % 2):
            u = -0.15 + 0.1 * i + (0.0 if row % 2 == 0 else -0.05)
            v = -0.52 + 0.11 * row
            cv.fill(t.taper([(u - 0.035, v - 0.02), (u, v + 0.015), (u + 0.035, v - 0.02)], 0.012, 0.012) & belly, (170, 126, 84))
    for s in (-1, 1):
        wing = t.smooth([(s * 0.3, -0.72), (s * 0.4, -0.45), (s * 0.36, -0.15), (s * 0.26, -0.25), (s * 0.24, -0.55)], 6)
        cv.form(wing, dark(c, 0.18), depth=0.6)
    # face disc and eyes
    for s in (-1, 1):
        cv.form(t.circ(s * 0.13, -0.73, 0.14), (244, 226, 196), depth=0.5, shade=0.18)
        ex, ey = t(s * 0.13, -0.73)
        cv.circle(ex, ey, k * 0.09, (250, 196, 40))
        cv.circle(ex, ey, k * 0.05, INK)
        cv.circle(ex - k * 0.02, ey - k * 0.02, k * 0.018, (255, 255, 255))
    cv.form(t.poly([(-0.045, -0.66), (0.045, -0.66), (0.0, -0.55)]), (230, 160, 50), depth=0.3)
    for s in (-1, 1):
        for i in (-1, 0, 1):
            cv.line([t(s * 0.1 + i * 0.035, -0.05), t(s * 0.1 + i * 0.045, 0.03)], max(0.4, k * 0.025), (200, 150, 60))
    cv.end(outline=OUTLINE, width=0.45)


def parrot(cv, x, y, k, f=1):
    """A macaw perched on a branch at (x, y); k its height including the tail."""
    t = T(x, y, k, f)
    red = (220, 44, 44)
    cv.begin()
    tail = t.smooth([(-0.05, -0.05), (-0.16, 0.2), (-0.28, 0.55), (-0.24, 0.58), (-0.08, 0.25), (0.06, 0.0)], 6)
    cv.form(tail, red, depth=0.6)
    cv.fill(t.taper([(-0.12, 0.18), (-0.25, 0.55)], 0.02, 0.01), (60, 110, 220))
    body = t.smooth([(-0.08, 0.02), (-0.14, -0.25), (-0.04, -0.5), (0.08, -0.58), (0.2, -0.48), (0.18, -0.2), (0.08, 0.02)], 8)
    cv.form(body, red, depth=k * 0.04)
    wing = t.smooth([(-0.1, -0.38), (0.06, -0.4), (0.1, -0.2), (0.0, 0.1), (-0.16, 0.3), (-0.14, 0.0)], 6)
    cv.form(wing, (250, 200, 40), depth=0.6)
    cv.fill(t.smooth([(-0.04, -0.18), (0.09, -0.16), (0.02, 0.06), (-0.16, 0.3), (-0.14, 0.02)]) & wing, (40, 170, 90))
    cv.fill(t.smooth([(-0.08, 0.02), (0.02, 0.06), (-0.16, 0.3), (-0.15, 0.1)]) & wing, (50, 100, 210))
    head = t.circ(0.1, -0.58, 0.13)
    cv.form(head, red, depth=k * 0.03)
    cv.fill(t.ell(0.14, -0.56, 0.07, 0.06), (250, 244, 236))
    beak = t.smooth([(0.2, -0.65), (0.3, -0.62), (0.32, -0.52), (0.26, -0.46), (0.25, -0.53), (0.2, -0.52)], 6)
    cv.form(beak, (60, 56, 60), depth=0.4)
    cv.fill(t.smooth([(0.2, -0.65), (0.29, -0.63), (0.3, -0.56), (0.22, -0.55)]), (240, 230, 220))
    eye(cv, *t(0.14, -0.6), k * 0.025)
    for du in (-0.02, 0.08):
        cv.line([t(du, 0.0), t(du + 0.02, 0.04)], max(0.5, k * 0.025), (90, 80, 90))
    cv.end(outline=OUTLINE, width=0.45)


def flamingo(cv, x, y, k, f=1):
    """A flamingo on one leg; (x, y) the foot, k its height."""
    t = T(x, y, k, f)
    pink = (246, 132, 156)
    leg = (232, 110, 130)
    cv.begin()
    cv.line(t.pts([(0.0, 0.0), (0.0, -0.45)]), max(0.6, k * 0.02), leg)
    cv.line(t.pts([(0.0, -0.45), (0.02, -0.3), (0.12, -0.36), (0.06, -0.44)]), max(0.6, k * 0.018), dark(leg, 0.1))
    body = t.smooth([(-0.28, -0.56), (-0.12, -0.66), (0.1, -0.66), (0.2, -0.58), (0.12, -0.47), (-0.08, -0.45), (-0.34, -0.5)], 8)
    cv.form(body, pink, depth=k * 0.025)
    cv.fill(t.smooth([(-0.3, -0.55), (-0.12, -0.62), (0.04, -0.6), (-0.06, -0.52), (-0.36, -0.51)]) & body, dark(pink, 0.12))
    cv.fill(t.poly([(-0.34, -0.54), (-0.44, -0.5), (-0.33, -0.49)]), (60, 40, 50))
    neck = t.taper([(0.14, -0.6), (0.22, -0.72), (0.1, -0.82), (0.06, -0.92), (0.12, -1.0), (0.2, -0.98)], 0.03, 0.025)
    cv.form(neck, pink, depth=0.5)
    head = t.circ(0.2, -0.98, 0.045)
    cv.form(head, pink, depth=0.4)
    beak = t.taper([(0.23, -0.99), (0.3, -0.95), (0.31, -0.89)], 0.025, 0.012)
    cv.fill(beak, (252, 238, 230))
    cv.fill(t.taper([(0.295, -0.94), (0.31, -0.89)], 0.016, 0.01), INK)
    eye(cv, *t(0.2, -0.99), k * 0.014, glint=False)
    cv.end(outline=OUTLINE, width=0.45)


# ---------------------------------------------------------------------------
# Others

def whale(cv, x, y, k, f=1):
    """A friendly whale breaking the surface; (x, y) the waterline under its
    middle, k its length. The part below y is drawn too; the caller paints
    water over it."""
    t = T(x, y, k, f)
    c = (70, 112, 176)
    cv.begin()
    body = t.smooth([(-0.46, 0.02), (-0.3, -0.12), (0.0, -0.2), (0.3, -0.2), (0.46, -0.1), (0.48, 0.02), (0.3, 0.1), (-0.3, 0.08)], 8)
    tail = t.smooth([(-0.42, 0.0), (-0.55, -0.08), (-0.6, -0.22), (-0.72, -0.3), (-0.64, -0.2), (-0.6, -0.12), (-0.56, -0.22),
                     (-0.5, -0.32), (-0.48, -0.2), (-0.5, -0.08), (-0.4, 0.04)], 6)
    cv.form(tail, c, depth=k * 0.015)
    cv.form(body, c, depth=k * 0.02, shade=0.3)
    belly = t.smooth([(0.05, 0.0), (0.3, -0.04), (0.47, -0.04), (0.4, 0.06), (0.1, 0.06)])
    cv.fill(belly & body, (230, 236, 244))
    for i in range(4):
        cv.line(t.pts([(0.16 + 0.06 * i, -0.015 - 0.005 * i), (0.2 + 0.06 * i, 0.04)]), max(0.3, k * 0.004), (170, 186, 210))
    cv.form(t.ell(0.06, -0.03, 0.06, 0.025, 30), dark(c, 0.15), depth=0.4)
    eye(cv, *t(0.32, -0.08), k * 0.014)
    cv.line(t.pts([(0.36, -0.02), (0.42, -0.035), (0.47, -0.045)]), max(0.4, k * 0.006), dark(c, 0.4))
    # spout
    sx, sy = t(0.18, -0.2)
    for a in (-40, -15, 15, 40):
        ang = math.radians(a)
        cv.line([(sx, sy), (sx + math.sin(ang) * k * 0.06, sy - k * 0.14), (sx + math.sin(ang) * k * 0.12, sy - k * 0.14)],
                max(0.5, k * 0.012), (225, 240, 252))
    for a, r in ((-0.11, 0.018), (0.1, 0.015), (-0.04, 0.014), (0.05, 0.016)):
        cv.circle(sx + a * k, sy - k * 0.155, r * k, (235, 246, 255))
    cv.end(outline=OUTLINE, width=0.45)


def tortoise(cv, x, y, k, f=1):
    """A tortoise walking; k its length."""
    t = T(x, y, k, f)
    skin = (150, 150, 96)
    shell = (150, 112, 60)
    cv.begin()
    for u in (-0.22, 0.22):
        cv.form(t.taper([(u + 0.02, -0.14), (u + 0.04, -0.02)], 0.06, 0.055), dark(skin, 0.15), depth=0.4)
    neck = t.taper([(0.25, -0.15), (0.38, -0.22), (0.45, -0.26)], 0.07, 0.06)
    head = t.smooth([(0.4, -0.3), (0.5, -0.34), (0.6, -0.3), (0.6, -0.22), (0.48, -0.2), (0.4, -0.22)], 6)
    cv.form(neck | head, skin, depth=k * 0.015)
    eye(cv, *t(0.52, -0.285), k * 0.018)
    cv.line(t.pts([(0.54, -0.225), (0.6, -0.235)]), max(0.3, k * 0.006), dark(skin, 0.4))
    cv.form(t.taper([(-0.33, -0.1), (-0.42, -0.06)], 0.03, 0.012), skin, depth=0.4)
    sh = t.smooth([(-0.38, -0.08), (-0.34, -0.3), (-0.15, -0.45), (0.12, -0.45), (0.32, -0.3), (0.36, -0.08)], 8) - \
        rect(x - k, y - k * 0.08, x + k, y + k)
    cv.form(sh, shell, depth=k * 0.03, shade=0.3, hl=0.3)
    # plates
    pc = dark(shell, 0.3)
    plates = [(-0.12, -0.33), (0.1, -0.33), (-0.26, -0.18), (0.0, -0.2), (0.24, -0.18)]
    for u, v in plates:
        pts = ellipse_pts(*t(u, v), k * 0.1, k * 0.075, 0, 6)
        cv.fill(poly(pts) & sh, light(shell, 0.15))
        cv.line(pts + pts[:1], max(0.35, k * 0.008), pc)
    cv.form(rect(*t(-0.4, -0.1), *t(0.4, -0.07)) if f > 0 else rect(*t(0.4, -0.1), *t(-0.4, -0.07)), dark(shell, 0.2), depth=0.3)
    for u in (-0.28, 0.28):
        cv.form(t.taper([(u, -0.1), (u + 0.01, 0.0)], 0.065, 0.06), skin, depth=0.4)
        cv.fill(t.ell(u + 0.03, -0.01, 0.05, 0.02), dark(skin, 0.3))
    cv.end(outline=OUTLINE, width=0.45)


def frog(cv, x, y, k, f=1):
    """A green frog sitting, seen from the front; k its width."""
    t = T(x, y, k, f)
    g = (96, 184, 76)
    cv.begin()
    for s in (-1, 1):
        cv.form(t.ell(s * 0.36, -0.12, 0.2, 0.12), dark(g, 0.12), depth=0.5)
        for i in (-1, 0, 1):
            cv.form(t.circ(s * 0.5 + i * 0.06, -0.02 + abs(i) * 0.01, 0.04), dark(g, 0.05), depth=0.3)
    body = t.smooth([(-0.3, -0.05), (-0.35, -0.25), (-0.25, -0.45), (0.0, -0.5), (0.25, -0.45), (0.35, -0.25), (0.3, -0.05), (0.0, 0.0)])
    cv.form(body, g, depth=k * 0.04)
    cv.fill(t.ell(0.0, -0.15, 0.2, 0.13) & body, (214, 232, 150))
    for s in (-1, 1):
        cv.form(t.taper([(s * 0.15, -0.25), (s * 0.17, -0.02)], 0.05, 0.045), g, depth=0.4)
        for i in (-1, 0, 1):
            cv.circle(*t(s * 0.17 + i * 0.045, 0.0), k * 0.03, g)
        cv.form(t.circ(s * 0.2, -0.5, 0.12), g, depth=0.5)
        ex, ey = t(s * 0.2, -0.52)
        cv.circle(ex, ey, k * 0.08, (250, 250, 240))
        cv.circle(ex, ey + k * 0.01, k * 0.05, INK)
        cv.circle(ex - k * 0.02, ey - k * 0.01, k * 0.018, (255, 255, 255))
    cv.line(spline(t.pts([(-0.2, -0.32), (0.0, -0.27), (0.2, -0.32)]), False, 6), max(0.4, k * 0.012), dark(g, 0.45))
    for s in (-1, 1):
        cv.circle(*t(s * 0.22, -0.33), k * 0.035, (250, 150, 150), alpha=0.5)
    cv.end(outline=OUTLINE, width=0.45)


def octopus(cv, x, y, k, f=1, c=(226, 100, 150)):
    """An octopus; (x, y) the centre of its head, k its overall height."""
    t = T(x, y, k, f)
    cv.begin()
    arms = [(-0.5, 0.5, -1), (-0.3, 0.62, 1), (-0.1, 0.68, -1), (0.12, 0.66, 1), (0.32, 0.6, -1), (0.5, 0.48, 1)]
    for i, (u, v, cu) in enumerate(arms):
        pts = [(u * 0.35, 0.12), (u * 0.7, 0.3), (u, v - 0.12), (u + 0.1 * cu, v), (u + 0.16 * cu, v - 0.07)]
        arm = t.taper(pts, 0.075, 0.022)
        col = c if i % 2 else dark(c, 0.1)
        cv.form(arm, col, depth=k * 0.012)
        for j in range(3):
            pu, pv = pts[1][0] + (pts[2][0] - pts[1][0]) * (0.2 + 0.3 * j), pts[1][1] + (pts[2][1] - pts[1][1]) * (0.2 + 0.3 * j)
            cv.circle(*t(pu + 0.02 * (1 if u > 0 else -1), pv + 0.01), k * 0.014, light(c, 0.55))
    head = t.smooth([(-0.3, 0.15), (-0.32, -0.12), (-0.18, -0.35), (0.0, -0.4), (0.18, -0.35), (0.32, -0.12), (0.3, 0.15), (0.0, 0.22)])
    cv.form(head, c, depth=k * 0.04, shade=0.3, hl=0.28)
    for u, v, r in ((-0.12, -0.24, 0.03), (0.14, -0.28, 0.022), (0.04, -0.32, 0.018)):
        cv.circle(*t(u, v), r * k, light(c, 0.3))
    for s in (-1, 1):
        ex, ey = t(s * 0.12, 0.02)
        cv.circle(ex, ey, k * 0.065, (252, 252, 248))
        cv.circle(ex + s * k * 0.01, ey + k * 0.01, k * 0.037, INK)
        cv.circle(ex + s * k * 0.01 - k * 0.012, ey - k * 0.002, k * 0.013, (255, 255, 255))
    cv.line(spline(t.pts([(-0.06, 0.12), (0.0, 0.16), (0.06, 0.12)]), False, 6), max(0.4, k * 0.014), dark(c, 0.5))
    cv.end(outline=OUTLINE, width=0.45)


def butterfly(cv, x, y, k, f=1, c1=(250, 150, 40), c2=(60, 130, 220)):
    """A butterfly from above, wings open; (x, y) its centre, k its wingspan."""
    t = T(x, y, k, f)
    cv.begin()
    for s in (-1, 1):
        up = t.smooth([(s * 0.02, -0.02), (s * 0.2, -0.35), (s * 0.42, -0.42), (s * 0.5, -0.3), (s * 0.4, -0.08), (s * 0.05, 0.03)], 8)
        lo = t.smooth([(s * 0.02, 0.02), (s * 0.3, 0.04), (s * 0.38, 0.2), (s * 0.28, 0.36), (s * 0.12, 0.34), (s * 0.03, 0.14)], 8)
        cv.form(lo, c2, depth=k * 0.02)
        cv.form(up, c1, depth=k * 0.02)
        cv.fill(t.smooth([(s * 0.36, -0.4), (s * 0.5, -0.3), (s * 0.42, -0.12), (s * 0.36, -0.22)]) & up, (50, 40, 50))
        for u, v, r in ((0.42, -0.3, 0.025), (0.45, -0.2, 0.018), (0.4, -0.36, 0.018)):
            cv.circle(*t(s * u, v), r * k, (255, 255, 255))
        cv.circle(*t(s * 0.22, -0.2), 0.06 * k, light(c1, 0.45))
        cv.circle(*t(s * 0.2, 0.2), 0.055 * k, (250, 220, 80))
        cv.circle(*t(s * 0.2, 0.2), 0.025 * k, (50, 40, 50))
        cv.line(spline(t.pts([(s * 0.02, -0.3), (s * 0.06, -0.42), (s * 0.12, -0.48)]), False, 6), max(0.35, k * 0.008), (50, 40, 50))
        cv.circle(*t(s * 0.12, -0.48), k * 0.014, (50, 40, 50))
    cv.form(t.taper([(0.0, -0.27), (0.0, 0.0), (0.0, 0.28)], 0.035, 0.02), (60, 50, 56), depth=0.4)
    cv.circle(*t(0.0, -0.28), k * 0.04, (60, 50, 56))
    cv.end(outline=OUTLINE, width=0.45)
