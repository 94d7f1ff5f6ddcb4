"""The scenes of the People gallery, one function per picture.

Each function takes the picture's width and height and returns an RGB
image. Every picture is seen through a box that shows only its top-left
111 x 71 pixels (103 x 71 in the gallery's second column), so the subject
is composed inside that area and the setting simply runs on beyond it.
"""

import math

from .canvas import (Canvas, circle, dark, ellipse, lerp, poly, rect, smooth, spline)
from .people import Figure, HAIR, SKIN
from . import animals as A
from . import props as P
from . import scenery as S

VH = 71  # visible height of every People picture


def _sky_day(cv, horizon):
    S.sky(cv, (112, 172, 232), (206, 232, 250), 0, horizon)


# ---------------------------------------------------------------------------

def camels(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (110, 170, 226), (250, 228, 186), 0, 50)
    S.sun(cv, 96, 14, 5, (255, 240, 170))
    S.ridge(cv, 42, 5, (236, 200, 150), seed=11, n=4, colour2=(232, 192, 140))
    S.ridge(cv, 50, 6, (232, 184, 118), seed=12, n=3, colour2=(226, 172, 104))
    S.ridge(cv, 62, 4, (242, 198, 128), seed=13, n=3, colour2=(236, 184, 112))
    for i in range(7):
        y = 66 + i * 7
        cv.line(spline([(-5, y), (30, y - 2), (70, y + 1), (w + 5, y - 1)], False, 8), 0.5, (224, 170, 100), alpha=0.6)
    riders = [
        # (camel x, ground y, size, saddle, tunic, trousers, turban, skin, beard)
        (78, 57, 34, (60, 90, 160), (70, 100, 170), (236, 230, 216), (246, 244, 236), SKIN[3], HAIR["black"]),
        (40, 70, 42, (190, 50, 56), (250, 248, 240), (236, 226, 206), (70, 90, 170), SKIN[2], None),
    ]
    for cx, gy, k, saddle, tunic, trousers, turban, skin, beard in riders:
        S.shadow(cv, cx + 3, gy, k * 0.6, k * 0.06, 0.22, (150, 90, 40))
        seat = A.camel(cv, cx, gy, k, 1, saddle=saddle)
        H = k * 0.86
        look = dict(skin=skin, hair=HAIR["black"], hair_style="short", top=tunic, coat=tunic, bottom=trousers,
                    shoes=(110, 70, 40), hat="turban", hat_colour=turban, veil=True, beard=beard)
        pose = dict(facing=1, lean=4, leg_b=(30, -8), leg_f=(30, -8), arm_b=(35, 80), arm_f=(25, 75))
        fig = Figure((seat[0], seat[1] - H * 0.03), H, look, pose)
        fig.draw(cv)
    return cv.image()


def man_alone(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (96, 130, 196), (250, 200, 156), 0, 44)
    S.sun(cv, 82, 40, 5, (255, 226, 160))
    S.ridge(cv, 40, 4, (150, 136, 170), seed=21, n=5)
    S.ridge(cv, 46, 3, (134, 150, 110), seed=22, n=4, colour2=(120, 150, 90))
    S.ground(cv, 48, (170, 176, 96), (196, 170, 90))
    # a path running towards the horizon
    cv.fill(poly([(48, 48), (52, 48), (70, h), (28, h)]), (214, 190, 140))
    S.grass(cv, 0, w, 52, VH + 8, (120, 140, 60), 26, 23, h=3)
    S.shadow(cv, 60, 66, 10, 1.6, 0.28, (70, 60, 40))
    look = dict(skin=SKIN[1], hair=HAIR["dark"], hair_style="short", top=(210, 200, 180), coat=(70, 92, 126),
                bottom=(60, 60, 70), shoes=(50, 40, 36), tie=None)
    pose = dict(facing=0, arm_b=(-8, 22), arm_f=(8, -22), leg_b=(-3, -1), leg_f=(3, 1), head_tilt=-4)
    fig = Figure.stand(50, 66, 52, look, pose)

    def scarf(cv, fg):
        tl = fg.torso / fg.H
        cv.form(smooth([fg.L(-0.06, tl * 1.02), fg.L(0.06, tl * 1.02), fg.L(0.05, tl * 0.9), fg.L(-0.05, tl * 0.9)], 4), (190, 60, 56), depth=0.3)
        cv.form(poly([fg.L(0.02, tl * 0.95), fg.L(0.055, tl * 0.95), fg.L(0.05, tl * 0.55), fg.L(0.015, tl * 0.57)]), (190, 60, 56), depth=0.3)
    fig.draw(cv, mid=scarf)
    return cv.image()


def kite_child(w, h):
    cv = Canvas(w, h)
    _sky_day(cv, 50)
    S.cloud(cv, 26, 14, 6)
    S.cloud(cv, 100, 30, 4, alpha=0.9)
    S.ridge(cv, 46, 6, (150, 200, 110), seed=31, n=4, colour2=(120, 180, 90))
    S.ridge(cv, 56, 8, (108, 178, 80), seed=32, n=3, colour2=(90, 160, 66))
    S.flower(cv, 12, 64, 1.4, (250, 240, 240))
    S.flower(cv, 20, 69, 1.6, (250, 210, 80))
    S.flower(cv, 92, 66, 1.4, (240, 120, 160))
    S.grass(cv, 0, w, 58, VH + 10, (70, 140, 50), 30, 33)
    S.shadow(cv, 40, 68, 9, 1.5)
    look = dict(skin=SKIN[2], hair=HAIR["chestnut"], hair_style="pony", top=(250, 200, 60), sleeves="short",
                bottom=(70, 110, 200), bottom_style="shorts", shoes=(220, 60, 70), tights=None)
    pose = dict(facing=1, lean=8, arm_b=(-40, -60), arm_f=(150, 140), leg_b=(-30, -60), leg_f=(30, 10), head_tilt=-12)
    fig = Figure.stand(38, 68, 46, look, pose, child=True)
    fig.draw(cv)
    P.kite(cv, 86, 13, 6.5, fig.hand_f)
    return cv.image()


