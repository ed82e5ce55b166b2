"""The vehicle templates (templates/vehicles/Vehicle_<ID>), their part sprites, picker icons and
firing clips.

A vehicle's root carries its vehicle component, a dynamic body with its rotation frozen and one box
collider with the creature tag on the limb layer. Under it, "Art" is the mirrored visual node: the
shooting vehicles' art faces right at scale 1 (-1 facing left), the motorbike's faces left at
scale 1 (-1 facing right). The hull ("Art/Hull", the motorbike's "Art/MotoBody") is the node the
vehicle places at set-up and sinks when it dies, so everything it carries is drawn relative to it.
The wheels are children of the root, outside the mirrored node, so they spin the right way for
both facings; the pairs sit symmetrically and look alike, so nothing shows which side they are on.

Fire nodes sit on the hull (the catapult's on its throwing arm), each with the loaded projectile's
sprite as a child; a launch hides the node, so the muzzle effect sits beside it. Each node is
oriented for the vehicle facing right at scale 1: projectiles leave along the node's -up. Every
shot has to cross body height (about 0.4 to 1.6 m above the ground) all the way from just in front
of the vehicle to its attack range, so that it strikes a fighter, a creature or another vehicle
standing anywhere in between. The tank turns its own fire node ((0, 0, 90) facing right), so its
shells leave level and only their slow fall brings them down; the carts are aimed a few degrees
below level, each so that its arrow or bolt is still about 0.4 m up at the cart's range; the
catapult lets go early in its swing, with the bucket low behind the axle, and throws low and fast.
"""

import math

import rig
from canvas import hex_colour, shade
from catalogue_data import VEHICLES

CREATURE_TAG = "Animal"
LIMB_LAYER = "Body"
FRICTION = 0.8
WHITE = hex_colour("#f4f1e8")
BLACK = hex_colour("#15161a")
WOOD = hex_colour("#8b5a2b")
DARK_WOOD = hex_colour("#5b3416")
IRON = hex_colour("#59616b")
STEEL = hex_colour("#aab3bc")
ROPE = hex_colour("#d8c08a")
# Rider geometry, as for the creatures (creature_templates.py).
RIDER_CHEST_ABOVE_SEAT = 0.09 + 0.42
SEAT_DISTANCE = 0.1
MOUNT_REACH = 1.6

# The catapult's throw: its arm lies back at rest (pose angle 0) and swings clockwise; it lets go
# early, at RELEASE_ANGLE with the bucket still low, throws THROW_ANGLE above level (a low arc
# that keeps the rock in body height out to the catapult's range) and stops against the frame.
RELEASE_ANGLE = -15
STOP_ANGLE = -85
THROW_ANGLE = 5


def _r(v):
    return round(v, 4) + 0.0


def _aim(degrees):
    """The node rotation that launches along -up at `degrees` above level toward +x."""
    return 90 + degrees


# --- Wheels -------------------------------------------------------------------------------------

def _wheel_draw(radius, kind):
    def draw(pen):
        if kind == "wood":
            pen.circle(0, 0, radius, DARK_WOOD, outline=True, border=0.025)
            pen.circle(0, 0, radius * 0.78, WOOD)
            for i in range(6):
                a = math.pi * i / 3
                pen.line(0, 0, math.cos(a) * radius * 0.8, math.sin(a) * radius * 0.8,
                         radius * 0.13, DARK_WOOD)
            pen.circle(0, 0, radius * 0.2, IRON)
        elif kind == "road":
            pen.circle(0, 0, radius, hex_colour("#2b2f33"))
            pen.circle(0, 0, radius * 0.72, IRON)
            pen.circle(0, 0, radius * 0.28, STEEL)
            pen.rect(-radius * 0.08, -radius * 0.68, radius * 0.08, radius * 0.68,
                     hex_colour("#2b2f33"))
        else:  # tyre
            pen.circle(0, 0, radius, hex_colour("#1e2124"))
            pen.circle(0, 0, radius * 0.68, STEEL)
            pen.circle(0, 0, radius * 0.55, hex_colour("#3a4048"))
            for i in range(5):
                a = 2 * math.pi * i / 5
                pen.line(0, 0, math.cos(a) * radius * 0.56, math.sin(a) * radius * 0.56,
                         radius * 0.09, STEEL)
            pen.circle(0, 0, radius * 0.14, STEEL)
    pad = radius + 0.01
    return (-pad, -pad, pad, pad), draw


