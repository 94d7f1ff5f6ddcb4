"""The three chart pictures: the concept fan, the process leading to insight
and the themes around a core problem.

Shapes and lines are drawn on the supersampled canvas of the kit and reduced;
the text is then set at full size in DejaVu Sans, so that it stays crisp. Each
chart is opaque, on a light ground, and keeps its content inside the part of
the picture that its window shows (the "keep" size of its entry in CHARTS).
Each drawing function takes a scale: 2 draws the @2x file, every position,
line and type size doubled.

Each chart is drawn once per language the program speaks, from the words of
that language in its table (CONCEPT_FAN, INSIGHT, THEMES), keyed by the
language's code. The words of each chart are also in stimuli/layouts.cpp, as
the picture's accessible description, and their German in
translations/brightmill_de.ts: keep the three in step. Longer words are broken
over lines by hand so that each fits its shape.
"""

import math
import os

from PIL import ImageDraw, ImageFont

from .kit import Canvas, ellipse_pts, mix

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
GROUND = (252, 250, 244)
LINE = (70, 78, 96)
TEXT = (30, 34, 48)
NOTE = (96, 100, 116)


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def text_width(f, s):
    return f.getlength(s)


def centred(d, x, y, text, f, fill=TEXT, spacing=2):
    """Draws lines of text (split at newlines) centred on (x, y)."""
    lines = text.split("\n")
    asc, desc = f.getmetrics()
    lh = asc + desc + spacing
    top = y - (lh * len(lines) - spacing) / 2
    for k, line in enumerate(lines):
        w = text_width(f, line)
        d.text((round(x - w / 2), round(top + k * lh)), line, font=f, fill=fill)


def left_text(d, x, y, text, f, fill=TEXT, spacing=3):
    asc, desc = f.getmetrics()
    for k, line in enumerate(text.split("\n")):
        d.text((x, y + k * (asc + desc + spacing)), line, font=f, fill=fill)


class Lettering:
    """Sets a chart's text on its finished picture: positions, type sizes and
    line spacing in pixels of the picture at its own size, multiplied here by
    the picture's scale."""

    def __init__(self, img, scale):
        self.d = ImageDraw.Draw(img)
        self.k = scale

    def font(self, size, bold=False):
        return font(size * self.k, bold)

    def text(self, x, y, text, size, bold=False, fill=TEXT):
        self.d.text((x * self.k, y * self.k), text, font=self.font(size, bold), fill=fill)

    def centred(self, x, y, text, size, bold=False, fill=TEXT, spacing=2):
        centred(self.d, x * self.k, y * self.k, text, self.font(size, bold), fill, spacing * self.k)

    def left(self, x, y, text, size, fill=TEXT, spacing=3):
        left_text(self.d, x * self.k, y * self.k, text, self.font(size), fill, spacing * self.k)


def edge_point(cx, cy, rx, ry, tx, ty):
    """Where the line from the centre of an ellipse towards (tx, ty) leaves it."""
    dx, dy = tx - cx, ty - cy
    k = 1.0 / math.sqrt((dx / rx) ** 2 + (dy / ry) ** 2)
    return cx + dx * k, cy + dy * k


def arrow(c, p0, p1, col=LINE, w=1.6, head=7.0, both=False):
    """A straight line from p0 to p1 with a filled head at p1 (and p0)."""
    ang = math.atan2(p1[1] - p0[1], p1[0] - p0[0])

    def tip(p, a):
        bx, by = p[0] - head * math.cos(a), p[1] - head * math.sin(a)
        nx, ny = -math.sin(a) * head * 0.45, math.cos(a) * head * 0.45
        c.fill([p, (bx + nx, by + ny), (bx - nx, by - ny)], col)
        return bx, by

    q1 = tip(p1, ang)
    q0 = tip(p0, ang + math.pi) if both else p0
    c.line([q0, q1], w, col)


def link(c, a, b, col=LINE, w=1.6, head=7.0, gap=2.0):
    """An arrow from the edge of ellipse a to the edge of ellipse b, each
    given as (cx, cy, rx, ry); head=0 gives a plain line."""
    p0 = edge_point(a[0], a[1], a[2] + gap, a[3] + gap, b[0], b[1])
    p1 = edge_point(b[0], b[1], b[2] + gap, b[3] + gap, a[0], a[1])
    if head:
        arrow(c, p0, p1, col, w, head)
    else:
        c.line([p0, p1], w, col)


def bubble(c, shape, fill, edge, w=1.8):
    cx, cy, rx, ry = shape
    c.ell(cx, cy, rx, ry, fill, ow=w, oc=edge)


