/*
 * Lets PhysicsFS read from a span of memory through a table of callbacks. Each stream keeps its
 * own position behind the opaque pointer, while the bytes are shared and never copied. Every
 * stream made here, duplicates included, is freed through its destroy callback.
 */
#include "engine/assets/physfs_memory_io.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

struct MemoryStream {
    std::span<const uint8_t> bytes;
    PHYSFS_uint64 position = 0;
};

MemoryStream& Stream(PHYSFS_Io* io) {
    return *static_cast<MemoryStream*>(io->opaque);
}

PHYSFS_sint64 Read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
    MemoryStream& s = Stream(io);
    // Seek and Read keep position at or below the size, so the subtraction cannot wrap. With 10
    // bytes and position 8, a request for 5 copies 2; at the end it returns 0.
    const PHYSFS_uint64 count = std::min<PHYSFS_uint64>(length, s.bytes.size() - s.position);
    if (count > 0) std::memcpy(buffer, s.bytes.data() + s.position, count);
    s.position += count;
    return static_cast<PHYSFS_sint64>(count);
}

PHYSFS_sint64 Write(PHYSFS_Io*, const void*, PHYSFS_uint64) {
    PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
    return -1;
}

int Seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
    MemoryStream& s = Stream(io);
    // An offset equal to the size is allowed; the next read then returns 0.
    if (offset > s.bytes.size()) {
        PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
        return 0;
    }
    s.position = offset;
    return 1;
}

PHYSFS_sint64 Tell(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(Stream(io).position);
}

PHYSFS_sint64 Length(PHYSFS_Io* io) {
    return static_cast<PHYSFS_sint64>(Stream(io).bytes.size());
}

PHYSFS_Io* Duplicate(PHYSFS_Io* io) {
    // The duplicate starts at position 0, wherever the original stands.
    return CreateMemoryIo(Stream(io).bytes);
}

int Flush(PHYSFS_Io*) {
    return 1;
}

void Destroy(PHYSFS_Io* io) {
    delete static_cast<MemoryStream*>(io->opaque);
    delete io;
}

}  // namespace

PHYSFS_Io* CreateMemoryIo(std::span<const uint8_t> bytes) {
    auto* io = new PHYSFS_Io{};
    io->version = 0;
    io->opaque = new MemoryStream{bytes};
    io->read = Read;
    io->write = Write;
    io->seek = Seek;
    io->tell = Tell;
    io->length = Length;
    io->duplicate = Duplicate;
    io->flush = Flush;
    io->destroy = Destroy;
    return io;
}

}  // namespace engine