class Wheels:
    """Wheels of one look at (x, y) positions, children of the root."""

    def __init__(self, radius, kind, xs):
        self.radius, self.kind, self.xs = radius, kind, xs

    def parts(self):
        box, draw = _wheel_draw(self.radius, self.kind)
        return [rig.Part("Wheel_%d" % (i + 1), (x, self.radius), box, draw, -1)
                for i, x in enumerate(self.xs)]


# --- Loaded projectiles (children of a fire node: the launch leaves along the node's -y) ----------

def loaded(sprite, order=-1, offset=0.0):
    """The projectile on its fire node, pointing along the node's -y (art that points +x)."""
    return {"name": "Loaded", "transform": {"position": [0, _r(-offset), 0],
                                            "rotation": [0, 0, -90]},
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]}


def fire_node(name, parent, at, degrees, sprite, offset=0.0, rotation=None):
    return rig.Part(name, at, parent=parent,
                    rotation=_aim(degrees) if rotation is None else rotation,
                    children=[loaded(sprite, offset=offset)])


# --- Hulls --------------------------------------------------------------------------------------

def _cart_hull(length, colour, mount):
    """A plank cart bed with rails and a crossbow mount; y relative to the bed's centre."""
    def draw(pen):
        pen.rrect(-length / 2, -0.15, length / 2, 0.15, 0.04, colour, border=0.025)
        for i in range(4):
            x = -length / 2 + 0.08 + i * (length - 0.16) / 3
            pen.rect(x - 0.015, -0.13, x + 0.015, 0.13, shade(colour, 0.7))
        pen.rect(-length / 2, 0.05, length / 2, 0.08, shade(colour, 0.6))
        pen.capsule(-length / 2 - 0.05, -0.02, -length / 2 - 0.3, -0.12, 0.06, DARK_WOOD)
        mount(pen)
    return draw


def _bow(pen, x, y, span, thick):
    """A crossbow prod seen from the side: a bow bent toward -x with its string."""
    pts = []
    for i in range(9):
        t = -1 + i / 4
        pts.append((x + 0.12 * (1 - t * t), y + span * t))
    for a, b in zip(pts, pts[1:]):
        pen.line(a[0], a[1], b[0], b[1], thick, DARK_WOOD)
    pen.line(pts[0][0], pts[0][1], x - 0.14, y, 0.015, ROPE)
    pen.line(pts[-1][0], pts[-1][1], x - 0.14, y, 0.015, ROPE)


def arrow_cart():
    length = 1.5

    def mount(pen):
        pen.rect(-0.05, 0.15, 0.05, 0.42, DARK_WOOD)
        pen.rrect(-0.45, 0.38, 0.5, 0.48, 0.03, WOOD, border=0.02)
        _bow(pen, 0.38, 0.43, 0.3, 0.05)

    hull = rig.Part("Hull", (0, 0.62), (-length / 2 - 0.35, -0.18, length / 2 + 0.05, 0.78),
                    _cart_hull(length, hex_colour("#9a6a3a"), mount), -3)
    return [hull, fire_node("FireNode", "Hull", (0.2, 0.5), -2.5, "Sprite_Arrow")], \
        Wheels(0.3, "wood", (-0.5, 0.5)), dict(topY=0.62, bottomY=0.32)


def ballista():
    length = 1.7

    def mount(pen):
        pen.poly([(-0.35, 0.15), (0.35, 0.15), (0.08, 0.5), (-0.08, 0.5)], DARK_WOOD,
                 outline=True)
        pen.rrect(-0.6, 0.48, 0.6, 0.6, 0.03, WOOD, border=0.02)
        _bow(pen, 0.45, 0.54, 0.45, 0.07)
        pen.circle(-0.5, 0.54, 0.07, IRON)
        pen.rect(-0.62, 0.52, -0.38, 0.56, STEEL)

    hull = rig.Part("Hull", (0, 0.66), (-length / 2 - 0.35, -0.18, length / 2 + 0.1, 1.05),
                    _cart_hull(length, hex_colour("#7d4f2a"), mount), -3)
    return [hull, fire_node("FireNode", "Hull", (0.3, 0.62), -2.4, "Sprite_Bolt")], \
        Wheels(0.33, "wood", (-0.6, 0.6)), dict(topY=0.66, bottomY=0.36)


