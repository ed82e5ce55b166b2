"""The creature templates (templates/creatures/Creature_<ID>), their part sprites, picker icons and
the creatures' animator with its clips.

A creature's root carries its creature component (Animal, or Animal_Dragon), a dynamic body with
its rotation frozen, and one box collider with the creature tag on the limb layer, standing on the
ground and reaching above a standing fighter's chest on the rideable ones, so a fighter of the
creature's side that walks through it comes within mounting reach. The root (the creature's
`center`) sits at the middle of its body, not at its feet: the creature measures its attack range
from there to a fighter's chest, and from its feet a short-reaching beast could never come within
range of a standing fighter (the chest is 1.41 m up). A rideable one has its seat, a
distance joint on the root (off until a rider mounts) whose anchor sits where the rider's chest
hangs when its hips rest on the creature's back.

Under the root, "Art" is the mirrored visual node (its x scale is -1.3 facing right, 1.3 facing
left): the art is drawn facing left at its size on the field, divided by 1.3. The same object
carries the animator and the event relay (aniState), so the attack clip's Call and Done events
reach the relay and nothing else. The parts (body, head, four legs, tail) are pivot objects with
an AnimatedPose that the clips turn and shift; legs and head turn about their joints.
"""

import math

import rig
from canvas import hex_colour, shade
from catalogue_data import CREATURES

K = 1.3  # the mirrored node's scale
CONTROLLER = "CreatureAnimator"
CREATURE_TAG = "Animal"
LIMB_LAYER = "Body"
DENSITY = 60.0  # kg per square metre of collider: a wolf about 60 kg, an elephant about 250 kg
FRICTION = 0.8
# Rider geometry (the fighter templates): the chest's centre 0.42 m above the hip's, the hip 0.18
# high; the seat joint keeps the chest 0.1 from its anchor, so hanging under it the chest is 0.1
# below.
RIDER_CHEST_ABOVE_SEAT = 0.09 + 0.42
SEAT_DISTANCE = 0.1
# A standing fighter's chest is 1.41 m up: a rideable creature's collider reaches past it.
MOUNT_REACH = 1.6
WHITE = hex_colour("#f4f1e8")
BLACK = hex_colour("#15161a")
HORN = hex_colour("#efe6cf")

COLOURS = {
    "Wolf": "#8a949a", "Bear": "#7a5230", "Horse": "#a8612f", "Rhino": "#9aa5a8",
    "Elephant": "#8d99a6", "Dino": "#3aa55a", "Dragon": "#c23b2e",
}

# Animation (local units of the mirrored node: metres / 1.3; the art faces -x).
WALK_PERIOD = 0.6
WALK_SWING = 22
ATTACK_LENGTH = 0.7
ATTACK_BLOW = 0.3
ATTACK_DONE = 0.66
DEATH_LENGTH = 0.9
DEATH_SINK = 0.45  # metres the body sinks as the legs fold
LEGS = ["Leg_FrontFar", "Leg_FrontNear", "Leg_BackFar", "Leg_BackNear"]


def _r(v):
    return round(v, 4) + 0.0


class Beast:
    """What a creature's parts are made from (metres on the field, facing left)."""

    def __init__(self, cid, length, height, centre_y, leg_width, front_x, back_x, hip_y,
                 collider, seat=None, front_leg=None):
        self.id = cid
        self.colour = hex_colour(COLOURS[cid])
        self.length, self.height, self.centre_y = length, height, centre_y
        self.leg_width, self.front_x, self.back_x, self.hip_y = leg_width, front_x, back_x, hip_y
        self.collider = collider  # (width, height)
        self.seat = seat  # the back's top under the saddle, for a rideable one
        self.front_leg = front_leg  # (width, length) when the front limbs are not legs


def _body_draw(beast, extra=None):
    c = beast.colour
    L, H = beast.length, beast.height

    def draw(pen):
        pen.rrect(-L / 2, -H / 2, L / 2, H / 2, H * 0.45, c, border=0.025)
        pen.rrect(-L * 0.38, -H / 2 + 0.03, L * 0.3, -H * 0.12, H * 0.2, shade(c, 1.18),
                  outline=False)
        if extra:
            extra(pen, beast)
    return draw


