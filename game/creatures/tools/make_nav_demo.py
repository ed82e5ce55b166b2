#!/usr/bin/env python3
"""Writes the nav-demo sample scene (assets/scenes/nav-demo.json) that `brawlsand --scene nav-demo`
opens: a floor and three blocks under a NavMeshSurface, an orange walker with the full navigation
agent driven by NavDemoDriver, a blue click-to-move walker, the patrol loop and the key help line.

Run from anywhere: python3 game/creatures/tools/make_nav_demo.py [--check]. The file is checked
in; rerun after changing this script. --check writes nothing and fails when the committed file
differs from what would be written or is missing.

The floor is laid in 1 x 1 tiles (quads turned to face up): meshes are painter-sorted by
triangle, and one floor-sized face would be drawn over the walkers and blocks standing on it.
"""

import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../.."))
OUT = os.path.join(ROOT, "assets", "scenes", "nav-demo.json")

sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
from scene_file import write_or_check  # noqa: E402

FLOOR_X = (-8, 8)
FLOOR_Z = (-6, 6)
# Turns the built-in quad (facing +z) to face up.
TILE_ROTATION = [-90, 0, 0]
TILE_COLOURS = ("#56654f", "#5f6f58")
BLOCK_COLOUR = "#8a7f72"
BLOCK_HEIGHT = 1.5
# Centre (x, z) and size (x, z) of each block.
BLOCKS = [
    ("BlockWest", (-1.5, 1), (1.5, 5)),
    ("BlockEast", (3.5, -1.5), (3, 1.5)),
    ("BlockNorth", (-5, 3.5), (2, 1.5)),
]
# Round the east block; the walker goes back to the first point at the end.
PATROL = [(1, -4), (6, -4), (6, 0.8), (1, 0.8)]
KEYS = "Left click: walk there  Right click: the other walker  P: patrol  F: face the camera"


def shape(mesh, name, transform, colour, extra=()):
    return {
        "name": name,
        "transform": transform,
        "components": [{"type": "MeshFilter", "mesh": mesh},
                       {"type": "MeshRenderer", "color": colour, "shading": "Flat"}] + list(extra),
    }


def cube(name, position, scale, colour):
    return shape("Cube", name, {"position": list(position), "scale": list(scale)}, colour)


def walker(name, position, body, nose, steering):
    return {
        "name": name,
        "transform": {"position": list(position)},
        "components": [
            {"type": "Animator", "controller": "NavWalker"},
            {"type": "NavMeshAgent", "speed": 3, "angularSpeed": 360, "acceleration": 20,
             "stoppingDistance": 0.2},
            steering,
        ],
        "children": [
            cube("Body", (0, 0.6, 0), (0.7, 1.2, 0.5), body),
            cube("Nose", (0, 0.95, 0.4), (0.25, 0.25, 0.45), nose),
        ],
    }


def floor_tiles():
    tiles = []
    for x in range(FLOOR_X[0], FLOOR_X[1]):
        for z in range(FLOOR_Z[0], FLOOR_Z[1]):
            colour = TILE_COLOURS[(x + z) % 2]
            tiles.append(shape("Quad", "Tile_%d_%d" % (x, z),
                               {"position": [x + 0.5, 0, z + 0.5], "rotation": TILE_ROTATION},
                               colour, [{"type": "MeshCollider"}]))
    return tiles


def blocks():
    return [cube(name, (cx, BLOCK_HEIGHT / 2, cz), (sx, BLOCK_HEIGHT, sz), BLOCK_COLOUR)
            for name, (cx, cz), (sx, sz) in BLOCKS]


def scene():
    return {"scene": "nav-demo", "roots": [
        {"name": "Main Camera", "tag": "MainCamera",
         # Cameras look along their -z: from the +z side, down at the floor.
         "transform": {"position": [0, 13, 12.5], "rotation": [-50, 0, 0]},
         "components": [{"type": "Camera", "orthographic": False, "fieldOfView": 40,
                         "nearClipPlane": 0.3, "farClipPlane": 100,
                         "backgroundColor": "#1c222c"}]},
        {"name": "Ground",
         "components": [{"type": "NavMeshSurface", "agentRadius": 0.4, "agentHeight": 1.8,
                         "agentMaxClimb": 0.3, "agentMaxSlope": 45, "cellSize": 0.1,
                         "cellHeight": 0.02}],
         "children": floor_tiles() + blocks()},
        {"name": "Patrol",
         "children": [{"name": "Point%d" % (i + 1), "transform": {"position": [x, 0, z]}}
                      for i, (x, z) in enumerate(PATROL)]},
        walker("Walker", (-5, 0, -3), "#e8823a", "#ffd27a", {"type": "GaitstrideNavMeshAgent"}),
        walker("Clicker", (6.5, 0, 4.5), "#3a8fe8", "#a8d4ff", {"type": "GaitstrideNav"}),
        {"name": "NavDemo",
         "components": [{"type": "NavDemoDriver", "walker": "Walker", "patrol": "Patrol"}]},
        {"name": "Canvas",
         "components": [{"type": "RectTransform"},
                        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize",
                         "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
         "children": [{"name": "Keys", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
              "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [0, 52]},
             {"type": "Image", "color": "#000000b0", "raycastTarget": False}],
             "children": [{"name": "Label", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                  "sizeDelta": [-24, 0]},
                 {"type": "Text", "text": KEYS, "fontSize": 24, "alignment": "MiddleCenter",
                  "color": "#ffffff", "raycastTarget": False}]}]}]},
    ]}


def main():
    write_or_check(scene(), OUT, ROOT, "game/creatures/tools/make_nav_demo.py")


if __name__ == "__main__":
    main()
