"""Art built from parts: each part is one sprite drawn in metres around its own pivot, placed at a
pivot relative to its parent part. The same description gives the part sprites, the template
objects (a pivot object that clips may turn and shift, with the sprite as its child) and a picker
icon of the whole assembly at rest.

Coordinates are metres with y up, the root's origin on the ground. Parts under a scaled node (a
creature's mirrored art node) are described at their size on the field and divided by the node's
scale when written.
"""

import math

from canvas import Canvas, shade

PPM = 200  # the sprites' scale (see sprites.py)


class Pen:
    """Draws on a canvas in metres, y up, around a part's pivot. `box` is the part's extent
    (x0, y0, x1, y1) around the pivot; `ppm` the canvas pixels per metre."""

    def __init__(self, canvas, box, ppm):
        self.c = canvas
        self.x0, self.y1 = box[0], box[3]
        self.ppm = ppm

    def p(self, x, y):
        return ((x - self.x0) * self.ppm, (self.y1 - y) * self.ppm)

    def d(self, metres):
        return metres * self.ppm

    def rect(self, x0, y0, x1, y1, colour):
        (ax, ay), (bx, by) = self.p(x0, y1), self.p(x1, y0)
        self.c.rect(ax, ay, bx, by, colour)

    def rrect(self, x0, y0, x1, y1, radius, colour, outline=True, border=0.02):
        (ax, ay), (bx, by) = self.p(x0, y1), self.p(x1, y0)
        if outline:
            self.c.outlined_rounded_rect(ax, ay, bx, by, self.d(radius), colour,
                                         border=max(1, int(round(self.d(border)))))
        else:
            self.c.rounded_rect(ax, ay, bx, by, self.d(radius), colour)

    def circle(self, x, y, r, colour, outline=False, border=0.02):
        cx, cy = self.p(x, y)
        if outline:
            self.c.circle(cx, cy, self.d(r), shade(colour, 0.55))
            self.c.circle(cx, cy, max(0.5, self.d(r - border)), colour)
        else:
            self.c.circle(cx, cy, self.d(r), colour)

    def ring(self, x, y, r, width, colour):
        cx, cy = self.p(x, y)
        self.c.ring(cx, cy, self.d(r), max(1, self.d(width)), colour)

    def poly(self, points, colour, outline=False, border=0.02):
        pts = [self.p(x, y) for x, y in points]
        if outline:
            self.c.polygon(pts, shade(colour, 0.55))
            self.c.polygon(_shrink(pts, self.d(border)), colour)
        else:
            self.c.polygon(pts, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        (ax, ay), (bx, by) = self.p(x0, y0), self.p(x1, y1)
        self.c.line(ax, ay, bx, by, max(1, self.d(width)), colour)

    def capsule(self, x0, y0, x1, y1, width, colour, outline=True, border=0.02):
        """A thick rounded stroke from (x0, y0) to (x1, y1): legs, necks, tails."""
        if outline:
            self._capsule(x0, y0, x1, y1, width, shade(colour, 0.55))
            self._capsule(x0, y0, x1, y1, max(0.005, width - 2 * border), colour)
        else:
            self._capsule(x0, y0, x1, y1, width, colour)

    def _capsule(self, x0, y0, x1, y1, width, colour):
        self.line(x0, y0, x1, y1, width, colour)
        self.circle(x0, y0, width / 2, colour)
        self.circle(x1, y1, width / 2, colour)


def _shrink(points, amount):
    """The polygon moved inward by about `amount` pixels toward its centre (for a rim)."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        dx, dy = x - cx, y - cy
        length = math.hypot(dx, dy) or 1.0
        k = max(0.0, (length - amount) / length)
        out.append((cx + dx * k, cy + dy * k))
    return out


class Part:
    """One sprite of an assembly. `pivot` is relative to the parent's pivot (to the assembly's
    origin for a part without a parent); `box` the sprite's extent around the pivot; `draw(pen)`
    paints it; `posed` gives the pivot object an AnimatedPose for clips. A part without `draw` is
    a bare pivot (a fire node, a marker)."""

    def __init__(self, name, pivot, box=None, draw=None, order=0, parent=None, posed=False,
                 rotation=0.0, extra=None, children=None):
        self.name = name
        self.pivot = pivot
        self.box = box
        self.draw = draw
        self.order = order
        self.parent = parent
        self.posed = posed
        self.rotation = rotation
        self.extra = extra or []  # further components on the pivot object
        self.children = children or []  # further template objects under the pivot object


def _r(v):
    return round(v, 4) + 0.0


def render(part, ppm):
    """The part's sprite at `ppm` pixels per metre."""
    x0, y0, x1, y1 = part.box
    w = max(2, int(math.ceil((x1 - x0) * ppm)))
    h = max(2, int(math.ceil((y1 - y0) * ppm)))
    canvas = Canvas(w, h)
    part.draw(Pen(canvas, part.box, ppm))
    return canvas


