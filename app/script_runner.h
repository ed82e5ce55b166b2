#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/frame_shooter.h"
#include "app/script_parser.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/vector2.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// Plays a run script on a scene, one command after another, between frames: taps, drags and
// pinches go through the scene's scripted input (the path of the mouse and the touch screen),
// waits count the scene's clock, checks read the events it is given. A failed check or target
// stops the script with "FILE:LINE: reason". A click presses only once its target has stood
// still for a frame, so a screen that is still popping in does not swallow it. A hold presses a
// key or mouse button and lets the script go on; it is released when its game seconds are up,
// even after the script's end, so holds may overlap (walk while holding the grab button).
class ScriptRunner {
public:
    enum class State { Running, Finished, Quit, Failed };

    ScriptRunner(engine::Scene& scene, Script script);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Every game event of the run, in order (the app's event sink calls it).
    void OnEvent(const nlohmann::ordered_json& record);

    // Runs the commands due before the next frame. True while the script needs more frames;
    // false once it has finished, quit or failed.
    bool BeforeFrame();

    State state() const { return state_; }
    // "FILE:LINE: reason" once failed.
    const std::string& failure() const { return failure_; }
    // The line of the command under way or next, 0 when none is left.
    int currentLine() const;
    // The line of the first `expect` or `click` not yet played through (the one under way
    // included), 0 when none is left.
    int firstUnplayedCheck() const;
    const std::vector<nlohmann::ordered_json>& events() const { return events_; }

    // The tap point that `click` uses for `target`: the centre of its rectangle on screen.
    static bool TargetCentre(engine::GameObject* target, engine::Vector2& centre);
    // "Canvas/GameUI/FightBtn".
    static std::string PathOf(const engine::GameObject* object);
    // Where the game's camera shows a world point, in screen pixels; false when the game has
    // no camera.
    static bool WorldToScreen(const engine::Vector2& world, engine::Vector2& screen);

private:
    enum class Progress { Done, Pending, Failed };
    // A gesture that moves every frame: a drag of the left button or a two-finger pinch.
    struct Gesture {
        engine::Ticks start = 0;
        bool released = false;
        bool releaseNext = false;
    };
    // A key or mouse button held down until `until` (game time).
    struct Held {
        engine::KeyCode key = engine::KeyCode::None;
        std::optional<engine::MouseButton> button;
        engine::Ticks until = 0;
    };
    // Where a click target's centre was seen, and before which frame.
    struct Sighting {
        engine::Ref<engine::GameObject> target;
        engine::Vector2 centre;
        int64_t frame = -1;
    };

    Progress Start(const ScriptCommand& command);
    Progress Poll(const ScriptCommand& command);
    Progress Fail(const std::string& reason);

    Progress StartTap(const engine::Vector2& point);
    Progress StartTapWorld(const ScriptCommand& command);
    Progress StartClick(const ScriptCommand& command);
    Progress PollClick(const ScriptCommand& command);
    // Sees where the next click's target stands, so that a target already still is pressed as
    // soon as its click comes up.
    void WatchNextClick();
    Progress StartHold(const ScriptCommand& command);
    void ReleaseDueHolds();
    Progress StartScreenshot(const ScriptCommand& command);
    Progress StartExpect(const ScriptCommand& command);
    Progress PollExpect(const ScriptCommand& command);
    Progress PollGesture(const ScriptCommand& command);
    bool InputIdle() const;

    // Resolves a click target; null with `reason`.
    engine::GameObject* FindTarget(const std::string& name, std::string& reason) const;
    // Every live object at a path from a root ("Canvas/GameUI/FightBtn"), active or not.
    std::vector<engine::GameObject*> FindAllAtPath(const std::string& path) const;
    bool Matches(const ScriptCommand& command, const nlohmann::ordered_json& record) const;
    std::string LastEvents() const;

    engine::Scene& scene_;
    Script script_;
    FrameShooter shooter_;
    State state_ = State::Running;
    std::string failure_;
    size_t next_ = 0;
    bool active_ = false;
    std::vector<nlohmann::ordered_json> events_;

    // The command under way.
    engine::Ticks until_ = 0;
    int64_t untilFrame_ = 0;
    size_t checkedEvents_ = 0;
    Gesture gesture_;
    bool clickPressed_ = false;
    Sighting sighting_;
    std::vector<Held> holds_;
};

}  // namespace app
