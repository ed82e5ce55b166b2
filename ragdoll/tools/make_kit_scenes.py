#!/usr/bin/env python3
"""Writes the ragdoll kit's sample content: the kit's humanoid ragdoll and its variants
(assets/templates/kit), the items it can hold and the effects they make, the kit animator with its
clips (assets/anim/Kit*) and the sample scenes (assets/scenes/ragdoll-*.json) the app opens with
--scene NAME.

Run from anywhere: python3 ragdoll/tools/make_kit_scenes.py [--check]. The files are checked in;
rerun after changing this script. --check writes nothing and fails, naming each file, when a
committed file differs from what would be written or is missing.

The body is the fighters' (make_fighters.py: same boxes, joints, masses and idle pose), with the
kit's own parts: plain light limb sprites that a tint colours, a walk controller driven by a Move
action or the polled axes, grabbing hands, a reach trigger that equips items, and no game types.

Layers (numbers, so a scene outside the game's main scene needs no layer names): the limbs are on
LIMB_LAYER, ground and platforms on GROUND_LAYER (the feet probe it), everything else on 0.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_fighters as fighters  # noqa: E402

ROOT = fighters.ROOT

LIMB_LAYER = 8
GROUND_LAYER = fighters.GROUND_LAYER
ITEM_TAG = "Item"
ANIMATOR = "KitAnimator"

# Kit component types, and the "Type.Method" input callbacks, that are in the build. A component
# of a type missing here is left out of the generated content, and so is an action's call of a
# method missing here, so every committed scene loads with what is built.
AVAILABLE = {
    "RagdollLimb", "RagdollCreature", "RagdollSwitcher", "DisableCollider2D",
    "InputSystemSwitcher", "RagdollFacing", "RagdollSwitcher.OnRagdollSwitch",
    "RagdollCreatureController", "RagdollCreatureMovement", "RagdollCreatureController.OnMove",
    "RagdollLimbIK", "FollowMouse", "FollowMouse.OnMouseMove", "MovingPlatform",
    "PlayerInputPosition", "PlayerInputPosition.OnPlayerJoined",
    "Grab", "Grab.OnGrab", "Interact", "Interact.OnInteract", "Interact.OnAttack", "Equipable",
    "RotationFlipper", "Sword", "Sniper", "SniperBullet", "PlayerInputRespawn",
    "PlayerInputRespawn.OnPlayerInputDeath", "Sword.weaponType",
    "Health", "HealthSystem", "ColorSplatSystem", "ColorSplatParticles", "ColorSplat", "Explosion",
    "Explosion.OnExplode",
}
WALK = "RagdollCreatureController"
# Input actions raise their own template-bound event and may belong to one player's device.
ACTION_EVENTS = True

# The walk record: a human-sized body walks at 4 m/s and jumps onto a knee-high step.
MOVEMENT = {"movementSpeed": 4, "movementLerpFactor": 12, "jumpMovementSpeed": 3,
            "jumpDelay": 0.75, "jumpForce": 70}

SKIN = "#f2d2b0"
CLOTH = "#6fa8dc"
LEGS = "#5a6f8f"
# The limb sprites are near white: a renderer's colour shows as it is.
LIMB_COLOURS = {"Head": SKIN, "Body": CLOTH, "Body2": CLOTH, "Hip": LEGS, "UpArm_L": CLOTH,
                "LowArm_L": SKIN, "UpArm_R": CLOTH, "LowArm_R": SKIN, "Thigh_L": LEGS,
                "Shin_L": LEGS, "Thigh_R": LEGS, "Shin_R": LEGS}
DUMMY_COLOUR = "#d9a441"

# Arms hang a little forward, so a held rifle (turned back by its offset) lies level.
KIT_ARMS = {"UpArm_L": 5, "LowArm_L": 30, "UpArm_R": 5, "LowArm_R": 30}
RIFLE_OFFSET = -30
SWORD_OFFSET = 60
REACH_RADIUS = 0.9


def r(v):
    return round(v, 4)


def kit(type_name, **fields):
    """A kit component, or None while its type is not in the build."""
    if type_name not in AVAILABLE:
        return None
    return {"type": type_name, **fields}


def present(items):
    return [i for i in items if i is not None]


def listener(target, method):
    return [{"target": target, "method": method}]


def action(name, bindings, targets, method, kind="Value", device=None, owner=None):
    """A PlayerInput action calling `method` of `owner` (a kit type) on each of `targets` (paths),
    once the engine carries action events and the owner's method is registered."""
    a = {"name": name, "type": kind, "bindings": bindings}
    if ACTION_EVENTS and (owner is None or f"{owner}.{method}" in AVAILABLE):
        a["onAction"] = [{"target": t, "method": method} for t in targets]
        if device is not None:
            a["device"] = device
    elif device is not None:
        return None
    return a


