#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Transform;
class Scene;

// A node of the scene: a name, one tag, a layer, an active flag, a transform (its first component),
// further components and, through the transform, ordered children. Owned by its scene.
class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const override { return name_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // Destroy (without a delay) was called on it or on an ancestor: it is still readable but takes
    // no further part in the game, and goes at the end of the frame.
    bool IsBeingDestroyed() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Adds a component; on an active object Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component by its registered type name; null for an unknown name.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Self first, then descendants in pre-order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Self first, then each ancestor.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added to the list or dropped from it, so callers can keep
    // what they found among the components until it changes.
    uint64_t componentsVersion() const { return componentsVersion_; }
    bool inScene() const { return inScene_; }
    // Hierarchy shortcuts (the transform holds the hierarchy).
    GameObject* parentObject() const;
    size_t childCount() const;
    GameObject* childObject(size_t index) const;
    Component* AddComponentObject(std::unique_ptr<Component> component);

private:
    friend class Scene;
    GameObject(Scene* scene, std::string name);
    friend class TemplateBuilder;
    friend class TemplateWriter;

    template <class T>
    static T* FindIn(const std::vector<std::unique_ptr<Component>>& list);
    template <class T>
    T* FindInChildren(bool includeInactive) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the scene once the object joins it
    bool inScene_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentsVersion_ = 0;
};

template <class T>
T* GameObject::FindIn(const std::vector<std::unique_ptr<Component>>& list) {
    for (const auto& c : list)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponentObject(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    return FindIn<T>(components_);
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && inScene_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (size_t i = 0; i < childCount(); ++i)
        if (T* t = childObject(i)->template FindInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(includeInactive);
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && inScene_) return;
    GetComponents<T>(out);
    for (size_t i = 0; i < childCount(); ++i)
        childObject(i)->template CollectInChildren<T>(out, includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    CollectInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

// Most users of GameObject also reach through its transform.
#include "engine/core/transform.h"
