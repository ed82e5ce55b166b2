/*
 * Decides whether an overload fits by comparing kinds exactly, with no conversion between them;
 * handlers made by From dereference their arguments relying on this check.
 */
#include "engine/native/native_method.h"

namespace engine {

bool NativeMethod::Accepts(const NativeArgs& args) const {
    if (args.size() != signature.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        NativeType want = signature[i];
        NativeType have = args[i].Type();
        if (want == NativeType::Any || want == have) continue;
        // Null fits only references and Any; for other parameter kinds it is a mismatch.
        bool nullableReference = want == NativeType::Object || want == NativeType::Proxy;
        if (nullableReference && have == NativeType::Null) continue;
        return false;
    }
    return true;
}

}  // namespace engine