def chef(w, h):
    cv = Canvas(w, h)
    # tiled kitchen wall
    cv.rect(0, 0, w, h, (236, 242, 240))
    for y in range(0, h, 8):
        cv.line([(0, y), (w, y)], 0.35, (200, 214, 212))
    for y in range(0, h, 8):
        for x in range(0 if (y // 8) % 2 else 4, w, 8):
            cv.line([(x, y), (x, y + 8)], 0.35, (200, 214, 212))
    # shelf with jars and a window
    cv.form(rect(60, 10, 108, 12), (170, 120, 76), depth=0.3)
    for i, c in enumerate([(220, 80, 60), (250, 200, 80), (110, 170, 90), (120, 150, 220)]):
        cv.form(P.rrect(64 + i * 11, 2, 71 + i * 11, 10, 1), c, depth=0.4)
        cv.rect(64 + i * 11, 2, 71 + i * 11, 3.5, (230, 230, 230))
    # the chef
    look = dict(skin=SKIN[4], hair=HAIR["black"], hair_style="short", top=(250, 250, 250), coat=None, sleeves="long",
                bottom=(50, 50, 60), hat="chef", apron=(236, 236, 236), beard=None, moustache=(40, 30, 30))
    pose = dict(facing=1, lean=0, arm_b=(40, 100), arm_f=(50, 95), leg_b=(0, 0), leg_f=(0, 0))
    fig = Figure.stand(34, 88, 64, look, pose)

    def jacket(cv, fg):
        tl = fg.torso / fg.H
        for i in range(2):
            for j in range(2):
                p = fg.L(0.01 + 0.035 * j, tl * (0.78 - 0.18 * i))
                cv.circle(p[0], p[1], 0.6, (190, 190, 196))
    fig.draw(cv, mid=jacket)
    # the counter and stove
    cv.form(rect(-2, 56, w + 2, h + 2), (150, 156, 170), depth=0.6)
    cv.rect(-2, 54, w + 2, 57.5, (196, 200, 210))
    cv.line([(-2, 57.5), (w + 2, 57.5)], 0.5, (120, 124, 136))
    for x in (8, 48, 88):
        cv.form(P.rrect(x, 60, x + 26, 70, 1.5), (170, 176, 190), depth=0.4)
        cv.circle(x + 13, 64.5, 1.1, (90, 94, 106))
    # flame and pan
    for dx in (-4, -1.5, 1, 3.5):
        cv.fill(smooth([(66 + dx, 54), (67.2 + dx, 49.5), (68.4 + dx, 54)], 4), (250, 150, 50))
        cv.fill(smooth([(66.6 + dx, 54), (67.2 + dx, 51.5), (67.8 + dx, 54)], 4), (255, 230, 110))
    cv.form(P.rrect(54, 52.5, 82, 54.5, 1.0), (70, 72, 80), depth=0.3)
    pan = P.pan(cv, fig.hand_f, 1, 9)
    P.steam(cv, pan[0], pan[1] - 5, 12)
    # a pot of soup on the back
    cv.form(P.rrect(88, 42, 104, 54, 1.5), (200, 80, 60), depth=0.6)
    cv.rect(86.5, 41, 105.5, 43, dark((200, 80, 60), 0.2))
    P.steam(cv, 96, 39, 9, 0.45)
    return cv.image()


def woman_reading(w, h):
    cv = Canvas(w, h)
    _sky_day(cv, 40)
    S.tree(cv, 14, 46, 40, leaf=(96, 168, 88), seed=41)
    S.tree(cv, 104, 44, 34, leaf=(110, 176, 96), seed=42)
    S.ground(cv, 40, (150, 204, 110), (120, 184, 86))
    S.bush(cv, 70, 44, 8, (80, 150, 80), seed=43, flowers=(250, 200, 220))
    cv.fill(poly([(0, 64), (w, 60), (w, h), (0, h)]), (222, 200, 160))
    seat_y = 50
    S.bench_side(cv, 26, 90, seat_y, legs_h=12)
    look = dict(skin=SKIN[0], hair=HAIR["red"], hair_style="long", top=(90, 140, 200), sleeves="long",
                bottom=(240, 200, 90), bottom_style="skirt", shoes=(180, 60, 70), tights=(80, 60, 90))
    pose = dict(facing=1, lean=-4, seated=True, leg_b=(82, 6), leg_f=(88, 2),
                arm_b={"to": (66, 38), "bend": -1}, arm_f={"to": (67, 40), "bend": -1}, head_tilt=22)
    H = 50
    f0 = Figure((48, 0), H, look, pose)
    hip_y = seat_y - f0.r_th * 0.9
    fig = Figure((48, hip_y), H, look, dict(pose, arm_b={"to": (64, hip_y - 12), "bend": -1}, arm_f={"to": (65, hip_y - 10.5), "bend": -1}))
    S.shadow(cv, 58, 63, 16, 1.6, 0.2)
    fig.draw(cv, mid=lambda cv, fg: P.book(cv, 64.5, hip_y - 11.5, 4.2, -25, (200, 60, 70)))
    return cv.image()


def cyclist(w, h):
    cv = Canvas(w, h)
    _sky_day(cv, 44)
    S.cloud(cv, 84, 12, 5)
    S.ridge(cv, 38, 7, (150, 196, 120), seed=51, n=4)
    S.tree(cv, 96, 44, 22, kind="pine", leaf=(70, 140, 80), seed=52)
    S.tree(cv, 104, 45, 18, kind="pine", leaf=(60, 130, 74), seed=53)
    S.ground(cv, 44, (136, 196, 100), (110, 176, 80))
    cv.rect(0, 56, w, 68, (120, 120, 132))
    for x in range(-4, w, 14):
        cv.rect(x, 61.5, x + 7, 62.5, (250, 250, 240))
    cv.rect(0, 55, w, 56.3, (200, 200, 200))
    S.ground(cv, 68, (120, 184, 90), (100, 164, 70))
    S.shadow(cv, 50, 65, 22, 1.5, 0.3)
    b = P.bicycle(cv, 30, 66, 10.5, 1, frame=(230, 70, 70))
    look = dict(skin=SKIN[3], hair=HAIR["black"], hair_style="short", top=(250, 200, 40), sleeves="short", stripes=(40, 120, 200),
                bottom=(40, 44, 60), bottom_style="shorts", shoes=(250, 250, 250), hat="helmet", hat_colour=(40, 120, 200),
                gloves=(40, 44, 60))
    H = 48
    hip = (b["saddle"][0] - 0.5, b["saddle"][1] - 1.6)
    pose = dict(facing=1, lean=42, head_tilt=-30,
                leg_b={"to": b["pedal_b"], "bend": 1}, leg_f={"to": b["pedal_f"], "bend": 1},
                arm_b={"to": b["bar"], "bend": -1}, arm_f={"to": b["bar"], "bend": -1})
    fig = Figure(hip, H, look, pose)
    fig.draw(cv)
    return cv.image()


def guitarist(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (60, 40, 90), (120, 60, 110), 0, h)
    cv.radial(50, 20, 50, (255, 220, 150), 0.5, 0.0)
    cv.fill(poly([(38, -2), (62, -2), (84, 64), (16, 64)]), (255, 236, 190), alpha=0.18)
    for x, c in ((10, (250, 90, 120)), (92, (90, 200, 250))):
        cv.radial(x, 6, 10, c, 0.6, 0)
    cv.form(rect(-2, 60, w + 2, h + 2), (110, 70, 52), depth=0.5)
    for x in range(-2, w, 12):
        cv.line([(x, 60), (x - 6, h)], 0.35, (90, 56, 40))
    cv.ellipse(50, 62, 24, 3, (255, 230, 170), alpha=0.3)
    look = dict(skin=SKIN[5], hair=HAIR["black"], hair_style="curly", top=(240, 90, 60), sleeves="short",
                bottom=(50, 60, 90), shoes=(40, 36, 40))
    base = dict(facing=0, lean=0, leg_b=(-6, -2), leg_f=(6, 2), head_tilt=-6)
    f0 = Figure.stand(48, 64, 56, look, base)
    # the guitar hangs across the body: its body at the right hip, its neck up to the left hand
    gx, gy = f0.hip[0] - 3, f0.hip[1] - 2
    ang = -26
    gs = 15
    neck_hand = (gx + math.cos(math.radians(ang)) * gs * 1.02, gy + math.sin(math.radians(ang)) * gs * 1.02)
    fig = Figure.stand(48, 64, 56, look, dict(base, arm_b={"to": (gx + 1, gy + 1), "bend": 1}, arm_f={"to": neck_hand, "bend": -1}))
    cv.begin()
    fig.draw_back(cv)
    fig.draw_body(cv)
    cv.line([fig.L(-0.1, 0.28), fig.L(0.1, 0.02)], 0.6, (60, 40, 30))
    P.guitar(cv, gx, gy, gs, ang)
    fig.draw_front(cv)
    cv.end(outline=(40, 30, 44), width=0.45)
    # notes in the air
    for x, y in ((82, 20), (90, 30), (16, 26)):
        cv.circle(x, y, 1.5, (250, 230, 150))
        cv.line([(x + 1.3, y), (x + 1.3, y - 5), (x + 3, y - 4)], 0.5, (250, 230, 150))
    return cv.image()

def picnic(w, h):
    cv = Canvas(w, h)
    _sky_day(cv, 32)
    S.cloud(cv, 20, 10, 5)
    S.tree(cv, 96, 36, 34, leaf=(90, 160, 80), seed=61)
    S.ridge(cv, 30, 4, (150, 200, 120), seed=62, n=4)
    S.ground(cv, 32, (150, 206, 110), (110, 180, 80))
    S.grass(cv, 0, w, 34, h, (90, 160, 60), 40, 63)
    P.blanket(cv, [(10, 50), (102, 48), (112, 74), (0, 76)])
    P.basket(cv, 80, 60, 5.5)
    # food on the blanket
    cv.form(ellipse(46, 68, 5, 1.6), (250, 250, 250), depth=0.3)
    cv.circle(44, 67, 1.2, (220, 60, 60))
    cv.circle(47, 67.4, 1.2, (250, 200, 60))
    cv.form(circle(66, 66, 1.6), (220, 50, 50), depth=0.3)
    cv.form(circle(70, 68, 1.6), (120, 200, 70), depth=0.3)
    # father, seated on the left, facing right
    dad = Figure((22, 59), 52, dict(skin=SKIN[2], hair=HAIR["brown"], hair_style="short", top=(60, 130, 200),
                                      sleeves="short", bottom=(200, 180, 130), beard=HAIR["brown"]),
                 dict(facing=1, lean=-6, leg_b=(105, 12), leg_f=(110, 5), arm_b=(-40, -10), arm_f=(40, 80)))
    dad.draw(cv)
    # mother, seated on the right, facing left
    mum = Figure((92, 59), 50, dict(skin=SKIN[1], hair=HAIR["black"], hair_style="bob", top=(240, 120, 150),
                                      bottom=(250, 220, 100), bottom_style="skirt", shoes=(200, 80, 80)),
                 dict(facing=-1, lean=6, seated=True, leg_b=(-100, -10), leg_f=(-105, -5), arm_b=(40, 10), arm_f=(-35, -80)))
    mum.draw(cv)
    # their child between them, holding up an apple
    kid = Figure.stand(57, 64, 36, dict(skin=SKIN[2], hair=HAIR["blond"], hair_style="short", top=(110, 200, 100),
                                         sleeves="short", bottom=(70, 90, 170), bottom_style="shorts", shoes=(230, 70, 70)),
                       dict(facing=0, arm_b=(-20, -10), arm_f=(150, 170)), child=True)
    kid.draw(cv)
    cv.form(circle(kid.hand_f[0], kid.hand_f[1] - 1.8, 2.0), (230, 50, 50), depth=0.3)
    return cv.image()


def runner(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (120, 180, 236), (250, 220, 200), 0, 40)
    S.sun(cv, 20, 18, 6, (255, 220, 130))
    S.ridge(cv, 36, 6, (160, 190, 150), seed=71, n=4)
    S.tree(cv, 90, 42, 24, leaf=(100, 170, 90), seed=72)
    S.ground(cv, 40, (130, 196, 100), (110, 176, 80))
    cv.fill(poly([(-2, 52), (w + 2, 49), (w + 2, 70), (-2, 72)]), (214, 96, 76))
    for y0 in (56, 62, 68):
        cv.line([(-2, y0 + 0.5), (w + 2, y0 - 2.5)], 0.5, (250, 240, 236))
    S.shadow(cv, 50, 64, 14, 1.4, 0.3)
    look = dict(skin=SKIN[4], hair=HAIR["black"], hair_style="pony", top=(40, 170, 190), sleeves="none",
                bottom=(40, 44, 60), bottom_style="shorts", shoes=(250, 250, 250))
    pose = dict(facing=1, lean=16, head_tilt=-14, arm_b=(60, 150), arm_f=(-50, 40),
                leg_b=(-42, -75), leg_f=(45, -2))
    fig = Figure.stand(48, 64, 52, look, pose)
    fig.draw(cv)
    for i, y in enumerate((30, 36, 42)):
        cv.line([(18 - i * 2, y), (30 - i * 2, y)], 0.6, (255, 255, 255), alpha=0.7)
    return cv.image()


def painter(w, h):
    cv = Canvas(w, h)
    _sky_day(cv, 42)
    S.cloud(cv, 102, 7, 4)
    S.ridge(cv, 40, 6, (150, 190, 200), seed=81, n=4)
    S.ridge(cv, 46, 4, (140, 200, 110), seed=82, n=4, colour2=(110, 180, 86))
    S.ground(cv, 48, (130, 196, 96), (110, 176, 76))
    S.flower(cv, 100, 62, 1.5, (250, 120, 150))
    S.flower(cv, 6, 66, 1.5, (250, 230, 90))
    S.shadow(cv, 36, 66, 10, 1.4)
    S.shadow(cv, 76, 66, 10, 1.4)
    P.easel(cv, 76, 67, 50)
    look = dict(skin=SKIN[1], hair=HAIR["grey"], hair_style="short", top=(250, 246, 236), coat=(120, 170, 220),
                bottom=(90, 80, 70), shoes=(90, 60, 40), hat="beanie", hat_colour=(200, 40, 50), beard=HAIR["grey"])
    pose = dict(facing=1, lean=4, arm_b=(20, 80), arm_f=(75, 120), leg_b=(-8, -4), leg_f=(10, 2))
    fig = Figure.stand(34, 67, 54, look, pose)

    def beret(cv, fg):
        hx, hy = fg.head
        r = fg.hr
        cv.form(ellipse(hx - r * 0.1, hy - r * 0.72, r * 1.15, r * 0.45, -8), (40, 40, 60), depth=0.5)
        cv.circle(hx - r * 0.05, hy - r * 1.2, r * 0.14, (40, 40, 60))
    fig.look["hat"] = None
    cv.begin()
    fig.draw_back(cv)
    fig.draw_body(cv)
    beret(cv, fig)
    P.palette(cv, fig.hand_b[0] + 1.5, fig.hand_b[1] - 1, 5)
    fig.draw_front(cv)
    hb = fig.hand_f
    cv.line([(hb[0] - 2.5, hb[1] + 1.5), (hb[0] + 4.5, hb[1] - 3)], 0.6, (190, 140, 80))
    cv.circle(hb[0] + 4.7, hb[1] - 3.1, 0.7, (230, 60, 60))
    cv.end(outline=(52, 40, 56), width=0.45)
    return cv.image()


def gardener(w, h):
    cv = Canvas(w, h)
    _sky_day(cv, 36)
    S.cloud(cv, 90, 10, 5)
    # fence
    for x in range(2, w, 7):
        cv.form(poly([(x, 46), (x, 33), (x + 2.5, 31), (x + 5, 33), (x + 5, 46)]), (246, 240, 226), depth=0.4)
    cv.rect(0, 36, w, 37.5, (220, 210, 190))
    cv.rect(0, 42, w, 43.5, (220, 210, 190))
    S.ground(cv, 46, (130, 196, 96), (110, 176, 76))
    # flower bed
    cv.fill(poly([(50, 58), (w + 2, 55), (w + 2, 74), (44, 76)]), (130, 90, 60))
    S.bush(cv, 12, 48, 8, (90, 160, 80), seed=91, flowers=(250, 240, 120))
    colours = [(240, 80, 100), (250, 200, 60), (180, 110, 220), (250, 140, 60), (240, 80, 100), (250, 250, 250)]
    for i in range(12):
        x = 56 + (i % 6) * 9 + (i // 6) * 4
        y = 58 + (i // 6) * 9
        cv.line([(x, y + 6), (x, y)], 0.6, (80, 150, 60))
        cv.ellipse(x - 1.5, y + 3, 1.6, 0.8, (90, 170, 70), rot=-30)
        S.flower(cv, x, y, 2.2, colours[(i * 5) % 6])
    S.shadow(cv, 36, 68, 11, 1.5)
    look = dict(skin=SKIN[3], hair=HAIR["dark"], hair_style="long", top=(250, 236, 200), sleeves="short",
                bottom=(90, 120, 170), shoes=(110, 170, 90), hat="sunhat", hat_colour=(240, 214, 150), apron=(110, 160, 110))
    pose = dict(facing=1, lean=8, arm_b=(40, 70), arm_f=(50, 95), leg_b=(-8, -4), leg_f=(12, 4), head_tilt=10)
    fig = Figure.stand(36, 68, 52, look, pose)
    fig.draw(cv, mid=None)
    spout = P.watering_can(cv, fig.hand_f[0] + 1, fig.hand_f[1] + 0.5, 6.5, 1, (60, 150, 200))
    P.water_drops(cv, spout, 1, 6, 0.9)
    # redraw the front hand over the handle
    cv.begin()
    cv.form(circle(fig.hand_f[0], fig.hand_f[1], fig.r_hand), fig.look["skin"], depth=0.3)
    cv.end(outline=(52, 40, 56), width=0.35)
    return cv.image()


def teacher(w, h):
    cv = Canvas(w, h)
    cv.vgrad(0, 0, w, 52, (250, 236, 200), (240, 220, 180))
    cv.rect(0, 52, w, h, (190, 140, 96))
    for x in range(-6, w, 10):
        cv.line([(x, 52), (x - 4, h)], 0.35, (170, 120, 80))
    cv.rect(0, 51, w, 53, (160, 110, 70))
    P.blackboard(cv, 6, 8, 64, 42)
    look = dict(skin=SKIN[1], hair=HAIR["chestnut"], hair_style="bun", top=(160, 80, 140), sleeves="long",
                bottom=(60, 64, 90), bottom_style="skirt", shoes=(60, 40, 40), glasses=True, tights=(70, 60, 70))
    pose = dict(facing=-1, lean=-3, arm_f=(-120, -150), arm_b=(-15, 20), leg_b=(3, 0), leg_f=(-4, 0), head_tilt=6)
    fig = Figure.stand(80, 66, 54, look, pose)
    S.shadow(cv, 80, 66, 10, 1.5)
    fig.draw(cv)
    # pointer from the hand to the board
    hx, hy = fig.hand_f
    cv.line([(hx + 1.5, hy + 1.0), (50, 24)], 0.6, (130, 90, 50))
    P.book(cv, fig.hand_b[0] + 0.5, fig.hand_b[1] - 0.5, 3.2, 80, (60, 120, 200))
    # desk
    cv.form(rect(88, 48, w + 2, 51), (150, 100, 60), depth=0.4)
    cv.rect(94, 51, 96, h, (120, 80, 50))
    cv.form(circle(100, 45.5, 2.5), (220, 40, 40), depth=0.4)
    cv.line([(100, 43), (101, 41.5)], 0.5, (90, 60, 30))
    return cv.image()


def diver(w, h):
    cv = Canvas(w, h)
    cv.vgrad(0, 0, w, h, (60, 170, 210), (20, 70, 130))
    for x0 in (10, 40, 70, 100):
        cv.fill(poly([(x0, -1), (x0 + 8, -1), (x0 - 10, h), (x0 - 22, h)]), (200, 240, 255), alpha=0.09)
    # sea floor, seaweed, coral
    cv.fill(smooth([(-5, 66), (30, 62), (60, 66), (90, 60), (w + 5, 63), (w + 5, h + 5), (-5, h + 5)], 6), (220, 200, 150))
    for x, hh, c in ((8, 22, (60, 160, 90)), (14, 16, (80, 180, 100)), (98, 20, (60, 160, 90))):
        pts = [(x, 66), (x - 2, 66 - hh * 0.3), (x + 2, 66 - hh * 0.6), (x - 1, 66 - hh)]
        cv.line(spline(pts, False, 8), 1.4, c)
    for x, c in ((80, (240, 110, 100)), (30, (250, 150, 190))):
        for a in (-30, 0, 30):
            ang = math.radians(a)
            cv.line([(x, 64), (x + math.sin(ang) * 6, 64 - math.cos(ang) * 7)], 1.3, c)
            cv.circle(x + math.sin(ang) * 6, 64 - math.cos(ang) * 7, 1.1, c)
    # fish
    for x, y, s, c, f in ((92, 16, 4.5, (250, 180, 40), -1), (100, 26, 3.5, (250, 120, 60), -1), (18, 50, 3.5, (250, 220, 80), 1)):
        body = ellipse(x, y, s, s * 0.55)
        tail = poly([(x - f * s * 0.8, y), (x - f * s * 1.6, y - s * 0.55), (x - f * s * 1.6, y + s * 0.55)])
        cv.form(body | tail, c, depth=0.5)
        cv.line([(x - f * s * 0.1, y - s * 0.5), (x - f * s * 0.1, y + s * 0.5)], 0.6, (250, 250, 250))
        cv.circle(x + f * s * 0.5, y - s * 0.1, 0.6, (30, 30, 40))
    # the diver swims to the right, head first, one arm reaching forward
    suit = (40, 70, 140)
    look = dict(skin=SKIN[1], hair=(30, 36, 50), hair_style="short", top=suit, sleeves="long",
                bottom=dark(suit, 0.15), shoes=(250, 200, 40), gloves=(30, 36, 50), belt=False)
    pose = dict(facing=1, lean=78, head_tilt=-40, arm_b=(100, 110), arm_f=(20, 60), leg_b=(-98, -104), leg_f=(-84, -78))
    fig = Figure((40, 40), 50, look, pose)
    cv.begin()
    fig.draw_back(cv)
    # fins
    for leg in (fig.leg_b, fig.leg_f):
        kn, an = leg[1], leg[2]
        dx, dy = an[0] - kn[0], an[1] - kn[1]
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        tip = (an[0] + ux * 9, an[1] + uy * 9)
        cv.form(poly([(an[0] - uy * 1.6, an[1] + ux * 1.6), (tip[0] - uy * 3.0, tip[1] + ux * 3.0),
                      (tip[0] + uy * 3.0, tip[1] - ux * 3.0), (an[0] + uy * 1.6, an[1] - ux * 1.6)]), (250, 200, 40), depth=0.4)
    fig.draw_body(cv)
    # the air tank on the back
    ta, tb = fig.L(-0.11, 0.02), fig.L(-0.11, 0.3)
    cv.form(P.capsule_shape(ta, tb, 3.0), (250, 200, 50), depth=0.7)
    cv.line([fig.L(-0.16, 0.08), fig.L(-0.06, 0.08)], 0.5, (60, 60, 70))
    fig.draw_front(cv)
    hx, hy = fig.head
    r = fig.hr
    cv.form(ellipse(hx + r * 0.45, hy + r * 0.05, r * 0.62, r * 0.5, -30), (50, 54, 66), depth=0.3)
    cv.fill(ellipse(hx + r * 0.52, hy + r * 0.02, r * 0.45, r * 0.34, -30), (150, 226, 244))
    cv.line(spline([tb, (hx - r * 0.6, hy + r * 1.4), (hx + r * 0.5, hy + r * 0.85)], False, 6), 0.6, (30, 30, 40))
    cv.end(outline=(20, 30, 50), width=0.45)
    # bubbles
    for dx, dy, rr in ((3, -7, 1.2), (5, -12, 1.6), (2, -17, 1.0), (6, -22, 1.8), (4, -28, 1.2)):
        pts = P.circle_pts(hx + dx, hy + dy, rr)
        cv.line(pts + pts[:1], 0.35, (220, 245, 255), alpha=0.9)
    return cv.image()

def dancers(w, h):
    cv = Canvas(w, h)
    # flat bands of colour: this picture is stored with a small palette
    for i, c in enumerate([(74, 42, 112), (90, 48, 118), (106, 54, 124), (122, 60, 128), (138, 66, 132)]):
        cv.rect(0, i * 12, w, i * 12 + 12, c)
    for x, c in ((14, (250, 200, 90)), (50, (250, 120, 180)), (88, (110, 200, 250))):
        cv.fill(poly([(x - 3, -2), (x + 3, -2), (x + 18, 60), (x - 18, 60)]), c, alpha=0.16)
        cv.circle(x, 2, 3, c)
    cv.rect(0, 58, w, h, (112, 62, 84))
    for i in range(9):
        for j in range(4):
            if (i + j) % 2 == 0:
                cv.fill(poly([(i * 14 - 7 + j * 3, 58 + j * 11), (i * 14 + 7 + j * 3, 58 + j * 11),
                              (i * 14 + 7 + (j + 1) * 3, 69 + j * 11), (i * 14 - 7 + (j + 1) * 3, 69 + j * 11)]), (160, 90, 120), alpha=0.5)
    S.shadow(cv, 54, 66, 24, 2, 0.3, (30, 10, 30))
    # he turns to the right, she to the left; they hold hands between them and
    # she lifts her other arm as she steps
    hands = (53, 36)
    him = Figure.stand(38, 66, 54, dict(skin=SKIN[4], hair=HAIR["black"], hair_style="short", top=(250, 250, 250),
                                         coat=(40, 44, 70), bottom=(40, 44, 70), shoes=(30, 30, 30), tie=(200, 40, 60)),
                       dict(facing=1, lean=-4, arm_b=(-20, 10), arm_f={"to": hands, "bend": -1}, leg_b=(-16, -6), leg_f=(14, 2)))
    her = Figure.stand(68, 66, 50, dict(skin=SKIN[1], hair=HAIR["brown"], hair_style="long", top=(230, 50, 70), sleeves="none",
                                         bottom=(230, 50, 70), bottom_style="dress", shoes=(200, 30, 50)),
                       dict(facing=-1, lean=6, arm_b=(118, 150), arm_f={"to": (hands[0] + 1.5, hands[1] + 0.5), "bend": 1},
                            leg_b=(10, 30), leg_f=(-14, -4), head_tilt=-14))
    him.draw(cv)

    def swirl(cv, fg):
        # the dress flares in the spin
        hip = fg.hip
        sk = smooth([fg.L(-0.08, 0.1), fg.L(0.08, 0.1), (hip[0] + 13, hip[1] + 9), (hip[0] + 8, hip[1] + 13),
                     (hip[0] - 4, hip[1] + 12), (hip[0] - 13, hip[1] + 9)], 6)
        cv.form(sk, (230, 50, 70), depth=0.8)
        cv.fill(smooth([(hip[0] - 13, hip[1] + 9), (hip[0] - 4, hip[1] + 12), (hip[0] + 8, hip[1] + 13), (hip[0] + 13, hip[1] + 9),
                        (hip[0] + 8, hip[1] + 11.5), (hip[0] - 4, hip[1] + 10.5)], 6), (250, 150, 170))
    cv.begin()
    her.draw_back(cv)
    swirl(cv, her)
    her._torso(cv)
    her._head(cv)
    her.draw_front(cv)
    cv.end(outline=(40, 20, 40), width=0.45)
    # sparkles
    for x, y in ((10, 20), (98, 14), (92, 44), (20, 44)):
        cv.line([(x - 2, y), (x + 2, y)], 0.5, (255, 250, 200))
        cv.line([(x, y - 2), (x, y + 2)], 0.5, (255, 250, 200))
    return cv.image()

def fisherman(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (130, 186, 236), (230, 240, 246), 0, 40)
    S.mountains(cv, [(20, 18, 24), (50, 24, 22), (88, 14, 30)], 40, (120, 140, 170))
    S.ridge(cv, 38, 3, (80, 140, 100), seed=101, n=6)
    S.water(cv, 40, (110, 170, 210), (60, 120, 180), seed=102, n=18)
    look = dict(skin=SKIN[2], hair=HAIR["grey"], hair_style="short", top=(230, 120, 40), sleeves="long",
                bottom=(80, 90, 60), shoes=(60, 50, 40), hat="sunhat", hat_colour=(190, 170, 110), hat_band=(90, 70, 50),
                beard=HAIR["grey"])
    pose = dict(facing=1, lean=2, seated=True, leg_b=(80, 60), leg_f=(84, 65), arm_b=(40, 80), arm_f=(30, 85))
    fig = Figure((36, 49), 50, look, pose)
    fig.draw(cv)
    # the boat hides his legs
    bx, by, bw = 42, 52, 46
    cv.begin()
    hull = smooth([(bx - bw * 0.55, by - 3), (bx + bw * 0.58, by - 4.5), (bx + bw * 0.42, by + 6), (bx - bw * 0.4, by + 6.5)], 6)
    # a wooden rowing boat: planks below a painted rim, an oar at rest
    cv.form(hull, (176, 116, 66), depth=1.0, shade=0.3)
    for dy in (2.2, 4.4):
        cv.line([(bx - bw * 0.5, by + dy - 0.6), (bx + bw * 0.5, by + dy - 1.6)], 0.4, (130, 80, 44))
    cv.fill(poly([(bx - bw * 0.6, by - 1.2), (bx + bw * 0.6, by - 2.5), (bx + bw * 0.6, by - 0.6), (bx - bw * 0.6, by + 0.8)]) & hull, (60, 120, 180))
    cv.end(outline=(60, 40, 40), width=0.4)
    cv.line([(bx - 14, by - 6), (bx - 26, by + 10)], 0.8, (150, 100, 56))
    cv.fill(ellipse(bx - 26.5, by + 10.5, 1.6, 3.2, 30), (150, 100, 56))
    tip = (100, 12)
    P.fishing_rod(cv, fig.hand_f, tip, (102, 52), 0.1)
    cv.ellipse(102, 53, 3, 0.7, (250, 250, 255), alpha=0.5)
    for x, y, l in ((6, 62, 8), (70, 63, 10), (30, 66, 6)):
        cv.line([(x, y), (x + l / 2, y - 0.6), (x + l, y)], 0.5, (240, 250, 255), alpha=0.6)
    cv.fill(ellipse(42, 59.5, 26, 1.5), (40, 80, 130), alpha=0.25)
    # a fish jumping
    cv.form(ellipse(84, 46, 3.5, 1.6, -30) | poly([(81, 48), (78.5, 48), (80, 50.5)]), (190, 200, 210), depth=0.4)
    return cv.image()

def elderly_couple(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (150, 196, 236), (236, 236, 220), 0, 40)
    S.tree(cv, 10, 44, 38, leaf=(230, 150, 60), seed=111)
    S.tree(cv, 100, 42, 36, leaf=(210, 110, 50), seed=112)
    S.ridge(cv, 40, 3, (180, 196, 130), seed=113, n=4)
    S.ground(cv, 42, (170, 196, 110), (140, 176, 90))
    cv.fill(poly([(40, 42), (70, 42), (100, h), (10, h)]), (226, 210, 176))
    for x, y, c in ((20, 60, (230, 150, 60)), (88, 64, (210, 110, 50)), (28, 68, (240, 190, 80)), (94, 56, (230, 150, 60))):
        cv.ellipse(x, y, 1.3, 0.7, c, rot=30)
    S.shadow(cv, 56, 68, 22, 1.8, 0.25)
    grey = HAIR["grey"]
    # he stands on the left, with a walking stick; she on the right; inner arms linked
    man = Figure.stand(44, 68, 56, dict(skin=SKIN[1], hair=grey, hair_style="bald", top=(250, 246, 236), coat=(110, 120, 150),
                                         bottom=(90, 84, 80), shoes=(70, 50, 40), glasses=True, moustache=(230, 230, 232)),
                       dict(facing=0, lean=3, arm_b=(-20, 2), arm_f={"to": (54, 44), "bend": 1}, leg_b=(-3, -1), leg_f=(3, 0), head_tilt=6))
    woman = Figure.stand(64, 68, 52, dict(skin=SKIN[0], hair=HAIR["white"], hair_style="bun", top=(200, 80, 100), sleeves="long",
                                           coat=None, bottom=(120, 100, 140), bottom_style="skirt", shoes=(120, 60, 60),
                                           tights=(230, 200, 180), glasses=True),
                         dict(facing=0, lean=-3, arm_b={"to": (53, 44), "bend": -1}, arm_f=(12, 30), leg_b=(-2, 0), leg_f=(3, 1), head_tilt=-6))
    woman.draw(cv)
    man.draw(cv)
    P.cane(cv, man.hand_b, 68, -1)
    # her handbag
    hb = woman.hand_f
    cv.begin()
    cv.line(spline([(hb[0] - 1.5, hb[1] + 1), (hb[0], hb[1] - 0.5), (hb[0] + 1.5, hb[1] + 1)], False, 4), 0.5, (90, 50, 40))
    cv.form(P.rrect(hb[0] - 3, hb[1] + 1, hb[0] + 3, hb[1] + 5.5, 1), (130, 70, 50), depth=0.4)
    cv.end(outline=(52, 40, 56), width=0.35)
    # their linked hands over the top
    cv.begin()
    cv.form(circle(man.hand_f[0], man.hand_f[1], man.r_hand), SKIN[1], depth=0.3)
    cv.form(circle(woman.hand_b[0] + 0.6, woman.hand_b[1] + 0.6, woman.r_hand), SKIN[0], depth=0.3)
    cv.end(outline=(52, 40, 56), width=0.3)
    return cv.image()


def doctor(w, h):
    cv = Canvas(w, h)
    cv.vgrad(0, 0, w, 54, (214, 236, 242), (196, 224, 234))
    cv.rect(0, 54, w, h, (170, 196, 200))
    cv.rect(0, 53, w, 55, (240, 246, 248))
    # window with sky
    cv.form(rect(62, 8, 98, 36), (250, 250, 250), depth=0.4)
    cv.vgrad(64, 10, 96, 34, (120, 180, 236), (200, 230, 250))
    cv.fill(circle(72, 20, 3) | circle(76, 18, 4) | circle(80, 21, 3), (255, 255, 255))
    cv.rect(79, 10, 81, 34, (250, 250, 250))
    # a red cross sign
    cv.form(circle(14, 14, 7), (250, 250, 250), depth=0.4)
    cv.rect(12.4, 9.5, 15.6, 18.5, (220, 50, 60))
    cv.rect(9.5, 12.4, 18.5, 15.6, (220, 50, 60))
    # plant
    cv.form(P.rrect(86, 48, 96, 58, 1.2), (220, 130, 80), depth=0.4)
    S.bush(cv, 91, 48, 6, (90, 170, 90), seed=121)
    look = dict(skin=SKIN[4], hair=HAIR["black"], hair_style="bun", top=(120, 180, 200), coat=(252, 252, 252),
                bottom=(60, 100, 130), shoes=(250, 250, 250), stethoscope=True)
    pose = dict(facing=0, arm_b={"to": (34, 44), "bend": -1}, arm_f={"to": (46, 43), "bend": 1}, leg_b=(-2, -1), leg_f=(2, 1))
    fig = Figure.stand(42, 66, 56, look, pose)
    S.shadow(cv, 42, 66, 11, 1.6)
    fig.draw(cv, mid=lambda cv, fg: P.clipboard(cv, 40, 41, 10, -8))
    # the top hand over the clipboard
    return cv.image()


def mountaineer(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (60, 120, 210), (180, 214, 246), 0, 50)
    S.sun(cv, 100, 10, 4, (255, 246, 200))
    S.mountains(cv, [(12, 26, 24), (40, 18, 26), (104, 30, 22)], 54, (120, 140, 180))
    S.cloud(cv, 20, 44, 6, (250, 252, 255), 0.9)
    # the snowy ridge up to the summit
    line = [(-2, 78), (30, 69), (60, 60), (86, 46), (w + 2, 56)]
    cv.fill(poly(line + [(w + 2, h + 2), (-2, h + 2)]), (244, 248, 252))
    cv.fill(poly([(86, 46), (w + 2, 56), (w + 2, h + 2), (80, h + 2), (70, 76)]), (214, 226, 240))
    for x, y in ((20, 75), (66, 66)):
        cv.fill(poly([(x, y), (x + 4, y - 2), (x + 7, y + 1), (x + 3, y + 2.5)]), (140, 140, 150))
    P.flag(cv, (86, 46), 16, (230, 60, 60))
    look = dict(skin=SKIN[1], hair=HAIR["brown"], hair_style="short", top=(230, 80, 40), coat=(230, 80, 40),
                bottom=(50, 60, 90), shoes=(80, 50, 30), hat="beanie", hat_colour=(40, 110, 200), pack=(60, 120, 80),
                gloves=(40, 40, 50), beard=HAIR["brown"])
    # at the top of his climb he raises his ice axe
    pose = dict(facing=1, lean=6, head_tilt=-6, arm_b=(158, 175), arm_f=(25, 60), leg_b=(-16, -4), leg_f=(24, -2))
    fig = Figure.stand(48, 64.5, 46, look, pose)
    fig.draw(cv)
    P.ice_axe(cv, fig.hand_b, -80, 9)
    cv.begin()
    cv.form(circle(fig.hand_b[0], fig.hand_b[1], fig.r_hand), (40, 40, 50), depth=0.3)
    cv.end(outline=(40, 30, 40), width=0.3)
    return cv.image()

def skateboarder(w, h):
    cv = Canvas(w, h)
    S.sky(cv, (250, 190, 120), (250, 224, 180), 0, 50)
    # city blocks
    for x, bw, bh, c in ((0, 18, 30, (170, 140, 170)), (20, 14, 38, (150, 120, 160)), (60, 16, 26, (180, 150, 170)),
                         (80, 20, 42, (140, 120, 160)), (102, 18, 32, (170, 140, 170)), (120, 20, 36, (150, 120, 160))):
        cv.rect(x, 52 - bh, x + bw, 52, c)
        for wy in range(int(52 - bh + 4), 50, 6):
            for wx in range(int(x + 3), int(x + bw - 2), 5):
                cv.rect(wx, wy, wx + 2, wy + 3, (250, 226, 150))
    cv.rect(0, 50, w, 52, (150, 150, 160))
    cv.vgrad(0, 52, w, h, (180, 180, 186), (150, 150, 160))
    # the ramp
    cv.form(poly([(64, 67), (100, 58), (100, 67)]), (120, 160, 210), depth=0.6)
    S.shadow(cv, 46, 68, 14, 1.6, 0.3)
    look = dict(skin=SKIN[2], hair=HAIR["blond"], hair_style="short", top=(60, 180, 120), sleeves="short",
                bottom=(60, 80, 130), shoes=(250, 250, 250), hat="cap", hat_colour=(220, 50, 60))
    pose = dict(facing=1, lean=8, head_tilt=-5, arm_b=(-120, -80), arm_f=(110, 60),
                leg_b=(-35, 20), leg_f=(60, -10))
    fig = Figure((46, 36), 44, look, pose)
    fig.draw(cv)
    fb, ff = fig.foot_b, fig.foot_f
    mid = lerp(fb, ff, 0.5)
    ang = math.degrees(math.atan2(ff[1] - fb[1], ff[0] - fb[0]))
    P.skateboard(cv, mid[0], mid[1] + 2.2, 18, ang)
    for i, y in enumerate((34, 40, 46)):
        cv.line([(20 - i * 2, y + 6), (30 - i * 2, y + 4)], 0.6, (255, 255, 255), alpha=0.8)
    return cv.image()


def dog_walker(w, h):
    cv = Canvas(w, h)
    _sky_day(cv, 38)
    S.cloud(cv, 24, 10, 5)
    S.tree(cv, 96, 42, 36, leaf=(90, 166, 80), seed=131)
    S.tree(cv, 8, 40, 28, leaf=(110, 176, 96), seed=132)
    S.ground(cv, 38, (150, 206, 110), (120, 186, 86))
    cv.fill(poly([(-2, 58), (w + 2, 54), (w + 2, 70), (-2, 74)]), (226, 206, 166))
    S.grass(cv, 0, w, 42, 54, (90, 160, 60), 20, 133)
    S.shadow(cv, 34, 66, 9, 1.4)
    S.shadow(cv, 72, 65, 9, 1.2)
    look = dict(skin=SKIN[3], hair=HAIR["black"], hair_style="pony", top=(250, 130, 60), sleeves="long",
                bottom=(70, 100, 180), bottom_style="trousers", shoes=(250, 250, 250))
    pose = dict(facing=1, lean=3, arm_b=(-25, -10), arm_f=(40, 70), leg_b=(-18, -30), leg_f=(18, 4), head_tilt=-3)
    fig = Figure.stand(34, 66, 50, look, pose)
    fig.draw(cv)
    collar = A.dog(cv, 70, 66, 20, 1, coat=(250, 246, 238), patch=(190, 120, 60), ear=(130, 80, 44))
    cv.line(spline([fig.hand_f, ((fig.hand_f[0] + collar[0]) / 2, max(fig.hand_f[1], collar[1]) + 3), collar], False, 8), 0.45, (200, 40, 60))
    return cv.image()
