/*
 * Converts typed fields to and from template JSON, choosing the codec at compile time by a chain
 * of type tests. Plain values are converted on the spot, while lists and registered records
 * recurse into their parts. References and event listeners are only checked for shape, then passed
 * to FieldReader::DeferReference, whose callbacks fill them in later. Those callbacks hold raw
 * pointers to the fields, so the owning object and its lists must stay where they are until the
 * callbacks have run. WriteField follows the same chain of types in the other direction.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component_registry.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/json_excerpt.h"
#include "engine/core/layers.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/core/vector4.h"

namespace engine {

// Reads field values from template JSON. References are resolved once the whole tree exists: the
// reader calls `assign` with the object at the path (or instance id), or reports a broken path.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // Since assign may run long after the call that passed it, it must own whatever it needs, and
    // a successful field read does not yet mean that the reference resolved. assign returns false
    // with error set when the target does not suit the field.
    virtual void DeferReference(const Json& value,
                                std::function<bool(Object* target, std::string& error)> assign) = 0;
};

// Writes field values back to JSON (cloning live objects). References inside the written tree
// become paths, others instance ids.
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual Json WriteReference(const Object* target) = 0;
};

namespace detail {

// The three traits below are false by default and true for one template each; the specialisations
// for lists and references also expose the inner type, which the codecs need for recursion and
// casts.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<Event<A...>> : std::true_type {};

// out must point at count floats in a row. Callers pass the address of a type's first component,
// so those types must keep their components adjacent and in order.
bool ReadFloats(const Json& j, float* out, int count, std::string& error);
Json WriteFloats(const float* values, int count);
// A layer mask is written as its bits, a list of layer names, or {"value": bits}.
bool ReadLayerMask(const Json& j, LayerMask& out, std::string& error);
GameObject* OwningObject(Object* found);
// Binds one persistent listener described by `entry` once its target exists.
bool BindPersistentCall(const Json& entry, FieldReader& reader, std::string& error,
                        std::function<void(PersistentCall, const MethodInfo*, Component*)> bind);
Json WritePersistentCall(const PersistentCall& call, FieldWriter& writer);

// Turns an event argument into a Value for a call by name. Integers and enums become int, and
// floating types become float, whatever their original width.
template <class T>
Value Box(const T& v) {
    // bool must be tested before the integral case, since it is an integral type too and would be
    // boxed as an int.
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<float>(v);
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(v);
    } else {
        // Lent for the length of the call that raises the event (an action context, an object).
        return BorrowedValue{&v, std::type_index(typeid(T))};
    }
}

}  // namespace detail

// Builds the readable type name used in messages, recursing for lists, so a vector of Vector2
// gives "list of Vector2". bool comes before the arithmetic test because it would otherwise be
// called a number.
template <class T>
std::string FieldKind() {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_arithmetic_v<T>)
        return "number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_enum_v<T>)
        return "enum " + ComponentRegistry::NameOf(typeid(T));
    else if constexpr (std::is_same_v<T, Vector2>)
        return "Vector2";
    else if constexpr (std::is_same_v<T, Vector3>)
        return "Vector3";
    else if constexpr (std::is_same_v<T, Vector4>)
        return "Vector4";
    else if constexpr (std::is_same_v<T, Color>)
        return "Color";
    else if constexpr (std::is_same_v<T, Rect>)
        return "Rect";
    else if constexpr (std::is_same_v<T, Quaternion>)
        return "rotation";
    else if constexpr (IsVector<T>::value)
        return "list of " + FieldKind<typename IsVector<T>::Element>();
    else if constexpr (IsRef<T>::value)
        return "reference to " + ComponentRegistry::NameOf(typeid(typename IsRef<T>::Target));
    else if constexpr (IsEvent<T>::value)
        return "event";
    else
        return ComponentRegistry::NameOf(typeid(T));
}

template <class T>
bool ReadField(const Json& j, T& out, FieldReader& reader, std::string& error);
template <class T>
Json WriteField(const T& value, FieldWriter& writer);

bool ReadRecordFields(const RecordInfo& info, void* record, const Json& j, FieldReader& reader,
                      std::string& error);
Json WriteRecordFields(const RecordInfo& info, const void* record, FieldWriter& writer);

// The order of the branches matters: bool is also integral, and strings, vectors, lists,
// references and events are also classes, so the general integral and class cases come after the
// special ones. When adding a type, put its branch before the class case, or it will be looked up
// as a record.
template <class T>
bool ReadField(const Json& j, T& out, FieldReader& reader, std::string& error) {
    using namespace detail;
    // Sets the message and returns false, so that a branch can reject its input in one statement.
    auto expected = [&](const char* what) {
        error = std::string("expected ") + what + ", got " + JsonExcerpt(j);
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return expected("true or false");
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        // A float without a fraction counts as whole: 3.0 is accepted and 3.5 is not.
        if (!j.is_number_integer() &&
            !(j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()))
            return expected("a whole number");
        double v = j.get<double>();
        // The range is checked before the cast, so a value that does not fit is rejected, not
        // wrapped: for uint8_t, 255 passes and 300 fails.
        if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
            v > static_cast<double>(std::numeric_limits<T>::max()))
            return expected("a number in range");
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return expected("a number");
        out = static_cast<T>(j.get<double>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return expected("a string");
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        const EnumInfo* info = ComponentRegistry::FindEnum(typeid(T));
        if (j.is_number_integer()) {
            int v = j.get<int>();
            // A number must be one of the registered values. For an enum that was never registered
            // there is nothing to check against, so any int is taken.
            if (info) {
                bool known = false;
                for (auto& [name, value] : info->values) known |= value == v;
                if (!known) return expected(("a value of " + info->name).c_str());
            }
            out = static_cast<T>(v);
            return true;
        }
        // Names can be matched only for a registered enum; for others a string falls through to
        // the error below.
        if (j.is_string() && info) {
            for (auto& [name, value] : info->values) {
                if (name == j.get<std::string>()) {
                    out = static_cast<T>(value);
                    return true;
                }
            }
        }
        return expected(("a value of " + FieldKind<T>()).c_str());
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return ReadFloats(j, &out.x, 2, error);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        // Two numbers are enough for a Vector3 and put it on the z = 0 plane: [4, 5] gives (4, 5,
        // 0). The object form goes to the general call instead and leaves missing components as
        // they were.
        if (j.is_array() && j.size() == 2) {
            out.z = 0;
            return ReadFloats(j, &out.x, 2, error);
        }
        return ReadFloats(j, &out.x, 3, error);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        return ReadFloats(j, &out.x, 4, error);
    } else if constexpr (std::is_same_v<T, Rect>) {
        return ReadFloats(j, &out.x, 4, error);
    } else if constexpr (std::is_same_v<T, Color>) {
        if (j.is_string()) {
            if (Color::FromHex(j.get<std::string>(), out)) return true;
            return expected("a colour \"#rrggbb\" or \"#rrggbbaa\"");
        }
        // Three numbers give an opaque colour, as "#rrggbb" does.
        if (j.is_array() && j.size() == 3) {
            out.a = 1;
            return ReadFloats(j, &out.r, 3, error);
        }
        return ReadFloats(j, &out.r, 4, error);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // Rotations are stored in JSON as three Euler angles. They are read into a local, so a
        // failed read leaves out unchanged.
        Vector3 euler;
        if (!ReadFloats(j, &euler.x, 3, error)) return false;
        out = Quaternion::Euler(euler);
        return true;
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        return ReadLayerMask(j, out, error);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return expected("a list");
        // Clearing first makes the elements start from their defaults, so a record in the list
        // does not inherit fields from the old element at the same index.
        out.clear();
        // The list gets its final size before any element is read. Reference and event elements
        // hand their address to deferred callbacks, and growing the vector afterwards would move
        // them.
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!ReadField(j[i], out[i], reader, error)) {
                // Adds the index to the element's own message, as in "[2]: expected a number".
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
        }
        return true;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        if (j.is_null()) {
            // Null clears the reference at once and nothing is deferred.
            out.Reset();
            return true;
        }
        if (!j.is_string() && !j.is_object()) return expected("a path or null");
        // The callback writes through this pointer, so the field must neither move nor be
        // destroyed before references are resolved.
        T* slot = &out;
        // j is captured by value because the message may need it after the source JSON has gone.
        reader.DeferReference(j, [slot, j](Object* found, std::string& err) {
            // A direct match wins. Otherwise the search goes through the owning object, so a path
            // to a GameObject can fill a Transform or component field, and a found component can
            // stand for its object or for a sibling component. A null target fails both attempts
            // and ends in the error below.
            Target* typed = dynamic_cast<Target*>(found);
            if (!typed) {
                if (GameObject* object = OwningObject(found)) {
                    if constexpr (std::is_same_v<Target, GameObject>) {
                        typed = object;
                    } else if constexpr (std::is_same_v<Target, Transform>) {
                        typed = object->transform();
                    } else {
                        typed = object->GetComponent<Target>();
                    }
                }
            }
            if (!typed) {
                err = "reference " + JsonExcerpt(j) + " has no " +
                      ComponentRegistry::NameOf(typeid(Target));
                return false;
            }
            slot->Reset(typed);
            return true;
        });
        return true;
    } else if constexpr (IsEvent<T>::value) {
        if (!j.is_array()) return expected("a list of listeners");
        // Listeners are added from deferred callbacks through this pointer, so the event must stay
        // in place until then.
        T* event = &out;
        for (const Json& entry : j) {
            bool ok = BindPersistentCall(
                entry, reader, error,
                [event](PersistentCall call, const MethodInfo* method, Component* target) {
                    // The listener holds a Ref, not a raw pointer, and does nothing when the Ref
                    // yields null at the time of the raise.
                    Ref<Component> ref(target);
                    // Copies the callable out of the registry entry: registering the type again
                    // clears its method list, and the listener must keep working.
                    auto invoke = method->invoke;
                    // Must be copied before call is moved into the event two steps below.
                    Value fixed = call.argument;
                    int arity = method->arity;
                    // The stored call is what WriteField reads when the event is written out; the
                    // listener added next is what runs when it is raised.
                    event->persistentCalls().push_back(std::move(call));
                    event->AddPersistentListener([ref, invoke, fixed, arity](auto&&... args) {
                        Component* c = ref.get();
                        if (!c) return;
                        // A method without parameters gets an empty span, even if the entry gave a
                        // fixed argument. Otherwise the fixed argument takes precedence over the
                        // event's own.
                        if (arity == 0) {
                            invoke(c, {});
                        } else if (!std::holds_alternative<std::monostate>(fixed)) {
                            invoke(c, std::span<const Value>(&fixed, 1));
                        } else {
                            // Only the first event argument is passed on: raising with (7, 2.5)
                            // calls the method with 7. The extra empty Value keeps the array from
                            // having zero length when the event has no arguments, in which case
                            // the method receives that empty value.
                            Value boxed[] = {detail::Box(args)..., Value{}};
                            invoke(c, std::span<const Value>(boxed, 1));
                        }
                    });
                });
            if (!ok) return false;
        }
        return true;
    } else if constexpr (std::is_class_v<T>) {
        // Whether a class is a registered record is known only at run time, so an unregistered one
        // is a read error and not a compile error.
        const RecordInfo* info = ComponentRegistry::FindRecord(typeid(T));
        if (!info) {
            error = std::string("type ") + typeid(T).name() + " is not registered as a record";
            return false;
        }
        return ReadRecordFields(*info, &out, j, reader, error);
    } else {
        // The condition depends on T, so it fires only when this branch is instantiated for an
        // unsupported type.
        static_assert(sizeof(T) == 0, "no field codec for this type");
    }
}

// Picks the form by type in the same way as ReadField. Vectors, rects and colours come out as
// arrays, never as hex text or keyed objects.
template <class T>
Json WriteField(const T& value, FieldWriter& writer) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                  std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Written as the number, not the name, so it works for enums that were never registered.
        return Json(static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return WriteFloats(&value.x, 2);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return WriteFloats(&value.x, 3);
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Rect>) {
        return WriteFloats(&value.x, 4);
    } else if constexpr (std::is_same_v<T, Color>) {
        return WriteFloats(&value.r, 4);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // Written as the three angles that ReadField turns back with Quaternion::Euler.
        Vector3 e = value.EulerAngles();
        return WriteFloats(&e.x, 3);
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        // The bits are written as a plain number, the first form that ReadLayerMask tries.
        return Json(value.value);
    } else if constexpr (IsVector<T>::value) {
        Json list = Json::array();
        for (const auto& e : value) list.push_back(WriteField(e, writer));
        return list;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        // An interface that components implement beside Object reaches its object by a cross-cast.
        if constexpr (std::is_base_of_v<Object, Target>) {
            return writer.WriteReference(value.get());
        } else {
            return writer.WriteReference(dynamic_cast<const Object*>(value.get()));
        }
    } else if constexpr (IsEvent<T>::value) {
        Json list = Json::array();
        // Only persistent calls are written. Listeners added at run time have no description in
        // JSON form and are therefore not carried over to a clone.
        for (const auto& call : value.persistentCalls())
            list.push_back(WritePersistentCall(call, writer));
        return list;
    } else if constexpr (std::is_class_v<T>) {
        const RecordInfo* info = ComponentRegistry::FindRecord(typeid(T));
        // A class that is not a registered record is written as null.
        return info ? WriteRecordFields(*info, &value, writer) : Json();
    }
}

}  // namespace engine