def player_input(actions):
    return {"type": "PlayerInput", "actions": present(actions)}


def sprite(name, order=0, colour=None):
    s = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    if colour:
        s["color"] = colour
    return s


# --- The body ---------------------------------------------------------------------------------

def pose():
    p = dict(fighters.IDLE_TRUNK)
    p.update(fighters.IDLE_LEGS)
    p.update(KIT_ARMS)
    return p


def limb_object(name, colour, grab):
    _, parent, (w, h), y, anchor_y, limits, part, order, _kind = fighters.LIMB[name]
    limb = {"type": "RagdollLimb", "muscleForce": fighters.MUSCLE_FORCE,
            "muscleRotation": r(pose()[name])}
    if name == "Body":
        limb["isCenterOfRagdoll"] = True
    if name in fighters.FEET:
        limb.update({"isActiveGroundDetection": True, "groundLayer": {"value": 1 << GROUND_LAYER},
                     "groundCheckOriginOffset": [0, -0.2], "groundCheckRadius": 0.08})
    components = [
        {"type": "BoxCollider2D", "size": [w, h], "friction": fighters.FRICTION},
        {"type": "Rigidbody2D", "mass": fighters.mass_of(name)},
    ]
    if parent:
        lo, hi = limits
        components.append({"type": "HingeJoint2D", "connectedBody": parent,
                           "anchor": [0, r(anchor_y - y)], "useLimits": True,
                           "limits": {"min": lo, "max": hi}})
    components.append(limb)
    if grab and name.startswith("LowArm"):
        # Only the hands' own layer grabs: every other limb touching something does nothing.
        components.append(kit("Grab", grabLayer={"value": 1 << LIMB_LAYER}))
    components.append(sprite("Kit_Head" if name == "Head" else "Kit_" + part, order, colour))
    obj = {"name": name, "layer": LIMB_LAYER, "transform": {"position": [0, y, 0]},
           "components": present(components)}
    children = []
    if name == "LowArm_R":
        children.append({"name": "Hand", "transform": {"position": [0, fighters.HAND_Y, 0]}})
    if name == "Hip" and grab:
        # The reach: items whose collider enters it can be equipped.
        children.append({"name": "Reach", "layer": LIMB_LAYER, "components": present([
            {"type": "CircleCollider2D", "radius": REACH_RADIUS, "isTrigger": True},
            kit("Interact", root=".", parent="LowArm_R", position="LowArm_R/Hand"),
        ])})
    if children:
        obj["children"] = children
    return obj


def body(name, colours, controlled=True, hands=True, health=None, actions=None, air_rule=True):
    """A kit ragdoll. `controlled`: walks from input; `hands`: grabs and equips; `health`: takes
    damage from the kit's weapons; `actions`: the PlayerInput actions (defaults for one player);
    `air_rule`: muscles off in the air and on again whenever the body is on its feet (a body that
    can die turns it off, or it would stand up dead)."""
    animation = {"animator": ".", "useAnimation": True} if controlled else {}
    components = [
        kit("RagdollCreature", centerOfMass="Body", deactivateMusclesInAir=air_rule, **animation),
        kit("DisableCollider2D"),
    ]
    if controlled:
        components += [
            kit("RagdollCreatureController", movement="Movement"),
            {"type": "Animator", "controller": ANIMATOR},
            kit("RagdollFacing", facing=1),
            player_input(actions if actions is not None else default_actions(hands)),
        ]
    if health is not None:
        components.append(kit("Health", health=health))
    children = []
    if controlled:
        children.append({"name": "Movement",
                         "components": present([kit("RagdollCreatureMovement", **MOVEMENT)])})
    children += [limb_object(l[0], colours[l[0]], hands) for l in fighters.LIMBS]
    return {"name": name, "components": present(components), "children": children}