def _leg_draw(width, length, colour, foot, far):
    c = shade(colour, 0.78) if far else colour

    def draw(pen):
        pen.capsule(0, 0, 0, -length + width / 2, width, c)
        if foot == "hoof":
            pen.rrect(-width * 0.6, -length, width * 0.6, -length + 0.07, 0.02, shade(c, 0.45))
        elif foot == "paw":
            pen.rrect(-width * 0.95, -length, width * 0.5, -length + width * 0.7, width * 0.3,
                      shade(c, 0.85), border=0.015)
        elif foot == "claw":
            pen.rrect(-width * 0.9, -length, width * 0.5, -length + width * 0.6, width * 0.25,
                      shade(c, 0.85), border=0.015)
            for i in range(3):
                x = -width * 0.9 + i * width * 0.28
                pen.poly([(x, -length + 0.02), (x - 0.05, -length), (x + 0.02, -length)], HORN)
        elif foot == "pillar":
            pen.rrect(-width * 0.55, -length, width * 0.55, -length + 0.1, 0.04, shade(c, 0.9))
            for i in range(3):
                pen.circle(-width * 0.35 + i * width * 0.35, -length + 0.04, width * 0.1, HORN)
    return draw


def _legs(beast, foot, order_far, order_near):
    parts = []
    for name in LEGS:
        front = "Front" in name
        far = "Far" in name
        if front and beast.front_leg:
            width, length = beast.front_leg
        else:
            width, length = beast.leg_width, beast.hip_y
        x = beast.front_x if front else beast.back_x
        # Far legs sit a little behind the near ones, so the pairs do not hide each other.
        dx = 0.05 if far else -0.02
        pivot = (x + dx, beast.hip_y - beast.centre_y) if not (front and beast.front_leg) else \
            (x + dx, beast.front_leg_y - beast.centre_y)
        pad = width * 1.1 + 0.06
        parts.append(rig.Part(name, pivot, (-pad, -length - 0.02, pad, width / 2 + 0.02),
                              _leg_draw(width, length, beast.colour,
                                        "paw" if front and beast.front_leg else foot, far),
                              order_far if far else order_near, parent="Body", posed=True))
    return parts


def _eye(pen, x, y, r=0.035):
    pen.circle(x, y, r, WHITE)
    pen.circle(x - r * 0.3, y, r * 0.55, BLACK)


# --- Heads (pivot at the neck; the snout toward -x) ---------------------------------------------

def _wolf_head(c):
    def draw(pen):
        pen.poly([(0.02, 0.12), (-0.02, 0.3), (-0.1, 0.14)], shade(c, 0.8), outline=True)
        pen.rrect(-0.25, -0.08, 0.06, 0.17, 0.1, c)
        pen.rrect(-0.46, -0.07, -0.16, 0.07, 0.05, c)
        pen.rrect(-0.44, -0.07, -0.2, -0.02, 0.02, shade(c, 1.25), outline=False)
        pen.circle(-0.45, 0.04, 0.035, BLACK)
        pen.poly([(-0.06, 0.14), (-0.1, 0.3), (-0.17, 0.13)], c, outline=True)
        _eye(pen, -0.16, 0.08)
        for x in (-0.4, -0.33, -0.26):
            pen.poly([(x, -0.05), (x + 0.02, -0.1), (x + 0.04, -0.05)], WHITE)
    return (-0.5, -0.13, 0.1, 0.33), draw


def _bear_head(c):
    def draw(pen):
        for x in (-0.02, -0.26):
            pen.circle(x, 0.22, 0.08, c, outline=True)
            pen.circle(x, 0.22, 0.04, shade(c, 0.7))
        pen.circle(-0.14, 0.06, 0.22, c, outline=True, border=0.025)
        pen.rrect(-0.46, -0.1, -0.2, 0.08, 0.08, shade(c, 1.3))
        pen.circle(-0.44, 0.03, 0.045, BLACK)
        pen.rect(-0.42, -0.07, -0.24, -0.05, shade(c, 0.5))
        _eye(pen, -0.22, 0.12, 0.035)
    return (-0.52, -0.2, 0.12, 0.34), draw