def repeater_cart():
    length = 1.6

    def mount(pen):
        pen.rect(-0.05, 0.15, 0.05, 0.3, DARK_WOOD)
        pen.rrect(-0.55, 0.28, 0.3, 0.78, 0.04, hex_colour("#6e4424"), border=0.025)
        for y in (0.42, 0.54, 0.66):
            pen.rect(-0.5, y - 0.015, 0.25, y + 0.015, shade(WOOD, 0.6))
        _bow(pen, 0.4, 0.54, 0.3, 0.05)

    hull = rig.Part("Hull", (0, 0.62), (-length / 2 - 0.35, -0.18, length / 2 + 0.05, 0.86),
                    _cart_hull(length, hex_colour("#a8743f"), mount), -3)
    nodes = [fire_node("FireNode_%d" % (i + 1), "Hull", (0.25, y), a, "Sprite_Arrow")
             for i, (y, a) in enumerate(((0.42, -2), (0.54, -2.8), (0.66, -3.6)))]
    return [hull] + nodes, Wheels(0.3, "wood", (-0.52, 0.52)), dict(topY=0.62, bottomY=0.32)


# The catapult's hull is placed at a fixed height by the game (and sinks to 0.8 as a wreck).
CATAPULT_HULL_Y = 1.14
CATAPULT_PIVOT = (-0.05, 0.78)  # the arm's axle, metres from the root
ARM_LENGTH = 1.0


def catapult():
    base_y = 0.55 - CATAPULT_HULL_Y

    def frame(pen):
        pen.rrect(-0.85, base_y - 0.1, 0.85, base_y + 0.1, 0.04, WOOD, border=0.025)
        for x0, x1 in ((-0.45, -0.05), (0.35, -0.05)):
            pen.capsule(x0, base_y + 0.05, x1, 0.78 - CATAPULT_HULL_Y + 0.55, 0.09, DARK_WOOD)
        pen.rect(-0.12, 0.78 - CATAPULT_HULL_Y + 0.5, 0.45, 0.78 - CATAPULT_HULL_Y + 0.6,
                 DARK_WOOD)
        pen.circle(0.4, 0.78 - CATAPULT_HULL_Y + 0.55, 0.07, IRON)
        pen.circle(CATAPULT_PIVOT[0], CATAPULT_PIVOT[1] - CATAPULT_HULL_Y, 0.07, IRON)

    def arm(pen):
        pen.capsule(0, 0, -ARM_LENGTH + 0.12, 0.0, 0.08, WOOD)
        pen.rrect(-ARM_LENGTH - 0.12, -0.02, -ARM_LENGTH + 0.12, 0.14, 0.06, DARK_WOOD,
                  border=0.02)
        pen.circle(0, 0, 0.06, IRON)

    hull = rig.Part("Hull", (0, CATAPULT_HULL_Y), (-0.9, base_y - 0.14, 0.9, 0.3), frame, -4,
                    extra=[{"type": "Animation", "clip": "Catapult_Throw",
                            "playAutomatically": False},
                           {"type": "aniState", "ani": "Art/Hull"}])
    arm_part = rig.Part("Arm", (CATAPULT_PIVOT[0], CATAPULT_PIVOT[1] - CATAPULT_HULL_Y),
                        (-ARM_LENGTH - 0.14, -0.08, 0.08, 0.16), arm, -3, parent="Hull",
                        posed=True)
    # The rock lies in the bucket; at the release the arm's frame is turned by RELEASE_ANGLE, so
    # the node's own turn makes up the rest of the throw's direction.
    node = fire_node("FireNode", "Arm", (-ARM_LENGTH, 0.16), 0, "Sprite_Boulder",
                     rotation=_aim(THROW_ANGLE) - RELEASE_ANGLE)
    return [hull, arm_part, node], Wheels(0.3, "wood", (-0.6, 0.6)), {}


