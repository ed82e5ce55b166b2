#include "game/core/choose_kind_name.h"

#include <typeindex>

#include "engine/core/component_registry.h"
#include "game/core/matter.h"

namespace game {

std::string ChooseKindName(ChooseKind kind) {
    // The catalogue registers the names; asking the registry keeps one list of them.
    static const bool registered = (RegisterMatterRecords(), true);
    (void)registered;
    if (const engine::EnumInfo* info =
            engine::ComponentRegistry::FindEnum(std::type_index(typeid(ChooseKind))))
        for (const auto& [name, value] : info->values)
            if (value == static_cast<int>(kind)) return name;
    return std::to_string(static_cast<int>(kind));
}

}  // namespace game