def _horse_head(c):
    mane = shade(c, 0.45)

    def draw(pen):
        pen.capsule(0.05, -0.02, -0.22, 0.48, 0.26, c, border=0.025)
        for i in range(6):
            t = i / 5
            pen.circle(0.1 - 0.28 * t, 0.02 + 0.5 * t, 0.07, mane)
        pen.rrect(-0.58, 0.28, -0.14, 0.56, 0.12, c, border=0.025)
        pen.rrect(-0.58, 0.28, -0.42, 0.42, 0.06, shade(c, 0.8), outline=False)
        pen.circle(-0.52, 0.36, 0.025, BLACK)
        pen.poly([(-0.2, 0.54), (-0.14, 0.7), (-0.28, 0.56)], c, outline=True)
        _eye(pen, -0.3, 0.47, 0.032)
        pen.line(-0.44, 0.38, -0.16, 0.36, 0.025, shade(c, 0.35))
    return (-0.62, -0.18, 0.2, 0.74), draw


def _rhino_head(c):
    def draw(pen):
        pen.poly([(0.08, 0.22), (0.08, -0.16), (-0.5, -0.16), (-0.62, 0.0), (-0.4, 0.2)], c,
                 outline=True, border=0.025)
        pen.poly([(-0.52, 0.0), (-0.66, 0.34), (-0.42, 0.08)], HORN, outline=True)
        pen.poly([(-0.32, 0.14), (-0.36, 0.3), (-0.24, 0.17)], HORN, outline=True)
        pen.poly([(0.0, 0.18), (0.04, 0.34), (-0.08, 0.2)], shade(c, 0.8), outline=True)
        _eye(pen, -0.2, 0.06, 0.03)
        pen.line(-0.58, -0.1, -0.36, -0.12, 0.025, shade(c, 0.5))
    return (-0.7, -0.2, 0.12, 0.38), draw


def _elephant_head(c):
    def draw(pen):
        pen.capsule(-0.42, -0.05, -0.5, -0.55, 0.17, c, border=0.025)
        pen.capsule(-0.5, -0.55, -0.6, -0.68, 0.12, c, border=0.025)
        pen.circle(-0.2, 0.05, 0.3, c, outline=True, border=0.025)
        pen.poly([(-0.36, -0.18), (-0.62, -0.3), (-0.6, -0.24), (-0.34, -0.1)], HORN,
                 outline=True)
        pen.rrect(-0.08, -0.32, 0.3, 0.3, 0.14, shade(c, 0.82), border=0.025)
        pen.rrect(0.0, -0.2, 0.22, 0.2, 0.08, shade(c, 1.05), outline=False)
        _eye(pen, -0.3, 0.12, 0.035)
    return (-0.7, -0.76, 0.34, 0.37), draw


def _dino_head(c):
    def draw(pen):
        pen.rrect(-0.62, -0.02, 0.08, 0.3, 0.12, c, border=0.025)
        pen.rrect(-0.56, -0.18, -0.02, 0.02, 0.06, shade(c, 0.9), border=0.025)
        for i in range(6):
            x = -0.56 + i * 0.08
            pen.poly([(x, 0.0), (x + 0.03, -0.07), (x + 0.06, 0.0)], WHITE)
        pen.rrect(-0.6, 0.02, -0.1, 0.08, 0.02, shade(c, 0.5), outline=False)
        pen.circle(-0.56, 0.22, 0.025, BLACK)
        _eye(pen, -0.22, 0.2, 0.04)
        pen.line(-0.3, 0.27, -0.12, 0.26, 0.03, shade(c, 0.5))
    return (-0.66, -0.22, 0.12, 0.34), draw


