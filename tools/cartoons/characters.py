"""The 23 characters of the Cartoons gallery.

Each character is a function draw(c, i, n) that draws frame i of n on the
canvas c. Frame 0 is the pose that the gallery shows; the other frames make a
short loop of movement.

In the gallery the boxes overlap, so part of some pictures is hidden under
other boxes; each character is placed in the part of its picture that stays
in view (the "view" rectangle of its entry in CARTOONS, in picture pixels).
"""

import math

from .kit import (
    BLUE, BLUSH, BROWN, CREAM, DARKGREEN, DARKRED, GOLD, GREEN, GREY, ICE, INK,
    LILAC, LIME, MOUTH, NAVY, ORANGE, PINK, PURPLE, RED, ROSE, SILVER, SKIN,
    SKY, SLATE, TAN, TONGUE, WHITE, YELLOW,
    bez, cheeks, ellipse_pts, eye, happy_eye, mix, o_mouth,
    open_mouth, path, ribbon_pts, rot, round_rect_pts, rp, smile, sparkle, star_pts,
    zigzag_pts,
)

TAU = 2 * math.pi


def wave(i, n, phase=0.0):
    """sin of the loop position: -1..1, period n frames."""
    return math.sin(TAU * (i / n + phase))


def cwave(i, n, phase=0.0):
    return math.cos(TAU * (i / n + phase))


# ---------------------------------------------------------------------------
# Picture11: a robot waving hello


def robot(c, i, n):
    w = wave(i, n, 0.25)
    cx = 33
    # antenna, its bulb changing colour
    c.limb([(cx, 17), (cx, 8)], 2.0, SLATE, ow=1.5)
    c.circ(cx, 6, 4, (RED, YELLOW, LIME, SKY, PINK, ORANGE)[i % 6])
    c.dot(cx - 1.2, 4.8, 1.1, WHITE)
    # legs and feet
    for x in (cx - 9, cx + 9):
        c.limb([(x, 88), (x, 104)], 6, SLATE)
    c.rrect(cx - 19, 101, cx - 2, 110, 4, BLUE)
    c.rrect(cx + 2, 101, cx + 19, 110, 4, BLUE)
    # the arm that hangs down
    c.limb([(cx - 18, 60), (cx - 25, 72), (cx - 24, 84)], 5, SLATE)
    c.ell(cx - 24, 87, 5, 4, ORANGE)
    # body
    c.rrect(cx - 20, 52, cx + 20, 92, 7, SKY)
    c.rrect(cx - 13, 59, cx + 13, 83, 4, SILVER, ow=1.5)
    for k, col in enumerate((RED, YELLOW, LIME)):
        c.circ(cx - 7 + 7 * k, 65, 2.8, col, ow=1.2)
    heart = [(cx, 80), (cx - 6.5, 73.5), (cx - 6.5, 71)] \
        + ellipse_pts(cx - 3.7, 71, 2.8, 2.8, a0=180, a1=360, n=12) \
        + ellipse_pts(cx + 3.7, 71, 2.8, 2.8, a0=180, a1=360, n=12) + [(cx + 6.5, 73.5)]
    c.poly(heart, PINK if i % 2 == 0 else RED, ow=1.2)
    # the waving arm: shoulder, raised elbow, forearm swinging
    ang = 12 * w
    ex, ey = 64, 58
    hx, hy = rp(ex + 2, ey - 24, ang, ex, ey)
    c.limb([(cx + 19, 62), (ex, ey), (hx, hy)], 5, SLATE)
    c.ell(hx, hy - 3, 5.5, 6, ORANGE, ang=ang)
    c.line([(hx - 2.5, hy - 8), (hx - 2.5, hy - 4)], 1.0, INK)
    c.line([(hx + 0.5, hy - 8.5), (hx + 0.5, hy - 4)], 1.0, INK)
    # motion marks beside the hand
    for k in (-1, 1):
        a = -90 + ang + k * 40
        c.arc(hx, hy - 3, 8.5, 8.5, a - 12, a + 12, 1.4, INK)
    # neck and head
    c.rrect(cx - 6, 46, cx + 6, 54, 2, SLATE, ow=1.5)
    c.rrect(cx - 28, 26, cx - 22, 39, 2, ORANGE)
    c.rrect(cx + 22, 26, cx + 28, 39, 2, ORANGE)
    c.rrect(cx - 25, 16, cx + 25, 49, 10, SILVER)
    c.rrect(cx - 21, 20, cx + 21, 45, 7, ICE, ow=0)
    eye(c, cx - 10, 30, 7.5, look=(0.4, -0.1))
    eye(c, cx + 10, 30, 7.5, look=(0.4, -0.1))
    c.rrect(cx - 10, 39, cx + 10, 45, 3, WHITE, ow=1.5)
    for x in (cx - 5, cx, cx + 5):
        c.line([(x, 39.5), (x, 44.5)], 1.0, INK)
    cheeks(c, [(cx - 17, 39), (cx + 17, 39)], 3)


# ---------------------------------------------------------------------------
# Picture6: a cat that blinks


def cat(c, i, n):
    final = c
    c = c.layer()
    lid = (0.0, 0.55, 1.0, 0.55)[i % 4]
    tail = (0, 5, 9, 5)[i % 4]
    # tail, curling up at the right
    c.limb(bez((52, 84), (74, 88), (70 + tail * 0.4, 62), (62 + tail, 50)), 7, ORANGE)
    c.dot(62 + tail, 50, 3.4, CREAM)
    # body
    body = ellipse_pts(38, 70, 21, 22)
    c.fill(body, ORANGE)
    lay = c.layer()
    lay.ell(38, 74, 11, 16, CREAM, ow=0)
    for k in range(3):
        lay.line([(17, 62 + 8 * k), (24, 63 + 8 * k)], 2.4, (214, 104, 20))
        lay.line([(59, 62 + 8 * k), (52, 63 + 8 * k)], 2.4, (214, 104, 20))
    c.clip_paste(lay, body)
    c.outline(body)
    # front paws
    c.ell(30, 90, 7, 4.5, CREAM)
    c.ell(46, 90, 7, 4.5, CREAM)
    c.line([(30, 87.5), (30, 91)], 1.0, INK)
    c.line([(46, 87.5), (46, 91)], 1.0, INK)
    # ears
    for s in (-1, 1):
        ear = [(38 + s * 8, 22), (38 + s * 23, 8), (38 + s * 23, 30)]
        c.poly(ear, ORANGE)
        c.fill([(38 + s * 13, 22), (38 + s * 20.5, 13), (38 + s * 20.5, 26)], PINK)
    # head
    head = ellipse_pts(38, 38, 26, 20)
    c.fill(head, ORANGE)
    lay = c.layer()
    for dx in (-5, 0, 5):
        lay.line([(38 + dx, 17), (38 + dx * 1.2, 25)], 2.4, (214, 104, 20))
    lay.ell(38, 49, 13, 9, CREAM, ow=0)
    c.clip_paste(lay, head)
    c.outline(head)
    # eyes, nose, mouth, whiskers
    for x in (28, 48):
        eye(c, x, 36, 6.5, 7.5, look=(0.15, 0.2), lid=lid, skin=ORANGE, pupil=0.62)
    c.poly([(35, 44), (41, 44), (38, 47.5)], PINK, ow=1.2)
    c.line(bez((32.5, 49), (35.5, 52.5), (38, 48.5)), 1.3, INK)
    c.line(bez((38, 48.5), (40.5, 52.5), (43.5, 49)), 1.3, INK)
    for s in (-1, 1):
        for k in (-1, 0, 1):
            c.line([(38 + s * 12, 47 + k * 2.4), (38 + s * 25, 45 + k * 4.5)], 1.0, INK)
    cheeks(c, [(22, 45), (54, 45)], 3)
    final.turned(c, 0, 0, 0, dy=-2)


# ---------------------------------------------------------------------------
# Picture17: a chick peeping out of its egg (opaque, with a sky behind)


def chick(c, i, n):
    bob = -2.5 * abs(math.sin(math.pi * i / n))
    # ground
    c.fill([(0, 41), (50, 39), (50, 50), (0, 50)], (120, 206, 90))
    c.line([(0, 41), (50, 39)], 1.2, DARKGREEN)
    for x, h in ((5, 4), (9, 3), (40, 4), (45, 3)):
        c.line([(x, 41), (x - 1, 41 - h)], 1.1, DARKGREEN)
    # sun
    c.circ(42, 8, 5, YELLOW, ow=1.2)
    # back of the shell
    c.ell(25, 33, 13.5, 11, (236, 224, 196), ow=1.4)
    # chick
    y = 24 + bob
    c.ell(14.5, y + 7, 4, 2.5, YELLOW, ow=1.2, ang=-35)
    c.ell(35.5, y + 7, 4, 2.5, YELLOW, ow=1.2, ang=35)
    c.circ(25, y, 10, YELLOW, ow=1.5)
    beak_open = i in (2, 3, 6)
    if beak_open:
        c.poly([(22.5, y + 3), (27.5, y + 3), (25, y + 0.5)], ORANGE, ow=1.0)
        c.poly([(22.8, y + 3.6), (27.2, y + 3.6), (25, y + 6.5)], ORANGE, ow=1.0)
    else:
        c.poly([(22.5, y + 2), (27.5, y + 2), (25, y + 5.5)], ORANGE, ow=1.0)
    if i == 5:
        c.line([(19, y - 1.5), (22.5, y - 1.5)], 1.2, INK)
        c.line([(27.5, y - 1.5), (31, y - 1.5)], 1.2, INK)
    else:
        for x in (20.8, 29.2):
            c.ell(x, y - 1.5, 1.8, 2.3, INK, ow=0)
            c.dot(x - 0.5, y - 2.4, 0.65, WHITE)
    c.ell(18, y + 3, 1.8, 1.1, BLUSH, ow=0)
    c.ell(32, y + 3, 1.8, 1.1, BLUSH, ow=0)
    # top of the shell, worn as a hat
    cap = [(16.5, y - 6)] + [(18.5 + 2.2 * k, y - 6 - (2.5 if k % 2 == 0 else 0)) for k in range(7)] \
        + ellipse_pts(25, y - 7, 9, 8, a0=0, a1=-180, n=20)[1:]
    cap = rot(cap, -12, 25, y - 8)
    c.poly(cap, CREAM, ow=1.3)
    # front of the shell with its zigzag edge
    zig = [(11.5, 31)] + [(14 + 3 * k, 31 + (3 if k % 2 == 0 else 0)) for k in range(8)] + [(38.5, 31)]
    shell = zig + ellipse_pts(25, 31, 13.5, 12, a0=0, a1=180, n=30)[1:]
    c.poly(shell, CREAM, ow=1.4)
    c.line([(19, 39), (22, 36.5), (24, 39)], 1.0, (200, 180, 140))
    # "peep" marks
    if beak_open:
        c.line([(34, y - 6), (37, y - 9)], 1.1, INK)
        c.line([(36, y - 3), (40, y - 4)], 1.1, INK)


