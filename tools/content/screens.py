"""The main scene (scenes/Scene_Main.json) and the UI templates (templates/ui/): the camera, the
managers, the two side holders and the canvas with the main page, the in-game screen, the
game-over screen and the top layer for toasts and flying coins.

The canvas is laid out for 1280 x 720 canvas units and scales with the screen's height, as the
play field's camera does (it shows 10 m over the screen's height, the ground 2 m above the bottom
edge): a 4:3 window gives 960 x 720 units, a 21:9 one 1680 x 720. Everything is anchored to the
corner or edge it belongs to, the picker stretches along the bottom below the ground line, so
fighters stand in full view above it, and no group needs more than the narrowest width.

Objects that a component field references are named after the field; buttons bound to a handler
alone are named after the handler (without "Click") plus "Btn", so scripts and tests click them by
name.
"""

UI_LAYER = "UI"
REFERENCE = (1280, 720)
WHITE = "#ffffff"
FONT_MIN = 18

# Picker geometry: a row of eight tabs over the row of entries. The canvas matches the screen's
# height, as the play field's camera does, so the ground line is always 144 units above the
# bottom edge and the picker stays below it. Eight tabs, and eight entries beside the hide button,
# fit the narrowest width (4:3, 960 units): the largest category shows whole without scrolling
# (a category of fewer than ten items is laid out in the visible width and cannot scroll).
TAB_W, TAB_H, TAB_GAP = 115, 38, 4
PICKER_PAD = 3
ENTRY = 96
ENTRY_GAP = 6
ENTRIES_H = ENTRY
PICKER_H = 2 + ENTRIES_H + 2 + TAB_H + 2
HIDE_W = 80

# The category tabs in picker order: object name, kind, tab handler, label, icon sprite.
KIND_TABS = [
    ("Kind_People", "People", "ChoosePeopleToggle", "People", "Icon_Soldier"),
    ("Kind_Weapon_Cold", "Weapon_Cold", "ChooseWeaponColdToggle", "Blades", "Icon_Sword"),
    ("Kind_Weapon_Hot", "Weapon_Hot", "ChooseWeaponHotToggle", "Guns", "Icon_Rifle"),
    ("Kind_Boom", "Boom", "ChooseBoomToggle", "Bombs", "Icon_Bomb"),
    ("Kind_Animal_0", "Animal", "ChooseAnimalToggle", "Beasts", "Icon_Wolf"),
    ("Kind_Animal_1", "Animal", "ChooseCarToggle", "Vehicles", "Icon_Tank"),
    ("Kind_Cloth", "Cloth", "ChooseClothToggle", "Armour", "Icon_IronArmor"),
    ("Kind_Shield", "Shield", "ChooseShieldToggle", "Shields", "Icon_IronShield"),
]


class Node:
    """One object of a template tree. References to other nodes are written as paths when the
    tree is turned into JSON: from the scene's roots, or from a template's root ("." for it)."""

    def __init__(self, name, rect=None, components=(), active=True):
        self.name = name
        self.rect = rect
        self.components = list(components)
        self.active = active
        self.children = []
        self.parent = None

    def add(self, *children):
        for child in children:
            child.parent = self
            self.children.append(child)
        return children[0] if len(children) == 1 else children

    def lineage(self):
        out, node = [], self
        while node is not None:
            out.append(node)
            node = node.parent
        return list(reversed(out))

    def json(self, base):
        out = {"name": self.name, "layer": UI_LAYER}
        if not self.active:
            out["active"] = False
        components = ([self.rect] if self.rect else []) + self.components
        if components:
            out["components"] = [_resolve(c, base) for c in components]
        if self.children:
            out["children"] = [child.json(base) for child in self.children]
        return out


class Ref:
    """A reference to a node (or, with `method`, a persistent listener on it)."""

    def __init__(self, node, method=None):
        self.node = node
        self.method = method


