/*
 * Holds the non-template part of the field codec: number groups, layer masks, persistent listeners
 * and records. The readers return false with a message in error, and callers put their field name
 * in front of it, so a nested failure reads like a path. Listener entries are checked at once but
 * bound later through FieldReader::DeferReference, because their target may not exist yet.
 */
#include "engine/core/field_codec.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/json_excerpt.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {

// Accepts an array of exactly count numbers or an object keyed by x, y, z, w. Values are stored as
// they are read, so a failure part way leaves the earlier ones changed.
bool ReadFloats(const Json& j, float* out, int count, std::string& error) {
    static const char* names[] = {"x", "y", "z", "w"};
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != count) {
            error = "expected " + std::to_string(count) + " numbers, got " + JsonExcerpt(j);
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!j[i].is_number()) {
                error =
                    "expected a number at [" + std::to_string(i) + "], got " + JsonExcerpt(j[i]);
                return false;
            }
            out[i] = j[i].get<float>();
        }
        return true;
    }
    // The name table has four entries, hence the limit on count.
    if (j.is_object() && count <= 4) {
        for (int i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            // A missing key keeps the value out already had: {"y": 5} read over (1, 2) gives (1,
            // 5).
            if (it == j.end()) continue;
            if (!it->is_number()) {
                error =
                    std::string("expected a number for ") + names[i] + ", got " + JsonExcerpt(*it);
                return false;
            }
            out[i] = it->get<float>();
        }
        return true;
    }
    error = "expected " + std::to_string(count) + " numbers, got " + JsonExcerpt(j);
    return false;
}

bool ReadLayerMask(const Json& j, LayerMask& out, std::string& error) {
    const Json* bits = &j;
    if (j.is_object()) {
        auto it = j.find("value");
        // The size test rejects extra keys beside "value".
        if (it == j.end() || j.size() != 1) {
            error = "expected a layer mask {\"value\": bits}, got " + JsonExcerpt(j);
            return false;
        }
        bits = &*it;
    }
    // The sign is tested before the value is read as unsigned; -1 would otherwise wrap to a huge
    // number. A negative number falls through to the last error.
    if (bits->is_number_unsigned() || (bits->is_number_integer() && bits->get<int64_t>() >= 0)) {
        if (bits->get<uint64_t>() > 0xFFFFFFFFull) {
            error = "layer mask bits out of range: " + JsonExcerpt(*bits);
            return false;
        }
        out.value = static_cast<uint32_t>(bits->get<uint64_t>());
        return true;
    }
    if (bits->is_array()) {
        // Names are collected in a local mask so that an unknown one leaves out untouched. Layers
        // 1 and 3 add the bits 2 and 8.
        LayerMask mask;
        for (const Json& name : *bits) {
            int layer = name.is_string() ? LayerTable::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                error = "unknown layer " + JsonExcerpt(name) + " in layer mask";
                return false;
            }
            mask.value |= 1u << layer;
        }
        out = mask;
        return true;
    }
    error = "expected a layer mask (bits or a list of layer names), got " + JsonExcerpt(j);
    return false;
}

Json WriteFloats(const float* values, int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(values[i]);
    return list;
}

// Yields the object itself, or the object a component sits on. Null in gives null out, since
// dynamic_cast passes null through, and callers use that to detect a target that was not found.
GameObject* OwningObject(Object* found) {
    if (auto* object = dynamic_cast<GameObject*>(found)) return object;
    if (auto* c = dynamic_cast<Component*>(found)) return c->gameObject();
    return nullptr;
}