def _dragon_head(c):
    def draw(pen):
        pen.capsule(0.06, 0.0, -0.18, 0.38, 0.22, c, border=0.025)
        for i in range(4):
            t = i / 3
            x, y = 0.1 - 0.26 * t, 0.06 + 0.36 * t
            pen.poly([(x, y), (x + 0.1, y + 0.02), (x + 0.04, y + 0.09)], hex_colour("#f3c13a"))
        pen.rrect(-0.58, 0.3, -0.1, 0.56, 0.1, c, border=0.025)
        pen.rrect(-0.56, 0.24, -0.16, 0.34, 0.04, shade(c, 0.85), border=0.02)
        for i in range(4):
            x = -0.54 + i * 0.09
            pen.poly([(x, 0.34), (x + 0.03, 0.28), (x + 0.06, 0.34)], WHITE)
        pen.poly([(-0.22, 0.52), (-0.02, 0.72), (-0.3, 0.56)], HORN, outline=True)
        pen.poly([(-0.32, 0.54), (-0.2, 0.7), (-0.38, 0.56)], HORN, outline=True)
        pen.circle(-0.53, 0.48, 0.022, BLACK)
        _eye(pen, -0.34, 0.46, 0.035)
    return (-0.62, -0.14, 0.2, 0.76), draw


# --- Tails (pivot at the rump; toward +x) -------------------------------------------------------

def _tail(kind, c):
    def draw(pen):
        if kind == "bushy":
            pen.capsule(0, 0, 0.22, 0.14, 0.12, c)
            pen.capsule(0.2, 0.13, 0.36, 0.08, 0.13, c)
            pen.circle(0.38, 0.07, 0.05, WHITE)
        elif kind == "stub":
            pen.circle(0.02, 0, 0.07, c, outline=True)
        elif kind == "hair":
            hair = shade(c, 0.45)
            pen.capsule(0, 0, 0.12, -0.06, 0.08, hair, outline=False)
            pen.capsule(0.12, -0.06, 0.18, -0.45, 0.11, hair, outline=False)
        elif kind == "thin":
            pen.line(0, 0, 0.14, -0.3, 0.03, shade(c, 0.7))
            pen.circle(0.14, -0.32, 0.04, shade(c, 0.4))
        elif kind == "long":
            pen.poly([(0, 0.14), (0.9, -0.05), (1.0, -0.1), (0.9, -0.12), (0, -0.16)], c,
                     outline=True, border=0.025)
        elif kind == "dragon":
            pen.capsule(0, 0, 0.5, -0.12, 0.14, c)
            pen.capsule(0.5, -0.12, 0.8, 0.0, 0.09, c)
            pen.poly([(0.78, 0.0), (0.95, 0.1), (0.9, -0.08)], shade(c, 0.6), outline=True)
    boxes = {"bushy": (-0.08, -0.06, 0.45, 0.24), "stub": (-0.08, -0.08, 0.1, 0.08),
             "hair": (-0.06, -0.53, 0.26, 0.06), "thin": (-0.03, -0.38, 0.2, 0.03),
             "long": (-0.02, -0.18, 1.03, 0.16), "dragon": (-0.08, -0.2, 0.98, 0.14)}
    return boxes[kind], draw


# --- Extras on the body -------------------------------------------------------------------------

SADDLE_ORDER = 7  # above a rider's hips and far limbs, below its near leg, torso and head
SADDLE_BOX = (-0.26, -0.34, 0.26, 0.12)


def _saddle_draw(pen):
    """A blanket draped down the flank and a saddle on it, around the top of the back, centred
    over the root (where the seat holds the rider). It draws over a rider's hips and far leg, so
    the rider sits in it with its near leg down the creature's side."""
    cloth = hex_colour("#2f5da8")
    leather = hex_colour("#5b3416")
    pen.rrect(-0.24, -0.32, 0.24, 0.0, 0.05, cloth, border=0.02)
    pen.rect(-0.24, -0.32, 0.24, -0.27, hex_colour("#e0b530"))
    pen.rrect(-0.2, -0.04, 0.2, 0.06, 0.04, leather, border=0.02)
    pen.rrect(0.1, -0.02, 0.24, 0.1, 0.04, leather, border=0.02)
    pen.rrect(-0.24, -0.02, -0.14, 0.08, 0.03, leather, border=0.02)


def _stripes(pen, beast):
    for i in range(4):
        x = -beast.length * 0.3 + i * beast.length * 0.17
        pen.poly([(x, beast.height / 2 - 0.02), (x + 0.08, beast.height / 2 - 0.02),
                  (x + 0.03, beast.height * 0.05)], shade(beast.colour, 0.75))


