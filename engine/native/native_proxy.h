#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/native/native_receiver.h"

namespace engine {

// An object that game code implements for a named native interface and hands to native calls. The
// native side calls Invoke from its own thread; the handlers run on that thread, so anything they
// touch must be safe there. Held by shared pointer on both sides, so a proxy that the native side
// keeps stays valid after the game drops its reference.
class NativeProxy : public NativeReceiver {
public:
    explicit NativeProxy(std::string interfaceName) : NativeReceiver(std::move(interfaceName)) {}

    const std::string& InterfaceName() const { return Name(); }
};

using NativeProxyPtr = std::shared_ptr<NativeProxy>;

template <>
struct NativeTraits<NativeProxyPtr>
    : NativeHandleTraits<NativeProxyPtr, NativeType::Proxy, &NativeValue::AsProxy> {};

}  // namespace engine
