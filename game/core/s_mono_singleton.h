#pragma once

#include "engine/core/scene.h"

namespace game {

// Base of a component whose first instance in the scene is the global one: later instances remove
// their own object when they are created. The instance lives with its scene.
template <class T>
class S_MonoSingleton : public engine::Component {
public:
    // Null until an instance has been created, and again once it is destroyed.
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        if (T* other = instance_.get(); other && other != static_cast<T*>(this)) {
            scene()->Destroy(gameObject());
            return;
        }
        instance_.Reset(static_cast<T*>(this));
        BecameInstance();
        Initialize();
    }
    void OnDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.Reset();
    }

    virtual void Initialize() {}

protected:
    // Hook for O_MonoSingleton, run before Initialize.
    virtual void BecameInstance() {}

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
