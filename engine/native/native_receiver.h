#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/native_method.h"

namespace engine {

// Something that receives calls by method name: a native object, a class's static side or a proxy.
// Methods may be overloaded by signature; a call runs the first overload that accepts its
// arguments. Bind every method before the receiver is shared with another thread: the table is
// read without a lock.
class NativeReceiver {
public:
    explicit NativeReceiver(std::string name) : name_(std::move(name)) {}
    virtual ~NativeReceiver() = default;
    NativeReceiver(const NativeReceiver&) = delete;
    NativeReceiver& operator=(const NativeReceiver&) = delete;

    // The class or interface name, used in errors.
    const std::string& Name() const { return name_; }

    NativeReceiver& Bind(std::string method, NativeSignature signature, NativeHandler handler);
    // Typed form, see NativeMethod::From.
    template <class F>
    NativeReceiver& Bind(std::string method, F f) {
        return Add(std::move(method), NativeMethod::From(std::move(f)));
    }

    bool HasMethod(std::string_view method) const;

    // Runs the method on the calling thread. Throws NativeError for an unknown method, a wrong
    // argument count or kinds, and for any exception the handler raises.
    virtual NativeValue Invoke(std::string_view method, const NativeArgs& args) const;

private:
    NativeReceiver& Add(std::string method, NativeMethod overload);

    std::string name_;
    std::map<std::string, std::vector<NativeMethod>, std::less<>> methods_;
};

}  // namespace engine