# ---------------------------------------------------------------------------
# Picture7: an alien waving from its flying saucer


def alien(c, i, n):
    b = 2.0 * wave(i, n)
    # twinkling stars
    for k, (x, y, r) in enumerate(((12, 12, 4.5), (104, 8, 3.5), (96, 30, 2.5), (20, 36, 2.5))):
        rr = (r + 1.5) * (1.0 if (i + k) % 3 else 0.6)
        sparkle(c, x, y, rr, YELLOW, ow=1.0)
    # tractor beam with rising sparkles
    beam = [(46, 72 + b), (74, 72 + b), (98, 116), (22, 116)]
    c.poly(beam, (255, 244, 160), ow=1.3, oc=GOLD)
    lay = c.layer()
    for k in range(4):
        y = 112 - ((i / n + k / 4) % 1.0) * 38
        x = 60 + 14 * math.sin(k * 2.1 + y / 9)
        lay.dot(x, y, 2.0, WHITE)
        lay.dot(x, y, 1.0, GOLD)
    c.clip_paste(lay, beam)
    # underside of the saucer
    c.ell(60, 70 + b, 36, 9, SLATE)
    # glass dome and the alien inside
    dome = ellipse_pts(60, 58 + b, 31, 40, a0=180, a1=360, n=60) + [(91, 62 + b), (29, 62 + b)]
    c.fill(dome, (200, 238, 255))
    lay = c.layer()
    y0 = 37 + b
    for s in (-1, 1):
        lay.line([(60 + s * 6, y0 - 10), (60 + s * 9, y0 - 15)], 2.4, INK)
        lay.line([(60 + s * 6, y0 - 10), (60 + s * 9, y0 - 15)], 1.0, LIME)
        lay.circ(60 + s * 9.5, y0 - 16, 3.0, PINK, ow=1.3)
    # waving arm
    ang = 22 * wave(i, n, 0.1)
    hx, hy = rp(84, y0 - 4, ang, 76, y0 + 12)
    lay.limb([(70, y0 + 14), (76, y0 + 12), (hx, hy)], 3.4, LIME, ow=1.5)
    lay.circ(hx, hy, 3.6, LIME, ow=1.5)
    lay.ell(60, y0 + 20, 11, 8, LIME, ow=1.6)
    lay.ell(60, y0, 16, 14, LIME, ow=1.8)
    for s in (-1, 1):
        lay.ell(60 + s * 7, y0 - 1, 4.6, 6.6, INK, ow=0, ang=s * 28)
        lay.dot(60 + s * 7 - 1.6, y0 - 4, 1.5, WHITE)
    lay.line(bez((54, y0 + 8), (60, y0 + 13), (66, y0 + 8)), 1.5, INK)
    cheeks(lay, [(48.5, y0 + 6), (71.5, y0 + 6)], 2.4)
    c.clip_paste(lay, dome)
    c.line(ellipse_pts(60, 58 + b, 25, 34, a0=200, a1=240), 2.6, WHITE)
    c.outline(dome, 2.0)
    # the saucer's rim with lights that run round
    c.ell(60, 62 + b, 56, 13, SILVER)
    c.line(ellipse_pts(60, 62 + b, 46, 7, a0=200, a1=340), 1.6, WHITE)
    lights = (RED, YELLOW, LIME, SKY, PINK)
    for k in range(7):
        x = 60 + (k - 3) * 14
        y = 66 + b - (3 - abs(k - 3)) * 0.8
        on = (k + i) % 3 == 0
        c.circ(x, y, 3.4 if on else 2.7, lights[k % 5] if on else mix(lights[k % 5], WHITE, 0.35), ow=1.3)
        if on:
            c.dot(x - 1, y - 1, 0.9, WHITE)


# ---------------------------------------------------------------------------
# Picture3: a hippo ballerina spinning on one toe


HIPPO = (172, 146, 232)
HIPPO_D = (140, 112, 206)
HIPPO_L = (214, 196, 250)


def hippo(c, i, n):
    th = TAU * i / n
    st, ct = math.sin(th), math.cos(th)
    cx = 60
    front = ct > -0.05
    # swoosh marks round her
    for k, (yy, r) in enumerate(((78, 50), (96, 40))):
        a0 = (i * 45 + k * 100) % 360
        c.arc(cx, yy, r, r * 0.25, a0, a0 + 70, 1.5, LILAC)
    # the raised leg (arabesque), turning round with her
    lx = cx + 34 * math.sin(th + math.pi / 2)
    ldepth = math.cos(th + math.pi / 2)
    raised = [(cx + 6 * math.sin(th + math.pi / 2), 86), ((cx + lx) / 2, 92), (lx, 88)]

    def raised_leg():
        c.limb(raised, 8, HIPPO)
        c.ell(lx, 88, 5, 4, PINK, ow=1.6)

    def shoulders():
        return [(cx + 19 * math.sin(th + s * math.pi / 2), 58) for s in (-1, 1)]

    def arm(p):
        c.limb(bez(p, (p[0] + (p[0] - cx) * 0.8, 30), (cx, 10)), 6, HIPPO)

    if ldepth < 0:
        raised_leg()
    sh = shoulders()
    depth = [math.cos(th + s * math.pi / 2) for s in (-1, 1)]
    for p, dpt in zip(sh, depth):
        if dpt < 0:
            arm(p)
    # standing leg on its pointe shoe
    c.limb([(cx, 84), (cx, 108)], 9, HIPPO)
    c.poly([(cx - 4.5, 104), (cx + 4.5, 104), (cx + 3, 115), (cx - 3, 115)], PINK, ow=1.6)
    c.line([(cx - 5, 108), (cx + 5, 101)], 1.2, DARKRED)
    # body
    c.ell(cx, 68, 22, 20, HIPPO)
    if front:
        c.ell(cx + 6 * st, 72, 12 * max(0.35, ct), 11, HIPPO_L, ow=0)
    else:
        c.limb([(cx - 19 * st, 74), (cx - 23 * st, 78)], 2.5, HIPPO_D, ow=1.2)
    # tutu
    tutu = zigzag_pts(cx, 80, 38, 11, 18, 0.1, phase=i * 0.5)
    c.poly(tutu, PINK)
    c.ell(cx, 78, 30, 6, ROSE, ow=1.2)
    for k in range(6):
        a = th + k * TAU / 6
        if math.cos(a) > 0.1:
            c.dot(cx + 34 * math.sin(a), 82 + 4 * math.cos(a), 1.6, WHITE)
    if ldepth >= 0:
        raised_leg()
    # head
    hy = 38
    c.ell(cx, hy, 21, 18, HIPPO)
    for s in (-1, 1):
        ex = cx + 17 * math.sin(th + s * 0.75)
        if math.cos(th + s * 0.75) > -0.5:
            c.ell(ex, hy - 16, 4.2, 5.2, HIPPO)
            c.ell(ex, hy - 15.5, 2, 3, PINK, ow=0)
    if front:
        k = max(0.25, ct)
        for s in (-1, 1):
            a = th + s * 0.42
            if math.cos(a) > 0.05:
                ex = cx + 14 * math.sin(a)
                c.ell(ex, hy - 6, 5.2 * max(0.45, math.cos(a)), 6, WHITE, ow=1.4)
                c.dot(ex + 1.2 * st, hy - 5, 2.8 * max(0.5, math.cos(a)), INK)
                c.dot(ex + 1.2 * st - 0.8, hy - 6.2, 0.9, WHITE)
                c.line([(ex - 4 * math.cos(a), hy - 12.5), (ex + 3 * math.cos(a), hy - 14)], 1.3, INK)
        mx = cx + 15 * st
        c.ell(mx, hy + 7, 10 + 6 * k, 10, HIPPO_L, ow=1.8)
        for s in (-1, 1):
            c.ell(mx + s * 5 * k, hy + 4, 1.6, 2.2, HIPPO_D, ow=0)
        c.line(bez((mx - 7 * k, hy + 10), (mx, hy + 16), (mx + 7 * k, hy + 10)), 1.5, INK)
        cheeks(c, [(mx - 14 * k, hy + 2), (mx + 14 * k, hy + 2)], 3)
    else:
        # back of the head: a little bow in her hair
        bx = cx - 6 * st
        c.poly([(bx, hy - 12), (bx - 7, hy - 17), (bx - 7, hy - 7)], PINK, ow=1.3)
        c.poly([(bx, hy - 12), (bx + 7, hy - 17), (bx + 7, hy - 7)], PINK, ow=1.3)
    if front:
        c.poly([(cx + 10 * st, hy - 17), (cx - 7 + 10 * st, hy - 22), (cx - 7 + 10 * st, hy - 12)], PINK, ow=1.3)
        c.poly([(cx + 10 * st, hy - 17), (cx + 7 + 10 * st, hy - 22), (cx + 7 + 10 * st, hy - 12)], PINK, ow=1.3)
        c.circ(cx + 10 * st, hy - 17, 2.2, ROSE, ow=1.2)
    for p, dpt in zip(sh, depth):
        if dpt >= 0:
            arm(p)
    c.circ(cx, 11, 4.5, HIPPO)


# ---------------------------------------------------------------------------
# Picture2: a clown juggling three balls over his head


