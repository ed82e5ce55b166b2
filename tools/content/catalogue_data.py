"""The game's catalogue: every item, map and level, and the asset names they use.

Names follow one scheme so that every asset name is unique across asset types:
  Icon_<ID>            picker icon (sprite)
  W_<ID> / Drop_<ID>   held weapon and pick-up templates
  Shield_<ID>          held shield template
  People_<ID>_<Side>   fighter templates
  Creature_<ID>, Vehicle_<ID>, Bomb_<Name>, Map_<ID>   templates
  Pic_<ID>             map picture (sprite)
  Cloth_<ID>_<slot>    cloth sprite
  Sfx_<Name>, Music_<Name>   sounds
"""

COLD, HOT = "Cold", "Hot"

# ID, kind, animation, range, power, cool-down, sound, shield allowed, price, needs an ad. A cold
# weapon's range is where its fighter stops walking: it stands 0.1-0.5 m closer once braked, and
# its swing reaches a standing opponent from there.
WEAPONS = [
    ("Hand", COLD, "Hand", 0.9, 8, 0.8, "Sfx_Punch", True, 0, False),
    ("Knife", COLD, "Knife", 1.0, 14, 0.6, "Sfx_Stab", True, 50, False),
    ("Spear", COLD, "Spear", 1.5, 18, 1.0, "Sfx_Stab", False, 80, False),
    ("Sword", COLD, "LightChop", 1.2, 22, 0.9, "Sfx_Slash", True, 100, False),
    ("Axe", COLD, "HeavyChop", 1.05, 32, 1.4, "Sfx_Chop", False, 150, True),
    ("Hammer", COLD, "HeavyChop", 1.0, 40, 1.8, "Sfx_Smash", False, 200, True),
    ("Pistol", HOT, "SmallGun", 6.0, 12, 1.0, "Sfx_Shot", True, 120, False),
    ("Rifle", HOT, "BigGun", 8.0, 10, 1.6, "Sfx_Burst", False, 200, False),
    ("Shotgun", HOT, "BigGun", 4.0, 30, 1.5, "Sfx_Shotgun", False, 180, False),
    ("Flamer", HOT, "BigGun", 3.0, 6, 2.0, "Sfx_Flame", False, 220, True),
    ("Bow", HOT, "SmallGun", 9.0, 20, 1.4, "Sfx_Bow", False, 150, False),
    ("Rocket", HOT, "RPG", 10.0, 45, 3.0, "Sfx_Rocket", False, 300, True),
]

# ID, life, can ride, can wear clothes, price, needs an ad, colour accent
PEOPLE = [
    ("Soldier", 100, True, True, 50, False),
    ("Knight", 140, True, True, 90, False),
    ("Ninja", 80, True, True, 70, False),
    ("Viking", 160, True, True, 110, False),
    ("Zombie", 90, True, True, 60, False),
    ("Robot", 200, True, False, 180, True),
    ("Giant", 300, False, True, 250, True),
    ("Toilet", 120, False, False, 150, False),
]

# ID, life, speed, attack cool-down, power, attack range, price, needs an ad
CREATURES = [
    ("Wolf", 120, 2.5, 1.0, 12, 1.2, 80, False),
    ("Bear", 260, 1.6, 1.6, 25, 1.4, 140, False),
    ("Horse", 180, 3.0, 1.4, 10, 1.3, 100, False),
    ("Rhino", 320, 2.2, 1.8, 30, 1.6, 180, False),
    ("Elephant", 450, 1.2, 2.2, 35, 2.0, 240, True),
    ("Dino", 380, 1.8, 1.5, 32, 1.8, 220, True),
    ("Dragon", 400, 1.5, 2.5, 28, 4.0, 300, True),
]
VEHICLES = [
    ("ArrowCart", 200, 1.5, 1.5, 15, 8.0, 150, False),
    ("Ballista", 240, 1.2, 2.5, 12, 9.0, 200, False),
    ("Catapult", 260, 1.0, 3.0, 30, 10.0, 220, False),
    ("Tank", 500, 1.0, 2.5, 40, 9.0, 320, True),
    ("HeavyTank", 700, 0.8, 3.5, 55, 10.0, 400, True),
    ("RepeaterCart", 220, 1.4, 2.0, 10, 8.0, 180, False),
    ("Motorbike", 250, 3.5, 1.0, 20, 1.5, 160, False),
]

