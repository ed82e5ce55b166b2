#pragma once

#include <string>
#include <string_view>

namespace publisher {

// Reads files of the data folder through the engine's web request facility.
class MVZFileTools {
public:
    // The file:// URL of a file in the data folder; empty (with an error line) when the name is
    // not a plain file name.
    static std::string GetFileURL(std::string_view fileName);
    // Blocks until the file has been read; empty when it cannot be.
    static std::string VantorWebRequestFile(std::string_view fileName);
};

}  // namespace publisher
