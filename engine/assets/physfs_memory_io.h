#pragma once

#include <physfs.h>

#include <cstdint>
#include <span>

namespace engine {

// A read-only PHYSFS_Io over bytes that outlive it. Used instead of PHYSFS_mountMemory, whose
// stream PhysicsFS 3.0 never frees on unmount. PhysicsFS owns the result once mounted and
// destroys it (and each duplicate it makes for an open file) itself.
PHYSFS_Io* CreateMemoryIo(std::span<const uint8_t> bytes);

}  // namespace engine
