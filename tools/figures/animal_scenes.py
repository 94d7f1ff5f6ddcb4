"""The scenes of the Animals gallery, one function per picture.

Each function takes the picture's width and height and returns an RGB
image. The gallery is a collage of overlapping boxes, so each picture keeps
its animal inside the part that stays in view (noted in the generator's
table); the setting runs on beyond it.
"""

import math
import random

from .canvas import (Canvas, circle, ellipse, ellipse_pts, mix, poly, rect, smooth,
                     spline)
from . import animals as A
from . import scenery as S

SAVANNA_SKY = ((120, 180, 232), (250, 232, 190))


def _acacia(cv, x, gy, h, leaf=(110, 150, 70), trunk=(120, 84, 56)):
    cv.line(spline([(x, gy), (x + h * 0.04, gy - h * 0.5), (x - h * 0.1, gy - h * 0.85)], False, 6), h * 0.06, trunk)
    cv.line(spline([(x + h * 0.03, gy - h * 0.45), (x + h * 0.18, gy - h * 0.75), (x + h * 0.25, gy - h * 0.86)], False, 6), h * 0.04, trunk)
    crown = ellipse(x - h * 0.1, gy - h * 0.9, h * 0.38, h * 0.09) | ellipse(x + h * 0.2, gy - h * 0.88, h * 0.3, h * 0.08) | \
        ellipse(x + h * 0.02, gy - h * 0.98, h * 0.26, h * 0.07)
    cv.form(crown, leaf, depth=h * 0.03, shade=0.35)


def elephant(w, h):
    cv = Canvas(w, h)
    S.sky(cv, *SAVANNA_SKY, 0, 64)
    S.sun(cv, 24, 20, 7, (255, 236, 160))
    _acacia(cv, 112, 62, 40)
    S.ridge(cv, 62, 4, (200, 190, 130), seed=201, n=5)
    S.ground(cv, 64, (214, 196, 120), (196, 170, 100))
    # the waterhole in front
    cv.fill(ellipse(100, 104, 40, 7), (96, 150, 190))
    cv.fill(ellipse(96, 103, 28, 3.5), (150, 196, 226), alpha=0.6)
    S.grass(cv, 0, w, 70, h, (150, 140, 70), 30, 202, h=3.5)
    S.shadow(cv, 64, 98, 30, 3, 0.25, (110, 90, 40))
    A.elephant(cv, 60, 98, 62, 1)
    return cv.image()


def giraffe(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (110, 176, 236), (240, 236, 200), 0, 84)
    S.cloud(cv, 80, 18, 6)
    _acacia(cv, 12, 84, 56)
    S.ridge(cv, 82, 4, (190, 190, 130), seed=211, n=5)
    S.ground(cv, 84, (210, 196, 120), (190, 172, 96))
    S.grass(cv, 0, w, 88, h, (150, 140, 70), 26, 212, h=3.5)
    S.shadow(cv, 46, 106, 22, 2.4, 0.25, (110, 90, 40))
    A.giraffe(cv, 42, 106, 96, 1)
    return cv.image()


def tortoise(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (130, 190, 236), (220, 236, 246), 0, 30)
    S.ridge(cv, 28, 4, (150, 190, 120), seed=221, n=6)
    S.ground(cv, 30, (236, 214, 160), (224, 196, 140))
    rnd = random.Random(222)
    for _ in range(18):
        x, y = rnd.uniform(0, w), rnd.uniform(34, h)
        cv.ellipse(x, y, 1.5, 0.6, (210, 184, 130))
    # a little plant and pebbles
    for x, y, r in ((12, 50, 2.2), (18, 52, 1.6), (128, 48, 2.0)):
        cv.form(ellipse(x, y, r, r * 0.7), (180, 170, 160), depth=0.4)
    for a in (-40, -15, 10, 35):
        ang = math.radians(a)
        cv.line([(124, 50), (124 + math.sin(ang) * 6, 50 - math.cos(ang) * 9)], 1.2, (100, 170, 80))
    S.shadow(cv, 66, 52, 40, 2.4, 0.25, (120, 90, 50))
    A.tortoise(cv, 64, 52, 98, 1)
    return cv.image()


