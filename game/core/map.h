#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector3.h"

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

    // `at` with x brought within left..right and y within bottom..top (z kept): below the low
    // marker gives the low one, else above the high marker gives the high one. A side whose
    // marker is missing stays open.
    engine::Vector3 ClampInside(engine::Vector3 at) const;
};

}  // namespace game
