"""The bomb and jetpack templates (templates/bombs/), one for every bomb record.

Every bomb is a dynamic body whose collider carries the bomb tag on the bomb layer: projectiles
find it there, it rests on the ground, and it never touches limbs, so nothing a fighter wears
pushes the fighter. The blast values come from the bomb record; the template holds the push of
the blast on each limb (`blastImpulse`), sized for the whole 9.9 kg fighter.

- Bomb_Plain, Bomb_Gas: a bomb lying where it was placed.
- Bomb_Body: the strap-on bomb; kinematic once it rides on a fighter's chest. `sp` is its art,
  `allLightNode` a blinking light that sits toward the wearer's back.
- Bomb_Homing: floats (gravity scale 0) and moves itself toward its target.
- Bomb_JetPack: `allNode` is the mirrored art root, drawn behind the chest and facing right;
  the joint to the wearer starts disabled, the exhaust and the looping engine sound start
  stopped.
"""

BOMB_TAG = "Boom"
BOMB_LAYER = "Boom"
ART_SIZE = 0.35  # metres: the bomb sprites' canvas (sprites.py, bomb_art)

# The push of a blast on each limb it reaches (N s). Every limb hit pushes the torso as well, so a
# fighter in the blast takes it about 24 times over. Measured on the 9.9 kg fighters: at 2.5 one
# standing a metre from a bomb is thrown about 3.5 m, one standing on it about 1.5 m up; at 15 it
# would fly some 50 m, off the map.
BLAST_IMPULSE = 2.5

FIELD_ORDER = 14  # above the fighters' limbs, below the blasts
CHEST_ORDER = 8  # on the chest, over its cloth
BACK_ORDER = 5  # behind the chest


def _r(v):
    return round(v, 4) + 0.0  # no "-0.0" in the output


def _sprite(sprite, order):
    return {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}


def _art(name, sprite, scale, order, position=(0, 0), children=None):
    art = {"name": name,
           "transform": {"position": [_r(position[0]), _r(position[1]), 0],
                         "scale": [_r(scale), _r(scale), 1]},
           "components": [_sprite(sprite, order)]}
    if children:
        art["children"] = children
    return art


def _body(mass, gravity=1.0):
    return {"type": "Rigidbody2D", "mass": mass, "gravityScale": gravity, "freezeRotation": True}


def _bomb(name, component, body, collider, children):
    component = dict(component, blastImpulse=BLAST_IMPULSE)
    return {"name": name, "tag": BOMB_TAG, "layer": BOMB_LAYER,
            "components": [component, body, collider], "children": children}


def _round_bomb(name, component, sprite, gravity):
    scale = 1.4
    radius = 0.38 * ART_SIZE * scale
    centre_y = -0.08 * ART_SIZE * scale  # the ball sits below the canvas centre, under its fuse
    return _bomb(name, {"type": component}, _body(0.8, gravity),
                 {"type": "CircleCollider2D", "radius": _r(radius), "offset": [0, _r(centre_y)],
                  "friction": 0.8},
                 [_art("Art", sprite, scale, FIELD_ORDER)])


def _light():
    # A lamp, and a glow that flashes up twice a second.
    glow = {"type": "ParticleSystem", "sprite": "Sprite_BombLight",
            "sortingOrder": CHEST_ORDER + 2, "duration": 1.0, "looping": True,
            "playOnAwake": True, "startLifetime": 0.25, "startSpeed": 0, "startSize": 0.16,
            "endSizeFactor": 1.4, "emissionRate": 2, "spreadAngle": 0, "worldSpace": False,
            "bursts": []}
    return {"name": "Lights", "transform": {"position": [-0.156, 0, 0]},
            "components": [_sprite("Sprite_BombLight", CHEST_ORDER + 1), glow]}


def body_bomb():
    scale = 0.9
    size = ART_SIZE * scale * 0.7
    return _bomb("Bomb_Body",
                 {"type": "Boom_OnBody", "sp": "Art", "allLightNode": "Lights"},
                 _body(0.4),
                 {"type": "BoxCollider2D", "size": [_r(size), _r(size)], "friction": 0.8},
                 [_art("Art", "Sprite_B_BodyBomb", scale, CHEST_ORDER), _light()])


def jetpack():
    scale = 1.1
    back = -0.17  # behind the chest of a fighter facing right
    exhaust = {"name": "Exhaust", "transform": {"position": [0, _r(-0.5 * ART_SIZE), 0]},
               "components": [{"type": "ParticleSystem", "sprite": "Sprite_Fire",
                               "sortingOrder": BACK_ORDER, "duration": 1.0, "looping": True,
                               "playOnAwake": False, "startLifetime": 0.35, "startSpeed": 2.5,
                               "startSize": 0.16, "endSizeFactor": 0.3, "gravityModifier": 0,
                               "emissionRate": 40, "spreadAngle": 15,
                               "direction": [0, -1, 0], "bursts": []}]}
    # The collider rides on the mirrored art, so it stays behind the chest in both facings; it
    # covers the tanks and their nozzles, 0.6 x 0.9 of the canvas.
    tanks = _art("Tanks", "Sprite_B_JetPack", scale, BACK_ORDER, (back, 0), [exhaust])
    tanks.update(tag=BOMB_TAG, layer=BOMB_LAYER)
    tanks["components"].append({"type": "BoxCollider2D",
                                "size": [_r(0.6 * ART_SIZE), _r(0.9 * ART_SIZE)],
                                "offset": [0, _r(-0.05 * ART_SIZE)], "friction": 0.8})
    return {"name": "Bomb_JetPack", "tag": BOMB_TAG, "layer": BOMB_LAYER,
            "components": [
                {"type": "FlyBag", "allNode": "Art", "Joint": ".", "eff": "Art/Tanks/Exhaust",
                 "au": ".", "blastImpulse": BLAST_IMPULSE},
                _body(0.3),
                {"type": "DistanceJoint2D", "enabled": False},
                {"type": "AudioSource", "clip": "Sfx_JetPack", "loop": True,
                 "playOnAwake": False}],
            "children": [{"name": "Art", "components": [], "children": [tanks]}]}


def all_bombs():
    bombs = [
        _round_bomb("Bomb_Plain", "Boom", "Sprite_B_Bomb", 1.0),
        _round_bomb("Bomb_Gas", "Boom_Gas", "Sprite_B_GasBomb", 1.0),
        body_bomb(),
        _round_bomb("Bomb_Homing", "Boom_Fly", "Sprite_B_FlyBomb", 0.0),
        jetpack(),
    ]
    return {b["name"]: b for b in bombs}
