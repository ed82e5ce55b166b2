/*
 * Drives single tweens through a real Runtime with fixed frame lengths and checks the values they
 * write, the frame they end on and which callbacks run. A tween reads its start through a getter
 * or Transform, writes a value as frames pass, and ends by completing, by being killed or by
 * losing its target. Expected numbers follow from elapsed time over duration, so the tests that
 * check a midway value set Ease::Linear. Callbacks capture locals by reference, which is why those
 * tweens must end, or stop being played, before the locals go.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "tween_fixture.h"

using namespace engine;

namespace {

// The open animation of a screen: backdrop fades in over 0.2 s while the panel scales to 1.1 over
// 0.2 s, then settles to 1 over 0.1 s.
struct OpenAnimation {
    // Neither pointer is owned; the scene owns both objects.
    Fader* backdrop;
    Transform* panel;
    // Set through a captured this, so the struct must stay where it is until both scale steps have
    // ended.
    bool settled = false;

    void Start() {
        // Start values are set before the tweens are made, so each tween has somewhere to come
        // from whatever an earlier use left behind.
        backdrop->alpha = 0;
        panel->SetLocalScale(Vector3::Zero());
        // The last argument is the target whose destruction ends the tween. The lambdas copy the
        // pointer and don't depend on this struct.
        Tween::To([b = backdrop] { return b->alpha; }, [b = backdrop](float a) { b->alpha = a; },
                  1.0f, 0.2f, backdrop);
        // The second step is made only once the first has completed, so it starts from a scale of
        // exactly 1.1.
        Tween::Scale(*panel, 1.1f, 0.2f).OnComplete([this] {
            Tween::Scale(*panel, 1.0f, 0.1f).OnComplete([this] { settled = true; });
        });
    }
};

TEST_F(TweenTest, FadeAndChainedScaleReachExactEndValuesOnTheirFrames) {
    struct Case {
        float dt;
        int fadeEndFrame;    // first frame whose elapsed time reaches 0.2 s
        int settleEndFrame;  // the 0.1 s step starts on the frame after the first one ended
    };
    // At 0.03 s the fade needs 7 frames (0.21 s). The extra 0.01 s isn't passed on, so the settle
    // step takes 4 more frames for its 0.1 s and ends on frame 11, not on frame 10 as 0.3 s in one
    // run would.
    const Case cases[] = {{0.05f, 4, 6}, {1.0f / 60, 12, 18}, {0.03f, 7, 11}, {0.07f, 3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        GameObject* screen = Make("screen");
        OpenAnimation anim{screen->AddComponent<Fader>(), Make("panel")->transform()};
        anim.Start();
        for (int frame = 1; frame <= c.settleEndFrame; ++frame) {
            runtime.RunFrames(1, c.dt);
            const float alpha = anim.backdrop->alpha;
            const float scale = anim.panel->localScale().x;
            if (frame < c.fadeEndFrame) {
                EXPECT_LT(alpha, 1.0f) << frame;
                EXPECT_LT(scale, 1.1f) << frame;
            } else if (frame == c.fadeEndFrame) {
                // Exact, even where the frame runs past the end: at 0.07 s the third frame reaches
                // 0.21 s, and the value must still be the end value itself.
                EXPECT_EQ(alpha, 1.0f);
                EXPECT_EQ(anim.panel->localScale(), Vector3(1.1f, 1.1f, 1.1f));
            } else if (frame < c.settleEndFrame) {
                EXPECT_EQ(alpha, 1.0f);
                EXPECT_LT(scale, 1.1f);
                EXPECT_GT(scale, 1.0f);
                EXPECT_FALSE(anim.settled);
            }
        }
        EXPECT_EQ(anim.panel->localScale(), Vector3::One());
        EXPECT_TRUE(anim.settled);
        EXPECT_EQ(player().ActiveCount(), 0u);
        // Removes both objects at once so that the next case starts from an empty player and new
        // objects.
        scene().DestroyImmediate(screen);
        scene().DestroyImmediate(anim.panel->gameObject());
    }
}

// Starts a tween from its Update, as game code does.
class Starter : public Component {
public:
    bool go = false;
    Tween started;
    void Update() override {
        if (!go) return;
        // Cleared first, so one request starts one tween however many frames follow.
        go = false;
        started = Tween::MoveX(*transform(), 1, 0.1f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, TweenMadeInUpdatePlaysThatFramesTime) {
    Starter* s = Make("s")->AddComponent<Starter>();
    runtime.RunFrames(1, 0.05f);
    s->go = true;
    runtime.RunFrames(1, 0.05f);
    // Half of 0.1 s has passed on the very frame whose Update made the tween. This holds only if
    // tweens are advanced after Update; the other way round x would still be 0 here.
    EXPECT_FLOAT_EQ(s->transform()->position().x, 0.5f);
    runtime.RunFrames(1, 0.05f);
    EXPECT_EQ(s->transform()->position().x, 1.0f);
    EXPECT_FALSE(s->started.IsActive());
}

TEST_F(TweenTest, ALaterTweenOnTheSameValueDoesNotCancelTheEarlierOne) {
    // A screen closing (scale to 0, then hide) is shown again 0.1 s later: the close still ends.
    GameObject* screen = Make("screen");
    Transform* panel = screen->transform();
    bool hidden = false;
    Tween::Scale(*panel, 0.0f, 0.2f).OnComplete([&] {
        hidden = true;
        screen->SetActive(false);
    });
    runtime.RunFrames(2, 0.05f);
    // The close has 0.1 s left and the new tween lasts 0.2 s, so both write the scale for two
    // frames. The close ends on the fourth frame, and the new tween then has the scale to itself
    // until the sixth.
    Tween open = Tween::Scale(*panel, 1.1f, 0.2f);
    runtime.RunFrames(1, 0.05f);
    EXPECT_FALSE(hidden);
    runtime.RunFrames(1, 0.05f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(open.IsActive());  // the open animation plays on; it never reactivates the screen
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(panel->localScale(), Vector3(1.1f, 1.1f, 1.1f));
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Fader* f = Make("f")->AddComponent<Fader>();
    f->alpha = 0;
    Transform* t = Make("t")->transform();
    Tween::To([f] { return f->alpha; }, [f](float a) { f->alpha = a; }, 1.0f, 0.2f, f)
        .SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween run on unscaled time, so it finishes during the frozen
    // frames.
    Tween unscaled = Tween::MoveX(*t, 10, 0.2f).SetUpdate(true).SetEase(Ease::Linear);
    runtime.RunFrames(2, 0.05f);
    EXPECT_FLOAT_EQ(f->alpha, 0.5f);
    SetTimeScale(0);
    runtime.RunFrames(50, 0.05f);
    EXPECT_FLOAT_EQ(f->alpha, 0.5f);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_FALSE(unscaled.IsActive());
    SetTimeScale(1);
    runtime.RunFrames(1, 0.05f);
    // Picks up where it stopped: 0.15 s of 0.2 s gives 0.75. The 50 frozen frames are not made up
    // for.
    EXPECT_FLOAT_EQ(f->alpha, 0.75f);
    runtime.RunFrames(1, 0.05f);
    EXPECT_EQ(f->alpha, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenWithoutTouchingIt) {
    GameObject* go = Make("coin");
    Fader* f = go->AddComponent<Fader>();
    // Counts calls of the setter, which shows whether the tween still writes; looking at alpha
    // would mean reading a destroyed object.
    int sets = 0;
    bool completed = false;
    bool killed = false;
    Tween fade = Tween::To([f] { return f->alpha; },
                           [f, &sets](float a) {
                               ++sets;
                               f->alpha = a;
                           },
                           0.0f, 1.0f, f)
                     .OnComplete([&] { completed = true; })
                     .OnKill([&] { killed = true; });
    Tween move = Tween::Move(*go->transform(), {5, 5, 0}, 1.0f);
    runtime.RunFrames(3, 0.05f);
    // One call for each frame played, and none when the tween was made.
    EXPECT_EQ(sets, 3);
    scene().Destroy(go);  // readable until the end of the frame, but the tweens let go at once
    runtime.RunFrames(1, 0.05f);
    EXPECT_EQ(sets, 3);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    // Losing the target counts as a kill, not as completion, so code that follows a finished fade
    // doesn't run while clean-up in OnKill does.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    runtime.RunFrames(30, 0.05f);
    EXPECT_EQ(sets, 3);
    EXPECT_EQ(player().ActiveCount(), 0u);
}

// A destroyed object's children are being destroyed with it: their tweens let go at once too.
TEST_F(TweenTest, TweenOnAChildOfADestroyedObjectLetsGoAtOnce) {
    GameObject* parent = Make("parent");
    GameObject* child = scene().CreateGameObject("child", parent->transform());
    Fader* f = child->AddComponent<Fader>();
    int sets = 0;
    bool completed = false;
    Tween fade = Tween::To([f] { return f->alpha; },
                           [f, &sets](float a) {
                               ++sets;
                               f->alpha = a;
                           },
                           0.0f, 1.0f, f)
                     .OnComplete([&] { completed = true; });
    runtime.RunFrames(2, 0.05f);
    ASSERT_EQ(sets, 2);
    // Only the parent is named here, while the tween's target is a component on the child, so the
    // player has to notice that an object above the target is going.
    scene().Destroy(parent);
    runtime.RunFrames(1, 0.05f);
    EXPECT_EQ(sets, 2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, DestroyImmediateAndChildOfDestroyedParentAreSafe) {
    GameObject* parent = Make("parent");
    GameObject* child = scene().CreateGameObject("child", parent->transform());
    Tween childMove = Tween::LocalMove(*child->transform(), {3, 0, 0}, 1.0f);
    GameObject* other = Make("other");
    Tween otherScale = Tween::Scale(*other->transform(), 2.0f, 1.0f);
    runtime.RunFrames(2, 0.05f);
    // Covers both ways to destroy: the child goes through its parent at the end of the frame,
    // while the other object goes at once, between frames. The two handles can still be asked
    // afterwards and report inactive.
    scene().Destroy(parent);
    scene().DestroyImmediate(other);
    runtime.RunFrames(2, 0.05f);
    EXPECT_FALSE(childMove.IsActive());
    EXPECT_FALSE(otherScale.IsActive());
}

TEST_F(TweenTest, KeepsRunningOnInactiveTargets) {
    GameObject* go = Make("hidden");
    Tween::Scale(*go->transform(), 0.0f, 0.2f);
    // Hidden before the first frame, so the whole tween plays on an inactive object.
    go->SetActive(false);  // a screen hidden during its close animation
    runtime.RunFrames(4, 0.05f);
    EXPECT_EQ(go->transform()->localScale(), Vector3::Zero());
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    Transform* a = Make("a")->transform();
    Transform* b = Make("b")->transform();
    int completions = 0;
    Tween ta = Tween::MoveX(*a, 10, 1.0f).OnComplete([&] { ++completions; });
    Tween tb = Tween::MoveX(*b, 10, 1.0f).OnComplete([&] { ++completions; });
    runtime.RunFrames(4, 0.05f);
    const float stopped = a->position().x;
    // A plain kill leaves x where the last frame put it and doesn't run OnComplete. Kill(true)
    // writes the end value and runs OnComplete inside the call, so the count is 1 before another
    // frame plays.
    ta.Kill();
    tb.Kill(true);
    EXPECT_EQ(b->position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    // Two more seconds, twice the full duration, so a tween that was still alive would show.
    runtime.RunFrames(40, 0.05f);
    EXPECT_EQ(a->position().x, stopped);
    EXPECT_GT(stopped, 0.0f);
    EXPECT_EQ(completions, 1);
    ta.Kill(true);  // already over: nothing happens
    EXPECT_EQ(a->position().x, stopped);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillTargetEndsOnlyThatTargetsTweens) {
    Transform* a = Make("a")->transform();
    Transform* b = Make("b")->transform();
    Tween::MoveX(*a, 1, 1.0f);
    Tween::MoveY(*a, 1, 1.0f);
    Tween tb = Tween::MoveX(*b, 1, 1.0f);
    // Returns how many tweens it ended. No frame has run yet, so completing must also work for
    // tweens that haven't begun: both axes land on 1.
    EXPECT_EQ(Tween::KillTarget(a, true), 2);
    EXPECT_EQ(a->position(), Vector3(1, 1, 0));
    EXPECT_TRUE(tb.IsActive());
    // Ended tweens no longer count, so a second call finds none.
    EXPECT_EQ(Tween::KillTarget(a), 0);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheDelayEnds) {
    Transform* t = Make("t")->transform();
    Tween tw = Tween::MoveX(*t, 10, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear);
    runtime.RunFrames(1, 0.05f);
    t->SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    // The delay is used up exactly here, at 0.1 s, so the move has had no time yet and x is still
    // 4.
    runtime.RunFrames(1, 0.05f);
    EXPECT_EQ(t->position().x, 4.0f);
    runtime.RunFrames(1, 0.05f);
    // Half way from 4 to 10. Had the start been read when the tween was made, this would be 5.
    EXPECT_FLOAT_EQ(t->position().x, 7.0f);
    runtime.RunFrames(1, 0.05f);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_FALSE(tw.IsActive());
    // The handle still tells how the tween ended after it is over.
    EXPECT_TRUE(tw.IsComplete());
}

TEST_F(TweenTest, AxisTweensCombineAndLocalMovesFollowTheParent) {
    GameObject* parent = Make("parent");
    parent->transform()->SetPosition({100, 0, 0});
    GameObject* child = scene().CreateGameObject("child", parent->transform());
    Transform* c = child->transform();
    // Three tweens run on one Transform with different lengths. Each must write its own axis only,
    // or one of them would overwrite the progress of the others.
    Tween::LocalMoveX(*c, 2, 0.2f);
    Tween::LocalMoveY(*c, 3, 0.1f);
    Tween::MoveZ(*c, 5, 0.3f);
    runtime.RunFrames(6, 0.05f);
    // The z move is in world space, but the parent is at z = 0, so the local z is 5 as well.
    EXPECT_EQ(c->localPosition(), Vector3(2, 3, 5));
    EXPECT_EQ(c->position(), Vector3(102, 3, 5));
    // A world position: with the parent at x = 100, the child has to end at local x = -100.
    Tween::Move(*c, {0, 0, 0}, 0.1f);
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(c->position(), Vector3::Zero());
}

TEST_F(TweenTest, RotateTakesTheShorterWayAndEndsOnTheGivenAngles) {
    Transform* t = Make("t")->transform();
    t->SetEulerAngles({0, 0, 350});
    // From 350 to 10 is 20 degrees forward through 0, against 340 degrees back through 180.
    Tween::Rotate(*t, {0, 0, 10}, 0.2f).SetEase(Ease::Linear);
    runtime.RunFrames(2, 0.05f);
    // Halfway round the short way is 0 degrees, not 180.
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Identity()), 0.01f);
    runtime.RunFrames(2, 0.05f);
    // Compared as an angle between rotations, since different Euler angles can describe the same
    // rotation.
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 0, 10)), 1e-3f);
}

TEST_F(TweenTest, LinearPathWalksAtConstantSpeedAndEndsOnTheLastPoint) {
    Transform* t = Make("t")->transform();
    // The path begins at the current position, here the origin, so its length is 2 + 2 = 4 units.
    // In 0.4 s that is 0.5 units for each 0.05 s frame.
    Tween::Path(*t, {{2, 0, 0}, {2, 2, 0}}, 0.4f).SetEase(Ease::Linear);
    runtime.RunFrames(2, 0.05f);  // a quarter of the 4-unit path
    EXPECT_NEAR(Vector3::Distance(t->position(), {1, 0, 0}), 0, 1e-4f);
    runtime.RunFrames(2, 0.05f);
    EXPECT_NEAR(Vector3::Distance(t->position(), {2, 0, 0}), 0, 1e-4f);
    // The fifth frame brings the distance to 2.5 units: past the corner at 2, then 0.5 up the
    // second leg.
    runtime.RunFrames(1, 0.05f);
    EXPECT_NEAR(Vector3::Distance(t->position(), {2, 0.5f, 0}), 0, 1e-4f);
    runtime.RunFrames(3, 0.05f);
    EXPECT_EQ(t->position(), Vector3(2, 2, 0));
}

TEST_F(TweenTest, CatmullRomPathPassesThroughEveryPoint) {
    Transform* t = Make("t")->transform();
    const Vector3 middle{1, 2, 0};
    Tween::Path(*t, {middle, {2, 0, 0}}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
    // Keeps the smallest distance to the middle point over all frames, because the frame that
    // passes closest isn't known beforehand.
    float nearest = 1e9f;
    for (int i = 0; i < 200; ++i) {
        runtime.RunFrames(1, 0.005f);
        nearest = std::min(nearest, Vector3::Distance(t->position(), middle));
        // A curve through the points, not the straight line between the ends.
        if (i == 100) {
            // Just past half of the time. The start and the end both lie at y = 0, so a height
            // above 1.5 shows that the curve bends up towards the middle point.
            EXPECT_GT(t->position().y, 1.5f);
        }
    }
    EXPECT_LT(nearest, 0.02f);
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, ColourFadeChangesOnlyAlpha) {
    Color colour{0.2f, 0.4f, 0.6f, 1};
    // No target is given, so nothing but time ends this tween, and the colour it refers to has to
    // live until then.
    Tween::FadeColor([&] { return colour; }, [&](const Color& c) { colour = c; }, 0.0f, 0.2f);
    runtime.RunFrames(2, 0.05f);
    // Survives only if the tween reads the present colour each frame and replaces its alpha alone,
    // instead of blending from a copy taken at the start.
    colour.r = 0.9f;  // a tint changed mid-fade survives
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(colour.a, 0.0f);
    EXPECT_EQ(colour.r, 0.9f);
    EXPECT_EQ(colour.g, 0.4f);
    Tween::To([&] { return colour; }, [&](const Color& c) { colour = c; }, Color::White(), 0.1f);
    Vector2 size{5000, 5000};
    Tween::To([&] { return size; }, [&](const Vector2& s) { size = s; }, Vector2(200, 200), 0.1f);
    runtime.RunFrames(2, 0.05f);
    EXPECT_EQ(colour, Color::White());
    EXPECT_EQ(size, Vector2(200, 200));
}

TEST_F(TweenTest, TypedTextRevealsCharactersUntilTheWholeText) {
    std::vector<std::string> shown;
    const std::string text = "Tap <color=#ffcc00>hére</color>!";
    Tween::TypeText([&](const std::string& s) { shown.push_back(s); }, text, 1.0f)
        .SetEase(Ease::Linear);
    runtime.RunFrames(5, 0.1f);
    ASSERT_FALSE(shown.empty());
    // Half of the time shows 5 of the 9 visible characters. The tags don't count as characters,
    // and the one that is open at the cut is closed again, so a partial text is still well formed.
    EXPECT_EQ(shown.back(), "Tap <color=#ffcc00>h</color>");
    runtime.RunFrames(5, 0.1f);
    EXPECT_EQ(shown.back(), text);
    // The setter is called only when the text has changed, so no two strings in a row are equal.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstFrameAndATweenWithoutSceneIsEmpty) {
    Transform* t = Make("t")->transform();
    Tween tw = Tween::MoveX(*t, 3, 0);
    // Even with no duration the tween waits for a frame; making it writes nothing.
    EXPECT_TRUE(tw.IsActive());
    runtime.RunFrames(1, 0.05f);
    EXPECT_EQ(t->position().x, 3.0f);
    EXPECT_FALSE(tw.IsActive());

    // A handle made without a tween takes the whole chain of calls and does nothing, so callers
    // needn't test it first.
    Tween empty;
    empty.SetDelay(1).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(static_cast<bool>(empty));
}

}  // namespace
