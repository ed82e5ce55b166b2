"""The game's sprites, drawn from simple shapes.

Every sprite of the play field is drawn at 200 pixels per metre (the sizes of a 1.8 m fighter), the
scale the game loads sprites with; picker icons are square at the resolution of their category
(ICON_PX), map pictures 360 x 200, and screen sprites at the size they are shown at. Art that is mirrored
at run time is drawn facing right; creatures and vehicles are drawn from parts in their own
generators (creature_templates.py, vehicle_templates.py).
"""

import math

from canvas import Canvas, hex_colour, shade
from catalogue_data import CLOTHES, CREATURES, MAPS, PEOPLE, SHIELDS, VEHICLES, WEAPONS
from creature_templates import creature_icon, creature_sprites
from vehicle_templates import vehicle_icon, vehicle_sprites
from title_art import title_sprites

PPM = 200
CLEAR = (0, 0, 0, 0)
SIDES = {"Player": hex_colour("#3a7bd5"), "Enemy": hex_colour("#d5433a")}
SKIN = hex_colour("#f0c8a0")
STEEL = hex_colour("#b8c0c8")
WOOD = hex_colour("#8b5a2b")
DARK = hex_colour("#30343a")
GOLD = hex_colour("#e0b530")
WHITE = hex_colour("#ffffff")
BLACK = hex_colour("#101010")

# Limb sizes in metres (width, height), from the ragdoll tuning that stands well.
LIMBS = {
    "Head": (0.20, 0.24),
    "Body": (0.32, 0.26),
    "Body2": (0.28, 0.20),
    "Hip": (0.30, 0.18),
    "UpArm": (0.09, 0.30),
    "LowArm": (0.08, 0.30),
    "Thigh": (0.13, 0.45),
    "Shin": (0.10, 0.45),
}

PEOPLE_ACCENTS = {
    "Soldier": "#4f6b3a", "Knight": "#a0a8b0", "Ninja": "#202028", "Viking": "#c07a30",
    "Zombie": "#6fae5a", "Robot": "#8090a0", "Giant": "#a06a48", "Toilet": "#f4f4f4",
}


def px(metres):
    return max(2, int(round(metres * PPM)))


