/*
 * Sorts package paths into asset types and names by slicing strings, without touching any file.
 * Type and name are both taken from the last path component, so a dot in a folder name never
 * counts as an extension. Names come back as views into the caller's path and live only as long as
 * it does.
 */
#include "engine/assets/asset_type.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

std::string LowerExtension(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string ext(fileName.substr(dot + 1));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string_view FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

const char* AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Template:
            return "template";
        case AssetType::Sprite:
            return "sprite";
        case AssetType::Audio:
            return "audio";
        case AssetType::Data:
            return "data";
    }
    return "?";
}

AssetType AssetTypeForPath(std::string_view path) {
    const std::string ext = LowerExtension(FileName(path));
    if (ext == "png") return AssetType::Sprite;
    if (ext == "wav" || ext == "ogg") return AssetType::Audio;
    // Only the extension was lowercased, so folder case matters: "scenes/ui/a.JSON" is a Template,
    // "Scenes/a.json" is Data. Without a slash top is the whole path, which leaves a root-level
    // "a.json" as Data.
    const std::string_view top = path.substr(0, path.find('/'));
    if (ext == "json" && top != path && (top == "templates" || top == "scenes"))
        return AssetType::Template;
    return AssetType::Data;
}

std::string_view AssetNameForPath(std::string_view path) {
    const std::string_view file = FileName(path);
    const size_t dot = file.rfind('.');
    // A leading dot starts the name, not an extension.
    return dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot);
}

bool IsValidAssetName(std::string_view name) {
    // Two dots are refused anywhere, so "a..b" is invalid too.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

}  // namespace engine
