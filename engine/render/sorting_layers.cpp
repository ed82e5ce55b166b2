/*
 * Keeps one process-wide list of layer names, where a name's position is its drawing order. Set
 * swaps the list and raises the version, and IndexOf searches it linearly.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {
struct LayerTable {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> reported;
    unsigned version = 1;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    LayerTable& t = Table();
    // Setting Back and Front gives Default, Back, Front, so Front has index 2. A Default already
    // in the list keeps its place.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    t.names = std::move(names);
    // A name still unknown in the new table is warned about again.
    t.reported.clear();
    ++t.version;
}

const std::vector<std::string>& SortingLayers::Names() {
    return Table().names;
}

int SortingLayers::IndexOf(std::string_view name) {
    LayerTable& t = Table();
    auto it = std::find(t.names.begin(), t.names.end(), name);
    if (it != t.names.end()) return static_cast<int>(it - t.names.begin());
    if (t.reported.insert(std::string(name)).second)
        Log::Warning(Str("unknown sorting layer '", name, "', drawn in Default"));
    auto def = std::find(t.names.begin(), t.names.end(), "Default");
    return static_cast<int>(def - t.names.begin());
}

unsigned SortingLayers::version() {
    return Table().version;
}

}  // namespace engine
