#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct LocalFileResult {
    bool ok = false;
    std::string bytes;
    // Why reading failed, naming the path; empty on success.
    std::string error;
};

// Reads a whole regular file into memory. Directories and device files are refused, so a path can
// never make the read block or run forever.
LocalFileResult ReadLocalFile(const std::filesystem::path& path);

}  // namespace engine