def clown(c, i, n):
    cx = 78
    lh, rh = (52, 84), (104, 84)

    def ball_at(u):
        if u < 0.78:
            v = u / 0.78
            a = math.pi * (1 - v)       # from the right hand, over, to the left
            return (cx + 26 * math.cos(a) * (1 if True else 1), 84 - 78 * math.sin(a))
        v = (u - 0.78) / 0.22
        return (lh[0] + (rh[0] - lh[0]) * v, 86 + 6 * math.sin(math.pi * v))

    balls = []
    for k, col in enumerate((RED, BLUE, YELLOW)):
        u = (i / n + k / 3) % 1.0
        x, y = ball_at(u)
        balls.append((x, y, col, u))
    # ruff and suit
    c.rrect(cx - 20, 80, cx + 20, 109, 10, (120, 200, 70))
    lay = c.layer()
    for x, y, col in ((cx - 10, 92, RED), (cx + 9, 99, YELLOW), (cx - 4, 104, BLUE), (cx + 14, 86, BLUE)):
        lay.circ(x, y, 3.4, col, ow=1.2)
    c.clip_paste(lay, round_rect_pts(cx - 20, 80, cx + 20, 109, 10))
    c.outline(round_rect_pts(cx - 20, 80, cx + 20, 109, 10))
    # arms
    c.limb([(cx - 16, 88), (lh[0] + 2, lh[1] + 6), lh], 6, (120, 200, 70))
    c.limb([(cx + 16, 88), (rh[0] - 2, rh[1] + 6), rh], 6, (120, 200, 70))
    c.circ(lh[0], lh[1], 5, WHITE)
    c.circ(rh[0], rh[1], 5, WHITE)
    c.poly(zigzag_pts(cx, 80, 22, 6.5, 9, 0.3), YELLOW, ow=1.6)
    # hair tufts and head
    for s in (-1, 1):
        for dy, r in ((-6, 7), (3, 7.5), (11, 6)):
            c.circ(cx + s * 19, 56 + dy, r, ORANGE)
    c.circ(cx, 58, 18, WHITE)
    # hat
    c.poly([(cx - 9, 42), (cx + 9, 42), (cx + 3, 27), (cx - 3, 27)], PURPLE, ow=1.8)
    c.ell(cx, 42, 13, 3, PURPLE, ow=1.6)
    c.circ(cx, 26, 3.2, YELLOW, ow=1.4)
    # face
    for s in (-1, 1):
        ex = cx + s * 7
        c.poly([(ex, 44.5), (ex + 3.5, 51), (ex, 57.5), (ex - 3.5, 51)], SKY, ow=0)
        eye(c, ex, 51, 3.6, 4.4, look=(0.3 * math.cos(TAU * i / n), -0.8))
        c.line(bez((ex - 4, 43.5), (ex, 41), (ex + 4, 43.5)), 1.4, INK)
    lips = path(bez((cx - 11, 63), (cx, 69), (cx + 11, 63)),
                bez((cx + 11, 63), (cx + 9, 75), (cx - 9, 75), (cx - 11, 63)))
    c.poly(lips, RED, ow=1.8)
    open_mouth(c, cx, 65.5, 14, 5, tongue=True, ow=1.2)
    c.circ(cx, 59, 5, RED, ow=1.8)
    c.dot(cx - 1.6, 57.4, 1.3, WHITE)
    # balls (drawn last, flying over everything)
    for x, y, col, u in balls:
        c.circ(x, y, 6, col)
        c.dot(x - 2, y - 2, 1.6, WHITE)
    # little motion marks under the highest ball
    top = min(balls, key=lambda b: b[1])
    c.line([(top[0] - 8, top[1] + 5), (top[0] - 11, top[1] + 9)], 1.2, INK)
    c.line([(top[0] + 8, top[1] + 5), (top[0] + 11, top[1] + 9)], 1.2, INK)


# ---------------------------------------------------------------------------
# Picture24: a snowman waving a twig arm while snow falls


def snowman(c, i, n):
    cx = 38
    # snowflakes drifting down
    # (the pattern repeats every 40 pixels down, and falls by one repeat per loop)
    flakes = []
    # (a flake's sideways drift depends only on its height, so the loop joins up)
    for k, (x0, y0) in enumerate(((10, 6), (66, 16), (12, 28), (64, 36))):
        for rep in range(4):
            y = y0 + rep * 40 + i * 40 / n - 20
            if -4 < y < 115:
                flakes.append((x0 + 6 * math.sin(TAU * y / 70 + k * 1.7), y))
    for x, y in flakes:
        for a in (0, 60, 120):
            p1 = rp(x + 3, y, a, x, y)
            p2 = rp(x - 3, y, a, x, y)
            c.line([p1, p2], 1.1, (120, 170, 230))
    # twig arms
    c.limb([(24, 64), (12, 56), (4, 50)], 2.4, BROWN, ow=1.2)
    c.limb([(12, 56), (9, 47)], 2.0, BROWN, ow=1.2)
    ang = -22 * wave(i, n)
    tip = rp(68, 43, ang, 52, 62)
    mid = rp(62, 52, ang, 52, 62)
    twig = rp(66, 48, ang, 52, 62)
    twig2 = rp(70, 52, ang, 52, 62)
    c.limb([(52, 62), mid, tip], 2.4, BROWN, ow=1.2)
    c.limb([twig, twig2], 2.0, BROWN, ow=1.2)
    c.circ(tip[0], tip[1], 3.6, RED)
    # three balls of snow, shaded on the lower right
    for y, r in ((96, 21), (64, 16), (35, 13)):
        pts = ellipse_pts(cx, y, r, r)
        c.fill(pts, WHITE)
        lay = c.layer()
        lay.ell(cx - r * 0.3, y - r * 0.3, r * 1.05, r * 1.05, ICE, ow=0)
        sh = c.layer()
        sh.fill(pts, ICE)
        sh.ell(cx - r * 0.22, y - r * 0.26, r * 1.0, r * 0.98, WHITE, ow=0)
        c.clip_paste(sh, pts)
        c.outline(pts)
    for y in (58, 68, 86, 98):
        c.circ(cx, y, 2.3 if y < 80 else 2.7, INK, ow=0)
    # scarf
    flap = 3 * wave(i, n, 0.3)
    c.limb([(cx + 6, 50), (cx + 10 + flap * 0.3, 60), (cx + 14 + flap, 70)], 6, RED)
    for v in (0.45, 0.75):
        a = (cx + 6 + 4 * v, 50 + 20 * v)
        c.line([(a[0] + flap * v * v - 1.6, a[1]), (a[0] + flap * v * v + 5.6, a[1] - 1)], 1.4, WHITE)
    c.poly(round_rect_pts(cx - 13, 45, cx + 13, 52, 3.5), RED)
    c.line([(cx - 4, 45.8), (cx - 4, 51.2)], 1.4, WHITE)
    c.line([(cx + 4, 45.8), (cx + 4, 51.2)], 1.4, WHITE)
    # face
    for s in (-1, 1):
        c.ell(cx + s * 5, 30.5, 2.4, 2.9, INK, ow=0)
        c.dot(cx + s * 5 - 0.8, 29.5, 0.8, WHITE)
    for k in range(5):
        a = math.radians(35 + 27.5 * k)
        c.dot(cx + 7 * math.cos(a), 37 + 4.5 * math.sin(a), 1.15, INK)
    c.poly([(cx - 1, 33), (cx + 13, 35.5), (cx - 1, 37.5)], ORANGE, ow=1.4)
    cheeks(c, [(cx - 8.5, 36), (cx + 9, 35)], 2.2)
    # top hat
    c.rrect(cx - 9, 8, cx + 9, 27, 2, INK, ow=0)
    c.rrect(cx - 9, 20, cx + 9, 25, 0.5, RED, ow=0)
    c.rrect(cx - 15, 25, cx + 15, 29, 2, INK, ow=0)
    c.line([(cx - 6, 11), (cx - 6, 18)], 1.6, SLATE)


# ---------------------------------------------------------------------------
# Picture21: a chef tossing a pancake


def chef(c, i, n):
    u = (i / n + 0.42) % 1.0
    fx = 57 - 4 * math.sin(TAU * u)
    fy = 80 - 44 * math.sin(math.pi * u)
    flip = 360 * u
    cx = 27
    # jacket
    body = round_rect_pts(7, 66, 49, 101, 12)
    c.poly(body, WHITE)
    c.line([(28, 72), (28, 98)], 1.2, GREY)
    for y in (80, 92):
        c.circ(22, y, 1.8, GREY, ow=0.9)
        c.circ(34, y, 1.8, GREY, ow=0.9)
    # neckerchief
    c.poly([(18, 64), (38, 64), (32, 72), (28, 76), (24, 72)], RED, ow=1.6)
    # the arm holding the pan
    c.limb([(44, 76), (50, 86), (55, 84)], 7, WHITE)
    c.circ(55.5, 84, 3.8, SKIN)
    c.line([(56, 84), (59, 82)], 3.4, INK)
    c.ell(61.5, 81.5, 7.5, 3.4, SLATE, ang=-6)
    c.line([(55.5, 79.5), (67.5, 78.5)], 1.4, GREY)
    # the other arm on the hip
    c.limb([(10, 76), (3, 88), (10, 96)], 7, WHITE)
    # head
    c.circ(cx, 48, 14, SKIN)
    eye(c, cx - 5, 44, 3.6, 4.4, look=(0.7, -0.8))
    eye(c, cx + 6, 44, 3.6, 4.4, look=(0.7, -0.8))
    c.line([(cx - 8, 38), (cx - 2, 37.5)], 1.4, INK)
    c.line([(cx + 3, 37.5), (cx + 9, 37)], 1.4, INK)
    open_mouth(c, cx + 1, 55.5, 9, 4, tongue=True, ow=1.2)
    mo = path(bez((cx + 1, 52), (cx - 4, 49), (cx - 10, 51.5), (cx - 12, 55)),
              bez((cx - 12, 55), (cx - 8, 54), (cx - 4, 55), (cx + 1, 54)),
              bez((cx + 1, 54), (cx + 5, 55), (cx + 10, 54), (cx + 13, 55)),
              bez((cx + 13, 55), (cx + 11, 51.5), (cx + 6, 49), (cx + 1, 52)))
    c.poly(mo, BROWN, ow=1.2)
    c.ell(cx + 1, 50, 3.2, 2.6, (255, 170, 140), ow=1.2)
    cheeks(c, [(cx - 9, 51), (cx + 10, 50)], 2.4)
    # hat
    c.rrect(cx - 12, 26, cx + 12, 36, 2, WHITE)
    for x, y, r in ((cx - 9, 20, 7.5), (cx + 9, 20, 7.5), (cx, 15, 9.5)):
        c.circ(x, y, r, WHITE)
    c.fill(round_rect_pts(cx - 10.5, 18, cx + 10.5, 26.5, 1), WHITE)
    c.line([(cx - 4, 27), (cx - 4, 34)], 1.0, GREY)
    c.line([(cx + 4, 27), (cx + 4, 34)], 1.0, GREY)
    # the pancake in the air
    ry = max(1.4, 4.5 * abs(math.cos(math.radians(flip))))
    c.ell(fx, fy, 8.5, ry, GOLD, ow=1.6, ang=-10 + 20 * math.sin(math.radians(flip)))
    if ry > 2.5:
        c.dot(fx - 2, fy - 0.3, 1.4, (200, 120, 30))
        c.dot(fx + 3, fy + 0.4, 1.0, (200, 120, 30))
    if fy < 70:
        c.line([(fx - 6, fy + 7), (fx - 8, fy + 12)], 1.2, INK)
        c.line([(fx + 6, fy + 7), (fx + 8, fy + 12)], 1.2, INK)


# ---------------------------------------------------------------------------
# Picture15: a wizard casting a sparkly spell


