#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/ui_eff.h"
#include "tests/game/ui/widgets_fixture.h"

namespace game::test {
namespace {

class UIEffTest : public WidgetsFixture {
protected:
    void SetUp() override {
        WidgetsFixture::SetUp();
        eff = Get<UIEff>("Canvas/Effect");
        ASSERT_NE(eff, nullptr);
        ASSERT_TRUE(eff->ima);
        image = eff->ima.get();
        ASSERT_GE(eff->allIma.size(), 2u);
    }

    // The index in allIma of the sprite shown, -1 when the image is hidden or shows another.
    int Shown() const {
        if (!image->enabled()) return -1;
        for (size_t i = 0; i < eff->allIma.size(); ++i)
            if (image->sprite == eff->allIma[i]) return static_cast<int>(i);
        return -1;
    }
    // Ten distinct frames: the sample's eight and two more of its own sprites.
    void UseTenFrames() {
        std::vector<std::shared_ptr<engine::Sprite>> frames = eff->allIma;
        while (frames.size() < 10) frames.push_back(eff->allIma[frames.size() % 2]);
        eff->allIma = frames;
    }

    UIEff* eff = nullptr;
    engine::Image* image = nullptr;
};

// Hidden until played; then frame i shows from i x 0.08 s to (i + 1) x 0.08 s, and the image is
// hidden at n x 0.08 s. Frames of 0.02 s sample every frame four times.
TEST_F(UIEffTest, FramesFlipEveryEightHundredthsThenTheImageHides) {
    EXPECT_FALSE(image->enabled()) << "the effect's image is hidden when the scene starts";
    const int n = static_cast<int>(eff->allIma.size());
    eff->PlayEff();
    const int steps = static_cast<int>(std::lround(n * UIEff::kFrameSeconds / kFrame));
    for (int k = 0; k < steps; ++k) {
        // The effect starts with the next frame, which advances it by that frame's length.
        Frame();
        const float t = (k + 1) * kFrame;
        const int due = static_cast<int>(std::floor(t / UIEff::kFrameSeconds + 1e-4f));
        SCOPED_TRACE("at " + std::to_string(t) + " s");
        if (due < n) {
            EXPECT_EQ(Shown(), due);
        } else {
            EXPECT_FALSE(image->enabled());
        }
    }
    EXPECT_FALSE(image->enabled()) << "hidden at n x 0.08 s";
    Frame();
    EXPECT_FALSE(image->enabled());
}

// Played again 0.2 s into a ten-frame effect, it shows frame 0 at once and hides 0.8 s after the
// second call; the first run's hiding (due 0.6 s after the second call) never happens.
TEST_F(UIEffTest, PlayingAgainStartsOverAndTheOldRunNeverHidesIt) {
    UseTenFrames();
    eff->PlayEff();
    for (int k = 0; k < 10; ++k) Frame();  // 0.2 s
    EXPECT_EQ(Shown(), 2);
    eff->PlayEff();
    Frame();
    EXPECT_EQ(Shown(), 0) << "frame 0 again at once";
    const int steps = static_cast<int>(std::lround(10 * UIEff::kFrameSeconds / kFrame));
    for (int k = 1; k < steps; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k) + " after the second call");
        EXPECT_TRUE(image->enabled());
        Frame();
    }
    EXPECT_FALSE(image->enabled()) << "hidden 0.8 s after the second call";
}

// Without frames the image is shown and hidden in the same update: nothing is drawn and the
// sprite stays as it was.
TEST_F(UIEffTest, NoFramesShowsNothing) {
    const std::shared_ptr<engine::Sprite> before = image->sprite;
    eff->allIma.clear();
    engine::LogCapture log;
    eff->PlayEff();
    Frame();
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->sprite, before);
    for (const engine::LogRecord& record : log.Records())
        EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
}

