/*
 * Checks how mouse, wheel and real finger events become touches with ids, phases and positions.
 * The left button acts as one finger; a right drag makes a pair mirrored about the press point,
 * and the wheel plays a short pinch around the pointer. Real fingers arrive as SDL events through
 * FeedSdl() and take precedence over touches made from the mouse. Events queued on the script or
 * fed in take effect at the next Frame(), after which ExpectPhases() reads the touches, and a
 * finished touch shows its last phase for one frame before it goes.
 */
#include <SDL.h>

#include <map>
#include <ostream>

#include "engine/core/type_builder.h"
#include "input_fixture.h"

using namespace engine;

namespace engine {
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TouchPhase; failures then print phase names.
void PrintTo(TouchPhase phase, std::ostream* os) {
    *os << TouchPhaseName(phase);
}
}  // namespace engine

namespace {

class TouchTest : public InputFixture {
protected:
    // Expects the touches in order with ids 0, 1 and so on, so it does not suit a frame where a
    // lower id has already gone. A wrong count leaves this helper but not the calling test.
    void ExpectPhases(std::initializer_list<TouchPhase> phases) {
        ASSERT_EQ(Input::touchCount(), static_cast<int>(phases.size()));
        int i = 0;
        for (TouchPhase p : phases) {
            EXPECT_EQ(Input::GetTouch(i).phase, p)
                << "touch " << i << " is " << TouchPhaseName(Input::GetTouch(i).phase);
            EXPECT_EQ(Input::GetTouch(i).fingerId, i);
            ++i;
        }
    }
};

TEST_F(TouchTest, LeftMouseIsTouchZero) {
    script()
        .MouseDown(MouseButton::Left, {100, 100})
        .Wait()
        .Wait()
        .MouseMove({130, 90})
        .Wait()
        .MouseUp(MouseButton::Left, {130, 90});
    Frame();
    ExpectPhases({TouchPhase::Began});
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frame();
    ExpectPhases({TouchPhase::Stationary});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Frame();
    ExpectPhases({TouchPhase::Moved});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    Frame();
    ExpectPhases({TouchPhase::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(script().idle());
}

TEST_F(TouchTest, RightDragMakesATwoFingerPinchMirroredAboutThePress) {
    script()
        .MouseDown(MouseButton::Right, {400, 300})
        .Wait()
        .MouseMove({450, 310})
        .Wait()
        .MouseMove({500, 320})
        .Wait()
        .Wait()
        .MouseUp(MouseButton::Right, {500, 320});
    Frame();
    ExpectPhases({TouchPhase::Began, TouchPhase::Began});
    Frame();
    ExpectPhases({TouchPhase::Moved, TouchPhase::Moved});
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(450, 310));
    // Mirrored about the press: 2 * (400, 300) - (450, 310) = (350, 290).
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(350, 290));
    const float d1 = Distance();
    Frame();
    // The distance grows from about 102 to about 204 as the drag goes from one step to two.
    EXPECT_GT(Distance(), d1) << "dragging away from the press spreads the fingers";
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(-50, -10));
    Frame();
    ExpectPhases({TouchPhase::Stationary, TouchPhase::Stationary});
    Frame();
    // Both fingers were made up by the mouse: they are cancelled, not lifted (no taps).
    ExpectPhases({TouchPhase::Canceled, TouchPhase::Canceled});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, RightDragWhileLeftHeldAddsTheSecondFinger) {
    script()
        .MouseDown(MouseButton::Left, {200, 200})
        .Wait()
        .MouseDown(MouseButton::Right, {200, 200})
        .Wait()
        .MouseMove({220, 200})
        .Wait()
        .MouseUp(MouseButton::Right, {220, 200})
        .Wait()
        .MouseUp(MouseButton::Left, {220, 200});
    Frame();
    ExpectPhases({TouchPhase::Began});
    Frame();
    ExpectPhases({TouchPhase::Stationary, TouchPhase::Began});
    Frame();
    // The right press at x = 200 is the centre: the fingers are at 220 and 180.
    EXPECT_FLOAT_EQ(Distance(), 40);
    Frame();
    ExpectPhases({TouchPhase::Stationary, TouchPhase::Canceled});
    Frame();
    ExpectPhases({TouchPhase::Ended});  // the left button's own finger is lifted
}

