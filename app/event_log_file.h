#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The --events file: one JSON object a line, each line flushed as it is written so that a run
// that is killed keeps everything it logged.
class EventLogFile {
public:
    // Creates or empties the file; null with `error` naming it when it cannot be opened.
    static std::unique_ptr<EventLogFile> Open(const std::filesystem::path& path,
                                              std::string& error);
    ~EventLogFile();
    EventLogFile(const EventLogFile&) = delete;
    EventLogFile& operator=(const EventLogFile&) = delete;

    void Write(const nlohmann::ordered_json& record);
    // False once a write has failed (the first failure is logged).
    bool good() const { return good_; }

    // The record as one line of text. Text that is not UTF-8 is written with replacement
    // characters, never refused.
    static std::string Line(const nlohmann::ordered_json& record);

private:
    EventLogFile(std::FILE* file, std::filesystem::path path)
        : file_(file), path_(std::move(path)) {}

    std::FILE* file_;
    std::filesystem::path path_;
    bool good_ = true;
};

}  // namespace app
