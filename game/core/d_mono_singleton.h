#pragma once

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/game_const.h"

namespace game {

// Base of a component with one global instance that makes itself on first use, on an object of
// its own that survives scene loads. T is the deriving type: class Loader :
// D_MonoSingleton<Loader>.
template <class T>
class D_MonoSingleton : public engine::Component {
public:
    // The instance, made in the current scene when there is none (or it was destroyed). Null only
    // when no scene exists.
    static T* Instance();

    void Awake() override { Initialize(); }
    void OnDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.Reset();
        Dispose();
    }

    virtual void Dispose() {}
    virtual void Initialize() {}

private:
    static inline engine::Ref<T> instance_;
};

template <class T>
T* D_MonoSingleton<T>::Instance() {
    if (T* live = instance_.get()) return live;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Error("no scene to hold the " + engine::ComponentRegistry::NameOf(typeid(T)) +
                           " instance");
        return nullptr;
    }
    std::string name(GameConst::kSingletonPrefix);
    name += engine::ComponentRegistry::NameOf(typeid(T));
    engine::GameObject* holder = scene->CreateGameObject(std::move(name));
    scene->DontDestroyOnLoad(holder);
    holder->transform()->SetLocalPosition(engine::Vector3());
    holder->transform()->SetLocalEulerAngles(engine::Vector3());
    holder->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    T* created = holder->AddComponent<T>();
    instance_.Reset(created);
    return created;
}

}  // namespace game
