/*
 * Turns template JSON into game objects in two passes. A builder first creates objects and
 * components off to the side, writing plain fields and queueing references, then resolves the
 * queue once the whole tree exists. After both passes succeed, Commit hands ownership to the
 * scene, and the scene code attaches and activates the roots. A failure at an earlier point leaves
 * the objects with the builder, whose destructor disposes of them. Instantiation and scene loading
 * share this path; they differ in where reference paths start and in what happens after Commit.
 */
#include "engine/core/template.h"

#include "engine/core/field_codec.h"
#include "engine/core/json_excerpt.h"
#include "engine/core/json_reader.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

std::shared_ptr<Template> Template::Parse(std::string name, std::string_view text,
                                          std::string* error) {
    JsonParseResult root = JsonReader::Parse(text, "template '" + name + "'");
    if (!root.Ok()) {
        if (error) *error = root.error;
        return nullptr;
    }
    // FromJson makes no check of its own, so a list or a bare value has to be rejected here,
    // before the tree walk looks up keys in it.
    if (!root.value.is_object()) {
        if (error) *error = "template '" + name + "': the root must be an object";
        return nullptr;
    }
    return FromJson(std::move(name), std::move(root.value));
}

std::shared_ptr<Template> Template::FromJson(std::string name, nlohmann::json root) {
    return std::shared_ptr<Template>(new Template(std::move(name), std::move(root)));
}

namespace {
// Limits the depth passed to Build, which grows by one for a child and by one for a step into a
// named template. Depth 32 is still built and 33 fails, so a template that names itself ends in an
// error, not in endless recursion.
constexpr int kMaxNesting = 32;
}  // namespace

// Builds object trees from template JSON outside the scene, so a broken template runs no callbacks
// and leaves nothing behind.
class TemplateBuilder : public FieldReader {
public:
    TemplateBuilder(Scene& scene, std::string templateName)
        : scene_(scene), templateName_(std::move(templateName)) {}

    // built_ still holds objects here after a failed build or a check-only run; after Commit it is
    // empty and the loop does nothing. The body runs before the members are destroyed, so all
    // objects and components are marked dead before the first of them is freed.
    ~TemplateBuilder() override {
        for (auto& o : built_) {
            o->MarkDead();
            for (auto& c : o->components_) c->MarkDead();
        }
    }

    // The returned pointer is still owned by built_. It must be committed before the builder goes
    // away, or it dangles.
    GameObject* BuildRoot(const Json& node) {
        GameObject* root = Build(node, nullptr, "", 0, true);
        return root && Resolve() ? root : nullptr;
    }

    // Scene mode: paths start at a root's name.
    bool BuildScene(const Json& scene, std::vector<GameObject*>& roots) {
        for (auto it = scene.begin(); it != scene.end(); ++it) {
            if (it.key() != "scene" && it.key() != "roots")
                return Fail("", "unknown key '" + it.key() + "'");
        }
        const Json& list = scene["roots"];
        if (!list.is_array()) return Fail("", "\"roots\" must be a list");
        // Stores the address of sceneRoots_, not a copy. The list fills up during the loop below,
        // and references are looked up after it, so a reference in the first root can name an
        // object under the last one.
        current_ = {nullptr, &sceneRoots_};
        for (const Json& node : list) {
            // isRoot is false so that Build leaves current_ on the scene's root list; with true,
            // paths inside this object would start at the object itself.
            GameObject* root = Build(node, nullptr, "", 0, false);
            if (!root) return false;
            sceneRoots_.push_back(root);
        }
        if (!Resolve()) return false;
        roots = sceneRoots_;
        return true;
    }

    // Hands the built objects to the scene in creation order.
    void Commit() {
        // Parents enter built_ before their children, because Build stores an object before
        // applying its keys. Appending in that order keeps the scene's list in creation order.
        for (auto& o : built_) scene_.objects_.push_back(std::move(o));
        // The loop leaves null pointers behind, which the destructor would dereference if they
        // stayed in the list.
        built_.clear();
    }