# ID, life, price, needs an ad
SHIELDS = [
    ("WoodShield", 40, 60, False),
    ("IronShield", 80, 120, False),
    ("RiotShield", 150, 200, True),
]

# ID, template, trigger range, blast radius, power, sound, price, needs an ad. The order is the
# picker's fixed bomb list: the third is the strap-on body bomb, the fifth the jetpack.
BOMBS = [
    ("Bomb", "Bomb_Plain", 1.5, 3.0, 60, "Sfx_Explosion", 80, False),
    ("GasBomb", "Bomb_Gas", 1.5, 3.5, 20, "Sfx_Gas", 100, False),
    ("BodyBomb", "Bomb_Body", 1.2, 3.0, 70, "Sfx_Explosion", 120, False),
    ("FlyBomb", "Bomb_Homing", 1.0, 2.5, 50, "Sfx_Explosion", 140, True),
    ("JetPack", "Bomb_JetPack", 0.0, 2.5, 40, "Sfx_Explosion", 150, True),
]

CLOTH_SLOTS = ["head", "body", "body2", "hip", "upArm", "lowLeg"]
# Local positions of each slot's sprite, facing right and facing left.
CLOTH_POSITIONS = {
    "head": ([0.0, 0.04, 0], [0.0, 0.04, 0]),
    "body": ([0.0, 0.0, 0], [0.0, 0.0, 0]),
    "body2": ([0.0, 0.0, 0], [0.0, 0.0, 0]),
    "hip": ([0.0, 0.0, 0], [0.0, 0.0, 0]),
    "upArm": ([0.0, -0.02, 0], [0.0, -0.02, 0]),
    "lowLeg": ([0.0, -0.05, 0], [0.0, -0.05, 0]),
}
# ID, life, price, needs an ad, colour
CLOTHES = [
    ("LeatherArmor", 30, 60, False, "#8b5a2b"),
    ("IronArmor", 60, 120, False, "#9aa3ab"),
    ("GoldArmor", 100, 200, True, "#e0b530"),
    ("NinjaSuit", 40, 90, False, "#2c2c3a"),
]

# ID, button text
MAPS = [
    ("Grassland", "Grassland"),
    ("Desert", "Desert"),
    ("Snow", "Snowfield"),
]


def enemy(x, people, weapon="", shield="", body_bomb=False, cloth=""):
    return {"pos": [x, 1.5, 0], "PeopleID": people, "WeaponID": weapon, "ShieldID": shield,
            "HaveBodyBoom": body_bomb, "HaveFlyBag": False, "ClothID": cloth}


def obj(x, kind, item_id):
    return {"pos": [x, 1.5, 0], "kind": kind, "id": item_id}


def lock(kind, tips=None):
    """A locked picker category; without `tips` the tab names the level where the category opens."""
    return {"kind": kind, "Tips": tips}


