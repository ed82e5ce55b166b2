#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

// At the root of every map template: the markers that bound what the camera may show, and the
// centre marker that splits the field between the Player (left) and Enemy (right) halves.
class Map : public engine::Component {
public:
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> right;
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> bottom;
    engine::Ref<engine::Transform> touchCenter;
};

}  // namespace game