def wizard(c, i, n):
    cx = 33
    # robe
    robe = [(cx - 12, 58), (cx + 12, 58), (cx + 24, 102), (cx - 24, 102)]
    c.poly(robe, PURPLE)
    lay = c.layer()
    for x, y in ((cx - 14, 90), (cx + 10, 96), (cx + 16, 78)):
        lay.poly(star_pts(x, y, 4, 1.8), YELLOW, ow=1.0)
    c.clip_paste(lay, robe)
    c.outline(robe)
    # arm with wand; sparkles from its tip
    ang = 8 * wave(i, n)
    tip = rp(71, 38, ang, 56, 62)
    c.limb([(cx + 8, 66), (50, 68), (56, 62)], 8, PURPLE)
    c.line([(55, 63), tip], 3.6, INK)
    c.line([(55, 63), tip], 1.8, BROWN)
    c.circ(55, 63, 3.8, SKIN)
    c.poly(star_pts(tip[0], tip[1], 5.5, 2.4, ang=-90 + ang), YELLOW, ow=1.3)
    for k in range(4):
        a = math.radians(-150 + k * 45 + i * 30)
        d = 8 + ((i + k * 2) % n) * 2.2
        x, y = tip[0] + d * math.cos(a) * 0.9, tip[1] + d * math.sin(a)
        if 2 < x < 77 and 2 < y < 100:
            sparkle(c, x, y, 3.2 - (d - 8) * 0.15, (YELLOW, PINK, SKY, LIME)[k], ow=1.0)
    # beard and face
    beard = path(bez((cx - 13, 46), (cx - 16, 70), (cx - 4, 84), (cx, 90)),
                 bez((cx, 90), (cx + 4, 84), (cx + 16, 70), (cx + 13, 46)))
    c.circ(cx, 45, 12, SKIN)
    c.poly(beard, WHITE)
    c.line(bez((cx - 4, 62), (cx - 2, 72), (cx, 80)), 1.0, GREY)
    c.line(bez((cx + 5, 60), (cx + 4, 70), (cx + 1, 78)), 1.0, GREY)
    mo = path(bez((cx, 53), (cx - 5, 50), (cx - 11, 54)), bez((cx - 11, 54), (cx - 5, 57), (cx, 55)),
              bez((cx, 55), (cx + 5, 57), (cx + 11, 54)), bez((cx + 11, 54), (cx + 5, 50), (cx, 53)))
    c.poly(mo, WHITE, ow=1.4)
    smile(c, cx, 58, 6, 1.4, lw=1.3)
    happy_eye(c, cx - 5, 44, 3, w=1.5)
    happy_eye(c, cx + 5, 44, 3, w=1.5)
    c.line([(cx - 9, 39), (cx - 2, 40)], 2.6, WHITE)
    c.line([(cx + 2, 40), (cx + 9, 39)], 2.6, WHITE)
    c.circ(cx, 49, 3.4, (255, 170, 140), ow=1.3)
    # hat
    hat = path([(cx - 20, 37)], bez((cx - 12, 30), (cx - 4, 10), (cx + 2, 6), (cx + 14, 3)),
               bez((cx + 14, 3), (cx + 6, 12), (cx + 10, 28), (cx + 20, 37)))
    c.poly(hat, BLUE)
    lay = c.layer()
    lay.poly(star_pts(cx - 2, 26, 4.2, 1.8), YELLOW, ow=1.0)
    lay.poly(star_pts(cx + 6, 16, 2.8, 1.2), YELLOW, ow=1.0)
    lay.ell(cx + 10, 30, 3.2, 3.2, YELLOW, ow=1.0)
    lay.ell(cx + 11.6, 29, 2.6, 2.6, BLUE, ow=0)
    c.clip_paste(lay, hat)
    c.outline(hat)
    c.ell(cx, 37.5, 23, 4, NAVY)
    c.circ(cx + 14, 3, 2.4, YELLOW, ow=1.2)


# ---------------------------------------------------------------------------
# Picture22: a dog sitting with a bone in its mouth, wagging its tail


DOG = (240, 196, 120)
DOG_D = (150, 92, 46)
DOG_L = (255, 236, 200)


def dog(c, i, n):
    final = c
    c = c.layer()
    w = wave(i, n, 0.5 / n)
    # wagging tail
    ang = 28 * w
    tip = rp(98, 38, ang, 88, 62)
    mid = rp(96, 52, ang * 0.6, 88, 62)
    c.poly(ribbon_pts(bez((86, 64), mid, tip, n=12), (9, 4)), DOG)
    # back leg, body, front legs
    c.ell(78, 80, 14, 11, DOG)
    c.ell(88, 89, 9, 4.5, DOG_L)
    body = ellipse_pts(64, 68, 28, 18)
    c.fill(body, DOG)
    lay = c.layer()
    lay.ell(70, 60, 9, 7, DOG_D, ow=0)
    lay.ell(48, 76, 10, 9, DOG_L, ow=0)
    c.clip_paste(lay, body)
    c.outline(body)
    c.ell(78, 78, 13, 10, DOG)
    c.arc(78, 78, 10, 7, 200, 300, 1.3, INK)
    for x in (42, 56):
        c.limb([(x, 74), (x, 86)], 9, DOG)
        c.ell(x, 89, 7, 4.5, DOG_L)
        c.line([(x - 1.5, 87), (x - 1.5, 90)], 1.0, INK)
        c.line([(x + 1.5, 87), (x + 1.5, 90)], 1.0, INK)
    # collar
    c.poly(ribbon_pts(bez((22, 52), (36, 62), (52, 52)), 5, cap=False), RED)
    c.circ(37, 61, 3.4, YELLOW, ow=1.4)
    # ears (behind the head) and head
    hx, hy = 36, 36
    ear = 6 * w
    c.poly(rot([(hx - 16, hy - 14), (hx - 28, hy - 6), (hx - 26, hy + 14), (hx - 16, hy + 4)],
               ear, hx - 16, hy - 12), DOG_D)
    c.poly(rot([(hx + 16, hy - 14), (hx + 28, hy - 6), (hx + 26, hy + 14), (hx + 16, hy + 4)],
               -ear, hx + 16, hy - 12), DOG_D)
    head = ellipse_pts(hx, hy, 19, 17)
    c.fill(head, DOG)
    lay = c.layer()
    lay.ell(hx - 8, hy - 5, 8, 9, DOG_D, ow=0)
    c.clip_paste(lay, head)
    c.outline(head)
    eye(c, hx - 7, hy - 4, 4, 4.8, look=(0.3, 0.2))
    eye(c, hx + 7, hy - 4, 4, 4.8, look=(0.3, 0.2))
    c.line([(hx - 10, hy - 11), (hx - 4, hy - 12.5)], 1.4, INK)
    c.line([(hx + 4, hy - 12.5), (hx + 10, hy - 11)], 1.4, INK)
    # muzzle, nose and the bone held across the mouth
    c.ell(hx, hy + 9, 11, 8, DOG_L)
    bone = [(hx - 20, hy + 14), (hx + 20, hy + 14)]
    c.limb(bone, 4.5, WHITE)
    for x in (hx - 21, hx + 21):
        c.circ(x, hy + 11.5, 3.5, WHITE)
        c.circ(x, hy + 16.5, 3.5, WHITE)
    c.line([(hx - 18, hy + 14), (hx + 18, hy + 14)], 4.4, WHITE)
    c.line([(hx - 7, hy + 11), (hx - 3, hy + 13.5)], 1.3, INK)
    c.line([(hx + 7, hy + 11), (hx + 3, hy + 13.5)], 1.3, INK)
    c.ell(hx, hy + 5, 4.2, 3, INK, ow=0)
    c.dot(hx - 1.3, hy + 4, 1.0, WHITE)
    cheeks(c, [(hx - 13, hy + 5), (hx + 13, hy + 5)], 2.6)
    final.turned(c, 0, 0, 0, dx=-3)


# ---------------------------------------------------------------------------
# Picture20: a frog jumping from its lily pad


FROG = (96, 200, 84)
FROG_L = (196, 240, 140)


def frog(c, i, n):
    u = i / n
    if 0.1 <= u <= 0.8:
        lift = 20 * math.sin(math.pi * (u - 0.1) / 0.7)
    else:
        lift = 0.0
    squash = 1.0
    if i in (1, n - 1):
        squash = 0.9
    air = lift > 2
    cx, base = 52, 70
    # water and lily pad
    for x, y, r in ((12, 74, 9), (93, 75, 8)):
        c.arc(x, y, r, r * 0.35, 20, 160, 1.4, BLUE)
        c.arc(x, y, r * 0.55, r * 0.2, 30, 150, 1.4, BLUE)
    c.poly(ellipse_pts(cx, 72, 30, 6.5, a0=20, a1=340) + [(cx, 72)], (90, 176, 80))
    c.line([(cx - 18, 71), (cx - 4, 72)], 1.0, DARKGREEN)
    if air:
        c.ell(cx, 72, 14 - lift * 0.3, 2.4, (60, 140, 60), ow=0)
    y = base - lift
    sq = squash

    def Y(v):
        return y - (y - v) * sq

    # legs
    if air:
        for s in (-1, 1):
            c.limb([(cx + s * 12, Y(y - 12)), (cx + s * 20, Y(y - 4)), (cx + s * 27, y + 7)], 6, FROG)
            c.poly([(cx + s * 27, y + 5), (cx + s * 35, y + 11), (cx + s * 22, y + 12)], FROG, ow=1.6)
    else:
        for s in (-1, 1):
            c.ell(cx + s * 18, Y(y - 8), 10, 8, FROG)
            c.poly([(cx + s * 20, y - 2), (cx + s * 32, y + 1), (cx + s * 22, y + 2)], FROG, ow=1.6)
    # body and belly
    c.ell(cx, Y(y - 12), 19, 13 * sq, FROG)
    c.ell(cx, Y(y - 10), 11, 9 * sq, FROG_L, ow=0)
    # arms
    if air:
        for s in (-1, 1):
            c.limb([(cx + s * 14, Y(y - 18)), (cx + s * 24, Y(y - 30))], 5, FROG)
            c.circ(cx + s * 25, Y(y - 31), 3.4, FROG)
    else:
        for s in (-1, 1):
            c.limb([(cx + s * 9, Y(y - 12)), (cx + s * 10, y - 1)], 5, FROG)
            c.ell(cx + s * 11, y, 5, 2.6, FROG, ow=1.6)
    # head with its bulging eyes
    hy = Y(y - 28)
    for s in (-1, 1):
        c.circ(cx + s * 11, hy - 10 * sq, 8.5, FROG)
    c.ell(cx, hy, 23, 12 * sq, FROG)
    for s in (-1, 1):
        c.fill(ellipse_pts(cx + s * 11, hy - 10 * sq, 7.4, 7.4), FROG)
        eye(c, cx + s * 11, hy - 10 * sq, 5.4, 5.4 * (1 if sq == 1 else 0.85),
            look=(0.0, -0.8 if lift > 10 else 0.3), ow=1.3)
    if air and lift > 10:
        open_mouth(c, cx, hy + 1, 20, 5, tongue=True, ow=1.5)
    else:
        c.line(bez((cx - 15, hy), (cx, hy + 9), (cx + 15, hy)), 1.7, INK)
    cheeks(c, [(cx - 15, hy + 3), (cx + 15, hy + 3)], 3)
    for s in (-1, 1):
        c.dot(cx + s * 2.5, hy - 4, 0.9, INK)


# ---------------------------------------------------------------------------
# Picture19: a crab snapping its claws and stepping sideways


