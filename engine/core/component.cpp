/*
 * Gives a component access to its object's transform, scene and name, and forwards enabling and
 * routine requests to the scene. The accessors work through gameObject_ and tolerate a component
 * that has no object yet.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

Scene* Component::scene() const {
    return gameObject_ ? gameObject_->scene() : nullptr;
}

const std::string& Component::Name() const {
    // The result is a reference, so a component without an object needs a string that outlives the
    // call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
    // Setting the current value again must not notify the scene a second time.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Outside a scene only the flag changes.
    if (gameObject_ && gameObject_->inScene()) gameObject_->scene()->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::IsBeingDestroyed() const {
    return IsDestroying() || (gameObject_ && gameObject_->IsBeingDestroyed());
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !IsAlive()) {
        // A routine cannot outlive a host that is not running.
        Log::Warning(Str("routine not started: '", Name(), "' is inactive"));
        // Zero tells the caller that nothing was started.
        return 0;
    }
    if (IsBeingDestroyed()) {
        Log::Warning(Str("routine not started: '", Name(), "' is being destroyed"));
        return 0;
    }
    return scene()->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (Scene* s = scene()) s->routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (Scene* s = scene()) s->routines().StopAll(this);
}

}  // namespace engine