def _spikes(pen, beast):
    for i in range(5):
        x = -beast.length * 0.35 + i * beast.length * 0.15
        y = beast.height / 2 - 0.03
        pen.poly([(x, y), (x + 0.06, y + 0.13), (x + 0.12, y)], hex_colour("#f3c13a"),
                 outline=True)


def _dino_body(pen, beast):
    _spikes(pen, beast)


def _wing(c):
    membrane = shade(c, 1.3)

    def draw(pen):
        pen.poly([(0, 0), (0.28, 0.7), (0.95, 0.85), (0.75, 0.45), (0.55, 0.2)], membrane,
                 outline=True, border=0.025)
        for tip in ((0.28, 0.7), (0.95, 0.85), (0.75, 0.45)):
            pen.line(0, 0, tip[0], tip[1], 0.035, shade(c, 0.6))
    return (-0.04, -0.04, 1.0, 0.9), draw


def beasts():
    """Every creature's proportions, features and collider (metres on the field)."""
    return {
        "Wolf": (Beast("Wolf", 1.0, 0.36, 0.62, 0.1, -0.34, 0.32, 0.6, (1.2, 0.95)),
                 _wolf_head, (-0.44, 0.1), "bushy", (0.48, 0.08), "paw", None),
        "Bear": (Beast("Bear", 1.35, 0.66, 0.8, 0.19, -0.44, 0.42, 0.52, (1.5, 1.3)),
                 _bear_head, (-0.6, 0.16), "stub", (0.66, 0.12), "paw", None),
        "Horse": (Beast("Horse", 1.25, 0.42, 0.86, 0.1, -0.44, 0.42, 0.8, (1.5, MOUNT_REACH),
                        seat=0.86 + 0.21 + 0.05),
                  _horse_head, (-0.5, 0.1), "hair", (0.6, 0.1), "hoof", None),
        "Rhino": (Beast("Rhino", 1.65, 0.72, 0.78, 0.2, -0.52, 0.52, 0.5, (1.9, 1.25)),
                  _rhino_head, (-0.76, 0.0), "thin", (0.82, 0.12), "hoof", None),
        "Elephant": (Beast("Elephant", 1.75, 0.86, 0.98, 0.27, -0.55, 0.55, 0.64,
                           (2.0, 1.9), seat=0.98 + 0.43 + 0.05),
                     _elephant_head, (-0.78, 0.18), "thin", (0.86, 0.16), "pillar", None),
        "Dino": (Beast("Dino", 1.3, 0.58, 1.02, 0.24, -0.42, 0.18, 0.98, (1.6, MOUNT_REACH + 0.1),
                       seat=1.02 + 0.29 + 0.05, front_leg=(0.07, 0.3)),
                 _dino_head, (-0.56, 0.2), "long", (0.6, 0.06), "claw", _dino_body),
        "Dragon": (Beast("Dragon", 1.45, 0.56, 0.96, 0.16, -0.46, 0.46, 0.76,
                         (1.8, MOUNT_REACH + 0.1), seat=0.96 + 0.28 + 0.05),
                   _dragon_head, (-0.62, 0.1), "dragon", (0.7, 0.04), "claw", None),
    }


def parts(cid):
    beast, head, neck, tail_kind, rump, foot, extra = beasts()[cid]
    if beast.front_leg:
        beast.front_leg_y = beast.centre_y + 0.02
    c = beast.colour
    out = [rig.Part("Body", (0, beast.centre_y),
                    (-beast.length / 2 - 0.02, -beast.height / 2 - 0.02, beast.length / 2 + 0.02,
                     beast.height / 2 + (0.24 if cid in ("Dino", "Dragon") else 0.08)),
                    _body_draw(beast, extra), -3, posed=True)]
    box, draw = head(c)
    out.append(rig.Part("Head", neck, box, draw, -1, parent="Body", posed=True))
    box, draw = _tail(tail_kind, c)
    out.append(rig.Part("Tail", rump, box, draw, -4, parent="Body", posed=True))
    out += _legs(beast, foot, -5, -2)
    if cid == "Dragon":
        box, draw = _wing(c)
        out.append(rig.Part("Wing", (-0.1, 0.18), box, draw, -4, parent="Body"))
    if beast.seat is not None:
        out.append(rig.Part("Saddle", (0, beast.seat - 0.05 - beast.centre_y), SADDLE_BOX,
                            _saddle_draw, SADDLE_ORDER, parent="Body"))
    return out


