/*
 * Builds and stores the options of one named group. Switch and Action each fill in a DebugOption
 * and hand it to Put, which keeps names unique, so Find can stop at its first match.
 */
#include "engine/debug/debug_option_container.h"

#include <utility>

namespace engine {

DebugOptionContainer& DebugOptionContainer::Switch(std::string name, std::function<bool()> get,
                                                   std::function<void(bool)> set) {
    DebugOption option;
    option.name = std::move(name);
    option.kind = DebugOption::Kind::Switch;
    option.get = std::move(get);
    option.set = std::move(set);
    Put(std::move(option));
    return *this;
}

DebugOptionContainer& DebugOptionContainer::Action(std::string name, std::function<void()> action) {
    DebugOption option;
    option.name = std::move(name);
    option.kind = DebugOption::Kind::Action;
    option.action = std::move(action);
    Put(std::move(option));
    return *this;
}

// The pointer leads into options_, so a later Switch or Action call may invalidate it.
const DebugOption* DebugOptionContainer::Find(std::string_view option) const {
    for (const DebugOption& o : options_)
        if (o.name == option) return &o;
    return nullptr;
}

void DebugOptionContainer::Put(DebugOption option) {
    for (DebugOption& o : options_) {
        if (o.name == option.name) {
            // Overwriting in place keeps the option's position in the list.
            o = std::move(option);
            return;
        }
    }
    options_.push_back(std::move(option));
}

}  // namespace engine
