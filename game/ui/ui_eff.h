#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"

namespace game {

// A frame-by-frame sprite effect on one UI image: PlayEff shows the frames once, each for
// kFrameSeconds, and hides the image after the last. The image stays hidden until then.
class UIEff : public engine::Component {
public:
    static constexpr float kFrameSeconds = 0.08f;

    std::vector<std::shared_ptr<engine::Sprite>> allIma;
    engine::Ref<engine::Image> ima;

    // Starts the frames over from the first; a run still playing stops where it is.
    void PlayEff();

    void Awake() override;
    void OnDestroy() override;

private:
    // Null image when played: says so once, naming the object.
    bool HasImage();

    engine::Sequence flipSequence;
    bool warned_ = false;
};

}  // namespace game
