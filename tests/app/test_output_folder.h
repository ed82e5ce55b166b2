#pragma once

#include <filesystem>
#include <string>

namespace app::test {

// test-output/`name` under the build folder, made when missing: where a test's screenshots go,
// to be looked at.
inline std::filesystem::path ShotFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output" / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace app::test
