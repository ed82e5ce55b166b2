#!/usr/bin/env python3
"""Writes the fighter body templates (assets/templates/fighters) and the fighter animator with its
clips (assets/anim) from one description, so every fighter and both sides share the same body.

Run from anywhere: python3 ragdoll/tools/make_fighters.py [--check]. The files are checked in;
rerun after changing this script. --check writes nothing and fails, naming each file, when a
committed file differs from what would be written or is missing.

Geometry: a 1.8 m fighter of 12 boxes (sizes from the ragdoll tuning notes), uniform density, the
root at the feet. Angles are world angles in degrees, counter-clockwise; a limb hanging down at 0
swings its far end forward (+x) for positive angles, so every pose is written for a fighter facing
right and mirrored (negated) for one facing left. Hinge limits are child minus parent, mirrored
the same way; RagdollFacing mirrors them again whenever a fighter turns.

What the battle world finds in a fighter template (People_<ID>_<Player|Enemy>):
- root: People (People_Toilet for the toilet) with `ani`, `WeaponNode`, `shieldNode`,
  `BoomOnBodyNode`, `FlyBagNode`, `RC`, `center` (the chest "Body") and `allCloth`;
  RagdollCreature (air rule off), DisableCollider2D, Animator (FighterAnimator), RagdollWalkDrive,
  RagdollFacing.
- limbs, children of the root in this order: Body, Head, Body2, Hip, UpArm_L, LowArm_L, UpArm_R,
  LowArm_R, Thigh_L, Shin_L, Thigh_R, Shin_R; each on the "Body" layer with the "Body" tag:
  BoxCollider2D, Rigidbody2D, HingeJoint2D (to its parent limb; none on the chest), RagdollLimb,
  Body (`kind`), SpriteRenderer (material overlays on the wound keywords).
- holders: LowArm_R/WeaponNode and LowArm_L/shieldNode at the hand, Body/BoomOnBodyNode,
  Body/FlyBagNode; cloth slots Cloth_<kind>[_L|_R] under their limbs.
- animator parameters: Face, Walk, Atk (trigger), Weapon (attack kind), HoldShield, Ride; attack
  clips call Atk at the blow and Done at the end; the toilet's walk calls AddF_R / AddF_L.
"""

import json
import math
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

DENSITY = 18.0  # kg/m^2: about 10 kg a fighter, a 2-3 m/s knock-back per blade hit
MUSCLE_FORCE = 20
FRICTION = 0.6
GROUND_LAYER = 9  # "Ground"
CONTROLLER = "FighterAnimator"
TOILET_CONTROLLER = "ToiletAnimator"

# Fighter IDs of the catalogue; all share the body, only the head sprite differs.
FIGHTERS = ["Soldier", "Knight", "Ninja", "Viking", "Zombie", "Robot", "Giant", "Toilet"]
SIDES = {"Player": 1, "Enemy": -1}  # side -> facing it starts with

# name, parent, size (w, h), centre y, joint anchor y (world), limits facing right, sprite part,
# sorting order, body kind
LIMBS = [
    ("Body", None, (0.32, 0.26), 1.41, None, None, "Body", 6, "Body"),
    ("Head", "Body", (0.20, 0.24), 1.66, 1.54, (-30, 30), None, 8, "Head"),
    ("Body2", "Body", (0.28, 0.20), 1.18, 1.28, (-20, 20), "Body2", 6, "Body"),
    ("Hip", "Body2", (0.30, 0.18), 0.99, 1.08, (-20, 20), "Hip", 6, "Body"),
    ("UpArm_L", "Body", (0.09, 0.30), 1.33, 1.48, (-60, 170), "UpArm", 2, "Arm_Left"),
    ("LowArm_L", "UpArm_L", (0.08, 0.30), 1.03, 1.18, (-5, 150), "LowArm", 2, "Arm_Left"),
    ("UpArm_R", "Body", (0.09, 0.30), 1.33, 1.48, (-60, 170), "UpArm", 12, "Arm_Right"),
    ("LowArm_R", "UpArm_R", (0.08, 0.30), 1.03, 1.18, (-5, 150), "LowArm", 12, "Arm_Right"),
    ("Thigh_L", "Hip", (0.13, 0.45), 0.675, 0.90, (-50, 120), "Thigh", 4, "Leg"),
    ("Shin_L", "Thigh_L", (0.10, 0.45), 0.225, 0.45, (-150, 5), "Shin", 4, "Leg"),
    ("Thigh_R", "Hip", (0.13, 0.45), 0.675, 0.90, (-50, 120), "Thigh", 10, "Leg"),
    ("Shin_R", "Thigh_R", (0.10, 0.45), 0.225, 0.45, (-150, 5), "Shin", 10, "Leg"),
]
LIMB = {l[0]: l for l in LIMBS}
LEGS = ["Thigh_L", "Shin_L", "Thigh_R", "Shin_R"]
TRUNK = ["Head", "Body", "Body2", "Hip"]
ARMS = ["UpArm_L", "LowArm_L", "UpArm_R", "LowArm_R"]
FEET = ["Shin_L", "Shin_R"]

