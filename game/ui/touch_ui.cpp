#include "game/ui/touch_ui.h"

namespace game {

void TouchUI::OnPointerDown(const engine::PointerEventData& data) {
    if (touchOn) touchOn(true, data);
}

void TouchUI::OnPointerUp(const engine::PointerEventData& data) {
    if (touchOn) touchOn(false, data);
}

}  // namespace game
