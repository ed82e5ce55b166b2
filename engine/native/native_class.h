#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/native/native_object.h"
#include "engine/native/native_receiver.h"

namespace engine {

// A native class as registered with NativeClassRegistry: its constructors and static methods.
// Constructors are overloads of the method "<init>" that return the new instance. Copies share
// their methods: bind everything before registering.
class NativeClass {
public:
    static constexpr std::string_view kConstructor = "<init>";

    explicit NativeClass(std::string name)
        : statics_(std::make_shared<NativeReceiver>(std::move(name))) {}

    const std::string& Name() const { return statics_->Name(); }

    // `make` takes the boxable parameters it declares and returns a std::shared_ptr to a type
    // derived from NativeInstance.
    template <class F>
    NativeClass& Constructor(F make) {
        statics_->Bind(std::string(kConstructor), std::move(make));
        return *this;
    }
    NativeClass& Constructor(NativeSignature signature, NativeHandler make) {
        statics_->Bind(std::string(kConstructor), std::move(signature), std::move(make));
        return *this;
    }

    template <class F>
    NativeClass& Static(std::string method, F f) {
        statics_->Bind(std::move(method), std::move(f));
        return *this;
    }
    NativeClass& Static(std::string method, NativeSignature signature, NativeHandler handler) {
        statics_->Bind(std::move(method), std::move(signature), std::move(handler));
        return *this;
    }

    // Throws NativeError when no constructor accepts the arguments or one fails.
    NativeObject New(const NativeArgs& args) const;
    NativeValue CallStatic(std::string_view method, const NativeArgs& args) const;

private:
    // Shared by copies, so the builder chain can be passed to the registry by value.
    std::shared_ptr<NativeReceiver> statics_;
};

}  // namespace engine