def _tank(scale, colour, wheels, barrel, heavy):
    s = scale
    c = hex_colour(colour)

    def hull_draw(pen):
        track = hex_colour("#2b2f33")
        pen.rrect(-1.0 * s, -0.45 * s, 1.0 * s, 0.0, 0.2 * s, track, border=0.02)
        pen.rrect(-0.94 * s, -0.4 * s, 0.94 * s, -0.05 * s, 0.16 * s, hex_colour("#40464c"),
                  outline=False)
        pen.poly([(-1.05 * s, -0.02), (1.1 * s, -0.02), (0.9 * s, 0.28 * s),
                  (-0.95 * s, 0.28 * s)], c, outline=True, border=0.025)
        pen.rect(-0.8 * s, 0.12 * s, 0.8 * s, 0.16 * s, shade(c, 0.75))
        pen.circle(-0.6 * s, 0.06 * s, 0.04 * s, shade(c, 0.6))
        pen.circle(0.6 * s, 0.06 * s, 0.04 * s, shade(c, 0.6))
        if heavy:
            # Armour skirts over the upper run of the tracks.
            for i in range(4):
                x0 = (-0.98 + i * 0.49) * s
                pen.rrect(x0, -0.2 * s, x0 + 0.47 * s, -0.02, 0.02, shade(c, 0.85), border=0.02)

    def turret_draw(pen):
        pen.rrect(0.2 * s, 0.08 * s, barrel * s, 0.2 * s, 0.04 * s, shade(c, 0.85), border=0.02)
        pen.rrect((barrel - 0.12) * s, 0.05 * s, (barrel + 0.02) * s, 0.23 * s, 0.03 * s,
                  shade(c, 0.7), border=0.02)
        pen.rrect(-0.55 * s, 0.0, 0.45 * s, 0.36 * s, 0.15 * s, c, border=0.025)
        pen.rrect(-0.3 * s, 0.3 * s, 0.0, 0.42 * s, 0.04 * s, shade(c, 0.8), border=0.02)
        pen.circle(-0.2 * s, 0.2 * s, 0.05 * s, shade(c, 0.6))
        if heavy:
            # A second hatch with a machine gun, and a muzzle brake.
            pen.rrect(0.05 * s, 0.3 * s, 0.3 * s, 0.4 * s, 0.03 * s, shade(c, 0.8), border=0.02)
            pen.line(0.2 * s, 0.4 * s, 0.55 * s, 0.44 * s, 0.03 * s, hex_colour("#2b2f33"))
            pen.rrect((barrel - 0.3) * s, 0.04 * s, (barrel - 0.2) * s, 0.24 * s, 0.02 * s,
                      shade(c, 0.7), border=0.02)

    hull_y = 0.5 * s
    hull = rig.Part("Hull", (0, hull_y), (-1.1 * s, -0.5 * s, 1.15 * s, 0.32 * s), hull_draw, -4,
                    extra=[{"type": "Animation", "clip": "Tank_Fire", "playAutomatically": False},
                           {"type": "aniState", "ani": "Art/Hull"}])
    turret = rig.Part("Turret", (-0.05 * s, 0.28 * s),
                      (-0.6 * s, -0.02, (barrel + 0.05) * s, 0.45 * s), turret_draw, -3,
                      parent="Hull", posed=True)
    muzzle = ((barrel + 0.02) * s, 0.14 * s)
    node = fire_node("FireNode", "Turret", muzzle, 0, "Sprite_TankShell", offset=0.0,
                     rotation=90)
    flash = rig.Part("FireEff", (muzzle[0] + 0.1 * s, muzzle[1]), parent="Turret",
                     extra=[{"type": "ParticleSystem", "sprite": "Sprite_Blast",
                             "sortingOrder": 20, "playOnAwake": False, "looping": False,
                             "duration": 0.3, "startLifetime": 0.3, "startSpeed": 1.2,
                             "startSize": 0.35 * s, "endSizeFactor": 1.8, "spreadAngle": 180,
                             "direction": [0, 1, 0], "emissionRate": 0,
                             "bursts": [{"time": 0, "count": 6}]}])
    xs = [(-0.78 + 1.56 * i / (wheels - 1)) * s for i in range(wheels)]
    return [hull, turret, node, flash], Wheels(0.15 * s, "road", xs), \
        dict(topY=_r(hull_y), bottomY=_r(hull_y - 0.14 * s))


def tank():
    return _tank(1.0, "#5d7035", 5, 1.05, heavy=False)


def heavy_tank():
    return _tank(1.25, "#4a4f44", 6, 1.2, heavy=True)


# The motorbike's body is placed at (0.08, 1.3) by the game and sinks to y 0.8 when it dies.
MOTO_BODY = (0.08, 1.3)
BIKE_SEAT_TOP = 0.93


