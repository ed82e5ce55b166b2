#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "game/ui/map_item_ui.h"
#include "tests/game/ui/screens_fixture.h"

namespace game::test {

// The screens as the player reaches them: clicks on objects by name, as the scripts give them,
// and time in frames of 0.01 s.
class PagesFixture : public ScreensFixture {
protected:
    // The one active object of that name (the scripts' click target), or null (reported).
    engine::GameObject* Named(const std::string& name) {
        std::vector<engine::GameObject*> found = Scene().FindAllByName(name);
        EXPECT_EQ(found.size(), 1u) << "active objects named " << name;
        return found.size() == 1 ? found.front() : nullptr;
    }
    // A click on the named object as a tap would give it: false when nothing takes it.
    bool Click(const std::string& name) {
        engine::GameObject* target = Named(name);
        return target && engine::EventSystem::Current()->ExecuteClick(target);
    }
    static bool Shown(engine::Transform* node) {
        return node && node->gameObject()->activeInHierarchy();
    }
    static bool Shown(engine::Component* screen) {
        return screen && screen->gameObject()->activeInHierarchy();
    }

    // Frames of 0.01 s, so that 0.2 s is exactly 20 frames.
    void Run(float seconds) { runtime->RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
};

}  // namespace game::test
