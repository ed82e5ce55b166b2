/*
 * Owns a C stream from Open() until destruction and appends one line for each record. The first
 * failed write clears good_, which turns later writes into no-ops.
 */
#include "app/event_log_file.h"

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace app {

std::unique_ptr<EventLogFile> EventLogFile::Open(const std::filesystem::path& path,
                                                 std::string& error) {
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as no folder here
    // and is left to fopen to report.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot open the events file '" + path.string() + "': it is a folder";
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot open the events file '" + path.string() + "': " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<EventLogFile>(new EventLogFile(file, path));
}

EventLogFile::~EventLogFile() {
    // Never null, since Open() constructs the object only around an open stream.
    std::fclose(file_);
}

std::string EventLogFile::Line(const nlohmann::ordered_json& record) {
    // The indent of -1 keeps a record on one line, which the file's format depends on.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventLogFile::Write(const nlohmann::ordered_json& record) {
    if (!good_) return;
    const std::string line = Line(record) + "\n";
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        good_ = false;
        engine::Log::Error("cannot write the events file '" + path_.string() +
                           "': " + std::strerror(errno) + "; no further events are written");
    }
}

}  // namespace app
