#include "game/ui/ui_eff.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void UIEff::Awake() {
    // No image yet is not a fault until something plays the effect.
    if (ima) ima->SetEnabled(false);
}

void UIEff::OnDestroy() {
    const bool playing = flipSequence.IsActive();
    flipSequence.Kill();
    // Stopped part way, the run would leave its image showing a middle frame for good.
    if (playing && ima) ima->SetEnabled(false);
}

bool UIEff::HasImage() {
    if (ima) return true;
    if (!warned_)
        engine::Log::Error("UIEff on '" + gameObject()->name() + "': no image (ima) to play on");
    warned_ = true;
    return false;
}

void UIEff::PlayEff() {
    // The old run's remaining steps must never run: they would hide or change the new one.
    flipSequence.Kill();
    if (!HasImage()) return;
    engine::Ref<engine::Image> image = ima;
    engine::Sequence sequence = engine::Sequence::Create(gameObject()->scene());
    // Bound to the image: the steps end quietly when it is destroyed.
    sequence.SetTarget(image);
    sequence.AppendCallback([image] {
        if (image) image->SetEnabled(true);
    });
    for (const std::shared_ptr<engine::Sprite>& frame : allIma) {
        sequence.AppendCallback([image, frame] {
            if (image) image->sprite = frame;
        });
        sequence.AppendInterval(kFrameSeconds);
    }
    sequence.AppendCallback([image] {
        if (image) image->SetEnabled(false);
    });
    flipSequence = sequence;
}

}  // namespace game
