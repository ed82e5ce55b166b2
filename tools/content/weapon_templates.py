"""The held weapon templates W_<ID>: what a fighter holds under its WeaponNode.

The weapon's frame has its grip at the origin and its art pointing along +x, as the sprites are
drawn. The fighter turns the whole weapon with its facing: a cold weapon by local Euler (180, 0, 0)
facing right and (0, 0, 180) facing left, a hot one by (0, 0, 0) and (0, 180, 0). Either way the
weapon's +x points ahead of the fighter perpendicular to the forearm (level when the forearm hangs
straight down, as in the shooting poses), and a cold weapon's +y points along the forearm past
the hand. Blades that cut sit along +x, so a chop from overhead swings them down in front; blades
that thrust (fist, knife, spear) are turned to lie along +y, so a straight arm drives them ahead.

Nothing held has a collider (a held weapon never pushes its wearer); the roots sit on the held
items' layer all the same.
"""

from catalogue_data import WEAPONS

HELD_LAYER = "Held"
# The layers a blade ray tests: limbs (and creature bodies, which sit on the limb layer) and held
# items (shields).
BLADE_LAYERS = (1 << 8) | (1 << 12)
SPRITE_CENTRE = 0.35  # metres from the grip to the centre of a weapon sprite (see sprites.py)
SORTING_ORDER = 13  # in front of the right forearm

# Projectile templates by kind of shot. Straight projectiles fly along their own -right axis,
# physics projectiles launch along their own -up: the muzzle turns each so it leaves ahead.
SHELLS = {"bullet": "Shell_Bullet", "arrow": "Shell_Arrow", "rocket": "Shell_Rocket"}
STRAIGHT = {"bullet", "rocket"}

# Cold weapons: whether the art lies along the forearm (thrusts), and the sweep points along the
# art's edge, in the art's own axes (x from the grip toward the tip).
COLD = {
    "Hand": (True, [(0.0, 0.0), (0.06, 0.0), (0.12, 0.0)]),
    "Knife": (True, [(0.06, 0.0), (0.14, 0.0), (0.22, 0.0), (0.28, 0.0)]),
    "Spear": (True, [(0.45, 0.0), (0.6, 0.0), (0.7, 0.0), (0.8, 0.0)]),
    "Sword": (False, [(0.2, 0.0), (0.4, 0.0), (0.6, 0.0), (0.78, 0.0)]),
    "Axe": (False, [(0.25, 0.0), (0.45, 0.0), (0.55, 0.17), (0.6, 0.05)]),
    "Hammer": (False, [(0.25, 0.0), (0.45, 0.0), (0.55, 0.11), (0.55, -0.11)]),
}

# Guns: class, shot, muzzle distance from the grip along +x, and for bursts (shots, seconds apart).
GUNS = {
    "Pistol": ("Weapon_Hot", "bullet", 0.25, None),
    "Rifle": ("Weapon_Hot_ShutNum", "bullet", 0.7, (3, 0.15)),
    "Shotgun": ("Weapon_Hot", "bullet", 0.6, None),
    "Bow": ("Weapon_Hot", "arrow", 0.15, None),
    "Rocket": ("Weapon_Hot", "rocket", 1.0, None),
}

# Flame throwers: nozzle distance, burn centre distance (ahead of the grip) and flame seconds.
# The centre sits so the 1.5 m burn circle covers an opponent anywhere from 0.7 m to the
# weapon's 3.0 m reach.
FIRE = {"Flamer": (0.6, 2.0, 1.0)}


def _r(v):
    return round(v, 4)


def _art(wid, along_forearm):
    # Turned +90 degrees, the art's +x lies along the weapon's +y.
    position = [0, SPRITE_CENTRE, 0] if along_forearm else [SPRITE_CENTRE, 0, 0]
    transform = {"position": position}
    if along_forearm:
        transform["rotation"] = [0, 0, 90]
    return {"name": "Art", "transform": transform,
            "components": [{"type": "SpriteRenderer", "sprite": "Sprite_W_" + wid,
                            "sortingOrder": SORTING_ORDER}]}


def _flash(name, x, looping):
    """A particle burst leaving the muzzle or nozzle ahead (+x); it plays only when fired."""
    effect = {"type": "ParticleSystem", "playOnAwake": False, "looping": looping,
              "direction": [1, 0, 0], "worldSpace": True}
    if looping:
        effect.update({"duration": 1, "emissionRate": 60, "startLifetime": 0.5, "startSpeed": 5,
                       "startSize": 0.15, "endSizeFactor": 3, "spreadAngle": 12,
                       "startColor": [1, 0.55, 0.1, 1], "sprite": "Sprite_Fire"})
    else:
        effect.update({"duration": 0.1, "emissionRate": 0, "bursts": [{"time": 0, "count": 8}],
                       "startLifetime": 0.08, "startSpeed": 3, "startSize": 0.06,
                       "spreadAngle": 20, "startColor": [1, 0.9, 0.5, 1],
                       "sprite": "Sprite_Spark"})
    return {"name": name, "transform": {"position": [x, 0, 0]}, "components": [effect]}


def _root(wid, component, children):
    return {"name": "W_" + wid, "layer": HELD_LAYER, "components": [component],
            "children": children}


def cold_template(wid):
    along, points = COLD[wid]
    children = [_art(wid, along)]
    names = []
    for i, (x, y) in enumerate(points):
        position = [_r(-y), _r(x), 0] if along else [_r(x), _r(y), 0]
        names.append("P%d" % i)
        children.append({"name": names[-1], "transform": {"position": position}})
    component = {"type": "Weapon_Cold", "layer": {"value": BLADE_LAYERS}, "Points": names}
    return _root(wid, component, children)


def gun_template(wid):
    cls, shot, muzzle, burst = GUNS[wid]
    # The projectile's flight axis (-right, or -up) must point along the weapon's +x.
    angle = 180 if shot in STRAIGHT else 90
    component = {"type": cls, "fireEff": "Flash", "fireNode": "Muzzle", "shell": SHELLS[shot]}
    if burst:
        component["shootNum"], component["cd"] = burst
    children = [
        _art(wid, False),
        {"name": "Muzzle", "transform": {"position": [muzzle, 0, 0], "rotation": [0, 0, angle]}},
        _flash("Flash", muzzle, False),
    ]
    return _root(wid, component, children)


def fire_template(wid):
    nozzle, centre, seconds = FIRE[wid]
    component = {"type": "Weapon_Fire", "fireEff": "Flame", "FireTime": seconds,
                 "checkPos": "BurnCentre"}
    children = [
        _art(wid, False),
        _flash("Flame", nozzle, True),
        {"name": "BurnCentre", "transform": {"position": [centre, 0, 0]}},
    ]
    return _root(wid, component, children)


def weapon_template(wid):
    if wid in COLD:
        return cold_template(wid)
    if wid in GUNS:
        return gun_template(wid)
    if wid in FIRE:
        return fire_template(wid)
    raise ValueError("weapon '%s' of the catalogue has no held template description" % wid)


def all_weapon_templates():
    """W_<ID> -> template document, for every weapon of the catalogue."""
    return {"W_" + w[0]: weapon_template(w[0]) for w in WEAPONS}
