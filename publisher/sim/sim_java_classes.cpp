/*
 * Backs Java objects with plain C++ containers: each instance binds Java method names to lambdas
 * over its own members, and the class registry creates instances by class name. The map and the
 * list have their own types, while the six boxed classes share SimJavaValue and differ in class
 * name and constructor argument. The From functions lead from a handle back to the C++ instance,
 * which ValueText uses to print boxed values.
 */
#include "publisher/sim/sim_java_classes.h"

#include "engine/native/native_class_registry.h"
#include "publisher/analytics.h"

namespace publisher::sim {

using engine::NativeValue;

namespace {

// Keys of different kinds that have the same text address the same map entry.
std::string KeyText(const NativeValue& key) {
    return key.Type() == engine::NativeType::String ? key.AsString() : key.ToString();
}

std::string ValueText(const NativeValue& value) {
    switch (value.Type()) {
        case engine::NativeType::String:
            return value.AsString();
        case engine::NativeType::Int:
        case engine::NativeType::Long:
            return std::to_string(value.AsLong());
        // A boxed value prints as its content, so a boxed 5 inside a map reads "5"; other objects
        // use their own text.
        case engine::NativeType::Object: {
            auto boxed = SimJavaValue::From(value.AsObject());
            return boxed ? ValueText(boxed->value()) : value.ToString();
        }
        default:
            return value.ToString();
    }
}

// Gives null when the instance behind the handle is of another type.
template <class T>
std::shared_ptr<T> Cast(const engine::NativeObject& object) {
    return std::dynamic_pointer_cast<T>(object.Instance());
}

// V fixes the argument type the constructor takes. The name is copied into the lambda because the
// constructor is called long after this function returns.
template <class V>
void RegisterBox(std::string_view className) {
    std::string name(className);
    engine::NativeClassRegistry::Register(engine::NativeClass(name).Constructor(
        [name](V value) { return std::make_shared<SimJavaValue>(name, NativeValue(value)); }));
}

// Must name the same classes that RegisterSimJavaClasses registers; one left out here would stay
// registered after UnregisterSimJavaClasses.
const std::string_view kClasses[] = {
    Analytics::kHashMapClass, Analytics::kListClass,       Analytics::kIntegerClass,
    Analytics::kLongClass,    Analytics::kFloatClass,      Analytics::kDoubleClass,
    Analytics::kStringClass,  Analytics::kJsonObjectClass,
};

}  // namespace

SimJavaHashMap::SimJavaHashMap() : NativeInstance(std::string(Analytics::kHashMapClass)) {
    Bind(std::string(Analytics::kPut), [this](NativeValue key, NativeValue value) {
        // A new key gets a default value here, which is then returned as the null "previous". The
        // old value has to be copied before the slot is overwritten.
        NativeValue& slot = entries_[KeyText(key)];
        NativeValue previous = slot;
        slot = std::move(value);
        return previous;
    });
    Bind("get", [this](NativeValue key) {
        auto found = entries_.find(KeyText(key));
        return found == entries_.end() ? NativeValue() : found->second;
    });
    Bind("size", [this] { return static_cast<int32_t>(entries_.size()); });
    Bind(std::string(Analytics::kToString), [this] {
        std::string text = "{";
        // Entries come in key order, not insertion order: putting b=2 and then a=1 prints "{a=1,
        // b=2}". Text longer than the opening brace means an entry was already written.
        for (const auto& [key, value] : entries_) {
            if (text.size() > 1) text += ", ";
            text += key + "=" + ValueText(value);
        }
        return text + "}";
    });
}

std::shared_ptr<SimJavaHashMap> SimJavaHashMap::From(const engine::NativeObject& object) {
    return Cast<SimJavaHashMap>(object);
}

SimJavaList::SimJavaList() : NativeInstance(std::string(Analytics::kListClass)) {
    Bind(std::string(Analytics::kAdd), [this](NativeValue value) {
        items_.push_back(std::move(value));
        return true;
    });
    Bind("get", [this](int32_t index) {
        // The sign is checked before the cast, since -1 as size_t would be a huge index.
        return index >= 0 && size_t(index) < items_.size() ? items_[size_t(index)] : NativeValue();
    });
    Bind("size", [this] { return static_cast<int32_t>(items_.size()); });
}

std::shared_ptr<SimJavaList> SimJavaList::From(const engine::NativeObject& object) {
    return Cast<SimJavaList>(object);
}

SimJavaValue::SimJavaValue(std::string className, NativeValue value)
    : NativeInstance(std::move(className)), value_(std::move(value)) {
    Bind("value", [this] { return value_; });
    Bind(std::string(Analytics::kToString), [this] { return ValueText(value_); });
}

std::shared_ptr<SimJavaValue> SimJavaValue::From(const engine::NativeObject& object) {
    return Cast<SimJavaValue>(object);
}

void RegisterSimJavaClasses() {
    engine::NativeClassRegistry::Register(
        engine::NativeClass(std::string(Analytics::kHashMapClass)).Constructor([] {
            return std::make_shared<SimJavaHashMap>();
        }));
    engine::NativeClassRegistry::Register(
        engine::NativeClass(std::string(Analytics::kListClass)).Constructor([] {
            return std::make_shared<SimJavaList>();
        }));
    RegisterBox<int32_t>(Analytics::kIntegerClass);
    RegisterBox<int64_t>(Analytics::kLongClass);
    RegisterBox<float>(Analytics::kFloatClass);
    RegisterBox<double>(Analytics::kDoubleClass);
    RegisterBox<std::string>(Analytics::kStringClass);
    RegisterBox<std::string>(Analytics::kJsonObjectClass);
}

void UnregisterSimJavaClasses() {
    for (std::string_view name : kClasses) engine::NativeClassRegistry::Unregister(name);
}

}  // namespace publisher::sim
