/*
 * Resolves a clip's curves to raw float pointers inside components once, so that playing the clip
 * only has to sample and write. Bind fills the channel list and Apply walks it, doing nothing
 * until a Bind has succeeded for at least one curve. Channels point into the clip's own curves, so
 * the clip must outlive the binding.
 */
#include "engine/anim/clip_binding.h"

#include <typeindex>

#include "engine/anim/animation_clip.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {

Component* FindComponent(GameObject& object, const TypeInfo& type) {
    for (const auto& c : object.components()) {
        if (!c || !c->IsAlive()) continue;
        const Component& component = *c;
        // typeid on the reference yields the dynamic type, so a class derived from the named one
        // does not match.
        if (std::type_index(typeid(component)) == type.type) return c.get();
    }
    return nullptr;
}

}  // namespace

void ClipBinding::Bind(const AnimationClip& clip, GameObject& root, const std::string& owner) {
    channels_.clear();
    const auto& curves = clip.curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        auto fail = [&](const std::string& why) {
            Log::Error(Str(owner, ": clip '", clip.name(), "' curves[", i, "] (",
                           curve.path.empty() ? "." : curve.path, " ", curve.type, ".", curve.field,
                           "): ", why));
        };
        Transform* at = root.transform()->Find(curve.path);
        if (!at) {
            fail("no object at that path");
            continue;
        }
        const TypeInfo* type = ComponentRegistry::Find(curve.type);
        const FieldInfo* field = type ? type->FindField(curve.field) : nullptr;
        if (!field || !field->floatField) {
            fail("not a float field of a registered component type");
            continue;
        }
        Component* component = FindComponent(*at->gameObject(), *type);
        if (!component) {
            fail("the object has no " + curve.type);
            continue;
        }
        // Each channel has its own cursor, handed back to Evaluate on the next call.
        channels_.push_back(
            {Ref<Component>(component), field->floatField(component), &curve.curve, 0});
    }
}

// With a field at 2, a sample of 6 and weight 0.25, the field becomes 3. Blending starts from what
// is there, so the order of layered calls matters.
void ClipBinding::Apply(double time, float weight) {
    const float t = static_cast<float>(time);
    for (Channel& ch : channels_) {
        if (!ch.component.get()) continue;
        const float v = ch.curve->Evaluate(t, ch.cursor);
        *ch.field = weight >= 1 ? v : *ch.field + (v - *ch.field) * weight;
    }
}

}  // namespace engine