# ---------------------------------------------------------------------------
# Concept fan: the problem, solutions fanning out to its right, a broader
# concept to its left with further ideas fanning out from it, and a note.

PROB_FILL, PROB_EDGE = (255, 214, 102), (196, 130, 20)
SOL_FILL, SOL_EDGE = (190, 224, 255), (60, 112, 190)
CON_FILL, CON_EDGE = (186, 232, 164), (56, 140, 64)
IDEA_FILL, IDEA_EDGE = (228, 246, 214), (90, 160, 80)


CONCEPT_FAN = {
    "en": dict(
        title="Concept fan", sub="a worked example", problem_label="The problem",
        concept_label="Broader concept", why="why?", problem="Reduce\ntraffic\nin town",
        concept="Fewer\njourneys",
        solutions=["Car\nsharing", "Better\nbuses", "Cycle\nlanes", "Park\nand ride", "Road\ntolls"],
        ideas=["Work from\nhome", "Local\nshops", "Online\ndelivery", "Walk to\nschool"],
        note="Stuck? Step back from the problem to a broader concept (ask \"why?\"),\n"
             "then fan out new ideas from that concept as well as from the problem.",
        note_size=11, note_spacing=5),
    "de": dict(
        title="Konzeptfächer", sub="ein ausgearbeitetes Beispiel", problem_label="Das Problem",
        concept_label="Übergeordnetes Konzept", why="Warum?", problem="Stadt-\nverkehr\nverringern",
        concept="Weniger\nFahrten",
        solutions=["Car-\nsharing", "Bessere\nBusse", "Radwege", "Park &\nRide", "Straßen-\nmaut"],
        ideas=["Home-\noffice", "Läden\nvor Ort", "Liefer-\ndienste", "Schulweg\nzu Fuß"],
        note="Festgefahren? Geh vom Problem einen Schritt zurück zu einem übergeordneten\n"
             "Konzept (frag „Warum?“) und fächere dann neue Ideen aus diesem Konzept\n"
             "auf, ebenso wie aus dem Problem.",
        note_size=10, note_spacing=2),
}


def concept_fan(scale=1, lang="en"):
    words = CONCEPT_FAN[lang]
    W, H = 450, 350
    c = Canvas(W, H, bg=GROUND, scale=scale)
    problem = (272, 150, 50, 50)
    concept = (136, 150, 40, 40)
    solutions = words["solutions"]
    ideas = words["ideas"]
    sol_shapes = []
    for k in range(5):
        a = math.radians(-60 + 30 * k)
        sol_shapes.append((problem[0] + 124 * math.cos(a), problem[1] + 124 * math.sin(a), 30, 30))
    idea_shapes = []
    for k in range(4):
        a = math.radians(240 - 40 * k)
        idea_shapes.append((concept[0] + 92 * math.cos(a), concept[1] + 92 * math.sin(a), 30, 30))
    for s in sol_shapes:
        link(c, problem, s, SOL_EDGE, head=7)
    for s in idea_shapes:
        link(c, concept, s, IDEA_EDGE, head=7)
    link(c, problem, concept, LINE, w=2.2, head=9)
    for s in sol_shapes:
        bubble(c, s, SOL_FILL, SOL_EDGE)
    for s in idea_shapes:
        bubble(c, s, IDEA_FILL, IDEA_EDGE)
    bubble(c, concept, CON_FILL, CON_EDGE, 2.2)
    bubble(c, problem, PROB_FILL, PROB_EDGE, 2.4)
    note = (10, 286, 434, 342)
    c.rrect(note[0], note[1], note[2], note[3], 6, (255, 250, 222), ow=1.4, oc=(200, 170, 90))
    img = c.result(hard_alpha=False).convert("RGB")
    t = Lettering(img, scale)
    t.text(10, 6, words["title"], 15, bold=True)
    t.text(10, 26, words["sub"], 11, fill=NOTE)
    t.centred(problem[0], problem[1] - problem[3] - 12, words["problem_label"], 10, fill=NOTE)
    t.centred(concept[0] + 44, concept[1] + concept[3] + 12, words["concept_label"], 10, fill=NOTE)
    t.centred((problem[0] + concept[0]) / 2 + 3, problem[1] - 11, words["why"], 10, bold=True, fill=LINE)
    t.centred(problem[0], problem[1], words["problem"], 13, bold=True)
    t.centred(concept[0], concept[1], words["concept"], 12, bold=True)
    for s, label in zip(sol_shapes, solutions):
        t.centred(s[0], s[1], label, 10)
    for s, label in zip(idea_shapes, ideas):
        t.centred(s[0], s[1], label, 10)
    t.left(20, 293, words["note"], words["note_size"], spacing=words["note_spacing"])
    return img


