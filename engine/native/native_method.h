#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/native/native_value.h"

namespace engine {

using NativeSignature = std::vector<NativeType>;
using NativeHandler = std::function<NativeValue(const NativeArgs&)>;

// Parameter and result types of a callable (lambda, function pointer, std::function).
template <class F>
struct NativeCallableTraits : NativeCallableTraits<decltype(&std::decay_t<F>::operator())> {};
template <class R, class... A>
struct NativeCallableTraits<R (*)(A...)> {
    using Result = R;
    using Params = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct NativeCallableTraits<R (C::*)(A...)> : NativeCallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct NativeCallableTraits<R (C::*)(A...) const> : NativeCallableTraits<R (*)(A...)> {};

// One overload of a method callable by name: the parameter kinds it accepts and its handler.
struct NativeMethod {
    NativeSignature signature;
    NativeHandler handler;

    // Whether the arguments fit the signature: same count, each of the parameter's kind (`Any`
    // takes every kind; object and proxy parameters also take null).
    bool Accepts(const NativeArgs& args) const;

    // Builds the overload from a typed callable, e.g. [](std::string name, int32_t count) {...}:
    // parameters of the boxable types (NativeValue meaning any kind), a result of a boxable type
    // or void.
    template <class F>
    static NativeMethod From(F f);
};

template <class F>
NativeMethod NativeMethod::From(F f) {
    using Traits = NativeCallableTraits<F>;
    using Params = typename Traits::Params;
    constexpr size_t count = std::tuple_size_v<Params>;
    auto signature = []<size_t... I>(std::index_sequence<I...>) {
        return NativeSignature{NativeTraits<std::tuple_element_t<I, Params>>::type...};
    }
    (std::make_index_sequence<count>{});
    NativeHandler handler = [f = std::move(f)](const NativeArgs& args) mutable -> NativeValue {
        // The table checked the arguments against the signature, so every Get succeeds.
        auto call = [&]<size_t... I>(std::index_sequence<I...>) {
            return f(*NativeTraits<std::tuple_element_t<I, Params>>::Get(args[I])...);
        };
        if constexpr (std::is_void_v<typename Traits::Result>) {
            call(std::make_index_sequence<count>{});
            return NativeValue();
        } else {
            return NativeValue(call(std::make_index_sequence<count>{}));
        }
    };
    return NativeMethod{std::move(signature), std::move(handler)};
}

}  // namespace engine
