#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

// Shows a touch stick's last outputs in a label, for sample screens: the scene binds the stick's
// UpdateHorizontal, UpdateVertical and UpdateAngle to the setters by name.
class StickReadout : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    float horizontal = 0;
    float vertical = 0;
    float angle = 0;

    void SetHorizontal(float value);
    void SetVertical(float value);
    void SetAngle(float value);

    // "H 0.50   V -0.25   Angle 90"
    std::string Line() const;

    void Start() override;

private:
    void Show();
};

}  // namespace game
