/*
 * Each delayed action is a small coroutine started on the host component, and the object helpers
 * are thin steps over scene instantiation and transforms. A null host is logged and its action
 * dropped.
 */
#include "game/core/extend_fun.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace game {

// Both parameters are taken by value: the coroutine keeps its own copies, which must outlast the
// caller's across the wait.
engine::Routine ExtendFun::WaitSeconds(engine::Seconds wait, std::function<void()> fun) {
    co_await wait;
    if (fun) fun();
}

engine::Routine ExtendFun::WaitFrames(int delay, std::function<void()> fun) {
    for (int count = 0; count < delay; ++count) co_await engine::NextFrame{};
    if (fun) fun();
}

void ExtendFun::DelayDoSecond(engine::Component* host, float delay, std::function<void()> fun) {
    if (!host) {
        engine::Log::Error("DelayDoSecond without a host: the action is dropped");
        return;
    }
    // Keyed by the exact float value. Entries are not removed here, so delays computed afresh on
    // each call make the map grow.
    auto it = waitCache.find(delay);
    if (it == waitCache.end()) it = waitCache.emplace(delay, engine::Seconds{delay}).first;
    host->StartRoutine(WaitSeconds(it->second, std::move(fun)));
}

void ExtendFun::DelayDoFrame(engine::Component* host, int delay, std::function<void()> fun) {
    if (!host) {
        engine::Log::Error("DelayDoFrame without a host: the action is dropped");
        return;
    }
    host->StartRoutine(WaitFrames(delay, std::move(fun)));
}

engine::GameObject* ExtendFun::Clone(engine::GameObject* go) {
    if (!go || !go->scene()) return nullptr;
    engine::Transform* source = go->transform();
    engine::Ref<engine::GameObject> copy = go->scene()->Instantiate(*go, source->parent());
    if (!copy) return nullptr;
    copy->transform()->SetPositionAndRotation(source->position(), source->rotation());
    // Copying the local scale is enough because the copy shares the source's parent.
    copy->transform()->SetLocalScale(source->localScale());
    return copy.get();
}

void ExtendFun::SetParent(engine::Transform* tf, engine::Transform* parent, bool init) {
    if (!tf) return;
    tf->SetParent(parent, true);
    if (!init) return;
    tf->SetLocalScale(engine::Vector3(1, 1, 1));
    tf->SetLocalPosition(engine::Vector3());
    tf->SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace game
