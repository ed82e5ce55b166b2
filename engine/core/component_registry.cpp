/*
 * Keeps the process-wide tables that describe component, record and enum types. Add and AddRecord
 * hand back an entry for the caller to fill in, and the Find functions look entries up by type or
 * name, giving null for unknown ones. Registering a component or record type again reuses its
 * entry, so pointers to it stay valid.
 */
#include "engine/core/component_registry.h"

#include <map>

namespace engine {

namespace {

// The vectors own the descriptions and the maps only point at them. Because each description sits
// in its own allocation, growing a vector does not move it.
struct RegistryState {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::type_index, TypeInfo*> byType;
    // std::less<> allows lookup by string_view without building a temporary string.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::vector<std::unique_ptr<RecordInfo>> records;
    std::map<std::type_index, RecordInfo*> recordsByType;
    std::map<std::type_index, EnumInfo> enums;
};

// Built on first use, so registration works even if it is called while other static objects are
// being initialised.
RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

// A linear search in registration order, so the first of two fields with the same name wins.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

const RecordFieldInfo* RecordInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
    auto& s = State();
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) {
    auto& s = State();
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second;
}

TypeInfo& ComponentRegistry::Add(std::string name, std::type_index type) {
    auto& s = State();
    if (auto it = s.byType.find(type); it != s.byType.end()) {
        // Registering again starts the description afresh (idempotent registration functions).
        TypeInfo* info = it->second;
        // The old name must leave the index before the entry is wiped, since the wipe loses the
        // key; otherwise a type renamed from A to B would still be found as A.
        s.byName.erase(info->name);
        *info = TypeInfo{};
        info->name = name;
        info->type = type;
        s.byName[info->name] = info;
        return *info;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    // Taken before the move, which leaves info empty.
    TypeInfo* raw = info.get();
    s.types.push_back(std::move(info));
    s.byType[type] = raw;
    s.byName[raw->name] = raw;
    return *raw;
}

const RecordInfo* ComponentRegistry::FindRecord(std::type_index type) {
    auto& s = State();
    auto it = s.recordsByType.find(type);
    return it == s.recordsByType.end() ? nullptr : it->second;
}

RecordInfo& ComponentRegistry::AddRecord(std::string name, std::type_index type) {
    auto& s = State();
    // Overwrites the record in place and empties its field list, so fields from an earlier
    // registration do not pile up.
    if (auto it = s.recordsByType.find(type); it != s.recordsByType.end()) {
        *it->second = RecordInfo{std::move(name), type, {}};
        return *it->second;
    }
    auto info = std::make_unique<RecordInfo>(RecordInfo{std::move(name), type, {}});
    RecordInfo* raw = info.get();
    s.records.push_back(std::move(info));
    s.recordsByType[type] = raw;
    return *raw;
}

const EnumInfo* ComponentRegistry::FindEnum(std::type_index type) {
    auto& s = State();
    auto it = s.enums.find(type);
    // Map nodes do not move on insertion, so this pointer survives later registrations of other
    // enums.
    return it == s.enums.end() ? nullptr : &it->second;
}

void ComponentRegistry::AddEnum(std::type_index type, EnumInfo info) {
    State().enums[type] = std::move(info);
}

std::string ComponentRegistry::NameOf(std::type_index type) {
    // Components are tried first, then records, then enums, so a type registered in two tables
    // gets its component name.
    if (const TypeInfo* t = Find(type)) return t->name;
    if (const RecordInfo* r = FindRecord(type)) return r->name;
    if (const EnumInfo* e = FindEnum(type)) return e->name;
    return type.name();
}

}  // namespace engine
