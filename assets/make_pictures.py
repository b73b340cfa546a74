# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every picture Tonavik ships.

Run from anywhere with: /usr/bin/python3 assets/make_pictures.py
Only PIL is needed; the seed is fixed so the output never changes by chance.
"""
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
rng = random.Random(1636)


class Canvas:
    """Drawing in target pixel units on a supersampled image."""

    def __init__(self, w, h, scale, mode, bg):
        self.w, self.h, self.s, self.mode = w, h, scale, mode
        self.img = Image.new(mode, (w * scale, h * scale), bg)
        self.d = ImageDraw.Draw(self.img)

    def p(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def px(self, width):
        return max(1, round(width * self.s))

    def poly(self, pts, fill=None, ink=None, width=1.0):
        if fill is not None:
            self.d.polygon(self.p(pts), fill=fill)
        if ink is not None:
            self.line(list(pts) + [pts[0]], ink, width)

    def line(self, pts, ink, width=1.0):
        self.d.line(self.p(pts), fill=ink, width=self.px(width), joint="curve")
        r = width * self.s / 2
        if r >= 1.5:  # round the caps so thick strokes do not look cut off
            for x, y in self.p(pts):
                self.d.ellipse((x - r, y - r, x + r, y + r), fill=ink)

    def ellipse(self, box, fill=None, ink=None, width=1.0):
        box = [v * self.s for v in box]
        self.d.ellipse(box, fill=fill, outline=ink,
                       width=self.px(width) if ink is not None else 0)

    def rect(self, box, fill=None, ink=None, width=1.0):
        x0, y0, x1, y1 = box
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, ink, width)

    def hatch(self, pts, ink, gap, angle, width=0.5, wobble=0.0):
        """Parallel strokes clipped to a polygon, slightly uneven like a cut block."""
        size = self.img.size
        mask = Image.new("L", size, 0)
        ImageDraw.Draw(mask).polygon(self.p(pts), fill=255)
        strokes = Image.new("L", size, 0)
        sd = ImageDraw.Draw(strokes)
        xs = [x for x, _ in pts]
        ys = [y for _, y in pts]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        reach = math.hypot(max(xs) - min(xs), max(ys) - min(ys)) / 2 + gap
        a = math.radians(angle)
        dx, dy, nx, ny = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
        k = -reach
        while k <= reach:
            line = []
            for i in range(9):
                t = -reach + 2 * reach * i / 8
                j = rng.uniform(-wobble, wobble)
                line.append((cx + nx * (k + j) + dx * t, cy + ny * (k + j) + dy * t))
            sd.line(self.p(line), fill=255, width=self.px(width), joint="curve")
            k += gap
        self.img.paste(ink, (0, 0) + size, ImageChops.multiply(mask, strokes))

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def arc_pts(cx, cy, rx, ry, a0, a1, n=24):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
            for i in range(n + 1)]


# Woodcut: scholar at a frame of weighted strings

INK = (38, 28, 22)
PAPER = (238, 227, 200)
WOOD = (196, 150, 98)
LEAD = (150, 152, 150)
CAP = (168, 72, 52)
ROBE = (112, 132, 160)
SKIN = (236, 200, 164)
BEARD = (170, 160, 150)


def woodcut_frame(c):
    c.rect((3, 3, 126, 137), ink=INK, width=1.8)
    c.rect((6.5, 6.5, 123.5, 134), ink=INK, width=0.7)
    floor = [(7, 117), (123, 117), (123, 133.5), (7, 133.5)]
    c.hatch(floor, INK, 2.2, 0, 0.5, 0.3)
    for x in range(14, 124, 15):  # boards run away from the viewer
        c.line([(x, 117), (x - 6, 133.5)], INK, 0.45)
    c.line([(7, 117), (123, 117)], INK, 1.0)
    shadows = ([(12, 117), (52, 117), (46, 121), (6, 121)], [(54, 117), (122, 117), (118, 120), (52, 120)])
    for shade in shadows:
        c.poly(shade, PAPER)
        c.hatch(shade, INK, 0.9, -35, 0.5)


WEIGHTS = [(72, 84, 5, 7), (81, 98, 8, 11), (90, 78, 6, 8),
           (99, 101, 9, 12), (108, 88, 7, 9)]


def woodcut_instrument(c):
    for x0 in (59, 113):
        post = [(x0, 30), (x0 + 5, 30), (x0 + 5, 117), (x0, 117)]
        c.poly(post, WOOD)
        c.hatch([(x0 + 3, 30), (x0 + 5, 30), (x0 + 5, 117), (x0 + 3, 117)], INK, 1.0, 90, 0.45)
        c.poly(post, None, INK, 0.9)
        foot = [(x0 - 4, 117), (x0 - 1, 111), (x0 + 6, 111), (x0 + 9, 117)]
        c.poly(foot, WOOD)
        c.hatch(foot, INK, 1.3, 0, 0.45)
        c.poly(foot, None, INK, 0.9)
    beam = [(53, 21), (124, 21), (124, 30), (53, 30)]
    c.poly(beam, WOOD)
    c.hatch([(53, 26.5), (124, 26.5), (124, 30), (53, 30)], INK, 1.0, 0, 0.45)
    c.poly(beam, None, INK, 1.0)
    c.line([(57, 23.8), (86, 24.3), (120, 23.8)], INK, 0.35)
    for x, top, w, h in WEIGHTS:
        c.ellipse((x - 1.4, 28.6, x + 1.4, 31.4), INK)
        c.line([(x, 31), (x, top - 2.5)], INK, 0.6)
        c.ellipse((x - 1.5, top - 3.2, x + 1.5, top - 0.2), None, INK, 0.55)
        bell = [(x - w * 0.3, top), (x + w * 0.3, top), (x + w * 0.45, top + h * 0.5),
                (x + w * 0.5, top + h), (x - w * 0.5, top + h), (x - w * 0.45, top + h * 0.5)]
        c.poly(bell, LEAD)
        c.hatch([(x + w * 0.1, top), (x + w * 0.3, top), (x + w * 0.45, top + h * 0.5),
                 (x + w * 0.5, top + h), (x + w * 0.1, top + h)], INK, 0.9, 90, 0.45)
        c.poly(bell, None, INK, 0.8)
        c.line([(x - w * 0.5, top + h - 1.3), (x + w * 0.5, top + h - 1.3)], INK, 0.45)
    for dx in (2.2, 3.8):  # the struck string still shivers
        c.line(arc_pts(72 - dx + 5, 71, 5, 8, 150, 210, 8), INK, 0.4)
        c.line(arc_pts(72 + dx - 5, 71, 5, 8, -30, 30, 8), INK, 0.4)


def woodcut_scholar(c):
    robe = [(24, 53), (40, 51), (46, 60), (48, 88), (55, 116), (14, 116), (20, 88), (21, 64)]
    c.poly(robe, ROBE)
    back = [(24, 53), (30, 52), (28, 88), (26, 116), (14, 116), (20, 88), (21, 64)]
    c.hatch(back, INK, 1.2, 75, 0.5, 0.15)
    c.hatch([(24, 62), (27, 60), (25, 90), (22, 116), (14, 116), (20, 88)], INK, 1.2, -15, 0.45)
    for top, bottom in (((32, 70), (32, 116)), ((38, 83), (41, 116)), ((44, 88), (49, 116))):
        mid = ((top[0] + bottom[0]) / 2 + 1, (top[1] + bottom[1]) / 2)
        c.line([top, mid, bottom], INK, 0.6)
        c.hatch([top, mid, bottom, (bottom[0] - 2.5, bottom[1]), (mid[0] - 2, mid[1])], INK, 1.0, 80, 0.4)
    c.poly(robe, None, INK, 1.1)
    c.line([(21, 80), (35, 82), (47.5, 80)], INK, 1.1)
    c.line([(34, 82), (33, 94), (35, 100)], INK, 0.6)
    c.ellipse((33, 98, 37, 102), INK)
    c.ellipse((46, 113.5, 57, 118.5), (70, 50, 38), INK, 0.7)
    c.ellipse((24, 113.8, 32, 118.2), (70, 50, 38), INK, 0.7)
    woodcut_head(c)
    woodcut_arm(c)


def woodcut_head(c):
    c.poly([(28, 37), (32, 35), (33, 50), (28.5, 49)], (120, 100, 80), INK, 0.6)
    c.hatch([(28, 37), (32, 35), (33, 50), (28.5, 49)], INK, 1.0, 80, 0.4)
    c.ellipse((29.5, 33, 43, 50), SKIN, INK, 0.9)
    c.poly([(42.5, 39.5), (46.5, 44.5), (42.8, 45.5)], SKIN)
    c.line([(42.5, 39.5), (46.5, 44.5), (42.8, 45.5)], INK, 0.7)
    c.line([(38.5, 40.2), (41, 40.2)], INK, 0.8)
    c.line([(37, 38.2), (41.5, 38)], INK, 0.5)
    c.ellipse((31.5, 39.5, 35, 44.5), SKIN, INK, 0.5)
    beard = [(31, 44), (35, 47.5), (38, 48.5), (42.5, 47.5), (43.5, 51), (41.5, 57),
             (38, 63), (35.5, 57), (32.5, 52)]
    c.poly(beard, BEARD)
    for k in range(5):  # curls drawn stroke by stroke, not ruled
        x = 34 + k * 1.8
        c.line([(x, 47.5), (x + 0.8, 52), (x - 0.2, 56), (x + 0.4, 60 - abs(k - 2))], INK, 0.45)
    c.poly(beard, None, INK, 0.8)
    c.line([(39.5, 47.8), (42.5, 47.2)], INK, 0.7)
    cap = [(27.5, 37), (28.5, 31), (33, 27), (40, 26.5), (45, 29.5), (46.5, 35), (36, 34)]
    c.poly(cap, CAP)
    c.hatch(cap[:3] + [(36, 34)], INK, 1.0, 35, 0.45)
    c.poly(cap, None, INK, 0.9)
    brim = [(26, 37.5), (36, 33.5), (47.5, 34.5), (47, 37), (36, 36.2), (27, 39.5)]
    c.poly(brim, (128, 52, 40), INK, 0.7)
    c.ellipse((36, 24.5, 39, 27.5), INK)


def woodcut_arm(c):
    sleeve = [(37, 54), (44, 53), (58, 58), (62, 63), (58, 68.5), (52, 66), (39, 64)]
    c.poly(sleeve, ROBE)
    c.hatch([(39, 60), (52, 62.5), (58, 68.5), (52, 66), (39, 64)], INK, 1.0, 10, 0.45)
    c.poly(sleeve, None, INK, 0.9)
    c.line([(46, 57.5), (52, 59.8), (57.5, 63)], INK, 0.5)
    hand = [(61, 61), (66, 60), (71.3, 59.6), (71.3, 61.4), (67, 62), (68, 65), (63, 66.5), (60.5, 65)]
    c.poly(hand, SKIN, INK, 0.7)
    c.line([(63, 62.8), (66, 62.6)], INK, 0.4)


def make_image1():
    c = Canvas(130, 141, 4, "RGB", PAPER)
    woodcut_frame(c)
    woodcut_instrument(c)
    woodcut_scholar(c)
    c.result().save(os.path.join(HERE, "image1.bmp"))


# Illumination in greys: monk at a one-string instrument

G_INK, G_PAGE = 28, 226


def illum_border(c):
    c.rect((2, 2, 265, 323), 205, G_INK, 1.6)
    c.rect((15, 15, 252, 310), None, G_INK, 1.6)
    c.rect((5, 5, 262, 320), None, 120, 0.6)
    c.rect((12, 12, 255, 313), None, 120, 0.6)
    for x in range(26, 246, 14):
        for y in (8.5, 316.5):
            c.poly([(x - 4, y), (x, y - 3), (x + 4, y), (x, y + 3)], 95, G_INK, 0.5)
            c.ellipse((x + 6, y - 1, x + 8, y + 1), 60)
    for y in range(26, 306, 14):
        for x in (8.5, 258.5):
            c.poly([(x, y - 4), (x + 3, y), (x, y + 4), (x - 3, y)], 95, G_INK, 0.5)
            c.ellipse((x - 1, y + 6, x + 1, y + 8), 60)
    for x, y in ((8.5, 8.5), (258.5, 8.5), (8.5, 316.5), (258.5, 316.5)):
        c.rect((x - 6.5, y - 6.5, x + 6.5, y + 6.5), 70, G_INK, 0.8)
        for a in range(0, 360, 90):
            ox, oy = 2.6 * math.cos(math.radians(a)), 2.6 * math.sin(math.radians(a))
            c.ellipse((x + ox - 2.2, y + oy - 2.2, x + ox + 2.2, y + oy + 2.2), 215, G_INK, 0.4)
        c.ellipse((x - 1.2, y - 1.2, x + 1.2, y + 1.2), 120)


def illum_arch(c):
    c.rect((16, 16, 251, 309), 70)
    for y in range(22, 130, 9):  # gilded dots on the dark spandrels
        for x in range(22 + (y // 9 % 2) * 4, 250, 8):
            c.ellipse((x - 0.9, y - 0.9, x + 0.9, y + 0.9), 130)
    inside = arc_pts(133.5, 128, 97, 100, 180, 360, 40) + [(230.5, 272), (36.5, 272)]
    c.poly(inside, 168)
    diaper(c, inside)
    c.line(arc_pts(133.5, 128, 97, 100, 180, 360, 40), G_INK, 1.2)
    c.line(arc_pts(133.5, 128, 104, 107, 180, 360, 40), 200, 3.5)
    c.line(arc_pts(133.5, 128, 107, 110, 180, 360, 40), G_INK, 0.8)
    for x in (24, 230.5):
        c.rect((x, 132, x + 12.5, 272), 200, G_INK, 0.9)
        c.line([(x + 4, 136), (x + 4, 268)], 150, 0.8)
        c.line([(x + 8.5, 136), (x + 8.5, 268)], 150, 0.8)
        c.poly([(x - 3, 124), (x + 15.5, 124), (x + 12.5, 132), (x, 132)], 180, G_INK, 0.9)


def diaper(c, region):
    layer = Canvas(c.w, c.h, c.s, "L", 168)
    for k in range(-30, 40):
        x0 = 16 + k * 16
        layer.line([(x0, 16), (x0 + 300, 316)], 130, 0.9)
        layer.line([(x0, 316), (x0 + 300, 16)], 130, 0.9)
    for row in range(0, 40):
        for col in range(0, 30):
            x = 16 + col * 16 + (8 if row % 2 else 0)
            y = 16 + row * 8
            layer.ellipse((x - 2, y + 6, x + 2, y + 10), 200)
            layer.ellipse((x - 0.7, y + 7.3, x + 0.7, y + 8.7), 110)
    mask = Image.new("L", c.img.size, 0)
    ImageDraw.Draw(mask).polygon(c.p(region), fill=255)
    c.img.paste(layer.img, (0, 0), mask)


def illum_floor(c):
    c.rect((16, 272, 251, 309), 150, G_INK, 0.9)
    for x in range(30, 252, 16):
        c.line([(x, 272), (x - 10, 309)], G_INK, 0.6)
    for y, shade in ((284, 120), (297, 95)):
        c.line([(16, y), (251, y)], shade, 0.7)
    c.line([(16, 272), (251, 272)], G_INK, 1.0)


def illum_monk(c):
    c.ellipse((56, 72, 104, 120), 238, G_INK, 1.0)  # halo
    c.ellipse((60, 76, 100, 116), None, 150, 0.7)
    robe = [(62, 118), (96, 116), (110, 140), (114, 190), (108, 228), (112, 268), (98, 272),
            (60, 272), (62, 230), (56, 170), (58, 135)]
    c.poly(robe, 82, G_INK, 1.2)
    for pts in (((70, 135), (66, 190), (70, 268)), ((82, 132), (80, 200), (86, 268)),
                ((96, 150), (100, 206), (98, 268)), ((64, 170), (88, 176), (110, 170))):
        c.line(pts, 140, 0.9)
    c.ellipse((94, 266, 114, 275), 55, G_INK, 0.8)  # shoe
    c.poly([(60, 116), (98, 114), (103, 126), (86, 133), (62, 128)], 105, G_INK, 1.0)  # cowl
    head = (64, 82, 95, 114)
    c.ellipse(head, 210)
    hair = Canvas(c.w, c.h, c.s, "L", 0)
    hair.poly([(60, 87.5), (98, 87.5), (98, 92), (75, 92), (73, 110), (60, 110)], 255)
    mask = Image.new("L", c.img.size, 0)
    ImageDraw.Draw(mask).ellipse([v * c.s for v in head], fill=255)
    c.img.paste(70, (0, 0) + c.img.size, ImageChops.multiply(mask, hair.img))
    c.ellipse((72, 96, 79, 105), 200, G_INK, 0.7)  # ear
    c.line([(87, 97), (91, 97.2)], G_INK, 1.0)
    c.line([(88, 108), (92, 108)], 120, 0.8)
    c.ellipse(head, None, G_INK, 1.0)
    c.poly([(93.5, 95), (94.8, 95.5), (100, 104), (95.5, 106), (93.5, 106)], 210)
    c.line([(94.8, 95.5), (100, 104), (95.5, 106)], G_INK, 0.8)
    c.line([(85.5, 93.5), (92, 93)], G_INK, 0.7)
    sleeve = [(88, 122), (104, 130), (132, 166), (140, 174), (132, 182), (118, 174), (90, 144)]
    c.poly(sleeve, 95, G_INK, 1.0)
    c.line([(102, 140), (122, 164)], 150, 0.8)


def illum_instrument(c):
    c.rect((92, 208, 248, 215), 120, G_INK, 1.0)  # table
    for x in (104, 234):
        c.rect((x, 215, x + 6, 272), 110, G_INK, 0.9)
    c.line([(110, 246), (234, 246)], G_INK, 1.4)
    c.poly([(94, 194), (244, 194), (240, 186), (98, 186)], 205, G_INK, 0.9)
    c.rect((94, 194, 244, 208), 150, G_INK, 1.0)
    for y in (198, 202.5):
        c.line([(98, y), (170, y + 0.5), (240, y)], 120, 0.6)
    c.ellipse((236, 198, 241, 203), 90)  # peg
    for x in (108, 230):
        c.poly([(x - 4, 191), (x + 4, 191), (x, 180)], 235, G_INK, 1.0)
    c.line([(100, 190), (108, 180), (230, 180), (238, 189)], G_INK, 1.1)
    c.poly([(149, 191), (159, 191), (154, 180)], 245, G_INK, 1.0)
    hand = [(134, 168), (142, 166), (149, 172), (153, 180), (150, 183), (145, 178), (140, 182), (134, 178)]
    c.poly(hand, 205, G_INK, 0.9)
    c.line([(142, 172), (146, 178)], 120, 0.6)


def make_image2():
    c = Canvas(268, 326, 3, "L", G_PAGE)
    illum_border(c)
    illum_arch(c)
    illum_floor(c)
    illum_monk(c)
    illum_instrument(c)
    c.result().save(os.path.join(HERE, "image2.jpg"), quality=85, optimize=False, progressive=False)


# Button arrows

ARROW = (40, 40, 40, 255)


def arrow(w, h, heads, pointing_left):
    """45 degree flanks and bases on whole pixels keep the edges sharp at this size."""
    c = Canvas(w, h, 8, "RGBA", (0, 0, 0, 0))
    mid = h / 2
    half = math.floor(mid - 1) + (0.5 if h % 2 else 0)
    stem = 3.5 if h % 2 else 4
    base = 2 + half
    for _ in range(heads):
        c.poly([(base - half, mid), (base, mid - half), (base, mid + half)], ARROW)
        base += half
    c.rect((base - half, mid - stem, w - 2, mid + stem), ARROW)
    img = c.img.resize((w, h), Image.BOX)
    return img if pointing_left else img.transpose(Image.FLIP_LEFT_RIGHT)


def make_arrows():
    arrow(25, 25, 1, True).save(os.path.join(HERE, "arrow_left.png"))
    arrow(43, 24, 2, True).save(os.path.join(HERE, "arrow_left_double.png"))
    arrow(44, 25, 2, False).save(os.path.join(HERE, "arrow_right_double.png"))
    arrow(25, 23, 1, False).save(os.path.join(HERE, "arrow_right.png"))


# Icon: two strings, a red bridge under the lower one

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
I_WOOD, I_EDGE, I_GRAIN = (222, 184, 128, 255), (120, 78, 40, 255), (206, 164, 108, 255)
I_STRING, I_RED, I_RED_DARK = (40, 34, 30, 255), (204, 40, 36, 255), (120, 20, 18, 255)


def icon(n):
    """Geometry snapped to whole pixels of the final size so 16 px stays readable."""
    u = n / 16
    snap = lambda v: round(v * u)
    c = Canvas(n, n, 8, "RGBA", (0, 0, 0, 0))
    s = c.s
    box = lambda x0, y0, x1, y1, fill: c.d.rectangle((x0 * s, y0 * s, x1 * s - 1, y1 * s - 1), fill=fill)
    edge = max(1, snap(0.75))
    c.d.rounded_rectangle((0, 0, n * s - 1, n * s - 1), radius=snap(3) * s, fill=I_EDGE)
    c.d.rounded_rectangle((edge * s, edge * s, (n - edge) * s - 1, (n - edge) * s - 1),
                          radius=max(1, snap(3) - edge) * s, fill=I_WOOD)
    if n >= 48:
        for y in (3.2, 8.4, 14):
            c.line([(edge + u, y * u), (n * 0.45, y * u + u * 0.3), (n - edge - u, y * u)], I_GRAIN, u * 0.3)
    thick = max(1, round(n / 22))
    left, right = snap(2), n - snap(2)
    strings = (snap(5), snap(10.5))
    for y in strings:
        box(left, y, right, y + thick, I_STRING)
    bx0, bx1 = snap(8.5), snap(12.5)
    by0, by1 = strings[1] + thick, snap(14)
    box(bx0, by0, bx1, by1, I_RED)
    if n >= 32:
        rim = max(1, round(n / 40))
        box(bx0, by1 - rim, bx1, by1, I_RED_DARK)
        box(bx1 - rim, by0, bx1, by1, I_RED_DARK)
    return c.img.resize((n, n), Image.BOX)


ICON_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect width="256" height="256" rx="48" fill="#784e28" stroke="none"/>
  <rect x="12" y="12" width="232" height="232" rx="36" fill="#deb880" stroke="none"/>
  <g fill="none" stroke="#cea46c" stroke-width="5">
    <path d="M28 51 Q115 59 228 51"/>
    <path d="M28 134 Q115 142 228 134"/>
    <path d="M28 224 Q115 232 228 224"/>
  </g>
  <rect x="32" y="80" width="192" height="12" fill="#28221e" stroke="none"/>
  <rect x="32" y="168" width="192" height="12" fill="#28221e" stroke="none"/>
  <rect x="136" y="180" width="64" height="44" fill="#cc2824" stroke="none"/>
  <path d="M136 218 H194 V180 H200 V224 H136 Z" fill="#781412" stroke="none"/>
</svg>
"""


def make_icons():
    folder = os.path.join(HERE, "icons")
    os.makedirs(folder, exist_ok=True)
    for n in ICON_SIZES:
        icon(n).save(os.path.join(folder, f"tonavik-{n}.png"))
    with open(os.path.join(folder, "tonavik.svg"), "w", encoding="utf-8") as f:
        f.write(ICON_SVG)


if __name__ == "__main__":
    make_image1()
    make_image2()
    make_arrows()
    make_icons()
