"""The game's sounds: short effects and one music loop, synthesised."""

from synth import melody, mix, noise, tone


def all_sounds():
    """name -> samples."""
    sounds = {
        "Sfx_Button": tone(880, 0.06, 0.5, "square", release=0.03),
        "Sfx_Close": tone(660, 0.09, 0.45, "triangle", sweep_to=330),
        "Sfx_Toast": mix(tone(784, 0.08, 0.4), tone(1047, 0.1, 0.4), offsets=[0, 0.07]),
        "Sfx_Fight": mix(tone(392, 0.12, 0.5, "square"), tone(523, 0.12, 0.5, "square"),
                         tone(784, 0.25, 0.5, "square", decay=4), offsets=[0, 0.1, 0.2]),
        "Sfx_Coin": mix(tone(988, 0.06, 0.45, "square"), tone(1319, 0.14, 0.45, "square",
                                                              decay=10), offsets=[0, 0.05]),
        "Sfx_Drop": tone(300, 0.12, 0.6, "sine", sweep_to=120, decay=12),
        "Sfx_Equip": mix(noise(0.05, 0.4, 30, seed=2), tone(1200, 0.1, 0.3, decay=20)),
        "Sfx_Hit": mix(noise(0.12, 0.7, 30, seed=3, smooth=0.5), tone(140, 0.1, 0.6, decay=25)),
        "Sfx_Punch": mix(noise(0.08, 0.6, 40, seed=4, smooth=0.7), tone(110, 0.08, 0.6)),
        "Sfx_Stab": noise(0.1, 0.5, 35, seed=5, smooth=0.2),
        "Sfx_Slash": noise(0.18, 0.5, 18, seed=6, smooth=0.1, attack=0.04),
        "Sfx_Chop": mix(noise(0.15, 0.6, 20, seed=7, smooth=0.4), tone(90, 0.12, 0.5, decay=20)),
        "Sfx_Smash": mix(noise(0.22, 0.7, 14, seed=8, smooth=0.7), tone(70, 0.2, 0.7, decay=12)),
        "Sfx_Shot": mix(noise(0.15, 0.8, 28, seed=9), tone(200, 0.05, 0.5, sweep_to=80)),
        "Sfx_Burst": mix(*(noise(0.08, 0.7, 40, seed=10 + i) for i in range(3)),
                         offsets=[0, 0.09, 0.18]),
        "Sfx_Shotgun": mix(noise(0.3, 0.9, 12, seed=13, smooth=0.3), tone(60, 0.2, 0.6, decay=10)),
        "Sfx_Flame": noise(0.5, 0.5, 3, seed=14, smooth=0.85, attack=0.05),
        "Sfx_Bow": mix(tone(180, 0.12, 0.5, "triangle", sweep_to=90, decay=15),
                       noise(0.1, 0.2, 30, seed=15)),
        "Sfx_Rocket": mix(noise(0.5, 0.6, 4, seed=16, smooth=0.6, attack=0.08),
                          tone(300, 0.4, 0.3, sweep_to=600)),
        "Sfx_Explosion": mix(noise(0.7, 1.0, 5, seed=17, smooth=0.8),
                             tone(55, 0.5, 0.8, sweep_to=30, decay=5)),
        "Sfx_Gas": noise(0.6, 0.6, 4, seed=18, smooth=0.9, attack=0.05),
        "Sfx_Engine": mix(tone(70, 0.8, 0.5, "square", attack=0.05, release=0.05),
                          tone(105, 0.8, 0.2, "square", attack=0.05, release=0.05)),
        "Sfx_JetPack": noise(0.8, 0.45, 0.5, seed=19, smooth=0.75, attack=0.05),
        "Sfx_Roar": mix(tone(120, 0.5, 0.6, "square", sweep_to=80, decay=3),
                        noise(0.5, 0.3, 4, seed=20, smooth=0.8)),
        "Sfx_Ballista": mix(tone(110, 0.18, 0.6, "triangle", sweep_to=60, decay=12),
                            noise(0.12, 0.4, 25, seed=22, smooth=0.4)),
        "Sfx_Catapult": mix(noise(0.35, 0.5, 6, seed=23, smooth=0.85, attack=0.06),
                            tone(80, 0.15, 0.6, decay=18), offsets=[0, 0.22]),
        "Sfx_Cannon": mix(noise(0.45, 1.0, 8, seed=21, smooth=0.6), tone(45, 0.4, 0.8, decay=6)),
        "Sfx_Shield": mix(tone(1500, 0.15, 0.4, decay=20), tone(2100, 0.12, 0.3, decay=25)),
    }
    # A 16-beat loop at 150 beats a minute: bass under a short march tune.
    beat = 0.4
    tune = melody([(12, 1), (15, 1), (19, 1), (15, 1), (12, 1), (15, 1), (22, 2),
                   (20, 1), (19, 1), (17, 1), (15, 1), (14, 1), (12, 1), (10, 1), (12, 1)], beat)
    bass = melody([(0, 2), (-5, 2), (-2, 2), (-7, 2), (-4, 2), (-5, 2), (-7, 2), (0, 2)], beat,
                  volume=0.3)
    sounds["Music_Battle"] = mix(tune, bass)
    return sounds