    const std::string& error() const { return error_; }

    // Called back by field readers during AddComponent. The target may not be built yet, so the
    // value is queued with the path root and error location in force now; both will have moved on
    // by the time Resolve runs.
    void DeferReference(const Json& value,
                        std::function<bool(Object*, std::string&)> assign) override {
        deferred_.push_back({value, std::move(assign), current_, where_});
    }

private:
    // Where a reference path starts: below a single object, or, when sceneRoots is set, at the
    // name of one of the scene's roots.
    struct PathRoot {
        GameObject* object = nullptr;
        const std::vector<GameObject*>* sceneRoots = nullptr;
    };
    struct Deferred {
        Json value;
        std::function<bool(Object*, std::string&)> assign;
        PathRoot root;
        std::string where;
    };

    bool Fail(const std::string& where, const std::string& message) {
        // The first message wins, since it is the most specific one and callers further up may
        // fail as a consequence. A full message reads: template 'Menu': object 'Panel/Button':
        // unknown key 'colour'. The constant false lets callers fail and return in one statement.
        if (error_.empty()) {
            error_ = "template '" + templateName_ + "'";
            if (!where.empty()) error_ += ": " + where;
            error_ += ": " + message;
        }
        return false;
    }

    static std::string ObjectWhere(const std::string& path) { return "object '" + path + "'"; }

    // Creates one object with its subtree and returns null after recording an error. isRoot means
    // that reference paths inside this node start at the object built here; children pass false
    // and inherit the root of their surroundings.
    GameObject* Build(const Json& node, GameObject* parent, const std::string& parentPath,
                      int depth, bool isRoot) {
        if (depth > kMaxNesting) {
            Fail(ObjectWhere(parentPath),
                 "templates nested too deeply (a template that contains itself?)");
            return nullptr;
        }
        if (!node.is_object()) {
            Fail(ObjectWhere(parentPath),
                 "an object must be a JSON object, got " + JsonExcerpt(node));
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end()) {
            if (!it->is_string()) {
                Fail(ObjectWhere(parentPath), "\"name\" must be a string");
                return nullptr;
            }
            name = it->get<std::string>();
        }
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        GameObject* object = nullptr;
        // Building a nested template changes current_, so the value at entry is kept to put back
        // afterwards.
        PathRoot saved = current_;
        if (auto it = node.find("template"); it != node.end()) {
            if (!it->is_string()) {
                Fail(ObjectWhere(path), "\"template\" must be a template name");
                return nullptr;
            }
            std::string nestedName = it->get<std::string>();
            const auto& resolver = scene_.templateResolver();
            std::shared_ptr<const Template> nested = resolver ? resolver(nestedName) : nullptr;
            if (!nested) {
                Fail(ObjectWhere(path), "unknown template '" + nestedName + "'");
                return nullptr;
            }
            // The nested template is built as a root of its own, so its internal references
            // resolve inside it wherever it is placed. Its top object is linked to our parent
            // directly, with no wrapper object in between.
            object = Build(nested->root(), parent, parentPath, depth + 1, true);
            if (!object) return nullptr;
            // Overrides and additions resolve their paths in the outer template.
            current_ = isRoot ? PathRoot{object, nullptr} : saved;
            // The name is overridden only when this node gives one; otherwise the nested
            // template's name stays. The path is rebuilt from the result, because the one above
            // may hold the default name.
            if (node.contains("name")) object->name_ = name;
            path = parentPath.empty() ? object->name_ : parentPath + "/" + object->name_;
        } else {
            auto owned = std::unique_ptr<GameObject>(new GameObject(&scene_, name));
            object = owned.get();
            // Ownership moves to built_ before anything else can fail, so an error further down
            // needs no cleanup here.
            built_.push_back(std::move(owned));
            if (parent) {
                // Both sides of the link are written directly, since the objects are not part of
                // the scene yet.
                object->transform_->parent_ = parent->transform_;
                parent->transform_->children_.push_back(object->transform_);
            }
            // Must be set before Apply, because the components read there capture current_ for
            // their references.
            if (isRoot) current_ = {object, nullptr};
        }
        bool ok = Apply(object, node, path, depth);
        if (isRoot) current_ = saved;
        return ok ? object : nullptr;
    }

