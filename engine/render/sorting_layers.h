#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The ordered sorting layers drawables are grouped by (earlier layers are drawn first). "Default"
// always exists; an unknown name sorts as "Default" and is reported once.
class SortingLayers {
public:
    // Replaces the table; "Default" is kept (inserted first when missing).
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // Position of `name` in the drawing order.
    static int IndexOf(std::string_view name);
    // Bumped by every Set, so cached indices can be refreshed.
    static unsigned version();
};

}  // namespace engine