def mouth(cid):
    """Where a dragon's breath starts: before the snout at rest, metres from the root."""
    pivots = rig.world_pivots(parts(cid))
    head = pivots["Head"]
    return (head[0] - 0.62, head[1] + 0.42)


# --- Templates ----------------------------------------------------------------------------------

def creature_template(cid):
    beast = beasts()[cid][0]
    rideable = beast.seat is not None
    width, height = beast.collider
    area = width * min(height, beast.centre_y + beast.height / 2 + 0.3)
    art_components = [
        {"type": "Animator", "controller": CONTROLLER},
        {"type": "aniState", "anitor": "Art"},
    ]
    # The root, whose position is the creature's for distances, sits at the body's centre; the
    # art, the collider and the seat hang from it down to the ground.
    centre = beast.centre_y
    art = {"name": "Art", "transform": {"position": [0, _r(-centre), 0], "scale": [K, K, 1]},
           "components": art_components,
           "children": rig.objects(parts(cid), "Sprite_A_" + cid, K)}
    animal = {"type": "Animal_Dragon" if cid == "Dragon" else "Animal",
              "ani": "Art", "center": ".", "allNode": "Art", "aniS": "Art", "CanRide": rideable}
    components = [
        animal,
        {"type": "Rigidbody2D", "mass": _r(area * DENSITY), "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [_r(width), _r(height)],
         "offset": [0, _r(height / 2 - centre)], "friction": FRICTION},
    ]
    if rideable:
        animal["sitJoint"] = "."
        components.append({"type": "DistanceJoint2D", "enabled": False,
                           "anchor": [0, _r(beast.seat + RIDER_CHEST_ABOVE_SEAT + SEAT_DISTANCE -
                                            centre)],
                           "distance": SEAT_DISTANCE, "autoConfigureDistance": False})
    if cid == "Dragon":
        animal["Eff"] = "Art/Breath"
        mx, my = mouth(cid)
        art["children"].append({
            "name": "Breath", "transform": {"position": [_r(mx / K), _r(my / K), 0]},
            "components": [{"type": "ParticleSystem", "sprite": "Sprite_Fire", "sortingOrder": 20,
                            "playOnAwake": False, "looping": True, "duration": 1.0,
                            "startLifetime": 0.45, "startSpeed": 6.5, "startSize": 0.3,
                            "endSizeFactor": 2.6, "gravityModifier": -0.1, "emissionRate": 70,
                            "spreadAngle": 12, "direction": [-1, 0, 0], "maxParticles": 80}]})
    return {"name": "Creature_" + cid, "tag": CREATURE_TAG, "layer": LIMB_LAYER,
            "components": components, "children": [art]}


def creature_sprites():
    out = {}
    for cid, *_ in CREATURES:
        for name, canvas in rig.sprites(parts(cid), "Sprite_A_" + cid, K).items():
            out[("animals", name)] = canvas
    return out


def creature_icon(cid, size):
    return rig.icon(parts(cid), size, mirror=True)


def all_creatures():
    return {"Creature_" + cid: creature_template(cid) for cid, *_ in CREATURES}


# --- Animator and clips -------------------------------------------------------------------------

def _curve(path, field, keys, interpolation="smooth"):
    return {"path": path, "type": "AnimatedPose", "field": field, "interpolation": interpolation,
            "keys": [[_r(t), _r(v)] for t, v in keys]}


def _loop(length, steps, fn):
    return [(length * i / steps, fn(2 * math.pi * i / steps)) for i in range(steps + 1)]


def idle_clip():
    length = 2.0
    return {"length": length, "loop": True, "curves": [
        _curve("Body", "offsetY", _loop(length, 8, lambda a: 0.012 * (1 - math.cos(a)) / K)),
        _curve("Body/Head", "angle", _loop(length, 8, lambda a: -3 * math.sin(a))),
        _curve("Body/Tail", "angle", _loop(length, 8, lambda a: 6 * math.sin(a))),
    ]}


