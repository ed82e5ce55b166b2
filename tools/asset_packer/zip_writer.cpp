/*
 * Builds a zip archive in memory. Add appends an entry's local header, name and data to body_ and
 * remembers its sizes, checksum and offset in entries_; Finish copies body_ and writes the central
 * directory from those records. Both kinds of header get their common fields from PutSharedFields,
 * so they cannot disagree.
 */
#include "tools/asset_packer/zip_writer.h"

#include <zlib.h>

#include <limits>

#include "engine/core/log.h"

namespace tools {

namespace {

constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kDosTime = 0;                        // 00:00:00
// Bits 9 and up hold the years since 1980, bits 5 to 8 the month and bits 0 to 4 the day, so this
// comes to 33.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
constexpr uint16_t kUtf8Flag = 1 << 11;
constexpr uint32_t kMax32 = std::numeric_limits<uint32_t>::max();
constexpr size_t kMaxEntries = std::numeric_limits<uint16_t>::max();

// Zip fields are little-endian: 0x1234 is written as 0x34, 0x12. Bits above the low 16 are
// dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

bool IsAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// Raw deflate (no zlib wrapper), as zip stores it. Empty when deflate does not pay.
std::vector<uint8_t> Deflate(std::span<const uint8_t> data) {
    z_stream stream{};
    // Negative window bits ask zlib for raw deflate data, without its own header and checksum.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH can
    // complete.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // A result of equal size counts as no gain. Empty input also ends here, since even an empty
    // deflate stream takes some bytes.
    if (result != Z_STREAM_END || out.size() >= data.size()) return {};
    return out;
}

}  // namespace

// The fields that the local header and the central directory record both carry, in order.
void ZipWriter::PutSharedFields(std::vector<uint8_t>& out, const Entry& entry) {
    Put16(out, 20);  // version needed: 2.0 (deflate)
    // Bit 11 marks the name as UTF-8; plain ASCII names do not need it.
    Put16(out, IsAscii(entry.path) ? 0 : kUtf8Flag);
    Put16(out, entry.method);
    Put16(out, kDosTime);
    Put16(out, kDosDate);
    Put32(out, entry.crc);
    Put32(out, entry.compressedSize);
    Put32(out, entry.size);
    Put16(out, static_cast<uint32_t>(entry.path.size()));
    Put16(out, 0);  // no extra field
}

bool ZipWriter::Add(std::string_view path, std::span<const uint8_t> data, std::string& error) {
    // The header stores the name's length in 16 bits.
    if (path.empty() || path.size() > std::numeric_limits<uint16_t>::max()) {
        error = engine::Str("zip entry name of ", path.size(), " characters");
        return false;
    }
    if (entries_.size() >= kMaxEntries) {
        error = engine::Str("more than ", kMaxEntries, " files to pack");
        return false;
    }
    // Checked before the casts below, which would otherwise cut sizes and offsets to 32 bits.
    if (data.size() >= kMax32 || body_.size() >= kMax32) {
        error = engine::Str("'", path, "' does not fit in a zip without zip64 (", data.size(),
                            " bytes, archive at ", body_.size(), ")");
        return false;
    }
    Entry entry;
    entry.path = std::string(path);
    // The checksum covers the original data, not the compressed bytes.
    entry.crc = static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), data.data(), static_cast<uInt>(data.size())));
    entry.size = static_cast<uint32_t>(data.size());
    // Taken before the header is appended, so it points at this entry's local header.
    entry.offset = static_cast<uint32_t>(body_.size());
    std::vector<uint8_t> deflated = Deflate(data);
    entry.method = deflated.empty() ? kStored : kDeflated;
    // May refer to the buffer in deflated, which therefore has to live until the bytes are copied
    // into body_.
    std::span<const uint8_t> stored = deflated.empty() ? data : std::span<const uint8_t>(deflated);
    entry.compressedSize = static_cast<uint32_t>(stored.size());

    Put32(body_, 0x04034B50);
    PutSharedFields(body_, entry);
    body_.insert(body_.end(), path.begin(), path.end());
    body_.insert(body_.end(), stored.begin(), stored.end());
    // The compressed size is known only now, so the total is checked again. The entry is recorded
    // only if it fits, which keeps every recorded offset within 32 bits.
    if (body_.size() >= kMax32) {
        error = engine::Str("the archive grows past 4 GiB at '", path, "'");
        return false;
    }
    entries_.push_back(std::move(entry));
    return true;
}

std::vector<uint8_t> ZipWriter::Finish() const {
    std::vector<uint8_t> out = body_;
    // The directory starts where the entry data ends.
    const uint32_t directoryOffset = static_cast<uint32_t>(out.size());
    for (const Entry& e : entries_) {
        Put32(out, 0x02014B50);
        Put16(out, 20);  // made by: MS-DOS attributes, 2.0
        PutSharedFields(out, e);
        Put16(out, 0);  // comment
        Put16(out, 0);  // disk number
        Put16(out, 0);  // internal attributes
        Put32(out, 0);  // external attributes
        Put32(out, e.offset);
        out.insert(out.end(), e.path.begin(), e.path.end());
    }
    // Measured before the end record is written, because the size covers the directory records
    // only.
    const uint32_t directorySize = static_cast<uint32_t>(out.size()) - directoryOffset;
    Put32(out, 0x06054B50);
    Put16(out, 0);  // this disk
    Put16(out, 0);  // disk with the directory
    // The entry count appears twice, once for this disk and once for the whole archive; with a
    // single disk they are equal.
    Put16(out, static_cast<uint32_t>(entries_.size()));
    Put16(out, static_cast<uint32_t>(entries_.size()));
    Put32(out, directorySize);
    Put32(out, directoryOffset);
    Put16(out, 0);  // comment
    return out;
}

}  // namespace tools
