/*
 * Fills the component registry with type-erased descriptions of C++ types. A chain of calls on a
 * builder wraps member and method pointers in lambdas that take a Component, or a void pointer for
 * records, and cast it back to the registered type. Templates and events can then read, write and
 * call members by name without knowing the class. The builders write straight into the registry's
 * entry, so each call takes effect at once and there is no closing step. Base types must be
 * registered before the types that take over their members.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_codec.h"
#include "engine/core/log.h"

namespace engine {

// Describes a component type for templates:
//   RegisterComponent<Mover>("Mover").Field("speed", &Mover::speed).Method("Jump", &Mover::Jump);
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string name)
        : info_(ComponentRegistry::Add(std::move(name), typeid(T))) {
        // The test is made at compile time because new T() would not compile for an abstract type.
        // Such a type is still registered, but without a factory, and TemplateWriter refuses to
        // clone it.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info_.factory = [] { return std::unique_ptr<Component>(new T()); };
        }
    }

    // Takes over the fields and methods of an already registered base type.
    template <class B>
    TypeBuilder& Base() {
        // Copies the entries as they are now, so members added to B later don't reach T. Call it
        // before Field and Method: those replace an inherited entry of the same name, while this
        // only appends.
        static_assert(std::is_base_of_v<B, T>);
        if (const TypeInfo* base = ComponentRegistry::Find(typeid(B))) {
            for (const auto& f : base->fields) info_.fields.push_back(f);
            for (const auto& m : base->methods) info_.methods.push_back(m);
        } else {
            Log::Error("base type registered after " + info_.name);
        }
        return *this;
    }

    template <class C, class F>
    TypeBuilder& Field(std::string name, F C::*member) {
        // C is deduced apart from T because a pointer to an inherited member has the type of the
        // class that declares it.
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo field;
        field.name = std::move(name);
        field.kind = FieldKind<F>();
        // The cast is unchecked, so the component passed in must really be a T.
        field.read = [member](Component* c, const Json& j, FieldReader& r, std::string& e) {
            return ReadField(j, static_cast<T*>(c)->*member, r, e);
        };
        field.write = [member](const Component* c, FieldWriter& w) {
            return WriteField(static_cast<const T*>(c)->*member, w);
        };
        if constexpr (std::is_same_v<F, float>) {
            // Gives direct access to the live value; it is set for exactly float, so a double
            // field has none.
            field.floatField = [member](Component* c) { return &(static_cast<T*>(c)->*member); };
        }
        Replace(info_.fields, std::move(field));
        return *this;
    }

    // The method's return value is dropped. Arguments after the first are ignored, and a missing
    // or unusable one logs an error and skips the call.
    template <class C, class R, class... A>
    TypeBuilder& Method(std::string name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
        MethodInfo method;
        method.name = std::move(name);
        method.arity = static_cast<int>(sizeof...(A));
        // The lambda keeps its own copy of the name for error messages, since the local method
        // object is moved into the list below.
        method.invoke = [fn, n = method.name](Component* c, std::span<const Value> args) {
            T* self = static_cast<T*>(c);
            if constexpr (sizeof...(A) == 0) {
                (self->*fn)();
            } else {
                using Param = std::tuple_element_t<0, std::tuple<A...>>;
                using Arg = std::remove_cvref_t<Param>;
                if constexpr (std::is_enum_v<Arg>) {
                    // Events and templates carry an enum as its int.
                    int raw = 0;
                    if (args.empty() || !UnboxValue(args[0], raw)) {
                        Log::Error("method " + n + " called without a usable argument");
                        return;
                    }
                    // Looked up on each call, so the enum may be registered after the method. With
                    // values 0, 1 and 2 registered, a 7 is refused; an enum that isn't registered
                    // accepts any int.
                    if (const EnumInfo* info = ComponentRegistry::FindEnum(typeid(Arg))) {
                        bool known = false;
                        for (const auto& entry : info->values) known |= entry.second == raw;
                        if (!known) {
                            Log::Error(Str("method ", n, " called with ", raw, ", no value of ",
                                           info->name));
                            return;
                        }
                    }
                    (self->*fn)(static_cast<Arg>(raw));
                } else if constexpr (BoxableValue<Arg> || std::is_arithmetic_v<Arg>) {
                    Arg value{};
                    if (args.empty() || !UnboxValue(args[0], value)) {
                        Log::Error("method " + n + " called without a usable argument");
                        return;
                    }
                    (self->*fn)(value);
                } else {
                    // Any other type arrives lent by the raising event, and only as itself.
                    const Arg* lent = args.empty() ? nullptr : BorrowedAs<Arg>(args[0]);
                    // Null means that there was no argument or that it is of another type; nothing
                    // is converted here.
                    if (!lent) {
                        Log::Error("method " + n + " called without a usable argument (it takes " +
                                   ComponentRegistry::NameOf(typeid(Arg)) + ")");
                        return;
                    }
                    // Arg& and Arg&& parameters get a local copy, and the forward passes it as the
                    // lvalue or rvalue they need. By-value and const Arg& parameters can take the
                    // lent object directly.
                    if constexpr (std::is_rvalue_reference_v<Param> ||
                                  (std::is_lvalue_reference_v<Param> &&
                                   !std::is_const_v<std::remove_reference_t<Param>>)) {
                        Arg copy = *lent;  // the method may change its argument: not the event's
                        (self->*fn)(std::forward<Param>(copy));
                    } else {
                        (self->*fn)(*lent);
                    }
                }
            }
        };
        Replace(info_.methods, std::move(method));
        return *this;
    }

private:
    // Names stay unique among entries added this way. A replaced entry keeps its place: if Base
    // brought "speed" in at index 0, T's own "speed" takes index 0 too.
    template <class Info>
    static void Replace(std::vector<Info>& list, Info item) {
        for (auto& existing : list) {
            if (existing.name == item.name) {
                existing = std::move(item);
                return;
            }
        }
        list.push_back(std::move(item));
    }

    // Refers to the registry's own entry, which has to stay at its address while the chain runs.
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> RegisterComponent(std::string name) {
    return TypeBuilder<T>(std::move(name));
}

// Describes a plain record type (a struct used as a field, or read from data files).
template <class T>
class RecordBuilder {
public:
    explicit RecordBuilder(std::string name)
        : info_(ComponentRegistry::AddRecord(std::move(name), typeid(T))) {}

    template <class F>
    RecordBuilder& Field(std::string name, F T::*member) {
        RecordFieldInfo field;
        field.name = std::move(name);
        field.kind = FieldKind<F>();
        // A cast from void* adjusts nothing, so r must be the address of a T itself, not of some
        // base part of it.
        field.read = [member](void* r, const Json& j, FieldReader& reader, std::string& e) {
            return ReadField(j, static_cast<T*>(r)->*member, reader, e);
        };
        field.write = [member](const void* r, FieldWriter& w) {
            return WriteField(static_cast<const T*>(r)->*member, w);
        };
        // Appends without looking for an equal name, unlike TypeBuilder, so give each field once.
        info_.fields.push_back(std::move(field));
        return *this;
    }

private:
    RecordInfo& info_;
};

template <class T>
RecordBuilder<T> RegisterRecord(std::string name) {
    return RecordBuilder<T>(std::move(name));
}

// The values are copied because the array behind an initializer_list lasts only for the call.
// Method checks incoming enum arguments against this list, so a value left out here is refused
// there.
template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<std::string, int>> values) {
    static_assert(std::is_enum_v<E>);
    ComponentRegistry::AddEnum(typeid(E),
                               EnumInfo{std::move(name), {values.begin(), values.end()}});
}

}  // namespace engine