# Levels in play order: enemies and preset items go to the Enemy side (the right half).
LEVELS = [
    ("Level1", "Grassland", 200, 1.0,
     [enemy(4, "Soldier"), enemy(6, "Soldier", "Knife")],
     [],
     [lock("Boom"), lock("Animal"), lock("Machine")]),
    ("Level2", "Grassland", 300, 1.0,
     [enemy(4, "Soldier", "Sword"), enemy(5.5, "Ninja"), enemy(7, "Soldier", "Pistol")],
     [obj(3, "Weapon_Cold", "Spear")],
     [lock("Animal"), lock("Machine")]),
    ("Level3", "Desert", 400, 1.1,
     [enemy(4, "Knight", "Sword", "WoodShield"), enemy(6, "Soldier", "Pistol")],
     [obj(3, "Boom", "Bomb"), obj(5, "Shield", "IronShield")],
     [lock("Animal"), lock("Machine")]),
    ("Level4", "Desert", 500, 1.1,
     [enemy(4, "Viking", "Axe"), enemy(5, "Zombie"), enemy(6, "Zombie", "Hammer"),
      enemy(7.5, "Soldier", "Bow")],
     [obj(3, "Boom", "GasBomb")],
     [lock("Machine")]),
    ("Level5", "Snow", 600, 1.2,
     [enemy(4, "Knight", "Sword", "IronShield", cloth="IronArmor"), enemy(6, "Ninja", "Spear"),
      enemy(7, "Soldier", "Shotgun")],
     [obj(5, "Animal", "Wolf")],
     [lock("Machine")]),
    ("Level6", "Snow", 700, 1.2,
     [enemy(4, "Viking", "Hammer", cloth="LeatherArmor"), enemy(5, "Soldier", body_bomb=True),
      enemy(6.5, "Soldier", "Flamer")],
     [obj(7, "Animal", "Bear"), obj(3, "Weapon_Hot", "Pistol")],
     [lock("Machine")]),
    ("Level7", "Grassland", 800, 1.3,
     [enemy(4, "Knight", "Sword", "RiotShield"), enemy(5.5, "Robot"), enemy(7, "Soldier", "Rifle")],
     [obj(8, "Machine", "ArrowCart")],
     []),
    ("Level8", "Desert", 900, 1.3,
     [enemy(4, "Giant", "Hammer"), enemy(6, "Ninja", "Bow"), enemy(7, "Zombie", body_bomb=True)],
     [obj(8, "Machine", "Catapult"), obj(3, "Boom", "FlyBomb")],
     [lock("Cloth", "No armour in this level")]),
    ("Level9", "Snow", 1000, 1.4,
     [enemy(4, "Viking", "Sword", "IronShield", cloth="GoldArmor"), enemy(5, "Robot", "Rocket"),
      enemy(6, "Toilet"), enemy(7, "Knight", "Spear")],
     [obj(8, "Machine", "Tank"), obj(6, "Animal", "Rhino")],
     []),
    ("Level10", "Grassland", 1200, 1.5,
     [enemy(4, "Giant", "Hammer", cloth="IronArmor"), enemy(5, "Knight", "Sword", "RiotShield"),
      enemy(6, "Soldier", "Rocket"), enemy(7, "Ninja", "Flamer"), enemy(8, "Robot", "Rifle")],
     [obj(8.5, "Machine", "HeavyTank"), obj(3, "Animal", "Dragon"), obj(6, "Boom", "Bomb")],
     []),
]


def opening_tips(levels):
    """Fills each lock without a tip with the play position of the next level that leaves its
    category open, so a tab never promises another level than the one that opens it."""
    for i, (level_id, *_, locks) in enumerate(levels):
        for entry in locks:
            if entry["Tips"] is not None:
                continue
            opens = next((j for j in range(i + 1, len(levels))
                          if all(later["kind"] != entry["kind"] for later in levels[j][-1])), None)
            if opens is None:
                raise ValueError("%s locks %s, and no later level opens it" %
                                 (level_id, entry["kind"]))
            entry["Tips"] = "Opens in level %d" % (opens + 1)


opening_tips(LEVELS)