def default_actions(hands):
    actions = [action("Move", ["keys2d/wasd", "keys2d/arrows"], [""], "OnMove", owner=WALK)]
    if hands:
        actions += hand_actions("mouse/right", "key/e", "mouse/left")
    return actions


def hand_actions(grab, interact, attack, device=None):
    return [action("Grab", [grab], ["LowArm_L", "LowArm_R"], "OnGrab", "Button", device, "Grab"),
            action("Interact", [interact], ["Hip/Reach"], "OnInteract", "Button", device,
                   "Interact"),
            action("Attack", [attack], ["Hip/Reach"], "OnAttack", "Button", device, "Interact")]


def player_actions():
    """Player 0 (joined with Enter) on WASD and the mouse, player 1 (right shift) on the arrows."""
    out = [action("Move", ["keys2d/wasd"], [""], "OnMove", device=0, owner=WALK),
           action("Move", ["keys2d/arrows"], [""], "OnMove", device=1, owner=WALK)]
    out += hand_actions("mouse/right", "key/e", "mouse/left", 0)
    out += hand_actions("key/rightalt", "key/rightcontrol", "key/delete", 1)
    if not ACTION_EVENTS:
        # Without per-player actions both players read the shared keys.
        out = default_actions(True)
    return out


# --- Animator ---------------------------------------------------------------------------------

def kit_clips():
    idle = {limb: [(0, v), (1.0, v)] for limb, v in fighters.IDLE_LEGS.items()}
    out = {"KitIdle": {"length": 1.0, "loop": True,
                       "curves": fighters.muscle_curves(idle, 1)}}
    for name, sign in (("KitWalkRight", 1), ("KitWalkLeft", -1)):
        steps = 16
        keys = {limb: [] for limb in fighters.LEGS}
        for i in range(steps + 1):
            t = fighters.WALK_PERIOD * i / steps
            for limb, v in fighters.walk_legs(t).items():
                keys[limb].append((t, v))
        curves = fighters.muscle_curves(keys, sign, "smooth")
        curves.append(fighters.curve("", "RagdollFacing", "facing",
                                     [(0, sign), (fighters.WALK_PERIOD, sign)]))
        out[name] = {"length": fighters.WALK_PERIOD, "loop": True, "curves": curves}
    return out


def kit_animator():
    walk = lambda to, param: {"to": to, "conditions": [{"parameter": param, "mode": "True"}],
                              "duration": 0.1}
    stop = lambda param: {"to": "Idle", "conditions": [{"parameter": param, "mode": "False"}],
                          "duration": 0.1}
    return {
        "parameters": [{"name": "WalkRight", "type": "bool", "default": False},
                       {"name": "WalkLeft", "type": "bool", "default": False}],
        "layers": [{"name": "Legs", "weight": 1, "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": "KitIdle", "loop": True,
             "transitions": [walk("WalkRight", "WalkRight"), walk("WalkLeft", "WalkLeft")]},
            {"name": "WalkRight", "clip": "KitWalkRight", "loop": True,
             "transitions": [stop("WalkRight")]},
            {"name": "WalkLeft", "clip": "KitWalkLeft", "loop": True,
             "transitions": [stop("WalkLeft")]},
        ]}],
    }


# --- Items and effects ------------------------------------------------------------------------

