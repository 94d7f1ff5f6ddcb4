"""A parametric person for the illustration kit.

A Figure is a little jointed puppet: hips, a torso that can lean, a head, and
two arms and two legs of two segments each. Each limb is given either as two
absolute angles (upper and lower segment; 0 points down, 90 to the right, 180
up, -90 to the left) or as a target point that the hand or foot should reach
(solved with two-bone inverse kinematics). The look (skin, hair, clothes,
hats, beards, glasses) is a dictionary of plain values.

Sizes are in units of the figure's standing height H (picture pixels), so the
same pose reads the same at any size. Heads are drawn a little large, as
in picture books, to stay readable when the figure is only fifty pixels tall.

Facing: 0 shows the figure from the front; 1 and -1 turn it three-quarters
to the right or the left. The "back" limbs (arm_b, leg_b) are drawn behind
the torso when the figure is turned; from the front, arm_b and leg_b are the
ones on the left of the picture.
"""

import math

from .canvas import (add, capsule, circle, d, dark, ellipse, ellipse_pts, light,
                     mix, poly, rect, smooth, spline)

# Skin tones, light to deep.
SKIN = [(250, 214, 184), (238, 192, 152), (222, 170, 128), (196, 138, 96),
        (160, 104, 68), (118, 76, 50)]
# Hair colours.
HAIR = {"black": (44, 36, 38), "brown": (106, 66, 38), "chestnut": (142, 78, 40),
        "blond": (226, 186, 98), "red": (190, 86, 40), "grey": (178, 178, 184),
        "white": (236, 236, 238), "dark": (68, 46, 34)}

OUTLINE = (52, 40, 56)


