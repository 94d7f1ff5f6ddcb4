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
    SKY, SLATE, TAN, TEAL, TONGUE, WHITE, YELLOW,
    Canvas, bez, brows, cheeks, ellipse_pts, eye, happy_eye, mix, o_mouth,
    open_mouth, path, rot, round_rect_pts, rp, smile, sparkle, star_pts,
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
    w = wave(i, n)
    # antenna, its bulb changing colour
    c.limb([(37, 17), (37, 8)], 2.0, SLATE, ow=1.5)
    c.circ(37, 6, 4, (RED, YELLOW, LIME, SKY, PINK, ORANGE)[i % 6])
    c.dot(35.8, 4.8, 1.1, WHITE)
    # legs and feet
    for x in (28, 46):
        c.limb([(x, 88), (x, 104)], 6, SLATE)
    c.rrect(18, 101, 35, 110, 4, BLUE)
    c.rrect(39, 101, 56, 110, 4, BLUE)
    # the arm that hangs down
    c.limb([(18, 60), (10, 72), (11, 84)], 5, SLATE)
    c.ell(11, 87, 5, 4, ORANGE)
    # body
    c.rrect(16, 52, 58, 92, 7, SKY)
    c.rrect(23, 59, 51, 83, 4, SILVER, ow=1.5)
    c.circ(29, 65, 2.8, RED, ow=1.2)
    c.circ(37, 65, 2.8, YELLOW, ow=1.2)
    c.circ(45, 65, 2.8, LIME, ow=1.2)
    heart = [(37, 80), (30.5, 73.5), (30.5, 71)] + ellipse_pts(33.3, 71, 2.8, 2.8, a0=180, a1=360, n=12) \
        + ellipse_pts(40.7, 71, 2.8, 2.8, a0=180, a1=360, n=12) + [(43.5, 73.5)]
    c.poly(heart, PINK if i % 2 == 0 else RED, ow=1.2)
    # the waving arm: shoulder, raised elbow, forearm swinging
    ang = 18 * w
    ex, ey = 70, 53
    hx, hy = rp(ex, ey - 18, ang, ex, ey)
    c.limb([(57, 60), (ex, ey), (hx, hy)], 5, SLATE)
    c.ell(hx, hy - 3, 5.5, 6, ORANGE, ang=ang)
    # motion marks beside the hand
    for k in (-1, 1):
        c.arc(hx, hy - 3, 10, 10, -90 + ang + k * 42 - 14, -90 + ang + k * 42 + 14, 1.3, INK)
    # neck and head
    c.rrect(31, 46, 43, 54, 2, SLATE, ow=1.5)
    c.rrect(6, 25, 12, 40, 2, ORANGE)
    c.rrect(62, 25, 68, 40, 2, ORANGE)
    c.rrect(10, 16, 64, 49, 10, SILVER)
    c.rrect(14, 20, 60, 45, 7, ICE, ow=0)
    eye(c, 27, 30, 7.5, look=(0.3 * w, 0.1))
    eye(c, 47, 30, 7.5, look=(0.3 * w, 0.1))
    c.rrect(27, 39, 47, 45, 3, WHITE, ow=1.5)
    for x in (32, 37, 42):
        c.line([(x, 39.5), (x, 44.5)], 1.0, INK)
    cheeks(c, [(18, 39), (56, 39)], 3)


# ---------------------------------------------------------------------------
# Picture6: a cat that blinks


def cat(c, i, n):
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
# The gallery: box, size, frames, view rectangle (x, y, w, h) of the part of
# the picture that stays in view, frame durations, subject, drawing.

CARTOONS = [
    dict(box="Picture11", size=(80, 120), frames=6, view=(0, 0, 79, 119),
         desc="A robot waving hello", draw=robot, duration=140),
    dict(box="Picture6", size=(100, 100), frames=4, view=(0, 0, 79, 95),
         desc="A ginger cat blinking", draw=cat, duration=[1400, 90, 120, 90]),
    dict(box="Picture17", size=(50, 50), frames=8, view=(0, 0, 47, 47),
         desc="A chick peeping out of its egg", draw=chick, duration=140,
         bg=(196, 230, 255), ow=1.5),
]
