/*
 * Turns calls by name into calls on a registered class or on the instance behind a handle.
 * Creation and static calls look the class up each time, so they see the latest registration,
 * while instance calls go straight to the object without the registry. An unknown class or a null
 * handle raises NativeError.
 */
#include "engine/native/native_object.h"

#include "engine/core/log.h"
#include "engine/native/native_class_registry.h"

namespace engine {

namespace {

// The method name serves only the error message.
std::shared_ptr<const NativeClass> FindClass(std::string_view className, std::string_view method) {
    auto found = NativeClassRegistry::Find(className);
    if (!found) throw NativeError(std::string(className), std::string(method), "no such class");
    return found;
}

}  // namespace

NativeObject NativeObject::Create(std::string_view className, const NativeArgs& args) {
    // The temporary shared pointer lives until the full expression ends, so the class survives the
    // constructor call even if another thread unregisters it meanwhile.
    return FindClass(className, NativeClass::kConstructor)->New(args);
}

NativeValue NativeObject::CallStatic(std::string_view className, std::string_view method,
                                     const NativeArgs& args) {
    return FindClass(className, method)->CallStatic(method, args);
}

NativeValue NativeObject::Call(std::string_view method, const NativeArgs& args) const {
    if (!instance_) throw NativeError("null", std::string(method), "call on a null object");
    return instance_->Invoke(method, args);
}

const std::string& NativeObject::ClassName() const {
    // The function returns a reference, so a null handle needs an empty string that outlives the
    // call.
    static const std::string none;
    return instance_ ? instance_->ClassName() : none;
}

void NativeObject::ThrowWrongResult(std::string_view owner, std::string_view method,
                                    NativeType expected, NativeType actual) {
    throw NativeError(
        std::string(owner), std::string(method),
        Str("returned ", NativeTypeName(actual), ", expected ", NativeTypeName(expected)));
}

}  // namespace engine
