#pragma once

#include <map>
#include <string>
#include <variant>

namespace publisher {

// A remote-configuration default: an integer or a text.
using MVZConfigValue = std::variant<int, std::string>;

// The text form of a value (integer 4 gives "4").
std::string ConfigValueText(const MVZConfigValue& value);

// The built-in defaults of the remote-configuration keys, by the keys' value names.
class MVZParams {
public:
    static const std::map<std::string, MVZConfigValue>& defaultParams();
};

}  // namespace publisher
