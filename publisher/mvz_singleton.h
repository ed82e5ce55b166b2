#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace publisher {

// Base of a component that exists once per process. T names its host object with
// `static constexpr std::string_view kTypeName`. Main thread only.
template <class T>
class MVZSingleton : public engine::Component {
public:
    // The live instance: the one found or made before, else the first T in the current scene, else
    // a new one on a persistent object of its own. Null only without a current scene.
    static T* Instance();

    // Runs when a T component is created.
    void Awake() override { OnInstanceCreate(); }

protected:
    virtual void OnInstanceCreate() {}

private:
    static inline engine::Ref<T> instance_;
};

template <class T>
T* MVZSingleton<T>::Instance() {
    if (T* live = instance_.get()) return live;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Error(engine::Str(T::kTypeName, ": no scene to host the instance"));
        return nullptr;
    }
    // An instance found in a scene stays where it is; only one made here is kept across loads.
    if (T* found = scene->FindObjectOfType<T>()) {
        instance_ = found;
        return found;
    }
    engine::GameObject* host = scene->CreateGameObject(std::string(T::kTypeName));
    T* created = host->template AddComponent<T>();
    instance_ = created;
    scene->DontDestroyOnLoad(host);
    return created;
}

}  // namespace publisher
