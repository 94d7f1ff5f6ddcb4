"""Props for the people pictures: things people hold, ride, sit at or work with.

Each function takes the Canvas first; sizes are in picture pixels.
"""

import math

from .canvas import (add, capsule, circle, dark, dist, ellipse, ellipse_pts, lerp, perp, poly,
                     rect, smooth, spline)
from .canvas import rrect as _rrect

WOOD = (164, 112, 66)
METAL = (96, 100, 112)


def kite(cv, x, y, s, hand, c1=(236, 66, 76), c2=(250, 200, 60)):
    """A diamond kite centred at (x, y), its string running to hand."""
    top, right, bot, left = (x, y - s), (x + s * 0.7, y - s * 0.15), (x, y + s * 1.05), (x - s * 0.7, y - s * 0.15)
    cv.begin()
    cv.fill(poly([top, right, (x, y - s * 0.15)]), c1)
    cv.fill(poly([top, left, (x, y - s * 0.15)]), c2)
    cv.fill(poly([bot, right, (x, y - s * 0.15)]), c2)
    cv.fill(poly([bot, left, (x, y - s * 0.15)]), c1)
    cv.line([top, bot], max(0.35, s * 0.05), dark(c1, 0.4))
    cv.line([left, right], max(0.35, s * 0.05), dark(c1, 0.4))
    cv.end(outline=(60, 40, 50), width=0.35)
    tail = spline([bot, (x - s * 0.3, y + s * 1.8), (x + s * 0.2, y + s * 2.5), (x - s * 0.1, y + s * 3.3)], False, 8)
    cv.line(tail, max(0.35, s * 0.04), (70, 60, 70))
    for i in (8, 14, 20):
        if i < len(tail):
            bx, by = tail[i]
            cv.poly([(bx - s * 0.22, by - s * 0.12), (bx, by), (bx - s * 0.22, by + s * 0.12)], (60, 140, 220))
            cv.poly([(bx + s * 0.22, by - s * 0.12), (bx, by), (bx + s * 0.22, by + s * 0.12)], (60, 140, 220))
    cv.line(spline([bot, lerp(bot, hand, 0.5), hand], False, 8), 0.35, (80, 80, 90), alpha=0.8)


def bicycle(cv, x, gy, r, f=1, frame=(40, 140, 200)):
    """A bicycle standing on y = gy, rear wheel centred at x. Returns a dict of
    points a rider needs: saddle, bar, pedal_f, pedal_b."""
    rw = (x, gy - r)
    fw = (x + f * r * 2.6, gy - r)
    crank = (x + f * r * 1.15, gy - r * 0.95)
    saddle = (x + f * r * 0.65, gy - r * 2.4)
    bar = (x + f * r * 2.15, gy - r * 2.55)
    head = (x + f * r * 2.2, gy - r * 2.1)
    tyre = (44, 44, 52)
    w = max(0.5, r * 0.1)
    cv.begin()
    for c in (rw, fw):
        pts = ellipse_pts(c[0], c[1], r, r, 0, 40)
        cv.line(pts + pts[:1], max(0.8, r * 0.18), tyre)
        for i in range(6):
            a = math.radians(30 * i)
            cv.line([(c[0] - math.cos(a) * r * 0.85, c[1] - math.sin(a) * r * 0.85),
                     (c[0] + math.cos(a) * r * 0.85, c[1] + math.sin(a) * r * 0.85)], 0.25, (170, 170, 180))
        cv.circle(c[0], c[1], r * 0.14, (180, 180, 190))
    cv.line([rw, crank, (x + f * r * 0.78, gy - r * 2.15), rw], w, frame)
    cv.line([crank, head, (x + f * r * 0.78, gy - r * 2.15)], w, frame)
    cv.line([head, fw], w, frame)
    cv.line([(x + f * r * 0.78, gy - r * 2.15), saddle], w * 0.8, METAL)
    cv.line([head, (bar[0] - f * r * 0.1, bar[1]), (bar[0] + f * r * 0.35, bar[1] + r * 0.05)], w * 0.9, METAL)
    cv.fill(smooth([(saddle[0] - f * r * 0.35, saddle[1] - r * 0.05), (saddle[0] + f * r * 0.35, saddle[1] - r * 0.12),
                    (saddle[0] + f * r * 0.2, saddle[1] + r * 0.12), (saddle[0] - f * r * 0.35, saddle[1] + r * 0.12)], 4), (40, 40, 44))
    cv.circle(crank[0], crank[1], r * 0.22, (80, 80, 90))
    cv.end(outline=(50, 46, 56), width=0.3)
    ang = math.radians(20)
    pf = (crank[0] + f * math.cos(ang) * r * 0.55, crank[1] + math.sin(ang) * r * 0.55)
    pb = (crank[0] - f * math.cos(ang) * r * 0.55, crank[1] - math.sin(ang) * r * 0.55)
    return {"saddle": saddle, "bar": (bar[0] + f * r * 0.25, bar[1] + r * 0.05), "pedal_f": pf, "pedal_b": pb, "crank": crank}