def item(name, sprite_name, size, centre, components, children=None):
    obj = {"name": name, "tag": ITEM_TAG, "components": present([
        {"type": "Rigidbody2D", "mass": 0.6},
        {"type": "BoxCollider2D", "size": list(size), "offset": list(centre), "friction": 0.6},
        sprite(sprite_name, 14),
    ] + components)}
    if children:
        obj["children"] = children
    return obj


def sword():
    return item("KitSword", "Kit_Sword", (0.9, 0.08), (0.35, 0), [
        kit("Sword", damage=10, hitForce=60, hitDelay=1),
        kit("Equipable", rotationOffset=SWORD_OFFSET),
        kit("RotationFlipper", flipMode="Y"),
    ])


def rifle():
    return item("KitRifle", "Kit_Rifle", (0.8, 0.12), (0.2, 0), [
        kit("Sniper", startPosition="Muzzle", bulletPrefab="KitBullet", damage=25,
            bulletSpeed=30, recoil=0, shootDelay=1),
        kit("Equipable", rotationOffset=RIFLE_OFFSET),
        kit("RotationFlipper", flipMode="Y"),
    ], [{"name": "Muzzle", "transform": {"position": [0.7, 0.03, 0]}}])


def bullet():
    return {"name": "KitBullet", "components": present([
        {"type": "Rigidbody2D", "mass": 0.05, "gravityScale": 0,
         "collisionDetectionMode": "Continuous"},
        {"type": "CircleCollider2D", "radius": 0.04},
        sprite("Kit_Bullet", 15),
        kit("SniperBullet"),
        # A miss flies on: it goes after a few seconds.
        {"type": "AutoDestroy", "time": 3},
    ])}


def crate():
    return {"name": "KitCrate", "components": [
        {"type": "Rigidbody2D", "mass": 2},
        {"type": "BoxCollider2D", "size": [0.5, 0.5], "friction": 0.7},
        sprite("Kit_Crate", 3),
    ]}


def particles(sprite_name, count, speed, lifetime, size, gravity, spread, collide):
    return {"type": "ParticleSystem", "sprite": sprite_name, "sortingOrder": 20,
            "duration": lifetime, "looping": False, "playOnAwake": False,
            "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
            "gravityModifier": gravity, "spreadAngle": spread, "direction": [0, 1, 0],
            "worldSpace": True, "collision": collide, "bursts": [{"time": 0, "count": count}]}


def splat_particles():
    return {"name": "KitSplatParticles", "components": present([
        particles("Kit_Drop", 14, 3.5, 0.8, 0.08, 1, 80, True),
        kit("ColorSplatParticles", colorSplatPrefab="KitSplat"),
    ])}


def splat():
    return {"name": "KitSplat", "components": present([
        sprite("Kit_Splat_0", 5),
        kit("ColorSplat", sprites=["Kit_Splat_0", "Kit_Splat_1", "Kit_Splat_2"]),
    ])}


def bullet_hit():
    return {"name": "KitBulletHit",
            "components": [particles("Kit_Spark", 10, 4, 0.3, 0.1, 0, 40, False)]}


# --- Scenes -----------------------------------------------------------------------------------

def camera(y=2.8, size=4):
    return {"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": [0, y, -10]},
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": size,
                            "backgroundColor": "#26303c"}]}


def caption(title, keys):
    text = lambda name, words, size, y, height: {
        "name": name, "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
             "pivot": [0.5, 1], "anchoredPosition": [0, y], "sizeDelta": [-40, height]},
            {"type": "Text", "text": words, "fontSize": size, "alignment": "MiddleCenter",
             "color": "#ffffff", "raycastTarget": False}]}
    return {"name": "Canvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5}],
        "children": [text("Title", title, 30, -12, 40), text("Keys", keys, 22, -54, 32)]}


def block(name, x, y, w, h, sprite_name="Kit_Platform", layer=GROUND_LAYER, components=()):
    """A box centred at (x, y), w by h metres: static unless `components` give it a body."""
    return {"name": name, "layer": layer,
            "transform": {"position": [r(x), r(y), 0], "scale": [r(w), r(h / 0.25), 1]},
            "components": [{"type": "BoxCollider2D", "size": [1, 0.25], "friction": 0.8},
                           sprite(sprite_name, 1)] + list(components)}