def catalogue():
    weapons = [{
        "ID": i, "kind": k, "headIma_Url": "Icon_" + i, "Weapon_Url": "W_" + i,
        "drop_Url": "Drop_" + i, "AtkRange": r, "Power": p, "aniValue": a, "CD": cd,
        "AtkAudio_Url": snd, "needAdUnlock": ad, "canTakeShield": sh, "price": price,
    } for i, k, a, r, p, cd, snd, sh, price, ad in WEAPONS]
    people = [{
        "ID": i, "HeadIma_Url": "Icon_" + i, "playerPeople_Url": "People_%s_Player" % i,
        "enemyPeople_Url": "People_%s_Enemy" % i, "life": life, "needAdUnlock": ad,
        "canRide": ride, "canCloth": cloth, "price": price,
    } for i, life, ride, cloth, price, ad in PEOPLE]
    animals = [{
        "ID": i, "HeadIma_Url": "Icon_" + i, "Animal_Url": prefix + i, "life": life,
        "moveSpeed": speed, "atkCD": cd, "power": power, "atkRange": rng, "needAdUnlock": ad,
        "price": price,
    } for prefix, group in (("Creature_", CREATURES), ("Vehicle_", VEHICLES))
        for i, life, speed, cd, power, rng, price, ad in group]
    shields = [{
        "ID": i, "HeadIma_Url": "Icon_" + i, "drop_Url": "Drop_" + i, "Shield_Url": "Shield_" + i,
        "life": life, "needAdUnlock": ad, "price": price,
    } for i, life, price, ad in SHIELDS]
    bombs = [{
        "ID": i, "headIma_Url": "Icon_" + i, "boom_Url": tpl, "TriggerRange": trig,
        "AtkRange": rng, "Power": power, "AtkAudio_Url": snd, "needAdUnlock": ad, "price": price,
    } for i, tpl, trig, rng, power, snd, price, ad in BOMBS]
    clothes = [{
        "ID": i, "headIma_Url": "Icon_" + i, "drop_Url": "Drop_" + i,
        "allPart": [{"kind": slot, "sprite_Url": "Cloth_%s_%s" % (i, slot),
                     "rightPos": CLOTH_POSITIONS[slot][0], "leftPos": CLOTH_POSITIONS[slot][1]}
                    for slot in CLOTH_SLOTS],
        "life": life, "needAdUnlock": ad, "price": price,
    } for i, life, price, ad, _ in CLOTHES]
    maps = [{"ID": i, "mapName": name, "HeadIma": "Pic_" + i, "HeadIma_Url": "Pic_" + i,
             "Map_Url": "Map_" + i} for i, name in MAPS]
    levels = [{
        "ID": i, "MapID": m, "mapName": "Level %s" % i[len("Level"):], "Money": money, "pr": pr,
        "allEnemy": enemies, "allObj": objs, "allLockKind": locks,
    } for i, m, money, pr, enemies, objs, locks in LEVELS]
    return {
        "isDebug": False,
        "CloseBtnAudio_Url": "Sfx_Close",
        "BtnAudio_Url": "Sfx_Button",
        "ToastAudio_Url": "Sfx_Toast",
        "RPGBoomAudio_Url": "Sfx_Explosion",
        "FightAudio_Url": "Sfx_Fight",
        "BGM_Url": "Music_Battle",
        "hitOnAudio_Url": "Sfx_Hit",
        "useWeaponAudio_Url": "Sfx_Equip",
        "dropItem_Url": "Sfx_Drop",
        "addCoin_Url": "Sfx_Coin",
        "allWeapon": weapons,
        "allPeople": people,
        "allAnimal": animals,
        "allShield": shields,
        "allBoom": bombs,
        "allCloth": clothes,
        "allMap": maps,
        "allLevelConfig": levels,
        "allLevel": [level[0] for level in LEVELS],
        "head_Url": "Back_Head",
        "body_Url": "Back_Body",
        "body2_Url": "Back_Body2",
        "hip_Url": "Back_Hip",
        "arm_Url": "Back_Arm",
        "leg_Url": "Back_Leg",
        "toastUI_Url": "UI_Toast",
        "bloodEff_Url": "Eff_Blood",
        "dropItemUI_Url": "UI_DropItem",
        "smallBloodEff_Url": "Eff_SmallBlood",
        "fireEff_Url": "Eff_Fire",
        "boomGasEff_Url": "Eff_Gas",
        "BoomEff_Url": "Eff_Boom",
        "HitOnShieldEff_Url": "Eff_HitShield",
        "rockEff_Url": "Eff_Rock",
        "mapItemUI_Url": "UI_MapItem",
        "flyCoin_Url": "UI_FlyCoin",
    }
