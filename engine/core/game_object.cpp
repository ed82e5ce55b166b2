#include "engine/core/game_object.h"

#include "engine/core/component_registry.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::IsBeingDestroyed() const {
    if (IsDestroying()) return true;
    // Asked of every component in every phase: the ancestors matter only while a destroy waits.
    if (!scene_ || !scene_->HasPendingDestroys()) return false;
    for (const GameObject* o = parentObject(); o; o = o->parentObject())
        if (o->IsDestroying()) return true;
    return false;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error(Str("layer ", layer, " out of range for '", name_, "'"));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (inScene_) scene_->OnActiveChanged(this);
}

Component* GameObject::AddComponentObject(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (inScene_) scene_->OnComponentAdded(raw);
    return raw;
}

GameObject* GameObject::parentObject() const {
    Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

size_t GameObject::childCount() const {
    return transform_->children().size();
}

GameObject* GameObject::childObject(size_t index) const {
    return transform_->children()[index]->gameObject();
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = ComponentRegistry::Find(typeName);
    if (!type || !type->factory) {
        Log::Error(Str("unknown component type '", typeName, "' added to '", name_, "'"));
        return nullptr;
    }
    return AddComponentObject(type->factory());
}

}  // namespace engine
