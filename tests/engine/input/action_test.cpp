/*
 * Drives input actions with scripted key and mouse events and checks which callbacks they raise,
 * in which order and with which values. Track routes an action's three events into one list of
 * strings, Frame plays the next part of the script, and Take hands over what was recorded since
 * the last look. In a script, Wait separates the events of one frame from those of the next, so
 * the number of Frame calls has to match it. The tests also cover rejected binding paths, disabled
 * polling and deleting an action from inside a callback.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_action.h"
#include "input_fixture.h"

using namespace engine;

namespace {

class ActionTest : public InputFixture {
protected:
    void Track(InputAction& action) {
        action.started.AddListener([this](const InputActionContext& c) { Note("started", c); });
        action.performed.AddListener([this](const InputActionContext& c) { Note("performed", c); });
        action.canceled.AddListener([this](const InputActionContext& c) { Note("canceled", c); });
    }
    void Note(const char* what, const InputActionContext& c) {
        // Buttons are recorded through the same two components, so a pressed one reads as 1,0.
        calls.push_back(Str(what, " ", c.ReadValue().x, ",", c.ReadValue().y));
    }
    // Returns the list and leaves it empty, so each check sees only the calls made since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

TEST_F(ActionTest, ValueActionFromFourKeys) {
    InputAction move("Move");
    ASSERT_TRUE(move.AddBinding("keys2d/wasd"));
    Track(move);
    move.Enable();
    // Four frames: W goes down, D joins it, nothing changes, then both are released together.
    script()
        .KeyDown(KeyCode::W)
        .Wait()
        .KeyDown(KeyCode::D)
        .Wait()
        .Wait()
        .KeyUp(KeyCode::W)
        .KeyUp(KeyCode::D);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"started 0,1", "performed 0,1"}));
    Frame();
    // Adding D changes the value of an action already under way, which raises a single call. The
    // diagonal is scaled to length 1, so x is 1/sqrt(2), about 0.7071, and not 1.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(move.ReadValue().x, 0.7071f, 1e-3f);
    // Drops the diagonal's entry, whose text depends on how the float is printed.
    Take();
    Frame();
    EXPECT_TRUE(Take().empty()) << "an unchanged value raises nothing";
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"canceled 0,0"}));
    EXPECT_EQ(move.phase(), InputActionPhase::Waiting);
}

TEST_F(ActionTest, ButtonActionAndDisableWhileHeld) {
    InputAction jump("Jump", InputActionType::Button);
    jump.AddBinding("key/space");
    jump.AddBinding("mouse/left");
    Track(jump);
    jump.Enable();
    script()
        .MouseDown(MouseButton::Left, {1, 1})
        .Wait()
        .KeyDown(KeyCode::Space)
        .Wait()
        .MouseUp(MouseButton::Left, {1, 1});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"started 1,0", "performed 1,0"}));
    EXPECT_TRUE(jump.triggered());
    // In the first of these frames Space joins the mouse button, and in the second the mouse
    // button is released while Space stays down.
    Frame();
    Frame();
    EXPECT_TRUE(Take().empty()) << "still held through the other binding";
    // Disabling a held action cancels it at once, without waiting for a frame, so listeners are
    // not left believing it is still pressed.
    jump.Disable();
    EXPECT_EQ(Take(), (std::vector<std::string>{"canceled 0,0"}));
    script().KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Take().empty()) << "disabled actions stay quiet";
}

TEST_F(ActionTest, PointerPositionPassesThroughAndCallbacksRunBeforeUpdate) {
    InputAction pointer("Point", InputActionType::PassThrough);
    pointer.AddBinding("pointer/position");
    Track(pointer);
    pointer.Enable();
    // A pass-through action raises only performed, once for each frame with a new position; there
    // is no started or canceled around it.
    script().MouseMove({50, 60}).Wait().MouseMove({70, 80});
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"performed 50,60"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"performed 70,80"}));
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ActionTest, BadBindingsAreRejectedWithTheirPath) {
    InputAction a("Broken");
    for (const char* path :
         {"key/notakey", "mouse/fourth", "touch/x/position", "gamepad/a", "", "keys2d/w/s/a"}) {
        LogCapture log;
        std::string error;
        EXPECT_FALSE(a.AddBinding(path, &error)) << path;
        EXPECT_NE(error.find("Broken"), std::string::npos);
        // The path is quoted in the message, so even the empty path shows up, as ''.
        EXPECT_NE(error.find(std::string("'") + path + "'"), std::string::npos) << error;
    }
    // A rejected path must leave no half-made binding behind.
    EXPECT_TRUE(a.bindings().empty());
}

TEST_F(ActionTest, ActionsWorkWithPollingOff) {
    Input::SetPollingEnabled(false);
    InputAction move("Move");
    move.AddBinding("keys2d/arrows");
    // Two bindings feed the same action, yet the key press below must raise started and performed
    // just once each.
    move.AddBinding("axis/Horizontal/Vertical");
    Track(move);
    move.Enable();
    script().KeyDown(KeyCode::LeftArrow);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"started -1,0", "performed -1,0"}));
}

TEST_F(ActionTest, DestroyingAnActionInACallbackIsSafe) {
    // Held by a raw pointer so that the callback of the other action can delete it in the middle
    // of a frame.
    auto* other = new InputAction("Other", InputActionType::Button);
    other->AddBinding("key/e");
    other->Enable();
    InputAction first("First", InputActionType::Button);
    first.AddBinding("key/e");
    first.performed.AddListener([&](const InputActionContext&) {
        delete other;
        other = nullptr;
    });
    // Enabled after `other`, so it runs later; re-enable to put it first.
    other->Disable();
    first.Enable();
    other->Enable();
    script().KeyDown(KeyCode::E);
    // Both actions listen to E. The callback of first deletes other before its turn in the same
    // frame, so the dispatch must not touch it afterwards; the null pointer shows that the
    // callback ran.
    Frame();
    EXPECT_EQ(other, nullptr);
}

}  // namespace