# ---------------------------------------------------------------------------
# The process leading to insight: five stages in a row, the note above them
# and a two-headed feedback arrow beneath them.

INSIGHT = {
    "en": dict(
        title="The process leading to insight",
        sub="Aha! or eureka: how to make the bright idea more likely",
        over="Let the unconscious mind take over",
        stages=["Identify\nthe problem", "Gather\ninformation", "Work on it\nhard", "Step\naway",
                "Keep\nthinking\nabout it"],
        feedback=("Feedback: go back and forth between the stages as often as needed",
                  "until the insight comes")),
    "de": dict(
        title="Der Weg zur Einsicht",
        sub="Aha! oder Heureka: So wird der Geistesblitz wahrscheinlicher",
        over="Das Unbewusste arbeiten lassen",
        stages=["Problem\nerkennen", "Informa-\ntionen\nsammeln", "Intensiv\narbeiten", "Loslassen",
                "Weiter\nnach-\ndenken"],
        feedback=("Feedback: Zwischen den Phasen so oft wie nötig hin und her gehen,",
                  "bis die Einsicht kommt.")),
}
STAGE_FILLS = [(196, 222, 255), (204, 236, 214), (255, 232, 180), (244, 214, 244), (255, 246, 168)]
STAGE_EDGES = [(64, 110, 190), (60, 150, 90), (200, 140, 40), (160, 90, 170), (190, 160, 20)]


def bulb(c, x, y, r):
    """A lit light bulb with rays: the moment of insight."""
    for k in range(7):
        a = math.radians(-180 + 30 * k)
        c.line([(x + (r + 4) * math.cos(a), y + (r + 4) * math.sin(a)),
                (x + (r + 10) * math.cos(a), y + (r + 10) * math.sin(a))], 2.0, (240, 170, 20))
    c.rrect(x - r * 0.45, y + r * 0.8, x + r * 0.45, y + r * 1.45, 2, (170, 176, 190), ow=1.4, oc=LINE)
    glass = ellipse_pts(x, y, r, r, a0=140, a1=400, n=40) + [(x + r * 0.45, y + r * 0.85),
                                                             (x - r * 0.45, y + r * 0.85)]
    c.poly(glass, (255, 230, 90), ow=1.6, oc=LINE)
    c.arc(x, y, r * 0.62, r * 0.62, 200, 260, 2.2, (255, 252, 220))
    c.line([(x - r * 0.45, y + r * 1.05), (x + r * 0.45, y + r * 1.05)], 1.0, LINE)
    c.line([(x - r * 0.45, y + r * 1.25), (x + r * 0.45, y + r * 1.25)], 1.0, LINE)


def insight(scale=1, lang="en"):
    words = INSIGHT[lang]
    W, H = 520, 400
    c = Canvas(W, H, bg=GROUND, scale=scale)
    x0, bw, gap = 12, 84, 15
    top, bot = 146, 216
    boxes = [(x0 + k * (bw + gap), top, x0 + k * (bw + gap) + bw, bot) for k in range(5)]
    for k, (a, t, b, u) in enumerate(boxes):
        c.rrect(a, t, b, u, 8, STAGE_FILLS[k], ow=1.8, oc=STAGE_EDGES[k])
        c.circ((a + b) / 2, t, 10, STAGE_EDGES[k], ow=1.6, oc=GROUND)
        if k < 4:
            arrow(c, (b + 3, (t + u) / 2), (b + gap - 3, (t + u) / 2), LINE, 2.0, 7)
    # the unconscious mind: a bracket over the last stages
    bx0, bx1 = boxes[2][0] + 10, boxes[4][2] - 4
    c.line([(bx0, 126), (bx0, 118), (bx1, 118), (bx1, 126)], 1.6, (160, 90, 170))
    # feedback arrow beneath the row
    y = 250
    xa, xb = (boxes[0][0] + boxes[0][2]) / 2, (boxes[4][0] + boxes[4][2]) / 2
    c.line([(xa, bot + 9), (xa, y), (xb, y), (xb, bot + 9)], 2.2, LINE, caps=False)
    for x in (xa, xb):
        c.fill([(x, bot + 3), (x - 6, bot + 12), (x + 6, bot + 12)], LINE)
    for k in (1, 2, 3):
        x = (boxes[k][0] + boxes[k][2]) / 2
        arrow(c, (x, y - 1), (x, bot + 4), LINE, 1.4, 6)
    bulb(c, 470, 44, 17)
    img = c.result(hard_alpha=False).convert("RGB")
    t = Lettering(img, scale)
    t.text(14, 12, words["title"], 19, bold=True)
    t.text(14, 40, words["sub"], 12, fill=NOTE)
    t.centred((bx0 + bx1) / 2, 104, words["over"], 12, bold=True, fill=(130, 60, 140))
    for k, (a, top, b, u) in enumerate(boxes):
        t.centred((a + b) / 2, top, str(k + 1), 11, bold=True, fill=(255, 255, 255))
        t.centred((a + b) / 2, (top + u) / 2 + 4, words["stages"][k], 11, bold=True)
    t.centred((xa + xb) / 2, y + 20, words["feedback"][0], 11)
    t.centred((xa + xb) / 2, y + 40, words["feedback"][1], 11)
    return img