// A true result means only that the entry is well formed. Whether the target and method exist is
// known when the deferred callback runs, and bind is called from there, at most once per entry.
bool BindPersistentCall(const Json& entry, FieldReader& reader, std::string& error,
                        std::function<void(PersistentCall, const MethodInfo*, Component*)> bind) {
    if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string()) {
        error = "listener must be {\"target\": path, \"method\": name}, got " + JsonExcerpt(entry);
        return false;
    }
    // Unknown keys are errors, so a misspelt "argument" is reported instead of silently dropping
    // the value.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() != "target" && it.key() != "method" && it.key() != "component" &&
            it.key() != "argument") {
            error = "unknown listener key '" + it.key() + "'";
            return false;
        }
    }
    PersistentCall call;
    call.method = entry["method"].get<std::string>();
    if (entry.contains("component")) {
        if (!entry["component"].is_string()) {
            error = "listener component must be a type name";
            return false;
        }
        call.component = entry["component"].get<std::string>();
    }
    if (entry.contains("argument")) {
        const Json& a = entry["argument"];
        if (a.is_boolean())
            call.argument = a.get<bool>();
        else if (a.is_number_integer() && std::abs(a.get<double>()) <= 2147483647.0)
            call.argument = a.get<int>();  // larger whole numbers stay floats, as in clips
        else if (a.is_number())
            call.argument = a.get<float>();
        else if (a.is_string())
            call.argument = a.get<std::string>();
        else {
            error = "listener argument must be a bool, number or string";
            return false;
        }
    }
    // Without a target the entry is treated as if it gave the path ".".
    Json target = entry.contains("target") ? entry["target"] : Json(".");
    // The lambda copies call and bind because it may run after this function has returned; it is
    // mutable because it fills in call.target.
    reader.DeferReference(target, [call, bind](Object* found, std::string& err) mutable {
        GameObject* object = OwningObject(found);
        if (!object) {
            err = "listener target not found";
            return false;
        }
        // The first component in the object's order that fits is bound, and the search stops
        // there.
        for (const auto& c : object->components()) {
            const Component& component = *c;
            const TypeInfo* info = ComponentRegistry::Find(std::type_index(typeid(component)));
            // The name is compared with the component's exact dynamic type, so naming a base class
            // does not match a derived component.
            if (!info || (!call.component.empty() && info->name != call.component)) continue;
            const MethodInfo* method = info->FindMethod(call.method);
            if (!method) continue;
            // The object is recorded, not the component; on writing, the component name and method
            // identify the rest.
            call.target.Reset(object);
            bind(call, method, c.get());
            return true;
        }
        err = "no component on '" + object->name() + "' has a method '" + call.method + "'" +
              (call.component.empty() ? "" : " (component " + call.component + ")");
        return false;
    });
    return true;
}

Json WritePersistentCall(const PersistentCall& call, FieldWriter& writer) {
    Json entry = {{"target", writer.WriteReference(call.target.get())}, {"method", call.method}};
    // Left out when empty, so that reading the entry again still picks the first component with
    // the method.
    if (!call.component.empty()) entry["component"] = call.component;
    std::visit(
        [&](const auto& v) {
            // Templates give only fixed arguments; a lent value never reaches a stored call.
            using V = std::decay_t<decltype(v)>;
            // An unset argument writes no key, which on reading again means that the event's own
            // argument is passed.
            if constexpr (!std::is_same_v<V, std::monostate> && !std::is_same_v<V, BorrowedValue>)
                entry["argument"] = v;
        },
        call.argument);
    return entry;
}

}  // namespace detail

// Fields missing from the JSON keep the values the record already has. Reading stops at the first
// failure, with the fields before it already stored.
bool ReadRecordFields(const RecordInfo& info, void* record, const Json& j, FieldReader& reader,
                      std::string& error) {
    if (!j.is_object()) {
        error = "expected an object for " + info.name + ", got " + JsonExcerpt(j);
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const RecordFieldInfo* field = info.FindField(it.key());
        if (!field) {
            error = "unknown field '" + it.key() + "' of " + info.name;
            return false;
        }
        if (!field->read(record, it.value(), reader, error)) {
            // Each level adds its own key, giving messages such as "items: [2]: speed: expected a
            // number, got ...".
            error = it.key() + ": " + error;
            return false;
        }
    }
    return true;
}

// Writes each registered field, including those that still hold their default value.
Json WriteRecordFields(const RecordInfo& info, const void* record, FieldWriter& writer) {
    Json out = Json::object();
    for (const auto& field : info.fields) out[field.name] = field.write(record, writer);
    return out;
}

}  // namespace engine