def motorbike():
    paint = hex_colour("#c0392b")
    ox, oy = MOTO_BODY

    def body(pen):
        def P(x, y):
            return x - ox, y - oy
        # Exhaust, engine and frame, fuel tank, seat, fork and handlebar, headlight; front is -x.
        pen.capsule(*P(0.2, 0.42), *P(0.72, 0.46), 0.07, STEEL)
        pen.rrect(*P(-0.2, 0.36), *P(0.2, 0.62), 0.05, IRON, border=0.02)
        pen.capsule(*P(0.5, 0.3), *P(0.15, 0.72), 0.06, IRON)
        pen.capsule(*P(-0.42, 0.72), *P(0.4, 0.78), 0.07, IRON)
        pen.poly([P(-0.45, 0.72), P(-0.05, 0.72), P(-0.02, 0.9), P(-0.38, 0.95)], paint,
                 outline=True, border=0.02)
        pen.rrect(*P(-0.04, 0.8), *P(0.42, BIKE_SEAT_TOP), 0.05, BLACK, border=0.015)
        pen.poly([P(0.38, 0.78), P(0.7, 0.78), P(0.62, 0.88), P(0.4, 0.86)], paint,
                 outline=True, border=0.02)
        pen.capsule(*P(-0.55, 0.3), *P(-0.42, 1.05), 0.05, STEEL)
        pen.capsule(*P(-0.46, 1.05), *P(-0.3, 1.1), 0.04, BLACK)
        pen.circle(*P(-0.58, 0.86), 0.07, hex_colour("#f6e27a"), outline=True)
        pen.poly([P(-0.62, 0.58), P(-0.45, 0.6), P(-0.5, 0.66)], paint)

    moto = rig.Part("MotoBody", MOTO_BODY,
                    (-0.7 - ox, 0.24 - oy, 0.8 - ox, 1.15 - oy), body, -3)
    exhaust = rig.Part("Exhaust", (0.74, 0.46),
                       extra=[{"type": "ParticleSystem", "sprite": "Sprite_Smoke",
                               "sortingOrder": -5, "playOnAwake": False, "looping": True,
                               "duration": 1.0, "startLifetime": 0.7, "startSpeed": 0.8,
                               "startSize": 0.16, "endSizeFactor": 2.2, "gravityModifier": -0.1,
                               "emissionRate": 14, "spreadAngle": 25, "direction": [0, 1, 0]}])
    ram_y = 0.75
    start = rig.Part("StartPoint", (-0.6, ram_y))
    end = rig.Part("EndPoint", (-1.2, ram_y))
    return [moto, exhaust, start, end], Wheels(0.3, "tyre", (-0.55, 0.55)), {}


BUILDERS = {"ArrowCart": arrow_cart, "Ballista": ballista, "Catapult": catapult, "Tank": tank,
            "HeavyTank": heavy_tank, "RepeaterCart": repeater_cart, "Motorbike": motorbike}
# Component type, projectile template and firing sound of each shooting vehicle.
KINDS = {
    "ArrowCart": ("Animal_ArrowCar", "Shell_Arrow", "Sfx_Bow"),
    "Ballista": ("Animal_ArrowCar", "Shell_Bolt", "Sfx_Ballista"),
    "RepeaterCart": ("Animal_ArrowCarShootMore", "Shell_Arrow", "Sfx_Bow"),
    "Catapult": ("Animal_RockCar", "Shell_Rock", "Sfx_Catapult"),
    "Tank": ("Animal_Tank", "Shell_Cannon", "Sfx_Cannon"),
    "HeavyTank": ("Animal_Tank", "Shell_Cannon", "Sfx_Cannon"),
}
TANK_BURST = {"Tank": (3, 0.3), "HeavyTank": (4, 0.35)}
MASS = {"ArrowCart": 180, "Ballista": 240, "RepeaterCart": 200, "Catapult": 300, "Tank": 900,
        "HeavyTank": 1400, "Motorbike": 120}
COLLIDER = {"ArrowCart": (1.6, 1.25), "Ballista": (1.8, 1.45), "RepeaterCart": (1.7, 1.45),
            "Catapult": (1.8, 1.6), "Tank": (2.0, 1.3), "HeavyTank": (2.5, 1.6),
            "Motorbike": (1.4, MOUNT_REACH)}