def frog(w, h):
    cv = Canvas(w, h)
    cv.vgrad(0, 0, w, h, (90, 150, 140), (60, 110, 120))
    for x, y, rx in ((10, 8, 12), (90, 14, 14), (120, 30, 10)):
        cv.fill(ellipse(x, y, rx, rx * 0.35), (110, 176, 140), alpha=0.5)
    # a water lily flower
    for i in range(7):
        a = math.radians(-90 + (i - 3) * 28)
        cv.fill(ellipse(86 + math.cos(a) * 3.5, 24 + math.sin(a) * 2.5, 3.2, 1.5, math.degrees(a)), (250, 200, 220))
    cv.circle(86, 24, 1.6, (250, 220, 80))
    # the lily pad
    pad = ellipse(44, 34, 42, 8) - poly([(44, 34), (86, 28), (86, 36)])
    cv.form(pad, (70, 150, 70), depth=1.0, shade=0.3)
    for a in range(0, 360, 40):
        ang = math.radians(a)
        cv.line([(44, 34), (44 + math.cos(ang) * 36, 34 + math.sin(ang) * 6.8)], 0.35, (110, 180, 90), alpha=0.7)
    A.frog(cv, 44, 33, 52, 1)
    for x, y, l in ((10, 44, 10), (80, 46, 12), (110, 40, 8)):
        cv.line([(x, y), (x + l / 2, y - 0.6), (x + l, y)], 0.5, (200, 230, 230), alpha=0.6)
    return cv.image()


def lion(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (250, 190, 110), (250, 230, 180), 0, 56)
    S.sun(cv, 94, 30, 9, (255, 244, 200))
    _acacia(cv, 104, 56, 34, leaf=(120, 130, 70))
    S.ridge(cv, 54, 4, (210, 170, 110), seed=231, n=5)
    S.ground(cv, 56, (226, 186, 110), (206, 160, 90))
    S.grass(cv, 0, w, 60, h, (190, 140, 70), 40, 232, h=4)
    S.shadow(cv, 58, 84, 34, 2.6, 0.25, (110, 70, 30))
    A.lion(cv, 56, 84, 56, 1)
    return cv.image()


def rabbit(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (140, 196, 240), (220, 238, 250), 0, 26)
    S.ridge(cv, 24, 4, (140, 200, 110), seed=241, n=5)
    S.ground(cv, 26, (150, 210, 110), (110, 180, 80))
    S.grass(cv, 0, w, 30, h, (80, 150, 60), 40, 242, h=4)
    for x, y, c in ((10, 40, (250, 250, 250)), (76, 36, (250, 220, 80)), (80, 48, (240, 140, 180)), (16, 52, (250, 220, 80))):
        S.flower(cv, x, y, 1.8, c)
    S.shadow(cv, 42, 52, 18, 2, 0.25)
    A.rabbit(cv, 46, 52, 48, 1, coat=(186, 150, 120))
    # a carrot in the grass
    cv.form(poly([(62, 50), (74, 45), (73, 49)]), (246, 140, 50), depth=0.4)
    for a in (-30, 0, 30):
        ang = math.radians(a)
        cv.line([(74, 46.5), (74 + math.cos(ang) * 3.5, 46.5 - 1.2 + math.sin(ang) * 2.5)], 0.8, (80, 170, 60))
    return cv.image()


def zebra(w, h):
    cv = Canvas(w, h)
    S.sky(cv, *SAVANNA_SKY, 0, 50)
    S.cloud(cv, 90, 12, 5)
    _acacia(cv, 14, 50, 30)
    S.ridge(cv, 48, 4, (196, 190, 120), seed=251, n=5)
    S.ground(cv, 50, (200, 196, 110), (176, 172, 90))
    S.grass(cv, 0, w, 54, h, (140, 140, 60), 40, 252, h=4)
    S.shadow(cv, 56, 76, 34, 2.4, 0.25, (90, 80, 40))
    A.zebra(cv, 52, 76, 64, 1)
    return cv.image()


def octopus(w, h):
    cv = Canvas(w, h)
    cv.vgrad(0, 0, w, h, (60, 170, 200), (20, 60, 110))
    for x0 in (20, 60, 100):
        cv.fill(poly([(x0, -1), (x0 + 8, -1), (x0 - 14, h), (x0 - 26, h)]), (200, 240, 255), alpha=0.08)
    cv.fill(smooth([(-5, 84), (30, 80), (70, 86), (w + 5, 80), (w + 5, h + 5), (-5, h + 5)], 6), (214, 196, 150))
    rnd = random.Random(261)
    for _ in range(20):
        cv.ellipse(rnd.uniform(0, w), rnd.uniform(86, h), 1.2, 0.6, (190, 170, 130))
    for x, hh in ((8, 40), (14, 30), (102, 36)):
        pts = [(x, 86), (x - 3, 86 - hh * 0.3), (x + 3, 86 - hh * 0.6), (x - 1, 86 - hh)]
        cv.line(spline(pts, False, 8), 1.6, (60, 160, 100))
    for x, y, r in ((88, 20, 1.6), (92, 12, 1.2), (86, 6, 0.9), (20, 14, 1.2)):
        pts = ellipse_pts(x, y, r, r, 0, 20)
        cv.line(pts + pts[:1], 0.4, (220, 245, 255))
    A.octopus(cv, 55, 34, 72, 1)
    return cv.image()


