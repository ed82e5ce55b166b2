"""The game's title banner on the main page, one picture per language: "BRAWLSAND" in a block
pixel font and the Chinese title from hand-made glyph bitmaps, gold on a dark outline with a drop
shadow. Both are drawn at the size they show at on a 1280 x 720 canvas.
"""

from canvas import Canvas, hex_colour, shade

GOLD = hex_colour("#ffd84a")
OUTLINE = hex_colour("#4a2f08")
SHADOW = hex_colour("#10161e", 200)

# 5 x 7 block capitals, "#" set.
LATIN = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
}

# 16 x 16 glyphs of the Chinese title.
HAN = {
    "luan": [
        "......###..#....",
        "..####.....#....",
        "......#....#....",
        "......#....#....",
        "##########.#....",
        "......#....#....",
        "......#....#....",
        "......#....#....",
        ".########..#....",
        ".#......#..#....",
        ".#......#..#....",
        ".#......#..#...#",
        ".#......#..#...#",
        ".########..#...#",
        "...........#####",
        "................",
    ],
    "dou": [
        "...........#....",
        "..##.......#....",
        "...##......#....",
        "....#......#....",
        "...........#....",
        "..##.......#....",
        "...##......#....",
        "....#......#....",
        "...........#....",
        "################",
        "...........#....",
        "...........#....",
        "...........#....",
        "...........#....",
        "...........#....",
        "...........#....",
    ],
    "sha": [
        ".##.......#.....",
        "..##......#.....",
        "..........#.....",
        "##.....#..#..#..",
        ".##...#...#...#.",
        "......#...#....#",
        "..........#.....",
        "...#......#.....",
        "...#..........#.",
        "..#..........#..",
        "..#.........#...",
        ".#.........#....",
        ".#.......##.....",
        "#.....###.......",
        "#..###..........",
        "................",
    ],
    "he": [
        ".......##.......",
        "......#..#......",
        ".....#....#.....",
        "...##......##...",
        ".##..######..##.",
        "................",
        "....########....",
        "....#......#....",
        "....########....",
        "................",
        "..############..",
        "..#...#..#...#..",
        "..#...#..#...#..",
        "..#...#..#...#..",
        "################",
        "................",
    ],
}

EN_TITLE = "BRAWLSAND"
CN_TITLE = ["luan", "dou", "sha", "he"]


def _mask(glyphs, scale, gap):
    """The set pixels of the glyphs laid side by side, each cell `scale` pixels square."""
    cells = set()
    x0 = 0
    for rows in glyphs:
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit == "#":
                    cells.add((x0 + gx * scale, gy * scale))
        x0 += len(rows[0]) * scale + gap
    width = x0 - gap
    height = len(glyphs[0]) * scale
    pixels = set()
    for cx, cy in cells:
        for dy in range(scale):
            for dx in range(scale):
                pixels.add((cx + dx, cy + dy))
    return pixels, width, height


def _banner(glyphs, scale, gap, border=3, drop=4):
    """Gold glyphs with a dark outline `border` pixels wide and a shadow `drop` pixels down and
    right; a lighter top half gives the letters some relief."""
    pixels, width, height = _mask(glyphs, scale, gap)
    pad = border
    c = Canvas(width + 2 * pad + drop, height + 2 * pad + drop)
    outline = set()
    for x, y in pixels:
        for dy in range(-border, border + 1):
            for dx in range(-border, border + 1):
                outline.add((x + dx, y + dy))
    for x, y in outline:
        c.put(x + pad + drop, y + pad + drop, SHADOW)
    for x, y in outline:
        c.put(x + pad, y + pad, OUTLINE)
    light = shade(GOLD, 1.12)
    for x, y in pixels:
        c.put(x + pad, y + pad, light if y < height // 2 else GOLD)
    return c


def title_sprites():
    return {
        "UI_Title_EN": _banner([LATIN[ch] for ch in EN_TITLE], scale=8, gap=10),
        "UI_Title_CN": _banner([HAN[name] for name in CN_TITLE], scale=4, gap=12),
    }
