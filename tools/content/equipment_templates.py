"""Pick-up templates of every weapon, shield and cloth (templates/drops/) and the held shield of
every shield (templates/shields/).

A pick-up is a dynamic body with two colliders: a trigger with the pick-up tag on the Default
layer, which limbs meet, so a fighter walking over it reports the touch; and a solid part on the
Drop layer, which rests on the ground but ignores limbs, so a pick-up never pushes a fighter. Its
art is the item's field sprite, centred and scaled up to a size that reads on the play field; small
items show their picker icon instead.

A held shield has no body of its own: its trigger collider attaches to the forearm's body and adds
no mass or contact force to it; on the Held layer it meets projectiles and blade rays only. The
shield node is upright while the shield pose holds the forearm ahead, so the shield stands in
front of the fighter.
"""

from catalogue_data import catalogue

PPM = 200  # the sprites' scale (see sprites.py)
PICK_UP_TAG = "Weapon"
SHIELD_TAG = "Shield"
DROP_LAYER = "Drop"
HELD_LAYER = "Held"
DROP_MASS = 0.5
MIN_READABLE = 0.5  # metres: the longest side of a pick-up's art (36 px at the game's zoom)
MIN_FIELD_ART = 0.25  # metres: smaller field art shows the icon instead
MIN_SOLID = 0.06  # metres: the thinnest solid part
TRIGGER_MIN_HEIGHT = 0.4  # metres: reaches a walking fighter's shins from the ground
TRIGGER_MARGIN = 0.05
DROP_ORDER, SHIELD_ORDER = 3, 10


def _bounds(canvas):
    """The drawn (non-clear) pixels' box in metres, relative to the canvas centre, y up."""
    xs, ys = [], []
    for y in range(canvas.height):
        for x in range(canvas.width):
            if canvas.pixels[(y * canvas.width + x) * 4 + 3]:
                xs.append(x)
                ys.append(y)
    x0, x1 = min(xs) / PPM, (max(xs) + 1) / PPM
    y0, y1 = min(ys) / PPM, (max(ys) + 1) / PPM
    cx, cy = canvas.width / 2 / PPM, canvas.height / 2 / PPM
    return (x0 - cx, cy - y1, x1 - cx, cy - y0)


def _r(v):
    return round(v, 4) + 0.0  # no "-0.0" in the output


def drop_template(name, kind, item_id, sprite, canvas, fit=False):
    """`fit` shows the art at the readable size whatever its resolution (a picker icon, drawn
    for the picker's zoom)."""
    left, bottom, right, top = _bounds(canvas)
    width, height = right - left, top - bottom
    scale = MIN_READABLE / max(width, height)
    if not fit:
        scale = max(1.0, scale)
    centre = ((left + right) / 2 * scale, (bottom + top) / 2 * scale)
    solid = [_r(max(MIN_SOLID, width * scale)), _r(max(MIN_SOLID, height * scale))]
    trigger = [_r(solid[0] + 2 * TRIGGER_MARGIN),
               _r(max(TRIGGER_MIN_HEIGHT, solid[1] + 2 * TRIGGER_MARGIN))]
    return {
        "name": name,
        "tag": PICK_UP_TAG,
        "components": [
            {"type": "DropItem", "Kind": kind, "ID": item_id},
            {"type": "Rigidbody2D", "mass": DROP_MASS, "freezeRotation": True},
            # The trigger's bottom is the solid part's, so it reaches up from the ground.
            {"type": "BoxCollider2D", "isTrigger": True, "size": trigger,
             "offset": [0, _r((trigger[1] - solid[1]) / 2)]},
        ],
        "children": [
            {"name": "Solid", "layer": DROP_LAYER,
             "components": [{"type": "BoxCollider2D", "size": solid, "friction": 0.8}]},
            {"name": "Art",
             "transform": {"position": [_r(-centre[0]), _r(-centre[1]), 0],
                           "scale": [_r(scale), _r(scale), 1]},
             "components": [{"type": "SpriteRenderer", "sprite": sprite,
                             "sortingOrder": DROP_ORDER}]},
        ],
    }


def shield_template(name, sprite, canvas):
    left, bottom, right, top = _bounds(canvas)
    return {
        "name": name,
        "tag": SHIELD_TAG,
        "layer": HELD_LAYER,
        "components": [
            {"type": "Shield", "sp": "."},
            {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": SHIELD_ORDER},
            {"type": "BoxCollider2D", "isTrigger": True,
             "size": [_r(right - left), _r(top - bottom)],
             "offset": [_r((left + right) / 2), _r((bottom + top) / 2)]},
        ],
    }


def _art(sprites, folder, field_sprite, icon):
    """The field sprite when it is large enough to read, else the picker icon; and whether the
    art is the icon."""
    canvas = sprites.get((folder, field_sprite))
    if canvas is not None:
        left, bottom, right, top = _bounds(canvas)
        if max(right - left, top - bottom) >= MIN_FIELD_ART:
            return field_sprite, canvas, False
    return icon, sprites[("icons", icon)], True


def equipment_templates(sprites):
    """(folder, name) -> template of every pick-up and held shield, from the catalogue's names;
    `sprites` is sprites.all_sprites()."""
    cat = catalogue()
    out = {}
    for w in cat["allWeapon"]:
        sprite, canvas, icon = _art(sprites, "weapons", "Sprite_W_" + w["ID"], w["headIma_Url"])
        out[("drops", w["drop_Url"])] = drop_template(w["drop_Url"], "Weapon_" + w["kind"],
                                                      w["ID"], sprite, canvas, icon)
    for s in cat["allShield"]:
        sprite, canvas, icon = _art(sprites, "weapons", "Sprite_S_" + s["ID"], s["HeadIma_Url"])
        out[("drops", s["drop_Url"])] = drop_template(s["drop_Url"], "Shield", s["ID"], sprite,
                                                      canvas, icon)
        held = "Sprite_S_" + s["ID"]
        out[("shields", s["Shield_Url"])] = shield_template(s["Shield_Url"], held,
                                                            sprites[("weapons", held)])
    for c in cat["allCloth"]:
        sprite, canvas, icon = _art(sprites, "clothes", None, c["headIma_Url"])
        out[("drops", c["drop_Url"])] = drop_template(c["drop_Url"], "Cloth", c["ID"], sprite,
                                                      canvas, icon)
    return out
