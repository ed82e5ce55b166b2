#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
// Defined by the physics module; the contact callbacks below take them by reference.
class Collider2D;
struct Collision2D;

// Base of every behaviour. Override only what you need; the scene calls the hooks in a fixed order
// (creation order within a phase). Pointer events come through the handler interfaces of the UI
// module (engine/ui/pointer_handlers.h).
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Scene* scene() const;
    const std::string& Name() const override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Destroy (without a delay) was called on it, its object or an ancestor: from then on it gets
    // no callbacks and its routines do not resume, though it stays readable to the end of the
    // frame.
    bool IsBeingDestroyed() const;
    // Start has run on it (it runs before the component's first Update).
    bool hasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine hosted by this component; it runs up to its first wait before this returns.
    // It dies when this component is destroyed or its object is deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Lifecycle hooks. The base's step and frame hooks (FixedUpdate, Update, LateUpdate) tell the
    // scene that the component takes no part in that phase, so it is not called there again: an
    // override never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { skippedPhases_ |= kSkipsFixedUpdate; }
    virtual void Update() { skippedPhases_ |= kSkipsUpdate; }
    virtual void LateUpdate() { skippedPhases_ |= kSkipsLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact hooks, raised after the physics step on the collider's object and its body's object.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class TemplateBuilder;
    friend class TemplateWriter;

    static constexpr uint8_t kSkipsFixedUpdate = 1;
    static constexpr uint8_t kSkipsUpdate = 2;
    static constexpr uint8_t kSkipsLateUpdate = 4;

    GameObject* gameObject_ = nullptr;
    uint8_t skippedPhases_ = 0;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
};

}  // namespace engine

// Template members of Component are defined at the end of game_object.h.
#include "engine/core/game_object.h"
