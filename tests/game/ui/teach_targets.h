/*
 * Pairs each of the ten tutorial steps with the name of the control its spotlight should sit on,
 * and turns such a name into the live transform on a GameUI. Tests walk kTeachSteps by index and
 * hand each target name to TeachTargetOf, which reads the screen's fields at that moment, so a
 * name is resolved afresh at each step. The two halves are tied only by string equality, so a
 * renamed target must change in both.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/transform.h"
#include "game/ui/drop_item_ui.h"
#include "game/ui/game_ui.h"

namespace game::test {

// What each tutorial step points at on the in-game screen, T1 first.
struct TeachStepTarget {
    const char* step;
    const char* target;
};

// Index i holds step T(i + 1): the test that starts at T5 begins its loop at i = 4.
inline constexpr std::array<TeachStepTarget, 10> kTeachSteps = {{{"T1", "first entry"},
                                                                 {"T2", "teachLeftSetPos"},
                                                                 {"T3", "teachRightSetPos"},
                                                                 {"T4", "chooseHotWeaponToggle"},
                                                                 {"T5", "first entry"},
                                                                 {"T6", "teachLeftSetPos"},
                                                                 {"T7", "chooseColdWeaponToggle"},
                                                                 {"T8", "first entry"},
                                                                 {"T9", "teachRightSetPos"},
                                                                 {"T10", "fightBtnNode"}}};

// The in-game control a step's target names (as in kTeachSteps, or "exitBtnNode"), or null.
inline engine::Transform* TeachTargetOf(GameUI& game, std::string_view name) {
    // The emptiness check comes first because front() on an empty vector is undefined.
    if (name == "first entry")
        return game.allItem.empty() || !game.allItem.front() ? nullptr
                                                             : game.allItem.front()->transform();
    if (name == "teachLeftSetPos") return game.teachLeftSetPos.get();
    if (name == "teachRightSetPos") return game.teachRightSetPos.get();
    if (name == "chooseHotWeaponToggle")
        return game.chooseHotWeaponToggle ? game.chooseHotWeaponToggle->transform() : nullptr;
    if (name == "chooseColdWeaponToggle")
        return game.chooseColdWeaponToggle ? game.chooseColdWeaponToggle->transform() : nullptr;
    if (name == "exitBtnNode") return game.exitBtnNode.get();
    // The fight button has no comparison of its own: any name not matched above ends here too, so
    // a new target needs its branch before this line.
    return game.fightBtnNode.get();
}

}  // namespace game::test