TEST_F(TouchTest, TouchZeroIsLiftedOnlyWhenTheLeftButtonLetsGoLast) {
    struct Case {
        const char* what;
        MouseButton first, second, firstUp;
        TouchPhase end;
    };
    constexpr MouseButton L = MouseButton::Left, R = MouseButton::Right;
    for (const Case& c : {Case{"left, right, left up, right up", L, R, L, TouchPhase::Canceled},
                          Case{"left, right, right up, left up", L, R, R, TouchPhase::Ended},
                          Case{"right, left, left up, right up", R, L, L, TouchPhase::Canceled},
                          Case{"right, left, right up, left up", R, L, R, TouchPhase::Ended}}) {
        SCOPED_TRACE(c.what);
        // firstUp names one of the two buttons, so the other one is released last.
        const MouseButton lastUp = c.firstUp == L ? R : L;
        const Vector2 at(300, 300);
        script()
            .MouseDown(c.first, at)
            .Wait()
            .MouseDown(c.second, at)
            .Wait()
            .MouseUp(c.firstUp, at)
            .Wait()
            .MouseUp(lastUp, at);
        // Keeps the closing phase by finger id. Finger 1 is canceled in each case; finger 0 is
        // Ended just when the left button is the last one up.
        std::map<int, TouchPhase> ends;
        // The script takes four frames, and the remaining two let the closed touches disappear.
        for (int frame = 0; frame < 6; ++frame) {
            Frame();
            for (int i = 0; i < Input::touchCount(); ++i) {
                const Touch t = Input::GetTouch(i);
                if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                    ends[t.fingerId] = t.phase;
            }
        }
        EXPECT_EQ(ends, (std::map<int, TouchPhase>{{0, c.end}, {1, TouchPhase::Canceled}}));
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(TouchTest, WheelMakesAShortPinch) {
    struct Case {
        const char* what;
        float notches;
        bool apart;
    };
    for (const Case& c :
         {Case{"wheel up spreads", 1, true}, Case{"wheel down pinches", -2, false}}) {
        SCOPED_TRACE(c.what);
        script().MouseMove({640, 360}).Wheel(c.notches, {640, 360});
        Frame();
        ExpectPhases({TouchPhase::Began, TouchPhase::Began});
        const float start = Distance();
        EXPECT_FLOAT_EQ(start, 2 * input->wheelPinchRadius);
        // The two fingers start on opposite sides of the pointer, so their midpoint is the pointer
        // itself.
        EXPECT_EQ((Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f,
                  Vector2(640, 360));
        Frame();
        ExpectPhases({TouchPhase::Moved, TouchPhase::Moved});
        EXPECT_EQ(Distance() > start, c.apart);
        int frames = 0;
        // The length of the pinch is not fixed here, so the loop runs until it is canceled; the
        // cap of 60 frames keeps a pinch that does not end from hanging the test.
        while (Input::touchCount() > 0 && Input::GetTouch(0).phase != TouchPhase::Canceled &&
               frames < 60) {
            Frame();
            ++frames;
        }
        ASSERT_EQ(Input::touchCount(), 2);
        ExpectPhases({TouchPhase::Canceled, TouchPhase::Canceled});
        // Each notch multiplies the distance by the factor, so -2 notches divide it by the factor
        // squared.
        EXPECT_NEAR(Distance(), start * std::pow(input->wheelPinchFactor, c.notches), 1.0f);
        Frame();
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

// x and y are fractions of the window from 0 to 1, with SDL's origin at the top left.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(TouchTest, RealFingersWinAndSyntheticTwinsAreDropped) {
    EXPECT_TRUE(input->FeedSdl(Finger(SDL_FINGERDOWN, 3, 77, 0.25f, 0.75f)));
    // SDL's mouse twin of that touch, and a touch made from the mouse, are both ignored.
    SDL_Event twin{};
    twin.type = SDL_MOUSEBUTTONDOWN;
    twin.button.which = SDL_TOUCH_MOUSEID;
    twin.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(input->FeedSdl(twin));
    EXPECT_FALSE(input->FeedSdl(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f)));
    Frame();
    ExpectPhases({TouchPhase::Began});
    // 0.25 * 1280 = 320, and (1 - 0.75) * 720 = 180.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 180))
        << "normalised, origin at the bottom left";
    EXPECT_FALSE(Input::GetMouseButton(0));

    input->FeedSdl(Finger(SDL_FINGERDOWN, 3, 78, 0.5f, 0.5f));
    input->FeedSdl(Finger(SDL_FINGERMOTION, 3, 77, 0.5f, 0.75f));
    Frame();
    ExpectPhases({TouchPhase::Moved, TouchPhase::Began});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(320, 0));
    input->FeedSdl(Finger(SDL_FINGERUP, 3, 77, 0.5f, 0.75f));
    Frame();
    ExpectPhases({TouchPhase::Ended, TouchPhase::Stationary});
    Frame();
    // Finger 77 is gone and finger 78 now sits at index 0 with id 1, which ExpectPhases() would
    // reject.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "a finger keeps its id while others lift";
    // While a finger is down the mouse makes no touches.
    script().MouseDown(MouseButton::Left, {10, 10});
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    // The button state still follows the mouse; just the touch is held back.
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(TouchTest, MouseWindowCoordinatesFlipToABottomLeftOrigin) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 0;
    EXPECT_TRUE(input->FeedSdl(move));
    Frame();
    // 720 - 1 - 0 = 719: window pixels run from 0 to 719, whereas finger fractions scale by the
    // full 720.
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 719));
}

// Reads input in Update: the Input phase has already run.
class Reader : public Component {
public:
    void Update() override {
        touches = Input::touchCount();
        space = Input::GetKeyDown(KeyCode::Space);
    }
    // No real count is -1, so a passing test shows that Update() ran.
    int touches = -1;
    bool space = false;
};

TEST_F(TouchTest, InputIsReadyBeforeTheFramesUpdates) {
    auto* reader = runtime.scene().CreateGameObject("Reader")->AddComponent<Reader>();
    script().MouseDown(MouseButton::Left, {5, 5}).KeyDown(KeyCode::Space);
    Frame();
    EXPECT_EQ(reader->touches, 1);
    EXPECT_TRUE(reader->space);
    Frame();
    // Space is still held, but its down state lasts one frame.
    EXPECT_FALSE(reader->space);
}

}  // namespace