def owl(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (30, 36, 84), (70, 70, 130), 0, h)
    rnd = random.Random(271)
    for _ in range(24):
        x, y = rnd.uniform(0, w), rnd.uniform(0, 70)
        cv.circle(x, y, rnd.uniform(0.3, 0.6), (250, 250, 220))
    cv.radial(80, 16, 18, (250, 240, 190), 0.4, 0.0)
    cv.fill(circle(80, 16, 9) - circle(84, 13, 8), (252, 244, 200))
    # the branch
    br = poly([(-2, 72), (60, 69), (w + 2, 73), (w + 2, 77), (60, 74), (-2, 78)])
    cv.form(br, (110, 76, 50), depth=0.8, shade=0.35)
    cv.line(spline([(70, 71), (82, 62), (90, 58)], False, 6), 1.6, (110, 76, 50))
    for x, y, r in ((88, 57, 0), (10, 70, 1)):
        cv.form(ellipse(x, y, 4, 1.6, -30 if r == 0 else 20), (70, 120, 70), depth=0.4)
    A.owl(cv, 42, 72, 66, 1)
    return cv.image()


def fox(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (200, 220, 230), (250, 230, 200), 0, 60)
    for x, c, s in ((10, (200, 100, 50), 36), (94, (220, 150, 60), 30), (60, (180, 80, 40), 24)):
        S.tree(cv, x, 60, s, leaf=c, seed=280 + x)
    S.ground(cv, 58, (200, 150, 80), (170, 120, 60))
    rnd = random.Random(281)
    for _ in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(62, h)
        c = rnd.choice([(230, 140, 50), (200, 90, 40), (240, 190, 70), (170, 90, 40)])
        cv.ellipse(x, y, 1.8, 0.9, c, rot=rnd.uniform(-40, 40))
    S.shadow(cv, 56, 84, 26, 2.2, 0.25, (90, 50, 20))
    A.fox(cv, 66, 84, 80, 1)
    return cv.image()


def horse(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (110, 176, 236), (214, 236, 250), 0, 48)
    S.cloud(cv, 22, 12, 5)
    S.ridge(cv, 46, 8, (140, 196, 120), seed=291, n=4)
    S.ground(cv, 50, (130, 200, 96), (100, 176, 72))
    # a wooden fence behind
    for x in range(4, w, 16):
        cv.form(rect(x, 44, x + 2.2, 62), (200, 170, 130), depth=0.4)
    cv.rect(0, 47, w, 49, (210, 180, 140))
    cv.rect(0, 54, w, 56, (210, 180, 140))
    S.grass(cv, 0, w, 62, h, (80, 150, 60), 40, 292, h=4)
    S.shadow(cv, 54, 84, 34, 2.4, 0.25)
    A.horse(cv, 50, 84, 70, 1)
    return cv.image()


def flamingo(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (250, 190, 170), (250, 236, 210), 0, 80)
    S.sun(cv, 100, 50, 10, (255, 240, 200))
    S.ridge(cv, 76, 4, (130, 170, 140), seed=301, n=5)
    S.water(cv, 80, (150, 200, 220), (90, 150, 200), seed=302, n=18)
    # reflection
    cv.begin()
    A.flamingo(cv, 62, 114, 100, 1)
    cv.end(opacity=1.0)
    # water over the legs, then a softer reflection
    cv.fill(rect(0, 116, w, h), (110, 170, 210), alpha=0.55)
    for x, y, l in ((40, 117, 14), (66, 119, 10), (50, 123, 18)):
        cv.line([(x, y), (x + l / 2, y - 0.7), (x + l, y)], 0.6, (240, 250, 255), alpha=0.8)
    # reeds
    for x, hh in ((10, 36), (14, 28), (118, 32)):
        cv.line([(x, 100), (x + 1.5, 100 - hh)], 1.0, (80, 130, 70))
        cv.form(ellipse(x + 1.5, 100 - hh + 4, 1.4, 4), (130, 90, 60), depth=0.3)
    return cv.image()


