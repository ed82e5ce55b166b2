#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One entry of the debug panel: an on/off switch that reads and writes state living elsewhere, or
// a button that runs an action.
struct DebugOption {
    enum class Kind { Switch, Action };

    std::string name;
    Kind kind = Kind::Switch;
    std::function<bool()> get;
    std::function<void(bool)> set;
    std::function<void()> action;
};

// A named group of options, listed together on the panel. The names are the game's own texts.
class DebugOptionContainer {
public:
    explicit DebugOptionContainer(std::string name) : name_(std::move(name)) {}

    // An option of the same name in this container is replaced.
    DebugOptionContainer& Switch(std::string name, std::function<bool()> get,
                                 std::function<void(bool)> set);
    DebugOptionContainer& Action(std::string name, std::function<void()> action);

    const std::string& name() const { return name_; }
    const std::vector<DebugOption>& options() const { return options_; }
    const DebugOption* Find(std::string_view option) const;

private:
    void Put(DebugOption option);

    std::string name_;
    std::vector<DebugOption> options_;
};

}  // namespace engine