def _ik(root, target, l1, l2, bend):
    """Two-bone inverse kinematics; returns (joint, end)."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    dd = math.hypot(dx, dy)
    dd = max(1e-6, min(dd, (l1 + l2) * 0.999))
    base = math.atan2(dy, dx)
    c = (l1 * l1 + dd * dd - l2 * l2) / (2 * l1 * dd)
    a = math.acos(max(-1.0, min(1.0, c)))
    ang = base - bend * a
    joint = (root[0] + l1 * math.cos(ang), root[1] + l1 * math.sin(ang))
    ang2 = math.atan2(target[1] - joint[1], target[0] - joint[0])
    end = (joint[0] + l2 * math.cos(ang2), joint[1] + l2 * math.sin(ang2))
    return joint, end


class Figure:
    """A posed person. Construct, then draw(cv)."""

    def __init__(self, hip, H, look=None, pose=None, child=False):
        self.H = H
        self.look = dict(DEFAULT_LOOK)
        self.look.update(look or {})
        self.pose = dict(DEFAULT_POSE)
        self.pose.update(pose or {})
        self.child = child
        # proportions in units of H
        self.hr = (0.098 if not child else 0.13) * H            # head radius
        self.torso = (0.30 if not child else 0.255) * H
        self.sw = (0.102 if not child else 0.092) * H            # shoulder half width
        self.hw = (0.078 if not child else 0.07) * H             # hip half width
        self.ua = (0.165 if not child else 0.145) * H            # upper arm
        self.fa = (0.15 if not child else 0.13) * H              # forearm
        self.th = (0.225 if not child else 0.2) * H              # thigh
        self.sh = (0.225 if not child else 0.2) * H              # shin
        self.r_ua = 0.033 * H
        self.r_fa = 0.028 * H
        self.r_hand = 0.031 * H
        self.r_th = 0.047 * H
        self.r_kn = 0.038 * H
        self.r_an = 0.03 * H
        if child:
            self.r_ua *= 0.95
            self.r_th *= 0.95
        self.depth = max(0.45, H * 0.012)
        self._solve(hip)

    # -- skeleton ------------------------------------------------------------
    def _solve(self, hip):
        p = self.pose
        self.hip = hip
        f = p["facing"]
        lean = p["lean"]
        self.up = d(180 - lean)
        self.side = (-self.up[1], self.up[0])
        self.neck = add(hip, self.up, self.torso)
        shc = add(hip, self.up, self.torso * 0.9)
        self.shc = shc
        if f == 0:
            sb, sf = -self.sw * 0.88, self.sw * 0.88
            hb, hf = -self.hw * 0.62, self.hw * 0.62
        else:
            sb, sf = f * self.sw * 0.3, -f * self.sw * 0.25
            hb, hf = f * self.hw * 0.3, -f * self.hw * 0.2
        self.sh_b = add(shc, self.side, sb)
        self.sh_f = add(shc, self.side, sf)
        self.hp_b = add(hip, self.side, hb)
        self.hp_f = add(hip, self.side, hf)
        self.arm_b = self._limb(self.sh_b, p["arm_b"], self.ua, self.fa)
        self.arm_f = self._limb(self.sh_f, p["arm_f"], self.ua, self.fa)
        self.leg_b = self._limb(self.hp_b, p["leg_b"], self.th, self.sh)
        self.leg_f = self._limb(self.hp_f, p["leg_f"], self.th, self.sh)
        tilt = p["head_tilt"]
        hup = d(180 - lean - tilt)
        self.head = add(self.neck, hup, self.hr * 1.08 + 0.02 * self.H)
        self.hand_b, self.hand_f = self.arm_b[2], self.arm_f[2]
        self.foot_b, self.foot_f = self.leg_b[2], self.leg_f[2]

    @staticmethod
    def _limb(root, pose, l1, l2):
        if isinstance(pose, dict):
            j, e = _ik(root, pose["to"], l1, l2, pose.get("bend", 1))
            return [root, j, e]
        a1, a2 = pose
        j = add(root, d(a1), l1)
        return [root, j, add(j, d(a2), l2)]

    @classmethod
    def stand(cls, x, ground, H, look=None, pose=None, child=False):
        """A figure whose lower foot rests on the line y = ground."""
        f = cls((x, 0.0), H, look, pose, child)
        low = max(f.leg_b[2][1], f.leg_f[2][1]) + f.r_an * 1.25
        return cls((x, ground - low), H, look, pose, child)

    # -- drawing -------------------------------------------------------------
    def draw(self, cv, mid=None, outline=OUTLINE, ow=0.45):
        """Draw the whole figure on its own layer; mid(cv, fig) is called
        after the body and before the front arm (for held props)."""
        cv.begin()
        self.draw_back(cv)
        self.draw_body(cv)
        if mid:
            mid(cv, self)
        self.draw_front(cv)
        cv.end(outline=outline, width=ow)

    def _c(self, key, t=0.0):
        c = self.look[key]
        return dark(c, t) if t else c

    def draw_back(self, cv):
        lk = self.look
        f = self.pose["facing"]
        self._hair_back(cv)
        if lk.get("pack"):
            self._backpack(cv)
        self._leg(cv, self.leg_b, 0.12 if f else 0.0)
        self._leg(cv, self.leg_f, 0.0)
        if f != 0:
            self._arm(cv, self.arm_b, 0.14)

    def draw_body(self, cv):
        self._lower(cv)
        self._torso(cv)
        self._head(cv)

    def draw_front(self, cv):
        if self.pose["facing"] == 0:
            self._arm(cv, self.arm_b, 0.0)
        self._arm(cv, self.arm_f, 0.0)
        if self.look.get("stethoscope"):
            self._stethoscope(cv)

    # -- parts ---------------------------------------------------------------
    def L(self, x, y):
        """A point in the torso's frame: x across (units of H), y up from the hip."""
        return add(add(self.hip, self.side, x * self.H), self.up, y * self.H)

    def _leg(self, cv, leg, shade):
        lk = self.look
        hp, kn, an = leg
        style = lk["bottom_style"]
        cloth = dark(lk["bottom"], shade) if shade else lk["bottom"]
        skin = dark(lk["skin"], shade) if shade else lk["skin"]
        legc = lk.get("tights") or skin
        if shade and lk.get("tights"):
            legc = dark(lk["tights"], shade)
        dep = self.depth
        if style == "trousers":
            cv.form(capsule(hp, kn, self.r_th, self.r_kn) | capsule(kn, an, self.r_kn, self.r_an * 1.1), cloth, depth=dep)
        elif style == "shorts":
            mid_t = (kn[0] * 0.75 + hp[0] * 0.25, kn[1] * 0.75 + hp[1] * 0.25)
            cv.form(capsule(hp, kn, self.r_th * 0.9, self.r_kn * 0.9) | capsule(kn, an, self.r_kn * 0.85, self.r_an * 0.9), legc, depth=dep)
            cv.form(capsule(hp, mid_t, self.r_th * 1.08, self.r_th * 1.02), cloth, depth=dep)
        else:  # skirt, dress, robe: bare or stockinged legs
            cv.form(capsule(hp, kn, self.r_th * 0.85, self.r_kn * 0.8) | capsule(kn, an, self.r_kn * 0.8, self.r_an * 0.85), legc, depth=dep)
        self._shoe(cv, kn, an, shade)

    def _shoe(self, cv, kn, an, shade):
        f = self.pose["facing"]
        col = self.look["shoes"]
        if shade:
            col = dark(col, shade)
        r = self.r_an * 1.25
        if f == 0:
            dx = 0.3 * (1 if an[0] > self.hip[0] else -1)
            sh = ellipse(an[0] + dx * r, an[1] + r * 0.45, r * 1.3, r * 0.85)
        else:
            # the foot points forward, at right angles to the shin
            sx, sy = an[0] - kn[0], an[1] - kn[1]
            n = math.hypot(sx, sy) or 1
            fx, fy = -sy / n, sx / n
            if fx * f < 0 or (abs(fx) < 1e-3 and fy < 0):
                fx, fy = -fx, -fy
            sh = smooth([(an[0] - fx * r * 0.6 + sx / n * r * 0.2, an[1] - fy * r * 0.6 + sy / n * r * 0.2 - r * 0.3),
                         (an[0] + fx * r * 0.5 - sx / n * r * 0.3, an[1] + fy * r * 0.5 - sy / n * r * 0.3),
                         (an[0] + fx * r * 2.1 + sx / n * r * 0.45, an[1] + fy * r * 2.1 + sy / n * r * 0.45),
                         (an[0] + fx * r * 1.0 + sx / n * r * 1.05, an[1] + fy * r * 1.0 + sy / n * r * 1.05),
                         (an[0] - fx * r * 0.7 + sx / n * r * 0.95, an[1] - fy * r * 0.7 + sy / n * r * 0.95)], 6)
        cv.form(sh, col, depth=self.depth * 0.7, hl=0.25)

    def _arm(self, cv, arm, shade):
        lk = self.look
        sh, el, ha = arm
        top = lk["coat"] or lk["top"]
        top = dark(top, shade) if shade else top
        skin = dark(lk["skin"], shade) if shade else lk["skin"]
        dep = self.depth
        sleeves = lk["sleeves"] if not lk["coat"] else "long"
        if sleeves == "long":
            cv.form(capsule(sh, el, self.r_ua * 1.05, self.r_fa * 1.05) | capsule(el, ha, self.r_fa * 1.05, self.r_fa), top, depth=dep)
        elif sleeves == "short":
            cv.form(capsule(sh, el, self.r_ua * 0.85, self.r_fa * 0.9) | capsule(el, ha, self.r_fa * 0.9, self.r_fa * 0.8), skin, depth=dep)
            m = (sh[0] * 0.45 + el[0] * 0.55, sh[1] * 0.45 + el[1] * 0.55)
            cv.form(capsule(sh, m, self.r_ua * 1.12, self.r_ua * 1.05), top, depth=dep)
        else:
            cv.form(capsule(sh, el, self.r_ua * 0.85, self.r_fa * 0.9) | capsule(el, ha, self.r_fa * 0.9, self.r_fa * 0.8), skin, depth=dep)
        gl = lk.get("gloves")
        hc = (dark(gl, shade) if shade else gl) if gl else skin
        cv.form(circle(ha[0], ha[1], self.r_hand), hc, depth=dep * 0.6, hl=0.1)

    def _torso_pts(self, bottom=-0.02, flare=0.0):
        f = self.pose["facing"]
        k = 1.0 if f == 0 else 0.78
        fw = 0.012 * f
        sw = self.sw / self.H
        hw = self.hw / self.H
        tl = self.torso / self.H
        pts = [(-hw * k - flare + fw * 0.3, bottom), (-hw * 0.98 * k + fw, tl * 0.38),
               (-sw * 0.98 * k + fw, tl * 0.8), (-sw * 0.82 * k + fw, tl * 0.97),
               (-0.035, tl * 1.02),
               (0.035, tl * 1.02), (sw * 0.82 * k + fw, tl * 0.97),
               (sw * 0.98 * k + fw, tl * 0.8), (hw * 0.98 * k + fw, tl * 0.38),
               (hw * k + flare + fw * 0.3, bottom)]
        return [self.L(x, y) for x, y in pts]

    def _torso(self, cv):
        lk = self.look
        dep = self.depth * 1.2
        tl = self.torso / self.H
        if lk["coat"]:
            pts = self._torso_pts(bottom=-0.2, flare=0.03)
            cv.form(smooth(pts, 6), lk["coat"], depth=dep)
            # the opening of the coat shows the shirt beneath
            f = self.pose["facing"]
            ox = 0.012 * f
            inner = [self.L(ox - 0.028, tl * 1.0), self.L(ox + 0.028, tl * 1.0), self.L(ox + 0.012, tl * 0.55), self.L(ox - 0.012, tl * 0.55)]
            cv.fill(poly(inner), lk["top"])
            cv.line([self.L(ox, tl * 0.55), self.L(ox + 0.004, -0.19)], max(0.35, self.H * 0.008), dark(lk["coat"], 0.3))
        else:
            pts = self._torso_pts(bottom=-0.02 if lk["bottom_style"] in ("trousers", "shorts") else 0.02)
            cv.form(smooth(pts, 6), lk["top"], depth=dep)
            if lk.get("stripes"):
                sc = lk["stripes"]
                body = smooth(pts, 6)
                for i in range(3):
                    y = tl * (0.25 + 0.22 * i)
                    band = poly([self.L(-0.2, y), self.L(0.2, y), self.L(0.2, y + 0.045), self.L(-0.2, y + 0.045)])
                    cv.fill(band & body, sc)
            if lk["bottom_style"] in ("trousers", "shorts") and lk.get("belt", True):
                belt = poly([self.L(-0.09, -0.005), self.L(0.09, -0.005), self.L(0.09, 0.03), self.L(-0.09, 0.03)]) & smooth(pts, 6)
                cv.fill(belt, dark(lk["bottom"], 0.1))
        if lk.get("apron"):
            a = lk["apron"]
            f = self.pose["facing"]
            ox = 0.02 * f
            ap = smooth([self.L(ox - 0.06, tl * 0.72), self.L(ox + 0.06, tl * 0.72), self.L(ox + 0.085, 0.0),
                         self.L(ox + 0.09, -0.17), self.L(ox - 0.09, -0.17), self.L(ox - 0.085, 0.0)], 4)
            cv.form(ap, a, depth=self.depth)
        if lk.get("tie"):
            f = self.pose["facing"]
            ox = 0.012 * f
            cv.poly([self.L(ox - 0.012, tl * 0.98), self.L(ox + 0.012, tl * 0.98), self.L(ox + 0.02, tl * 0.5),
                     self.L(ox, tl * 0.42), self.L(ox - 0.02, tl * 0.5)], lk["tie"])

    def _lower(self, cv):
        lk = self.look
        st = lk["bottom_style"]
        if st in ("skirt", "dress", "robe"):
            col = lk["top"] if st in ("dress", "robe") else lk["bottom"]
            if st == "robe":
                col = lk["bottom"]
            length = {"skirt": -0.2, "dress": -0.22, "robe": -0.42}[st]
            fl = 0.11 if st != "robe" else 0.1
            # the hem swings with the legs
            kb, kf = self.leg_b[1], self.leg_f[1]
            top_l, top_r = self.L(-0.08, 0.1), self.L(0.08, 0.1)
            hem_y = self.L(0, length)
            lo = min(kb[0], kf[0]) - self.r_th
            hi = max(kb[0], kf[0]) + self.r_th
            if st == "robe":
                ab, af = self.leg_b[2], self.leg_f[2]
                lo = min(lo, ab[0] - self.r_th, af[0] - self.r_th)
                hi = max(hi, ab[0] + self.r_th, af[0] + self.r_th)
            cx = self.hip[0]
            left = min(lo, cx - fl * self.H)
            right = max(hi, cx + fl * self.H)
            sk = smooth([top_l, top_r, (right, hem_y[1] - 0.02 * self.H), (right - 0.02 * self.H, hem_y[1] + 0.01 * self.H),
                         (left + 0.02 * self.H, hem_y[1] + 0.01 * self.H), (left, hem_y[1] - 0.02 * self.H)], 5)
            if self.pose.get("seated"):
                # over the lap, following the thighs
                kn = self.leg_f[1]
                sk = smooth([self.L(-0.085, 0.1), self.L(0.085, 0.1), add(kn, (0, -1), self.r_kn * 1.4),
                             add(kn, (0, 1), self.r_kn * 1.6), self.L(0.0, -0.06), self.L(-0.09, -0.03)], 5)
            cv.form(sk, col, depth=self.depth * 1.1)

    def _head(self, cv):
        lk = self.look
        hx, hy = self.head
        r = self.hr
        f = self.pose["facing"]
        skin = lk["skin"]
        # neck
        cv.form(capsule(self.neck, (hx, hy + r * 0.4), 0.033 * self.H), dark(skin, 0.12), shade=0.1, hl=0)
        # ears
        if f == 0:
            for s in (-1, 1):
                cv.form(ellipse(hx + s * r * 0.9, hy + r * 0.12, r * 0.2, r * 0.26), skin, depth=0.4)
        else:
            cv.form(ellipse(hx - f * r * 0.2, hy + r * 0.1, r * 0.2, r * 0.26), skin, depth=0.4)
        headshape = ellipse(hx, hy, r * 0.92, r)
        if f:
            headshape = headshape | ellipse(hx + f * r * 0.86, hy + r * 0.2, r * 0.17, r * 0.15)
        cv.form(headshape, skin, depth=max(0.5, r * 0.22), shade=0.22, hl=0.22)
        self.headshape = headshape
        self._face(cv)
        self._hair_front(cv)
        self._hat(cv)

    def _face(self, cv):
        lk = self.look
        hx, hy = self.head
        r = self.hr
        f = self.pose["facing"]
        ink = (48, 34, 38)
        fx = hx + f * r * 0.34
        er = max(0.42, r * 0.11)
        ey = hy + r * 0.08
        sep = r * 0.36 if f == 0 else r * 0.3
        eyes = [(fx - sep, ey), (fx + sep, ey)]
        if lk.get("eyes_closed"):
            for ex, eyy in eyes:
                cv.line([(ex - er * 1.2, eyy), (ex, eyy + er * 0.6), (ex + er * 1.2, eyy)], max(0.35, er * 0.7), ink)
        else:
            for ex, eyy in eyes:
                cv.ellipse(ex, eyy, er * 0.9, er * 1.1, ink)
        # blush
        if r >= 3.0:
            for ex, eyy in eyes:
                cv.ellipse(ex + (ex - fx) * 0.45, eyy + r * 0.3, r * 0.16, r * 0.1, (236, 120, 110), alpha=0.35)
        if lk.get("glasses"):
            gc = (60, 50, 60)
            w = max(0.3, r * 0.07)
            for ex, eyy in eyes:
                pts = ellipse_pts(ex, eyy, er * 2.2, er * 1.9)
                cv.line(pts + pts[:1], w, gc)
            cv.line([(eyes[0][0] + er * 2.1, ey), (eyes[1][0] - er * 2.1, ey)], w, gc)
        if lk.get("beard"):
            bc = lk["beard"]
            b = ellipse(fx - f * r * 0.1, hy + r * 0.45, r * 0.78, r * 0.62) & self.headshape
            b = b - ellipse(fx, hy + r * 0.48, r * 0.28, r * 0.13)
            cv.fill(b - rect(hx - 2 * r, hy - 2 * r, hx + 2 * r, hy + r * 0.22), bc)
        if lk.get("moustache"):
            cv.ellipse(fx, hy + r * 0.42, r * 0.3, r * 0.1, lk["moustache"])
        if r >= 3.2 and not lk.get("beard"):
            my = hy + r * 0.5
            mw = r * 0.26
            cv.line([(fx - mw, my - r * 0.04)] + [(fx + mw * math.cos(math.radians(a)), my + r * 0.13 * math.sin(math.radians(a)))
                                                 for a in range(180, -1, -30)],
                    max(0.35, r * 0.08), dark(mix(lk["skin"], (150, 60, 60), 0.5), 0.3))

    def _hair_back(self, cv):
        lk = self.look
        st = lk["hair_style"]
        if st not in ("long", "bob", "pony", "longcurly"):
            return
        hx, hy = self.head
        r = self.hr
        f = self.pose["facing"]
        c = lk["hair"]
        if st in ("long", "longcurly"):
            ln = 1.95
            sh = smooth([(hx - r * 1.12 - f * r * 0.2, hy - r * 0.2), (hx, hy - r * 1.1), (hx + r * 1.12 - f * r * 0.2, hy - r * 0.2),
                         (hx + r * 1.18 - f * r * 0.35, hy + r * ln), (hx - f * r * 0.3, hy + r * (ln + 0.15)),
                         (hx - r * 1.18 - f * r * 0.35, hy + r * ln)], 6)
            cv.form(sh, c, depth=self.depth)
        elif st == "bob":
            sh = smooth([(hx - r * 1.12, hy - r * 0.3), (hx, hy - r * 1.12), (hx + r * 1.12, hy - r * 0.3),
                         (hx + r * 1.1, hy + r * 0.85), (hx - r * 1.1, hy + r * 0.85)], 6)
            cv.form(sh, c, depth=self.depth)
        elif st == "pony":
            if f == 0:
                cv.form(ellipse(hx + r * 0.95, hy - r * 0.55, r * 0.35, r * 0.55, 30), c, depth=self.depth)
            else:
                tail = smooth([(hx - f * r * 0.7, hy - r * 0.55), (hx - f * r * 1.45, hy - r * 0.2), (hx - f * r * 1.65, hy + r * 0.9),
                               (hx - f * r * 1.3, hy + r * 0.5), (hx - f * r * 0.9, hy)], 6)
                cv.form(tail, c, depth=self.depth)

    def _hair_front(self, cv):
        lk = self.look
        st = lk["hair_style"]
        if st == "none" or lk.get("hat") in ("turban", "chef") and st in ("short", "bald"):
            return
        hx, hy = self.head
        r = self.hr
        f = self.pose["facing"]
        c = lk["hair"]
        dep = max(0.45, r * 0.18)
        if st == "bald":
            for s in (-1, 1):
                if f and s == f:
                    continue
                cv.form(ellipse(hx + s * r * 0.78 - f * r * 0.05, hy - r * 0.12, r * 0.32, r * 0.3), c, depth=dep, hl=0.1)
            return
        if st == "curly" or st == "longcurly":
            cap = ellipse(hx - f * r * 0.08, hy - r * 0.3, r * 1.02, r * 0.82)
            for i in range(7):
                a = math.radians(180 + 180 * i / 6)
                cap = cap | circle(hx + math.cos(a) * r * 0.92, hy - r * 0.25 + math.sin(a) * r * 0.8, r * 0.34)
            cap = cap - rect(hx - 2 * r, hy - r * 0.05, hx + 2 * r, hy + 2 * r)
            cv.form(cap, c, depth=dep)
            return
        # a cap of hair over the top of the head, with a side parting
        top = ellipse(hx - f * r * 0.06, hy - r * 0.16, r * 1.04, r * 0.98)
        cut = smooth([(hx - r * 1.3, hy + r * 0.05), (hx - r * 0.5, hy - r * 0.28 - f * r * 0.1),
                      (hx + f * r * 0.2, hy - r * 0.45), (hx + r * 0.6, hy - r * 0.3 + f * r * 0.1),
                      (hx + r * 1.3, hy + r * 0.05), (hx, hy + r * 2)], 6)
        shp = top - cut
        if f:
            # hair covers the back of the head down to the nape
            shp = shp | (ellipse(hx - f * r * 0.45, hy - r * 0.05, r * 0.6, r * 0.85) & self.headshape)
        elif st in ("long", "bob", "longcurly", "pony", "bun"):
            for s in (-1, 1):
                shp = shp | (ellipse(hx + s * r * 0.86, hy + r * 0.05, r * 0.28, r * 0.7))
        cv.form(shp, c, depth=dep)
        if st == "bun":
            bx = hx - f * r * 0.55
            cv.form(circle(bx, hy - r * 0.95, r * 0.42), c, depth=dep)

    def _hat(self, cv):
        lk = self.look
        hat = lk.get("hat")
        if not hat:
            return
        hc = lk.get("hat_colour", (220, 60, 50))
        hx, hy = self.head
        r = self.hr
        f = self.pose["facing"]
        dep = max(0.45, r * 0.18)
        if hat == "chef":
            band = rrect_pts(hx - r * 0.9, hy - r * 1.0, hx + r * 0.9, hy - r * 0.55)
            puff = smooth([(hx - r * 0.85, hy - r * 0.9), (hx - r * 1.2, hy - r * 1.7), (hx - r * 0.6, hy - r * 2.35),
                           (hx + r * 0.1, hy - r * 2.2), (hx + r * 0.7, hy - r * 2.4), (hx + r * 1.2, hy - r * 1.7),
                           (hx + r * 0.85, hy - r * 0.9)], 6)
            cv.form(puff, (250, 250, 250), depth=dep, shade=0.3)
            cv.form(poly(band), (244, 244, 246), depth=dep * 0.6)
        elif hat == "cap":
            crown = ellipse(hx - f * r * 0.05, hy - r * 0.32, r * 1.02, r * 0.82) - rect(hx - 2 * r, hy - r * 0.25, hx + 2 * r, hy + 2 * r)
            cv.form(crown, hc, depth=dep)
            if f:
                cv.form(ellipse(hx + f * r * 0.95, hy - r * 0.3, r * 0.62, r * 0.16, 8 * f), dark(hc, 0.15), depth=dep * 0.5)
            else:
                cv.form(ellipse(hx, hy - r * 0.27, r * 0.9, r * 0.2), dark(hc, 0.15), depth=dep * 0.5)
        elif hat == "helmet":
            crown = ellipse(hx - f * r * 0.1, hy - r * 0.3, r * 1.12, r * 0.95) - rect(hx - 2 * r, hy - r * 0.15, hx + 2 * r, hy + 2 * r)
            cv.form(crown, hc, depth=dep)
            for i in (-1, 0, 1):
                cv.line([(hx + i * r * 0.35 - f * r * 0.1, hy - r * 1.1), (hx + i * r * 0.45 - f * r * 0.1, hy - r * 0.5)],
                        max(0.3, r * 0.1), dark(hc, 0.3))
            # chin strap
            cv.line([(hx - f * r * 0.5, hy - r * 0.15), (hx + f * r * 0.2, hy + r * 0.75)], max(0.3, r * 0.07), (60, 60, 60))
        elif hat == "sunhat":
            cv.form(ellipse(hx, hy - r * 0.45, r * 1.75, r * 0.38), hc, depth=dep)
            crown = ellipse(hx, hy - r * 0.7, r * 0.92, r * 0.72) - rect(hx - 2 * r, hy - r * 0.5, hx + 2 * r, hy + 2 * r)
            cv.form(crown, hc, depth=dep)
            cv.fill(rect(hx - r * 0.92, hy - r * 0.72, hx + r * 0.92, hy - r * 0.5) & ellipse(hx, hy - r * 0.7, r * 0.92, r * 0.72),
                    lk.get("hat_band", (200, 70, 70)))
        elif hat == "beanie":
            crown = ellipse(hx - f * r * 0.05, hy - r * 0.3, r * 1.06, r * 0.95) - rect(hx - 2 * r, hy - r * 0.2, hx + 2 * r, hy + 2 * r)
            cv.form(crown, hc, depth=dep)
            cv.form(rrect_shape(hx - r * 1.06, hy - r * 0.45, hx + r * 1.06, hy - r * 0.1, r * 0.15), dark(hc, 0.12), depth=dep * 0.5)
            cv.form(circle(hx - f * r * 0.05, hy - r * 1.32, r * 0.3), light(hc, 0.3), depth=dep * 0.6)
        elif hat == "turban":
            crown = smooth([(hx - r * 1.05, hy - r * 0.05), (hx - r * 1.15, hy - r * 0.9), (hx - r * 0.3, hy - r * 1.45),
                            (hx + r * 0.6, hy - r * 1.35), (hx + r * 1.15, hy - r * 0.8), (hx + r * 1.05, hy - r * 0.05),
                            (hx, hy - r * 0.35)], 6)
            cv.form(crown, hc, depth=dep, shade=0.3)
            for i in range(2):
                y = hy - r * (0.6 + 0.35 * i)
                cv.line([(hx - r * 0.95, y + r * 0.2), (hx, y - r * 0.05), (hx + r * 0.95, y - r * 0.25)], max(0.3, r * 0.09), dark(hc, 0.2))
            if lk.get("veil"):
                v = smooth([(hx - f * r * 0.6, hy - r * 0.2), (hx - f * r * 1.25, hy - r * 0.1), (hx - f * r * 1.5, hy + r * 1.6),
                            (hx - f * r * 0.6, hy + r * 1.4)], 5)
                cv.form(v, hc, depth=dep)

    def _backpack(self, cv):
        f = self.pose["facing"] or 1
        tl = self.torso / self.H
        c = self.look["pack"]
        pts = [self.L(-f * 0.1, tl * 0.95), self.L(-f * 0.21, tl * 0.9), self.L(-f * 0.23, tl * 0.2),
               self.L(-f * 0.19, -0.03), self.L(-f * 0.06, 0.0)]
        cv.form(smooth(pts, 5), c, depth=self.depth * 1.3)
        top = self.L(-f * 0.15, tl * 0.98)
        cv.form(ellipse(top[0], top[1], self.H * 0.06, self.H * 0.03), (230, 200, 80), depth=self.depth)

    def _stethoscope(self, cv):
        tl = self.torso / self.H
        c = (70, 80, 96)
        w = max(0.35, self.H * 0.01)
        pts = [self.L(-0.04, tl * 0.98), self.L(-0.055, tl * 0.7), self.L(-0.02, tl * 0.5), self.L(0.01, tl * 0.45)]
        cv.line(spline(pts, False, 6), w, c)
        pts = [self.L(0.04, tl * 0.98), self.L(0.05, tl * 0.72), self.L(0.03, tl * 0.6)]
        cv.line(spline(pts, False, 6), w, c)
        e = self.L(0.01, tl * 0.43)
        cv.circle(e[0], e[1], max(0.6, self.H * 0.018), (190, 196, 204))


def rrect_pts(x0, y0, x1, y1, r=None):
    if r is None:
        r = min(x1 - x0, y1 - y0) * 0.3
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += ellipse_pts(cx, cy, r, r, 0, 16, a0, a0 + 90)
    return pts


def rrect_shape(x0, y0, x1, y1, r):
    return poly(rrect_pts(x0, y0, x1, y1, r))


DEFAULT_LOOK = {
    "skin": SKIN[1], "hair": HAIR["brown"], "hair_style": "short",
    "top": (70, 130, 200), "sleeves": "long", "coat": None,
    "bottom": (60, 70, 100), "bottom_style": "trousers", "shoes": (70, 50, 40),
}

DEFAULT_POSE = {
    "facing": 0, "lean": 0.0, "head_tilt": 0.0,
    "arm_b": (-10, -4), "arm_f": (10, 4),
    "leg_b": (-2, -1), "leg_f": (2, 1),
}