def ground(width=30):
    """The floor, with a wall at each edge of the view so nothing walks out of sight."""
    return [block("Ground", 0, -0.125, width, 0.25),
            block("LeftEdge", -7.05, 4, 0.3, 8, layer=0), block("RightEdge", 7.05, 4, 0.3, 8, layer=0)]


def switchers():
    """The input path switcher and the muscle switch on R (or the Switch action)."""
    return [
        {"name": "InputSystemSwitcher", "components": present([kit("InputSystemSwitcher")])},
        {"name": "RagdollSwitcher", "components": present([
            kit("RagdollSwitcher"),
            player_input([action("Switch", ["key/r"], ["RagdollSwitcher"], "OnRagdollSwitch",
                                 "Button", owner="RagdollSwitcher")])])},
    ]


def at(template, name, x, y=0, **overrides):
    obj = {"template": template, "name": name, "transform": {"position": [r(x), r(y), 0]}}
    obj.update(overrides)
    return obj


def pointer_follower(name, components, y=3):
    """An object that stays under the pointer (polled, or the Point action)."""
    return {"name": name, "transform": {"position": [0, y, 0]}, "components": present([
        kit("FollowMouse"),
        player_input([action("Point", ["pointer/position"], [name], "OnMouseMove", "PassThrough",
                             owner="FollowMouse")]),
    ] + components)}


def scene(name, roots):
    return {"scene": name, "roots": roots}


def walk_scene():
    return scene("ragdoll-walk", [
        camera(), *switchers(),
        caption("Walk", "A / D or the arrows walk, W jumps, R switches the muscles, "
                        "left click blasts at the pointer"),
        *ground(),
        block("Step", 3.75, 0.225, 3, 0.45),
        block("Ledge", 6.1, 1.6, 1.4, 0.25),
        block("Lift", -3, 0.6, 2, 0.25, components=present([
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            kit("MovingPlatform", targetPosition=[-3, 3, 0], speed=0.8)])),
        block("Shuttle", -6.2, 2.6, 1.4, 0.25, components=present([
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            kit("MovingPlatform", targetPosition=[-5, 2.6, 0], speed=1)])),
        at("KitWalker", "Ragdoll", 0),
        pointer_follower("Blast", [
            sprite("Kit_Ring", 30),
            kit("Explosion", explosionRadius=3, explosionForce=50),
            player_input([action("Explode", ["mouse/left"], ["Blast"], "OnExplode", "Button",
                                 owner="Explosion")])]),
    ])


# The arm's art: a sprite and the size (metres) it is drawn at.
ARM_ART = {"UpperArm": ("Kit_UpArm", 0.09, 0.30), "Forearm": ("Kit_LowArm", 0.08, 0.30),
           "Hand": ("Kit_Drop", 0.08, 0.08)}


def art(sprite_name, drawn_w, drawn_h, w, h):
    """A child that stretches a sprite drawn at drawn_w x drawn_h to a w x h box."""
    return {"name": "Art", "transform": {"scale": [r(w / drawn_w), r(h / drawn_h), 1]},
            "components": [sprite(sprite_name, 4, SKIN)]}


