#pragma once

namespace game {

// The screen widgets scenes may carry: frame effects, animated buttons, the pointer-event
// forwarder, the touch stick and its readout.
void RegisterWidgetComponents();

}  // namespace game
