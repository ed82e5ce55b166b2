#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// file:// URLs of local files: file:///abs/path or file://localhost/abs/path, percent-encoded. A
// query or fragment ends the path, as in any URL.
class FileUrl {
public:
    struct Parsed {
        bool ok = false;
        std::filesystem::path path;
        // Why the URL was refused; empty on success.
        std::string error;
    };

    // Refuses other schemes, other hosts, relative paths, bad percent escapes and encoded NULs.
    static Parsed ToPath(std::string_view url);
    // Builds the URL of an absolute path, percent-encoding every byte but unreserved ones and '/'.
    static std::string FromPath(const std::filesystem::path& path);
};

}  // namespace engine
