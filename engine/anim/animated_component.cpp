/*
 * Connects animated components to their scene, their clips and the methods that clip events call.
 * Awake enters the component in the AnimatorSystem; from then on subclasses fetch curve bindings
 * from a per-component cache and pass events on to the object's components through the type
 * registry. Messages from both paths name the object by its full path in the hierarchy.
 */
#include "engine/anim/animated_component.h"

#include <algorithm>
#include <span>
#include <typeindex>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_system.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

void AnimatedComponent::Awake() {
    if (Scene* s = scene()) s->GetSystem<AnimatorSystem>().Add(this);
}

// Looks clips up by pointer, so clip must not be null. The cache holds a shared pointer to each
// clip, so a cached address can't be reused by another clip. The returned reference lasts only
// until the next new clip or ClearBindings(), since growing the vector moves its entries.
ClipBinding& AnimatedComponent::BindingFor(const std::shared_ptr<const AnimationClip>& clip) {
    for (auto& entry : bindings_)
        if (entry.first == clip) return entry.second;
    bindings_.emplace_back(clip, ClipBinding{});
    ClipBinding& binding = bindings_.back().second;
    binding.Bind(*clip, *gameObject(), Describe());
    return binding;
}

void AnimatedComponent::SendEvent(const AnimationClip& clip, const AnimationEvent& event) {
    // An earlier event of the same frame may have destroyed the object: the rest are not sent.
    if (IsBeingDestroyed()) return;
    GameObject* object = gameObject();
    bool handled = false;
    // By index: a handler may add components to this object.
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!c || !c->IsAlive() || c->IsBeingDestroyed()) continue;
        // typeid on the dereferenced pointer gives the component's dynamic type; components of
        // unregistered types are passed over.
        const TypeInfo* type = ComponentRegistry::Find(std::type_index(typeid(*c)));
        const MethodInfo* method = type ? type->FindMethod(event.function) : nullptr;
        if (!method) continue;
        // Set before the argument check, so a method that lacks its argument logs an error each
        // time but doesn't count as unhandled.
        handled = true;
        if (method->arity == 0) {
            method->invoke(c, {});
        } else if (std::holds_alternative<std::monostate>(event.argument)) {
            Log::Error(Str(Describe(), ": event '", event.function, "' of clip '", clip.name(),
                           "' has no argument for ", type->name, ".", event.function));
        } else {
            method->invoke(c, std::span<const Value>(&event.argument, 1));
        }
    }
    // The list belongs to this component and holds method names only, so the same name in a second
    // clip doesn't warn again.
    if (handled ||
        std::find(unhandled_.begin(), unhandled_.end(), event.function) != unhandled_.end())
        return;
    unhandled_.push_back(event.function);
    Log::Warning(Str(Describe(), ": no component handles event '", event.function, "' of clip '",
                     clip.name(), "'"));
}

std::string AnimatedComponent::Describe() const {
    std::string path;
    // Walks from the object up to its root, putting each parent in front: "Fighter", then
    // "Root/Fighter".
    for (const GameObject* o = gameObject(); o; o = o->parentObject())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return Str(KindName(), " on '", path, "'");
}

}  // namespace engine