# Cloth slots: kind -> limbs that carry one.
CLOTH_SLOTS = [("head", "Head"), ("body", "Body"), ("body2", "Body2"), ("hip", "Hip"),
               ("upArm", "UpArm_L"), ("upArm", "UpArm_R"), ("lowLeg", "Shin_L"),
               ("lowLeg", "Shin_R")]

HAND_Y = -0.14  # the hand on a forearm, local


def mass_of(name):
    w, h = LIMB[name][2]
    return round(w * h * DENSITY, 4)


def r(v):
    return round(v, 4)


# --- Poses (facing right) ---------------------------------------------------------------------

IDLE_LEGS = {"Thigh_L": 4, "Shin_L": 0, "Thigh_R": -4, "Shin_R": -3}
IDLE_TRUNK = {"Head": 0, "Body": 0, "Body2": 0, "Hip": 0}
# Forearms forward: a held blade points up and ahead, a shield hangs in front.
IDLE_ARMS = {"UpArm_L": 10, "LowArm_L": 35, "UpArm_R": 15, "LowArm_R": 40}
RIDE_LEGS = {"Thigh_L": 85, "Shin_L": 0, "Thigh_R": 80, "Shin_R": -5}
# The shield hangs from a forearm held straight ahead.
SHIELD_ARMS = {"UpArm_L": 70, "LowArm_L": 90, "UpArm_R": 15, "LowArm_R": 40}
# Guns point along the forearm's x axis, across the forearm: a forearm hanging straight down
# holds the gun level (the facing turns it for a fighter facing left).
GUN = {"UpArm_R": 3, "LowArm_R": 0}

WALK_PERIOD = 1.0
WALK_THIGH = 20
WALK_KNEE = 40
WALK_DRIVE = 0.5  # share of the friction limit
# Multiple of the friction limit that brakes a walker to a stand once its walk ends: without it a
# fighter coasts on for 0.15-0.85 m, and two that stop at a melee reach walk into each other.
STOP_BRAKE = 2.5


def walk_legs(t):
    """Thighs in antiphase, the knee bending on the forward swing only (a knee bent on the back
    swing walks backwards)."""
    ph = 2 * math.pi * t / WALK_PERIOD
    th = WALK_THIGH * math.sin(ph)
    bend_l = WALK_KNEE * max(0.0, math.cos(ph))
    bend_r = WALK_KNEE * max(0.0, -math.cos(ph))
    return {"Thigh_L": th, "Shin_L": th - bend_l, "Thigh_R": -th, "Shin_R": -th - bend_r}


# Attack clips: kind -> (length, Atk time, Done time, keys [(time, {limb: angle})]).
def blow(keys_r, left=None):
    out = []
    for t, (up, low) in keys_r:
        pose = dict(IDLE_ARMS)
        pose["UpArm_R"], pose["LowArm_R"] = up, low
        if left:
            pose.update(left)
        out.append((t, pose))
    return out