// The scene's "Play effect" button is bound to PlayEff by name.
TEST_F(UIEffTest, ThePlayButtonOfTheSceneStartsTheEffect) {
    engine::GameObject* button = Find("Canvas/PlayEffBtn");
    ASSERT_NE(button, nullptr);
    auto* rect = button->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vector2 centre((corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2);
    Down(centre);
    Up(centre);
    EXPECT_EQ(Shown(), 0);
}

// An effect without its image says nothing until it is played, then says so once, naming the
// object, and plays nothing.
TEST_F(UIEffTest, WithoutAnImageItSaysSoOnceWhenPlayed) {
    struct Case {
        const char* name;
        bool fromTheStart;  // made without one, rather than losing the scene's after it started
    };
    for (const Case& c : {Case{"image cleared", false}, Case{"never given one", true}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        UIEff* played = eff;
        std::string name = "Effect";
        if (c.fromTheStart) {
            name = "BareEffect";
            engine::GameObject* bare = Scene().CreateGameObject(name, Find("Canvas")->transform());
            bare->AddComponent<engine::RectTransform>();
            played = bare->AddComponent<UIEff>();
            Frame();
            for (const engine::LogRecord& record : log.Records())
                EXPECT_LT(record.level, engine::LogLevel::Warning)
                    << "nothing to say before it plays: " << record.message;
        } else {
            eff->ima = nullptr;
        }
        played->PlayEff();
        played->PlayEff();
        Frame();
        size_t errors = 0;
        for (const engine::LogRecord& record : log.Records())
            if (record.level == engine::LogLevel::Error) {
                ++errors;
                EXPECT_NE(record.message.find("'" + name + "'"), std::string::npos)
                    << record.message;
            }
        EXPECT_EQ(errors, 1u);
        EXPECT_FALSE(image->enabled());
    }
}

// Destroyed in the middle of a run, the effect hides its image if that is still there, rather
// than leave a middle frame showing; an image destroyed in the middle ends the run quietly.
TEST_F(UIEffTest, DestroyedMidPlay) {
    enum class Gone { Effect, EffectsObject, Image };
    struct Case {
        const char* name;
        bool imageElsewhere;  // on an object of its own rather than the effect's
        Gone gone;
    };
    const Case cases[] = {
        {"the effect, image on its object", false, Gone::Effect},
        {"the effect, image elsewhere", true, Gone::Effect},
        {"the effect's object, image elsewhere", true, Gone::EffectsObject},
        {"the image, elsewhere", true, Gone::Image},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        ASSERT_TRUE(LoadPackageScene(Scene(), "widgets-demo", &error)) << error;
        Frame();
        UIEff* effect = Get<UIEff>("Canvas/Effect");
        ASSERT_TRUE(effect && effect->ima);
        eff = effect;
        image = effect->ima.get();
        if (c.imageElsewhere) {
            engine::GameObject* other =
                Scene().CreateGameObject("OtherImage", Find("Canvas")->transform());
            other->AddComponent<engine::RectTransform>();
            image = other->AddComponent<engine::Image>();
            effect->ima = image;
        }
        engine::Ref<engine::Image> shown(image);
        engine::LogCapture log;
        effect->PlayEff();
        for (int k = 0; k < 10; ++k) Frame();  // 0.2 s: frame 2 of 8
        ASSERT_EQ(Shown(), 2);
        switch (c.gone) {
            case Gone::Effect:
                Scene().Destroy(effect);
                break;
            case Gone::EffectsObject:
                Scene().Destroy(effect->gameObject());
                break;
            case Gone::Image:
                Scene().Destroy(image->gameObject());
                break;
        }
        Frame();
        if (c.gone == Gone::Image) {
            EXPECT_FALSE(shown);
        } else {
            ASSERT_TRUE(shown);
            EXPECT_FALSE(shown->enabled()) << "hidden at once";
        }
        // Past the run's end: nothing of it is left to run.
        for (int k = 0; k < 40; ++k) Frame();
        if (shown) {
            EXPECT_FALSE(shown->enabled());
        }
        for (const engine::LogRecord& record : log.Records())
            EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
    }
}

}  // namespace
}  // namespace game::test
