/*
 * Checks what a path refers to before opening it, then reads the whole file, reporting failures in
 * the result.
 */
#include "engine/native/local_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

LocalFileResult ReadLocalFile(const std::filesystem::path& path) {
    LocalFileResult result;
    std::error_code code;
    // The error_code overload reports a failure without throwing. Symbolic links are followed, so
    // a link to a regular file is accepted. The type is tested before opening because opening a
    // pipe can itself block.
    auto status = std::filesystem::status(path, code);
    if (code || !std::filesystem::exists(status)) {
        result.error = "file not found: " + path.string();
        return result;
    }
    if (!std::filesystem::is_regular_file(status)) {
        result.error = "not a regular file: " + path.string();
        return result;
    }
    // Binary mode keeps the bytes as stored, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "cannot open: " + path.string();
        return result;
    }
    result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        result.bytes.clear();
        result.error = "read failed: " + path.string();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace engine