REST = (15, 40)
ATTACKS = {
    # AtkAniKind name: float value, length, Atk, Done, keys
    "Hand": (0, 0.4, 0.06, 0.26, blow([(0, REST), (0.12, (80, 90)), (0.25, (80, 90)), (0.4, REST)])),
    "Spear": (1, 0.5, 0.1, 0.36,
              blow([(0, REST), (0.08, (25, 55)), (0.2, (85, 92)), (0.35, (85, 92)), (0.5, REST)])),
    "SmallGun": (2, 0.4, 0.12, 0.34,
                 blow([(0, REST), (0.08, (3, 0)), (0.14, (3, 0)), (0.2, (5, 10)), (0.3, (3, 0)),
                       (0.4, REST)])),
    "LightChop": (3, 0.45, 0.14, 0.34,
                  blow([(0, REST), (0.14, (150, 170)), (0.3, (55, 30)), (0.45, REST)])),
    "HeavyChop": (4, 0.7, 0.26, 0.5,
                  blow([(0, REST), (0.26, (160, 175)), (0.46, (45, 20)), (0.7, REST)])),
    "Knife": (5, 0.3, 0.05, 0.2, blow([(0, REST), (0.06, (40, 70)), (0.14, (80, 95)), (0.3, REST)])),
    "BigGun": (6, 0.5, 0.16, 0.44,
               blow([(0, REST), (0.1, (3, 0)), (0.18, (3, 0)), (0.26, (6, 12)), (0.4, (3, 0)),
                     (0.5, REST)], left={"UpArm_L": 5, "LowArm_L": 10})),
    "RPG": (7, 0.6, 0.22, 0.5,
            blow([(0, REST), (0.14, (3, 0)), (0.24, (3, 0)), (0.32, (8, 14)), (0.48, (3, 0)),
                  (0.6, REST)], left={"UpArm_L": 5, "LowArm_L": 10})),
}


# --- Clips ------------------------------------------------------------------------------------

def curve(path, typ, field, keys, interpolation="linear"):
    return {"path": path, "type": typ, "field": field, "interpolation": interpolation,
            "keys": [[r(t), r(v)] for t, v in keys]}


def muscle_curves(keys_by_limb, sign, interpolation="linear"):
    return [curve(limb, "RagdollLimb", "muscleRotation", [(t, sign * v) for t, v in keys],
                  interpolation) for limb, keys in keys_by_limb.items()]


def hold(pose, length):
    return {limb: [(0, v), (length, v)] for limb, v in pose.items()}


def body_clip(legs_keys, trunk_pose, length, drive, sign, loop=True, interpolation="linear"):
    keys = dict(legs_keys)
    keys.update(hold(trunk_pose, length))
    curves = muscle_curves(keys, sign, interpolation)
    curves.append(curve("", "RagdollWalkDrive", "drive", [(0, sign * drive), (length, sign * drive)]))
    curves.append(curve("", "RagdollFacing", "facing", [(0, sign), (length, sign)]))
    return {"length": length, "loop": loop, "curves": curves}


def walk_clip(sign):
    steps = 16
    keys = {limb: [] for limb in LEGS}
    for i in range(steps + 1):
        t = WALK_PERIOD * i / steps
        for limb, v in walk_legs(t).items():
            keys[limb].append((t, v))
    return body_clip(keys, IDLE_TRUNK, WALK_PERIOD, WALK_DRIVE, sign, interpolation="smooth")


def arms_clip(pose, sign):
    return {"length": 1.0, "loop": True, "curves": muscle_curves(hold(pose, 1.0), sign)}


def attack_clip(kind, sign):
    _, length, atk, done, keys = ATTACKS[kind]
    by_limb = {limb: [(t, pose[limb]) for t, pose in keys] for limb in ARMS}
    return {"length": length, "loop": False, "curves": muscle_curves(by_limb, sign),
            "events": [{"time": atk, "function": "Atk"}, {"time": done, "function": "Done"}]}


# The toilet hops instead of walking: twice a walk period it crouches and springs up, and the
# hop event kicks it at the spring. (time, thigh, shin) in a hop, legs together, a little apart.
HOP_KEYS = [(0.0, 0, 0), (0.15, 25, -25), (0.25, 0, 0), (0.35, 10, -10), (0.5, 0, 0)]
HOP_AT = 0.25
HOP_SPREAD = 5


