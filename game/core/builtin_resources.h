#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The files that ship beside the program: the catalogue, the first scene and the enciphered asset
// package. They are looked up by fixed resource names in an "assets" folder beside the executable
// or one level up (where a build puts them), and nowhere else, so a copied program never reads
// another installation's files; an override folder (tests, tools) replaces that search.
class BuiltinResources {
public:
    // The only folder searched while set; an empty path restores the search.
    static void SetFolder(const std::filesystem::path& folder);
    static std::vector<std::filesystem::path> SearchFolders();

    // Where the named resource is: the first searched folder that holds it as a regular file;
    // nothing, with `error` naming the resource and the folders searched, otherwise. Names are
    // plain file names: one with a path separator or ".." is refused.
    static std::optional<std::filesystem::path> Locate(std::string_view name,
                                                       std::string* error = nullptr);
    // The bytes of the named resource, found as Locate finds it; nothing, with `error` saying why,
    // when it is missing, cannot be read or is larger than kMaxBytes (no text resource is near).
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name,
                                                         std::string* error = nullptr);
    static constexpr uintmax_t kMaxBytes = uintmax_t(256) << 20;
    static std::optional<std::string> ReadText(std::string_view name, std::string* error = nullptr);
};

}  // namespace game
