/*
 * Keeps a table from method name to overloads and dispatches calls through it. Binding appends to
 * the table; a call looks up the name, tries the overloads in binding order and runs the first
 * that accepts the arguments. An unknown name, arguments that fit no overload and a handler's
 * exception all reach the caller as NativeError.
 */
#include "engine/native/native_receiver.h"

#include "engine/core/log.h"
#include "engine/native/native_error.h"

namespace engine {

namespace {

std::string KindList(const NativeArgs& args) {
    std::string text = "(";
    for (const NativeValue& arg : args) {
        if (text.size() > 1) text += ", ";
        text += NativeTypeName(arg.Type());
    }
    return text + ")";
}

std::string KindList(const NativeSignature& signature) {
    std::string text = "(";
    for (NativeType type : signature) {
        if (text.size() > 1) text += ", ";
        text += NativeTypeName(type);
    }
    return text + ")";
}

// Blames the count only when no overload takes that many arguments. With overloads (int) and (int,
// string), a single string is reported as wrong types, three arguments as a wrong number.
std::string Mismatch(const std::vector<NativeMethod>& overloads, const NativeArgs& args) {
    std::string expected;
    bool arityMatches = false;
    for (const NativeMethod& overload : overloads) {
        if (!expected.empty()) expected += " or ";
        expected += KindList(overload.signature);
        arityMatches = arityMatches || overload.signature.size() == args.size();
    }
    if (!arityMatches)
        return Str("wrong number of arguments: ", args.size(), " given, expected ", expected);
    return Str("wrong argument types: ", KindList(args), " given, expected ", expected);
}

}  // namespace

NativeReceiver& NativeReceiver::Bind(std::string method, NativeSignature signature,
                                     NativeHandler handler) {
    return Add(std::move(method), NativeMethod{std::move(signature), std::move(handler)});
}

NativeReceiver& NativeReceiver::Add(std::string method, NativeMethod overload) {
    // A second binding under the same name adds an overload and never replaces one, so a broad
    // signature bound first hides a narrower one bound later.
    methods_[std::move(method)].push_back(std::move(overload));
    return *this;
}

bool NativeReceiver::HasMethod(std::string_view method) const {
    return methods_.find(method) != methods_.end();
}

NativeValue NativeReceiver::Invoke(std::string_view method, const NativeArgs& args) const {
    auto found = methods_.find(method);
    if (found == methods_.end()) throw NativeError(name_, std::string(method), "no such method");
    for (const NativeMethod& overload : found->second) {
        if (!overload.Accepts(args)) continue;
        try {
            // An exception from the handler ends the call; later overloads are not tried.
            return overload.handler(args);
        } catch (const NativeError&) {
            // Passed on unchanged, so an error from a nested call keeps the names it was thrown
            // with.
            throw;
        } catch (const std::exception& error) {
            throw NativeError(name_, std::string(method), Str("raised: ", error.what()));
        } catch (...) {
            throw NativeError(name_, std::string(method), "raised an unknown exception");
        }
    }
    throw NativeError(name_, std::string(method), Mismatch(found->second, args));
}

}  // namespace engine
