/*
 * Finds and reads the files shipped with the program. ReadText builds on ReadBytes, which builds
 * on Locate, which walks SearchFolders; the first failure fills `error` and comes back as nullopt.
 * `error` may be null throughout.
 */
#include "game/core/builtin_resources.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

// Shared by all calls and created on first use; an empty path means no override.
fs::path& OverrideFolder() {
    static fs::path folder;
    return folder;
}

// Reads Linux's link to the running program. On failure the result is empty, and SearchFolders
// then returns no folders.
fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// Any ".." is refused, even inside a name such as "a..b".
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos;
}

}  // namespace

void BuiltinResources::SetFolder(const fs::path& folder) {
    OverrideFolder() = folder;
}

// For a program at /opt/app/bin/tool the folders are /opt/app/bin/assets, then /opt/app/assets.
std::vector<fs::path> BuiltinResources::SearchFolders() {
    if (!OverrideFolder().empty()) return {OverrideFolder()};
    std::vector<fs::path> folders;
    if (fs::path exe = ExecutableFolder(); !exe.empty()) {
        folders.push_back(exe / "assets");
        folders.push_back(exe.parent_path() / "assets");
    }
    return folders;
}

std::optional<fs::path> BuiltinResources::Locate(std::string_view name, std::string* error) {
    if (!IsPlainName(name)) {
        if (error) *error = "built-in resource name '" + std::string(name) + "' is not a file name";
        return std::nullopt;
    }
    std::string searched;
    for (const fs::path& folder : SearchFolders()) {
        fs::path file = folder / std::string(name);
        // With an error code the check does not throw: a folder that cannot be examined counts as
        // not holding the file, and the search goes on.
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    if (error)
        *error = "built-in resource '" + std::string(name) + "' not found (searched " +
                 (searched.empty() ? "nowhere: the program's own folder is unknown" : searched) +
                 ")";
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> BuiltinResources::ReadBytes(std::string_view name,
                                                                std::string* error) {
    std::optional<fs::path> file = Locate(name, error);
    if (!file) return std::nullopt;
    // Sized before reading: a huge file in a resource's place must not exhaust memory.
    std::error_code ec;
    const uintmax_t size = fs::file_size(*file, ec);
    // The limit is inclusive: 256 << 20 = 268435456 bytes still pass. `ec` is tested first because
    // `size` means nothing after a failure.
    if (ec || size > kMaxBytes) {
        if (error)
            *error = "built-in resource '" + file->string() + "' " +
                     (ec ? "could not be measured: " + ec.message()
                         : "is " + std::to_string(size) + " bytes, more than a resource may hold");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // Catches a file that would not open, which sets failbit but not eofbit. An empty file passes
    // and gives an empty vector.
    if (!in.good() && !in.eof()) {
        if (error) *error = "built-in resource '" + file->string() + "' could not be read";
        return std::nullopt;
    }
    return bytes;
}

// Copies the bytes unchanged, with no conversion of encoding or line ends.
std::optional<std::string> BuiltinResources::ReadText(std::string_view name, std::string* error) {
    auto bytes = ReadBytes(name, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace game
