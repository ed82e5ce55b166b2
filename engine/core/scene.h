#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"
#include "engine/core/routine.h"
#include "engine/core/scene_system.h"
#include "engine/core/time.h"
#include "engine/core/vector3.h"

namespace engine {

class Template;

// Owns the game objects, runs the frame, hosts routines and the scene systems.
// One scene is current at a time (the one most recently created or stepped).
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();
    void MakeCurrent();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }

    // Runs one frame of `deltaSeconds` (real, unscaled) time.
    void Frame(float deltaSeconds);
    bool inFrame() const { return inFrame_; }

    // Creates an empty object (active) under `parent`, or at the root.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    // Template instantiation: Awake of every new component runs before these return. Null (with an
    // Error log naming the template and the path) when the template is broken; `error` receives it.
    Ref<GameObject> Instantiate(const Template& tpl, Transform* parent = nullptr,
                                std::string* error = nullptr);
    Ref<GameObject> Instantiate(const Template& tpl, const Vector3& position,
                                const Quaternion& rotation, Transform* parent = nullptr,
                                std::string* error = nullptr);
    // Clones a live object and its children (registered fields; references inside the tree are
    // remapped to the copies).
    Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr,
                                std::string* error = nullptr);

    // Templates named by other templates ("template": "Name") are resolved through this.
    using TemplateResolver = std::function<std::shared_ptr<const Template>(const std::string&)>;
    void SetTemplateResolver(TemplateResolver resolver) { resolver_ = std::move(resolver); }
    const TemplateResolver& templateResolver() const { return resolver_; }

    // Deferred destruction at the end of the frame (or `delay` scaled seconds later). Repeats are
    // harmless. Destroying a transform is refused.
    void Destroy(Object* object, float delay = 0);
    // Destroys at once, outside the frame's callbacks (tests, scene teardown).
    void DestroyImmediate(Object* object);
    // Whether a Destroy without a delay waits for the end of the frame.
    bool HasPendingDestroys() const { return destroyPending_; }
    // Roots marked so survive LoadScene.
    void DontDestroyOnLoad(GameObject* root);
    // Builds the scene template's roots, then destroys every root not kept by DontDestroyOnLoad and
    // puts the new ones in their place. A broken template changes nothing: false, with an Error log
    // naming the template and the path, and `error` set. Inside a frame the template is checked at
    // once and swapped in at the end of the frame.
    bool LoadScene(std::shared_ptr<const Template> sceneTemplate, std::string* error = nullptr);

    // Lookups.
    const std::vector<Transform*>& roots() const { return roots_; }
    // "Canvas/GameUI/FightBtn" from the roots; null when missing.
    GameObject* Find(std::string_view path) const;
    // Active objects with that name, in creation order.
    std::vector<GameObject*> FindAllByName(std::string_view name,
                                           bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    size_t ObjectCount() const;

    // Scene systems, created on first request.
    template <class S>
    S& GetSystem();
    template <class S>
    S* FindSystem() const;

    // Internal hooks used by GameObject, Component and Transform.
    void OnComponentAdded(Component* component);
    void OnActiveChanged(GameObject* object);
    void OnEnabledChanged(Component* component);
    void OnParentChanged(Transform* transform, Transform* oldParent);

private:
    friend class TemplateBuilder;
    Ref<GameObject> Build(const nlohmann::json& root, const std::string& templateName,
                          Transform* parent, const Vector3* position, const Quaternion* rotation,
                          std::string* error);

    struct PendingDestroy {
        Ref<Object> target;
        Ticks due;  // negative: end of the current frame
    };
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<SceneSystem> system;
    };

    GameObject* NewObject(std::string name);
    void Adopt(GameObject* object, Transform* parent);
    void Attach(GameObject* object, Transform* parent);
    void RegisterTree(GameObject* object);
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object);
    void RefreshActive(GameObject* object);
    void EnterComponent(Component* component);
    void LeaveComponent(Component* component);
    void RunStarts();
    template <class Fn>
    void ForEachRunning(std::vector<Component*>& phase, uint8_t skipBit, Fn&& fn);
    // Every component joins the three phase lists; one whose base hook ran leaves that list.
    void TrackPhases(Component* c);
    void FixedStep();
    void MarkPendingDestroy(Object* object);
    // IsBeingDestroyed, without touching the component's object while no destroy waits (asked of
    // every component in every phase).
    bool Leaving(const Component* c) const {
        return destroyPending_ ? c->IsBeingDestroyed() : c->IsDestroying();
    }
    void ProcessDestroyQueue(bool endOfFrame);
    void DestroyNow(Object* object);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void CompactLists();
    bool LoadPendingScene(std::string* error = nullptr);
    void DestroySceneRoots();
    // Builds the template's roots outside the scene; false (nothing changed) when it is broken.
    // Then, unless `checkOnly`, runs `beforeAttach` and makes the new roots part of the scene.
    bool InstantiateSceneRoots(const Template& sceneTemplate, bool checkOnly,
                               const std::function<void()>& beforeAttach, std::string* error);
    template <class Fn>
    void ForEachSystem(Fn&& fn);

    Clock clock_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
    std::vector<Component*> components_;                // creation order; null once destroyed
    // Those that may take each phase, in creation order.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStarts_;
    std::vector<Transform*> roots_;
    std::vector<GameObject*> persistentRoots_;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<SystemEntry> systems_;
    std::shared_ptr<const Template> pendingScene_;
    TemplateResolver resolver_;
    bool inFrame_ = false;
    bool needsCompact_ = false;
    bool componentsDestroyed_ = false;
    bool warnedBadDelta_ = false;
    // Some Destroy without a delay waits for the end of the frame: only then must the objects'
    // ancestors be looked up to know whether they are being destroyed.
    bool destroyPending_ = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (!c || (!includeInactive && !c->gameObject()->activeInHierarchy())) continue;
        if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (!c || (!includeInactive && !c->gameObject()->activeInHierarchy())) continue;
        if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class S>
S& Scene::GetSystem() {
    if (S* s = FindSystem<S>()) return *s;
    std::unique_ptr<S> created;
    if constexpr (std::is_constructible_v<S, Scene&>) {
        created = std::make_unique<S>(*this);
    } else {
        created = std::make_unique<S>();
    }
    S* raw = created.get();
    systems_.push_back({std::type_index(typeid(S)), std::move(created)});
    return *raw;
}

template <class S>
S* Scene::FindSystem() const {
    for (const auto& e : systems_)
        if (e.type == std::type_index(typeid(S))) return static_cast<S*>(e.system.get());
    return nullptr;
}

// Shorthands on the current scene.
inline void Destroy(Object* object, float delay = 0) {
    if (Scene* s = Scene::Current()) s->Destroy(object, delay);
}
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    Destroy(ref.get(), delay);
}

}  // namespace engine
