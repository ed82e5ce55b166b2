#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/native/native_error.h"
#include "engine/native/native_instance.h"
#include "engine/native/native_value.h"

namespace engine {

// A reference to a native object, as game code holds it. Copies share the object. Every failure
// (unknown class or method, wrong arguments, a result of the wrong kind, an error inside the
// method, a call on a null handle) throws NativeError.
class NativeObject {
public:
    NativeObject() = default;
    explicit NativeObject(std::shared_ptr<NativeInstance> instance)
        : instance_(std::move(instance)) {}

    // Constructs an object of a registered class.
    static NativeObject Create(std::string_view className, const NativeArgs& args = {});

    // Calls a static method of a registered class.
    static NativeValue CallStatic(std::string_view className, std::string_view method,
                                  const NativeArgs& args = {});
    // Boxes each argument and reads the result as T (void drops it).
    template <class T, class... A>
    static T CallStatic(std::string_view className, std::string_view method, A&&... args) {
        NativeValue result =
            CallStatic(className, method, NativeArgs{NativeValue(std::forward<A>(args))...});
        return Unbox<T>(result, className, method);
    }

    NativeValue Call(std::string_view method, const NativeArgs& args = {}) const;
    // Boxes each argument and reads the result as T (void drops it).
    template <class T, class... A>
    T Call(std::string_view method, A&&... args) const {
        NativeValue result = Call(method, NativeArgs{NativeValue(std::forward<A>(args))...});
        return Unbox<T>(result, ClassName(), method);
    }

    bool IsNull() const { return !instance_; }
    explicit operator bool() const { return instance_ != nullptr; }
    // Empty for a null handle.
    const std::string& ClassName() const;
    const std::shared_ptr<NativeInstance>& Instance() const { return instance_; }

    friend bool operator==(const NativeObject& a, const NativeObject& b) {
        return a.instance_ == b.instance_;
    }

private:
    template <class T>
    static T Unbox(const NativeValue& result, std::string_view owner, std::string_view method) {
        if constexpr (!std::is_void_v<T>) {
            if (std::optional<T> value = result.Get<T>()) return std::move(*value);
            ThrowWrongResult(owner, method, NativeTraits<T>::type, result.Type());
        }
    }
    [[noreturn]] static void ThrowWrongResult(std::string_view owner, std::string_view method,
                                              NativeType expected, NativeType actual);

    std::shared_ptr<NativeInstance> instance_;
};

template <>
struct NativeTraits<NativeObject>
    : NativeHandleTraits<NativeObject, NativeType::Object, &NativeValue::AsObject> {};

}  // namespace engine