def limb(width_m, height_m, colour):
    w, h = px(width_m), px(height_m)
    c = Canvas(w, h)
    c.outlined_rounded_rect(0, 0, w, h, min(w, h) * 0.45, colour, border=max(1, w // 12))
    return c


def head(people, side_colour, ppm=PPM):
    w = max(2, int(round(LIMBS["Head"][0] * ppm)))
    h = max(2, int(round(LIMBS["Head"][1] * ppm)))
    border = max(2, int(w * 0.05))
    c = Canvas(w, h)
    accent = hex_colour(PEOPLE_ACCENTS[people])
    skin = hex_colour("#9ccf7a") if people == "Zombie" else SKIN
    if people == "Robot":
        skin = STEEL
    if people == "Toilet":
        c.outlined_rounded_rect(0, h * 0.1, w, h, w * 0.3, WHITE, border)
        c.rounded_rect(w * 0.15, h * 0.25, w * 0.85, h * 0.55, w * 0.2, shade(WHITE, 0.8))
        c.circle(w * 0.35, h * 0.72, w * 0.06, BLACK)
        c.circle(w * 0.65, h * 0.72, w * 0.06, BLACK)
        c.rect(0, 0, w, h * 0.12, side_colour)
        return c
    c.outlined_rounded_rect(w * 0.05, h * 0.05, w * 0.95, h, w * 0.4, skin, border)
    # Eyes face right: the head is mirrored with the fighter.
    c.circle(w * 0.68, h * 0.48, w * 0.07, BLACK)
    c.circle(w * 0.42, h * 0.48, w * 0.07, BLACK)
    c.rect(w * 0.45, h * 0.75, w * 0.8, h * 0.8, shade(skin, 0.6))
    if people == "Knight":
        c.rounded_rect(0, 0, w, h * 0.4, w * 0.3, accent)
        c.rect(w * 0.3, h * 0.42, w, h * 0.52, accent)
    elif people == "Ninja":
        c.rect(w * 0.05, h * 0.55, w * 0.95, h * 0.95, accent)
        c.rect(0, h * 0.28, w, h * 0.38, side_colour)
    elif people == "Viking":
        c.rounded_rect(w * 0.05, 0, w * 0.95, h * 0.35, w * 0.3, accent)
        c.polygon([(0, h * 0.3), (w * 0.1, 0), (w * 0.2, h * 0.3)], WHITE)
        c.polygon([(w * 0.8, h * 0.3), (w * 0.9, 0), (w, h * 0.3)], WHITE)
    elif people == "Robot":
        c.rect(w * 0.45, 0, w * 0.55, h * 0.12, DARK)
        c.rect(w * 0.3, h * 0.42, w * 0.9, h * 0.55, side_colour)
    elif people == "Soldier":
        c.rounded_rect(0, 0, w, h * 0.33, w * 0.35, accent)
    elif people == "Giant":
        c.rect(w * 0.05, h * 0.05, w * 0.95, h * 0.2, accent)
    else:
        c.rect(w * 0.05, h * 0.05, w * 0.95, h * 0.15, side_colour)
    return c


def back_sprite(name):
    w, h = LIMBS[name]
    return limb(w * 1.05, h * 1.05, hex_colour("#5a5e66"))


def icon_frame(colour="#2e3440"):
    c = Canvas(64, 64)
    c.outlined_rounded_rect(0, 0, 64, 64, 10, hex_colour(colour))
    return c


def draw_weapon(c, wid, x, y, scale):
    """Draws a weapon with its grip at (x, y), pointing right, `scale` pixels per metre."""
    s = scale
    if wid == "Hand":
        c.circle(x + 0.05 * s, y, 0.06 * s, SKIN)
    elif wid == "Knife":
        c.rect(x - 0.06 * s, y - 0.02 * s, x + 0.04 * s, y + 0.02 * s, WOOD)
        c.polygon([(x + 0.04 * s, y - 0.025 * s), (x + 0.28 * s, y), (x + 0.04 * s, y + 0.025 * s)],
                  STEEL)
    elif wid == "Spear":
        c.line(x - 0.5 * s, y, x + 0.6 * s, y, 0.035 * s, WOOD)
        c.polygon([(x + 0.6 * s, y - 0.05 * s), (x + 0.8 * s, y), (x + 0.6 * s, y + 0.05 * s)],
                  STEEL)
    elif wid == "Sword":
        c.rect(x - 0.08 * s, y - 0.02 * s, x + 0.02 * s, y + 0.02 * s, WOOD)
        c.rect(x + 0.02 * s, y - 0.07 * s, x + 0.04 * s, y + 0.07 * s, GOLD)
        c.polygon([(x + 0.04 * s, y - 0.03 * s), (x + 0.7 * s, y - 0.02 * s), (x + 0.78 * s, y),
                   (x + 0.7 * s, y + 0.02 * s), (x + 0.04 * s, y + 0.03 * s)], STEEL)
    elif wid == "Axe":
        c.line(x - 0.15 * s, y, x + 0.55 * s, y, 0.04 * s, WOOD)
        c.polygon([(x + 0.4 * s, y), (x + 0.55 * s, y - 0.2 * s), (x + 0.62 * s, y - 0.18 * s),
                   (x + 0.58 * s, y)], STEEL)
    elif wid == "Hammer":
        c.line(x - 0.15 * s, y, x + 0.5 * s, y, 0.04 * s, WOOD)
        c.rect(x + 0.45 * s, y - 0.12 * s, x + 0.62 * s, y + 0.12 * s, DARK)
    elif wid in ("Pistol", "Rifle", "Shotgun", "Flamer", "Rocket"):
        length = {"Pistol": 0.25, "Rifle": 0.7, "Shotgun": 0.6, "Flamer": 0.6, "Rocket": 0.9}[wid]
        body = {"Pistol": DARK, "Rifle": hex_colour("#4f6b3a"), "Shotgun": WOOD,
                "Flamer": hex_colour("#c0392b"), "Rocket": hex_colour("#556b2f")}[wid]
        thick = 0.12 if wid == "Rocket" else 0.07
        c.rect(x - 0.1 * s, y - thick / 2 * s, x + length * s, y + thick / 2 * s, body)
        c.rect(x - 0.02 * s, y, x + 0.05 * s, y + 0.12 * s, shade(body, 0.7))
        if wid == "Flamer":
            c.circle(x + 0.1 * s, y - 0.08 * s, 0.06 * s, hex_colour("#f39c12"))
        if wid == "Rocket":
            c.polygon([(x + length * s, y - 0.06 * s), (x + (length + 0.1) * s, y),
                       (x + length * s, y + 0.06 * s)], hex_colour("#c0392b"))
    elif wid == "Bow":
        for i in range(24):
            a0 = -math.pi / 2 + math.pi * i / 24
            a1 = -math.pi / 2 + math.pi * (i + 1) / 24
            c.line(x + math.cos(a0) * 0.15 * s, y + math.sin(a0) * 0.4 * s,
                   x + math.cos(a1) * 0.15 * s, y + math.sin(a1) * 0.4 * s, 0.03 * s, WOOD)
        c.line(x, y - 0.4 * s, x, y + 0.4 * s, max(1, 0.008 * s), WHITE)


def weapon_sprite(wid):
    c = Canvas(px(1.1), px(0.9))
    draw_weapon(c, wid, px(0.2), px(0.45), PPM)
    return c


# Icon scale (pixels per metre) and grip position of each weapon, so each fills its icon.
ICON_LAYOUT = {
    "Hand": (260, 18), "Knife": (150, 12), "Spear": (40, 28), "Sword": (60, 10),
    "Axe": (70, 14), "Hammer": (70, 16), "Pistol": (130, 16), "Rifle": (58, 12),
    "Shotgun": (66, 12), "Flamer": (66, 12), "Bow": (60, 26), "Rocket": (46, 10),
}


# Picker icons. An entry shows its icon at the sprite's own size times a fixed scale per category
# (fighters 0.7, the large-icon fighters 1.5, blades 0.5, guns 0.6, bombs 1.6, creatures and
# vehicles 0.5, clothes 0.6, shields 1.5), so each category's icons are drawn at the resolution
# that makes them about 64 canvas units high in a 96-unit entry (two texture pixels per unit).
# The fighters whose entries show their icon large (the game's fixed list of three).
LARGE_ICON_PEOPLE = ("Giant", "Robot", "Toilet")
ICON_PX = {"People": 184, "LargePeople": 96, "Weapon_Cold": 256, "Weapon_Hot": 216, "Boom": 80,
           "Animal": 256, "Cloth": 216, "Shield": 86}


ICON_RIM = hex_colour("#e5e9f0")


def outlined(c, width, colour=ICON_RIM):
    """The art with a rim `width` pixels wide around everything drawn, so dark items stand out
    on the dark picker entries (a square dilation: rows, then columns)."""
    w, h = c.width, c.height
    alpha = [[c.pixels[(y * w + x) * 4 + 3] > 0 for x in range(w)] for y in range(h)]

    def spread(line):
        n = len(line)
        sums = [0]
        for v in line:
            sums.append(sums[-1] + v)
        return [sums[min(n, i + width + 1)] > sums[max(0, i - width)] for i in range(n)]

    rows = [spread(row) for row in alpha]
    columns = [spread([rows[y][x] for y in range(h)]) for x in range(w)]
    out = Canvas(w, h)
    out.pixels[:] = c.pixels
    for x in range(w):
        column = columns[x]
        for y in range(h):
            if column[y] and not alpha[y][x]:
                out.put(x, y, colour)
    return out


def weapon_icon(wid, size):
    """The weapon pointing up and to the right across the icon's diagonal, which gives long thin
    weapons the most room."""
    scale, grip = ICON_LAYOUT[wid]
    wide = int(size * 1.3)
    f = wide / 64
    flat = Canvas(wide, size)
    draw_weapon(flat, wid, grip * f, size / 2, scale * f)
    c = Canvas(size, size)
    k = math.sqrt(0.5)
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
            sx = int(k * dx - k * dy + wide / 2)
            sy = int(k * dx + k * dy + size / 2)
            if 0 <= sx < wide and 0 <= sy < size:
                i = (sy * wide + sx) * 4
                if flat.pixels[i + 3]:
                    c.put(x, y, tuple(flat.pixels[i:i + 4]))
    return c


def draw_shield(c, sid, cx, cy, scale):
    colour = {"WoodShield": WOOD, "IronShield": STEEL, "RiotShield": hex_colour("#7fb3d5")}[sid]
    w, h = 0.12 * scale, 0.5 * scale
    c.outlined_rounded_rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, w * 0.4, colour)
    c.rect(cx - w * 0.1, cy - h * 0.4, cx + w * 0.1, cy + h * 0.4, shade(colour, 0.7))


def shield_sprite(sid):
    c = Canvas(px(0.16), px(0.54))
    draw_shield(c, sid, c.width / 2, c.height / 2, PPM)
    return c


def shield_icon(sid, size):
    c = Canvas(size, size)
    draw_shield(c, sid, size / 2, size / 2, size * 1.7)
    return c


def paste(target, art, x0, y0):
    for y in range(art.height):
        for x in range(art.width):
            i = (y * art.width + x) * 4
            if art.pixels[i + 3]:
                target.put(x0 + x, y0 + y, tuple(art.pixels[i:i + 4]))


def people_icon(people, size):
    """The fighter's head, drawn at the icon's resolution and filling it."""
    c = Canvas(size, size)
    h = head(people, SIDES["Player"], ppm=size * 0.92 / LIMBS["Head"][1])
    paste(c, h, (size - h.width) // 2, (size - h.height) // 2)
    return c


def wheel(diameter_m):
    d = px(diameter_m)
    c = Canvas(d, d)
    c.circle(d / 2, d / 2, d / 2, DARK)
    c.circle(d / 2, d / 2, d * 0.3, STEEL)
    c.rect(d * 0.45, d * 0.1, d * 0.55, d * 0.9, DARK)
    return c


def bomb_art(bid, size):
    c = Canvas(size, size)
    s = size
    if bid == "JetPack":
        c.outlined_rounded_rect(s * 0.2, s * 0.1, s * 0.45, s * 0.8, s * 0.1, STEEL)
        c.outlined_rounded_rect(s * 0.55, s * 0.1, s * 0.8, s * 0.8, s * 0.1, STEEL)
        c.polygon([(s * 0.25, s * 0.8), (s * 0.33, s), (s * 0.4, s * 0.8)], hex_colour("#f39c12"))
        c.polygon([(s * 0.6, s * 0.8), (s * 0.68, s), (s * 0.75, s * 0.8)], hex_colour("#f39c12"))
        return c
    colour = {"Bomb": DARK, "GasBomb": hex_colour("#27ae60"), "BodyBomb": hex_colour("#c0392b"),
              "FlyBomb": hex_colour("#8e44ad")}[bid]
    if bid == "BodyBomb":
        # Yellow sticks and a pale timer stand out on either side's colours when worn.
        for i in range(3):
            c.outlined_rounded_rect(s * (0.1 + i * 0.27), s * 0.1, s * (0.36 + i * 0.27),
                                    s * 0.92, s * 0.08, hex_colour("#f5b531"),
                                    border=max(2, s // 30))
        c.rect(s * 0.06, s * 0.44, s * 0.94, s * 0.6, DARK)
        c.outlined_rounded_rect(s * 0.3, s * 0.34, s * 0.7, s * 0.7, s * 0.05,
                                hex_colour("#e8ecef"), border=max(2, s // 30))
        c.circle(s * 0.5, s * 0.52, s * 0.08, colour)
        return c
    c.circle(s / 2, s * 0.58, s * 0.38, colour)
    c.rect(s * 0.44, s * 0.08, s * 0.56, s * 0.25, STEEL)
    c.circle(s * 0.5, s * 0.08, s * 0.06, hex_colour("#f39c12"))
    if bid == "FlyBomb":
        c.polygon([(0, s * 0.5), (s * 0.15, s * 0.4), (s * 0.15, s * 0.6)], STEEL)
        c.polygon([(s, s * 0.5), (s * 0.85, s * 0.4), (s * 0.85, s * 0.6)], STEEL)
    return c


def bomb_icon(bid, size):
    c = Canvas(size, size)
    art = bomb_art(bid, int(size * 0.9))
    paste(c, art, (size - art.width) // 2, (size - art.height) // 2)
    return c


def cloth_part(colour, slot):
    sizes = {"head": (0.22, 0.12), "body": (0.34, 0.27), "body2": (0.30, 0.21),
             "hip": (0.32, 0.19), "upArm": (0.11, 0.2), "lowLeg": (0.12, 0.25)}
    w, h = sizes[slot]
    c = limb(w, h, colour)
    if slot == "body":
        c.rect(c.width * 0.45, 2, c.width * 0.55, c.height - 2, shade(colour, 0.7))
    return c


def cloth_icon(colour, size):
    """A suit: chest, sleeves and leg guards, in a 64-unit layout scaled to the icon."""
    c = Canvas(size, size)
    f = size / 64
    border = max(2, int(size / 40))
    c.rounded_rect(8 * f, 12 * f, 18 * f, 34 * f, 4 * f, shade(colour, 0.9))
    c.rounded_rect(46 * f, 12 * f, 56 * f, 34 * f, 4 * f, shade(colour, 0.9))
    c.outlined_rounded_rect(15 * f, 10 * f, 49 * f, 44 * f, 6 * f, colour, border)
    c.rect(31 * f, 14 * f, 33 * f, 42 * f, shade(colour, 0.7))
    c.rounded_rect(18 * f, 45 * f, 30 * f, 58 * f, 3 * f, shade(colour, 0.8))
    c.rounded_rect(34 * f, 45 * f, 46 * f, 58 * f, 3 * f, shade(colour, 0.8))
    return c


MAP_COLOURS = {
    "Grassland": ("#87ceeb", "#4caf50", "#6d4c2f"),
    "Desert": ("#f6d365", "#e0b060", "#b07d3a"),
    "Snow": ("#cfe3f3", "#f4f8fb", "#8fa3b3"),
}


def map_picture(mid):
    """The map's picture on its main-page button, which shows it at its own size: 180 x 100
    canvas units (two texture pixels per unit)."""
    sky, top, soil = (hex_colour(x) for x in MAP_COLOURS[mid])
    w, h = 360, 200
    c = Canvas(w, h)
    c.vertical_gradient(shade(sky, 1.1), sky)
    c.circle(w * 0.8, h * 0.25, h * 0.12, hex_colour("#fff3b0"))
    for hx, hr in ((0.2, 0.35), (0.55, 0.28)):
        c.circle(w * hx, h * 0.72, h * hr, shade(top, 0.85))
    c.rect(0, h * 0.66, w, h * 0.78, top)
    c.rect(0, h * 0.78, w, h, soil)
    for x in range(8, w, 40):
        c.rect(x, h * 0.84 + (x % 3) * 6, x + 10, h * 0.84 + (x % 3) * 6 + 8, shade(soil, 0.8))
    # Two tiny fighters facing each other: blue on the left, red on the right.
    for fx, colour in ((0.3, SIDES["Player"]), (0.7, SIDES["Enemy"])):
        c.rounded_rect(w * fx - 7, h * 0.46, w * fx + 7, h * 0.66, 4, colour)
        c.circle(w * fx, h * 0.42, 8, SKIN)
    return c


def ground_tile(mid):
    _, top, soil = (hex_colour(x) for x in MAP_COLOURS[mid])
    c = Canvas(128, 64)
    c.rect(0, 0, 128, 12, top)
    c.rect(0, 12, 128, 64, soil)
    for x in range(4, 128, 16):
        c.rect(x, 20 + (x % 3) * 10, x + 4, 24 + (x % 3) * 10, shade(soil, 0.8))
    return c


def sky(mid):
    top = hex_colour(MAP_COLOURS[mid][0])
    c = Canvas(32, 128)
    c.vertical_gradient(shade(top, 0.85), shade(top, 1.15))
    return c


def small(size, draw):
    c = Canvas(size, size)
    draw(c, size)
    return c


def effect_sprites():
    return {
        "Sprite_Bullet": small(16, lambda c, s: c.rounded_rect(0, 6, 16, 10, 2, GOLD)),
        "Sprite_Arrow": _arrow(),
        "Sprite_Rocket": _rocket(),
        "Sprite_Rock": small(24, lambda c, s: c.circle(12, 12, 11, hex_colour("#7f7f7f"))),
        "Sprite_Grenade": small(20, lambda c, s: c.circle(10, 11, 8, hex_colour("#4f6b3a"))),
        "Sprite_Blood": small(12, lambda c, s: c.circle(6, 6, 5.5, hex_colour("#a01010"))),
        "Sprite_Fire": small(16, lambda c, s: (c.circle(8, 9, 7, hex_colour("#f39c12")),
                                                c.circle(8, 10, 4, hex_colour("#f1c40f")))),
        "Sprite_Smoke": small(24, lambda c, s: c.circle(12, 12, 11, hex_colour("#9e9e9e", 200))),
        "Sprite_Gas": small(24, lambda c, s: c.circle(12, 12, 11, hex_colour("#7dcea0", 190))),
        # The strap-on bomb's light: a red lamp in a soft glow.
        "Sprite_BombLight": small(24, lambda c, s: (c.circle(12, 12, 11, hex_colour("#ff3b30", 90)),
                                                     c.circle(12, 12, 6, hex_colour("#ff3b30")),
                                                     c.circle(11, 11, 2.5, hex_colour("#ffd6d0")))),
        "Sprite_Spark": small(8, lambda c, s: c.circle(4, 4, 3.5, hex_colour("#fff3b0"))),
        "Sprite_Blast": small(64, lambda c, s: (c.circle(32, 32, 31, hex_colour("#e67e22")),
                                                 c.circle(32, 32, 20, hex_colour("#f1c40f")))),
        "Sprite_Dust": small(32, lambda c, s: c.circle(16, 16, 15, hex_colour("#b8a07a", 200))),
        "Sprite_Coin": small(32, lambda c, s: (c.circle(16, 16, 15, GOLD),
                                                c.ring(16, 16, 11, 2, shade(GOLD, 0.7)))),
        "Sprite_Wheel": wheel(0.4),
        "Sprite_SmallWheel": wheel(0.25),
        "Sprite_Saddle": small(24, lambda c, s: c.rounded_rect(0, 8, 24, 16, 4, WOOD)),
    }


def _arrow():
    c = Canvas(px(0.6), px(0.06))
    c.line(0, c.height / 2, c.width * 0.85, c.height / 2, 3, WOOD)
    c.polygon([(c.width * 0.85, 0), (c.width, c.height / 2), (c.width * 0.85, c.height)], STEEL)
    c.rect(0, 1, c.width * 0.1, c.height - 1, WHITE)
    return c


def _rocket():
    c = Canvas(px(0.4), px(0.1))
    c.rounded_rect(0, 4, c.width * 0.85, c.height - 4, 4, hex_colour("#556b2f"))
    c.polygon([(c.width * 0.85, 2), (c.width, c.height / 2), (c.width * 0.85, c.height - 2)],
              hex_colour("#c0392b"))
    return c


def _inside_rounded(x, y, w, h, radius):
    cx = min(max(x + 0.5, radius), w - radius)
    cy = min(max(y + 0.5, radius), h - radius)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius


def shaded_panel(w, h, colour, radius=12, border=3, light=1.18, dark=0.82, alpha=255):
    """A rounded panel drawn at the size it is shown at (no nine-slicing): a darker rim and a fill
    that runs from lighter at the top to darker at the bottom."""
    c = Canvas(w, h)
    rim = shade(colour, 0.5)[:3] + (alpha,)
    for y in range(h):
        t = y / max(1, h - 1)
        fill = shade(colour, light + (dark - light) * t)[:3] + (alpha,)
        for x in range(w):
            if not _inside_rounded(x, y, w, h, radius):
                continue
            inner = (border <= x < w - border and border <= y < h - border and
                     _inside_rounded(x - border, y - border, w - 2 * border, h - 2 * border,
                                     max(1, radius - border)))
            c.put(x, y, fill if inner else rim)
    return c


def outline_frame(w, h, colour, radius=12, width=4):
    """A rounded outline, clear inside: a selection frame drawn over what it marks."""
    c = Canvas(w, h)
    c.rounded_rect(0, 0, w, h, radius, colour)
    c.rounded_rect(width, width, w - width, h - width, max(1, radius - width), CLEAR)
    return c


def pointing_hand():
    """A right hand pointing up with its index finger: the other fingers curled over the palm,
    the thumb folded beside them; drawn at 96 x 128, a rim around it."""
    c = Canvas(96, 128)
    crease = shade(SKIN, 0.8)
    c.rounded_rect(16, 60, 80, 122, 18, SKIN)            # palm
    c.rounded_rect(18, 6, 40, 78, 11, SKIN)              # index finger
    c.rect(24, 24, 34, 26, crease)                        # its joints
    c.rect(24, 44, 34, 46, crease)
    for x0 in (40, 54, 66):                               # curled fingers
        c.rounded_rect(x0, 58, x0 + 15, 84, 7, SKIN)
        c.rect(x0, 72, x0 + 1, 84, crease)
    c.polygon([(70, 88), (88, 78), (94, 86), (78, 104)], SKIN)  # thumb
    c.line(72, 96, 86, 86, 2, crease)
    return outlined(c, 3, hex_colour("#6e4a2c"))


def arrow(w, h, down):
    c = Canvas(w, h)
    tip, base = (h - 2, 2) if down else (2, h - 2)
    c.polygon([(2, base), (w - 2, base), (w / 2, tip)], WHITE)
    return c


def rounded_shade(w, h, radius, alpha=215):
    c = Canvas(w, h)
    c.rounded_rect(0, 0, w, h, radius, (16, 20, 24, alpha))
    return c


def coin(size):
    c = Canvas(size, size)
    r = size / 2
    c.circle(r, r, r - 0.5, shade(GOLD, 0.7))
    c.circle(r, r, r * 0.86, GOLD)
    c.ring(r, r, r * 0.62, max(2, size // 16), shade(GOLD, 0.75))
    c.rect(r - size * 0.06, r - size * 0.26, r + size * 0.06, r + size * 0.26, shade(GOLD, 0.75))
    return c


def screen_sprites():
    """The screens' panels, buttons, tabs, frames and markers, each at its size on a 1280 x 720
    canvas."""
    blue, red, green = hex_colour("#3f6fb5"), hex_colour("#c0453c"), hex_colour("#2fa85a")
    slate, orange = hex_colour("#4c566a"), hex_colour("#e08a1e")
    out = {
        "UI_BtnBlue": shaded_panel(120, 52, blue),
        "UI_BtnRed": shaded_panel(110, 52, red),
        "UI_BtnGreen": shaded_panel(140, 64, green),
        "UI_BtnSmall": shaded_panel(110, 52, slate),
        "UI_BtnAd": shaded_panel(130, 52, orange),
        "UI_BtnFight": shaded_panel(260, 84, hex_colour("#e8661e"), radius=22, border=4),
        "UI_BtnStart": shaded_panel(300, 90, green, radius=24, border=4),
        "UI_BtnWide": shaded_panel(220, 76, blue, radius=18, border=4),
        "UI_SidePlayer": shaded_panel(160, 60, hex_colour("#2f6fd0"), radius=14),
        "UI_SideEnemy": shaded_panel(160, 60, hex_colour("#d0392f"), radius=14),
        "UI_MoneyPanel": shaded_panel(200, 52, hex_colour("#2b3240"), radius=14, alpha=230),
        "UI_PricePanel": shaded_panel(200, 40, hex_colour("#6a4a1e"), radius=12, alpha=235),
        "UI_Tab": shaded_panel(115, 38, hex_colour("#3b4456"), radius=9),
        "UI_TabOn": outline_frame(115, 38, hex_colour("#ffd84a"), radius=9, width=4),
        "UI_ListTab": shaded_panel(200, 56, hex_colour("#3b4456"), radius=14),
        "UI_ListTabOn": outline_frame(200, 56, hex_colour("#ffd84a"), radius=14, width=5),
        "UI_Entry": shaded_panel(96, 96, hex_colour("#46506a"), radius=14),
        "UI_EntrySelect": outline_frame(96, 96, hex_colour("#ffd84a"), radius=14, width=5),
        "UI_PriceTag": shaded_panel(84, 28, hex_colour("#20242c"), radius=10, border=2,
                                    alpha=235),
        "UI_MapCard": shaded_panel(200, 170, hex_colour("#3b4456"), radius=16),
        "UI_MapSelect": outline_frame(200, 170, hex_colour("#ffd84a"), radius=16, width=6),
        "UI_WinBG": shaded_panel(600, 380, hex_colour("#2e9c55"), radius=28, border=6),
        "UI_LoseBG": shaded_panel(600, 380, hex_colour("#b8433a"), radius=28, border=6),
        "UI_Coin": coin(64),
        "UI_BtnHide": shaded_panel(80, 96, slate, radius=14),
        "UI_ArrowDown": arrow(72, 60, down=True),
        "UI_ArrowUp": arrow(72, 60, down=False),
        # Lock shades over a locked tab, entry or level button, rounded like what they cover.
        "UI_TabLock": rounded_shade(115, 38, 9, alpha=240),
        "UI_EntryLock": rounded_shade(96, 96, 14, alpha=165),
        "UI_MapLock": rounded_shade(200, 170, 16, alpha=180),
        # The pop-ups: their panel, close and watch buttons, the sound switch and the toast.
        "UI_PopupBG": shaded_panel(560, 360, hex_colour("#34405a"), radius=26, border=5),
        "UI_BtnClose": shaded_panel(56, 56, red, radius=14),
        "UI_BtnWatch": shaded_panel(300, 80, orange, radius=20, border=4),
        "UI_BtnInfo": shaded_panel(300, 72, blue, radius=18),
        "UI_SwitchOn": shaded_panel(200, 72, green, radius=36, border=4),
        # Off in a muted red, so it never reads as the slate panel behind it.
        "UI_SwitchOff": shaded_panel(200, 72, hex_colour("#9e3a34"), radius=36, border=4),
        "UI_ToastBG": shaded_panel(760, 72, hex_colour("#20242c"), radius=20, border=3,
                                   alpha=235),
    }
    return out


def ui_sprites():
    panel = Canvas(96, 96)
    panel.outlined_rounded_rect(0, 0, 96, 96, 16, hex_colour("#3b4252"), border=4)
    button = Canvas(96, 48)
    button.outlined_rounded_rect(0, 0, 96, 48, 12, hex_colour("#5e81ac"), border=3)
    green = Canvas(96, 48)
    green.outlined_rounded_rect(0, 0, 96, 48, 12, hex_colour("#2ecc71"), border=3)
    red = Canvas(96, 48)
    red.outlined_rounded_rect(0, 0, 96, 48, 12, hex_colour("#e74c3c"), border=3)
    lock = Canvas(48, 48)
    lock.ring(24, 20, 12, 4, STEEL)
    lock.rounded_rect(8, 20, 40, 44, 5, GOLD)
    lock.rect(22, 28, 26, 38, DARK)
    hand = pointing_hand()
    ad = Canvas(48, 32)
    ad.outlined_rounded_rect(0, 0, 48, 32, 6, hex_colour("#f39c12"))
    ad.polygon([(18, 8), (34, 16), (18, 24)], WHITE)
    tick = Canvas(32, 32)
    tick.line(4, 16, 12, 26, 5, hex_colour("#2ecc71"))
    tick.line(12, 26, 28, 6, 5, hex_colour("#2ecc71"))
    sound_on = Canvas(48, 48)
    sound_on.rect(6, 16, 16, 32, WHITE)
    sound_on.polygon([(16, 16), (30, 4), (30, 44), (16, 32)], WHITE)
    sound_on.ring(28, 24, 16, 3, WHITE)
    sound_off = Canvas(48, 48)
    sound_off.rect(6, 16, 16, 32, WHITE)
    sound_off.polygon([(16, 16), (30, 4), (30, 44), (16, 32)], WHITE)
    # A white cross with a dark rim: it stands out on the red Off switch.
    for width, colour in ((8, hex_colour("#3a1512")), (4, WHITE)):
        sound_off.line(34, 14, 46, 34, width, colour)
        sound_off.line(46, 14, 34, 34, width, colour)
    marker = Canvas(16, 16)
    marker.circle(8, 8, 7, hex_colour("#ffffff", 160))
    stick = Canvas(96, 96)
    stick.ring(48, 48, 47, 4, hex_colour("#ffffff", 160))
    knob = Canvas(48, 48)
    knob.circle(24, 24, 23, hex_colour("#ffffff", 200))
    white = Canvas(8, 8)
    white.fill(WHITE)
    lang_en = Canvas(64, 32)
    lang_en.fill(hex_colour("#1f3a93"))
    lang_en.rect(0, 13, 64, 19, WHITE)
    lang_en.rect(29, 0, 35, 32, WHITE)
    lang_cn = Canvas(64, 32)
    lang_cn.fill(hex_colour("#de2910"))
    lang_cn.circle(12, 10, 5, hex_colour("#ffde00"))
    return {
        "UI_Panel": panel, "UI_Button": button, "UI_ButtonGreen": green, "UI_ButtonRed": red,
        "UI_Lock": lock, "UI_Hand": hand, "UI_AdBadge": ad, "UI_Tick": tick,
        "UI_SoundOn": sound_on, "UI_SoundOff": sound_off, "UI_Marker": marker,
        "UI_StickBase": stick, "UI_StickKnob": knob, "UI_White": white,
        "UI_Logo_EN": lang_en, "UI_Logo_CN": lang_cn,
        **screen_sprites(),
        **title_sprites(),
    }


# --- Screen widgets of the widgets sample scene ----------------------------------------------

EFF_BURST_FRAMES = 8


def burst_frame(i, frames=EFF_BURST_FRAMES, size=160):
    """Frame i of a burst: a hot core that shrinks while a ring and eight sparks fly out."""
    t = i / (frames - 1)
    c = Canvas(size, size)
    mid = size / 2
    ring = shade(hex_colour("#ffb020"), 1.1 - 0.45 * t)
    c.ring(mid, mid, 18 + 58 * t, 4 + 10 * (1 - t), ring)
    for k in range(8):
        a = k * math.pi / 4 + t * 0.6
        inner, outer = 14 + 50 * t, 30 + 48 * t
        c.line(mid + math.cos(a) * inner, mid + math.sin(a) * inner,
               mid + math.cos(a) * outer, mid + math.sin(a) * outer, 6 - 3 * t,
               hex_colour("#fff1a8"))
    if t < 1:
        c.circle(mid, mid, 30 * (1 - t), hex_colour("#fff6d8"))
    return c


def widget_sprites():
    handle = Canvas(40, 40)
    handle.ring(20, 20, 19, 3, hex_colour("#ffd84a", 220))
    handle.circle(20, 20, 5, hex_colour("#ffd84a", 220))
    out = {
        "UI_StickHandle": handle,
        "UI_WidgetGlow": outline_frame(220, 84, hex_colour("#ffd84a"), radius=18, width=6),
    }
    for i in range(EFF_BURST_FRAMES):
        out["UI_Eff_Burst_%d" % i] = burst_frame(i)
    return out


# --- The ragdoll kit's sample scenes ---------------------------------------------------------
# Limbs are near white so that a renderer's colour (a player's tint, a splat's paint) shows as it
# is. Held items are drawn with their grip at the canvas centre, where the sprite's pivot is.

KIT_LIGHT = hex_colour("#f4f4f4")


def kit_item(length_m, height_m):
    """A canvas twice `length_m` wide, so that the centre (the grip) can hold a long item."""
    return Canvas(px(2 * length_m), px(height_m))


def kit_splat(seed):
    c = Canvas(48, 48)
    c.circle(24, 24, 13, WHITE)
    for i in range(7):
        a = seed * 1.7 + i * 2 * math.pi / 7
        d = 12 + (i * 5 + seed * 3) % 9
        c.circle(24 + math.cos(a) * d, 24 + math.sin(a) * d, 3 + (i + seed) % 4, WHITE)
    return c


def kit_sprites():
    out = {}
    for part, (w, h) in LIMBS.items():
        out["Kit_" + part] = limb(w, h, KIT_LIGHT)
    out["Kit_Head"].circle(px(0.135), px(0.10), 3, DARK)
    out["Kit_Head"].circle(px(0.075), px(0.10), 3, DARK)
    sword = kit_item(0.9, 0.14)
    cx, cy = sword.width / 2, sword.height / 2
    sword.rect(cx - px(0.1), cy - px(0.025), cx + px(0.02), cy + px(0.025), WOOD)
    sword.rect(cx + px(0.02), cy - px(0.06), cx + px(0.05), cy + px(0.06), GOLD)
    sword.polygon([(cx + px(0.05), cy - px(0.03)), (cx + px(0.76), cy - px(0.03)),
                   (cx + px(0.8), cy), (cx + px(0.76), cy + px(0.03)),
                   (cx + px(0.05), cy + px(0.03))], STEEL)
    out["Kit_Sword"] = sword
    rifle = kit_item(0.75, 0.2)
    cx, cy = rifle.width / 2, rifle.height / 2
    rifle.polygon([(cx - px(0.25), cy - px(0.04)), (cx + px(0.05), cy - px(0.04)),
                   (cx + px(0.05), cy + px(0.03)), (cx - px(0.25), cy + px(0.08))], WOOD)
    rifle.rect(cx, cy - px(0.045), cx + px(0.72), cy + px(0.0), DARK)
    rifle.rect(cx + px(0.1), cy - px(0.085), cx + px(0.3), cy - px(0.05), BLACK)
    rifle.rect(cx - px(0.02), cy, cx + px(0.04), cy + px(0.07), DARK)
    out["Kit_Rifle"] = rifle
    bullet = Canvas(px(0.1), px(0.1))
    bullet.circle(bullet.width / 2, bullet.height / 2, px(0.04), GOLD)
    out["Kit_Bullet"] = bullet
    crate = Canvas(px(0.5), px(0.5))
    crate.outlined_rounded_rect(0, 0, crate.width, crate.height, 4, WOOD, border=6)
    crate.line(8, 8, crate.width - 8, crate.height - 8, 8, shade(WOOD, 0.7))
    crate.line(8, crate.height - 8, crate.width - 8, 8, 8, shade(WOOD, 0.7))
    out["Kit_Crate"] = crate
    # Flat, so it stretches to any platform or wall without smearing a rim.
    platform = Canvas(px(1), px(0.25))
    platform.fill(hex_colour("#7d8a99"))
    out["Kit_Platform"] = platform
    bar = Canvas(px(0.9), px(0.08))
    bar.outlined_rounded_rect(0, 0, bar.width, bar.height, 6, STEEL, border=3)
    out["Kit_Bar"] = bar
    spikes = Canvas(px(2), px(0.3))
    for i in range(10):
        x = i * spikes.width / 10
        spikes.polygon([(x, spikes.height), (x + spikes.width / 20, 0),
                        (x + spikes.width / 10, spikes.height)], STEEL)
    out["Kit_Spikes"] = spikes
    for i in range(3):
        out["Kit_Splat_%d" % i] = kit_splat(i)
    drop = Canvas(16, 16)
    drop.circle(8, 8, 7, WHITE)
    out["Kit_Drop"] = drop
    spark = Canvas(24, 24)
    spark.polygon([(12, 0), (15, 9), (24, 12), (15, 15), (12, 24), (9, 15), (0, 12), (9, 9)],
                  hex_colour("#ffe08a"))
    out["Kit_Spark"] = spark
    ring = Canvas(48, 48)
    ring.ring(24, 24, 22, 5, hex_colour("#ffcc33"))
    ring.circle(24, 24, 4, hex_colour("#ffcc33"))
    out["Kit_Ring"] = ring
    return out


# --- The mesh-cutting demo ---------------------------------------------------------------------
# One texture for every shape: the left half holds the outsides, one band a shape from the top
# (a faint grid marks the faces), the right half the inside a cut lays open. The shapes' renderers
# stay white: a renderer colour would tint the inside as well. The bands' and the inside's UV
# rectangles are named in the demo scene (meshsplit/tools/make_mesh_demo.py).

MESH_ATLAS_SIZE = (128, 96)
MESH_SKINS = ("#5b9bff", "#ffc94a", "#6fcf6a")  # cube, cylinder, sphere
MESH_INSIDE = "#ff4a3a"


def mesh_demo_atlas():
    w, h = MESH_ATLAS_SIZE
    band = h // len(MESH_SKINS)
    c = Canvas(w, h)
    for k, skin in enumerate(MESH_SKINS):
        colour = hex_colour(skin)
        top = k * band
        c.rect(0, top, w // 2, top + band, colour)
        for i in range(0, w // 2, 16):
            c.rect(i, top, i + 1, top + band, shade(colour, 0.88))
        for j in range(top, top + band, 16):
            c.rect(0, j, w // 2, j + 1, shade(colour, 0.88))
    c.rect(w // 2, 0, w, h, hex_colour(MESH_INSIDE))
    # Seeds in staggered rows.
    for row in range(6):
        for col in range(3):
            c.circle(w // 2 + 11 + col * 20 + (row % 2) * 10, 8 + row * 16, 2 + (row + col) % 2,
                     hex_colour("#ffd24a"))
    return c


def all_sprites():
    """(folder, name) -> Canvas for every sprite of the game."""
    out = {}
    for side, colour in SIDES.items():
        for part, (w, h) in LIMBS.items():
            if part != "Head":
                out[("limbs", "Limb_%s_%s" % (side, part))] = limb(w, h, colour)
        for people, *_ in PEOPLE:
            out[("limbs", "Head_%s_%s" % (people, side))] = head(people, colour)
    for part, name in (("Head", "Back_Head"), ("Body", "Back_Body"), ("Body2", "Back_Body2"),
                       ("Hip", "Back_Hip"), ("UpArm", "Back_Arm"), ("Thigh", "Back_Leg")):
        out[("limbs", name)] = back_sprite(part)
    for wid, kind, *_ in WEAPONS:
        out[("icons", "Icon_" + wid)] = weapon_icon(wid, ICON_PX["Weapon_" + kind])
        out[("weapons", "Sprite_W_" + wid)] = weapon_sprite(wid)
    for people, *_ in PEOPLE:
        large = people in LARGE_ICON_PEOPLE
        out[("icons", "Icon_" + people)] = people_icon(
            people, ICON_PX["LargePeople" if large else "People"])
    for aid, *_ in CREATURES:
        out[("icons", "Icon_" + aid)] = creature_icon(aid, ICON_PX["Animal"])
    for aid, *_ in VEHICLES:
        out[("icons", "Icon_" + aid)] = vehicle_icon(aid, ICON_PX["Animal"])
    out.update(creature_sprites())
    out.update(vehicle_sprites())
    for sid, *_ in SHIELDS:
        out[("icons", "Icon_" + sid)] = shield_icon(sid, ICON_PX["Shield"])
        out[("weapons", "Sprite_S_" + sid)] = shield_sprite(sid)
    from catalogue_data import BOMBS
    for bid, *_ in BOMBS:
        out[("icons", "Icon_" + bid)] = bomb_icon(bid, ICON_PX["Boom"])
        out[("weapons", "Sprite_B_" + bid)] = bomb_art(bid, px(0.35))
    for cid, _, _, _, colour in CLOTHES:
        out[("icons", "Icon_" + cid)] = cloth_icon(hex_colour(colour), ICON_PX["Cloth"])
        for slot in ("head", "body", "body2", "hip", "upArm", "lowLeg"):
            out[("clothes", "Cloth_%s_%s" % (cid, slot))] = cloth_part(hex_colour(colour), slot)
    for mid, _ in MAPS:
        out[("maps", "Pic_" + mid)] = map_picture(mid)
        out[("maps", "Ground_" + mid)] = ground_tile(mid)
        out[("maps", "Sky_" + mid)] = sky(mid)
    for name, canvas in effect_sprites().items():
        out[("effects", name)] = canvas
    for name, canvas in ui_sprites().items():
        out[("ui", name)] = canvas
    for name, canvas in widget_sprites().items():
        out[("ui", name)] = canvas
    for name, canvas in kit_sprites().items():
        out[("kit", name)] = canvas
    out[("meshes", "Mesh_DemoAtlas")] = mesh_demo_atlas()
    for key, canvas in out.items():
        if key[0] == "icons":
            out[key] = outlined(canvas, max(2, canvas.width // 40))
    return out
