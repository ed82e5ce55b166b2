"""The effect templates: what hits, blasts and burning leave on the field. One-shot effects carry
an AutoDestroy that removes them after their time; the small blood and the fire, which every limb
holds as children and replays, do not play on creation and stay. Effects draw above the fighters
(sorting order 20) and are sized to read at 1280 x 720 with the default camera (72 px per metre).
"""

ORDER = 20


def _particles(sprite, count, speed, lifetime, size, gravity=0.0, spread=60.0, grow=1.0,
               play=True, looping=False, rate=0.0, colour=None, direction=(0, 1, 0)):
    system = {"type": "ParticleSystem", "sprite": sprite, "sortingOrder": ORDER,
              "duration": lifetime, "looping": looping, "playOnAwake": play,
              "startLifetime": lifetime, "startSpeed": speed, "startSize": size,
              "endSizeFactor": grow, "gravityModifier": gravity, "emissionRate": rate,
              "spreadAngle": spread, "direction": list(direction),
              "bursts": [{"time": 0, "count": count}] if count else []}
    if colour:
        system["startColor"] = colour
    return system


def _one_shot(name, time, *systems):
    children = [{"name": "Part%d" % i, "components": [s]} for i, s in enumerate(systems[1:], 1)]
    effect = {"name": name, "components": [systems[0], {"type": "AutoDestroy", "time": time}]}
    if children:
        effect["children"] = children
    return effect


def _blast(name, sprite, size, smoke):
    return _one_shot(name, 1.2,
                     _particles(sprite, 1, 0, 0.45, size, spread=0, grow=1.5),
                     _particles(sprite, 8, size * 2.5, 0.35, size * 0.3, spread=180),
                     _particles(smoke, 10, size * 1.2, 0.9, size * 0.35, gravity=-0.2,
                                spread=180, grow=1.8))


def all_effects():
    effects = [
        _one_shot("Eff_Blood", 1.0,
                  _particles("Sprite_Blood", 22, 3.0, 0.7, 0.2, gravity=1, spread=75)),
        # Played by a limb on every hit; it stays on the limb.
        {"name": "Eff_SmallBlood",
         "components": [_particles("Sprite_Blood", 6, 1.5, 0.5, 0.1, gravity=1, spread=80,
                                   play=False)]},
        # Played by a burning limb and stopped 5 s later; it stays on the limb.
        {"name": "Eff_Fire",
         "components": [_particles("Sprite_Fire", 0, 1.0, 0.6, 0.3, gravity=-0.3, spread=25,
                                   grow=0.3, play=False, looping=True, rate=45)]},
        _blast("Eff_Boom", "Sprite_Blast", 1.4, "Sprite_Smoke"),
        _blast("Eff_RPGBoom", "Sprite_Blast", 1.8, "Sprite_Smoke"),
        _one_shot("Eff_Gas", 1.8,
                  _particles("Sprite_Gas", 30, 2.2, 1.4, 0.6, gravity=-0.1, spread=180,
                             grow=1.8)),
        _one_shot("Eff_HitShield", 0.6,
                  _particles("Sprite_Spark", 14, 3.5, 0.3, 0.12, spread=80)),
        _one_shot("Eff_Rock", 1.0,
                  _particles("Sprite_Dust", 10, 1.4, 0.6, 0.3, gravity=0.5, spread=90, grow=1.4),
                  _particles("Sprite_Rock", 5, 2.5, 0.5, 0.09, gravity=1.5, spread=70)),
    ]
    return {e["name"]: e for e in effects}