    // Applies a node's keys to an object that is either new or just built from a nested template.
    // In the second case tag, layer, active and the given transform parts replace the nested
    // values, while components and children are added after the existing ones.
    bool Apply(GameObject* object, const Json& node, const std::string& path, int depth) {
        const std::string where = ObjectWhere(path);
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const Json& value = it.value();
            // Build has already dealt with these two; without the skip they would be reported as
            // unknown keys.
            if (key == "name" || key == "template") continue;
            if (key == "tag") {
                if (!value.is_string()) return Fail(where, "\"tag\" must be a string");
                object->tag_ = value.get<std::string>();
            } else if (key == "layer") {
                // Stays -1 when the value is neither an integer nor a string, so a wrong type, an
                // unknown name and an out-of-range number end in the same error.
                int layer = -1;
                if (value.is_number_integer())
                    layer = value.get<int>();
                else if (value.is_string())
                    layer = LayerTable::NameToLayer(value.get<std::string>());
                if (layer < 0 || layer >= kLayerCount)
                    return Fail(where, "unknown layer " + JsonExcerpt(value));
                object->layer_ = layer;
            } else if (key == "active") {
                if (!value.is_boolean()) return Fail(where, "\"active\" must be true or false");
                object->activeSelf_ = value.get<bool>();
            } else if (key == "transform") {
                if (!ApplyTransform(object->transform_, value, where)) return false;
            } else if (key == "components") {
                if (!value.is_array()) return Fail(where, "\"components\" must be a list");
                for (const Json& c : value)
                    if (!AddComponent(object, c, path)) return false;
            } else if (key == "children") {
                if (!value.is_array()) return Fail(where, "\"children\" must be a list");
                for (const Json& child : value)
                    if (!Build(child, object, path, depth + 1, false)) return false;
            } else {
                return Fail(where, "unknown key '" + key + "'");
            }
        }
        return true;
    }

    // Values are local to the parent. Keys that are absent leave their part alone, so an override
    // with just a position keeps the nested template's rotation and scale.
    bool ApplyTransform(Transform* t, const Json& value, const std::string& where) {
        if (!value.is_object()) return Fail(where, "\"transform\" must be an object");
        std::string err;
        for (auto it = value.begin(); it != value.end(); ++it) {
            bool ok = true;
            if (it.key() == "position")
                ok = ReadField(it.value(), t->localPosition_, *this, err);
            else if (it.key() == "rotation")
                ok = ReadField(it.value(), t->localRotation_, *this, err);
            else if (it.key() == "scale")
                ok = ReadField(it.value(), t->localScale_, *this, err);
            else
                return Fail(where, "unknown transform key '" + it.key() + "'");
            if (!ok) return Fail(where + ": transform " + it.key(), err);
        }
        // The fields were written directly, so the transform has to be told that they changed.
        t->MarkDirty();
        return true;
    }

    bool AddComponent(GameObject* object, const Json& node, const std::string& path) {
        const std::string where = ObjectWhere(path);
        if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
            return Fail(where, "a component needs a \"type\", got " + JsonExcerpt(node));
        const std::string type = node["type"].get<std::string>();
        const TypeInfo* info = ComponentRegistry::Find(type);
        if (!info || !info->factory) return Fail(where, "unknown component type '" + type + "'");
        std::unique_ptr<Component> component = info->factory();
        Component* raw = component.get();
        // The component gets its owner and its place in the list before its fields are read. List
        // position matters: a "component" index in a local reference counts along this list.
        raw->gameObject_ = object;
        object->components_.push_back(std::move(component));
        ++object->componentsVersion_;
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "type") continue;
            const std::string fieldWhere =
                where + ": component '" + type + "': field '" + it.key() + "'";
            // Handled ahead of the field lookup because it belongs to the component base, not to
            // the fields registered for the type.
            if (it.key() == "enabled") {
                if (!it->is_boolean()) return Fail(fieldWhere, "expected true or false");
                raw->enabled_ = it->get<bool>();
                continue;
            }
            const FieldInfo* field = info->FindField(it.key());
            if (!field)
                return Fail(where + ": component '" + type + "'",
                            "unknown field '" + it.key() + "'");
            // DeferReference has no location parameter and copies where_, so this must be set
            // before the field is read.
            where_ = fieldWhere;
            std::string err;
            if (!field->read(raw, it.value(), *this, err)) return Fail(fieldWhere, err);
        }
        return true;
    }

    GameObject* FindPath(const PathRoot& root, const Json& value, std::string& err) {
        if (value.is_object()) {
            if (auto id = value.find("id"); id != value.end() && id->is_number_unsigned()) {
                Object* o = Object::FindByInstanceId(id->get<uint64_t>());
                if (!o) err = "the referenced object no longer exists";
                return nullptr;
            }
            err = "a reference must be a path, {\"id\": n} or null";
            return nullptr;
        }
        const std::string path = value.get<std::string>();
        if (root.sceneRoots) {
            std::string_view rest = path;
            size_t slash = rest.find('/');
            // For 'UI/Panel/Button', first is 'UI' and rest is 'Panel/Button'. Without a slash,
            // first is the whole path and rest is empty.
            std::string_view first = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            for (GameObject* r : *root.sceneRoots) {
                if (r->name_ != first) continue;
                // A miss moves on to the next root, so when several roots share a name, the first
                // one that contains the rest of the path is used.
                if (Transform* t = r->transform_->Find(rest)) return t->gameObject();
            }
            err = "broken reference: no object at '" + path + "'";
            return nullptr;
        }
        if (!root.object) {
            err = "broken reference '" + path + "'";
            return nullptr;
        }
        Transform* t = root.object->transform_->Find(path);
        if (!t) err = "broken reference: no object at '" + path + "'";
        return t ? t->gameObject() : nullptr;
    }

    // Tries the forms in order: a local index path, then an instance id, which can reach objects
    // outside this tree, then a name path.
    Object* FindTarget(const Deferred& d, std::string& err) {
        if (d.value.is_object()) {
            if (auto local = d.value.find("local"); local != d.value.end())
                return FindLocal(d.root, d.value, err);
            if (auto id = d.value.find("id"); id != d.value.end() && id->is_number_unsigned()) {
                Object* o = Object::FindByInstanceId(id->get<uint64_t>());
                if (!o || !o->IsAlive()) err = "the referenced object no longer exists";
                return o;
            }
        }
        if (!d.value.is_string() && !d.value.is_object()) {
            err = "a reference must be a path or null";
            return nullptr;
        }
        return FindPath(d.root, d.value, err);
    }

    // {"local": [child indices from the root], "component": index} (written when cloning).
    Object* FindLocal(const PathRoot& root, const Json& value, std::string& err) {
        if (!root.object || !value["local"].is_array()) {
            err = "bad local reference " + JsonExcerpt(value);
            return nullptr;
        }
        Transform* t = root.object->transform_;
        for (const Json& index : value["local"]) {
            if (!index.is_number_integer() || !(t = t->GetChild(index.get<int>()))) {
                err = "bad local reference " + JsonExcerpt(value);
                return nullptr;
            }
        }
        GameObject* object = t->gameObject();
        if (auto c = value.find("component"); c != value.end()) {
            int i = c->is_number_integer() ? c->get<int>() : -1;
            if (i < 0 || i >= static_cast<int>(object->components_.size())) {
                err = "bad component index in " + JsonExcerpt(value);
                return nullptr;
            }
            return object->components_[i].get();
        }
        return object;
    }

    // Runs after the whole tree is built, so references may point forwards or backwards. It stops
    // at the first one that fails, which fails the build.
    bool Resolve() {
        // Resolving may bind listeners that defer nothing further, but guard against growth anyway.
        for (size_t i = 0; i < deferred_.size(); ++i) {
            // A copy, because an assign that deferred another reference could reallocate the
            // vector and invalidate a reference into it.
            Deferred d = deferred_[i];
            std::string err;
            Object* target = FindTarget(d, err);
            if (!target)
                return Fail(d.where,
                            err.empty() ? "broken reference " + JsonExcerpt(d.value) : err);
            if (!d.assign(target, err)) return Fail(d.where, err);
        }
        return true;
    }

    Scene& scene_;
    std::string templateName_;
    std::vector<std::unique_ptr<GameObject>> built_;
    std::vector<Deferred> deferred_;
    std::vector<GameObject*> sceneRoots_;
    PathRoot current_;
    std::string where_;
    std::string error_;
};

