/*
 * Runs the real main scene and checks which picture a LangIma component puts on its object, and at
 * what size, for each stored language. The shared start writes the save, opens the window, loads
 * the scene, sets the language and only then runs frames; that order matters because the component
 * takes the language once. Two tests look at the title of the loaded page, while the third builds
 * its own objects under the same Canvas to reach the combinations of missing parts that the title
 * doesn't have.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/store/localisation_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/main_scene.h"
#include "game/ui/lang_ima.h"
#include "tests/game/ui/pages_fixture.h"

namespace game::test {
namespace {

// The main page's title banner, a language image, on the shipped scene in each language.
class LangImaTest : public PagesFixture {
protected:
    // A returning player's launch in `language`, set as the app sets it: after the scene loads,
    // before its first frame.
    void StartIn(const std::string& language) {
        UserData saved;
        saved.isFirstPlay = false;
        // The save is in the store before the scene loads, so the launch finds a returning player
        // and the main page check at the end can hold.
        ASSERT_TRUE(store->SetObject(GameConst::kUserDataKey, saved.ToJson()));
        // A failed ASSERT inside a helper returns from that helper only. The wrapper makes StartIn
        // stop too, and the tests wrap StartIn for the same reason.
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        std::string error;
        ASSERT_TRUE(LoadMainScene(runtime->scene(), &error)) << error;
        engine::LocalisationStore* texts = engine::LocalisationStore::Current();
        ASSERT_NE(texts, nullptr);
        ASSERT_TRUE(texts->SetLanguage(language));
        Run(0.5f);
        ASSERT_TRUE(Shown(Page())) << "a returning player opens on the main page";
    }
};

// Takes corner 0 as the minimum and corner 2, the opposite one, as the maximum, which fits a
// rectangle that is neither rotated nor mirrored. The object must have a RectTransform, as the
// result of the lookup is used unchecked.
engine::Rect Bounds(engine::GameObject* object) {
    engine::Vector3 c[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// The comparisons are strict, so rectangles that only share an edge don't overlap: with x ranges 0
// to 10 and 10 to 20, the test 10 < 10 fails.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// EN shows the English title, CN the Chinese one, each at its sprite's native size, inside the
// window and clear of every control of the page.
TEST_F(LangImaTest, TheTitleShowsTheSpriteOfTheLanguageAtItsNativeSize) {
    struct Case {
        const char* language;
        Lan lan;
        const char* sprite;
        const char* other;
    };
    const Case cases[] = {{"EN", Lan::EN, "UI_Title_EN", "UI_Title_CN"},
                          {"CN", Lan::CN, "UI_Title_CN", "UI_Title_EN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The first row uses the process the fixture began with. The CN row needs a new one, since
        // a title that has already chosen its picture would keep the English one.
        if (c.lan != cases[0].lan) NewProcess();
        ASSERT_NO_FATAL_FAILURE(StartIn(c.language));
        ASSERT_EQ(Set().GetLan(), c.lan);
        engine::GameObject* title = Scene().Find("Canvas/MainPageUI/allUI/title");
        ASSERT_NE(title, nullptr);
        auto* lang = title->GetComponent<LangIma>();
        auto* image = title->GetComponent<engine::Image>();
        ASSERT_TRUE(lang && image);
        // Both are required, not just the chosen one, because the other sprite's name and size are
        // read below.
        ASSERT_TRUE(lang->CNIma && lang->ENIma) << "both sprites are in the package";
        ASSERT_TRUE(image->sprite);
        EXPECT_EQ(image->sprite->name(), c.sprite);
        const std::shared_ptr<engine::Sprite>& other = c.lan == Lan::EN ? lang->CNIma : lang->ENIma;
        EXPECT_EQ(other->name(), c.other);
        const engine::Vector2 native = image->nativeSize();
        const engine::Rect rect = title->GetComponent<engine::RectTransform>()->rect();
        EXPECT_FLOAT_EQ(rect.width, native.x);
        EXPECT_FLOAT_EQ(rect.height, native.y);
        EXPECT_NE(native, engine::Vector2(other->rect().width, other->rect().height))
            << "the two pictures differ in size, so the size shows which one was chosen";

        Screenshot(std::string("main_page_title_") + c.language);
        const engine::Rect banner = Bounds(title);
        const engine::Camera& camera = *Manager().mainCam;
        // World corners are compared with pixel counts directly, which relies on one canvas unit
        // being one screen pixel, counted from a corner at 0, 0.
        EXPECT_GE(banner.xMin(), 0);
        EXPECT_GE(banner.yMin(), 0);
        EXPECT_LE(banner.xMax(), camera.pixelWidth());
        EXPECT_LE(banner.yMax(), camera.pixelHeight());
        for (engine::Selectable* control : Scene().FindObjectsOfType<engine::Selectable>()) {
            if (!control->isActiveAndEnabled()) continue;
            EXPECT_FALSE(Overlap(banner, Bounds(control->gameObject())))
                << "the title covers " << control->gameObject()->name();
        }
    }
}

// The language is read once: changing it later keeps the picture.
TEST_F(LangImaTest, ALaterLanguageChangeKeepsThePicture) {
    ASSERT_NO_FATAL_FAILURE(StartIn("EN"));
    engine::GameObject* title = Scene().Find("Canvas/MainPageUI/allUI/title");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(engine::LocalisationStore::Current()->SetLanguage("CN"));
    // Hiding and showing the page gives the component an occasion to choose again, so the test
    // covers more than the bare language switch.
    Page()->HideUI();
    Page()->ShowUI();
    Run(0.5f);
    EXPECT_EQ(title->GetComponent<engine::Image>()->sprite->name(), "UI_Title_EN");
}

// A language image on a bare object of the running scene: without an Image it shows nothing and
// says so; without the sprite of the language the image keeps what it had and says which one.
TEST_F(LangImaTest, AMissingImageOrSpriteLeavesTheObjectAsItIs) {
    struct Case {
        const char* language;
        bool withImage, withEN, withCN;
        const char* expect;   // the sprite shown: "EN", "CN" or "kept"
        const char* warning;  // a text of the warning, or null for none
    };
    // The fifth row has no English sprite but asks for CN, so no warning is due: only the sprite
    // of the current language counts. The last row lacks the Image and both sprites, and the
    // missing Image is what gets reported. Rows without an Image never read the expect field.
    const Case cases[] = {
        {"EN", true, true, true, "EN", nullptr},
        {"CN", true, true, true, "CN", nullptr},
        {"EN", true, false, true, "kept", "no ENIma sprite"},
        {"CN", true, true, false, "kept", "no CNIma sprite"},
        {"CN", true, false, true, "CN", nullptr},
        {"EN", false, true, true, "kept", "no Image on the object"},
        {"CN", false, false, false, "kept", "no Image on the object"},
    };
    auto sprite = [](int w, int h, const char* name) {
        auto made = engine::Sprite::Create(engine::Texture::Solid(w, h, engine::Color::White()));
        made->SetName(name);
        return made;
    };
    // The three sizes differ from each other and from the 50 by 50 given to each object, so a
    // wrong choice or an unwanted resize shows in the size check as well as in the name.
    const std::shared_ptr<engine::Sprite> english = sprite(120, 40, "en");
    const std::shared_ptr<engine::Sprite> chinese = sprite(90, 60, "cn");
    const std::shared_ptr<engine::Sprite> given = sprite(30, 30, "given");
    ASSERT_NO_FATAL_FAILURE(StartIn("EN"));
    engine::GameObject* canvas = Scene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " image " + std::to_string(c.withImage) + " EN " +
                     std::to_string(c.withEN) + " CN " + std::to_string(c.withCN));
        // One launch serves all rows, because each row adds a new component that reads the
        // language set here.
        ASSERT_TRUE(engine::LocalisationStore::Current()->SetLanguage(c.language));
        // A capture for each row keeps a warning of an earlier row from satisfying this one.
        engine::LogCapture log;
        engine::GameObject* object =
            Scene().CreateGameObject("bare" + std::to_string(n++), canvas->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({50, 50});
        engine::Image* image = c.withImage ? object->AddComponent<engine::Image>() : nullptr;
        if (image) image->sprite = given;
        auto* lang = object->AddComponent<LangIma>();
        // The sprites arrive after the component is added but before any frame runs, so these rows
        // also rely on it choosing no earlier than its first frame.
        if (c.withEN) lang->ENIma = english;
        if (c.withCN) lang->CNIma = chinese;
        Run(0.02f);
        if (image) {
            ASSERT_TRUE(image->sprite);
            // Wrapping in std::string compares the text, not the pointers. "EN" maps to "en", and
            // "kept" falls through to "given".
            const std::string expect = std::string(c.expect) == "EN"   ? "en"
                                       : std::string(c.expect) == "CN" ? "cn"
                                                                       : "given";
            EXPECT_EQ(image->sprite->name(), expect);
            // A kept picture must leave the size alone: the given sprite is 30 by 30, yet 50 by 50
            // is expected. A chosen English sprite gives 120 by 40.
            const engine::Vector2 size =
                expect == "given" ? engine::Vector2(50, 50) : image->sprite->rect().size();
            EXPECT_FLOAT_EQ(rect->rect().width, size.x);
            EXPECT_FLOAT_EQ(rect->rect().height, size.y);
        } else {
            EXPECT_FLOAT_EQ(rect->rect().width, 50) << "the object keeps its size";
        }
        if (c.warning) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, object->name()));
        } else {
            // Only warnings with this phrase count, so an unrelated warning during the run doesn't
            // fail the row.
            EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "language image"));
        }
    }
}

}  // namespace
}  // namespace game::test
