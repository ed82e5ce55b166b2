#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace engine {

class Component;
class GameObject;
class Object;
class FieldReader;
class FieldWriter;

using Json = nlohmann::json;

// One serialised field of a component or record type. `Owner` is Component for components (so base
// fields work on derived types) and void for plain records.
template <class Owner>
struct FieldInfoT {
    std::string name;
    std::string kind;  // for messages: "number", "string", "list of Vector2", ...
    std::function<bool(Owner*, const Json&, FieldReader&, std::string& error)> read;
    std::function<Json(const Owner*, FieldWriter&)> write;
    std::function<float*(Owner*)> floatField;  // set for float fields (animated by clips)
};

using FieldInfo = FieldInfoT<Component>;
using RecordFieldInfo = FieldInfoT<void>;

// A method callable by name with boxed arguments (persistent listeners, animation events).
struct MethodInfo {
    std::string name;
    int arity = 0;
    std::function<void(Component*, std::span<const Value>)> invoke;
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

struct RecordInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::vector<RecordFieldInfo> fields;
    const RecordFieldInfo* FindField(std::string_view field) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

// Type name -> factory, fields and methods, for every component type that templates may use.
// Registration is explicit (each module has a Register...() function) and may be repeated.
class ComponentRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static TypeInfo& Add(std::string name, std::type_index type);
    static const RecordInfo* FindRecord(std::type_index type);
    static RecordInfo& AddRecord(std::string name, std::type_index type);
    static const EnumInfo* FindEnum(std::type_index type);
    static void AddEnum(std::type_index type, EnumInfo info);
    // Name of a registered component, record or enum type, else the compiler's name.
    static std::string NameOf(std::type_index type);
};

// The field machinery and the builders live in field_codec.h / type_builder.h.

}  // namespace engine
