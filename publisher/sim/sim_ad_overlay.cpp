/*
 * Polls the installed service every frame: an active ad is copied into local state, counted down,
 * then finished through the service. Attaching is what makes the service hold ads open for this
 * component, and attached_ keeps one enabled overlay from being counted twice.
 */
#include "publisher/sim/sim_ad_overlay.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace publisher::sim {

SimAdOverlay* SimAdOverlay::Create(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("SimAdOverlay");
    SimAdOverlay* overlay = object->AddComponent<SimAdOverlay>();
    scene.DontDestroyOnLoad(object);
    return overlay;
}

void SimAdOverlay::OnEnable() {
    if (auto service = SimPublisherService::Installed()) {
        service->SetOverlayAttached(true);
        attached_ = true;
    }
}

void SimAdOverlay::OnDisable() {
    shown_ = false;
    remaining_ = 0;
    if (!attached_) return;
    attached_ = false;
    if (auto service = SimPublisherService::Installed()) service->SetOverlayAttached(false);
}

void SimAdOverlay::Update() {
    auto service = SimPublisherService::Installed();
    if (!service) {
        shown_ = false;
        return;
    }
    // OnEnable may have run before a service was installed, so attaching is tried again here.
    if (!attached_) {
        service->SetOverlayAttached(true);
        attached_ = true;
    }
    if (!shown_) {
        std::optional<SimAd> ad = service->ActiveAd();
        if (!ad) return;
        shown_ = true;
        kind_ = ad->kind;
        position_ = ad->position;
        // The countdown begins on the next update: 1.5 seconds at 0.5 per frame ends on the third
        // one.
        remaining_ = seconds;
        return;
    }
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ > 0) return;
    remaining_ = 0;
    shown_ = false;
    service->FinishActiveAd();
}

}  // namespace publisher::sim