def ik_arm():
    """An arm hanging from a fixed shoulder: upper arm, forearm and hand."""
    parts = [("UpperArm", (0.1, 0.5), 0), ("Forearm", (0.09, 0.45), 1), ("Hand", (0.12, 0.16), 2)]
    # Scene paths: the arm is a root of the scene.
    children, y, parent = [], 0.0, "Arm/Shoulder"
    for name, (w, h), _ in parts:
        centre = y - h / 2
        children.append({"name": name, "layer": LIMB_LAYER,
                         "transform": {"position": [0, r(centre), 0]},
                         "components": present([
                             {"type": "BoxCollider2D", "size": [w, h]},
                             {"type": "Rigidbody2D", "mass": r(w * h * fighters.DENSITY),
                              "gravityScale": 0.2},
                             {"type": "HingeJoint2D", "connectedBody": parent,
                              "anchor": [0, r(h / 2)]},
                             kit("RagdollLimb", muscleForce=5)]),
                         "children": [art(*ARM_ART[name], w, h)]})
        y -= h
        parent = "Arm/" + name
    shoulder = {"name": "Shoulder", "components": [
        {"type": "Rigidbody2D", "bodyType": "Static"},
        {"type": "CircleCollider2D", "radius": 0.1}, sprite("Kit_Ring", 5)]}
    return {"name": "Arm", "transform": {"position": [-3.5, 4.5, 0]},
            "components": present([
                kit("DisableCollider2D"),
                kit("RagdollLimbIK", ikTarget="Target", firstLimb="Arm/Hand", lastLimb="Arm/UpperArm",
                    chainLengthResolver="Automatic", isActive=True, ikMuscleForce=5)]),
            "children": [shoulder] + children}


def ik_scene():
    walker = at("KitWalker", "Ragdoll", 2)
    walker["components"] = present([
        kit("RagdollLimbIK", ikTarget="Target", firstLimb="Ragdoll/LowArm_R", lastLimb="Ragdoll/UpArm_R",
            chainLengthResolver="Automatic", isActive=True, ikMuscleForce=3)])
    return scene("ragdoll-ik", [
        camera(), *switchers(),
        caption("Reaching", "The hands reach for the pointer; A / D walk, R switches the muscles"),
        *ground(),
        ik_arm(),
        walker,
        pointer_follower("Target", [sprite("Kit_Ring", 30)]),
    ])


def grab_scene():
    # A bar hanging from a fixed point (its hinge holds it to the world) at hand height.
    bar = {"name": "Swing", "transform": {"position": [-2.5, 2.4, 0]},
           "components": [sprite("Kit_Ring", 2)],
        "children": [{"name": "Bar", "transform": {"position": [0, -1.35, 0]}, "components": [
            {"type": "Rigidbody2D", "mass": 1},
            {"type": "BoxCollider2D", "size": [0.9, 0.08]},
            {"type": "HingeJoint2D", "anchor": [0, 1.35]},
            sprite("Kit_Bar", 3)],
            # The rope: the bar's sprite turned upright and thinned.
            "children": [{"name": "Rope", "transform": {"position": [0, 0.675, 0],
                                                        "rotation": [0, 0, 90],
                                                        "scale": [1.5, 0.5, 1]},
                          "components": [sprite("Kit_Bar", 2)]}]}]}
    return scene("ragdoll-grab", [
        camera(), *switchers(),
        caption("Grabbing", "Hold the right mouse button to grab what the hands touch; "
                            "A / D walk, W jumps, R switches the muscles"),
        *ground(),
        block("Wall", -5, 1.5, 0.4, 3, layer=0),
        bar,
        at("KitRagdoll", "Ragdoll", 0),
        at("KitCrate", "Crate1", 0.9, 0.25),
        at("KitCrate", "Crate2", 0.9, 0.75),
        at("KitCrate", "Crate3", 2.5, 0.25),
    ])


def weapons_scene():
    systems = {"name": "Systems", "components": present([
        kit("HealthSystem", OnDeath=[]),
        kit("ColorSplatSystem", colorSplatParticleSystemPrefab="KitSplatParticles",
            hitParticleSystemPrefab="KitBulletHit")])}
    return scene("ragdoll-weapons", [
        camera(), *switchers(), systems,
        caption("Weapons", "E picks up or drops what is in reach, left click swings or shoots; "
                           "A / D walk, W jumps, R switches the muscles"),
        *ground(),
        block("RifleStand", 0.3, 0.3, 0.5, 0.6, layer=0),
        block("SwordStand", -3, 0.3, 0.5, 0.6, layer=0),
        at("KitRagdoll", "Ragdoll", 0),
        at("KitRifle", "Rifle", 0.2, 0.7),
        at("KitSword", "Sword", -3.2, 0.7),
        at("KitDummy", "Dummy1", 3.5),
        at("KitDummy", "Dummy2", 5.5),
    ])