Ref<GameObject> Scene::Build(const nlohmann::json& root, const std::string& templateName,
                             Transform* parent, const Vector3* position, const Quaternion* rotation,
                             std::string* error) {
    TemplateBuilder builder(*this, templateName);
    GameObject* object = builder.BuildRoot(root);
    if (!object) {
        Log::Error(builder.error());
        if (error) *error = builder.error();
        return nullptr;
    }
    // From here on the scene owns the objects; until this point a failure has not touched its
    // lists.
    builder.Commit();
    Transform* t = object->transform_;
    // The given pose is in world space and is converted to the parent's space. Under an unrotated,
    // unscaled parent at (10, 0, 0), position (12, 0, 0) becomes local (2, 0, 0). This comes
    // before Adopt, so code run from there sees the final placement.
    if (position || rotation) {
        Vector3 p = position ? *position : t->localPosition_;
        Quaternion r = rotation ? *rotation : t->localRotation_;
        t->localPosition_ = parent ? parent->InverseTransformPoint(p) : p;
        t->localRotation_ = parent ? (parent->rotation().Inverse() * r).Normalized() : r;
        t->MarkDirty();
    }
    Adopt(object, parent);
    return object;
}

Ref<GameObject> Scene::Instantiate(const Template& tpl, Transform* parent, std::string* error) {
    return Build(tpl.root(), tpl.name(), parent, nullptr, nullptr, error);
}