def hop_clip(sign):
    """The toilet's walk: two hops a period, each kicking its hop body at the spring."""
    keys = {limb: [] for limb in LEGS}
    for half in (0, 0.5):
        for t, thigh, shin in HOP_KEYS:
            if half and t == 0:
                continue
            for limb, spread in (("L", HOP_SPREAD), ("R", -HOP_SPREAD)):
                keys[f"Thigh_{limb}"].append((half + t, thigh + spread))
                keys[f"Shin_{limb}"].append((half + t, shin + spread))
    clip = body_clip(keys, IDLE_TRUNK, WALK_PERIOD, WALK_DRIVE, sign, interpolation="smooth")
    hop = "AddF_R" if sign > 0 else "AddF_L"
    clip["events"] = [{"time": HOP_AT, "function": hop}, {"time": HOP_AT + 0.5, "function": hop}]
    return clip


def clips():
    out = {}
    for suffix, sign in (("R", 1), ("L", -1)):
        out[f"Toilet_Walk_{suffix}"] = hop_clip(sign)
        out[f"Fighter_Idle_{suffix}"] = body_clip(hold(IDLE_LEGS, 1.0), IDLE_TRUNK, 1.0, 0, sign)
        out[f"Fighter_Walk_{suffix}"] = walk_clip(sign)
        out[f"Fighter_Ride_{suffix}"] = body_clip(hold(RIDE_LEGS, 1.0), IDLE_TRUNK, 1.0, 0, sign)
        out[f"Fighter_Arms_{suffix}"] = arms_clip(IDLE_ARMS, sign)
        out[f"Fighter_Shield_{suffix}"] = arms_clip(SHIELD_ARMS, sign)
        for kind in ATTACKS:
            out[f"Fighter_Atk_{kind}_{suffix}"] = attack_clip(kind, sign)
    return out


# --- Controller -------------------------------------------------------------------------------

def cond(parameter, mode=None, threshold=None):
    c = {"parameter": parameter}
    if mode:
        c["mode"] = mode
    if threshold is not None:
        c["threshold"] = threshold
    return c


def facing(suffix):
    return cond("Face", "Greater", 0.5) if suffix == "R" else cond("Face", "Less", 0.5)


def other(suffix):
    return "L" if suffix == "R" else "R"


def controller(walk="Fighter_Walk"):
    base, arms, any_state = [], [], []
    for s in ("R", "L"):
        o = other(s)
        turn = facing(o)
        base.append({"name": f"Idle_{s}", "clip": f"Fighter_Idle_{s}", "loop": True, "transitions": [
            {"to": f"Ride_{s}", "conditions": [cond("Ride", "True")], "duration": 0.1},
            {"to": f"Walk_{s}", "conditions": [cond("Walk", "Greater", 0.5)], "duration": 0.1},
            {"to": f"Idle_{o}", "conditions": [turn], "duration": 0.1}]})
        base.append({"name": f"Walk_{s}", "clip": f"{walk}_{s}", "loop": True, "transitions": [
            {"to": f"Ride_{s}", "conditions": [cond("Ride", "True")], "duration": 0.1},
            {"to": f"Idle_{s}", "conditions": [cond("Walk", "Less", 0.5)], "duration": 0.1},
            {"to": f"Walk_{o}", "conditions": [turn], "duration": 0.1}]})
        base.append({"name": f"Ride_{s}", "clip": f"Fighter_Ride_{s}", "loop": True, "transitions": [
            {"to": f"Idle_{s}", "conditions": [cond("Ride", "False")], "duration": 0.1},
            {"to": f"Ride_{o}", "conditions": [turn], "duration": 0.1}]})
        arms.append({"name": f"Arms_{s}", "clip": f"Fighter_Arms_{s}", "loop": True, "transitions": [
            {"to": f"Shield_{s}", "conditions": [cond("HoldShield", "Greater", 0.5)], "duration": 0.1},
            {"to": f"Arms_{o}", "conditions": [turn], "duration": 0.1}]})
        arms.append({"name": f"Shield_{s}", "clip": f"Fighter_Shield_{s}", "loop": True, "transitions": [
            {"to": f"Arms_{s}", "conditions": [cond("HoldShield", "Less", 0.5)], "duration": 0.1},
            {"to": f"Shield_{o}", "conditions": [turn], "duration": 0.1}]})
        for kind, (value, *_rest) in ATTACKS.items():
            # An attack plays to its end, so its Done always follows its Atk.
            arms.append({"name": f"Atk_{kind}_{s}", "clip": f"Fighter_Atk_{kind}_{s}",
                         "transitions": [{"to": f"Arms_{s}", "exitTime": 1}]})
            any_state.append({"to": f"Atk_{kind}_{s}", "conditions": [
                cond("Atk", "Trigger"), cond("Weapon", "Equals", value), facing(s)]})
    return {
        "parameters": [
            {"name": "Face", "type": "float", "default": 1},
            {"name": "Walk", "type": "float", "default": 0},
            {"name": "Atk", "type": "trigger"},
            {"name": "Weapon", "type": "float", "default": 0},
            {"name": "HoldShield", "type": "float", "default": 0},
            {"name": "Ride", "type": "bool", "default": False},
        ],
        "layers": [
            {"name": "Body", "weight": 1, "defaultState": "Idle_R", "states": base},
            {"name": "Arms", "weight": 1, "defaultState": "Arms_R", "states": arms,
             "anyState": any_state},
        ],
    }


