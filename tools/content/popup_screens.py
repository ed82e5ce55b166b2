"""The pop-ups over the screens: the settings pop-up, the ad-unlock prompt and the toast template.

Each pop-up dims the whole canvas with its backdrop (which also takes the taps meant for what lies
under it) and shows its panel in the middle; the panel fits the narrowest window (960 x 720 canvas
units) with room to spare. Buttons bound to a handler alone are named after the handler without
"Click" plus "Btn", as on the other screens.
"""

from screens import Node, Ref, button, corner, image, label, stretch, text, text_button

POPUP_W, POPUP_H = 560, 360


def popup(canvas, name):
    """A hidden pop-up under `canvas`: its root, its dimming backdrop and its centred panel."""
    root = canvas.add(Node(name, stretch(), active=False))
    bg = root.add(Node("bg", stretch(), [image(color="#000000a8"), {"type": "CanvasGroup"}]))
    panel = root.add(Node("allUI", corner((0.5, 0.5), (0, 20), (POPUP_W, POPUP_H)),
                          [image("UI_PopupBG")]))
    return root, bg, panel


def close_button(screen, panel):
    node = panel.add(Node("CloseMeBtn", corner((1, 1), (-14, -14), (56, 56)),
                          [image("UI_BtnClose"), button(screen, "CloseMe")]))
    node.add(label("label", "X", 30, bold=True))
    return node


def title(panel, caption):
    panel.add(Node("title", corner((0.5, 1), (0, -22), (400, 60)),
                   [text(caption, 40, color="#ffd84a", bold=True)]))


def switch_look(name, sprite, icon, caption, active):
    """One look of the sound switch: its background, speaker icon and caption."""
    look = Node(name, stretch(), [image(sprite, raycast=False)], active=active)
    look.add(Node("icon", corner((0, 0.5), (14, 0), (48, 48)),
                  [image(icon, raycast=False, preserve=True)]))
    look.add(Node("label", corner((1, 0.5), (-14, 0), (110, 56)),
                  [text(caption, 30, align="MiddleRight", bold=True)]))
    return look


def setting_ui(canvas):
    screen, bg, panel = popup(canvas, "SettingUI")
    title(panel, "Settings")
    close_button(screen, panel)
    panel.add(Node("soundTitle", corner((0, 0.5), (60, 40), (180, 60)),
                   [text("Sound", 30, align="MiddleLeft", bold=True)]))
    # One switch, two looks: the code shows the one of the current setting.
    switch = panel.add(Node("ChangeAudioBtn", corner((1, 0.5), (-60, 40), (200, 72)),
                            [image(color="#00000000"), button(screen, "ChangeAudioClick")]))
    on = switch.add(switch_look("audioOnNode", "UI_SwitchOn", "UI_SoundOn", "On", True))
    off = switch.add(switch_look("audioOffNode", "UI_SwitchOff", "UI_SoundOff", "Off", False))
    panel.add(text_button("InFoBtn", screen, "InFoClick", "Privacy policy", (0.5, 0), (0, 40),
                          (300, 72), "UI_BtnInfo", font=28))
    screen.components.insert(0, {"type": "SettingUI", "allUI": Ref(panel), "bg": Ref(bg),
                                 "audioOnNode": Ref(on), "audioOffNode": Ref(off)})
    return screen


def ad_unlock_ui(canvas):
    screen, bg, panel = popup(canvas, "ADUnlockItemUI")
    title(panel, "Locked item")
    close_button(screen, panel)
    panel.add(Node("lock", corner((0.5, 0.5), (0, 50), (72, 72)),
                   [image("UI_Lock", raycast=False, preserve=True)]))
    panel.add(Node("message", corner((0.5, 0.5), (0, -28), (480, 70)),
                   [text("Watch a video to unlock this item", 28)]))
    # The code arms the watch button for each item it opens for.
    watch = panel.add(Node("btn", corner((0.5, 0), (0, 36), (300, 80)),
                           [image("UI_BtnWatch"), {"type": "Button"}]))
    watch.add(Node("badge", corner((0, 0.5), (20, 0), (60, 40)),
                   [image("UI_AdBadge", raycast=False, preserve=True)]))
    watch.add(Node("label", corner((1, 0.5), (-20, 0), (190, 64)),
                   [text("Watch", 34, align="MiddleRight", bold=True)]))
    screen.components.insert(0, {"type": "ADUnlockItemUI", "allUI": Ref(panel), "bg": Ref(bg),
                                 "btn": Ref(watch)})
    return screen


def toast_template():
    """A message strip across the middle of the play field, clear of the buttons; it takes no
    taps."""
    root = Node("UI_Toast", corner((0.5, 0.5), (0, 40), (760, 72)),
                [{"type": "CanvasGroup", "blocksRaycasts": False}])
    strip = root.add(Node("allUI", stretch(), [image("UI_ToastBG", raycast=False)]))
    msg = strip.add(Node("msg", stretch(20, 4, 20, 4), [text("", 30, bold=True)]))
    root.components.append({"type": "ToastUI", "allUI": Ref(strip), "bg": Ref(root),
                            "msg": Ref(msg)})
    return root.json(root)
