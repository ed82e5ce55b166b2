/*
 * Creates instances and calls static methods through one shared receiver, where constructors are
 * ordinary overloads under a reserved name.
 */
#include "engine/native/native_class.h"

#include "engine/core/log.h"
#include "engine/native/native_error.h"

namespace engine {

NativeObject NativeClass::New(const NativeArgs& args) const {
    std::string constructor(kConstructor);
    // Checked first so that a class without constructors gets its own message.
    if (!statics_->HasMethod(constructor))
        throw NativeError(Name(), constructor, "class has no constructor");
    NativeValue made = statics_->Invoke(constructor, args);
    // A handler bound with an explicit signature may return a value of any kind, so the kind is
    // checked before AsObject.
    if (made.Type() != NativeType::Object)
        throw NativeError(Name(), constructor,
                          Str("constructor returned ", NativeTypeName(made.Type())));
    return made.AsObject();
}

NativeValue NativeClass::CallStatic(std::string_view method, const NativeArgs& args) const {
    return statics_->Invoke(method, args);
}

}  // namespace engine