CRAB = (240, 76, 60)
CRAB_D = (196, 44, 40)


def crab(c, i, n):
    final = c
    c = c.layer()
    dx = 2.0 * wave(i, n)
    cx = 35 + dx
    snap = 0.5 + 0.5 * cwave(i, n, 0.0)       # 1 = open
    # legs, stepping
    for s in (-1, 1):
        for k in range(3):
            step = 2.0 * wave(i, n, k / 3 + (0.5 if s > 0 else 0))
            x0 = cx + s * (10 + k * 3)
            c.limb([(x0, 34), (x0 + s * 7, 34 - step * 0.5), (x0 + s * 10 + step, 45)], 2.2, CRAB_D, ow=1.2)
    # arms and claws
    for s in (-1, 1):
        ax, ay = cx + s * 23, 16
        c.limb([(cx + s * 12, 30), (cx + s * 20, 26), (ax, ay + 4)], 3.4, CRAB, ow=1.3)
        # a round claw with a notch that opens and shuts
        gap = 14 + 40 * snap
        mid = -90 + s * 28
        claw = [(ax, ay)] + ellipse_pts(ax, ay, 8, 8, a0=mid + gap / 2, a1=mid + 360 - gap / 2, n=36)
        c.poly(claw, CRAB, ow=1.3)
        c.dot(ax - s * 3.5, ay + 2.5, 1.1, WHITE)
    # body
    c.ell(cx, 32, 17, 10.5, CRAB, ow=1.6)
    c.arc(cx, 28, 12, 4, 200, 340, 1.0, CRAB_D)
    # eye stalks
    for s in (-1, 1):
        c.limb([(cx + s * 4, 24), (cx + s * 6, 13)], 2.0, CRAB, ow=1.2)
        eye(c, cx + s * 6.5, 10, 4, 4.4, look=(0.4 * math.copysign(1, dx) if abs(dx) > 0.5 else 0.0, 0.2),
            ow=1.2, pupil=0.5)
    c.line(bez((cx - 5, 33), (cx, 37), (cx + 5, 33)), 1.3, INK)
    cheeks(c, [(cx - 9, 33), (cx + 9, 33)], 2.0)
    final.turned(c, 0, 0, 0, dy=-2)


# ---------------------------------------------------------------------------
# Picture16: a cactus dancing in its pot


CACTUS = (92, 196, 96)


def cactus(c, i, n):
    sway = 9 * wave(i, n)
    up = i % 2 == 0
    # a music note floating by
    ny = 41 - (i % 4) * 3
    c.line([(8, ny), (8, ny - 11), (14, ny - 13)], 1.5, INK)
    c.ell(6, ny, 3, 2.2, INK, ow=0, ang=-20)
    if i % 4 in (0, 1):
        c.line([(14, ny - 13), (14, ny - 3)], 1.5, INK)
        c.ell(12, ny - 3, 3, 2.2, INK, ow=0, ang=-20)
    lay = c.layer()
    cx = 30
    # arms, alternately up and down
    la = [(cx - 8, 60), (cx - 19, 60), (cx - 20, 48 if up else 70)]
    ra = [(cx + 8, 54), (cx + 19, 54), (cx + 20, 66 if up else 42)]
    lay.limb(la, 8, CACTUS)
    lay.limb(ra, 8, CACTUS)
    body = round_rect_pts(cx - 11, 26, cx + 11, 84, 11)
    lay.fill(body, CACTUS)
    stripes = lay.layer()
    for x in (cx - 5, cx + 5):
        stripes.line([(x, 30), (x, 84)], 1.1, DARKGREEN)
    lay.clip_paste(stripes, body)
    lay.outline(body)
    for x, y in ((cx - 8, 72), (cx + 8, 68), (cx - 7, 40), (cx + 8, 44), (la[2][0] - 3, la[2][1] + 2),
                 (ra[2][0] + 3, ra[2][1] + 2)):
        lay.line([(x, y), (x + (2 if x > cx else -2), y - 1.5)], 1.0, INK)
    # face
    happy_eye(lay, cx - 5, 44, 3, w=1.5)
    happy_eye(lay, cx + 5, 44, 3, w=1.5)
    open_mouth(lay, cx, 51, 8, 3.6, tongue=True, ow=1.3)
    cheeks(lay, [(cx - 8, 49), (cx + 8, 49)], 2.2)
    # flower on top
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        lay.circ(cx + 5 * math.cos(a), 25.5 + 5 * math.sin(a), 3.4, PINK, ow=1.3)
    lay.circ(cx, 25.5, 2.6, YELLOW, ow=1.2)
    c.turned(lay, sway, cx, 84)
    # pot
    c.poly([(cx - 12, 82), (cx + 12, 82), (cx + 9, 93), (cx - 9, 93)], (216, 106, 60))
    c.rrect(cx - 14, 78, cx + 14, 85, 2, (236, 130, 76))
    # dance marks
    for s in (-1, 1):
        c.line([(cx + s * 17, 90), (cx + s * 22, 88)], 1.2, INK)
        c.line([(cx + s * 16, 87), (cx + s * 21, 83)], 1.2, INK)


# ---------------------------------------------------------------------------
# Picture14: a cheeky ghost saying boo, with a small bat (a single frame)


GHOST = (252, 252, 255)


def ghost(c, i, n):
    # bat
    bx, by = 27, 13
    wing = [(bx, by), (bx - 4, by - 5), (bx - 8, by - 3), (bx - 10, by + 2), (bx - 6, by + 0.5),
            (bx - 4, by + 3)]
    c.poly(wing, PURPLE, ow=1.2)
    c.poly([(2 * bx - x, y) for x, y in wing], PURPLE, ow=1.2)
    c.circ(bx, by, 3.4, PURPLE, ow=1.2)
    c.poly([(bx - 3, by - 2), (bx - 2.4, by - 6), (bx - 0.6, by - 3)], PURPLE, ow=1.0)
    c.poly([(bx + 3, by - 2), (bx + 2.4, by - 6), (bx + 0.6, by - 3)], PURPLE, ow=1.0)
    c.dot(bx - 1.2, by - 0.5, 0.9, YELLOW)
    c.dot(bx + 1.2, by - 0.5, 0.9, YELLOW)
    cx = 62
    # body with its wavy hem, and arms raised to say boo
    hem = []
    for k in range(4):
        x0 = cx + 22 - k * 11
        low = 77 if k % 2 == 0 else 73
        hem += bez((x0, 68), (x0 - 3, low), (x0 - 8, low), (x0 - 11, 68), n=8)
    body = path(ellipse_pts(cx, 30, 20, 24, a0=180, a1=360, n=50), [(cx + 21, 52)], hem, [(cx - 21, 52)])
    arms = [("limb", [(cx + s * 14, 46), (cx + s * 23, 38), (cx + s * 23, 30)], 8) for s in (-1, 1)]
    c.union([body] + arms, GHOST)
    lay = c.layer()
    lay.ell(cx + 16, 54, 9, 30, ICE, ow=0)
    c.clip_paste(lay, body, inset=1.0)
    # face
    for s in (-1, 1):
        c.ell(cx + s * 8, 27, 4.2, 6.2, INK, ow=0)
        c.dot(cx + s * 8 - 1.4, 24.5, 1.5, WHITE)
    c.line([(cx - 12, 18), (cx - 5, 19)], 1.5, INK)
    c.line([(cx + 5, 19), (cx + 12, 18)], 1.5, INK)
    o_mouth(c, cx, 41, 6, 7.5)
    cheeks(c, [(cx - 13, 35), (cx + 13, 35)], 3)


# ---------------------------------------------------------------------------
# Picture13: a long-necked dinosaur munching a leaf, wagging its tail


DINO = (52, 196, 186)
DINO_D = (28, 150, 150)
DINO_L = (200, 246, 226)


def dino(c, i, n):
    final = c
    c = c.layer()
    w = wave(i, n)
    bob = 1.5 * wave(i, n, 0.25)
    hx, hy = 22, 18 + bob
    # back plates and the legs on the far side
    for x in (52, 62, 72, 82):
        y = 76 - 18 * math.sqrt(1 - ((x - 68) / 30.0) ** 2)
        c.poly([(x - 5, y + 4), (x + 1, y - 7), (x + 5, y + 4)], ORANGE, ow=1.4)
    for x in (50, 86):
        c.limb([(x, 84), (x, 98)], 10, DINO_D)
        c.ell(x, 99, 6.5, 3, DINO_D)
    # one outline round tail, body, front legs, neck and head
    ang = 8 * w
    tail = bez((92, 76), (105, 84), rp(110, 70, ang, 100, 80), rp(113, 59, ang, 100, 80), n=16)
    body = ellipse_pts(68, 76, 30, 18)
    neck = bez((52, 72), (34, 66), (24, 44), (hx + 2, hy + 6), n=16)
    head = ellipse_pts(hx, hy, 14, 10.5)
    legs = [("limb", [(x, 86), (x, 99)], 10) for x in (42, 76)]
    feet = [ellipse_pts(x, 100, 7, 3) for x in (42, 76)]
    c.union([ribbon_pts(tail, (16, 3)), body, ribbon_pts(neck, (20, 12), cap=False), head] + legs + feet, DINO)
    lay = c.layer()
    lay.ell(64, 90, 26, 8, DINO_L, ow=0)
    for x, y, r in ((62, 68, 4.5), (76, 66, 3.5), (87, 73, 3), (52, 74, 3)):
        lay.ell(x, y, r, r * 0.8, YELLOW, ow=0)
    c.clip_paste(lay, body, inset=1.0)
    for x in (42, 76):
        c.line([(x - 5, 92), (x + 5, 92)], 1.2, DINO_D)
        for t in (-3, 0, 3):
            c.dot(x + t, 101, 0.9, INK)
    lay = c.layer()
    for k in range(4):
        y = 42 + k * 7
        lay.line([(16, y + 2), (38, y - 2)], 1.0, DINO_D)
    c.clip_paste(lay, ribbon_pts(neck, (16, 8), cap=False))
    # face
    c.ell(hx - 6, hy + 3.5, 8, 6, DINO_L, ow=0)
    lang = 10 * wave(i, n, 0.1)
    piv = (hx - 10, hy + 6)
    leaf = rot(ellipse_pts(hx - 16, hy + 8, 6.5, 3), lang - 20, *piv)
    c.line([piv, rp(hx - 12, hy + 7, lang - 20, *piv)], 1.2, DARKGREEN)
    c.poly(leaf, LIME, ow=1.4)
    c.line([rp(hx - 11, hy + 7, lang - 20, *piv), rp(hx - 21, hy + 9, lang - 20, *piv)], 1.0, DARKGREEN)
    c.line(bez((hx - 10, hy + 5.5), (hx - 4, hy + 8), (hx + 2, hy + 4)), 1.4, INK)
    lid = {5: 0.6, 6: 1.0}.get(i, 0.0)
    eye(c, hx + 1, hy - 3, 4.2, 4.8, look=(-0.5, 0.1), lid=lid, skin=DINO)
    c.dot(hx - 11, hy - 1, 0.9, INK)
    cheeks(c, [(hx + 6, hy + 3.5)], 2.4)
    final.turned(c, 0, 0, 0, dy=-3)