def vehicle_parts(vid):
    """The parts under the mirrored node, the wheels and the hull heights."""
    return BUILDERS[vid]()


def vehicle_template(vid):
    parts, wheels, hull = vehicle_parts(vid)
    prefix = "Sprite_V_" + vid
    art = {"name": "Art", "children": rig.objects(parts, prefix)}
    wheel_parts = wheels.parts()
    wheel_sprite = prefix + "_Wheel"
    wheel_objects = []
    for w in wheel_parts:
        wheel_objects.append({"name": w.name,
                              "transform": {"position": [_r(w.pivot[0]), _r(w.pivot[1]), 0]},
                              "components": [{"type": "SpriteRenderer", "sprite": wheel_sprite,
                                              "sortingOrder": w.order}]})
    width, height = COLLIDER[vid]
    components = [
        None,
        {"type": "Rigidbody2D", "mass": MASS[vid], "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [_r(width), _r(height)], "offset": [0, _r(height / 2)],
         "friction": FRICTION},
    ]
    names = [w.name for w in wheel_parts]
    if vid == "Motorbike":
        components[0] = {
            "type": "MoTo", "center": ".", "allNode": "Art", "CanRide": True, "sitJoint": ".",
            "motoBody": "Art/MotoBody", "roll_1": names[0], "roll_2": names[1], "au": ".",
            "eff": "Art/Exhaust", "startPoint": "Art/StartPoint", "endPoint": "Art/EndPoint"}
        components.append({"type": "DistanceJoint2D", "enabled": False,
                           "anchor": [0, _r(BIKE_SEAT_TOP + RIDER_CHEST_ABOVE_SEAT +
                                            SEAT_DISTANCE)],
                           "distance": SEAT_DISTANCE, "autoConfigureDistance": False})
        components.append({"type": "AudioSource", "clip": "Sfx_Engine", "loop": True,
                           "playOnAwake": False, "volume": 0.6})
    else:
        kind, shell, sound = KINDS[vid]
        vehicle = {"type": kind, "center": ".", "allNode": "Art", "body": "Art/Hull",
                   "shell": shell, "fireAudio": sound}
        vehicle.update(hull)
        if kind == "Animal_Tank":
            vehicle["allRoll"] = names
            vehicle["fireNode"] = "Art/Hull/Turret/FireNode"
            vehicle["fireEff"] = "Art/Hull/Turret/FireEff"
            vehicle["shootNum"], vehicle["shootCD"] = TANK_BURST[vid]
            vehicle["aniS"] = "Art/Hull"
        else:
            vehicle["roll_1"], vehicle["roll_2"] = names
            if kind == "Animal_ArrowCarShootMore":
                vehicle["fireNode"] = ["Art/Hull/" + p.name for p in parts
                                       if p.name.startswith("FireNode")]
            elif kind == "Animal_RockCar":
                vehicle["fireNode"] = "Art/Hull/Arm/FireNode"
                vehicle["aniS"] = "Art/Hull"
            else:
                vehicle["fireNode"] = "Art/Hull/FireNode"
        components[0] = vehicle
    return {"name": "Vehicle_" + vid, "tag": CREATURE_TAG, "layer": LIMB_LAYER,
            "components": components, "children": [art] + wheel_objects}


def vehicle_sprites():
    out = {}
    for vid, *_ in VEHICLES:
        parts, wheels, _ = vehicle_parts(vid)
        prefix = "Sprite_V_" + vid
        for name, canvas in rig.sprites(parts, prefix).items():
            out[("vehicles", name)] = canvas
        wheel = wheels.parts()[0]
        out[("vehicles", prefix + "_Wheel")] = rig.render(wheel, rig.PPM)
    out[("effects", "Sprite_Bolt")] = _bolt()
    out[("effects", "Sprite_Boulder")] = _boulder()
    out[("effects", "Sprite_TankShell")] = _tank_shell()
    return out


def vehicle_icon(vid, size):
    parts, wheels, _ = vehicle_parts(vid)
    icon_parts = [p for p in parts if p.draw] + wheels.parts()
    icon_parts += _loaded_icon_parts(vid, parts)
    # The motorbike's art faces left: the icon shows every vehicle facing right.
    return rig.icon(icon_parts, size, mirror=vid == "Motorbike")


