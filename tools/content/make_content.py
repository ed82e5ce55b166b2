#!/usr/bin/env python3
"""Writes the game's generated content into assets/: the catalogue, the main scene, the map,
pick-up, held weapon and shield, projectile, effect, creature, vehicle, bomb and UI templates, the
creatures' animator and the vehicles' firing clips, sprites, sounds and the localisation files.
Run it from anywhere; the output is committed, so the build never runs it.

    python3 tools/content/make_content.py [--check]

--check writes nothing and fails when a committed file differs from what would be written.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bomb_templates import all_bombs  # noqa: E402
from catalogue_data import catalogue  # noqa: E402
from creature_templates import all_creatures, creature_animation  # noqa: E402
from effect_templates import all_effects  # noqa: E402
from equipment_templates import equipment_templates  # noqa: E402
from languages import languages  # noqa: E402
from maps import all_maps  # noqa: E402
from screens import dumps, main_scene, ui_templates  # noqa: E402
from shell_templates import all_shells  # noqa: E402
from sounds import all_sounds  # noqa: E402
from sprites import all_sprites  # noqa: E402
from synth import wav  # noqa: E402
from vehicle_templates import all_vehicles, vehicle_animation  # noqa: E402
from weapon_templates import all_weapon_templates  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def outputs():
    files = {}
    files["catalogue.json"] = (json.dumps(catalogue(), indent=2, ensure_ascii=False) +
                               "\n").encode("utf-8")
    for code, document in languages().items():
        files["lang/lang_%s.json" % code.lower()] = (
            json.dumps(document, indent=2, ensure_ascii=False) + "\n").encode("utf-8")
    for name, template in sorted(all_maps().items()):
        files["templates/maps/%s.json" % name] = (json.dumps(template, indent=2) + "\n").encode()
    files["scenes/Scene_Main.json"] = dumps(main_scene()).encode("utf-8")
    for name, template in sorted(ui_templates().items()):
        files["templates/ui/%s.json" % name] = dumps(template).encode("utf-8")
    for folder, templates in (("weapons", all_weapon_templates()), ("shells", all_shells()),
                              ("effects", all_effects()), ("creatures", all_creatures()),
                              ("vehicles", all_vehicles()), ("bombs", all_bombs())):
        for name, template in sorted(templates.items()):
            files["templates/%s/%s.json" % (folder, name)] = (json.dumps(template, indent=2) +
                                                              "\n").encode()
    for name, document in sorted({**creature_animation(), **vehicle_animation()}.items()):
        files["anim/%s.json" % name] = (json.dumps(document, indent=1) + "\n").encode()
    sprites = all_sprites()
    for (folder, name), canvas in sorted(sprites.items()):
        files["sprites/%s/%s.png" % (folder, name)] = canvas.png()
    for (folder, name), template in sorted(equipment_templates(sprites).items()):
        files["templates/%s/%s.json" % (folder, name)] = (json.dumps(template, indent=2) +
                                                         "\n").encode()
    for name, samples in sorted(all_sounds().items()):
        folder = "music" if name.startswith("Music_") else "effects"
        files["sounds/%s/%s.wav" % (folder, name)] = wav(samples)
    return files


def main():
    check = "--check" in sys.argv[1:]
    files = outputs()
    names = {}
    for path in files:
        name = os.path.splitext(os.path.basename(path))[0]
        if name in names:
            sys.exit("asset name '%s' used twice: %s and %s" % (name, names[name], path))
        names[name] = path
    stale = []
    for path, data in files.items():
        target = os.path.join(ASSETS, path)
        current = open(target, "rb").read() if os.path.exists(target) else None
        if current == data:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as out:
                out.write(data)
    total = sum(len(d) for p, d in files.items() if not p.endswith(".json"))
    print("%d files (%d KB of sprites and sounds), %d %s" %
          (len(files), total // 1024, len(stale), "stale" if check else "written"))
    if check and stale:
        sys.exit("out of date: " + ", ".join(stale[:10]))


if __name__ == "__main__":
    main()