# --- Templates --------------------------------------------------------------------------------

# The toilet's head sprite is moved by the game to (-0.383, 0.83) (facing right) or (0.383, 0.83)
# from its parent: a pivot scaled down by TOILET_PIVOT_SCALE turns that into a small shift from
# where a head sits, and the sprite scales itself back up.
TOILET_PIVOT_SCALE = 0.15
TOILET_HEAD_X = 0.383


def limb_object(name, fighter, side, sign):
    _, parent, (w, h), y, anchor_y, limits, part, order, kind = LIMB[name]
    toilet = fighter == "Toilet"
    if name == "Head":
        sprite = None if toilet else f"Head_{fighter}_{side}"
    else:
        sprite = f"Limb_{side}_{part}"
    pose = dict(IDLE_TRUNK)
    pose.update(IDLE_LEGS)
    pose.update(IDLE_ARMS)
    limb = {"type": "RagdollLimb", "muscleForce": MUSCLE_FORCE, "muscleRotation": r(sign * pose[name])}
    if name == "Body":
        limb["isCenterOfRagdoll"] = True
    if name in FEET:
        limb.update({"isActiveGroundDetection": True, "groundLayer": {"value": 1 << GROUND_LAYER},
                     "groundCheckOriginOffset": [0, -0.2], "groundCheckRadius": 0.08})
    components = [
        {"type": "BoxCollider2D", "size": [w, h], "friction": FRICTION},
        {"type": "Rigidbody2D", "mass": mass_of(name)},
    ]
    if parent:
        lo, hi = limits
        if sign < 0:
            lo, hi = -hi, -lo
        components.append({"type": "HingeJoint2D", "connectedBody": parent,
                           "anchor": [0, r(anchor_y - y)], "useLimits": True,
                           "limits": {"min": lo, "max": hi}})
    components += [
        limb,
        {"type": "Body", "kind": kind},
        {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order, "flipX": sign < 0,
         "material": {"overlays": [
             {"sprite": "Sprite_Blood", "keyword": "HURT_ON", "color": [1, 1, 1, 0.8]},
             {"sprite": "Sprite_Blood", "keyword": "CUT_ON", "color": [0.55, 0, 0, 1]}]}},
    ]
    obj = {"name": name, "tag": "Body", "layer": "Body",
           "transform": {"position": [0, y, 0]}, "components": components}
    children = []
    for kind_name, limb_name in CLOTH_SLOTS:
        if limb_name == name:
            children.append({"name": cloth_name(kind_name, limb_name),
                             "components": [{"type": "SpriteRenderer", "sortingOrder": order + 1,
                                             "flipX": sign < 0}]})
    if name == "LowArm_R":
        children.append({"name": "WeaponNode", "transform": {"position": [0, HAND_Y, 0]}})
    if name == "LowArm_L":
        # Upright when the shield pose holds the forearm straight ahead.
        children.append({"name": "shieldNode", "transform": {"position": [0, HAND_Y, 0],
                                                             "rotation": [0, 0, -90 * sign]}})
    if name == "Body":
        children.append({"name": "BoomOnBodyNode"})
        children.append({"name": "FlyBagNode"})
        if toilet:
            head_y = LIMB["Head"][3] - y
            back = 1 / TOILET_PIVOT_SCALE
            children.append({
                "name": "ToiletHeadPivot",
                "transform": {"position": [0, r(head_y - 0.83 * TOILET_PIVOT_SCALE), 0],
                              "scale": [TOILET_PIVOT_SCALE, TOILET_PIVOT_SCALE, 1]},
                "children": [{"name": "ToiletHead",
                              "transform": {"position": [-TOILET_HEAD_X * sign, 0.83, 0],
                                            "scale": [r(back), r(back), 1]},
                              "components": [{"type": "SpriteRenderer",
                                              "sprite": f"Head_Toilet_{side}",
                                              "sortingOrder": LIMB["Head"][7],
                                              "flipX": sign < 0}]}]})
    if children:
        obj["children"] = children
    return obj


