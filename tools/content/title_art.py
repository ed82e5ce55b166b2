"""The game's title banner on the main page, one picture per language: "BRAWLSAND" in a block
pixel font and the Chinese title from hand-made glyph bitmaps, gold on a dark outline with a drop
shadow.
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


def _cells(glyphs, scale, gap):
    """The top-left corners of the set cells of the glyphs laid side by side, each cell `scale`
    pixels square, and the size of the whole line."""
    cells = []
    x0 = 0
    for rows in glyphs:
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit == "#":
                    cells.append((x0 + gx * scale, gy * scale))
        x0 += len(rows[0]) * scale + gap
    return cells, x0 - gap, len(glyphs[0]) * scale


def _banner(glyphs, scale, gap, border, drop):
    """Gold glyphs with a dark outline `border` pixels wide and a shadow `drop` pixels down and
    right; the upper half is lighter, for some relief."""
    cells, width, height = _cells(glyphs, scale, gap)
    c = Canvas(width + 2 * border + drop, height + 2 * border + drop)
    for offset, colour in ((drop, SHADOW), (0, OUTLINE)):
        for x, y in cells:
            c.rect(x + offset, y + offset, x + offset + scale + 2 * border,
                   y + offset + scale + 2 * border, colour)
    light = shade(GOLD, 1.12)
    for x, y in cells:
        x0, y0 = x + border, y + border
        c.rect(x0, y0, x0 + scale, y0 + scale, light if y < height // 2 else GOLD)
    return c


def title_sprites():
    """Drawn at twice their size on the canvas, as sprites are loaded at 200 pixels a unit: the
    English title shows 450 x 66 canvas pixels, the Chinese one 302 x 74."""
    return {
        "UI_Title_EN": _banner([LATIN[ch] for ch in EN_TITLE], scale=16, gap=20, border=6,
                               drop=8),
        "UI_Title_CN": _banner([HAN[name] for name in CN_TITLE], scale=8, gap=24, border=6,
                               drop=8),
    }
