/*
 * Checks that FollowMouse puts its object at the world point under the pointer, whether the
 * pointer is polled or delivered by a bound action, and that it stays put without polling or a
 * camera. The fixture fixes the screen size and camera so expected positions can be worked out by
 * hand. Each test scripts a mouse move, runs a frame for it to take effect and compares positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/register_input_components.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "ragdoll/follow_mouse.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;

namespace {

class FollowMouseTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        input = &scene().GetSystem<InputSystem>();
        // Leaves the scripted events as the source of pointer input.
        input->SetSdlPolling(false);
        // 8 units high over 720 pixels: 90 pixels a unit, centred on (3, 2).
        GameObject* go = scene().CreateGameObject("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({3, 2, -10});
        go->AddComponent<Camera>()->orthographicSize = 4;
    }
    // Both switches are static and outlive the scene, so a test that changed them would otherwise
    // affect the next one.
    void TearDown() override {
        Input::SetPollingEnabled(true);
        InputSystemSwitcher::UseNewInputSystem = false;
    }

    FollowMouse* Follower() {
        return scene().CreateGameObject("Cursor")->AddComponent<FollowMouse>();
    }

    static void ExpectAt(const FollowMouse& f, Vector3 expected) {
        const Vector3 p = f.transform()->position();
        EXPECT_NEAR(p.x, expected.x, 1e-4f) << p;
        EXPECT_NEAR(p.y, expected.y, 1e-4f) << p;
        EXPECT_NEAR(p.z, expected.z, 1e-4f) << p;
    }

    InputSystem* input = nullptr;
};

TEST_F(FollowMouseTest, PollingPutsTheObjectUnderThePointer) {
    FollowMouse* follower = Follower();
    ASSERT_FALSE(follower->UseNewInputSystem());
    // 180 pixels right is 2 units and 45 down is 0.5, so (3, 2) becomes (5, 1.5). Screen y grows
    // upwards here.
    input->script().MouseMove({640 + 180, 360 - 45});
    Frames(1);
    // Depth 0 is the camera's own plane.
    ExpectAt(*follower, {5, 1.5f, -10});
    // The top left corner: 640 pixels left is about 7.11 units, 360 up is 4.
    input->script().MouseMove({0, 720});
    Frames(1);
    ExpectAt(*follower, {3 - 4 * 1280.0f / 720.0f, 6, -10});
}

TEST_F(FollowMouseTest, ThePointerActionPutsTheObjectUnderThePointer) {
    // Comes before the template is built, since that names PlayerInput.
    RegisterInputComponents();
    InputSystemSwitcher::UseNewInputSystem = true;
    // The action path works with polling switched off.
    Input::SetPollingEnabled(false);
    std::string error;
    auto tpl = Template::Parse("Cursor", R"({"name": "Cursor", "components": [
        {"type": "PlayerInput", "actions": [{"name": "Point", "type": "PassThrough",
          "bindings": ["pointer/position"], "onAction": [{"target": "", "method": "OnMouseMove"}]}]},
        {"type": "FollowMouse"}]})",
                               &error);
    ASSERT_TRUE(tpl) << error;
    Ref<GameObject> go = scene().Instantiate(*tpl, nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* follower = go->GetComponent<FollowMouse>();
    ASSERT_TRUE(follower->UseNewInputSystem());
    // 90 pixels left is 1 unit and 270 up is 3, giving (2, 5).
    input->script().MouseMove({640 - 90, 360 + 270});
    Frames(1);
    EXPECT_EQ(follower->pointerPosition(), (Vector2{550, 630}));
    ExpectAt(*follower, {2, 5, -10});
}

TEST_F(FollowMouseTest, WithoutPollingOrCameraItStays) {
    FollowMouse* follower = Follower();
    follower->transform()->SetPosition({7, 7, 0});
    Input::SetPollingEnabled(false);
    // With polling on and the camera active this would move the object to about (-3, -0.89), so
    // staying at (7, 7) is a real result.
    input->script().MouseMove({100, 100});
    Frames(1);
    ExpectAt(*follower, {7, 7, 0});
    // Polling is back on, so now only the inactive camera can hold the object still.
    Input::SetPollingEnabled(true);
    Camera::main()->gameObject()->SetActive(false);
    Frames(1);
    ExpectAt(*follower, {7, 7, 0});
}

}  // namespace
