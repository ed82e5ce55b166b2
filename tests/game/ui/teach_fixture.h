#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/teach_ui.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {

// The shipped game from a fresh save, the way a first launch opens it: the sandbox with the
// tutorial over it, stepped through by taps on the tutorial's spotlight.
class TeachFixture : public GameUIFixture {
protected:
    TeachUI* Teach() { return Screen<TeachUI>("Canvas/TeachUI"); }
    static bool Shown(const engine::Component* component) {
        return component && component->gameObject()->activeInHierarchy();
    }

    // The screen point at the centre of `object`'s rectangle.
    static engine::Vector2 CentreOf(engine::GameObject* object) {
        engine::Vector3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const engine::Vector3 c = (corners[0] + corners[2]) * 0.5f;
        return {c.x, c.y};
    }
    // `object`'s rectangle on the screen (pixels, bottom-left origin).
    static engine::Rect RectOf(engine::GameObject* object) {
        engine::Vector3 c[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return engine::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                                        std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y));
    }
    // Whether `inner` lies wholly inside `outer`.
    static bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
        return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() &&
               inner.yMin() >= outer.yMin() && inner.yMax() <= outer.yMax();
    }
    // A player's tap (press and release) at `point`, through the scene's event system.
    void TapScreen(const engine::Vector2& point) {
        engine::EventSystem* events = engine::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        events->ProcessPointer(0, engine::PointerPhase::Began, point);
        events->ProcessPointer(0, engine::PointerPhase::Ended, point);
    }
    // A tap on the spotlight's button where the player sees it.
    void TapSpotlight() {
        ASSERT_TRUE(Shown(Teach()->btn.get())) << "the spotlight waits for a tap";
        TapScreen(CentreOf(Teach()->btn->gameObject()));
    }

    // The steps logged so far, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const GameEvents::Record& record : Events("tutorial_step"))
            steps.push_back(record.value("step", ""));
        return steps;
    }
    // The interstitials asked for by a tap on the field.
    size_t PlacementInterstitials() const {
        size_t n = 0;
        for (const GameEvents::Record& record : Events("ad_interstitial"))
            if (record.value("position", "") == "IV_Place") ++n;
        return n;
    }

    // The first launch on a fresh save, run until the first step waits for its tap.
    void StartFirstLaunch() {
        StartGame();
        ASSERT_NE(Teach(), nullptr) << "the scene holds Canvas/TeachUI";
        ASSERT_TRUE(Shown(Teach())) << "a first launch opens the tutorial";
        runtime->RunSeconds(0.6f);
    }
    // Taps the spotlight and waits out the gap to the next step.
    void TapAndWait() {
        ASSERT_NO_FATAL_FAILURE(TapSpotlight());
        runtime->RunSeconds(0.5f);
    }
    // From the first step, taps through to the fight button's step (T10) and presses it.
    void TapThroughToFight() {
        for (int step = 0; step < 10; ++step) ASSERT_NO_FATAL_FAILURE(TapAndWait());
    }
    // Runs the battle until the game-over screen shows (at most `limit` game seconds).
    bool RunUntilGameOver(float limit = 120) {
        for (float t = 0; t < limit && Events("game_over").empty(); t += 0.5f)
            runtime->RunSeconds(0.5f);
        return !Events("game_over").empty();
    }
};

}  // namespace game::test
