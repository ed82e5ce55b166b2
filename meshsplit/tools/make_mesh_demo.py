#!/usr/bin/env python3
"""Writes the mesh-demo sample scene (assets/scenes/mesh-demo.json) that `brawlsand --scene
mesh-demo` opens: a cube, a cylinder and a sphere side by side under a perspective camera whose
SplitInput cuts every shape a mouse swipe crosses, with the title and the help line.

Run from anywhere: python3 meshsplit/tools/make_mesh_demo.py [--check]. The file is checked in;
rerun after changing this script. --check writes nothing and fails when the committed file differs
from what would be written or is missing.

All shapes share one texture (Mesh_DemoAtlas, drawn in tools/content/sprites.py): its left half
holds the outsides, its right half the inside that a cut lays open. Each shape's own UVs are squeezed into
its skin band by MeshDemoPiece, the cut faces' into INSIDE_UV; all keep clear of each other's
edges, so filtering never blends them.
"""

import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
OUT = os.path.join(ROOT, "assets", "scenes", "mesh-demo.json")

sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
from scene_file import write_or_check  # noqa: E402

ATLAS = "Mesh_DemoAtlas"
# The texture's layout (tools/content/sprites.py, mesh_demo_atlas): 128 x 96 pixels, the left half
# three skin bands of 32 rows from the top (cube, cylinder, sphere), the right half the inside.
# UV v runs up from the image's bottom row; every rectangle keeps 3 pixels clear of its edges.
ATLAS_W, ATLAS_H, BAND = 128, 96, 32
MARGIN = 3


def skin_uv(band):
    return [MARGIN / ATLAS_W, 1 - (band * BAND + BAND - MARGIN) / ATLAS_H,
            (ATLAS_W / 2 - 2 * MARGIN) / ATLAS_W, (BAND - 2 * MARGIN) / ATLAS_H]


INSIDE_UV = [(ATLAS_W / 2 + MARGIN) / ATLAS_W, MARGIN / ATLAS_H,
             (ATLAS_W / 2 - 2 * MARGIN) / ATLAS_W, (ATLAS_H - 2 * MARGIN) / ATLAS_H]
# How far each half of a cut through a whole shape's middle moves away from the other, and how
# quickly; the pieces of later cuts move less, by their width against the whole shape's, so they
# stay near it. A cut's plane holds the camera, so its faces are seen edge on until the pieces
# part: the wider apart, and the nearer the camera, the more of the inside shows.
SPREAD = 0.6
SPREAD_SECONDS = 0.4
# Rays along a swipe every this fraction of the screen: finer than the shapes are wide.
RAY_SPACE = 0.04
# Name and primitive, position, rotation (degrees), scale, skin band. The renderers stay white:
# a colour would tint the inside too.
SHAPES = [
    ("Cube", (-2.7, 0, 0), (20, 35, 0), (1.5, 1.5, 1.5), 0),
    ("Cylinder", (0, 0, 0), (18, 0, -12), (1.4, 0.8, 1.4), 1),
    ("Sphere", (2.7, 0, 0), (0, 30, 0), (1.7, 1.7, 1.7), 2),
]
TITLE = "Mesh cutting"
HELP = "Swipe across the shapes to cut them"


def piece(name, position, rotation, scale, band):
    return {
        "name": name,
        "transform": {"position": list(position), "rotation": list(rotation),
                      "scale": list(scale)},
        "components": [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "color": "#ffffff", "shading": "Flat", "texture": ATLAS},
            {"type": "MeshCollider"},
            {"type": "SplitObject", "fill": True, "uvRange": INSIDE_UV},
            {"type": "MeshDemoPiece", "shape": name, "skinUv": skin_uv(band), "spread": SPREAD,
             "spreadSeconds": SPREAD_SECONDS},
        ],
    }


def label(name, text, size, colour, anchor_y, height, backdrop):
    return {"name": name, "components": [
        {"type": "RectTransform", "anchorMin": [0, anchor_y], "anchorMax": [1, anchor_y],
         "pivot": [0.5, anchor_y], "anchoredPosition": [0, 0], "sizeDelta": [0, height]},
        {"type": "Image", "color": backdrop, "raycastTarget": False}],
        "children": [{"name": "Label", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
             "sizeDelta": [-24, 0]},
            {"type": "Text", "text": text, "fontSize": size, "alignment": "MiddleCenter",
             "color": colour, "raycastTarget": False}]}]}


def scene():
    return {"scene": "mesh-demo", "roots": [
        {"name": "Main Camera", "tag": "MainCamera",
         # Cameras look along their -z: from the +z side, a little above the shapes.
         "transform": {"position": [0, 1.2, 6.5], "rotation": [-10, 0, 0]},
         "components": [{"type": "Camera", "orthographic": False, "fieldOfView": 50,
                         "nearClipPlane": 0.3, "farClipPlane": 100,
                         "backgroundColor": "#e6ebf0"},
                        {"type": "SplitInput", "raySpace": RAY_SPACE}]},
        {"name": "Shapes", "children": [piece(*s) for s in SHAPES]},
        {"name": "Canvas",
         "components": [{"type": "RectTransform"},
                        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize",
                         "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
         "children": [label("Title", TITLE, 40, "#ffffff", 1, 72, "#2a3440d0"),
                      label("Help", HELP, 26, "#ffffff", 0, 52, "#000000b0")]},
    ]}


def main():
    write_or_check(scene(), OUT, ROOT, "meshsplit/tools/make_mesh_demo.py")


if __name__ == "__main__":
    main()
