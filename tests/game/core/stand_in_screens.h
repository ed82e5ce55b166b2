/*
 * Provides recording doubles for screens, a toast and a fighter, so core tests can run without the
 * real modules. Calls made through the screen interfaces end in Note, which appends the object's
 * name and the call to the single list behind ScreenCalls, so calls to different screens keep
 * their relative order. The toast stays outside that list and holds its own text. RegisterStandIns
 * enters the types in the engine's component registry under their class names.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "game/core/game_over_screen.h"
#include "game/core/game_screen.h"
#include "game/core/screen.h"
#include "game/core/side_member.h"
#include "game/core/teach_screen.h"
#include "game/core/toast_screen.h"
#include "game/core/unlock_screen.h"

namespace game::test {

// Stand-ins for the screens, fighters and creatures modules, built the way those modules combine
// a component with this module's interfaces: one base screen implementing IScreen virtually, and
// the particular screens adding their own interface beside it.

// Every call the stand-in screens receive, in order, as "<object name>.<call>".
inline std::vector<std::string>& ScreenCalls() {
    // One list serves the whole test program, and nothing in this header empties it, so entries
    // stay from one test to the next until a caller clears them.
    static std::vector<std::string> calls;
    return calls;
}

// The virtual base lets an interface that also derives virtually from IScreen share this
// implementation of ShowUI and HideUI.
class StandInScreen : public engine::Component, public virtual IScreen {
public:
    void ShowUI() override {
        gameObject()->SetActive(true);
        Note("ShowUI");
    }
    void HideUI() override {
        gameObject()->SetActive(false);
        Note("HideUI");
    }

protected:
    void Note(const std::string& call) {
        // Needs an owning game object, because the entry starts with its name: an object "Main"
        // hidden once gives "Main.HideUI".
        ScreenCalls().push_back(gameObject()->name() + "." + call);
    }
};

class StandInGameScreen : public StandInScreen, public IGameScreen {
public:
    void SetNumState() override { Note("SetNumState"); }
    void ResetItemState() override { Note("ResetItemState"); }
    void SetOneItem(const EnemyConfig& enemy, float) override {
        Note("SetOneItem " + enemy.PeopleID);
    }
    void SetOneItem(const ObjConfig& obj) override { Note("SetOneItem " + obj.id); }
};

class StandInGameOverScreen : public StandInScreen, public IGameOverScreen {
public:
    using StandInScreen::ShowUI;
    // Only records the result and leaves the object's active state alone. Declaring this overload
    // hides the inherited ShowUI(), which the using line brings back.
    void ShowUI(bool isWin) override { Note(isWin ? "ShowUI win" : "ShowUI loss"); }
};

class StandInTeachScreen : public StandInScreen, public ITeachScreen {
public:
    using StandInScreen::ShowUI;
    // Parts are written counting from one, so the enumerator with value 0 is logged as "ShowUI
    // T1".
    void ShowUI(TeachPart part) override { Note("ShowUI T" + std::to_string(int(part) + 1)); }
};

class StandInUnlockScreen : public StandInScreen, public IUnlockScreen {
public:
    using StandInScreen::ShowUI;
    void ShowUI(ChooseKind kind, const std::string& id) override {
        Note("ShowUI " + std::to_string(int(kind)) + " " + id);
    }
};

class StandInToast : public engine::Component, public IToastScreen {
public:
    std::string shown;
    // Keeps just the latest message; an earlier one is overwritten.
    void ShowUI(const std::string& msg) override { shown = msg; }
};

class StandInFighter : public engine::Component, public ISideMember {};

inline void RegisterStandIns() {
    engine::RegisterComponent<StandInScreen>("StandInScreen");
    engine::RegisterComponent<StandInGameScreen>("StandInGameScreen");
    engine::RegisterComponent<StandInGameOverScreen>("StandInGameOverScreen");
    engine::RegisterComponent<StandInTeachScreen>("StandInTeachScreen");
    engine::RegisterComponent<StandInUnlockScreen>("StandInUnlockScreen");
    engine::RegisterComponent<StandInToast>("StandInToast");
    engine::RegisterComponent<StandInFighter>("StandInFighter");
}

}  // namespace game::test
