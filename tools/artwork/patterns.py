#!/usr/bin/env python3
"""Writes the texture and stamp-shape artwork symbols into assets/artwork/.

Textures: one file per artwork class, each with up to four colour layers `_color0` to
`_color3` (drawn in greys; the texture tool tints every layer with one colour of a set) and a
transparent `_mask` rectangle whose size is one tile. The tile starts at the symbol's origin;
motifs that cross a tile edge are drawn again on the opposite edge, so tiles join without a seam.
`_color0` covers the whole tile, so a tinted tile is opaque.

Stamps: `Stamp_<name>`, 100 x 100 with the origin in the middle (the point under the finger).

Run by hand after changing a drawing:  python3 tools/artwork/patterns.py
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "artwork")
GREYS = ["#f2f2f2", "#9a9a9a", "#5a5a5a", "#202020"]


def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


class Tile:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.layers = [[] for _ in range(4)]

    def add(self, layer, make, x, y, r):
        """Adds make(x, y) and its copies across the edges that a motif of radius r crosses."""
        xs = [0] + ([self.w] if x - r < 0 else []) + ([-self.w] if x + r > self.w else [])
        ys = [0] + ([self.h] if y - r < 0 else []) + ([-self.h] if y + r > self.h else [])
        for dx in xs:
            for dy in ys:
                self.layers[layer].append(make(x + dx, y + dy))

    def raw(self, layer, text):
        self.layers[layer].append(text)

    def svg(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h)]
        out.append('  <g id="_color0"><rect width="%d" height="%d" fill="%s"/></g>' % (self.w, self.h, GREYS[0]))
        for i in range(1, 4):
            if self.layers[i]:
                out.append('  <g id="_color%d" fill="%s">' % (i, GREYS[i]))
                out.extend("    " + s for s in self.layers[i])
                out.append("  </g>")
        out.append('  <rect id="_mask" width="%d" height="%d" fill="#000000" fill-opacity="0"/>' % (self.w, self.h))
        out.append("</svg>")
        return "\n".join(out) + "\n"


# Motifs ------------------------------------------------------------------------------------

def circle(r):
    return lambda x, y: '<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y), f(r))


def poly(points, rot=0, scale=1):
    def make(x, y):
        c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        pts = " ".join("%s,%s" % (f(x + (px * c - py * s) * scale), f(y + (px * s + py * c) * scale))
                       for px, py in points)
        return '<polygon points="%s"/>' % pts
    return make


def star_points(n, r1, r2):
    return [((r1 if i % 2 == 0 else r2) * math.sin(math.pi * i / n), -(r1 if i % 2 == 0 else r2) * math.cos(math.pi * i / n))
            for i in range(2 * n)]


def regular(n, r, start=0):
    return [(r * math.cos(math.radians(start + 360 * i / n)), r * math.sin(math.radians(start + 360 * i / n)))
            for i in range(n)]


def path(d, rot=0, scale=1, extra=""):
    return lambda x, y: ('<path transform="translate(%s,%s) rotate(%s) scale(%s)" d="%s"%s/>'
                         % (f(x), f(y), f(rot), f(scale), d, extra))


def ellipse(rx, ry, rot=0):
    return lambda x, y: ('<ellipse transform="translate(%s,%s) rotate(%s)" rx="%s" ry="%s"/>'
                         % (f(x), f(y), f(rot), f(rx), f(ry)))


def rect(w, h, rot=0):
    return lambda x, y: ('<rect transform="translate(%s,%s) rotate(%s)" x="%s" y="%s" width="%s" height="%s"/>'
                         % (f(x), f(y), f(rot), f(-w / 2), f(-h / 2), f(w), f(h)))


def blob(r, seed, n=9, rough=0.35):
    rnd = random.Random(seed)
    radii = [r * (1 - rough + 2 * rough * rnd.random()) for _ in range(n)]
    pts = [(radii[i] * math.cos(2 * math.pi * i / n), radii[i] * math.sin(2 * math.pi * i / n)) for i in range(n)]
    d = "M%s,%s" % (f((pts[0][0] + pts[-1][0]) / 2), f((pts[0][1] + pts[-1][1]) / 2))
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        d += " Q%s,%s %s,%s" % (f(a[0]), f(a[1]), f((a[0] + b[0]) / 2), f((a[1] + b[1]) / 2))
    return d + "Z"


HEART = "M0,8 C-14,-2 -12,-14 -5,-14 C-2,-14 0,-11 0,-9 C0,-11 2,-14 5,-14 C12,-14 14,-2 0,8Z"
SPADE = "M0,-14 C-6,-6 -14,-2 -10,5 C-7,9 -3,7 -1,4 L-4,12 L4,12 L1,4 C3,7 7,9 10,5 C14,-2 6,-6 0,-14Z"
DIAMOND = "M0,-14 L9,0 L0,14 L-9,0Z"
CLUB = "M0,-3 m-5.5,-5.5 a5.5,5.5 0 1,0 11,0 a5.5,5.5 0 1,0 -11,0 M-6,2 m-5.5,0 a5.5,5.5 0 1,0 11,0 a5.5,5.5 0 1,0 -11,0 M6,2 m-5.5,0 a5.5,5.5 0 1,0 11,0 a5.5,5.5 0 1,0 -11,0 M-1.5,2 L-4,12 L4,12 L1.5,2Z"
LEAF = "M0,-14 C9,-8 9,6 0,14 C-9,6 -9,-8 0,-14Z"
TEAR = "M0,-16 C10,-6 12,6 4,12 C-2,16 -10,12 -9,4 C-8,-4 -2,-8 0,-16Z"
SKULL = ("M0,-14 C9,-14 13,-8 13,-1 C13,4 10,6 8,7 L8,12 L-8,12 L-8,7 C-10,6 -13,4 -13,-1 C-13,-8 -9,-14 0,-14Z"
         " M-5,-4 m-3.5,0 a3.5,3.5 0 1,0 7,0 a3.5,3.5 0 1,0 -7,0"
         " M5,-4 m-3.5,0 a3.5,3.5 0 1,0 7,0 a3.5,3.5 0 1,0 -7,0 M0,2 L-2,6 L2,6Z")
BOLT = "M3,-16 L-8,2 L-1,2 L-4,16 L8,-3 L1,-3Z"


def scatter(tile, layer, make, n, r, seed, margin=0):
    rnd = random.Random(seed)
    for _ in range(n):
        tile.add(layer, make, rnd.uniform(0, tile.w), rnd.uniform(0, tile.h), r)


def grid(tile, layer, make, nx, ny, r, offset_rows=False, dx=0, dy=0):
    for j in range(ny):
        for i in range(nx):
            x = (i + 0.5 + (0.5 if offset_rows and j % 2 else 0)) * tile.w / nx + dx
            y = (j + 0.5) * tile.h / ny + dy
            tile.add(layer, make, x % tile.w, y % tile.h, r)


def stripes(tile, layer, angle, period, width, phase=0):
    """Stripes at an angle whose repeat divides the tile (period along x for vertical-ish)."""
    # Parallelograms across the whole tile, drawn with copies so that they join at the edges.
    h = tile.h
    shift = h * math.tan(math.radians(angle))
    x = phase - abs(shift) - period
    while x < tile.w + abs(shift) + period:
        pts = [(x, 0), (x + width, 0), (x + width + shift, h), (x + shift, h)]
        tile.raw(layer, '<polygon points="%s"/>' % " ".join("%s,%s" % (f(a), f(b)) for a, b in pts))
        x += period


def hbands(tile, layer, y, height):
    tile.add(layer, lambda _x, yy: '<rect x="0" y="%s" width="%d" height="%s"/>' % (f(yy - height / 2), tile.w, f(height)),
             0, y, height / 2)


def vbands(tile, layer, x, width):
    tile.add(layer, lambda xx, _y: '<rect x="%s" y="0" width="%s" height="%d"/>' % (f(xx - width / 2), f(width), tile.h),
             x, 0, width / 2)


# Textures ----------------------------------------------------------------------------------

def vsk_11():
    t = Tile(200, 200)
    stripes(t, 1, 45, 100, 34)
    stripes(t, 2, 45, 100, 14, 50)
    grid(t, 3, circle(6), 2, 2, 6, dx=25)
    return t


def vsk_12():
    t = Tile(240, 160)
    for layer, y, amp in ((1, 40, 16), (2, 90, 12), (3, 130, 8)):
        d = "M0,%s" % f(y)
        for k in range(4):
            x0 = k * 60
            d += " Q%s,%s %s,%s" % (f(x0 + 30), f(y - amp if k % 2 == 0 else y + amp), f(x0 + 60), f(y))
        d += " L240,%s L0,%s Z" % (f(y + 18), f(y + 18))
        t.raw(layer, '<path d="%s"/>' % d)
    return t


def vsk_13():
    t = Tile(180, 180)
    grid(t, 1, circle(40), 2, 2, 40)
    grid(t, 2, circle(26), 2, 2, 26)
    grid(t, 3, circle(12), 2, 2, 12)
    return t


def vsk_14():
    t = Tile(200, 174)
    for j in range(2):
        for i in range(3):
            x = i * 100 - (50 if j % 2 else 0)
            y = j * 87
            t.add(1 + (i + j) % 3, poly([(0, 0), (100, 0), (50, 87)]), x, y, 0)
            t.add(1 + (i + j + 1) % 3, poly([(50, 87), (150, 87), (100, 0)]), x, y, 0)
    return t


def vsk_15():
    t = Tile(220, 220)
    scatter(t, 1, rect(50, 50, 20), 6, 36, 151)
    scatter(t, 2, rect(32, 32, -15), 7, 23, 152)
    scatter(t, 3, rect(16, 16, 45), 10, 12, 153)
    return t


def vsk_16():
    t = Tile(160, 160)
    plus = poly([(-6, -20), (6, -20), (6, -6), (20, -6), (20, 6), (6, 6), (6, 20), (-6, 20), (-6, 6), (-20, 6),
                 (-20, -6), (-6, -6)])
    grid(t, 1, plus, 2, 2, 20)
    grid(t, 2, poly(regular(4, 14, 45)), 2, 2, 14, dx=40, dy=40)
    return t


def vsk_17():
    t = Tile(160, 160)
    for layer, y0 in ((1, 0), (2, 40), (3, 80), (1, 120)):
        pts = [(0, y0), (40, y0 + 24), (80, y0), (120, y0 + 24), (160, y0), (160, y0 + 16), (120, y0 + 40),
               (80, y0 + 16), (40, y0 + 40), (0, y0 + 16)]
        t.add(layer, poly(pts), 0, 0, 0)
    return t


def vsk_18():
    t = Tile(240, 240)
    scatter(t, 1, circle(46), 4, 46, 181)
    scatter(t, 2, circle(30), 5, 30, 182)
    scatter(t, 3, circle(14), 8, 14, 183)
    return t


def aloha():
    t = Tile(240, 240)
    rnd = random.Random(8)
    for (x, y) in ((60, 60), (180, 170), (190, 40), (70, 190)):
        for k in range(3):
            t.add(1, ellipse(34, 12, rnd.uniform(0, 180)), x + rnd.uniform(-30, 30), y + rnd.uniform(-30, 30), 40)
    for (x, y, s) in ((60, 60, 1.0), (180, 170, 1.2), (190, 40, 0.7), (70, 190, 0.8)):
        for k in range(5):
            t.add(2, ellipse(16 * s, 10 * s, 72 * k), x + 14 * s * math.cos(math.radians(72 * k)),
                  y + 14 * s * math.sin(math.radians(72 * k)), 34 * s)
        t.add(3, circle(6 * s), x, y, 6 * s)
    return t


def america():
    t = Tile(1020, 200)
    for k in range(7):
        t.raw(1, '<rect x="0" y="%s" width="1020" height="%s"/>' % (f(k * 200 / 6.5), f(200 / 13)))
    t.raw(2, '<rect x="0" y="0" width="400" height="%s"/>' % f(200 / 13 * 7))
    for j in range(5):
        for i in range(6 if j % 2 == 0 else 5):
            x = 33 + i * 66 + (33 if j % 2 else 0)
            y = 14 + j * 20.5
            t.raw(3, poly(star_points(5, 9, 3.6))(x, y))
    return t


def animal():
    t = Tile(220, 220)
    rnd = random.Random(10)
    for _ in range(11):
        x, y = rnd.uniform(0, 220), rnd.uniform(0, 220)
        r = rnd.uniform(12, 20)
        t.add(2, path(blob(r, rnd.random()), rnd.uniform(0, 360)), x, y, r * 1.4)
        t.add(3, path(blob(r * 1.4, rnd.random()) + " " + blob(r * 0.95, rnd.random()), rnd.uniform(0, 360),
                      extra=' fill-rule="evenodd"'), x, y, r * 1.9)
    scatter(t, 1, circle(5), 14, 5, 11)
    return t


def argyle():
    t = Tile(160, 240)
    t.add(1, poly([(0, -60), (40, 0), (0, 60), (-40, 0)]), 40, 60, 0)
    t.add(1, poly([(0, -60), (40, 0), (0, 60), (-40, 0)]), 120, 180, 60)
    t.add(2, poly([(0, -60), (40, 0), (0, 60), (-40, 0)]), 120, 60, 0)
    t.add(2, poly([(0, -60), (40, 0), (0, 60), (-40, 0)]), 40, 180, 60)
    for k in range(-1, 3):
        x = k * 80
        t.raw(3, '<polygon points="%s,0 %s,0 %s,240 %s,240"/>' % (f(x - 1.5), f(x + 1.5), f(x + 161.5), f(x + 158.5)))
        t.raw(3, '<polygon points="%s,0 %s,0 %s,240 %s,240"/>' % (f(x + 158.5), f(x + 161.5), f(x + 1.5), f(x - 1.5)))
    return t


def block():
    t = Tile(200, 200)
    cells = [(0, 0, 100, 60, 1), (100, 0, 100, 100, 2), (0, 60, 60, 80, 3), (60, 60, 40, 140, 1),
             (0, 140, 60, 60, 2), (100, 100, 60, 100, 3), (160, 100, 40, 50, 1), (160, 150, 40, 50, 2)]
    for x, y, w, h, layer in cells:
        t.raw(layer, '<rect x="%d" y="%d" width="%d" height="%d"/>' % (x + 3, y + 3, w - 6, h - 6))
    return t


def camouflage():
    t = Tile(260, 260)
    rnd = random.Random(13)
    for layer, n, r in ((1, 9, 38), (2, 9, 30), (3, 8, 20)):
        for _ in range(n):
            t.add(layer, path(blob(r, rnd.random(), 11, 0.45), rnd.uniform(0, 360)), rnd.uniform(0, 260),
                  rnd.uniform(0, 260), r * 1.5)
    return t


def cyber():
    t = Tile(200, 200)
    lines = ["M0,30 L60,30 L80,50 L140,50 L160,30 L200,30", "M0,120 L40,120 L60,100 L120,100 L150,130 L200,130",
             "M100,0 L100,20 L120,40 L120,100", "M30,200 L30,160 L60,140 L60,120", "M170,130 L170,200"]
    for d in lines:
        t.raw(1, '<path d="%s" fill="none" stroke="%s" stroke-width="5"/>' % (d, GREYS[1]))
    for x, y in ((60, 30), (140, 50), (120, 100), (60, 120), (150, 130), (100, 20), (170, 180)):
        t.add(2, circle(8), x, y, 8)
        t.add(3, circle(3.5), x, y, 4)
    return t


def dot():
    t = Tile(120, 120)
    grid(t, 1, circle(16), 2, 2, 16, offset_rows=True)
    grid(t, 2, circle(6), 2, 2, 6, offset_rows=True, dx=30, dy=30)
    return t


def fence():
    t = Tile(160, 160)
    stripes(t, 1, 45, 80, 14)
    stripes(t, 2, -45, 80, 14, 40)
    grid(t, 3, circle(5), 2, 2, 5, dx=-3, dy=0)
    return t


def flower():
    t = Tile(200, 200)
    rnd = random.Random(17)
    for k in range(7):
        x, y, s = rnd.uniform(0, 200), rnd.uniform(0, 200), rnd.uniform(0.7, 1.2)
        layer = 1 + k % 2
        for p in range(5):
            a = math.radians(72 * p)
            t.add(layer, circle(9 * s), x + 10 * s * math.cos(a), y + 10 * s * math.sin(a), 20 * s)
        t.add(3, circle(6 * s), x, y, 6 * s)
    return t


def fruit():
    t = Tile(220, 220)
    for (x, y) in ((50, 60), (160, 150), (170, 40), (60, 170)):
        t.add(1, circle(22), x, y, 22)
        t.add(2, path(LEAF, 40, 0.9), x + 10, y - 28, 14)
        t.add(3, path("M0,0 C2,-8 6,-12 10,-14", extra=' fill="none" stroke="%s" stroke-width="3"' % GREYS[3]),
              x, y - 20, 16)
    for (x, y) in ((110, 100), (200, 100), (110, 210)):
        t.add(3, circle(10), x - 6, y, 10)
        t.add(3, circle(10), x + 8, y + 4, 10)
    return t


def honey():
    t = Tile(156, 180)
    hexagon = poly(regular(6, 28, 30))
    small = poly(regular(6, 18, 30))
    for j in range(2):
        for i in range(3):
            x = i * 52 + (26 if j % 2 else 0)
            y = j * 90 + 30
            t.add(1, hexagon, x, y, 30)
            t.add(2 if (i + j) % 2 else 3, small, x, y, 20)
    return t


def houndstooth():
    # Per 4 x 4 cell: a dark square in the top-left quarter and "/" stripes in the two quarters
    # beside it, which together make the tooth.
    t = Tile(120, 120)
    u = 15
    stripes_ = [[(0, u), (u, 0), (2 * u, 0), (0, 2 * u)], [(2 * u, u), (2 * u, 2 * u), (u, 2 * u)]]
    for j in range(2):
        for i in range(2):
            x0, y0 = i * 4 * u, j * 4 * u
            t.raw(1, '<rect x="%d" y="%d" width="%d" height="%d"/>' % (x0, y0, 2 * u, 2 * u))
            for qx, qy in ((x0 + 2 * u, y0), (x0, y0 + 2 * u)):
                for pts in stripes_:
                    t.raw(1, poly(pts)(qx, qy))
    return t


def japan():
    t = Tile(120, 120)
    for j in range(5):
        for i in range(3):
            x = i * 60 + (30 if j % 2 else 0)
            y = j * 30
            for k, (layer, r) in enumerate(((1, 30), (2, 22), (3, 14), (2, 6))):
                t.add(layer, lambda xx, yy, r=r: '<path d="M%s,%s A%s,%s 0 0 1 %s,%s Z"/>'
                      % (f(xx - r), f(yy), f(r), f(r), f(xx + r), f(yy)), x, y, 31)
    return t


def native():
    t = Tile(200, 160)
    for layer, y0 in ((1, 10), (3, 110)):
        pts = []
        for k in range(11):
            pts.append((k * 20, y0 + (0 if k % 2 == 0 else 20)))
        pts += [(200, y0 + 30), (0, y0 + 30)]
        t.add(layer, poly(pts), 0, 0, 0)
    for i in range(4):
        t.add(2, poly([(0, -20), (20, 0), (0, 20), (-20, 0)]), 25 + i * 50, 80, 20)
        t.add(3, poly([(0, -8), (8, 0), (0, 8), (-8, 0)]), 25 + i * 50, 80, 8)
    return t


def nordic():
    t = Tile(240, 160)
    hbands(t, 1, 18, 14)
    hbands(t, 1, 142, 14)
    for i in range(6):
        t.add(2, poly([(0, -6), (6, 0), (0, 6), (-6, 0)]), 20 + i * 40, 40, 6)
        t.add(2, poly([(0, -6), (6, 0), (0, 6), (-6, 0)]), 20 + i * 40, 120, 6)
    for i in range(3):
        x = 40 + i * 80
        for k in range(6):
            t.add(3, rect(6, 40, 30 * k), x, 80, 22)
        t.add(2, circle(6), x, 80, 6)
    return t


def paisley():
    t = Tile(220, 220)
    rnd = random.Random(24)
    for (x, y) in ((55, 60), (165, 160), (170, 50), (60, 170)):
        rot = rnd.uniform(0, 360)
        t.add(1, path(TEAR, rot, 2.6), x, y, 44)
        t.add(2, path(TEAR, rot, 1.7), x, y, 30)
        t.add(3, path(TEAR, rot, 0.8), x, y, 16)
    scatter(t, 3, circle(3), 16, 3, 25)
    return t


def regimental():
    t = Tile(240, 160)
    # A slant whose run over the tile height is one repeat, so the stripes meet at the top edge.
    slant = math.degrees(math.atan(120 / 160))
    stripes(t, 1, slant, 120, 46)
    stripes(t, 2, slant, 120, 10, 64)
    stripes(t, 3, slant, 120, 4, 84)
    return t


def skull():
    t = Tile(200, 200)
    grid(t, 1, path(SKULL, 0, 2, ' fill-rule="evenodd"'), 2, 2, 32, offset_rows=True)
    grid(t, 2, path(LEAF, 45, 0.6), 2, 2, 10, offset_rows=True, dx=50, dy=50)
    grid(t, 3, circle(4), 4, 4, 4, dx=12, dy=25)
    return t


def splash():
    t = Tile(260, 160)
    rnd = random.Random(27)
    for layer in (1, 2, 3):
        for _ in range(3):
            x, y, r = rnd.uniform(0, 260), rnd.uniform(0, 160), rnd.uniform(16, 26)
            t.add(layer, path(blob(r, rnd.random(), 12, 0.5)), x, y, r * 1.5)
            for _k in range(5):
                a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(r * 1.5, r * 2.6)
                t.add(layer, circle(rnd.uniform(2, 5)), (x + d * math.cos(a)) % 260, (y + d * math.sin(a)) % 160, 6)
    return t


def star():
    t = Tile(200, 200)
    grid(t, 1, poly(star_points(5, 26, 11)), 2, 2, 26, offset_rows=True)
    grid(t, 2, poly(star_points(5, 12, 5)), 2, 2, 12, offset_rows=True, dx=50, dy=50)
    scatter(t, 3, poly(star_points(4, 6, 2)), 10, 6, 28)
    return t


def stripe():
    t = Tile(160, 160)
    for x, w, layer in ((10, 26, 1), (44, 8, 2), (64, 18, 3), (96, 30, 1), (132, 8, 2), (150, 6, 3)):
        vbands(t, layer, x + w / 2, w)
    return t


def tartan():
    t = Tile(200, 200)
    for layer, pos, w in ((1, 50, 60), (1, 150, 60), (2, 50, 16), (2, 150, 16), (3, 100, 6), (3, 0, 6)):
        t.add(layer, lambda _x, yy, w=w: '<rect x="0" y="%s" width="200" height="%s" fill-opacity="0.7"/>'
              % (f(yy - w / 2), f(w)), 0, pos, w / 2)
        t.add(layer, lambda xx, _y, w=w: '<rect x="%s" y="0" width="%s" height="200" fill-opacity="0.7"/>'
              % (f(xx - w / 2), f(w)), pos, 0, w / 2)
    return t


def trump():
    t = Tile(200, 200)
    t.add(1, path(HEART, 0, 2), 50, 50, 30)
    t.add(1, path(DIAMOND, 0, 2), 150, 150, 30)
    t.add(2, path(SPADE, 0, 2), 150, 50, 30)
    t.add(2, path(CLUB, 0, 2), 50, 150, 30)
    grid(t, 3, circle(3), 2, 2, 3, dx=-50, dy=-50)
    return t


def brand(seed, kind, w=200, h=200):
    def make():
        t = Tile(w, h)
        rnd = random.Random(seed)
        if kind == "v":
            v = poly([(-20, -16), (-10, -16), (0, 6), (10, -16), (20, -16), (4, 18), (-4, 18)])
            grid(t, 1, v, 2, 2, 22, offset_rows=True)
            grid(t, 2, poly(regular(3, 8, -90)), 2, 2, 8, offset_rows=True, dx=50, dy=50)
        elif kind == "bands":
            y = 0
            while y < h:
                hh = rnd.choice((10, 18, 26))
                hbands(t, 1 + rnd.randrange(3), y + hh / 2, hh)  # one crossing the bottom wraps to the top
                y += hh + rnd.choice((6, 12))
        elif kind == "rings":
            grid(t, 1, circle(34), 2, 2, 34)
            grid(t, 2, circle(24), 2, 2, 24)
            grid(t, 3, circle(10), 2, 2, 10, dx=w / 4, dy=h / 4)
        elif kind == "confetti":
            for layer in (1, 2, 3):
                for _ in range(12):
                    t.add(layer, rect(24, 10, rnd.uniform(0, 180)), rnd.uniform(0, w), rnd.uniform(0, h), 13)
        elif kind == "scales":
            for j in range(5):
                for i in range(4):
                    x, y = i * w / 4 + (w / 8 if j % 2 else 0), j * h / 5
                    t.add(1 + (i + j) % 3, circle(w / 8), x, y, w / 8)
        elif kind == "grid":
            for k in range(4):
                vbands(t, 1, k * w / 4 + w / 8, 4)
                hbands(t, 1, k * h / 4 + h / 8, 4)
            grid(t, 2, rect(20, 20), 4, 4, 10)
            grid(t, 3, rect(8, 8, 45), 4, 4, 6)
        elif kind == "waves":
            for layer, y in ((1, h * 0.2), (2, h * 0.5), (3, h * 0.8)):
                d = "M0,%s" % f(y)
                for k in range(4):
                    d += " Q%s,%s %s,%s" % (f((k + 0.5) * w / 4), f(y + (14 if k % 2 else -14)), f((k + 1) * w / 4), f(y))
                t.raw(layer, '<path d="%s" fill="none" stroke="%s" stroke-width="10"/>' % (d, GREYS[layer]))
        elif kind == "hearts":
            grid(t, 1, path(HEART, 0, 2.2), 2, 2, 32, offset_rows=True)
            grid(t, 2, path(HEART, 20, 1), 2, 2, 14, offset_rows=True, dx=50, dy=50)
        elif kind == "moons":
            grid(t, 1, path("M0,-20 A20,20 0 0 0 0,20 A25,25 0 0 1 0,-20Z"), 2, 2, 20, offset_rows=True)
            scatter(t, 2, poly(star_points(5, 7, 3)), 10, 7, seed)
            scatter(t, 3, circle(2.5), 20, 3, seed + 1)
        elif kind == "bricks":
            for j in range(5):
                for i in range(3):
                    x = i * w / 3 + (w / 6 if j % 2 else 0)
                    t.add(1 + (i + j) % 3, rect(w / 3 - 6, h / 5 - 6), x, j * h / 5 + h / 10, w / 6)
        return t
    return make


TEXTURES = {
    "VeskTex11": vsk_11, "VeskTex12": vsk_12, "VeskTex13": vsk_13, "VeskTex14": vsk_14, "VeskTex15": vsk_15,
    "VeskTex16": vsk_16, "VeskTex17": vsk_17, "VeskTex18": vsk_18, "Aloha": aloha, "America": america,
    "Animal": animal, "Argyle": argyle, "Block": block, "Camouflage": camouflage, "Cyber": cyber, "Dot": dot,
    "Fence": fence, "Flower": flower, "Fruit": fruit, "Honey": honey, "Houndstooth": houndstooth, "Japan": japan,
    "Native": native, "Nordic": nordic, "Paisley": paisley, "Regimental": regimental, "Skull": skull,
    "Splash": splash, "Star": star, "Stripe": stripe, "Tartan": tartan, "Trump": trump,
    "VeskTex01": brand(1, "v"), "VeskTex02": brand(2, "bands", 200, 160), "VeskTex03": brand(3, "waves", 240, 160),
    "VeskTex04": brand(4, "grid", 160, 160), "VeskTex05": brand(5, "rings"), "VeskTex06": brand(6, "confetti"),
    "VeskTex07": brand(7, "scales"), "VeskTex08": brand(8, "hearts"), "VeskTex09": brand(9, "moons"),
    "VeskTex10": brand(10, "bricks"),
}


# Stamps ------------------------------------------------------------------------------------

def stamp(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100">\n'
            '  <g fill="#333333">\n    %s\n  </g>\n</svg>\n' % body)


STAMPS = {
    "dot": '<circle r="40"/>',
    "square": '<rect x="-36" y="-36" width="72" height="72"/>',
    "star": poly(star_points(5, 46, 19))(0, 4),
    "snow": "\n    ".join(rect(8, 84, 60 * k)(0, 0) for k in range(3)) + "\n    " +
            "\n    ".join(rect(26, 6, 60 * k)(28 * math.sin(math.radians(60 * k)) * s,
                                                   -28 * math.cos(math.radians(60 * k)) * s)
                           for k in range(3) for s in (1, -1)),
    "leaf": path(LEAF, 30, 3.2)(0, 0),
    "geometry": '<path fill-rule="evenodd" d="M%s Z M%s Z"/>' % (
        " L".join("%s,%s" % (f(x), f(y)) for x, y in regular(6, 46, 30)),
        " L".join("%s,%s" % (f(x), f(y)) for x, y in regular(3, 26, -90))),
    "noise": "\n    ".join(circle(r)(x, y) for x, y, r in
                           ((-20, -24, 9), (12, -30, 6), (28, -6, 10), (-30, 8, 7), (0, 4, 12), (20, 28, 8),
                            (-14, 32, 6), (36, 18, 4), (-38, -10, 4), (6, -12, 4))),
    "butterfly": "\n    ".join((ellipse(20, 28, -30)(-20, -14), ellipse(20, 28, 30)(20, -14),
                                ellipse(14, 18, 30)(-16, 22), ellipse(14, 18, -30)(16, 22), rect(8, 64)(0, 0))),
    "thunderbolt": path(BOLT, 0, 2.8)(0, 0),
    "flower": "\n    ".join(circle(17)(24 * math.cos(math.radians(72 * k - 90)), 24 * math.sin(math.radians(72 * k - 90)))
                            for k in range(5)) + "\n    " + circle(14)(0, 0),
    "splash": path(blob(30, 0.77, 12, 0.5))(0, 0) + "\n    " +
              "\n    ".join(circle(r)(x, y) for x, y, r in ((38, -30, 5), (-40, 26, 6), (30, 38, 4), (-34, -36, 3))),
    "stick": rect(14, 90, 35)(0, 0),
}


def main():
    for name, make in TEXTURES.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as out:
            out.write(make().svg())
    for name, body in STAMPS.items():
        with open(os.path.join(OUT, "Stamp_" + name + ".svg"), "w") as out:
            out.write(stamp(body))


if __name__ == "__main__":
    main()