# ---------------------------------------------------------------------------
# Picture12: a kid superhero, fist in the air, cape flapping


def hero(c, i, n):
    cx = 56
    ph = TAU * i / n
    # cape, its hem rippling in the wind
    right = [(74 + 2 * math.sin(ph + k * 0.9), 44 + k * 8) for k in range(6)]
    hem = [(88 + 5 * math.sin(ph - 1.2), 86)]
    for k in range(6):
        x = 88 - k * 8
        hem.append((x, 88 + 4 * math.sin(ph + k * 1.1)))
    cape = [(cx - 12, 42), (cx + 12, 42)] + [(x + 6 + k * 2.2, y) for k, (x, y) in enumerate(right)] + hem \
        + [(cx - 18, 86)]
    c.poly(cape, RED)
    c.line([(cx + 8, 50), (82, 80)], 1.2, DARKRED)
    # legs and boots
    for s in (-1, 1):
        c.limb([(cx + s * 6, 68), (cx + s * 8, 84)], 8, BLUE)
        c.poly(round_rect_pts(cx + s * 8 - 6, 80, cx + s * 8 + 6 + s * 3, 92, 3.5), RED)
    # body
    c.rrect(cx - 13, 42, cx + 13, 72, 7, BLUE)
    c.rrect(cx - 13, 63, cx + 13, 68, 1, YELLOW, ow=1.4)
    c.poly([(cx - 7, 47), (cx + 7, 47), (cx + 7, 55), (cx, 60), (cx - 7, 55)], YELLOW, ow=1.4)
    c.poly([(cx + 1.5, 48.5), (cx - 3, 54), (cx, 54), (cx - 1.5, 58.5), (cx + 3.5, 52.5), (cx + 0.5, 52.5)],
           RED, ow=0.8)
    # arm on the hip
    c.limb([(cx - 11, 46), (cx - 22, 56), (cx - 13, 64)], 7, BLUE)
    c.circ(cx - 13, 64, 4, SKIN)
    # arm raised, fist in the air
    lift = 2 * wave(i, n)
    c.limb([(cx + 11, 46), (cx + 22, 34), (cx + 24, 18 + lift)], 7, BLUE)
    c.rrect(cx + 19, 10 + lift, cx + 29, 20 + lift, 3.5, SKIN)
    c.rrect(cx + 18.5, 19 + lift, cx + 29.5, 23 + lift, 1.5, RED, ow=1.5)
    # head
    c.circ(cx, 27, 16, SKIN)
    hair = path(ellipse_pts(cx, 27, 16.5, 16.5, a0=180, a1=360, n=30),
                [(cx + 14, 20), (cx + 6, 17), (cx + 2, 21), (cx - 4, 16), (cx - 10, 20), (cx - 15, 24)])
    c.poly(hair, (90, 52, 30))
    c.poly([(cx - 3, 11), (cx + 6, 4), (cx + 4, 12)], (90, 52, 30), ow=1.6)
    mask = path(bez((cx - 16, 24), (cx, 19), (cx + 16, 24)), bez((cx + 16, 24), (cx + 16, 33), (cx + 4, 32)),
                bez((cx + 4, 32), (cx, 30), (cx - 4, 32)), bez((cx - 4, 32), (cx - 16, 33), (cx - 16, 24)))
    c.poly(mask, BLUE, ow=1.6)
    for s in (-1, 1):
        c.ell(cx + s * 7, 27.5, 3.6, 2.8, WHITE, ow=0)
        c.dot(cx + s * 7 + 0.8, 27.5, 1.7, INK)
    c.poly(path(bez((cx - 7, 35), (cx, 37), (cx + 8, 34)), bez((cx + 8, 34), (cx + 5, 42), (cx - 5, 41), (cx - 7, 35))),
           WHITE, ow=1.4)
    cheeks(c, [(cx - 11, 35), (cx + 11, 34)], 2.6)


# ---------------------------------------------------------------------------
# Picture10: a furry monster munching a cookie


MON = (186, 96, 226)
MON_D = (134, 60, 184)
MON_L = (222, 160, 250)


def monster(c, i, n):
    chomp = 0.5 + 0.5 * cwave(i, n)          # 1 = mouth wide open
    cx = 64
    # crumbs flying
    crumbs = []
    for k in range(3):
        t = (i / n + k / 3) % 1.0
        crumbs.append((40 + 3 * k - 2 * t, 70 + t * 24))
    # feet
    c.ell(cx - 12, 95, 9, 4.5, MON_D)
    c.ell(cx + 12, 95, 9, 4.5, MON_D)
    # horns, furry body with spots
    for s in (-1, 1):
        c.poly(ribbon_pts(bez((cx + s * 14, 34), (cx + s * 22, 24), (cx + s * 20, 14)), (8, 2)), CREAM, ow=1.6)
    fur = zigzag_pts(cx, 60, 29, 35, 26, 0.09, phase=0.5 * (i % 2))
    c.poly(fur, MON)
    c.ell(cx, 76, 16, 14, MON_L, ow=0)
    for x, y, r in ((cx + 16, 44, 3), (cx + 19, 60, 2.4), (cx - 17, 82, 2.6), (cx + 16, 80, 2.2)):
        c.ell(x, y, r, r, LIME, ow=0)
    # eyes on top, one looking the other way
    eye(c, cx - 8, 33, 9, 9.5, look=(-0.6, 0.5))
    eye(c, cx + 10, 31, 7, 7.5, look=(-0.7, 0.4 + 0.3 * chomp))
    # mouth opening and shutting
    mh = 4 + 14 * chomp
    mouth = path(bez((cx - 18, 50), (cx, 46), (cx + 18, 50)),
                 bez((cx + 18, 50), (cx + 16, 50 + mh * 1.3), (cx - 16, 50 + mh * 1.3), (cx - 18, 50)))
    c.fill(mouth, MOUTH)
    lay = c.layer()
    lay.ell(cx + 2, 50 + mh * 1.05, 10, mh * 0.45, TONGUE, ow=0)
    for x in (cx - 10, cx + 8):
        lay.poly([(x - 3, 47), (x + 3, 47), (x, 53)], WHITE, ow=1.0)
    c.clip_paste(lay, mouth)
    c.outline(mouth, 1.8)
    # arm holding the cookie up to the mouth
    ck = (cx - 20.5 + 4 * chomp, 57 + 4 * chomp)
    c.limb([(cx - 22, 72), (cx - 26, 64), (ck[0] - 2, ck[1] + 5)], 7, MON)
    bite = ellipse_pts(ck[0], ck[1], 10, 10, a0=-20, a1=290, n=40)
    notch = [ck[0] + 7, ck[1] - 6]
    cookie = bite + ellipse_pts(notch[0], notch[1], 4.5, 4.5, a0=270, a1=90, n=8)[::-1]
    c.poly(cookie, TAN, ow=1.6)
    for dx, dy in ((-4, -3), (2, 3), (-3, 5), (4, -1), (-6, 2)):
        c.ell(ck[0] + dx, ck[1] + dy, 1.6, 1.3, BROWN, ow=0)
    c.ell(ck[0] - 1, ck[1] + 8.5, 4, 3, MON, ow=1.4)
    for k, (x, y) in enumerate(crumbs):
        c.ell(x, y, 1.9, 1.5, TAN, ow=1.0, ang=40 * k)


# ---------------------------------------------------------------------------
# Picture9: a pig flying on little wings


PIG = (255, 170, 196)
PIG_D = (236, 120, 156)


def pig(c, i, n):
    bob = 2.5 * wave(i, n)
    flap = cwave(i, n)                  # 1 = wings up
    y = 32 + bob
    # cloud
    for x, yy, r in ((8, 46, 6), (16, 43, 8), (25, 46, 6)):
        c.circ(x, yy, r, WHITE, ow=1.4)
    c.fill(round_rect_pts(3, 44, 30, 50.5, 3), WHITE)
    # far wing
    def wing(x0, y0, col, scale):
        a = 55 - 70 * (0.5 + 0.5 * flap)
        pts = path(bez((x0 + 3, y0), (x0 + 4, y0 - 12 * scale), (x0 - 4, y0 - 20 * scale)),
                   bez((x0 - 4, y0 - 20 * scale), (x0 - 8, y0 - 14 * scale), (x0 - 9, y0 - 12 * scale)),
                   bez((x0 - 9, y0 - 12 * scale), (x0 - 14, y0 - 10 * scale), (x0 - 13, y0 - 6 * scale)),
                   bez((x0 - 13, y0 - 6 * scale), (x0 - 18, y0 - 4 * scale), (x0 - 14, y0)))
        pts = rot(pts, -a, x0, y0)
        c.poly(pts, col, ow=1.5)
        for d in (-4, -8):
            c.line(rot([(x0 + d + 1, y0 - 2), (x0 + d - 1, y0 - 9 * scale)], -a, x0, y0), 1.0, GREY)

    wing(48, y - 11, (220, 228, 242), 0.9)
    # legs
    for x, d in ((34, 0), (40, 1), (54, 0), (60, 1)):
        c.limb([(x, y + 8), (x - 1 + 1.5 * wave(i, n, d * 0.5), y + 17)], 4.2, PIG_D if d else PIG, ow=1.4)
    # curly tail
    c.line(bez((21, y - 2), (14, y - 8), (12, y + 2), (18, y + 1)), 3.2, INK)
    c.line(bez((21, y - 2), (14, y - 8), (12, y + 2), (18, y + 1)), 1.4, PIG)
    # body and head
    c.ell(42, y, 22, 14, PIG)
    c.ell(64, y - 6, 13, 12, PIG)
    c.poly([(58, y - 16), (62, y - 24), (66, y - 15)], PIG, ow=1.5)
    c.poly([(66, y - 16), (72, y - 22), (72, y - 13)], PIG_D, ow=1.5)
    c.ell(76, y - 3, 4.5, 5.5, PIG_D, ow=1.6)
    c.ell(75.5, y - 5, 0.9, 1.5, INK, ow=0)
    c.ell(77.5, y - 1.5, 0.9, 1.5, INK, ow=0)
    eye(c, 66, y - 9, 3.2, 3.8, look=(0.6, -0.2), ow=1.2)
    c.line(bez((64, y + 0), (67, y + 3.5), (71, y + 1.5)), 1.4, INK)
    cheeks(c, [(60, y - 1)], 2.4)
    # near wing
    wing(42, y - 10, WHITE, 1.0)


# ---------------------------------------------------------------------------
# Picture8: a startled chicken jumping, feathers flying