def sprite_name(prefix, part):
    return "%s_%s" % (prefix, part.name)


def sprites(parts, prefix, scale=1.0):
    """name -> Canvas for every drawn part, at the game's sprite scale under a node of `scale`."""
    return {sprite_name(prefix, p): render(p, PPM / scale) for p in parts if p.draw}


def objects(parts, prefix, scale=1.0):
    """The template objects of the parts without a parent (their children nested), positions
    divided by `scale`."""
    by_parent = {}
    for p in parts:
        by_parent.setdefault(p.parent, []).append(p)

    def build(p):
        obj = {"name": p.name, "transform": {"position": [_r(p.pivot[0] / scale),
                                                          _r(p.pivot[1] / scale), 0]}}
        if p.rotation:
            obj["transform"]["rotation"] = [0, 0, _r(p.rotation)]
        components = []
        if p.posed:
            components.append({"type": "AnimatedPose"})
        components += p.extra
        if components:
            obj["components"] = components
        children = []
        if p.draw:
            x0, y0, x1, y1 = p.box
            centre = ((x0 + x1) / 2 / scale, (y0 + y1) / 2 / scale)
            children.append({"name": "Sprite",
                             "transform": {"position": [_r(centre[0]), _r(centre[1]), 0]},
                             "components": [{"type": "SpriteRenderer",
                                             "sprite": sprite_name(prefix, p),
                                             "sortingOrder": p.order}]})
        children += [build(c) for c in by_parent.get(p.name, [])]
        children += p.children
        if children:
            obj["children"] = children
        return obj

    return [build(p) for p in by_parent.get(None, [])]


def world_pivots(parts):
    """Each part's pivot in assembly metres at rest (rotations of parents are not followed:
    assemblies keep their pivots unrotated)."""
    named = {p.name: p for p in parts}
    out = {}

    def at(p):
        if p.name not in out:
            base = (0.0, 0.0) if p.parent is None else at(named[p.parent])
            out[p.name] = (base[0] + p.pivot[0], base[1] + p.pivot[1])
        return out[p.name]

    for p in parts:
        at(p)
    return out


def bounds(parts):
    pivots = world_pivots(parts)
    xs, ys = [], []
    for p in parts:
        if not p.draw:
            continue
        px_, py_ = pivots[p.name]
        xs += [px_ + p.box[0], px_ + p.box[2]]
        ys += [py_ + p.box[1], py_ + p.box[3]]
    return min(xs), min(ys), max(xs), max(ys)


def icon(parts, size, mirror=False, fill=0.92):
    """The assembly at rest drawn to fill a `size` square icon, in sorting order; `mirror` turns
    it to face the other way."""
    x0, y0, x1, y1 = bounds(parts)
    ppm = size * fill / max(x1 - x0, y1 - y0)
    canvas = Canvas(size, size)
    ox = (size - (x1 - x0) * ppm) / 2
    oy = (size - (y1 - y0) * ppm) / 2
    pivots = world_pivots(parts)
    for p in sorted((p for p in parts if p.draw), key=lambda p: p.order):
        art = render(p, ppm)
        if mirror:
            art = art.flipped_horizontally()
        px_, py_ = pivots[p.name]
        if mirror:
            left = ox + (x1 - (px_ + p.box[2])) * ppm
        else:
            left = ox + (px_ + p.box[0] - x0) * ppm
        top = oy + (y1 - (py_ + p.box[3])) * ppm
        paste(canvas, art, int(round(left)), int(round(top)))
    return canvas


def paste(target, art, x0, y0):
    for y in range(art.height):
        for x in range(art.width):
            i = (y * art.width + x) * 4
            if art.pixels[i + 3]:
                target.put(x0 + x, y0 + y, tuple(art.pixels[i:i + 4]))
