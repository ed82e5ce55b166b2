/*
 * Turns a plain name in the data folder into a file URL and reads that file through a local web
 * request; both steps report failure as an empty string.
 */
#include "publisher/mvz_file_tools.h"

#include <filesystem>
#include <system_error>

#include "engine/native/file_url.h"
#include "engine/native/local_web_request.h"
#include "publisher/kit_data_folder.h"
#include "publisher/mvz_debugger.h"

namespace publisher {

std::string MVZFileTools::GetFileURL(std::string_view fileName) {
    if (!KitDataFolder::IsSafeName(fileName, "data file name")) return {};
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(KitDataFolder::Get(), error);
    // absolute() can fail, for instance when the current directory is unavailable; the folder is
    // then used as configured.
    if (error) folder = KitDataFolder::Get();
    return engine::FileUrl::FromPath(folder / fileName);
}

std::string MVZFileTools::VantorWebRequestFile(std::string_view fileName) {
    const std::string url = GetFileURL(fileName);
    MVZDebugger::LogError("reading " + url);
    if (url.empty()) return {};
    engine::LocalWebResponse response = engine::LocalWebRequest::Get(url);
    return response.ok ? response.data : std::string();
}

}  // namespace publisher