def cloth_name(kind, limb):
    return f"Cloth_{kind}" + ("_" + limb[-1] if limb.endswith(("_L", "_R")) else "")


def fighter_template(fighter, side):
    sign = SIDES[side]
    toilet = fighter == "Toilet"
    people = {"type": "People_Toilet" if toilet else "People",
              "ani": ".", "WeaponNode": "LowArm_R/WeaponNode", "shieldNode": "LowArm_L/shieldNode",
              "BoomOnBodyNode": "Body/BoomOnBodyNode", "FlyBagNode": "Body/FlyBagNode",
              "RC": ".", "center": "Body",
              "allCloth": [{"kind": k, "sprite": f"{limb}/{cloth_name(k, limb)}"}
                           for k, limb in CLOTH_SLOTS]}
    if toilet:
        people["toieltHead"] = "Body/ToiletHeadPivot/ToiletHead"
        people["toieltRG"] = "Hip"
    return {
        "name": f"People_{fighter}_{side}",
        "components": [
            people,
            # The dead lie limp: no landing rule switching the muscles back on.
            {"type": "RagdollCreature", "deactivateMusclesInAir": False, "centerOfMass": "Body",
             "animator": "."},
            {"type": "DisableCollider2D"},
            {"type": "Animator", "controller": TOILET_CONTROLLER if toilet else CONTROLLER},
            {"type": "RagdollWalkDrive", "friction": FRICTION, "stopBrake": STOP_BRAKE,
             "body": "Hip"},
            {"type": "RagdollFacing", "facing": sign},
        ],
        "children": [limb_object(l[0], fighter, side, sign) for l in LIMBS],
    }


def outputs():
    """Every generated file: its path below assets/ and its bytes."""
    documents = {}
    for fighter in FIGHTERS:
        for side in SIDES:
            path = f"templates/fighters/People_{fighter}_{side}.json"
            documents[path] = fighter_template(fighter, side)
    documents[f"anim/{CONTROLLER}.json"] = controller()
    documents[f"anim/{TOILET_CONTROLLER}.json"] = controller("Toilet_Walk")
    for name, clip in clips().items():
        documents[f"anim/{name}.json"] = clip
    return {path: (json.dumps(data, indent=1) + "\n").encode() for path, data in documents.items()}


def write_outputs(documents, check):
    """Writes each document (path under assets/ -> bytes) that differs from the committed file, or
    with check only lists them; returns the stale paths."""
    stale = []
    for path, data in documents.items():
        target = os.path.join(ASSETS, path)
        current = open(target, "rb").read() if os.path.exists(target) else None
        if current == data:
            continue
        stale.append(path if current is not None else path + " (missing)")
        if not check:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as out:
                out.write(data)
    return stale


def main():
    check = "--check" in sys.argv[1:]
    stale = write_outputs(outputs(), check)
    total = sum(mass_of(l[0]) for l in LIMBS)
    print(f"fighter mass {total:.2f} kg, {len(stale)} files {'stale' if check else 'written'}")
    if check and stale:
        sys.exit("out of date (rerun ragdoll/tools/make_fighters.py): " + ", ".join(stale))


if __name__ == "__main__":
    main()