# ---------------------------------------------------------------------------
# Themes: a core problem in a circle, its themes in circles around it, ideas
# in ovals around each theme, arrows leading outward.

THEMES = {
    "en": dict(
        title="Themes", core="How can the\nmuseum attract\nmore visitors?",
        themes=[("Exhibits", ("Hands-on\ndisplays", "Night\ntours")),
                ("Events", ("Family\ndays", "Late\nopenings")),
                ("Publicity", ("Posters\nin town", "Social\nmedia")),
                ("Comfort", ("More\nseating", "Better\ncafé")),
                ("Prices", ("Family\ntickets", "Free\nSundays"))]),
    "de": dict(
        title="Themen", core="Wie lockt das\nMuseum mehr\nBesucher an?",
        themes=[("Exponate", ("Mitmach-\nStationen", "Nacht-\ntouren")),
                ("Events", ("Familien-\ntage", "Spät\ngeöffnet")),
                ("Werbung", ("Stadt-\nplakate", "Soziale\nMedien")),
                ("Komfort", ("Mehr\nSitzbänke", "Besseres\nCafé")),
                ("Preise", ("Familien-\nkarten", "Sonntag\ngratis"))]),
}
THEME_FILLS = [(190, 224, 255), (204, 238, 196), (255, 222, 196), (244, 214, 244), (255, 240, 170)]
THEME_EDGES = [(60, 112, 190), (60, 150, 80), (210, 120, 60), (160, 90, 170), (190, 150, 20)]


def themes(scale=1, lang="en"):
    words = THEMES[lang]
    W, H = 450, 450
    c = Canvas(W, H, bg=GROUND, scale=scale)
    cx, cy = 222, 212
    core = (cx, cy, 56, 56)
    theme_shapes, idea_shapes = [], []
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        theme_shapes.append((cx + 114 * math.cos(a), cy + 110 * math.sin(a), 33, 33))
        pair = []
        for s in (-1, 1):
            b = a + math.radians(21 * s)
            pair.append((cx + 182 * math.cos(b), cy + 170 * math.sin(b), 38, 17))
        idea_shapes.append(pair)
    for k in range(5):
        link(c, core, theme_shapes[k], THEME_EDGES[k], w=2.0, head=8)
        for s in idea_shapes[k]:
            link(c, theme_shapes[k], s, THEME_EDGES[k], w=1.5, head=6.5)
    for k in range(5):
        for s in idea_shapes[k]:
            bubble(c, s, mix(THEME_FILLS[k], (255, 255, 255), 0.6), THEME_EDGES[k], 1.5)
        bubble(c, theme_shapes[k], THEME_FILLS[k], THEME_EDGES[k], 2.0)
    bubble(c, core, (255, 206, 110), (196, 120, 20), 2.6)
    img = c.result(hard_alpha=False).convert("RGB")
    t = Lettering(img, scale)
    t.text(8, 6, words["title"], 15, bold=True)
    t.centred(cx, cy, words["core"], 11, bold=True)
    for k in range(5):
        theme = theme_shapes[k]
        t.centred(theme[0], theme[1], words["themes"][k][0], 11, bold=True)
        for s, label in zip(idea_shapes[k], words["themes"][k][1]):
            t.centred(s[0], s[1], label, 10, spacing=1)
    return img


# The languages each chart is drawn in: English, the program's own, as Picture1.gif; every other
# one beside it as Picture1.<language>.gif (Picture1.de.gif, Picture1.de@2x.gif).
LANGUAGES = ["en", "de"]

CHARTS = [
    dict(folder="conceptfan", box="Picture1", size=(450, 350), keep=(445, 349),
         desc="Concept fan: reducing traffic in town", draw=concept_fan, bg=GROUND),
    dict(folder="insight", box="Picture1", size=(520, 400), keep=(501, 317),
         desc="Five stages leading to insight", draw=insight, bg=GROUND),
    dict(folder="themes", box="Picture1", size=(450, 450), keep=(445, 413),
         desc="Themes and ideas around a problem", draw=themes, bg=GROUND),
]
