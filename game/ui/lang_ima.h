#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

// An image that shows one of two sprites by the game's language (GameSet::GetLan), chosen once
// when it starts and sized to the sprite's native size; a later change of language keeps it.
class LangIma : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> CNIma;
    std::shared_ptr<engine::Sprite> ENIma;

    void Start() override;

private:
    engine::Ref<engine::Image> image;
};

}  // namespace game
