/*
 * Keeps the stick's last three values and rewrites the whole label whenever one arrives.
 */
#include "game/ui/stick_readout.h"

#include <cstdio>

namespace game {

void StickReadout::Start() {
    // Shows the initial values before the stick has reported anything.
    Show();
}

void StickReadout::SetHorizontal(float value) {
    horizontal = value;
    Show();
}

void StickReadout::SetVertical(float value) {
    vertical = value;
    Show();
}

void StickReadout::SetAngle(float value) {
    angle = value;
    Show();
}

std::string StickReadout::Line() const {
    // snprintf cuts a longer line to fit and still ends it with a null.
    char line[96];
    // +0.0f turns a negative zero into a plain zero.
    std::snprintf(line, sizeof line, "H %.2f   V %.2f   Angle %.0f", horizontal + 0.0f,
                  vertical + 0.0f, angle + 0.0f);
    return line;
}

void StickReadout::Show() {
    if (label) label->SetText(Line());
}

}  // namespace game
