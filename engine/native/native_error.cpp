/*
 * Builds a message such as "Door.open: no such class" in the base class, which is initialized
 * before the names are moved into the members.
 */
#include "engine/native/native_error.h"

#include <utility>

namespace engine {

NativeError::NativeError(std::string owner, std::string method, const std::string& detail)
    : std::runtime_error(owner + "." + method + ": " + detail),
      owner_(std::move(owner)),
      method_(std::move(method)) {}

}  // namespace engine
