#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace ragdoll {

// One lasting paint splat: when it starts it shows one of `sprites` at random, drawn above the
// limbs, at a random size (0.5 to 1.5 times the template's) and a random turn.
class ColorSplat : public engine::Component {
public:
    static constexpr int kSortingOrder = 5;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.5f;

    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
};

}  // namespace ragdoll