Ref<GameObject> Scene::Instantiate(const Template& tpl, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent,
                                   std::string* error) {
    return Build(tpl.root(), tpl.name(), parent, &position, &rotation, error);
}

bool Scene::InstantiateSceneRoots(const Template& sceneTemplate, bool checkOnly,
                                  const std::function<void()>& beforeAttach, std::string* error) {
    TemplateBuilder builder(*this, sceneTemplate.name());
    std::vector<GameObject*> roots;
    bool built = false;
    if (sceneTemplate.isScene()) {
        built = builder.BuildScene(sceneTemplate.root(), roots);
    } else if (GameObject* root = builder.BuildRoot(sceneTemplate.root())) {
        roots.push_back(root);
        built = true;
    }
    if (!built) {
        Log::Error(builder.error());
        if (error) *error = builder.error();
        return false;
    }
    // The builder is destroyed on return and takes the trial objects with it; the scene's own
    // lists are untouched.
    if (checkOnly) return true;
    // Runs only after the build has succeeded, so a broken template never triggers it, and before
    // Commit, so the new objects are not yet in the scene's list while it runs.
    if (beforeAttach) beforeAttach();
    builder.Commit();
    // Every object of the scene exists before the first Awake runs.
    for (GameObject* root : roots) Attach(root, nullptr);
    // A separate loop on purpose: activating each root right after attaching it would let its
    // callbacks run while later roots are still unattached.
    for (GameObject* root : roots) RefreshActive(root);
    return true;
}

}  // namespace engine
