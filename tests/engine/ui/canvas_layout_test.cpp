/*
 * Checks that a row of labels is laid out again when something it depends on changes, and is left
 * alone otherwise. The canvas system's count of layout passes is the measure: a test settles the
 * scene, notes the count, makes a change, runs frames, then compares the count and the label
 * geometry. A table of named changes goes through one parameterised test, and separate tests cover
 * a fitter nested in a group and control tints that change without layout.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui_test_scene.h"

using namespace engine;

namespace {

// A row stretched across the canvas (340 units in from each side: 600 wide at 1280) that sizes
// its labels to their text and sets them flush right, 10 apart. Texts are 10 units a character.
class CanvasLayoutTest : public UiTest {
public:
    using UiTest::Node;
    using UiTest::RT;
    using UiTest::scene;

    void SetUp() override {
        UiTest::SetUp();
        // Width is the byte count times the font size, so "12345" at size 10 measures 50 by 10 and
        // no font is needed. This suits the ASCII labels used here; a multi-byte character would
        // count once per byte.
        Text::SetMeasure([](std::string_view text, int size, bool) {
            return Vector2(static_cast<float>(text.size()) * size, static_cast<float>(size));
        });
        row = Node("Row", nullptr, {}, {});
        RectTransform* rt = RT(row);
        rt->SetAnchors({0, 0.5f}, {1, 0.5f});
        // The size delta is added to the span of the anchors: 1280 - 680 = 600, centred on 640,
        // which puts the row's right edge at 940.
        rt->SetSizeDelta({-680, 40});
        layout = row->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = 10;
        layout->childAlignment = TextAnchor::UpperRight;
        layout->childControlWidth = true;
        layout->childForceExpandWidth = false;
        fitter = row->AddComponent<ContentSizeFitter>();
        // At font size 10 the labels measure 50, 30 and 40. C starts inactive so that one of the
        // changes can switch it on, and A alone carries a layout element.
        a = Label("A", "12345");
        b = Label("B", "123");
        c = Label("C", "1234");
        c->gameObject()->SetActive(false);
        element = a->gameObject()->AddComponent<LayoutElement>();
    }
    // The measure function and the screen size are global, so both are put back for the tests that
    // follow; one of the changes resizes the window.
    void TearDown() override {
        Text::SetMeasure(nullptr);
        Screen::SetSize(1280, 720);
    }

    // The node starts at 1 by 1, so a correct width in a check must have come from the layout and
    // not from the starting size.
    Text* Label(const std::string& name, const std::string& value) {
        auto* text = Node(name, row, {}, {1, 1})->AddComponent<Text>();
        text->fontSize = 10;
        text->text = value;
        return text;
    }

    uint64_t passes() { return canvases().layoutPasses(); }
    // Runs frames until a frame runs no layout pass; the passes it took.
    int Settle() {
        const uint64_t before = passes();
        // The limit of five frames ends the loop even if the layout never comes to rest. Tests
        // that compare the count again after settling then catch that.
        for (int i = 0; i < 5; ++i) {
            const uint64_t start = passes();
            runtime.RunFrames(1);
            if (passes() == start) break;
        }
        return static_cast<int>(passes() - before);
    }

    // World corners 0 and 2 are diagonal opposites, so for these unrotated rectangles their x
    // values are the left and right edges.
    static float Left(GameObject* o) {
        Vector3 corners[4];
        RT(o)->GetWorldCorners(corners);
        return corners[0].x;
    }
    static float Right(GameObject* o) {
        Vector3 corners[4];
        RT(o)->GetWorldCorners(corners);
        return corners[2].x;
    }
    // The active labels from left to right have these widths, 10 apart, the last one flush with
    // the row's right edge.
    void ExpectRow(const std::vector<std::pair<GameObject*, float>>& labels) {
        // Walks from the rightmost label to the left: the first must touch the row's edge, and
        // each next one must end one spacing before the label just checked. With A 50 and B 30
        // wide in a row ending at 940, B spans 910 to 940 and A 850 to 900. The spacing is read
        // from the group at check time, so the expected gap follows a changed spacing.
        float right = Right(row);
        for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
            SCOPED_TRACE(it->first->name());
            EXPECT_FLOAT_EQ(RT(it->first)->rect().width, it->second);
            EXPECT_FLOAT_EQ(Right(it->first), right);
            right = Left(it->first) - layout->spacing;
        }
    }

    GameObject* row = nullptr;
    HorizontalLayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Text* a = nullptr;
    Text* b = nullptr;
    Text* c = nullptr;
    LayoutElement* element = nullptr;
};

TEST_F(CanvasLayoutTest, NothingIsLaidOutAgainWhileNothingChanges) {
    EXPECT_GE(Settle(), 1);
    ExpectRow({{a->gameObject(), 50}, {b->gameObject(), 30}});
    EXPECT_FLOAT_EQ(Right(row), 940);

    const uint64_t rested = passes();
    // Setting what is already there changes nothing either.
    b->SetText("123");
    RT(row)->SetSizeDelta({-680, 40});
    runtime.RunFrames(30);
    EXPECT_EQ(passes(), rested);
    ExpectRow({{a->gameObject(), 50}, {b->gameObject(), 30}});
}

// One change to a settled row and the geometry expected once it has settled again. Both are
// functions that take the fixture, because the table is built before any fixture exists; this is
// also why the fixture's members are public. The name becomes part of the test name, so it must
// stay unique once other characters than letters and digits have turned into underscores.
struct LayoutChange {
    const char* name;
    std::function<void(CanvasLayoutTest&)> change;
    std::function<void(CanvasLayoutTest&)> check;
};

// Google Test finds this overload by argument-dependent lookup and prints the name in messages;
// without it the raw bytes of the struct would be shown.
void PrintTo(const LayoutChange& change, std::ostream* os) {
    *os << change.name;
}

class LayoutChangeTest : public CanvasLayoutTest,
                         public ::testing::WithParamInterface<LayoutChange> {};

const LayoutChange kChanges[] = {
    {"a text set", [](CanvasLayoutTest& t) { t.b->SetText("123456789"); },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 90}});
     }},
    {"a text field written", [](CanvasLayoutTest& t) { t.a->text = "1"; },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.a->gameObject(), 10}, {t.b->gameObject(), 30}});
     }},
    {"a text's font size", [](CanvasLayoutTest& t) { t.a->fontSize = 20; },
     [](CanvasLayoutTest& t) {
         // Five characters at size 20 make 100 units, while B keeps its own font size.
         t.ExpectRow({{t.a->gameObject(), 100}, {t.b->gameObject(), 30}});
     }},
    {"a child activated", [](CanvasLayoutTest& t) { t.c->gameObject()->SetActive(true); },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 30}, {t.c->gameObject(), 40}});
     }},
    {"a child deactivated", [](CanvasLayoutTest& t) { t.a->gameObject()->SetActive(false); },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.b->gameObject(), 30}});
     }},
    {"a child added",
     [](CanvasLayoutTest& t) {
         GameObject* d = t.Node("D", t.row, {}, {1, 1});
         d->AddComponent<LayoutElement>()->preferredWidth = 20;
     },
     [](CanvasLayoutTest& t) {
         // D is the fourth child, after A, B and the still inactive C, hence index 3. It has no
         // text, so its width comes from the layout element alone.
         t.ExpectRow(
             {{t.a->gameObject(), 50}, {t.b->gameObject(), 30}, {t.row->childObject(3), 20}});
     }},
    {"a child being destroyed", [](CanvasLayoutTest& t) { t.scene().Destroy(t.a->gameObject()); },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.b->gameObject(), 30}});
     }},
    {"the children reordered", [](CanvasLayoutTest& t) { t.b->transform()->SetAsFirstSibling(); },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.b->gameObject(), 30}, {t.a->gameObject(), 50}});
     }},
    {"a label's text disabled", [](CanvasLayoutTest& t) { t.b->SetEnabled(false); },
     [](CanvasLayoutTest& t) {
         // Without its text B has no preferred width, but its object is still active and keeps its
         // place: it is 0 wide at 940, and the spacing before it makes A end at 930.
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 0}});
     }},
    {"a layout element's size", [](CanvasLayoutTest& t) { t.element->preferredWidth = 70; },
     [](CanvasLayoutTest& t) {
         // The width set on the element wins over the 50 measured from A's text.
         t.ExpectRow({{t.a->gameObject(), 70}, {t.b->gameObject(), 30}});
     }},
    {"a layout element ignoring layout",
     [](CanvasLayoutTest& t) { t.element->ignoreLayout = true; },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.b->gameObject(), 30}});
     }},
    {"the group's spacing", [](CanvasLayoutTest& t) { t.layout->spacing = 25; },
     [](CanvasLayoutTest& t) {
         // The widths stay the same; it is the gap that must grow, so A now has to end 25 before
         // B.
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 30}});
     }},
    {"the fitter's mode written",
     [](CanvasLayoutTest& t) {
         // From here the row's width comes from its children instead of from its anchors and size
         // delta.
         t.fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
     },
     [](CanvasLayoutTest& t) {
         EXPECT_FLOAT_EQ(t.RT(t.row)->rect().width, 50 + 10 + 30);
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 30}});
     }},
    {"the window resized", [](CanvasLayoutTest&) { Screen::SetSize(1000, 600); },
     [](CanvasLayoutTest& t) {
         EXPECT_FLOAT_EQ(t.Right(t.row), 1000 - 340);
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 30}});
     }},
    {"the row's anchors moved",
     [](CanvasLayoutTest& t) {
         t.RT(t.row)->SetAnchorMax({0.75f, 0.5f});
     },
     [](CanvasLayoutTest& t) {
         // The anchors now span 0.75 * 1280 = 960 units, which leaves the row 960 - 680 = 280
         // wide, from 340 to 620.
         EXPECT_FLOAT_EQ(t.Right(t.row), 960 - 340);
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 30}});
     }},
    {"a label moved by its anchored position",
     [](CanvasLayoutTest& t) {
         // The layout owns the place and size of its children. A value written by hand counts as a
         // change and is overwritten by the pass it causes, so this case and the two after it
         // expect the row as it was.
         t.b->rectTransform()->SetAnchoredPosition({-300, 7});
     },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 30}});
     }},
    {"a label's transform moved directly",
     [](CanvasLayoutTest& t) {
         t.a->transform()->SetLocalPosition({-200, 3, 0});
     },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 30}});
     }},
    {"a label resized by hand",
     [](CanvasLayoutTest& t) {
         t.b->rectTransform()->SetSizeDelta({300, 300});
     },
     [](CanvasLayoutTest& t) {
         t.ExpectRow({{t.a->gameObject(), 50}, {t.b->gameObject(), 30}});
     }},
};

// Asks three things of each change: a pass runs in the very next frame, the geometry is right
// after settling, and ten more frames add no pass. Settling first keeps the row's initial layout
// from being taken for an answer to the change.
TEST_P(LayoutChangeTest, LaysOutAgainThenRests) {
    const LayoutChange& test = GetParam();
    Settle();
    const uint64_t rested = passes();
    test.change(*this);
    runtime.RunFrames(1);
    EXPECT_GT(passes(), rested) << "laid out in the frame of the change";
    Settle();
    test.check(*this);
    const uint64_t settled = passes();
    runtime.RunFrames(10);
    EXPECT_EQ(passes(), settled) << "and rests again";
}

INSTANTIATE_TEST_SUITE_P(Changes, LayoutChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<LayoutChange>& info) {
                             // Google Test accepts only letters, digits and underscores here, so
                             // "a text's font size" becomes a_text_s_font_size. The cast matters
                             // because isalnum is undefined for negative char values.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A group that does not size its children reads the width of a child that fits its own content
// before that child's fitter has run: its place is right only after a second pass.
TEST_F(CanvasLayoutTest, AFitterInsideAGroupSettlesOnALaterPass) {
    layout->childControlWidth = false;
    layout->childAlignment = TextAnchor::UpperLeft;
    // With A and B inactive, Inner and After are the only children the row has to place.
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
    GameObject* inner = Node("Inner", row, {}, {5, 40});
    auto* innerLayout = inner->AddComponent<HorizontalLayoutGroup>();
    innerLayout->childControlWidth = true;
    innerLayout->childForceExpandWidth = false;
    inner->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    auto* word = Node("Word", inner, {}, {1, 1})->AddComponent<Text>();
    word->fontSize = 10;
    word->text = "abc";
    GameObject* after = Node("After", row, {}, {20, 20});
    Settle();
    EXPECT_FLOAT_EQ(RT(inner)->rect().width, 30);
    EXPECT_FLOAT_EQ(Left(after), Right(inner) + 10);

    // Inner grows from 30 to 80. A pass that still reads 30 leaves After 50 units short of its
    // final place, which is why at least two passes are expected.
    word->SetText("abcdefgh");
    EXPECT_GE(Settle(), 2);
    EXPECT_FLOAT_EQ(RT(inner)->rect().width, 80);
    EXPECT_FLOAT_EQ(Left(after), Right(inner) + 10) << "the sibling moved along on the next pass";
    const uint64_t settled = passes();
    runtime.RunFrames(10);
    EXPECT_EQ(passes(), settled);
}

// Control tints follow the canvas groups every frame, above and under the canvas, whether or
// not anything is laid out.
TEST_F(CanvasLayoutTest, ControlTintsFollowCanvasGroupsWithoutLayout) {
    GameObject* holder = scene().CreateGameObject("Holder");
    auto* outside = holder->AddComponent<CanvasGroup>();
    // Moving the canvas under Holder puts one group above the canvas and the other below it, so
    // the search for groups has to go on past the canvas object.
    canvasObject->transform()->SetParent(holder->transform(), false);
    GameObject* panel = Node("Panel", nullptr, {0, 200}, {300, 100});
    auto* inside = panel->AddComponent<CanvasGroup>();
    GameObject* buttonObject = Box("Btn", panel, {}, {100, 50});
    auto* button = buttonObject->AddComponent<Button>();
    Graphic* graphic = buttonObject->GetComponent<Graphic>();
    Settle();

    struct Case {
        bool outsideAllows, insideAllows, insideIgnoresParents, insideEnabled, buttonAllows;
        bool tintedDisabled;
    };
    // A control is tinted disabled if its own flag is off or if an enabled group that applies to
    // it forbids interaction. In the fourth case the outside group forbids, but the inside one
    // allows and ignores its parents, so the button stays usable. In the sixth the inside group
    // forbids but is itself disabled, so the outside one decides.
    const Case cases[] = {
        {true, true, false, true, true, false}, {false, true, false, true, true, true},
        {true, false, false, true, true, true}, {false, true, true, true, true, false},
        {false, false, true, true, true, true}, {true, false, false, false, true, false},
        {true, true, false, true, false, true},
    };
    const uint64_t rested = passes();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.outsideAllows << k.insideAllows << k.insideIgnoresParents
                     << k.insideEnabled << k.buttonAllows);
        outside->interactable = k.outsideAllows;
        inside->interactable = k.insideAllows;
        inside->ignoreParentGroups = k.insideIgnoresParents;
        inside->SetEnabled(k.insideEnabled);
        button->interactable = k.buttonAllows;
        runtime.RunFrames(1);
        EXPECT_EQ(graphic->tint(),
                  k.tintedDisabled ? button->colors.disabledColor : button->colors.normalColor);
        EXPECT_EQ(button->IsInteractable(), !k.tintedDisabled);
    }
    // The sixth case disabled the inside group and the seventh enabled it again, one pass each.
    // This call repeats the current state and must add none, just as the flag writes and tint
    // changes added none.
    inside->SetEnabled(true);
    runtime.RunFrames(1);
    EXPECT_EQ(passes() - rested, 2u) << "only the group's enabling and disabling laid out";
}

}  // namespace