def dog(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (120, 186, 240), (214, 236, 250), 0, 40)
    S.tree(cv, 102, 42, 30, leaf=(90, 170, 90), seed=311)
    S.bush(cv, 14, 42, 10, (90, 160, 80), seed=312, flowers=(250, 240, 120))
    S.ground(cv, 40, (140, 206, 100), (110, 184, 80))
    for i in range(6):
        cv.fill(poly([(i * 24 - 4, 40), (i * 24 + 8, 40), (i * 24 + 2, h), (i * 24 - 16, h)]), (150, 214, 110), alpha=0.5)
    S.grass(cv, 0, w, 46, h, (90, 160, 60), 20, 313)
    S.shadow(cv, 52, 76, 28, 2.2, 0.25)
    A.dog(cv, 46, 76, 68, 1)
    # a ball
    cv.form(circle(104, 72, 4.5), (240, 220, 60), depth=1.0)
    cv.line(spline([(100.5, 70), (104, 72), (107.5, 74)], False, 4), 0.5, (250, 250, 250))
    return cv.image()


def parrot(w, h):
    cv = Canvas(w, h)
    cv.vgrad(0, 0, w, h, (150, 210, 170), (80, 160, 110))
    rnd = random.Random(321)
    for _ in range(14):
        x, y = rnd.uniform(-5, w + 5), rnd.uniform(-5, h + 5)
        ang = rnd.uniform(0, 180)
        c = mix((60, 140, 80), (40, 110, 70), rnd.random())
        cv.form(ellipse(x, y, rnd.uniform(8, 14), rnd.uniform(3, 5), ang), c, depth=1.0, shade=0.2, hl=0.1)
    cv.fill(rect(0, 0, w, h), (170, 230, 190), alpha=0.35)
    br = poly([(-2, 44), (70, 41), (w + 2, 36), (w + 2, 40), (70, 46), (-2, 49)])
    cv.form(br, (120, 84, 56), depth=0.9, shade=0.35)
    cv.form(ellipse(86, 36, 8, 3, -25), (70, 150, 80), depth=0.6)
    cv.form(ellipse(16, 41, 7, 2.6, 20), (70, 150, 80), depth=0.6)
    A.parrot(cv, 48, 43, 58, 1)
    return cv.image()


def cat(w, h):
    cv = Canvas(w, h)
    # a sunny room: wall, window, floor and a round rug
    cv.vgrad(0, 0, w, 54, (250, 236, 210), (244, 220, 190))
    cv.form(rect(64, 8, 100, 40), (250, 250, 246), depth=0.4)
    cv.vgrad(66, 10, 98, 38, (130, 190, 240), (210, 236, 250))
    cv.rect(81, 10, 83, 38, (250, 250, 246))
    cv.rect(66, 23, 98, 25, (250, 250, 246))
    cv.fill(poly([(66, 38), (98, 38), (110, 80), (70, 80)]), (255, 250, 200), alpha=0.25)
    cv.rect(0, 54, w, h, (190, 140, 100))
    for y in range(58, h, 6):
        cv.line([(0, y), (w, y)], 0.4, (170, 120, 84))
    cv.form(ellipse(46, 74, 40, 8), (120, 150, 200), depth=0.6)
    cv.fill(ellipse(46, 74, 32, 6), (150, 180, 220))
    cv.fill(ellipse(46, 74, 22, 4), (120, 150, 200))
    A.cat(cv, 42, 74, 70, 1)
    # a ball of wool
    cv.form(circle(88, 72, 5), (220, 70, 90), depth=0.8)
    for a in (-30, 20, 70):
        pts = ellipse_pts(88, 72, 4.2, 2, a, 20, 0, 180)
        cv.line(pts, 0.4, (250, 140, 160))
    return cv.image()


def butterfly(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (170, 220, 250), (230, 246, 250), 0, h)
    S.ridge(cv, 60, 6, (150, 210, 120), seed=331, n=4, colour2=(120, 190, 90))
    # the flower it sits on
    cv.line(spline([(48, 100), (46, 80), (48, 64)], False, 6), 1.6, (80, 150, 60))
    cv.form(ellipse(40, 82, 6, 2.2, -30), (90, 170, 70), depth=0.5)
    for i in range(8):
        a = math.radians(i * 45)
        cv.form(ellipse(48 + math.cos(a) * 6, 62 + math.sin(a) * 2.6, 4.8, 2.2, math.degrees(a) * 0.3), (250, 120, 160), depth=0.5)
    cv.form(ellipse(48, 61.5, 4.5, 2.2), (250, 210, 70), depth=0.5)
    for x, y, c in ((12, 70, (250, 250, 250)), (84, 66, (250, 220, 80)), (90, 76, (250, 250, 250))):
        cv.line([(x, y), (x, h)], 0.8, (80, 150, 60))
        S.flower(cv, x, y, 2.4, c)
    A.butterfly(cv, 48, 34, 70, 1)
    return cv.image()


