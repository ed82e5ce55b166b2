/*
 * Owns the game objects and takes them through each frame: clock, input, Starts, fixed steps,
 * Update, routines, tweens, animators, LateUpdate, rendering, destruction and a pending scene
 * load, in that order. Attach registers an object tree and RefreshActive then fires its Awake and
 * OnEnable callbacks; destruction marks objects dead and leaves freeing them to CompactLists.
 * objects_ holds the ownership, while roots_, components_, the phase lists and pendingStarts_ are
 * raw pointers that must be pruned before their targets are freed. Callbacks can change these
 * lists in the middle of a loop, which is why many loops use indices or copies.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/template.h"

namespace engine {

namespace {
Scene* currentScene = nullptr;
// Guards against OnDestroy handlers that keep destroying forever.
constexpr int kMaxDestroyPasses = 64;
}  // namespace

Scene::Scene() {
    MakeCurrent();
}

Scene::~Scene() {
    // Teardown: no callbacks into half-destroyed objects; just stop routines and drop everything.
    routines_.StopEverything();
    // Everything is marked dead before the first object is freed, so a Ref tested in some
    // destructor already reads as null, whatever the order of destruction.
    for (auto& o : objects_)
        if (o) o->MarkDead();
    for (Component* c : components_)
        if (c) c->MarkDead();
    objects_.clear();
    systems_.clear();
    // Another scene may have become current since; its clock must stay in place. If this one is
    // current, Time must let go of clock_ before it dies with the scene.
    if (currentScene == this) {
        currentScene = nullptr;
        Time::SetCurrent(nullptr);
    }
}

Scene* Scene::Current() {
    return currentScene;
}

// Scene and clock switch together. Frame calls this too, so callbacks of a running scene see their
// own scene and time even when several scenes exist.
void Scene::MakeCurrent() {
    currentScene = this;
    Time::SetCurrent(&clock_);
}

// Destroyed objects still count until CompactLists frees them.
size_t Scene::ObjectCount() const {
    size_t n = 0;
    for (const auto& o : objects_)
        if (o) ++n;
    return n;
}

// The new object is owned at once but is neither a root nor registered: it takes no part in phases
// or activation until Attach and RefreshActive have run.
GameObject* Scene::NewObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    GameObject* object = NewObject(std::move(name));
    Adopt(object, parent);
    return object;
}

// inScene_ is what lets OnParentChanged act on an object; until it is set here, reparenting leaves
// roots_ and activation alone.
void Scene::RegisterTree(GameObject* object) {
    object->inScene_ = true;
    for (auto& c : object->components_) {
        components_.push_back(c.get());
        TrackPhases(c.get());
    }
    for (Transform* child : object->transform_->children_) RegisterTree(child->gameObject());
}

// Makes a built object (and its subtree) part of the scene, without activation callbacks yet.
void Scene::Attach(GameObject* object, Transform* parent) {
    RegisterTree(object);
    Transform* t = object->transform_;
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        t->MarkDirty();
    } else {
        roots_.push_back(t);
    }
}

// The whole subtree is linked and registered before the first callback, so an Awake can already
// reach its parent and children.
void Scene::Adopt(GameObject* object, Transform* parent) {
    Attach(object, parent);
    RefreshActive(object);
}

// Recomputes the state from activeSelf_ and the parent. Both walks return at once when the object
// is already in the wanted state, so a repeated call fires no second round of callbacks.
void Scene::RefreshActive(GameObject* object) {
    Transform* parent = object->transform_->parent_;
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    bool active = object->activeSelf_ && parentActive;
    if (active) {
        ActivateTree(object);
    } else {
        DeactivateTree(object);
    }
}

void Scene::ActivateTree(GameObject* object) {
    // An object with activeSelf_ off stops the walk for its whole subtree: under an activated A,
    // an inactive B keeps its own child C inactive even if C's activeSelf_ is on.
    if (object->activeInHierarchy_ || !object->activeSelf_ || object->IsDestroying()) return;
    object->activeInHierarchy_ = true;
    // Index loops: callbacks may add components and children while we walk.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        if (!object->activeInHierarchy_) return;  // a callback deactivated it again
        EnterComponent(object->components_[i].get());
    }
    for (size_t i = 0; i < object->transform_->children_.size(); ++i) {
        if (!object->activeInHierarchy_) return;
        ActivateTree(object->transform_->children_[i]->gameObject());
    }
}

void Scene::DeactivateTree(GameObject* object) {
    if (!object->activeInHierarchy_) return;
    // Cleared before the callbacks, so an OnDisable that deactivates the same object again returns
    // at the check above.
    object->activeInHierarchy_ = false;
    for (size_t i = 0; i < object->components_.size(); ++i)
        LeaveComponent(object->components_[i].get());
    for (size_t i = 0; i < object->transform_->children_.size(); ++i)
        DeactivateTree(object->transform_->children_[i]->gameObject());
}

// Brings a component to life in the order Awake, OnEnable, queued Start. Each flag is set before
// its callback runs, so a callback that toggles the object and re-enters here does not repeat it.
// Awake runs once, even for a disabled component.
void Scene::EnterComponent(Component* c) {
    if (!c->IsAlive()) return;
    if (!c->awakened_) {
        c->awakened_ = true;
        c->Awake();
    }
    // Tested after Awake because Awake may have disabled the component or deactivated its object.
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject_->activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
    // Queued even while disabled: RunStarts holds it back until OnEnable has been called.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.push_back(c);
    }
}

void Scene::LeaveComponent(Component* c) {
    // OnDisable runs only to match an earlier OnEnable, so a component that was never enabled gets
    // neither.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    routines_.StopAll(c);
}

// Each component enters all three lists at first; ForEachRunning later drops it from the phases it
// marks as skipped.
void Scene::TrackPhases(Component* c) {
    fixedUpdaters_.push_back(c);
    updaters_.push_back(c);
    lateUpdaters_.push_back(c);
}

void Scene::OnComponentAdded(Component* component) {
    components_.push_back(component);
    TrackPhases(component);
    if (component->gameObject_->activeInHierarchy_) EnterComponent(component);
}

void Scene::OnActiveChanged(GameObject* object) {
    RefreshActive(object);
}

// Before Awake, or while the object is inactive, the change is only remembered in enabled_, and
// EnterComponent applies it on activation. Unlike deactivating the object, disabling a component
// here does not stop its routines.
void Scene::OnEnabledChanged(Component* c) {
    if (!c->gameObject_->activeInHierarchy_ || !c->awakened_) return;
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStarts_.push_back(c);
        }
    } else if (!c->enabled_ && c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

// Expects transform->parent_ to hold the new parent already. Keeps roots_ to the parentless
// transforms of the scene, then refreshes activation, since the new parent may be inactive where
// the old one was active.
void Scene::OnParentChanged(Transform* transform, Transform* oldParent) {
    GameObject* object = transform->gameObject();
    if (!object->inScene_) return;
    if (!oldParent) std::erase(roots_, transform);
    if (!transform->parent_) roots_.push_back(transform);
    RefreshActive(object);
}

void Scene::RunStarts() {
    bool any = false;
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        // c is copied out because Start may add components and reallocate pendingStarts_.
        Component* c = pendingStarts_[i];
        // One being destroyed keeps waiting: it starts only if it survives (moved out of the tree).
        if (!c || !c->enabledCalled_ || Leaving(c)) continue;
        // The entry and flags are settled before Start runs, so a Start that toggles its own
        // component cannot queue it a second time.
        pendingStarts_[i] = nullptr;
        c->startQueued_ = false;
        c->started_ = true;
        c->Start();
        any = true;
    }
    if (any || !pendingStarts_.empty()) {
        // Keep the ones still waiting for activation; the loop above re-reads the size so Starts
        // that create components start them too.
        std::vector<Component*> waiting;
        for (Component* c : pendingStarts_)
            if (c && c->startQueued_ && !c->started_) waiting.push_back(c);
        pendingStarts_.swap(waiting);
    }
}

// Calls fn on each started, enabled component of one phase that is not on its way out. A component
// with skipBit set after its call leaves the list, so later frames do not visit it. Its entry is
// only nulled during the loop, as erasing there would shift the entries still to come.
template <class Fn>
void Scene::ForEachRunning(std::vector<Component*>& phase, uint8_t skipBit, Fn&& fn) {
    // Components made during the loop wait for the next one. An immediate destroy inside a phase
    // (tests only: the game destroys at the end of the frame) compacts the list under the loop;
    // re-reading the size keeps that in bounds, though a component may then miss this phase once.
    const size_t count = phase.size();
    bool skipped = false;
    for (size_t i = 0; i < count && i < phase.size(); ++i) {
        Component* c = phase[i];
        if (!c || !c->started_ || !c->enabledCalled_ || Leaving(c)) continue;
        fn(c);
        // The list may have been compacted during fn, so entry i must still be c before it is
        // cleared.
        if (i < phase.size() && phase[i] == c && (c->skippedPhases_ & skipBit)) {
            phase[i] = nullptr;
            skipped = true;
        }
    }
    if (skipped) std::erase(phase, nullptr);
}

// The size is read anew each time, so a system added during the pass is called in that same pass.
template <class Fn>
void Scene::ForEachSystem(Fn&& fn) {
    for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].system);
}

void Scene::FixedStep() {
    clock_.inFixedTimeStep = true;
    // The step time moves on before any callback. A routine that begins a FixedStep wait during
    // this step therefore records the new time, and ResumeFixed below leaves it for the next step.
    clock_.fixedTicks = AddTicks(clock_.fixedTicks, SecondsToTicks(clock_.fixedDeltaTime));
    clock_.fixedTime = clock_.fixedTicks / kTicksPerSecond;
    ForEachRunning(fixedUpdaters_, Component::kSkipsFixedUpdate,
                   [](Component* c) { c->FixedUpdate(); });
    ForEachSystem([this](SceneSystem& s) { s.FixedStep(*this); });
    routines_.ResumeFixed(clock_);
    clock_.inFixedTimeStep = false;
}

void Scene::Frame(float deltaSeconds) {
    MakeCurrent();
    inFrame_ = true;
    Clock& c = clock_;
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0) {
        // A broken platform clock must not wreck the game clock (a NaN would stop every fixed
        // step for good): the frame takes no time.
        if (!warnedBadDelta_)
            Log::Warning(Str("frame time ", deltaSeconds,
                             " s is not finite or is negative; taken as 0 (reported once)"));
        warnedBadDelta_ = true;
        deltaSeconds = 0;
    }
    // The cap bounds how much game time, and so how many fixed steps, one slow frame can bring.
    // With a maximumDeltaTime of 0.1, a 2 s hitch moves the unscaled clock by 0.1 s, while
    // realtimeSinceStartup gains the full 2 s.
    float unscaled = std::min(deltaSeconds, c.maximumDeltaTime);
    c.unscaledDeltaTime = unscaled;
    c.deltaTime = unscaled * c.timeScale;
    if (!std::isfinite(c.deltaTime)) c.deltaTime = 0;  // an infinite time scale times 0
    c.realtimeSinceStartup += deltaSeconds;
    // The same tick count feeds the game clock and the fixed-step accumulator, so the two cannot
    // drift apart through rounding.
    const Ticks deltaTicks = SecondsToTicks(c.deltaTime);
    c.unscaledTicks = AddTicks(c.unscaledTicks, SecondsToTicks(unscaled));
    c.timeTicks = AddTicks(c.timeTicks, deltaTicks);
    c.unscaledTime = c.unscaledTicks / kTicksPerSecond;
    c.time = c.timeTicks / kTicksPerSecond;
    ++c.frameCount;

    ForEachSystem([this](SceneSystem& s) { s.Input(*this); });
    RunStarts();

    c.fixedAccumulatorTicks = AddTicks(c.fixedAccumulatorTicks, deltaTicks);
    const Ticks stepTicks = SecondsToTicks(c.fixedDeltaTime);
    // Time short of a full step carries over: with steps of 0.02 s, a 0.05 s frame runs two and
    // keeps 0.01 s for the next frame. A step of zero ticks would never drain the accumulator,
    // hence the first test.
    while (stepTicks > 0 && c.fixedAccumulatorTicks >= stepTicks) {
        c.fixedAccumulatorTicks -= stepTicks;
        FixedStep();
        // Components created in this step get their Start before the next step's FixedUpdate.
        RunStarts();
    }

    RunStarts();
    ForEachRunning(updaters_, Component::kSkipsUpdate, [](Component* comp) { comp->Update(); });
    routines_.ResumeFrame(c);
    ForEachSystem([this](SceneSystem& s) { s.Tweens(*this); });
    ForEachSystem([this](SceneSystem& s) { s.Animators(*this); });
    ForEachRunning(lateUpdaters_, Component::kSkipsLateUpdate,
                   [](Component* comp) { comp->LateUpdate(); });
    ForEachSystem([this](SceneSystem& s) { s.Render(*this); });
    ForEachSystem([this](SceneSystem& s) { s.PostRender(*this); });
    ProcessDestroyQueue(true);
    // Cleared before the load, so a LoadScene called from the new scene's callbacks or from
    // EndOfFrame takes effect at once instead of being deferred.
    inFrame_ = false;
    LoadPendingScene();
    ForEachSystem([this](SceneSystem& s) { s.EndOfFrame(*this); });
}

void Scene::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error(
            Str("cannot destroy the transform of '", object->Name(), "'; destroy the object"));
        return;
    }
    // -1 means the end of this frame. A delay counts in scaled game time, so it does not run down
    // while the time scale is 0.
    Ticks due = delay > 0 ? AddTicks(clock_.timeTicks, SecondsToTicks(delay)) : -1;
    if (object->queuedForDestroy_) {
        for (auto& pending : destroyQueue_) {
            if (pending.target.get() == object) {
                // The earliest request wins: an entry due at tick 500 moves to 300 when asked for
                // 300, stays at 300 when asked for 400, and becomes -1 on a call without delay.
                if (due < 0 || (pending.due >= 0 && due < pending.due)) pending.due = due;
                if (due < 0) MarkPendingDestroy(object);
                return;
            }
        }
    }
    object->queuedForDestroy_ = true;
    // A delayed target is not marked yet and goes on running until its time comes.
    if (due < 0) MarkPendingDestroy(object);
    destroyQueue_.push_back({Ref<Object>(object), due});
}

void Scene::MarkPendingDestroy(Object* object) {
    object->MarkDestroying();
    destroyPending_ = true;
}

// Runs the callbacks and frees the memory before returning, so raw pointers to the object or its
// parts must not be used afterwards.
void Scene::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (dynamic_cast<Transform*>(object)) return;
    object->MarkDestroying();
    DestroyNow(object);
    CompactLists();
}

// Each pass first collects what is due and only then destroys it, because OnDestroy handlers may
// call Destroy and grow destroyQueue_. What they add without a delay is handled by the next pass,
// still in this frame.
void Scene::ProcessDestroyQueue(bool endOfFrame) {
    for (int pass = 0; pass < kMaxDestroyPasses && !destroyQueue_.empty(); ++pass) {
        std::vector<Object*> due;
        for (auto& pending : destroyQueue_) {
            Object* target = pending.target.get();
            if (!target) {
                pending.target = nullptr;
                continue;
            }
            if (pending.due < 0 || clock_.timeTicks >= pending.due) {
                // Reset so that a later Destroy on this object makes a new entry instead of
                // searching for the one removed here.
                target->queuedForDestroy_ = false;
                due.push_back(target);
                pending.target = nullptr;
            }
        }
        std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return !p.target; });
        if (due.empty()) break;
        for (Object* target : due) {
            // An earlier entry may have taken this one with it (a child of a destroyed parent).
            if (target->IsAlive()) {
                target->MarkDestroying();
                DestroyNow(target);
            }
        }
    }
    // What is left waits for a delay (or for the next frame, after too many passes).
    destroyPending_ = std::any_of(destroyQueue_.begin(), destroyQueue_.end(),
                                  [](const PendingDestroy& p) { return p.due < 0; });
    if (endOfFrame) CompactLists();
}

void Scene::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

void Scene::DestroyComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    LeaveComponent(c);
    // OnDestroy pairs with Awake: a component that never woke gets no call.
    if (c->awakened_) c->OnDestroy();
    // LeaveComponent stopped the routines already, but OnDestroy may have started new ones.
    routines_.StopAll(c);
    c->MarkDead();
    componentsDestroyed_ = true;
    needsCompact_ = true;
}

void Scene::DestroyObjectNow(GameObject* object) {
    if (!object->IsAlive()) return;
    // Disable first (the whole subtree), then OnDestroy, as objects leave in one piece.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        tree.push_back(go);
        go->MarkDestroying();
        auto& children = go->transform_->children_;
        // Pushed in reverse so that siblings come off the stack in their own order: with children
        // A and B, B is pushed first and A, with its subtree, is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    DeactivateTree(object);
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->awakened_ && c->IsAlive()) c->OnDestroy();
            routines_.StopAll(c);
        }
    // Handlers may have reparented children out of the tree; those survive.
    Transform* t = object->transform_;
    // A destroyed root leaves roots_ when the lists are compacted (it is dead, so lookups skip it).
    if (t->parent_) t->DetachFromParent();
    std::erase(persistentRoots_, object);
    // The tree is walked again rather than reusing the first list, which may name objects that
    // have since moved elsewhere.
    std::vector<GameObject*> doomed;
    stack = {object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        doomed.push_back(go);
        for (Transform* child : go->transform_->children_) stack.push_back(child->gameObject());
    }
    for (GameObject* go : doomed) {
        go->MarkDead();
        for (auto& c : go->components_) {
            c->MarkDead();
            routines_.StopAll(c.get());
        }
    }
    needsCompact_ = true;
}

// Dead objects stay in memory (readable, their Refs null) until this runs at the end of the frame.
void Scene::CompactLists() {
    if (!needsCompact_) return;
    const auto dead = [](Component* c) { return !c || !c->IsAlive(); };
    // The raw-pointer lists are pruned first: their tests read the components and transforms,
    // which the later steps free.
    std::erase_if(components_, dead);
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(pendingStarts_, [](Component* c) { return !c || !c->IsAlive(); });
    std::erase_if(roots_, [](Transform* t) { return !t || !t->gameObject()->IsAlive(); });
    // Searching every object is needed only when a single component was destroyed; the components
    // of a dead object go with their owner below.
    if (componentsDestroyed_) {
        for (auto& o : objects_) {
            if (o && o->IsAlive() &&
                std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) {
                    return !c->IsAlive();
                }) > 0)
                ++o->componentsVersion_;
        }
        componentsDestroyed_ = false;
    }
    std::erase_if(objects_,
                  [](const std::unique_ptr<GameObject>& o) { return !o || !o->IsAlive(); });
    needsCompact_ = false;
}

void Scene::DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    // Only roots are compared when a scene is replaced, so a child is kept by keeping its whole
    // tree.
    if (root->transform_->parent_) root = root->transform_->root()->gameObject();
    if (std::find(persistentRoots_.begin(), persistentRoots_.end(), root) == persistentRoots_.end())
        persistentRoots_.push_back(root);
}

bool Scene::LoadScene(std::shared_ptr<const Template> sceneTemplate, std::string* error) {
    if (!sceneTemplate) {
        const std::string message = "LoadScene: no scene template";
        Log::Error(message);
        if (error) *error = message;
        return false;
    }
    if (inFrame_) {
        // The caller learns now whether it will load; the frame finishes in the old scene.
        if (!InstantiateSceneRoots(*sceneTemplate, true, nullptr, error)) return false;
        // A later LoadScene in the same frame replaces this one, so the last valid request wins.
        pendingScene_ = std::move(sceneTemplate);
        return true;
    }
    pendingScene_ = std::move(sceneTemplate);
    return LoadPendingScene(error);
}

bool Scene::LoadPendingScene(std::string* error) {
    if (!pendingScene_) return true;
    // The local pointer keeps the template alive through the build, even if a callback sets
    // pendingScene_ again.
    std::shared_ptr<const Template> tpl = std::move(pendingScene_);
    pendingScene_ = nullptr;
    // The old scene goes only once the new one has been built.
    return InstantiateSceneRoots(
        *tpl, false, [this] { DestroySceneRoots(); }, error);
}

void Scene::DestroySceneRoots() {
    // A copy, because OnDisable and OnDestroy handlers may add or remove roots; a root attached
    // after this point is left alone.
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots) {
        if (!root) continue;
        GameObject* go = root->gameObject();
        if (std::find(persistentRoots_.begin(), persistentRoots_.end(), go) !=
            persistentRoots_.end())
            continue;
        go->MarkDestroying();
        DestroyObjectNow(go);
    }
    // The destroy queue stays: what the old scene queued is dead and skipped, and the persistent
    // roots keep their pending destroys.
    CompactLists();
}

}  // namespace engine

namespace engine {

// The first path part picks a root and the rest is searched below it: "A/B/C" looks for B/C under
// a root named A. If that root has no such child, the search moves on to the next root with the
// same name.
GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* root : roots_) {
        // Dead roots stay in roots_ until the lists are compacted, so they have to be skipped
        // here.
        if (!root || root->gameObject()->name() != first || !root->gameObject()->IsAlive())
            continue;
        if (Transform* t = root->Find(rest)) return t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllByName(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o || !o->IsAlive() || o->name() != name) continue;
        // Tests the state in the hierarchy, so an object that is switched on under an inactive
        // parent counts as inactive.
        if (includeInactive || o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

}  // namespace engine
