/*
 * Steps through a parsed script with a small state machine: BeforeFrame calls Start once for a
 * command, then Poll on later frames until it reports Done or Failed. Commands share the scratch
 * fields for deadlines, gesture and event position, which works because one command is under way
 * at a time and its Start sets what its Poll reads. Holds are the exception: they live in their
 * own list and are released at the top of BeforeFrame. Input is queued on the scene's InputSystem,
 * while OnEvent collects the records that expect commands search. Failures go through Fail, which
 * keeps the position on the failing command.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/event_log_file.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"

namespace app {

namespace {

using Kind = ScriptCommand::Kind;

// The device fingers of a pinch, far from what a touch screen numbers its fingers.
constexpr int64_t kPinchFingerA = 9001;
constexpr int64_t kPinchFingerB = 9002;
// The pinch fingers' distance at the start, in pixels.
constexpr float kPinchStartDistance = 100;
// How long a click waits for its target to stop moving, in game seconds.
constexpr double kClickSettleSeconds = 2;
// How many of the last events a failed check shows.
constexpr size_t kShownEvents = 5;

// std::to_chars gives the shortest text that reads back as the same double, so 2.0 becomes "2"
// where std::to_string would give "2.000000". The latter is used only if the buffer is too small.
std::string Number(double v) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : std::to_string(v);
}

std::string Point(const engine::Vector2& p) {
    return "(" + Number(std::round(p.x * 10) / 10) + ", " + Number(std::round(p.y * 10) / 10) + ")";
}

engine::Vector2 Lerp(const engine::Vector2& a, const engine::Vector2& b, float f) {
    return engine::Vector2::Lerp(a, b, f);
}

// Walks up the parents from `object`, so the object itself counts and a null `object` gives false.
bool IsDescendantOrSelf(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = object; o; o = o->parentObject())
        if (o == ancestor) return true;
    return false;
}

// The far edges are exclusive: on a screen 800 wide, x = 799.5 is on it and x = 800 is not. A NaN
// coordinate fails the comparisons and so counts as off the screen.
bool OnScreen(const engine::Vector2& p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
}

std::string OffScreen(const std::string& what, const engine::Vector2& p) {
    return what + " " + Point(p) + " is off the screen (" +
           std::to_string(engine::Screen::width()) + "x" +
           std::to_string(engine::Screen::height()) + ")";
}

// The tolerance grows with the wanted value `b` but never drops below 1e-9: for b = 1000000 a
// difference up to 0.001 passes, for b = 0.3 a sum such as 0.1 + 0.2 still matches.
bool SameNumber(double a, double b) {
    return a == b || std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

}  // namespace

// The scene is kept by reference and must outlive the runner. The script is owned here and its
// command list is not changed afterwards, so the command references handed to Start and Poll stay
// valid.
ScriptRunner::ScriptRunner(engine::Scene& scene, Script script)
    : scene_(scene), script_(std::move(script)), shooter_(scene) {}

ScriptRunner::~ScriptRunner() = default;

// Records are only appended, which keeps checkedEvents_ a valid position in the list from one poll
// to the next.
void ScriptRunner::OnEvent(const nlohmann::ordered_json& record) {
    events_.push_back(record);
}

// After a failure or a quit next_ still points at that command, so its line is given; 0 means that
// the script ran to its end.
int ScriptRunner::currentLine() const {
    return next_ < script_.commands.size() ? script_.commands[next_].line : 0;
}

// Starts at next_, which moves on only when a command is done, so a check that failed or is still
// waiting is reported too, as are checks that stand after a `quit`.
int ScriptRunner::firstUnplayedCheck() const {
    for (size_t i = next_; i < script_.commands.size(); ++i) {
        const Kind kind = script_.commands[i].kind;
        if (kind == Kind::Expect || kind == Kind::Click) return script_.commands[i].line;
    }
    return 0;
}

// Builds the path from the object upwards, putting each parent in front. The result starts at the
// root without a leading slash and, when it has a slash in it, can be given back to FindTarget as
// a path. A null object gives an empty string.
std::string ScriptRunner::PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::GameObject* o = object; o; o = o->parentObject())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// World corners are used directly as screen pixels. `centre` may already have been written when
// the result is false, so callers must test the result first.
bool ScriptRunner::TargetCentre(engine::GameObject* target, engine::Vector2& centre) {
    auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are taken as opposite ones; their midpoint stays the centre when the
    // rectangle is rotated.
    centre = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    return std::isfinite(centre.x) && std::isfinite(centre.y);
}

bool ScriptRunner::BeforeFrame() {
    // Runs before the state is looked at, so holds still end after the script has finished, quit
    // or failed, as long as the caller keeps calling. It also comes before new commands, so a hold
    // of 0 seconds is pressed in one call and released in the next.
    ReleaseDueHolds();
    // Commands that are done at once do not cost a frame: `hold`, `screenshot` and a matching
    // `expect` in a row all run in one call, up to the first one that is pending.
    while (state_ == State::Running) {
        Progress progress;
        if (active_) {
            progress = Poll(script_.commands[next_]);
        } else {
            if (next_ >= script_.commands.size()) {
                state_ = State::Finished;
                break;
            }
            active_ = true;
            progress = Start(script_.commands[next_]);
        }
        // The same command is polled on the next call, since active_ stays set. Meanwhile the next
        // click's target is sighted on every waiting frame, because a sighting counts only for the
        // frame right after it.
        if (progress == Progress::Pending) {
            WatchNextClick();
            return true;
        }
        if (progress == Progress::Failed) break;
        active_ = false;
        // A `quit` has changed the state by now, so next_ stays on it and currentLine still names
        // it.
        if (state_ == State::Running) ++next_;
    }
    return false;
}

// Leaves next_ where it is and returns Failed, so that a caller can write `return Fail(...)` and
// BeforeFrame stops at once. The state is never set back to Running.
ScriptRunner::Progress ScriptRunner::Fail(const std::string& reason) {
    const int line = next_ < script_.commands.size() ? script_.commands[next_].line : 0;
    failure_ = script_.file + ":" + std::to_string(line) + ": " + reason;
    state_ = State::Failed;
    return Progress::Failed;
}

// A scene without an input system counts as idle, so a command that waits for its input to be
// played ends instead of waiting forever.
bool ScriptRunner::InputIdle() const {
    auto* input = scene_.FindSystem<engine::InputSystem>();
    return !input || input->script().idle();
}

ScriptRunner::Progress ScriptRunner::Start(const ScriptCommand& command) {
    const engine::Clock& clock = scene_.clock();
    auto& input = scene_.GetSystem<engine::InputSystem>();
    const std::vector<double>& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait:
            // Waits count game time, unlike gestures, which use unscaled time. A wait of 0 is done
            // in the same call.
            until_ = engine::AddTicks(clock.timeTicks, engine::SecondsToTicks(n[0]));
            return clock.timeTicks >= until_ ? Progress::Done : Progress::Pending;
        case Kind::Frames:
            // With `frames 3` begun at frame count 10 the target is 13, so three frames pass
            // before the next command. A fraction is cut off by the cast.
            untilFrame_ = clock.frameCount + static_cast<int64_t>(n[0]);
            return clock.frameCount >= untilFrame_ ? Progress::Done : Progress::Pending;
        case Kind::Tap: {
            const engine::Vector2 point(static_cast<float>(n[0]), static_cast<float>(n[1]));
            if (!OnScreen(point)) return Fail(OffScreen("tap", point));
            return StartTap(point);
        }
        case Kind::TapWorld:
            return StartTapWorld(command);
        case Kind::Drag: {
            // The path between the ends is on the screen when both ends are.
            const engine::Vector2 from(static_cast<float>(n[0]), static_cast<float>(n[1]));
            const engine::Vector2 to(static_cast<float>(n[2]), static_cast<float>(n[3]));
            if (!OnScreen(from)) return Fail(OffScreen("drag start", from));
            if (!OnScreen(to)) return Fail(OffScreen("drag end", to));
            // Assigning a whole new Gesture also clears released and releaseNext, which an earlier
            // drag or pinch left set; without that PollGesture would report Done at once.
            gesture_ = {clock.unscaledTicks};
            input.script().MouseMove(from).MouseDown(engine::MouseButton::Left, from);
            return Progress::Pending;
        }
        case Kind::Pinch: {
            // The fingers move in a line from their start to their end points.
            const engine::Vector2 centre(static_cast<float>(n[0]), static_cast<float>(n[1]));
            const engine::Vector2 half(kPinchStartDistance / 2, 0);
            // With a ratio of 3 the fingers start 50 pixels either side of the centre and end 150
            // either side. All four points are checked before any finger goes down, so a failed
            // pinch leaves no finger pressed.
            const engine::Vector2 endHalf = half * static_cast<float>(n[2]);
            for (const engine::Vector2& finger :
                 {centre - half, centre + half, centre - endHalf, centre + endHalf})
                if (!OnScreen(finger)) return Fail(OffScreen("pinch finger", finger));
            gesture_ = {clock.unscaledTicks};
            input.script().FingerDown(kPinchFingerA, centre - half);
            input.script().FingerDown(kPinchFingerB, centre + half);
            return Progress::Pending;
        }
        case Kind::Click:
            return StartClick(command);
        case Kind::Key:
            input.script().KeyPress(command.key);
            return Progress::Pending;
        case Kind::Hold:
            return StartHold(command);
        case Kind::Screenshot:
            return StartScreenshot(command);
        case Kind::Expect:
            return StartExpect(command);
        case Kind::Quit:
            state_ = State::Quit;
            return Progress::Done;
    }
    return Progress::Done;
}

// Called only for a command whose Start returned Pending, on the calls after that one.
ScriptRunner::Progress ScriptRunner::Poll(const ScriptCommand& command) {
    const engine::Clock& clock = scene_.clock();
    switch (command.kind) {
        case Kind::Wait:
            return clock.timeTicks >= until_ ? Progress::Done : Progress::Pending;
        case Kind::Frames:
            return clock.frameCount >= untilFrame_ ? Progress::Done : Progress::Pending;
        case Kind::Click:
            // A click has two phases: until the press it waits for its target to stand still,
            // after it for the queued input to be played.
            if (!clickPressed_) return PollClick(command);
            return InputIdle() ? Progress::Done : Progress::Pending;
        case Kind::Tap:
        case Kind::TapWorld:
        case Kind::Key:
            return InputIdle() ? Progress::Done : Progress::Pending;
        case Kind::Drag:
        case Kind::Pinch:
            return PollGesture(command);
        case Kind::Expect:
            return PollExpect(command);
        // These kinds end inside Start and never return Pending, so they do not get here.
        case Kind::Hold:
        case Kind::Screenshot:
        case Kind::Quit:
            break;
    }
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::StartHold(const ScriptCommand& command) {
    auto& input = scene_.GetSystem<engine::InputSystem>();
    const engine::Ticks until =
        engine::AddTicks(scene_.clock().timeTicks, engine::SecondsToTicks(command.numbers[0]));
    // Holding what is already held moves its release.
    auto same = std::find_if(holds_.begin(), holds_.end(), [&](const Held& h) {
        // Both parts are compared because a hold is either a key or a button. The new time
        // replaces the old one and may be earlier: a hold of 5 seconds at time 0, followed by one
        // of 1 second at time 1, ends at time 2.
        return h.key == command.key && h.button == command.button;
    });
    if (same != holds_.end()) {
        same->until = until;
        return Progress::Done;
    }
    if (command.button)
        input.script().MouseDown(*command.button, input.mousePosition());
    else
        input.script().KeyDown(command.key);
    holds_.push_back({command.key, command.button, until});
    return Progress::Done;
}

void ScriptRunner::ReleaseDueHolds() {
    if (holds_.empty()) return;
    auto& input = scene_.GetSystem<engine::InputSystem>();
    const engine::Ticks now = scene_.clock().timeTicks;
    // The predicate sends the release itself; std::erase_if calls it exactly once for each hold,
    // so each due hold is released once and then dropped. A button goes up where the mouse is now,
    // not where it went down.
    std::erase_if(holds_, [&](const Held& h) {
        if (now < h.until) return false;
        if (h.button)
            input.script().MouseUp(*h.button, input.mousePosition());
        else
            input.script().KeyUp(h.key);
        return true;
    });
}

// Only queues the click. The command stays pending and Poll ends it when the input queue is idle.
ScriptRunner::Progress ScriptRunner::StartTap(const engine::Vector2& point) {
    scene_.GetSystem<engine::InputSystem>().script().Click(point);
    return Progress::Pending;
}

// Takes the camera from the global GameSet rather than from the runner's scene, and treats the
// point as lying at z = 0. `screen` is left alone when the result is false.
bool ScriptRunner::WorldToScreen(const engine::Vector2& world, engine::Vector2& screen) {
    game::GameManager* manager = game::GameSet::instance().gameManager.get();
    engine::Camera* camera = manager ? manager->mainCam.get() : nullptr;
    if (!camera) return false;
    const engine::Vector3 point = camera->WorldToScreenPoint({world.x, world.y, 0});
    screen = {point.x, point.y};
    return true;
}

// The world point is turned into pixels once, here; the tap does not follow a camera that moves
// afterwards.
ScriptRunner::Progress ScriptRunner::StartTapWorld(const ScriptCommand& command) {
    const engine::Vector2 world(static_cast<float>(command.numbers[0]),
                                static_cast<float>(command.numbers[1]));
    engine::Vector2 point;
    if (!WorldToScreen(world, point))
        return Fail("tapworld needs the game's camera (GameManager.mainCam); there is none");
    if (!OnScreen(point))
        return Fail("tapworld " + Number(command.numbers[0]) + " " + Number(command.numbers[1]) +
                    " is off the screen, at " + Point(point));
    return StartTap(point);
}

std::vector<engine::GameObject*> ScriptRunner::FindAllAtPath(const std::string& path) const {
    // As Transform::Find reads a path below the root: empty parts and "." stay where they are.
    std::vector<std::string_view> parts;
    const std::string_view text = path;
    // The `<=` lets an empty text or a trailing slash still yield one last empty part, so `parts`
    // always has a first entry and parts[0] below is valid.
    for (size_t start = 0; start <= text.size();) {
        const size_t slash = std::min(text.find('/', start), text.size());
        const std::string_view part = text.substr(start, slash - start);
        // The first part is kept even when it is empty, as it must name a root: "Canvas//./Btn"
        // gives Canvas and Btn, while "/Btn" looks for a root with an empty name.
        if (parts.empty() || (!part.empty() && part != ".")) parts.push_back(part);
        start = slash + 1;
    }
    std::vector<engine::GameObject*> found;
    for (engine::Transform* root : scene_.roots())
        if (root && root->gameObject()->IsAlive() && root->gameObject()->name() == parts[0])
            found.push_back(root->gameObject());
    // Goes down one level at a time and follows every child of the right name, so siblings that
    // share a name all come back and FindTarget can report the ambiguity.
    for (size_t i = 1; i < parts.size() && !found.empty(); ++i) {
        std::vector<engine::GameObject*> next;
        for (const engine::GameObject* parent : found)
            for (engine::Transform* child : parent->transform()->children())
                if (child->gameObject()->IsAlive() && child->gameObject()->name() == parts[i])
                    next.push_back(child->gameObject());
        found = std::move(next);
    }
    return found;
}

// A name with a slash is read as a path, any other is looked up in the whole scene. Exactly one
// usable object must remain; two or more are an error rather than a silent choice of the first.
engine::GameObject* ScriptRunner::FindTarget(const std::string& name, std::string& reason) const {
    const bool path = name.find('/') != std::string::npos;
    // Everything of that name or at that path, active or not.
    const std::vector<engine::GameObject*> all =
        path ? FindAllAtPath(name) : scene_.FindAllByName(name, true);
    // `all` is kept beside the filtered list so that the error can tell a name that does not exist
    // from one whose objects cannot be clicked now.
    std::vector<engine::GameObject*> found = all;
    std::erase_if(found, [](const engine::GameObject* o) {
        return !o->activeInHierarchy() || o->IsBeingDestroyed();
    });
    if (found.size() == 1) return found.front();
    if (found.size() > 1) {
        reason = "click: '" + name + "' is ambiguous: " + std::to_string(found.size()) +
                 (path ? " active objects are at that path (" : " active objects have that name (");
        for (size_t i = 0; i < found.size(); ++i) reason += (i ? ", " : "") + PathOf(found[i]);
        reason += path ? ")" : "); give a path";
        return nullptr;
    }
    if (all.empty())
        reason =
            path ? "click: no object at '" + name + "'" : "click: no object named '" + name + "'";
    else
        reason = "click: '" + name + "' is inactive" +
                 (path ? std::string() : " (" + PathOf(all.front()) + ")");
    return nullptr;
}

// Polls at once: if WatchNextClick saw the target at the same place one frame ago, the press goes
// out in this very call.
ScriptRunner::Progress ScriptRunner::StartClick(const ScriptCommand& command) {
    clickPressed_ = false;
    until_ =
        engine::AddTicks(scene_.clock().timeTicks, engine::SecondsToTicks(kClickSettleSeconds));
    return PollClick(command);
}

// The press lands on the next frame and the release on the one after, where the target stood
// before each; a target that moves in between (a screen scaling in) takes no click. So the click
// waits until its target's centre is where it was a frame ago, then checks it and presses.
ScriptRunner::Progress ScriptRunner::PollClick(const ScriptCommand& command) {
    std::string reason;
    // The target is looked up afresh on each poll, so one that is destroyed or switched off during
    // the wait fails the click with the reason.
    engine::GameObject* target = FindTarget(command.text, reason);
    if (!target) return Fail(reason);
    const std::string quoted = "'" + command.text + "'";
    engine::Vector2 centre;
    if (!TargetCentre(target, centre))
        return Fail("click: " + quoted + " has no rectangle on the screen to tap");
    const engine::Clock& clock = scene_.clock();
    // Needs the same object, seen exactly one frame ago, at exactly the same centre. A sighting
    // from frame 10 counts at frame 11 but not at 12, since the target could have moved and come
    // back in between.
    const bool still = sighting_.target == target && sighting_.frame + 1 == clock.frameCount &&
                       sighting_.centre == centre;
    sighting_ = {target, centre, clock.frameCount};
    if (!still) {
        // Reached only while the target is not yet still, so a target that settles exactly at the
        // deadline is pressed. The limit is in game time and does not run down while that clock
        // stands still.
        if (clock.timeTicks >= until_)
            return Fail("click: " + quoted + " kept moving for " + Number(kClickSettleSeconds) +
                        " s, last at " + Point(centre));
        return Progress::Pending;
    }
    // The checks from here on run only once the target is still, and they fail without a further
    // wait. An object without a Selectable skips this one.
    if (auto* selectable = target->GetComponent<engine::Selectable>();
        selectable && !selectable->IsInteractable())
        return Fail("click: " + quoted + " is not interactable");
    if (!OnScreen(centre))
        return Fail("click: " + quoted + " is off the screen, at " + Point(centre));
    engine::GameObject* hit = scene_.GetSystem<engine::EventSystem>().Raycast(centre);
    if (!hit)
        return Fail("click: nothing at the centre of " + quoted + " " + Point(centre) +
                    " takes pointers");
    // A hit on a child, such as a label inside a button, counts as a hit on the target; a hit on
    // its parent or on another object does not.
    if (!IsDescendantOrSelf(hit, target))
        return Fail("click: " + quoted + " is covered by '" + PathOf(hit) + "' at " +
                    Point(centre));
    // Switches Poll to waiting for the input; otherwise the next poll would look for the target
    // again and could press twice.
    clickPressed_ = true;
    return StartTap(centre);
}

// Called only while a command is pending, so next_ is a valid index. A target that is missing or
// has no rectangle yet is no error here; the click itself reports that when it comes up.
void ScriptRunner::WatchNextClick() {
    const std::vector<ScriptCommand>& commands = script_.commands;
    // A click still waiting has just looked at its own target.
    if (commands[next_].kind == Kind::Click && !clickPressed_) return;
    auto click =
        std::find_if(commands.begin() + static_cast<std::ptrdiff_t>(next_) + 1, commands.end(),
                     [](const ScriptCommand& c) { return c.kind == Kind::Click; });
    if (click == commands.end()) return;
    std::string reason;
    engine::GameObject* target = FindTarget(click->text, reason);
    engine::Vector2 centre;
    if (target && TargetCentre(target, centre))
        sighting_ = {target, centre, scene_.clock().frameCount};
}

ScriptRunner::Progress ScriptRunner::StartScreenshot(const ScriptCommand& command) {
    std::string error;
    if (!shooter_.Shoot(command.text, error))
        return Fail("screenshot '" + command.text + "' failed: " + error);
    return Progress::Done;
}

// Sends one move a call, with the position worked out from the elapsed time, so a slow frame makes
// a longer step but not a longer gesture. The end takes three calls: the last move at f = 1, the
// release, then Done.
ScriptRunner::Progress ScriptRunner::PollGesture(const ScriptCommand& command) {
    if (gesture_.released) return Progress::Done;
    auto& script = scene_.GetSystem<engine::InputSystem>().script();
    const std::vector<double>& n = command.numbers;
    const bool drag = command.kind == Kind::Drag;
    // For a drag this is the start point, not a centre: the first two numbers are read alike for
    // both gestures.
    const engine::Vector2 centre(static_cast<float>(n[0]), static_cast<float>(n[1]));
    const engine::Vector2 to =
        drag ? engine::Vector2(static_cast<float>(n[2]), static_cast<float>(n[3])) : centre;
    const double seconds = drag ? n[4] : n[3];
    const double elapsed = static_cast<double>(scene_.clock().unscaledTicks - gesture_.start) /
                           engine::kTicksPerSecond;
    // A duration of 0 jumps straight to the end and avoids dividing by zero. The cap at 1 keeps a
    // late frame from overshooting the end point.
    const float f = seconds <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / seconds));
    const float ratio = drag ? 1.0f : static_cast<float>(n[2]);
    // With a ratio of 2 and f = 0.5 this is 50 * 1.5 = 75, so the fingers are 150 pixels apart,
    // halfway from 100 to 200.
    const engine::Vector2 half(kPinchStartDistance / 2 * (1 + (ratio - 1) * f), 0);
    if (gesture_.releaseNext) {
        if (drag) {
            script.MouseUp(engine::MouseButton::Left, to);
        } else {
            script.FingerUp(kPinchFingerA, centre - half);
            script.FingerUp(kPinchFingerB, centre + half);
        }
        gesture_.released = true;
        return Progress::Pending;
    }
    if (drag) {
        script.MouseMove(Lerp(centre, to, f));
    } else {
        script.FingerMove(kPinchFingerA, centre - half);
        script.FingerMove(kPinchFingerB, centre + half);
    }
    if (f >= 1) gesture_.releaseNext = true;
    return Progress::Pending;
}

// A command without fields matches on the event name alone. Fields are combined with "and", and
// one that the record lacks is a mismatch; extra fields in the record are ignored.
bool ScriptRunner::Matches(const ScriptCommand& command,
                           const nlohmann::ordered_json& record) const {
    auto event = record.find("event");
    if (event == record.end() || !event->is_string() || *event != command.text) return false;
    for (const auto& [field, want] : command.fields) {
        auto it = record.find(field);
        if (it == record.end()) return false;
        const nlohmann::ordered_json& value = *it;
        // The record's type decides how the text is compared. For a number the whole text must
        // parse, so "10", "10.0" and "1e1" all match 10 while "10x" does not.
        if (value.is_number()) {
            double number = 0;
            const char* end = want.data() + want.size();
            auto [stop, ec] = std::from_chars(want.data(), end, number);
            if (ec != std::errc() || stop != end || !SameNumber(value.get<double>(), number))
                return false;
        } else if (value.is_string()) {
            if (value.get<std::string>() != want) return false;
        } else if (EventLogFile::Line(value) != want) {
            // true, false, null, and whole objects or lists as written in the log.
            return false;
        }
    }
    return true;
}

ScriptRunner::Progress ScriptRunner::StartExpect(const ScriptCommand& command) {
    // The search begins at the first event of the run, so an event logged before this command,
    // even one that an earlier `expect` matched, satisfies it. Without `within` the deadline is
    // now, and a miss fails at once.
    checkedEvents_ = 0;
    until_ = engine::AddTicks(scene_.clock().timeTicks,
                              engine::SecondsToTicks(command.within.value_or(0)));
    return PollExpect(command);
}

ScriptRunner::Progress ScriptRunner::PollExpect(const ScriptCommand& command) {
    // Picks up where the last poll stopped, so each record is tested once per command. Events are
    // searched before the deadline is tested, so one that arrived during the last frame still
    // counts.
    for (; checkedEvents_ < events_.size(); ++checkedEvents_)
        if (Matches(command, events_[checkedEvents_])) return Progress::Done;
    if (scene_.clock().timeTicks < until_) return Progress::Pending;
    std::string wanted = "expect " + command.text;
    for (const auto& [field, value] : command.fields) wanted += " " + field + "=" + value;
    if (command.within) wanted += " within " + Number(*command.within) + " s";
    return Fail(wanted + ": no such event was logged; " + LastEvents());
}

std::string ScriptRunner::LastEvents() const {
    if (events_.empty()) return "no events at all";
    // The comparison guards the unsigned subtraction: with 8 events the list starts at index 3 and
    // shows 5 of 8, with 3 events it starts at 0 and shows them all.
    const size_t from = events_.size() > kShownEvents ? events_.size() - kShownEvents : 0;
    std::string text = "the last " + std::to_string(events_.size() - from) + " of " +
                       std::to_string(events_.size()) + " events:";
    for (size_t i = from; i < events_.size(); ++i) text += "\n  " + EventLogFile::Line(events_[i]);
    return text;
}

}  // namespace app