def chicken(c, i, n):
    h = 7 * (0.5 + 0.5 * cwave(i, n))          # frame 0 at the top of the jump
    flap = cwave(i, n, 0.1)
    cx, y = 42, 48 - h
    # "!" above it
    c.rrect(76, 6, 82, 20, 3, RED, ow=1.5)
    c.circ(79, 26, 3.2, RED, ow=1.5)
    # floating feathers
    for k, (fx, fy) in enumerate(((12, 14), (70, 38), (16, 60), (78, 60))):
        yy = fy + ((i + k * 3) % n) * 1.2
        ang = 30 * math.sin(TAU * (i / n + k / 4))
        c.poly(rot(ellipse_pts(fx, yy, 6, 2.8), ang, fx, yy), WHITE, ow=1.3)
        c.line(rot([(fx - 7, yy + 0.5), (fx + 4, yy)], ang, fx, yy), 1.0, INK)
    # legs
    for s in (-1, 1):
        lx = cx + s * 7
        c.line([(lx, y + 14), (lx, y + 24)], 2.2, ORANGE)
        for d in (-4, 0, 4):
            c.line([(lx, y + 24), (lx + d, y + 28)], 1.8, ORANGE)
    # wings flapping
    for s in (-1, 1):
        a = s * (20 + 30 * flap)
        wpt = rot([(cx + s * 14, y), (cx + s * 30, y - 10), (cx + s * 28, y - 4), (cx + s * 32, y - 2),
                   (cx + s * 26, y + 4), (cx + s * 28, y + 6), (cx + s * 16, y + 10)], -a, cx + s * 14, y + 4)
        c.poly(wpt, WHITE, ow=1.8)
    # comb, then head and body as one white shape
    for k, (dx, r) in enumerate(((-5, 4), (0, 5), (5, 4))):
        c.circ(cx + dx, y - 30, r, RED, ow=1.6)
    c.union([ellipse_pts(cx, y + 2, 18, 16), ellipse_pts(cx, y - 18, 13, 13),
             round_rect_pts(cx - 12, y - 14, cx + 12, y, 5)], WHITE)
    eye(c, cx - 6, y - 21, 5, 5.5, look=(0, 0), pupil=0.3, ow=1.3)
    eye(c, cx + 6, y - 21, 5, 5.5, look=(0, 0), pupil=0.3, ow=1.3)
    c.line([(cx - 10, y - 30), (cx - 4, y - 27)], 1.4, INK)
    c.line([(cx + 4, y - 27), (cx + 10, y - 30)], 1.4, INK)
    c.poly([(cx - 4, y - 15), (cx + 4, y - 15), (cx, y - 19.5)], ORANGE, ow=1.3)
    c.poly([(cx - 3.5, y - 13), (cx + 3.5, y - 13), (cx, y - 7)], ORANGE, ow=1.3)
    c.ell(cx + 2.5, y - 5, 2.6, 3.6, RED, ow=1.3)
    # shock marks
    for s in (-1, 1):
        c.line([(cx + s * 15, y - 34), (cx + s * 19, y - 39)], 1.5, INK)
        c.line([(cx + s * 18, y - 28), (cx + s * 24, y - 30)], 1.5, INK)


# ---------------------------------------------------------------------------
# Picture5: a penguin wobbling on ice skates


def penguin(c, i, n):
    wob = 4.5 * wave(i, n)
    cx = 49
    # ice
    c.ell(cx - 2, 114, 21, 4.5, ICE, ow=1.4, oc=SKY)
    c.line([(cx - 16, 114), (cx - 6, 113)], 1.0, SKY)
    c.line([(cx + 4, 115), (cx + 12, 114)], 1.0, SKY)
    lay = c.layer()
    # skates
    for s in (-1, 1):
        x = cx + s * 9
        lay.line([(x - 7, 110.5), (x + 7, 110.5)], 1.8, SLATE)
        lay.line([(x - 8, 108.5), (x - 7, 110.5)], 1.8, SLATE)
        lay.rrect(x - 6, 100, x + 6, 108, 2.5, WHITE, ow=1.6)
        lay.line([(x - 3, 103), (x + 3, 103)], 1.0, RED)
    # flippers out for balance
    lay.poly(ribbon_pts(bez((cx - 18, 58), (cx - 30, 56), (cx - 40, 48)), (9, 4)), NAVY)
    lay.poly(ribbon_pts(bez((cx + 16, 58), (cx + 19, 64), (cx + 18, 76)), (8, 4)), NAVY)
    # body
    lay.ell(cx, 70, 21, 32, NAVY)
    lay.ell(cx, 76, 14, 24, WHITE, ow=0)
    # head and face
    lay.circ(cx, 34, 16, NAVY)
    lay.ell(cx - 5.5, 36, 7.5, 8.5, WHITE, ow=0)
    lay.ell(cx + 5.5, 36, 7.5, 8.5, WHITE, ow=0)
    lay.fill([(cx - 8, 40), (cx + 8, 40), (cx + 10, 44), (cx - 10, 44)], WHITE)
    eye(lay, cx - 5, 34, 3.6, 4.4, look=(0.2 * wob / 7, 0.2), ow=1.2)
    eye(lay, cx + 5, 34, 3.6, 4.4, look=(0.2 * wob / 7, 0.2), ow=1.2)
    lay.poly([(cx - 4, 40), (cx + 4, 40), (cx, 45)], ORANGE, ow=1.3)
    cheeks(lay, [(cx - 10, 41), (cx + 10, 41)], 2.2)
    # scarf
    lay.poly(ribbon_pts(bez((cx - 14, 48), (cx, 53), (cx + 14, 48)), 6, cap=False), RED)
    lay.poly(ribbon_pts([(cx + 8, 51), (cx + 12, 60), (cx + 14, 66)], (6, 5)), RED)
    lay.line([(cx + 9, 60), (cx + 15, 59)], 1.2, WHITE)
    # bobble hat
    hat = path(ellipse_pts(cx, 28, 15.5, 14, a0=180, a1=360, n=30), [(cx + 15.5, 28), (cx - 15.5, 28)])
    lay.poly(hat, SKY)
    lay.rrect(cx - 16.5, 24, cx + 16.5, 30, 3, WHITE, ow=1.5)
    lay.circ(cx, 12, 4.5, YELLOW, ow=1.5)
    c.turned(lay, wob, cx, 111)
    # wobble marks
    s = 1 if wob > 0 else -1
    for k in range(2):
        c.arc(cx, 76, 28 + k * 3.5, 28 + k * 3.5, -90 - s * 58 - 8, -90 - s * 58 + 8, 1.3, INK)


# ---------------------------------------------------------------------------
# Picture4: an octopus waving several arms at once


OCTO = (255, 120, 96)
OCTO_D = (226, 86, 70)


def octopus(c, i, n):
    cx, cy = 40, 32
    ph = TAU * i / n
    # bubbles
    for k, (bx, by) in enumerate(((70, 60), (9, 30))):
        yy = by - ((i + 3 * k) % n) * 2.5
        c.circ(bx, yy, 2.6 - k * 0.6, ICE, ow=1.1, oc=SKY)
    # arms: six hanging and waving, the first raised to say hello
    arms = []
    for k in range(6):
        x0 = cx - 14 + k * 5.6
        spread = (k - 2.5) * 8
        pts = []
        for j in range(9):
            t = j / 8
            x = x0 + spread * t + 4 * math.sin(ph + k * 1.3 + t * 3) * t
            y = cy + 12 + 30 * t - 4 * t * t
            pts.append((x, y))
        if k == 5:
            sw = 1.5 + 3.5 * math.sin(ph)
            pts = bez((cx + 14, cy + 10), (cx + 30, cy + 12), (cx + 32 + sw, cy - 2),
                      (cx + 27 + sw * 1.5, cy - 10), n=8)
            pts.append((cx + 23 + sw * 1.5, cy - 9))
        arms.append(pts)
    for k in (1, 3, 0, 2, 4, 5):
        c.poly(ribbon_pts(arms[k], (8, 3)), OCTO_D if k in (1, 3) else OCTO, ow=1.8)
    for k in (0, 4):
        for j in (3, 5):
            px, py = arms[k][j]
            c.dot(px, py, 1.2, ROSE)
    # head
    c.ell(cx, cy, 21, 19, OCTO)
    c.ell(cx - 8, cy - 10, 5, 3.2, (255, 170, 150), ow=0, ang=-30)
    eye(c, cx - 8, cy + 1, 5.5, 6.5, look=(0.4, 0.1))
    eye(c, cx + 8, cy + 1, 5.5, 6.5, look=(0.4, 0.1))
    open_mouth(c, cx, cy + 10, 9, 3.6, ow=1.4)
    cheeks(c, [(cx - 14, cy + 8), (cx + 14, cy + 8)], 2.8)


# ---------------------------------------------------------------------------
# Picture1: a giraffe chewing a leaf at the top of its long neck


GIR = (255, 204, 86)
GIR_D = (196, 120, 48)


def giraffe(c, i, n):
    tilt = 5 * wave(i, n)
    chew = i % 2
    # neck with its patches and mane
    neck = bez((62, 132), (60, 100), (56, 70), (58, 40), n=18)
    mane = ribbon_pts([(p[0] + 10.5, p[1]) for p in neck][:-1] + [(neck[-1][0] + 7, neck[-1][1] - 4)], 5, cap=False)
    c.poly(mane, GIR_D, ow=1.6)
    nk = ribbon_pts(neck, (22, 14), cap=False)
    c.fill(nk, GIR)
    lay = c.layer()
    for x, y, r in ((54, 112, 5), (66, 104, 4.5), (58, 92, 4), (52, 76, 3.5), (63, 78, 3.5), (58, 60, 3.5),
                    (64, 124, 4.5), (51, 126, 3.5), (54, 50, 2.5)):
        lay.poly(zigzag_pts(x, y, r, r * 1.1, 4, 0.25, phase=0.5), GIR_D, ow=0)
    c.clip_paste(lay, nk, inset=1.0)
    c.outline(nk)
    # the head, tilting
    lay = c.layer()
    hx, hy = 59.5, 27
    for s in (-1, 1):
        lay.limb([(hx + s * 5, hy - 10), (hx + s * 6, hy - 20)], 3, GIR_D, ow=1.4)
        lay.circ(hx + s * 6, hy - 21, 3, (140, 80, 30), ow=1.3)
        ear = rot(ellipse_pts(hx + s * 13, hy - 10, 4.6, 2.6), s * 40, hx + s * 10, hy - 8)
        lay.poly(ear, GIR, ow=1.5)
        lay.ell(hx + s * 13, hy - 10, 2.2, 1, PINK, ow=0, ang=s * 40)
    lay.ell(hx, hy - 2, 13, 12.5, GIR)
    lay.ell(hx - 6, hy - 9, 2.6, 2.2, GIR_D, ow=0)
    lay.ell(hx, hy + 9, 10.5, 8.5, (255, 226, 170))
    lay.dot(hx - 3.5, hy + 6.5, 1.2, INK)
    lay.dot(hx + 3.5, hy + 6.5, 1.2, INK)
    lid = 1.0 if i == 4 else 0.0
    for s in (-1, 1):
        eye(lay, hx + s * 5.5, hy - 3, 4, 4.6, look=(0.0, 0.3), lid=lid, skin=GIR, ow=1.3)
        lay.line([(hx + s * 8.5, hy - 7.5), (hx + s * 10.5, hy - 9.5)], 1.1, INK)
    lay.line(bez((hx - 5, hy + 12), (hx, hy + 14.5 + chew), (hx + 5, hy + 12)), 1.4, INK)
    # leaf sticking out of the mouth
    la = -20 + 12 * chew
    lay.line([(hx + 4, hy + 12.5), rp(hx + 10, hy + 13.5, la, hx + 4, hy + 12.5)], 1.2, DARKGREEN)
    leaf = rot(ellipse_pts(hx + 14, hy + 13.5, 5, 2.8), la, hx + 4, hy + 12.5)
    lay.poly(leaf, LIME, ow=1.3)
    cheeks(lay, [(hx - 9, hy + 3), (hx + 9, hy + 3)], 2.2)
    c.turned(lay, tilt, 58, 40)


