"""The first-launch tutorial's overlay (Canvas/TeachUI), drawn above the in-game and game-over
screens.

The overlay's root takes every tap that reaches it, so while a step waits nothing but the
spotlight's button answers. The spotlight `lookAt` is a rectangle with four dark edges reaching
far outside it: its inside is the hole, so shrinking it from 5000 x 5000 (wider than any window)
to 200 x 200 (wider where the target is) darkens everything but the target. `btn` sits at the
hole's centre and each step gives it the hole's final size, so a tap on the spotlight hits it even
while the hole still shrinks. The hand points left, its fingertip
just right of the target, so it stays in view at every edge of the window.
"""

import screens as s

LOOK_FROM = 5000
SPOT = 200  # until a step sizes it
EDGE = 8000
SHADE = "#000000a8"
BOX_W, BOX_H = 860, 96
BOX_Y = -262
HAND_W, HAND_H = 72, 96
# The fingertip in the hand sprite, as a fraction of its size from the bottom left. It sits a
# little right of and below the target's centre (HAND_AT), so the hand stays in the window at the
# top and bottom edges: at the exit button in the top corner its top keeps clear of the window's
# edge and its bottom of the side panel under it.
FINGERTIP = (0.3, 0.95)
HAND_AT = (24, -24)


class _Turned(s.Node):
    """A node whose transform is turned by `rotation` degrees about its pivot."""

    def __init__(self, name, rect, components, rotation):
        super().__init__(name, rect, components)
        self.rotation = rotation

    def json(self, base):
        out = super().json(base)
        out["transform"] = {"rotation": [0, 0, self.rotation]}
        return out


def _spotlight(holder):
    frame = holder.add(s.Node("lookAt", s.corner((0.5, 0.5), (0, 0), (LOOK_FROM, LOOK_FROM))))
    shade = [s.image(color=SHADE, raycast=False)]
    frame.add(s.Node("edgeTop", s.rect((0, 1), (1, 1), (0.5, 0), (0, 0), (2 * EDGE, EDGE)),
                     list(shade)))
    frame.add(s.Node("edgeBottom", s.rect((0, 0), (1, 0), (0.5, 1), (0, 0), (2 * EDGE, EDGE)),
                     list(shade)))
    frame.add(s.Node("edgeLeft", s.rect((0, 0), (0, 1), (1, 0.5), (0, 0), (EDGE, 0)),
                     list(shade)))
    frame.add(s.Node("edgeRight", s.rect((1, 0), (1, 1), (0, 0.5), (0, 0), (EDGE, 0)),
                     list(shade)))
    frame.add(s.Node("ring", s.stretch(), [s.image("UI_EntrySelect", raycast=False)]))
    btn = frame.add(s.Node("btn", s.corner((0.5, 0.5), (0, 0), (SPOT, SPOT)),
                           [s.image(color="#00000000"), {"type": "Button"}]))
    return frame, btn


def teach_ui(canvas):
    screen = s.Node("TeachUI", s.stretch(),
                    [s.image(color="#00000000"), {"type": "CanvasGroup"}], active=False)
    canvas.add(screen)

    look_node = screen.add(s.Node("lookAtNode", s.stretch(), active=False))
    look_at, btn = _spotlight(look_node)

    hand = screen.add(s.Node("Hand", s.corner((0.5, 0.5), (0, 0), (0, 0)), active=False))
    hand.add(_Turned("image", s.rect((0.5, 0.5), (0.5, 0.5), FINGERTIP, HAND_AT,
                                     (HAND_W, HAND_H)),
                     [s.image("UI_Hand", raycast=False, preserve=True)], 90))

    top_pos = screen.add(s.Node("topPos", s.corner((0.5, 1), (0, BOX_Y), (10, 10),
                                                   pivot=(0.5, 0.5))))
    bottom_pos = screen.add(s.Node("bottomPos", s.corner(
        (0.5, 0), (0, s.PICKER_H + 70), (10, 10), pivot=(0.5, 0.5))))
    box = screen.add(s.Node("TipsNode", s.corner((0.5, 1), (0, BOX_Y), (BOX_W, BOX_H),
                                                 pivot=(0.5, 0.5)),
                            [s.image(color="#141c28e8", raycast=False)], active=False))
    box.add(s.Node("edge", s.rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 3)),
                   [s.image(color="#ffd84a", raycast=False)]))
    tips = box.add(s.Node("tips", s.stretch(20, 6, 20, 6), [s.text("", 30, bold=True)]))

    screen.components.insert(0, {
        "type": "TeachUI", "allUI": s.Ref(box), "bg": s.Ref(screen),
        "lookAtNode": s.Ref(look_node), "lookAt": s.Ref(look_at), "Hand": s.Ref(hand),
        "btn": s.Ref(btn), "TipsNode": s.Ref(box), "tips": s.Ref(tips),
        "topPos": s.Ref(top_pos), "bottomPos": s.Ref(bottom_pos)})
    return screen