def _loaded_icon_parts(vid, parts):
    """The loaded projectiles, drawn into the icon where their nodes hold them at rest."""
    sprite_for = {"Sprite_Arrow": (0.6, 0.06), "Sprite_Bolt": (0.9, 0.1)}
    out = []
    pivots = rig.world_pivots(parts)
    for p in parts:
        if not p.name.startswith("FireNode") or vid in ("Catapult", "Tank", "HeavyTank"):
            continue
        sprite = p.children[0]["components"][0]["sprite"]
        length, thick = sprite_for[sprite]
        x, y = pivots[p.name]
        angle = math.radians(p.rotation - 90)
        dx, dy = math.cos(angle) * length / 2, math.sin(angle) * length / 2

        def draw(pen, dx=dx, dy=dy, thick=thick):
            pen.line(-dx, -dy, dx * 0.75, dy * 0.75, thick * 0.6, WOOD)
            pen.poly([(dx * 0.7, dy * 0.7 + thick), (dx, dy), (dx * 0.7, dy * 0.7 - thick)],
                     STEEL)
        pad = length / 2 + 0.05
        out.append(rig.Part(p.name + "_Icon", (x, y), (-pad, -pad, pad, pad), draw, 0))
    return out


def _bolt():
    from canvas import Canvas
    c = Canvas(rig.PPM * 9 // 10, rig.PPM // 10)
    h = c.height
    c.line(0, h / 2, c.width * 0.82, h / 2, 6, WOOD)
    c.polygon([(c.width * 0.8, 0), (c.width, h / 2), (c.width * 0.8, h)], STEEL)
    c.polygon([(0, 0), (c.width * 0.14, h / 2 - 2), (c.width * 0.14, h / 2 + 2), (0, h)],
              hex_colour("#c0392b"))
    return c


def _boulder():
    from canvas import Canvas
    d = int(0.28 * rig.PPM)
    c = Canvas(d, d)
    grey = hex_colour("#7d7a74")
    c.circle(d / 2, d / 2, d / 2, shade(grey, 0.6))
    c.circle(d / 2, d / 2, d / 2 - 3, grey)
    c.circle(d * 0.35, d * 0.35, d * 0.12, shade(grey, 1.2))
    c.circle(d * 0.65, d * 0.62, d * 0.09, shade(grey, 0.8))
    return c


def _tank_shell():
    from canvas import Canvas
    w, h = int(0.3 * rig.PPM), int(0.11 * rig.PPM)
    c = Canvas(w, h)
    brass = hex_colour("#c9a23a")
    c.rounded_rect(0, 0, w, h, h / 2, shade(brass, 0.6))
    c.rounded_rect(2, 2, w - 2, h - 2, h / 2 - 2, brass)
    c.rect(w * 0.45, 2, w * 0.55, h - 2, shade(brass, 0.7))
    return c


def all_vehicles():
    return {"Vehicle_" + vid: vehicle_template(vid) for vid, *_ in VEHICLES}


# --- Firing clips (on the clip player of the hull) ------------------------------------------------

def _curve(path, field, keys, interpolation="linear"):
    return {"path": path, "type": "AnimatedPose", "field": field, "interpolation": interpolation,
            "keys": [[_r(t), _r(v)] for t, v in keys]}


CATAPULT_RELEASE = 0.2  # seconds into the throw


def catapult_clip():
    """The arm swings up, holds at the release while the rock leaves (the hold keeps the throw's
    direction whatever the frame times), hits the stop, and is wound back."""
    return {"length": 1.6, "loop": False, "curves": [
        _curve("Arm", "angle", [(0, 0), (0.08, 4), (0.16, RELEASE_ANGLE), (0.24, RELEASE_ANGLE),
                                (0.32, STOP_ANGLE), (0.42, STOP_ANGLE + 8), (0.49, STOP_ANGLE),
                                (0.62, STOP_ANGLE), (1.6, 0)]),
    ], "events": [{"time": CATAPULT_RELEASE, "function": "Call"}]}


TANK_SHOT = 0.02


def tank_clip():
    """The shot, then the turret kicks back and returns."""
    return {"length": 0.28, "loop": False, "curves": [
        _curve("Turret", "offsetX", [(0, 0), (0.04, 0), (0.08, -0.1), (0.28, 0)]),
    ], "events": [{"time": TANK_SHOT, "function": "Call"}]}


def vehicle_animation():
    return {"Catapult_Throw": catapult_clip(), "Tank_Fire": tank_clip()}
