/*
 * Schedules the removal in Awake; the delayed action holds a Ref, so an object already gone is
 * skipped.
 */
#include "game/core/auto_destroy.h"

#include "engine/core/scene.h"
#include "game/core/extend_fun.h"

namespace game {

void AutoDestroy::Awake() {
    engine::Ref<engine::GameObject> self(gameObject());
    ExtendFun::DelayDoSecond(this, time, [self] {
        if (engine::GameObject* go = self.get()) go->scene()->Destroy(go);
    });
}

}  // namespace game
