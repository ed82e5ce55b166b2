"""The projectile templates that guns and shooting vehicles make at their muzzles.

Every projectile is a dynamic trigger on the projectile layer. Bullets and rockets fly straight
along their own -right axis (gravity scale 0; they move by translation and sweep their path), so
their art points to -x. Arrows, grenades and rocks are launched once along their own -up axis and
then fall under gravity; an arrow turns its -up axis along its flight, so its art points to -y.
For the physics kinds `Speed` is the launch impulse in N s per 1/60 s (launch speed =
Speed / 60 / mass).
"""

PPM = 200  # the sprites' scale (see sprites.py)
SHELL_LAYER = "Shell"

# A rocket's blast pushes every limb of an opponent in its radius by this impulse (N s); the
# first limb's hit pushes the torso once more. Tuned on the 9.9 kg fighters: one at the centre of
# a blast flies a few metres and stays on the map.
RPG_BLAST_IMPULSE = 12


def _art(sprite, rotation=0, flip=False, order=12):
    renderer = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if flip:
        renderer["flipX"] = True
    return {"name": "Art", "transform": {"rotation": [0, 0, rotation]}, "components": [renderer]}


def _body(mass, gravity):
    return {"type": "Rigidbody2D", "mass": mass, "gravityScale": gravity}


def _shell(name, component, collider, body, art):
    return {"name": name, "layer": SHELL_LAYER,
            "components": [component, dict(collider, isTrigger=True), body],
            "children": [art]}


def bullet():
    return _shell("Shell_Bullet", {"type": "Shell", "Speed": 30},
                  {"type": "CircleCollider2D", "radius": 0.04}, _body(0.02, 0),
                  _art("Sprite_Bullet"))


def rocket():
    return _shell("Shell_Rocket",
                  {"type": "Shell_RPG", "Speed": 12, "RPGBoomEff": "Eff_RPGBoom", "powerDis": 2.5,
                   "blastImpulse": RPG_BLAST_IMPULSE},
                  {"type": "BoxCollider2D", "size": [0.4, 0.1]}, _body(0.3, 0),
                  _art("Sprite_Rocket", flip=True))


def arrow():
    # The collider covers the front half of the shaft, so an arrow sticks by its head.
    shell = _shell("Shell_Arrow", {"type": "Shell_Arrow", "Speed": 96, "col": "."},
                   {"type": "BoxCollider2D", "size": [0.06, 0.3], "offset": [0, -0.15]},
                   _body(0.08, 0.5), _art("Sprite_Arrow", rotation=-90))
    return shell


def grenade():
    return _shell("Shell_Grenade", {"type": "Shell_Boom", "Speed": 96},
                  {"type": "CircleCollider2D", "radius": 0.05}, _body(0.2, 1),
                  _art("Sprite_Grenade"))


def bolt():
    """The ballista's bolt: a heavy arrow that sticks like one, launched at 20 m/s."""
    return _shell("Shell_Bolt", {"type": "Shell_Arrow", "Speed": 360, "col": "."},
                  {"type": "BoxCollider2D", "size": [0.08, 0.45], "offset": [0, -0.22]},
                  _body(0.3, 0.5), _art("Sprite_Bolt", rotation=-90))


def rock():
    # The catapult's boulder: 19.5 m/s at the throw, fast enough for a low arc that stays in body
    # height out to the catapult's range and comes down a little beyond it.
    return _shell("Shell_Rock", {"type": "Shell_Rock", "Speed": 1755},
                  {"type": "CircleCollider2D", "radius": 0.13}, _body(1.5, 1),
                  _art("Sprite_Boulder"))


def cannon():
    # The tanks' shell: fired level at 12.4 m/s and falling slowly, it is still about 0.4 m up at
    # either tank's range (the tank's barrel is lower, its range shorter) and comes down a little
    # beyond it.
    return _shell("Shell_Cannon", {"type": "Shell_Boom", "Speed": 372},
                  {"type": "CircleCollider2D", "radius": 0.06}, _body(0.5, 0.25),
                  _art("Sprite_TankShell", rotation=-90))


def all_shells():
    return {t["name"]: t for t in (bullet(), rocket(), arrow(), grenade(), rock(), bolt(),
                                   cannon())}
