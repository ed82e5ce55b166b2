#pragma once

#include <string>

#include "engine/core/component.h"
#include "publisher/sim/sim_publisher_service.h"

namespace engine {
class Scene;
}

namespace publisher::sim {

// The desktop stand-in for a full-screen ad: while it is enabled, an ad the simulated service
// shows stays open for `seconds` of real time (it runs while the game is paused), then closes and
// its results are sent. It only keeps state; a renderer draws it from shown(), kind(),
// remaining() and position().
class SimAdOverlay : public engine::Component {
public:
    float seconds = 1.5f;

    // A persistent overlay object in `scene`.
    static SimAdOverlay* Create(engine::Scene& scene);

    bool shown() const { return shown_; }
    SimAdKind kind() const { return kind_; }
    float remaining() const { return remaining_; }
    const std::string& position() const { return position_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool attached_ = false;
    bool shown_ = false;
    SimAdKind kind_ = SimAdKind::Interstitial;
    float remaining_ = 0;
    std::string position_;
};

}  // namespace publisher::sim
