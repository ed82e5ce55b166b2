#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/native/native_instance.h"
#include "engine/native/native_object.h"

namespace publisher::sim {

// Stand-ins for the few Java classes the kit's value conversion creates (hash map, list, boxed
// numbers, string, JSON object), registered under their Java names.
void RegisterSimJavaClasses();
void UnregisterSimJavaClasses();

// A Java hash map: put(key, value) returns the previous value or null; get, size, toString.
class SimJavaHashMap : public engine::NativeInstance {
public:
    SimJavaHashMap();
    // Entries by the text of their keys.
    const std::map<std::string, engine::NativeValue>& entries() const { return entries_; }

    // The map behind a handle, null when it is no simulated hash map.
    static std::shared_ptr<SimJavaHashMap> From(const engine::NativeObject& object);

private:
    std::map<std::string, engine::NativeValue> entries_;
};

// A Java list: add(value) returns true; get(index), size.
class SimJavaList : public engine::NativeInstance {
public:
    SimJavaList();
    const std::vector<engine::NativeValue>& items() const { return items_; }
    static std::shared_ptr<SimJavaList> From(const engine::NativeObject& object);

private:
    std::vector<engine::NativeValue> items_;
};

// A boxed Java value (Integer, Long, Float, Double, String) or a JSON object made from its text:
// value() and toString().
class SimJavaValue : public engine::NativeInstance {
public:
    SimJavaValue(std::string className, engine::NativeValue value);
    const engine::NativeValue& value() const { return value_; }
    static std::shared_ptr<SimJavaValue> From(const engine::NativeObject& object);

private:
    engine::NativeValue value_;
};

}  // namespace publisher::sim