def walk_clip():
    length = WALK_PERIOD
    curves = []
    for leg in LEGS:
        # Diagonal pairs step together: front near with back far.
        sign = 1 if leg in ("Leg_FrontNear", "Leg_BackFar") else -1
        curves.append(_curve("Body/" + leg, "angle",
                             _loop(length, 8, lambda a, s=sign: s * WALK_SWING * math.sin(a))))
    curves += [
        _curve("Body", "offsetY", _loop(length, 8, lambda a: 0.025 * abs(math.sin(a)) / K)),
        _curve("Body/Head", "angle", _loop(length, 8, lambda a: 4 * math.sin(2 * a))),
        _curve("Body/Tail", "angle", _loop(length, 8, lambda a: 10 * math.sin(a))),
    ]
    return {"length": length, "loop": True, "curves": curves}


def attack_clip():
    """Wind up, lunge and bite at the blow, back by the end; the snout points -x, so a positive
    head angle lowers it."""
    t0, blow, end = 0.18, ATTACK_BLOW, ATTACK_LENGTH
    return {"length": end, "loop": False, "curves": [
        _curve("Body", "offsetX", [(0, 0), (t0, 0.06 / K), (blow, -0.16 / K), (blow + 0.12,
                                                                             -0.16 / K), (end, 0)]),
        _curve("Body", "angle", [(0, 0), (t0, -4), (blow, 5), (blow + 0.12, 5), (end, 0)]),
        _curve("Body/Head", "angle", [(0, 0), (t0, -16), (blow, 18), (blow + 0.12, 14),
                                      (end, 0)]),
    ], "events": [{"time": blow, "function": "Call"}, {"time": ATTACK_DONE, "function": "Done"}]}


def death_clip():
    """The legs fold, the body sinks toward the ground and tips, the head droops."""
    end = DEATH_LENGTH
    curves = [
        _curve("Body", "offsetY", [(0, 0), (0.15, 0.04 / K), (end, -DEATH_SINK / K)]),
        _curve("Body", "angle", [(0, 0), (end, 4)]),
        _curve("Body/Head", "angle", [(0, 0), (0.15, -10), (end, 28)]),
        _curve("Body/Tail", "angle", [(0, 0), (end, -20)]),
    ]
    for leg in LEGS:
        fold = -75 if "Front" in leg else 75
        curves.append(_curve("Body/" + leg, "angle", [(0, 0), (end, fold)]))
    return {"length": end, "loop": False, "curves": curves}


def controller():
    def cond(parameter, mode=None, threshold=None):
        c = {"parameter": parameter}
        if mode:
            c["mode"] = mode
        if threshold is not None:
            c["threshold"] = threshold
        return c

    attack = {"to": "Attack", "conditions": [cond("Atk", "Trigger")], "duration": 0.05}
    return {
        "parameters": [
            {"name": "Walk", "type": "float", "default": 0},
            {"name": "Atk", "type": "trigger"},
            {"name": "Die", "type": "trigger"},
        ],
        "layers": [{
            "name": "Base", "weight": 1, "defaultState": "Idle",
            "states": [
                {"name": "Idle", "clip": "Creature_Idle", "loop": True, "transitions": [
                    attack,
                    {"to": "Walk", "conditions": [cond("Walk", "Greater", 0.5)], "duration": 0.1}]},
                {"name": "Walk", "clip": "Creature_Walk", "loop": True, "transitions": [
                    attack,
                    {"to": "Idle", "conditions": [cond("Walk", "Less", 0.5)], "duration": 0.1}]},
                # An attack plays to its end unless death cuts it short; then no Done follows its
                # Call (a dragon killed mid-attack breathes on until it is removed).
                {"name": "Attack", "clip": "Creature_Attack",
                 "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}]},
                {"name": "Death", "clip": "Creature_Death"},
            ],
            "anyState": [{"to": "Death", "conditions": [cond("Die", "Trigger")],
                          "duration": 0.05}],
        }],
    }


def creature_animation():
    """name -> document of the creature animator and its clips."""
    return {CONTROLLER: controller(), "Creature_Idle": idle_clip(), "Creature_Walk": walk_clip(),
            "Creature_Attack": attack_clip(), "Creature_Death": death_clip()}