def bear(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (130, 190, 236), (220, 236, 246), 0, 40)
    S.mountains(cv, [(20, 10, 26), (70, 16, 30), (118, 8, 26)], 44, (120, 140, 170))
    for x in range(0, w + 10, 9):
        S.tree(cv, x, 50, 18 + (x * 7) % 6, kind="pine", leaf=(50, 110, 70), seed=x)
    S.ground(cv, 48, (110, 170, 90), (96, 150, 76))
    # the river
    cv.fill(poly([(-2, 60), (w + 2, 56), (w + 2, h + 2), (-2, h + 2)]), (96, 160, 210))
    S.water(cv, 60, (110, 170, 220), (80, 140, 200), seed=342, n=16, y1=h)
    for x, y, r in ((8, 78, 5), (118, 76, 6), (100, 84, 4)):
        cv.form(ellipse(x, y, r, r * 0.6), (150, 150, 160), depth=0.8)
    A.bear(cv, 52, 74, 62, 1)
    cv.fill(rect(0, 73, w, h), (110, 170, 220), alpha=0.55)
    for x, l in ((20, 10), (50, 14), (80, 10)):
        cv.line([(x, 74), (x + l / 2, 73.3), (x + l, 74)], 0.6, (240, 250, 255), alpha=0.8)
    # a fish leaping in front of it
    cv.form(ellipse(104, 56, 4, 1.8, -30) | poly([(100.5, 58), (97.5, 58), (99.5, 61)]), (200, 150, 160), depth=0.4)
    return cv.image()


def penguin(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (150, 200, 240), (230, 244, 252), 0, 44)
    # icebergs and sea
    cv.fill(poly([(62, 44), (74, 22), (86, 28), (96, 18), (112, 44)]), (230, 244, 252))
    cv.fill(poly([(86, 28), (96, 18), (112, 44), (96, 44)]), (196, 222, 240))
    S.water(cv, 44, (90, 150, 200), (70, 120, 180), seed=351, n=10, y1=56)
    # the ice floe
    ice = smooth([(-6, 56), (40, 52), (90, 54), (w + 6, 52), (w + 6, h + 6), (-6, h + 6)], 6)
    cv.gradient(ice, (250, 252, 255), (220, 234, 246), 52, h)
    cv.line(spline([(-6, 56), (40, 52), (90, 54), (w + 6, 52)], False, 8), 0.6, (190, 214, 236))
    S.shadow(cv, 56, 76, 18, 2, 0.25, (60, 90, 140))
    S.shadow(cv, 92, 72, 8, 1.2, 0.25, (60, 90, 140))
    A.penguin(cv, 52, 76, 70, 1)
    # its chick
    t = A.T(92, 72, 24, -1)
    cv.begin()
    cv.form(t.smooth([(-0.3, -0.05), (-0.32, -0.5), (-0.15, -0.9), (0.12, -0.95), (0.3, -0.6), (0.3, -0.1), (0.0, 0.0)], 8), (190, 190, 196), depth=0.8)
    head = t.circ(0.0, -0.78, 0.24)
    cv.form(head, (50, 50, 64), depth=0.6)
    cv.fill(t.ell(0.06, -0.72, 0.14, 0.12), (250, 250, 250))
    A.eye(cv, *t(0.08, -0.76), 0.9)
    cv.fill(t.poly([(0.2, -0.74), (0.34, -0.7), (0.2, -0.66)]), (60, 60, 70))
    cv.end(outline=A.OUTLINE, width=0.4)
    return cv.image()


def whale(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (120, 186, 240), (220, 240, 252), 0, 28)
    S.cloud(cv, 20, 8, 4)
    S.cloud(cv, 112, 14, 3, alpha=0.9)
    S.water(cv, 28, (90, 160, 220), (40, 100, 170), seed=361, n=20)
    A.whale(cv, 72, 44, 100, 1)
    # the sea closes over its lower half
    cv.fill(rect(0, 46, w, h), (60, 126, 196), alpha=0.6)
    cv.fill(poly([(0, 46), (w, 46), (w, 47.2), (0, 47.2)]), (230, 244, 255), alpha=0.6)
    rnd = random.Random(362)
    for _ in range(10):
        x, y = rnd.uniform(0, w), rnd.uniform(49, h)
        cv.line([(x, y), (x + 4, y - 0.6), (x + 8, y)], 0.5, (220, 240, 255), alpha=0.5)
    return cv.image()
