#pragma once

#include <memory>
#include <string>

#include "engine/native/native_receiver.h"

namespace engine {

// The native side of an object: the implementation that a NativeObject handle calls into. Derive
// and bind methods in the constructor, or bind them on a plain instance. Always owned by a
// std::shared_ptr; shared_from_this lets a method return its own object.
class NativeInstance : public NativeReceiver, public std::enable_shared_from_this<NativeInstance> {
public:
    explicit NativeInstance(std::string className) : NativeReceiver(std::move(className)) {}

    const std::string& ClassName() const { return Name(); }
};

}  // namespace engine
