/*
 * Turns a live object tree into template JSON and has the scene build a copy from it.
 * Scene::Instantiate makes one writer, whose Write walks the tree depth first, and each registered
 * field is written through a callback that gets the writer itself. That is how object references
 * inside fields end up in WriteReference, which measures paths from the root given to the
 * constructor, so that root must be the object the walk starts from. The first component that
 * can't be written stops the walk, and no copy is built.
 */
#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

// Writes a live object tree as template JSON, so cloning goes through the same path as templates.
// References inside the tree are written by child index (names need not be unique), others by id.
class TemplateWriter : public FieldWriter {
public:
    explicit TemplateWriter(const GameObject& root) : root_(root) {}

    // Returns false with error_ set as soon as a component or a descendant fails; out is then only
    // partly filled and must not be used.
    bool Write(const GameObject& object, bool isRoot, Json& out) {
        out = Json::object();
        out["name"] = object.name_;
        out["tag"] = object.tag_;
        out["layer"] = object.layer_;
        out["active"] = object.activeSelf_;
        const Transform* t = object.transform_;
        // A copy without a parent has no ancestors to add their share, so the root's world pose is
        // written. An original at local (1, 0, 0) under an unrotated, unscaled parent at (10, 0,
        // 0) is written at (11, 0, 0).
        Vector3 position = isRoot ? t->position() : t->localPosition_;
        Quaternion rotation = isRoot ? t->rotation() : t->localRotation_;
        Vector3 scale = isRoot ? t->lossyScale() : t->localScale_;
        out["transform"] = {{"position", WriteField(position, *this)},
                            {"rotation", WriteField(rotation, *this)},
                            {"scale", WriteField(scale, *this)}};
        Json components = Json::array();
        for (const auto& c : object.components_) {
            // The transform already went out under "transform".
            if (c.get() == t || !c->IsAlive()) continue;
            const Component& component = *c;
            // typeid on a reference to a polymorphic object gives its runtime type, so the lookup
            // finds the derived class and not Component.
            const TypeInfo* info = ComponentRegistry::Find(std::type_index(typeid(component)));
            if (!info || !info->factory) {
                error_ = "cannot clone '" + object.name_ + "': component type " +
                         typeid(component).name() + " is not registered";
                return false;
            }
            Json entry = {{"type", info->name}, {"enabled", c->enabled_}};
            for (const auto& field : info->fields) entry[field.name] = field.write(c.get(), *this);
            components.push_back(std::move(entry));
        }
        out["components"] = std::move(components);
        Json children = Json::array();
        for (const Transform* child : t->children_) {
            if (!child->gameObject()->IsAlive()) continue;
            Json node;
            if (!Write(*child->gameObject(), false, node)) return false;
            children.push_back(std::move(node));
        }
        out["children"] = std::move(children);
        return true;
    }

    // Null and dead targets become JSON null.
    Json WriteReference(const Object* target) override {
        if (!target || !target->IsAlive()) return nullptr;
        const GameObject* object = dynamic_cast<const GameObject*>(target);
        const Component* component = dynamic_cast<const Component*>(target);
        if (component) object = component->gameObject();
        std::vector<int> indices;
        for (const Transform* t = object->transform_; t; t = t->parent_) {
            if (t == root_.transform_) {
                // Indices were gathered from the target upwards. For child 2 of the root's child 0
                // they are [2, 0], reversed to [0, 2]; the root itself gives an empty list.
                std::reverse(indices.begin(), indices.end());
                Json ref = {{"local", indices}};
                // A Transform is written like its game object, by path alone.
                if (component && !dynamic_cast<const Transform*>(component)) {
                    const auto& list = object->components_;
                    for (size_t i = 0; i < list.size(); ++i)
                        if (list[i].get() == component) ref["component"] = static_cast<int>(i);
                }
                return ref;
            }
            // The top was reached without meeting root_, so the target lies outside the tree.
            if (!t->parent_) break;
            indices.push_back(t->GetSiblingIndex());
        }
        // The copy will refer to the same outside object as the original does.
        return Json{{"id", target->InstanceId()}};
    }

    const std::string& error() const { return error_; }

private:
    const GameObject& root_;
    std::string error_;
};

Ref<GameObject> Scene::Instantiate(const GameObject& original, Transform* parent,
                                   std::string* error) {
    TemplateWriter writer(original);
    Json tree;
    if (!writer.Write(original, parent == nullptr, tree)) {
        Log::Error(writer.error());
        if (error) *error = writer.error();
        return nullptr;
    }
    if (parent) {
        // Under a new parent the copy keeps the original's local pose.
        const Transform* t = original.transform();
        tree["transform"] = {{"position", WriteField(t->localPosition(), writer)},
                             {"rotation", WriteField(t->localRotation(), writer)},
                             {"scale", WriteField(t->localScale(), writer)}};
    }
    return Build(tree, original.name(), parent, nullptr, nullptr, error);
}

}  // namespace engine
