/*
 * Reads a package file in two steps, so that the large allocation happens only for a plausible
 * file. The file kind is tested first, then the size is measured and the header judged, and only
 * then is the whole file read. Each failure returns nothing and leaves a message in error. The
 * payload checksum is not tested here; that needs the deciphered bytes and is UnsealPackage's
 * work.
 */
#include "engine/assets/package_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <system_error>

#include "engine/assets/package_header.h"
#include "engine/core/log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

const char* KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "of an unknown kind";
    }
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadPackageFile(const fs::path& file,
                                                    const PackageCipher& cipher,
                                                    std::string& error) {
    // Judged before opening: opening a FIFO waits for a writer, and a folder or a device has no
    // size to trust.
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A missing file may show up in ec or only as a not_found status; the ENOENT text covers the
    // second case.
    if (ec || !fs::exists(status)) {
        error = Str("cannot open asset package ", file, ": ",
                    ec ? ec.message() : std::strerror(ENOENT));
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        error = Str("asset package ", file, " is not a regular file (", KindOf(status.type()), ")");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = Str("cannot open asset package ", file, ": ", std::strerror(errno));
        return std::nullopt;
    }
    // The stream was opened at its end, so this position is the file size. Failure gives -1, which
    // must be caught before the unsigned cast turns it into a huge size.
    const std::streamoff end = in.tellg();
    if (end < 0) {
        error = Str("cannot measure asset package ", file);
        return std::nullopt;
    }
    const uint64_t size = static_cast<uint64_t>(end);

    // A file shorter than the header is read whole: 10 bytes give a head of 10, and
    // ReadPackageHeader then reports the truncation with that size.
    std::vector<uint8_t> head(std::min<uint64_t>(size, PackageHeader::kSize));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) {
        error = Str("cannot read the header of asset package ", file);
        return std::nullopt;
    }
    const auto header = ReadPackageHeader(head, cipher, error);
    // The order matters: an accepted header proves size is at least kSize, so the subtraction
    // cannot wrap. A 1024-byte file holds 1000 payload bytes.
    if (!header || !PayloadLengthMatches(*header, size - PackageHeader::kSize, error)) {
        error = Str(file, ": ", error);
        return std::nullopt;
    }
    // The header and the real size agree by now, so this bounds the allocation below even for a
    // consistent file.
    if (size > kMaxPackageBytes) {
        error = Str(file, ": asset package header announces ", header->payloadLength,
                    " payload bytes, more than the ", kMaxPackageBytes, " a package may hold");
        return std::nullopt;
    }

    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        error = Str("not enough memory for asset package ", file, " (", size, " bytes)");
        return std::nullopt;
    }
    // Back to the start, because the caller needs the header bytes as well, still enciphered.
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = Str("cannot read asset package ", file, " (", size, " bytes)");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
