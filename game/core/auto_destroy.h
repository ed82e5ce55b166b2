#pragma once

#include "engine/core/component.h"

namespace game {

// Removes its object `time` seconds (scaled game time) after the object is created.
class AutoDestroy : public engine::Component {
public:
    float time = 0;

    void Awake() override;
};

}  // namespace game