def _path(node, base):
    chain = node.lineage()
    if base is None:  # a scene: paths start at the root's name
        return "/".join(n.name for n in chain)
    if node is base:
        return "."
    names = [n.name for n in chain]
    start = chain.index(base)
    return "/".join(names[start + 1:])


def _resolve(value, base):
    if isinstance(value, Ref):
        if value.method:
            return {"target": _path(value.node, base), "method": value.method}
        return _path(value.node, base)
    if isinstance(value, dict):
        return {k: _resolve(v, base) for k, v in value.items()}
    if isinstance(value, list):
        return [_resolve(v, base) for v in value]
    return value


# Component helpers.

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    anchor_max = anchor_max or anchor_min
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(left=0, bottom=0, right=0, top=0, pivot=(0.5, 0.5)):
    """Fills the parent, inset by the given margins."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "pivot": list(pivot),
            "anchoredPosition": [left - (left + right) * pivot[0],
                                 bottom - (bottom + top) * pivot[1]],
            "sizeDelta": [-(left + right), -(bottom + top)]}


def corner(anchor, pos, size, pivot=None):
    """Anchored to one point of the parent (a corner, an edge's middle or the centre), with the
    pivot on the same point of the object unless given."""
    return rect(anchor, anchor, pivot or anchor, pos, size)


def image(sprite=None, color=WHITE, raycast=True, preserve=False):
    out = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        out["sprite"] = sprite
    if preserve:
        out["preserveAspect"] = True
    return out


def text(value, size, color=WHITE, align="MiddleCenter", bold=False, one_line=False,
         line_spacing=None):
    assert size >= FONT_MIN, value
    out = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
           "raycastTarget": False}
    if bold:
        out["fontStyle"] = "Bold"
    if one_line:
        out["horizontalOverflow"] = "Overflow"
    if line_spacing:
        out["lineSpacing"] = line_spacing
    return out


def button(target, method):
    return {"type": "Button", "onClick": [Ref(target, method)]}


def toggle(target, method, group, is_on, mark):
    return {"type": "Toggle", "isOn": is_on, "group": Ref(group), "graphic": Ref(mark),
            "onValueChanged": [Ref(target, method)]}


def label(name, value, size, **kwargs):
    """A text filling its parent (with a small inset)."""
    return Node(name, stretch(6, 2, 6, 2), [text(value, size, **kwargs)])


def text_button(name, target, method, caption, anchor, pos, size, sprite, font=22):
    node = Node(name, corner(anchor, pos, size), [image(sprite), button(target, method)])
    node.add(label("label", caption, font, bold=True))
    return node


# The in-game screen.

def side_panel(name, title, sprite, count_name, anchor, pos):
    panel = Node(name, corner(anchor, pos, (160, 60)), [image(sprite, raycast=False)])
    panel.add(Node("title", corner((0, 0.5), (10, 0), (80, 40)),
                   [text(title, 20, align="MiddleLeft", bold=True)]))
    count = panel.add(Node(count_name, corner((1, 0.5), (-10, 0), (70, 50)),
                           [text("0", 32, align="MiddleRight", bold=True)]))
    return panel, count


def kind_tab(screen, group, index, name, kind, handler, caption, icon):
    tab = Node(name, corner((0, 0), (index * (TAB_W + TAB_GAP), 0), (TAB_W, TAB_H)),
               [image("UI_Tab")])
    mark = tab.add(Node("On", stretch(), [image("UI_TabOn", raycast=False)]))
    tab.components.append(toggle(screen, handler, group, kind == "People" and index == 0, mark))
    tab.add(Node("icon", corner((0, 0.5), (5, 0), (26, 26)),
                 [image(icon, raycast=False, preserve=True)]))
    tab.add(Node("label", stretch(33, 0, 2, 0),
                 [text(caption, 18, bold=True, one_line=True)]))
    # Shown while a level locks the category, with the level's tips over it.
    lock = tab.add(Node("LockNode", stretch(), [image("UI_TabLock", raycast=False)],
                        active=False))
    lock.add(Node("lock", corner((0, 0.5), (4, 0), (22, 22)),
                  [image("UI_Lock", raycast=False, preserve=True)]))
    tips = tab.add(Node("tipsLab", stretch(26, 0, 2, 0),
                        [text("", 18, color="#ffe9a0", line_spacing=0.85)]))
    return tab, {"Kind": kind, "Toggle": Ref(tab), "LockNode": Ref(lock), "tipsLab": Ref(tips)}


def game_ui(canvas, player_node, enemy_node):
    screen = Node("GameUI", stretch(), [{"type": "CanvasGroup"}], active=False)
    canvas.add(screen)
    fields = {"type": "GameUI", "bg": Ref(screen),
              "playerNode": Ref(player_node), "enemyNode": Ref(enemy_node)}

    # The touch layer first, so every other control lies above it.
    touch = screen.add(Node("touch", stretch(), [image(color="#00000000"), {"type": "TouchUI"}]))
    fields["touch"] = Ref(touch)

    top_left, top_right, top = (0, 1), (1, 1), (0.5, 1)
    exit_btn = screen.add(text_button("exitBtnNode", screen, "ExitClick", "Exit", top_left,
                                      (16, -16), (110, 52), "UI_BtnRed"))
    screen.add(text_button("RestartBtn", screen, "RestartClick", "Restart", top_left,
                           (134, -16), (120, 52), "UI_BtnBlue"))
    player_panel, player_count = side_panel("PlayerSide", "Player", "UI_SidePlayer",
                                            "playerNumLab", top_left, (16, -80))
    screen.add(player_panel)
    screen.add(text_button("CleanPlayerBtn", screen, "CleanPlayerClick", "Clear", top_left,
                           (184, -84), (90, 52), "UI_BtnSmall"))

    screen.add(text_button("OpenSettingUIBtn", screen, "OpenSettingUI", "Settings", top_right,
                           (-16, -16), (120, 52), "UI_BtnBlue", font=20))
    enemy_panel, enemy_count = side_panel("EnemySide", "Enemy", "UI_SideEnemy", "enemyNumLab",
                                          top_right, (-16, -80))
    screen.add(enemy_panel)
    clean_right = screen.add(text_button("cleanRightNode", screen, "CleanEnemyClick", "Clear",
                                         top_right, (-184, -84), (90, 52), "UI_BtnSmall"))

    money = screen.add(Node("MoneyNode", corner(top, (-70, -16), (200, 52)),
                            [image("UI_MoneyPanel", raycast=False)]))
    money.add(Node("coin", corner((0, 0.5), (10, 0), (36, 36)),
                   [image("UI_Coin", raycast=False, preserve=True)]))
    money_lab = money.add(Node("MoneyLab", corner((1, 0.5), (-12, 0), (140, 44)),
                               [text("0", 28, color="#ffd84a", align="MiddleRight", bold=True)]))
    ad_coin = screen.add(Node("ADAddCoinBtnNode", corner(top, (110, -16), (130, 52)),
                              [image("UI_BtnAd"), button(screen, "ADAddCoin")]))
    ad_coin.add(Node("badge", corner((0, 0.5), (8, 0), (36, 24)),
                     [image("UI_AdBadge", raycast=False, preserve=True)]))
    ad_coin.add(Node("label", corner((1, 0.5), (-8, 0), (80, 44)),
                     [text("+2000", 22, align="MiddleRight", bold=True)]))
    price = screen.add(Node("PriceNode", corner(top, (-70, -74), (200, 40)),
                            [image("UI_PricePanel", raycast=False)], active=False))
    price.add(Node("title", corner((0, 0.5), (12, 0), (80, 36)),
                   [text("Price", 20, align="MiddleLeft")]))
    price_lab = price.add(Node("PriceLab", corner((1, 0.5), (-12, 0), (100, 36)),
                               [text("0", 24, color="#ffd84a", align="MiddleRight", bold=True)]))
    fight = screen.add(Node("FightBtn", corner(top, (0, -124), (260, 84)),
                            [image("UI_BtnFight"), button(screen, "FightClick")]))
    fight.add(label("label", "FIGHT!", 40, bold=True))

    # The picker along the bottom edge: the tabs over the entries. It is the panel that pops in
    # on opening; the buttons and the touch layer keep their size, so the first taps land.
    choose = screen.add(Node("ChooseUI", rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, PICKER_H)),
                             [image(color="#1b2230e6")]))
    fields["allUI"] = Ref(choose)
    choose.add(Node("edge", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 2)),
                    [image(color="#5e81ac", raycast=False)]))
    tabs = choose.add(Node("Tabs", corner((0, 0), (PICKER_PAD, 2 + ENTRIES_H + 2),
                                          (8 * TAB_W + 7 * TAB_GAP, TAB_H)),
                           [{"type": "ToggleGroup", "allowSwitchOff": False}]))
    rows = []
    tab_nodes = []
    for index, (name, kind, handler, caption, icon) in enumerate(KIND_TABS):
        tab, row = kind_tab(screen, tabs, index, name, kind, handler, caption, icon)
        tabs.add(tab)
        tab_nodes.append(tab)
        rows.append(row)
    # The entries leave the corner right of them to the hide button.
    scroll = choose.add(Node("ItemScroll", rect((0, 0), (1, 0), (0, 0), (PICKER_PAD, 2),
                                                (-(2 * PICKER_PAD + HIDE_W + 4), ENTRIES_H)),
                             [image(color="#00000040"), {"type": "RectMask2D"}]))
    items = scroll.add(Node("itemUINode", stretch(pivot=(0, 0.5)), [
        {"type": "HorizontalLayoutGroup", "spacing": ENTRY_GAP,
         "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0},
         "childAlignment": "MiddleLeft", "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "horizontalFit": "Unconstrained"}]))
    scroll.components.append({"type": "ScrollRect", "content": Ref(items), "viewport": Ref(scroll),
                              "horizontal": True, "vertical": False})

    # Beside the entries, below the ground line, so it stays in reach over the ground when the
    # picker is hidden without covering the field.
    hide = screen.add(Node("HideUIBtn", corner((1, 0), (-PICKER_PAD, 2), (HIDE_W, ENTRIES_H)),
                           [image("UI_BtnHide"), button(screen, "HideUIClick")]))
    hide_face = hide.add(Node("HideNode", stretch()))
    hide_face.add(Node("arrow", corner((0.5, 1), (0, -10), (36, 30)),
                       [image("UI_ArrowDown", raycast=False, preserve=True)]))
    hide_face.add(Node("label", corner((0.5, 0), (0, 8), (HIDE_W, 30)),
                       [text("Hide", 20, bold=True)]))
    show_face = hide.add(Node("ShowNode", stretch(), active=False))
    show_face.add(Node("arrow", corner((0.5, 1), (0, -10), (36, 30)),
                       [image("UI_ArrowUp", raycast=False, preserve=True)]))
    show_face.add(Node("label", corner((0.5, 0), (0, 8), (HIDE_W, 30)),
                       [text("Show", 20, bold=True)]))

    teach_left = screen.add(Node("teachLeftSetPos", corner((0.5, 0), (-300, 230), (10, 10))))
    teach_right = screen.add(Node("teachRightSetPos", corner((0.5, 0), (300, 230), (10, 10))))

    fields.update({
        "allKindUI": rows, "cleanRightNode": Ref(clean_right), "MoneyNode": Ref(money),
        "MoneyLab": Ref(money_lab), "PriceNode": Ref(price), "PriceLab": Ref(price_lab),
        "FightBtn": Ref(fight), "ChooseUI": Ref(choose), "HideNode": Ref(hide_face),
        "ShowNode": Ref(show_face), "playerNumLab": Ref(player_count),
        "enemyNumLab": Ref(enemy_count), "itemUINode": Ref(items),
        "setSize": Ref(items), "teachLeftSetPos": Ref(teach_left),
        "teachRightSetPos": Ref(teach_right), "fightBtnNode": Ref(fight),
        "choosePeopleToggle": Ref(tab_nodes[0]), "chooseColdWeaponToggle": Ref(tab_nodes[1]),
        "chooseHotWeaponToggle": Ref(tab_nodes[2]), "ADAddCoinBtnNode": Ref(ad_coin),
        "exitBtnNode": Ref(exit_btn),
    })
    screen.components.insert(0, fields)
    return screen


# The main page.

def list_toggle(name, page, handler, group, caption, x, is_on):
    node = Node(name, corner((0.5, 0.5), (x, 0), (200, 56)), [image("UI_ListTab")])
    mark = node.add(Node("On", stretch(), [image("UI_ListTabOn", raycast=False)]))
    node.add(label("label", caption, 24, bold=True))
    node.components.append(toggle(page, handler, group, is_on, mark))
    return node


def main_page_ui(canvas):
    page = Node("MainPageUI", stretch(), active=False)
    canvas.add(page)
    bg = page.add(Node("bg", stretch(), [image(color="#22303f"), {"type": "CanvasGroup"}]))
    panel = page.add(Node("allUI", stretch()))
    # The title banner in the player's language, sized to its picture when the page starts.
    panel.add(Node("title", corner((0.5, 1), (0, -24), (450, 66)),
                   [image("UI_Title_EN", raycast=False),
                    {"type": "LangIma", "CNIma": "UI_Title_CN", "ENIma": "UI_Title_EN"}]))
    lists = panel.add(Node("ListGroup", corner((0.5, 1), (0, -120), (420, 60)),
                           [{"type": "ToggleGroup", "allowSwitchOff": False}]))
    sandbox = lists.add(list_toggle("SandBoxToggle", page, "Choose_SandBox", lists, "Sandbox",
                                    -105, True))
    lists.add(list_toggle("LevelToggle", page, "Choose_Level", lists, "Levels", 105, False))

    scroll = panel.add(Node("ItemScroll", rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (-80, 196)),
                            [image(color="#00000030"), {"type": "RectMask2D"}]))
    items = scroll.add(Node("itemNode", rect((0, 0), (0, 1), (0, 0.5), (0, 0), (0, 0)), [
        {"type": "HorizontalLayoutGroup", "spacing": 16,
         "padding": {"left": 12, "right": 12, "top": 8, "bottom": 8},
         "childAlignment": "MiddleLeft", "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]))
    scroll.components.append({"type": "ScrollRect", "content": Ref(items), "viewport": Ref(scroll),
                              "horizontal": True, "vertical": False})
    group = panel.add(Node("itemGroup", corner((0, 0), (0, 0), (10, 10)),
                           [{"type": "ToggleGroup", "allowSwitchOff": True}]))

    panel.add(text_button("StartGameBtn", page, "StartGameClick", "START", (0.5, 0), (0, 48),
                          (300, 90), "UI_BtnStart", font=40))
    panel.add(text_button("PlayBtn", page, "PlayClick", "Play", (0, 0), (24, 24), (140, 64),
                          "UI_BtnGreen", font=26))
    panel.add(text_button("OpenSettingBtn", page, "OpenSettingClick", "Settings", (1, 1),
                          (-24, -24), (140, 56), "UI_BtnBlue"))
    page.components.insert(0, {"type": "MainPageUI", "allUI": Ref(panel),
                               "bg": Ref(bg),
                               "SandBoxToggle": Ref(sandbox), "itemGroup": Ref(group),
                               "itemNode": Ref(items)})
    return page


# The game-over screen.

def game_over_ui(canvas):
    screen = Node("GameOverUI", stretch(), active=False)
    canvas.add(screen)
    bg = screen.add(Node("bg", stretch(), [image(color="#000000a0"), {"type": "CanvasGroup"}]))
    panel = screen.add(Node("allUI", corner((0.5, 0.5), (0, 40), (600, 380))))
    back = panel.add(Node("BG", stretch(), [image("UI_WinBG")]))
    title = panel.add(Node("TitleLab", corner((0.5, 1), (0, -28), (540, 70)),
                           [text("Victory!", 52, bold=True)]))
    desc = panel.add(Node("descLab", corner((0.5, 1), (0, -110), (540, 80)),
                          [text("", 26)]))
    hand = panel.add(Node("handNode", corner((0.5, 0), (0, 30), (72, 96)),
                          [image("UI_Hand", raycast=False, preserve=True)], active=False))
    # One of the two shows after a level, neither in the sandbox.
    replay = panel.add(text_button("ReplayBtnNode", screen, "ReplayClick", "Replay", (0.5, 0),
                                   (0, 36), (220, 76), "UI_BtnWide", font=30))
    next_btn = panel.add(text_button("NextBtnNode", screen, "NextClick", "Next level", (0.5, 0),
                                     (0, 36), (220, 76), "UI_BtnWide", font=30))
    replay.active = next_btn.active = False
    native = screen.add(Node("native", corner((0.5, 0), (0, 8), (600, 80))))
    screen.components.insert(0, {
        "type": "GameOverUI", "allUI": Ref(panel), "bg": Ref(bg), "TitleLab": Ref(title),
        "descLab": Ref(desc), "BG": Ref(back), "red": "UI_LoseBG", "green": "UI_WinBG",
        "handNode": Ref(hand), "ReplayBtnNode": Ref(replay), "NextBtnNode": Ref(next_btn),
        "native": Ref(native)})
    return screen


def plain_root(name, components=(), children=(), position=None):
    out = {"name": name}
    if position:
        out["transform"] = {"position": position}
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def main_scene():
    from teach_screen import teach_ui  # it builds on this module's helpers
    from popup_screens import ad_unlock_ui, setting_ui
    # World-space holders: placed fighters must not take the canvas's scale or hide with a screen.
    player_node = Node("playerNode")
    enemy_node = Node("enemyNode")
    canvas = Node("Canvas", None, [
        {"type": "RectTransform"},
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize",
         "referenceResolution": list(REFERENCE), "matchWidthOrHeight": 1},
        {"type": "CanvasGroup"}])
    main_page_ui(canvas)
    game_ui(canvas, player_node, enemy_node)
    game_over_ui(canvas)
    setting_ui(canvas)
    ad_unlock_ui(canvas)
    teach_ui(canvas)
    top = canvas.add(Node("TopUINode", stretch()))
    screens = {child.name: child for child in canvas.children}

    roots = [
        plain_root("mainCam", [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                                "backgroundColor": "#87ceeb"}], position=[0, 3, -10]),
        plain_root("AudioManager", [{"type": "AudioSource", "playOnAwake": False},
                                    {"type": "AudioManager", "source": "AudioManager"}]),
        plain_root("GameManager", [{
            "type": "GameManager", "BGM": "GameManager/BGM", "mainCam": "mainCam",
            "mapNode": "GameManager/mapNode", "TopUINode": _path(top, None), "CG": "Canvas",
            "mainPageUI": _path(screens["MainPageUI"], None),
            "gameUI": _path(screens["GameUI"], None),
            "gameOverUI": _path(screens["GameOverUI"], None),
            "settingUI": _path(screens["SettingUI"], None),
            "ADUnlockItemUI": _path(screens["ADUnlockItemUI"], None),
            "teachUI": _path(screens["TeachUI"], None)}],
            children=[{"name": "BGM", "components": [{"type": "AudioSource", "loop": True,
                                                       "playOnAwake": False}]},
                      {"name": "mapNode"}]),
        {"name": "playerNode"},
        {"name": "enemyNode"},
        canvas.json(None),
    ]
    return {"scene": "Scene_Main", "roots": roots}


# The templates.

def drop_item_template():
    root = Node("UI_DropItem", corner((0.5, 0.5), (0, 0), (ENTRY, ENTRY)), [image("UI_Entry")])
    icon = root.add(Node("icon", corner((0.5, 0.5), (0, 9), (64, 64)), [image(raycast=False)]))
    lock = root.add(Node("lockNode", stretch(), [image("UI_EntryLock", raycast=False)],
                         active=False))
    lock.add(Node("lock", corner((0.5, 0.5), (0, 8), (40, 40)),
                  [image("UI_Lock", raycast=False, preserve=True)]))
    price = root.add(Node("priceNode", corner((0.5, 0), (0, 3), (84, 28)),
                          [image("UI_PriceTag", raycast=False)]))
    price.add(Node("coin", corner((0, 0.5), (4, 0), (20, 20)),
                   [image("UI_Coin", raycast=False, preserve=True)]))
    price_lab = price.add(Node("priceLab", corner((1, 0.5), (-6, 0), (56, 26)),
                               [text("0", 20, color="#ffd84a", align="MiddleRight", bold=True)]))
    select = root.add(Node("isSelectNode", stretch(), [image("UI_EntrySelect", raycast=False)],
                           active=False))
    root.components += [{"type": "Button"}, {
        "type": "DropItemUI", "icon": Ref(icon), "btn": Ref(root), "isSelectNode": Ref(select),
        "lockNode": Ref(lock), "priceNode": Ref(price), "priceLab": Ref(price_lab)}]
    return root.json(root)


def map_item_template():
    root = Node("UI_MapItem", corner((0.5, 0.5), (0, 0), (200, 170)), [image("UI_MapCard")])
    head = root.add(Node("headIma", corner((0.5, 1), (0, -10), (180, 100)),
                         [image(raycast=False)]))
    name = root.add(Node("nameLab", corner((0.5, 0), (0, 10), (190, 44)),
                         [text("", 24, bold=True)]))
    mark = root.add(Node("mark", stretch(), [image("UI_MapSelect", raycast=False)]))
    lock = root.add(Node("lockNode", stretch(), [image("UI_MapLock", raycast=False)],
                         active=False))
    lock.add(Node("lock", corner((0.5, 0.5), (0, 14), (56, 56)),
                  [image("UI_Lock", raycast=False, preserve=True)]))
    root.components += [
        {"type": "Toggle", "isOn": False, "graphic": Ref(mark)},
        {"type": "MapItemUI", "toggle": Ref(root), "nameLab": Ref(name), "headIma": Ref(head),
         "lockNode": Ref(lock)}]
    return root.json(root)


def fly_coin_template():
    root = Node("UI_FlyCoin", corner((0.5, 0.5), (0, 0), (40, 40)),
                [image("UI_Coin", raycast=False, preserve=True)])
    return root.json(root)


def ui_templates():
    from popup_screens import toast_template
    return {"UI_DropItem": drop_item_template(), "UI_MapItem": map_item_template(),
            "UI_FlyCoin": fly_coin_template(), "UI_Toast": toast_template()}


def dumps(document):
    """JSON with lists of numbers kept on one line, so the scene reads object by object."""
    import json
    import re
    out = json.dumps(document, indent=2, ensure_ascii=False)
    number = r"-?\d+(?:\.\d+)?(?:e[+-]?\d+)?"
    return re.sub(r"\[\s*(%s(?:,\s*%s)*)\s*\]" % (number, number),
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]",
                  out) + "\n"
