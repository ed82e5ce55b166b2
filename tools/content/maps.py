"""The sandbox map templates: bounds and centre markers, ground and side walls on the ground
layer, sky and ground art. The field spans x -12..12 with the ground's top at y = 0; the centre
marker at x = 0 splits it between the Player (left) and Enemy (right) sides."""

from catalogue_data import MAPS

PPM = 200  # the sprites' scale (see sprites.py)
SKY_PX, GROUND_PX = (32, 128), (128, 64)


def _sprite(name, sprite, position, size, order):
    w, h = (SKY_PX if sprite.startswith("Sky_") else GROUND_PX)
    scale = [round(size[0] * PPM / w, 4), round(size[1] * PPM / h, 4), 1]
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]}


def _solid(name, position, size):
    return {"name": name, "tag": "Ground", "layer": "Ground", "transform": {"position": position},
            "components": [{"type": "BoxCollider2D", "size": size, "friction": 0.8}]}


def _marker(name, position):
    return {"name": name, "transform": {"position": position}}


def map_template(map_id):
    ground = _solid("Ground", [0, -1, 0], [40, 2])
    ground["children"] = [_sprite("GroundArt", "Ground_" + map_id, [0, 0, 0], [40, 2], -10)]
    return {
        "name": "Map_" + map_id,
        "components": [{"type": "Map", "left": "left", "right": "right", "top": "top",
                        "bottom": "bottom", "touchCenter": "touchCenter"}],
        "children": [
            _sprite("Sky", "Sky_" + map_id, [0, 8, 1], [40, 20], -20),
            ground,
            _solid("WallLeft", [-13, 7, 0], [1, 16]),
            _solid("WallRight", [13, 7, 0], [1, 16]),
            _marker("left", [-12, 3, 0]),
            _marker("right", [12, 3, 0]),
            _marker("top", [0, 12, 0]),
            _marker("bottom", [0, -1, 0]),
            _marker("touchCenter", [0, 1, 0]),
        ],
    }


def all_maps():
    return {"Map_" + map_id: map_template(map_id) for map_id, _ in MAPS}