def guitar(cv, cx, cy, s, angle, body=(214, 128, 52), neck=(110, 70, 40)):
    """An acoustic guitar: body centred at (cx, cy), the neck pointing along
    angle (degrees from the x axis, negative is up). s is the body length."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux

    def P(u, v):
        return (cx + ux * u * s + vx * v * s, cy + uy * u * s + vy * v * s)

    nk = poly([P(0.2, -0.05), P(1.25, -0.04), P(1.25, 0.04), P(0.2, 0.05)])
    cv.form(nk, neck, depth=0.3)
    cv.form(poly([P(1.2, -0.07), P(1.42, -0.07), P(1.42, 0.07), P(1.2, 0.07)]), dark(neck, 0.2), depth=0.3)
    b = ellipse(*P(-0.22, 0), s * 0.34, s * 0.36, angle) | ellipse(*P(0.18, 0), s * 0.26, s * 0.27, angle)
    cv.form(b, body, depth=s * 0.08, shade=0.3, hl=0.3)
    cv.circle(*P(0.12, 0), s * 0.1, (60, 36, 24))
    cv.fill(poly([P(-0.4, -0.1), P(-0.34, -0.1), P(-0.34, 0.1), P(-0.4, 0.1)]), (70, 44, 30))
    for v in (-0.02, 0.02):
        cv.line([P(-0.37, v), P(1.25, v)], 0.22, (240, 230, 210), alpha=0.8)


def easel(cv, x, gy, h, picture=True):
    """A wooden easel with a canvas on it; x its middle, gy the floor."""
    wood = WOOD
    top = (x, gy - h)
    cv.begin()
    cv.line([(x - h * 0.28, gy), top], max(0.7, h * 0.035), dark(wood, 0.1))
    cv.line([(x + h * 0.28, gy), top], max(0.7, h * 0.035), wood)
    cv.line([(x + h * 0.03, gy), (x, gy - h * 0.95)], max(0.6, h * 0.03), dark(wood, 0.2))
    cv.rect(x - h * 0.25, gy - h * 0.36, x + h * 0.25, gy - h * 0.32, dark(wood, 0.1))
    x0, y0, x1, y1 = x - h * 0.32, gy - h * 0.92, x + h * 0.32, gy - h * 0.38
    cv.form(rect(x0 - 0.6, y0 - 0.6, x1 + 0.6, y1 + 0.6), (230, 220, 200), depth=0.4)
    cv.rect(x0, y0, x1, y1, (250, 250, 246))
    if picture:
        w, hh = x1 - x0, y1 - y0
        cv.vgrad(x0, y0, x1, y0 + hh * 0.6, (150, 200, 240), (210, 230, 250))
        cv.fill(poly([(x0, y0 + hh * 0.75), (x0 + w * 0.35, y0 + hh * 0.45), (x0 + w * 0.7, y0 + hh * 0.62), (x1, y0 + hh * 0.5),
                      (x1, y1), (x0, y1)]), (110, 180, 90))
        cv.circle(x0 + w * 0.72, y0 + hh * 0.25, hh * 0.12, (250, 200, 60))
        cv.fill(poly([(x0 + w * 0.3, y1), (x0 + w * 0.45, y0 + hh * 0.62), (x0 + w * 0.55, y0 + hh * 0.62), (x0 + w * 0.75, y1)]), (220, 190, 130))
    cv.end(outline=(60, 44, 40), width=0.35)


def palette(cv, x, y, s):
    sh = ellipse(x, y, s, s * 0.65, -10) - circle(x - s * 0.55, y + s * 0.1, s * 0.18)
    cv.form(sh, (214, 170, 110), depth=0.4)
    for i, c in enumerate([(230, 60, 60), (250, 200, 50), (60, 130, 220), (80, 180, 90), (250, 250, 250)]):
        a = math.radians(-150 + 55 * i)
        cv.circle(x + math.cos(a) * s * 0.55 + s * 0.1, y + math.sin(a) * s * 0.35, s * 0.16, c)


def watering_can(cv, x, y, s, f=1, colour=(60, 150, 110)):
    """A watering can held by its handle at (x, y), spout to the f side."""
    body = rrect(x - f * s * 0.2 - s * 0.45, y + s * 0.15, x - f * s * 0.2 + s * 0.45, y + s * 0.85, s * 0.12)
    cv.begin()
    cv.line([(x - f * s * 0.1 + f * s * 0.25, y + s * 0.55), (x + f * s * 0.95, y - s * 0.05)], max(0.6, s * 0.12), colour)
    cv.form(ellipse(x + f * s * 1.0, y - s * 0.08, s * 0.12, s * 0.16, 30 * f), dark(colour, 0.2), depth=0.3)
    cv.form(body, colour, depth=s * 0.12)
    cv.line(spline([(x - f * s * 0.55, y + s * 0.3), (x - f * s * 0.3, y - s * 0.12), (x + f * s * 0.1, y + s * 0.2)], False, 6),
            max(0.5, s * 0.1), dark(colour, 0.15))
    cv.end(outline=(40, 50, 50), width=0.35)
    return (x + f * s * 1.08, y - s * 0.1)


def rrect(x0, y0, x1, y1, r):
    """A rounded rectangle; the x ends may come in either order."""
    return _rrect(min(x0, x1), y0, max(x0, x1), y1, r)


def water_drops(cv, start, f, n=6, spread=1.0):
    sx, sy = start
    for i in range(n):
        t = i / (n - 1)
        x = sx + f * (2 + 6 * t) * spread
        y = sy + 1 + 14 * t * t * spread
        cv.ellipse(x, y, 0.5, 0.8, (120, 190, 250))


def blackboard(cv, x0, y0, x1, y1):
    cv.form(rect(x0 - 1.2, y0 - 1.2, x1 + 1.2, y1 + 1.2), (150, 104, 62), depth=0.5)
    cv.gradient(rect(x0, y0, x1, y1), (46, 92, 76), (36, 76, 62), y0, y1)
    cv.rect(x0 - 0.5, y1 + 0.6, x1 + 0.5, y1 + 2.0, (130, 90, 56))
    ch = (236, 240, 232)
    w = x1 - x0
    h = y1 - y0
    # chalk sums and shapes: a triangle, a circle, an addition and a wavy line
    tri = [(x0 + w * 0.1, y0 + h * 0.5), (x0 + w * 0.28, y0 + h * 0.15), (x0 + w * 0.38, y0 + h * 0.5)]
    cv.line(tri + tri[:1], 0.5, ch, alpha=0.9)
    pts = ellipse_pts(x0 + w * 0.58, y0 + h * 0.32, w * 0.09, w * 0.09)
    cv.line(pts + pts[:1], 0.5, ch, alpha=0.9)
    cv.line([(x0 + w * 0.5, y0 + h * 0.32), (x0 + w * 0.66, y0 + h * 0.32)], 0.4, ch, alpha=0.8)
    yy = y0 + h * 0.72
    xx = x0 + w * 0.1
    u = h * 0.08
    # "2 + 3 = 5" drawn as strokes
    cv.line([(xx, yy - u), (xx + u, yy - u * 1.4), (xx + u * 1.6, yy - u), (xx, yy + u * 1.2), (xx + u * 1.6, yy + u * 1.2)], 0.45, ch)
    xx += u * 3
    cv.line([(xx, yy), (xx + u * 1.6, yy)], 0.45, ch)
    cv.line([(xx + u * 0.8, yy - u * 0.8), (xx + u * 0.8, yy + u * 0.8)], 0.45, ch)
    xx += u * 2.6
    cv.line(spline([(xx, yy - u), (xx + u * 1.4, yy - u * 1.2), (xx + u * 0.6, yy), (xx + u * 1.5, yy + u * 0.6), (xx, yy + u * 1.2)], False, 6), 0.45, ch)
    xx += u * 2.8
    cv.line([(xx, yy - u * 0.4), (xx + u * 1.6, yy - u * 0.4)], 0.45, ch)
    cv.line([(xx, yy + u * 0.4), (xx + u * 1.6, yy + u * 0.4)], 0.45, ch)
    xx += u * 2.8
    cv.line([(xx + u * 1.5, yy - u * 1.2), (xx, yy - u * 1.2), (xx, yy), (xx + u * 1.3, yy - u * 0.1), (xx + u * 1.3, yy + u), (xx, yy + u * 1.2)], 0.45, ch)


def boat(cv, x, y, w, colour=(200, 70, 60), f=1):
    """A rowing boat floating with its gunwale centre at (x, y)."""
    hull = smooth([(x - w * 0.5, y - w * 0.05), (x + w * 0.55, y - w * 0.1), (x + w * 0.4, y + w * 0.14), (x - w * 0.4, y + w * 0.16)], 6)
    cv.form(hull, colour, depth=w * 0.04, shade=0.3)
    cv.fill(rect(x - w * 0.6, y - w * 0.02, x + w * 0.6, y + w * 0.03) & hull, (246, 236, 220))


def fishing_rod(cv, hand, tip, line_end, bend=0.15):
    mid = lerp(hand, tip, 0.5)
    n = perp(hand, tip)
    mid = add(mid, n, -dist(hand, tip) * bend)
    cv.line(spline([add(hand, (hand[0] - tip[0], hand[1] - tip[1]), 0.08), hand, mid, tip], False, 8), 0.55, (70, 60, 60))
    cv.line([tip, line_end], 0.25, (230, 230, 235), alpha=0.9)
    cv.circle(line_end[0], line_end[1], 0.8, (240, 80, 70))


def skateboard(cv, x, y, w, angle=0, deck=(220, 80, 60)):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    p0 = (x - ux * w / 2, y - uy * w / 2)
    p1 = (x + ux * w / 2, y + uy * w / 2)
    cv.begin()
    for t in (0.22, 0.78):
        p = lerp(p0, p1, t)
        cv.circle(p[0] - uy * w * 0.08, p[1] + ux * w * 0.08, w * 0.07, (250, 220, 90))
    cv.line([p0, p1], max(0.8, w * 0.08), deck)
    cv.end(outline=(50, 40, 40), width=0.35)


def book(cv, x, y, s, rot=0.0, cover=(60, 110, 190)):
    a = math.radians(rot)

    def P(u, v):
        return (x + u * s * math.cos(a) - v * s * math.sin(a), y + u * s * math.sin(a) + v * s * math.cos(a))

    cv.form(poly([P(-1.05, -0.65), P(1.05, -0.65), P(1.05, 0.7), P(-1.05, 0.7)]), cover, depth=0.3)
    cv.fill(poly([P(-0.95, -0.6), P(-0.02, -0.52), P(-0.02, 0.6), P(-0.95, 0.55)]), (250, 248, 240))
    cv.fill(poly([P(0.95, -0.6), P(0.02, -0.52), P(0.02, 0.6), P(0.95, 0.55)]), (238, 236, 228))
    for i in range(3):
        v = -0.3 + 0.25 * i
        cv.line([P(-0.8, v), P(-0.2, v + 0.03)], 0.2, (160, 160, 170))
        cv.line([P(0.2, v + 0.03), P(0.8, v)], 0.2, (160, 160, 170))


def cane(cv, hand, gy, f=1):
    cv.line([hand, (hand[0] + f * 1.0, gy)], 0.7, (110, 70, 40))
    cv.line(spline([(hand[0] - f * 0.2, hand[1] + 0.3), (hand[0] - f * 0.2, hand[1] - 1.0), (hand[0] - f * 1.8, hand[1] - 0.9),
                    (hand[0] - f * 2.0, hand[1])], False, 6), 0.7, (110, 70, 40))


def clipboard(cv, x, y, s, rot=0.0):
    sh = poly(_rot_rect(x, y, s * 0.7, s, rot))
    cv.form(sh, (170, 120, 70), depth=0.3)
    cv.fill(poly(_rot_rect(x, y + s * 0.08, s * 0.6, s * 0.8, rot)), (250, 250, 250))
    cv.fill(poly(_rot_rect(x, y - s * 0.46, s * 0.3, s * 0.1, rot)), (150, 150, 160))
    for i in range(3):
        cv.line([(x - s * 0.22, y - s * 0.15 + i * s * 0.2), (x + s * 0.22, y - s * 0.15 + i * s * 0.2)], 0.25, (140, 150, 170))


def _rot_rect(cx, cy, w, h, rot):
    a = math.radians(rot)
    pts = []
    for u, v in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + u * math.cos(a) - v * math.sin(a), cy + u * math.sin(a) + v * math.cos(a)))
    return pts


def flag(cv, base, h, colour=(230, 60, 60), f=1):
    top = (base[0], base[1] - h)
    cv.line([base, top], max(0.5, h * 0.04), (120, 110, 110))
    cv.fill(smooth([top, (top[0] + f * h * 0.3, top[1] + h * 0.05), (top[0] + f * h * 0.55, top[1] + h * 0.02),
                    (top[0] + f * h * 0.5, top[1] + h * 0.2), (top[0] + f * h * 0.25, top[1] + h * 0.26), (top[0], top[1] + h * 0.3)], 4), colour)


def ice_axe(cv, hand, angle, length):
    a = math.radians(angle)
    tip = (hand[0] + math.cos(a) * length, hand[1] + math.sin(a) * length)
    bot = (hand[0] - math.cos(a) * length * 0.25, hand[1] - math.sin(a) * length * 0.25)
    cv.line([bot, tip], max(0.6, length * 0.06), (70, 70, 80))
    nx, ny = -math.sin(a), math.cos(a)
    cv.line([(tip[0] - nx * length * 0.25, tip[1] - ny * length * 0.25), (tip[0] + nx * length * 0.2, tip[1] + ny * length * 0.2)],
            max(0.6, length * 0.07), (160, 168, 180))


def pan(cv, hand, f, s, food=True):
    """A frying pan held at hand, pan to the f side."""
    cx, cy = hand[0] + f * s * 1.3, hand[1] + s * 0.1
    cv.line([hand, (cx - f * s * 0.55, cy)], max(0.6, s * 0.14), (50, 50, 56))
    cv.form(ellipse(cx, cy, s * 0.75, s * 0.22), (70, 72, 80), depth=0.4)
    cv.fill(ellipse(cx, cy - s * 0.05, s * 0.62, s * 0.14), (40, 40, 46))
    if food:
        for dx, c in ((-0.3, (250, 210, 80)), (0.05, (240, 110, 60)), (0.32, (110, 190, 80))):
            cv.ellipse(cx + dx * s, cy - s * 0.14, s * 0.14, s * 0.08, c)
    return (cx, cy)


def steam(cv, x, y, h, alpha=0.55):
    for i, dx in enumerate((-0.25, 0.05, 0.35)):
        pts = [(x + dx * h, y), (x + dx * h - h * 0.12, y - h * 0.3), (x + dx * h + h * 0.1, y - h * 0.6), (x + dx * h - h * 0.05, y - h * 0.9)]
        cv.line(spline(pts, False, 6), max(0.5, h * 0.07), (255, 255, 255), alpha=alpha)


def basket(cv, x, y, s):
    body = poly([(x - s, y - s * 0.6), (x + s, y - s * 0.6), (x + s * 0.8, y), (x - s * 0.8, y)])
    cv.form(body, (196, 146, 80), depth=0.4)
    for i in range(3):
        cv.line([(x - s * 0.9 + i * 0.02, y - s * (0.45 - 0.18 * i)), (x + s * 0.9, y - s * (0.45 - 0.18 * i))], 0.3, (150, 100, 50))
    cv.line(spline([(x - s * 0.75, y - s * 0.6), (x, y - s * 1.5), (x + s * 0.75, y - s * 0.6)], False, 8), max(0.5, s * 0.12), (150, 100, 50))


def blanket(cv, pts, c1=(230, 70, 70), c2=(250, 246, 240), n=6):
    """A chequered blanket on the ground: pts are its four corners (far left,
    far right, near right, near left)."""
    sh = poly(pts)
    cv.fill(sh, c2)
    fl, fr, nr, nl = pts
    for i in range(n):
        for j in range(n):
            if (i + j) % 2:
                continue
            a = lerp(lerp(fl, fr, i / n), lerp(nl, nr, i / n), j / n)
            b = lerp(lerp(fl, fr, (i + 1) / n), lerp(nl, nr, (i + 1) / n), j / n)
            c = lerp(lerp(fl, fr, (i + 1) / n), lerp(nl, nr, (i + 1) / n), (j + 1) / n)
            e = lerp(lerp(fl, fr, i / n), lerp(nl, nr, i / n), (j + 1) / n)
            cv.fill(poly([a, b, c, e]), c1, alpha=0.85)
    cv.soft(sh, (60, 40, 40), -0.8, -0.8, 0.6, 0.3)


def capsule_shape(p, q, r):
    return capsule(p, q, r)


def circle_pts(x, y, r):
    return ellipse_pts(x, y, r, r, 0, 24)
