#include "engine/ui/execute_events.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

namespace {

using Hook = void (Component::*)(const PointerEventData&);

Hook HookOf(PointerEvent event) {
    switch (event) {
        case PointerEvent::Down:
            return &Component::OnPointerDown;
        case PointerEvent::Up:
            return &Component::OnPointerUp;
        case PointerEvent::Click:
            return &Component::OnPointerClick;
        case PointerEvent::Enter:
            return &Component::OnPointerEnter;
        case PointerEvent::Exit:
            return &Component::OnPointerExit;
        case PointerEvent::BeginDrag:
            return &Component::OnBeginDrag;
        case PointerEvent::Drag:
            return &Component::OnDrag;
        case PointerEvent::EndDrag:
            return &Component::OnEndDrag;
    }
    return nullptr;
}

constexpr int kEventCount = 8;

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// g++ resolves a virtual member function bound to an object to the final overrider's address
// (a documented extension); comparing it with the base's tells whether the type overrides it.
using Resolved = void (*)(Component*, const PointerEventData&);

Resolved Resolve(Component& c, Hook hook) {
    return (Resolved)(c.*hook);
}

unsigned ComputeMask(Component& c) {
    // A bare Component never joins a scene; it only stands for "not overridden".
    static Component* base = new Component();
    unsigned mask = 0;
    for (int i = 0; i < kEventCount; ++i) {
        const Hook hook = HookOf(static_cast<PointerEvent>(i));
        if (Resolve(c, hook) != Resolve(*base, hook)) mask |= 1u << i;
    }
    return mask;
}
#else
// Without a way to tell overrides apart every hook counts as handled.
unsigned ComputeMask(Component&) {
    return (1u << kEventCount) - 1;
}
#endif

unsigned MaskOf(const Component& c) {
    static std::unordered_map<std::type_index, unsigned> masks;
    const std::type_index type(typeid(c));
    auto it = masks.find(type);
    if (it == masks.end()) it = masks.emplace(type, ComputeMask(const_cast<Component&>(c))).first;
    return it->second;
}

bool Receives(const Component& c, PointerEvent event) {
    return c.isActiveAndEnabled() && !c.IsBeingDestroyed() && ExecuteEvents::Handles(c, event);
}

}  // namespace

bool ExecuteEvents::Handles(const Component& component, PointerEvent event) {
    return (MaskOf(component) >> static_cast<int>(event)) & 1u;
}

bool ExecuteEvents::Execute(GameObject* object, PointerEvent event, const PointerEventData& data) {
    if (!object || object->IsBeingDestroyed()) return false;
    // Handlers may add or destroy components: take the receivers first, then re-check each.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components())
        if (Receives(*c, event)) receivers.emplace_back(c.get());
    const Hook hook = HookOf(event);
    bool any = false;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || !Receives(*c, event)) continue;
        (c->*hook)(data);
        any = true;
    }
    return any;
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* object, PointerEvent event) {
    for (GameObject* o = object; o; o = o->parentObject()) {
        if (o->IsBeingDestroyed()) continue;
        for (const auto& c : o->components())
            if (Receives(*c, event)) return o;
    }
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* object, PointerEvent event,
                                            const PointerEventData& data) {
    GameObject* handler = GetEventHandler(object, event);
    if (handler) Execute(handler, event, data);
    return handler;
}

}  // namespace engine
