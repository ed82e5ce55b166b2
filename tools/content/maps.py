"""The sandbox map templates: bounds and centre markers, ground and side walls on the ground
layer, sky and ground art. The field spans x -12..12 with the ground's top at y = 0; the centre
marker at x = 0 splits it between the Player (left) and Enemy (right) sides. The art reaches
ART_MARGIN past the side markers, ART_DEPTH below the bottom one and ART_DEPTH above the top one,
so a camera zoomed fully out (size 10) at any bound of a window up to 21:9 shows no edge."""

from catalogue_data import MAPS

PPM = 200  # the sprites' scale (see sprites.py)
SKY_PX, GROUND_PX = (32, 128), (128, 64)
LEFT, RIGHT, BOTTOM, TOP = -12, 12, -1, 12  # the camera's bounds
ART_MARGIN = 24  # half the view width at size 10 in 21:9 (10 x 21 / 9 = 23.3), rounded up
ART_DEPTH = 10  # half the view height at size 10
ART_WIDTH = RIGHT - LEFT + 2 * ART_MARGIN


def _sprite(name, sprite, position, size, order, flip_y=False):
    w, h = (SKY_PX if sprite.startswith("Sky_") else GROUND_PX)
    scale = [round(size[0] * PPM / w, 4), round(size[1] * PPM / h, 4), 1]
    renderer = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if flip_y:
        renderer["flipY"] = True
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [renderer]}


def _solid(name, position, size):
    return {"name": name, "tag": "Ground", "layer": "Ground", "transform": {"position": position},
            "components": [{"type": "BoxCollider2D", "size": size, "friction": 0.8}]}


def _marker(name, position):
    return {"name": name, "transform": {"position": position}}


def map_template(map_id):
    ground = _solid("Ground", [0, -1, 0], [40, 2])
    # Under the 2 m ground strip, soil down past what the camera can show: the ground tile upside
    # down, so its grass band lies at the bottom, below the view (depth 12 > 10 + the band).
    soil_depth = ART_DEPTH + 2
    ground["children"] = [
        _sprite("GroundArt", "Ground_" + map_id, [0, 0, 0], [ART_WIDTH, 2], -10),
        _sprite("SoilArt", "Ground_" + map_id, [0, -1 - soil_depth / 2, 0],
                [ART_WIDTH, soil_depth], -10, flip_y=True),
    ]
    sky_low, sky_high = -2, TOP + ART_DEPTH + 1
    return {
        "name": "Map_" + map_id,
        "components": [{"type": "Map", "left": "left", "right": "right", "top": "top",
                        "bottom": "bottom", "touchCenter": "touchCenter"}],
        "children": [
            _sprite("Sky", "Sky_" + map_id, [0, (sky_low + sky_high) / 2, 1],
                    [ART_WIDTH, sky_high - sky_low], -20),
            ground,
            _solid("WallLeft", [-13, 7, 0], [1, 16]),
            _solid("WallRight", [13, 7, 0], [1, 16]),
            _marker("left", [LEFT, 3, 0]),
            _marker("right", [RIGHT, 3, 0]),
            _marker("top", [0, TOP, 0]),
            _marker("bottom", [0, BOTTOM, 0]),
            _marker("touchCenter", [0, 1, 0]),
        ],
    }


def all_maps():
    return {"Map_" + map_id: map_template(map_id) for map_id, _ in MAPS}