# ---------------------------------------------------------------------------
# Picture23: a pirate with a parrot on his shoulder, by the sea (a JPEG)


def pirate(c, i, n):
    W, H = c.w, c.h
    # sky, sun, sea
    c.fill([(0, 0), (W, 0), (W, 88), (0, 88)], (150, 214, 252))
    c.circ(14, 12, 7, YELLOW, ow=1.5)
    c.fill([(0, 84), (W, 84), (W, H), (0, H)], (54, 140, 222))
    for k in range(4):
        y = 90 + k * 8
        for x in range(-4 + (k % 2) * 8, W, 16):
            c.arc(x + 4, y, 4, 2, 200, 340, 1.2, (190, 230, 255))
    cx = 55
    # body in a striped shirt and a red coat
    shirt = round_rect_pts(cx - 22, 70, cx + 22, 140, 12)
    c.fill(shirt, WHITE)
    lay = c.layer()
    for y in range(72, 140, 8):
        lay.fill([(cx - 24, y), (cx + 24, y), (cx + 24, y + 4), (cx - 24, y + 4)], RED)
    c.clip_paste(lay, shirt)
    c.outline(shirt)
    for s in (-1, 1):
        c.poly([(cx + s * 22, 74), (cx + s * 10, 76), (cx + s * 12, 120), (cx + s * 28, 120)], NAVY)
    # head
    c.circ(cx, 48, 16, SKIN)
    beard = path(bez((cx - 15, 50), (cx - 16, 72), (cx, 76)), bez((cx, 76), (cx + 16, 72), (cx + 15, 50)),
                 bez((cx + 15, 50), (cx + 8, 60), (cx, 58)), bez((cx, 58), (cx - 8, 60), (cx - 15, 50)))
    c.poly(beard, (60, 40, 36))
    # grin with a gold tooth
    grin = path(bez((cx - 7, 61), (cx, 63), (cx + 7, 61)), bez((cx + 7, 61), (cx + 5, 69), (cx - 5, 69), (cx - 7, 61)))
    c.fill(grin, WHITE)
    c.fill([(cx + 1, 61.5), (cx + 4.5, 61.5), (cx + 4.5, 65.5), (cx + 1, 65.5)], GOLD)
    c.outline(grin, 1.4)
    c.line([(cx - 7, 64.5), (cx + 6.5, 64.5)], 1.0, INK)
    # moustache, nose, eye and patch
    mo = path(bez((cx, 58), (cx - 6, 54), (cx - 13, 57), (cx - 14, 62)),
              bez((cx - 14, 62), (cx - 9, 59), (cx - 5, 61), (cx, 60)),
              bez((cx, 60), (cx + 5, 61), (cx + 9, 59), (cx + 14, 62)),
              bez((cx + 14, 62), (cx + 13, 57), (cx + 6, 54), (cx, 58)))
    c.poly(mo, (60, 40, 36), ow=1.3)
    c.ell(cx, 52, 4, 3.4, (250, 170, 130), ow=1.4)
    eye(c, cx + 7, 45, 3.6, 4.2, look=(0.4, 0.1))
    c.line([(cx + 3, 39.5), (cx + 11, 39)], 1.6, INK)
    c.line([(cx - 16, 38), (cx + 16, 50)], 1.4, INK)
    c.ell(cx - 6.5, 45, 5, 4.6, INK, ow=0)
    cheeks(c, [(cx + 10, 52)], 2.6)
    # tricorn hat with a skull
    hat = path([(cx - 26, 36)], bez((cx - 24, 22), (cx - 12, 14), (cx, 14)), bez((cx, 14), (cx + 12, 14), (cx + 24, 22),
               (cx + 26, 36)), bez((cx + 26, 36), (cx + 14, 29), (cx, 30)), bez((cx, 30), (cx - 14, 29), (cx - 26, 36)))
    c.poly(hat, (40, 36, 50))
    c.line(bez((cx - 22, 32), (cx, 26), (cx + 22, 32)), 1.6, GOLD)
    c.circ(cx, 21, 4, WHITE, ow=0)
    c.dot(cx - 1.5, 21, 1.0, INK)
    c.dot(cx + 1.5, 21, 1.0, INK)
    c.line([(cx - 5, 26), (cx + 5, 29)], 1.4, WHITE)
    c.line([(cx + 5, 26), (cx - 5, 29)], 1.4, WHITE)
    # the parrot on his shoulder
    px, py = 76, 66
    c.poly(ribbon_pts([(px, py + 6), (px + 4, py + 18), (px + 6, py + 26)], (7, 3)), BLUE, ow=1.4)
    c.ell(px, py, 7, 10, GREEN, ow=1.6)
    c.ell(px + 2, py + 3, 4, 6, LIME, ow=1.2, ang=-20)
    c.circ(px - 1, py - 11, 6, RED, ow=1.6)
    c.poly([(px - 7, py - 13), (px - 12, py - 9), (px - 6, py - 7)], YELLOW, ow=1.3)
    eye(c, px - 1, py - 13, 2.2, 2.4, look=(-0.5, 0), ow=1.0)
    c.poly([(px + 1, py - 17), (px + 3, py - 22), (px + 4, py - 16)], YELLOW, ow=1.1)


# ---------------------------------------------------------------------------
# The gallery, in the window's order from the topmost box down: box, picture
# size, frames, the view rectangle (x, y, w, h): the largest part of the
# picture that stays in view, which the character is fitted to (a few also
# reach into a strip beside it that is in view too), frame durations in ms, subject (the picture's accessible
# name) and drawing. "bg" gives an opaque ground (no transparent colour), "ow"
# a thinner outline for the smallest pictures.

CARTOONS = [
    dict(box="Picture24", size=(100, 135), frames=8, view=(0, 0, 79, 119),
         desc="A snowman waving in the snow", draw=snowman, duration=150),
    dict(box="Picture23", size=(86, 135), frames=1, view=(24, 0, 62, 111),
         desc="A pirate with a parrot", draw=pirate, format="JPEG", bg=(150, 214, 252)),
    dict(box="Picture22", size=(110, 125), frames=6, view=(0, 0, 110, 95),
         desc="A dog with a bone, wagging", draw=dog, duration=110),
    dict(box="Picture21", size=(74, 123), frames=7, view=(0, 0, 71, 103),
         desc="A chef tossing a pancake", draw=chef, duration=110),
    dict(box="Picture20", size=(105, 95), frames=12, view=(0, 0, 105, 79),
         desc="A frog jumping off a lily pad", draw=frog, duration=[600] + [80] * 11),
    dict(box="Picture15", size=(120, 127), frames=6, view=(0, 0, 79, 103),
         desc="A wizard casting a sparkly spell", draw=wizard, duration=130),
    dict(box="Picture2", size=(140, 120), frames=8, view=(0, 0, 119, 111),
         desc="A clown juggling three balls", draw=clown, duration=110),
    dict(box="Picture19", size=(70, 80), frames=6, view=(0, 0, 70, 47),
         desc="A crab snapping its claws", draw=crab, duration=130, ow=1.5),
    dict(box="Picture17", size=(50, 50), frames=8, view=(0, 0, 47, 47),
         desc="A chick peeping out of its egg", draw=chick, duration=140,
         bg=(196, 230, 255), ow=1.5),
    dict(box="Picture16", size=(60, 100), frames=8, view=(0, 16, 60, 79),
         desc="A cactus dancing in its pot", draw=cactus, duration=150),
    dict(box="Picture14", size=(93, 135), frames=1, view=(32, 0, 61, 79),
         desc="A cheeky ghost saying boo", draw=ghost),
    dict(box="Picture13", size=(120, 120), frames=12, view=(0, 40, 119, 63),
         desc="A long-necked dinosaur munching a leaf", draw=dino, duration=120),
    dict(box="Picture12", size=(100, 135), frames=10, view=(16, 0, 84, 95),
         desc="A kid superhero with a flapping cape", draw=hero, duration=100),
    dict(box="Picture11", size=(80, 120), frames=6, view=(0, 0, 79, 119),
         desc="A robot waving hello", draw=robot, duration=140),
    dict(box="Picture10", size=(100, 100), frames=6, view=(32, 0, 63, 100),
         desc="A furry monster munching a cookie", draw=monster, duration=110),
    dict(box="Picture9", size=(90, 100), frames=8, view=(0, 0, 87, 55),
         desc="A pig flying on little wings", draw=pig, duration=100),
    dict(box="Picture8", size=(100, 80), frames=10, view=(0, 0, 87, 79),
         desc="A startled chicken jumping", draw=chicken, duration=90),
    dict(box="Picture7", size=(120, 120), frames=6, view=(0, 0, 119, 119),
         desc="An alien waving from its flying saucer", draw=alien, duration=130),
    dict(box="Picture6", size=(100, 100), frames=4, view=(0, 0, 79, 95),
         desc="A ginger cat blinking", draw=cat, duration=[1400, 90, 120, 90]),
    dict(box="Picture5", size=(80, 130), frames=8, view=(25, 0, 54, 119),
         desc="A penguin wobbling on ice skates", draw=penguin, duration=120),
    dict(box="Picture4", size=(80, 80), frames=8, view=(0, 8, 79, 71),
         desc="An octopus waving its arms", draw=octopus, duration=120),
    dict(box="Picture3", size=(120, 120), frames=8, view=(0, 0, 119, 119),
         desc="A hippo ballerina spinning on tiptoe", draw=hippo, duration=110),
    dict(box="Picture1", size=(120, 130), frames=7, view=(40, 0, 39, 119),
         desc="A giraffe chewing a leaf", draw=giraffe, duration=140),
]
