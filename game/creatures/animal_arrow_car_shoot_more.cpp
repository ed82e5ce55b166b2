#include "game/creatures/animal_arrow_car_shoot_more.h"

#include <string>

#include "game/core/extend_fun.h"

namespace game {

namespace {

constexpr float kVolleySpacing = 0.2f;

}  // namespace

void Animal_ArrowCarShootMore::Fire() {
    engine::Ref<Animal_ArrowCarShootMore> self(this);
    for (size_t i = 0; i < fireNode.size(); ++i) {
        ExtendFun::DelayDoSecond(this, kVolleySpacing * static_cast<float>(i), [self, i] {
            if (Animal_ArrowCarShootMore* vehicle = self.get()) vehicle->ShootFrom(i);
        });
    }
}

void Animal_ArrowCarShootMore::FireAtTarget() {
    if (fireNode.empty()) {
        // The cool-down has restarted; there is nothing to fire from.
        Report("no fire nodes: the volley is skipped");
        return;
    }
    // A Player cart announces its volley with one more firing sound.
    if (from == From::Player) PlayFireSound();
    Fire();
}

void Animal_ArrowCarShootMore::ShootFrom(size_t index) {
    engine::Transform* node = index < fireNode.size() ? fireNode[index].get() : nullptr;
    const engine::Template* tpl = ReadyToLaunch(node, "fire node " + std::to_string(index));
    if (!tpl) return;
    PlayFireSound();
    PlayFireEffect(false);
    Launch(node, *tpl, from);
}

}  // namespace game
