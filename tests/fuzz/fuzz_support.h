#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/log.h"

// Helpers shared by the libFuzzer entry points in tests/fuzz/*.
namespace engine::fuzz {

// Silences the engine log for the whole process: loaders report every bad input, and the fuzzer's
// own output must stay readable (and fast).
inline void Quiet() {
    static const bool done = [] {
        Log::SetSink([](const LogRecord&) {});
        Log::SetMinimumLevel(LogLevel::Error);
        return true;
    }();
    (void)done;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test (not a rejected input): stop so libFuzzer keeps the
// input as a crash.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

// /dev/shm when the system has one: the save store syncs every write, and on a disk each input
// would take milliseconds.
inline std::filesystem::path ScratchBase() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path();
}

// A folder of this process below ScratchBase(), removed at exit.
class ProcessFolder {
public:
    explicit ProcessFolder(const char* prefix) {
        std::string pattern = (ScratchBase() / (std::string(prefix) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) Fail("mkdtemp");
        path_ = pattern;
    }
    ~ProcessFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Removes everything inside, keeping the folder.
    void Empty() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine::fuzz