def players_scene():
    spawns = [{"name": "Spawn%d" % i, "transform": {"position": [x, 0.05, 0]}}
              for i, x in enumerate((-6, -4.5, -3))]
    manager = {"type": "PlayerInputManager", "playerTemplate": "KitPlayer",
               "joinBindings": ["key/enter", "key/rightshift"], "maxPlayers": 2}
    if ACTION_EVENTS and "PlayerInputPosition" in AVAILABLE:
        manager["onPlayerJoined"] = listener("Players", "OnPlayerJoined")
    players = {"name": "Players", "components": present([
        manager,
        kit("PlayerInputPosition", spawnPositions=["Players/Spawn%d" % i for i in range(3)],
            colors=["#e06666", "#6fa8dc", "#93c47d", "#f6b26b"]),
        kit("PlayerInputRespawn"),
    ]), "children": spawns}
    systems = {"name": "Systems", "components": present([
        kit("HealthSystem", OnDeath=listener("Players", "OnPlayerInputDeath")
            if "PlayerInputRespawn" in AVAILABLE else []),
        kit("ColorSplatSystem", colorSplatParticleSystemPrefab="KitSplatParticles",
            hitParticleSystemPrefab="KitBulletHit")])}
    spikes = {"name": "Spikes", "tag": "Untagged", "transform": {"position": [4, 0.15, 0]},
              "components": present([
                  {"type": "BoxCollider2D", "size": [2, 0.3]},
                  sprite("Kit_Spikes", 2),
                  # Always sharp: a blade that is never swung stays in its hitting state.
                  kit("Sword", damage=100, **({"weaponType": "Meele"}
                                              if "Sword.weaponType" in AVAILABLE else {}))])}
    return scene("ragdoll-players", [
        camera(), *switchers(), players, systems,
        caption("Players", "Enter joins player 1 (WASD), right shift joins player 2 (arrows); "
                           "the spikes kill, the dead leave after 2 s"),
        *ground(),
        spikes,
        block("Wall", 6.5, 1.5, 0.4, 3, layer=0),
    ])


# --- Output -----------------------------------------------------------------------------------

def templates():
    colours = dict(LIMB_COLOURS)
    dummy = {name: DUMMY_COLOUR for name in colours}
    dummy["Head"] = SKIN
    out = {
        "KitRagdoll": body("KitRagdoll", colours),
        "KitWalker": body("KitWalker", colours, hands=False),
        "KitPlayer": body("KitPlayer", {n: "#ffffff" for n in colours}, health=30,
                          actions=player_actions(), air_rule=False),
        "KitDummy": body("KitDummy", dummy, controlled=False, hands=False, health=40,
                         air_rule=False),
        "KitSword": sword(),
        "KitRifle": rifle(),
        "KitBullet": bullet(),
        "KitCrate": crate(),
        "KitSplatParticles": splat_particles(),
        "KitSplat": splat(),
        "KitBulletHit": bullet_hit(),
    }
    return out


def scenes():
    return {s["scene"]: s for s in (walk_scene(), ik_scene(), grab_scene(), weapons_scene(),
                                    players_scene())}


def outputs():
    documents = {}
    for name, tpl in templates().items():
        documents[f"templates/kit/{name}.json"] = tpl
    documents[f"anim/{ANIMATOR}.json"] = kit_animator()
    for name, clip in kit_clips().items():
        documents[f"anim/{name}.json"] = clip
    for name, doc in scenes().items():
        documents[f"scenes/{name}.json"] = doc
    return {path: (json.dumps(data, indent=1) + "\n").encode() for path, data in documents.items()}


def main():
    check = "--check" in sys.argv[1:]
    stale = fighters.write_outputs(outputs(), check)
    print(f"kit content: {len(stale)} files {'stale' if check else 'written'}")
    if check and stale:
        sys.exit("out of date (rerun ragdoll/tools/make_kit_scenes.py): " + ", ".join(stale))


if __name__ == "__main__":
    main()
