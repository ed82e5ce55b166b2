#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Writes a plain zip archive in memory: each entry deflated, or stored when deflate would not
// shrink it; no extra fields, every timestamp 1980-01-01 00:00, so equal input gives equal bytes.
// No zip64: entries and the archive stay below 4 GiB and 65535 entries.
class ZipWriter {
public:
    // False with a message when the entry cannot be written (too large, too many, bad name).
    bool Add(std::string_view path, std::span<const uint8_t> data, std::string& error);
    // The archive: entries in the order added, then the central directory.
    std::vector<uint8_t> Finish() const;

private:
    struct Entry {
        std::string path;
        uint16_t method;
        uint32_t crc;
        uint32_t compressedSize;
        uint32_t size;
        uint32_t offset;
    };

    static void PutSharedFields(std::vector<uint8_t>& out, const Entry& entry);

    std::vector<uint8_t> body_;  // local headers and entry data
    std::vector<Entry> entries_;
};

}  // namespace tools
