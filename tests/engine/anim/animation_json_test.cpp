/*
 * Checks how clip and controller JSON is read and how faults in it are reported. The text goes to
 * AnimationClip::Parse directly, or through AnimationLibrary, which loads by name from registered
 * text or a resolver. The bad inputs sit in tables that pair a text with a part of its expected
 * error, so that a message leads to the clip or controller and the path inside it. The last test
 * follows such an error up to the instantiation of a template that names the controller.
 */
#include "anim_fixture.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/template.h"

using namespace anim_test;

namespace {

class AnimationJsonTest : public AnimFixture {};

// Keys come in two forms: a [time, value] pair, which takes the curve's interpolation, and an
// object, which may set its own. The events are listed with 0.5 before 0.25 so that a reader that
// keeps the order of the file fails the test.
const char* kWalk = R"({"length": 1, "loop": true,
    "curves": [{"path": "Leg", "type": "Limb", "field": "angle", "interpolation": "smooth",
                "keys": [[0, 0], [0.5, 20], {"time": 1, "value": 0, "interpolation": "step"}]}],
    "events": [{"time": 0.5, "function": "Hit", "argument": 3}, {"time": 0.25, "function": "Atk"}]})";

TEST_F(AnimationJsonTest, ClipReadsCurvesAndEventsInTimeOrder) {
    std::string error;
    auto clip = AnimationClip::Parse("Walk", kWalk, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "Walk");
    EXPECT_FLOAT_EQ(clip->length(), 1);
    EXPECT_TRUE(clip->loop());
    ASSERT_EQ(clip->curves().size(), 1u);
    const ClipCurve& curve = clip->curves()[0];
    EXPECT_EQ(curve.path, "Leg");
    EXPECT_EQ(curve.type, "Limb");
    EXPECT_EQ(curve.field, "angle");
    ASSERT_EQ(curve.curve.keys().size(), 3u);
    EXPECT_EQ(curve.curve.keys()[0].interpolation, CurveInterpolation::Smooth);
    EXPECT_EQ(curve.curve.keys()[2].interpolation, CurveInterpolation::Step);
    // The key gave no tangent, so it is worked out from its neighbours: (0 - 0) / (1 - 0) = 0,
    // although the value rises to 20 in between.
    EXPECT_FLOAT_EQ(curve.curve.keys()[1].inTangent, 0)
        << "a peak between equal neighbours is flat";
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].function, "Atk");
    EXPECT_EQ(clip->events()[1].function, "Hit");
    // Reading it as int also checks the stored type: the JSON number 3 must be kept as an int,
    // since std::get throws when the variant holds another type.
    EXPECT_EQ(std::get<int>(clip->events()[1].argument), 3);
}

// Component types and fields are checked while the clip is parsed, so the Limb cases need the
// registration done in the fixture's SetUp. Without it they would fail as unknown types and never
// reach the field checks.
TEST_F(AnimationJsonTest, BadClipsGiveAnErrorNamingTheClipAndThePath) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The parse error counts bytes read and points at the place after them: the first text is 13
    // bytes long and breaks off there, hence byte 13 and column 14. An index in a path counts from
    // 0, so keys[1] is the second key.
    const Case cases[] = {
        {R"({"length": 1,)",
         "animation clip 'Bad': JSON parse error at byte 13 (line 1, column 14)"},
        {R"([1, 2])", "animation clip 'Bad': expected an object"},
        {R"({"loop": true})", "animation clip 'Bad': length: required"},
        {R"({"length": -1})", "length: must not be negative"},
        {R"({"length": 1, "lenght": 2})", "lenght: unknown key"},
        {R"({"length": 1, "curves": {}})", "curves: expected a list"},
        {R"({"length": 1, "curves": [{"type": "Limbo", "field": "angle", "keys": [[0, 1]]}]})",
         "curves[0].type: unknown component type 'Limbo'"},
        {R"({"length": 1, "curves": [{"type": "Limb", "field": "angel", "keys": [[0, 1]]}]})",
         "curves[0].field: 'Limb' has no field 'angel'"},
        {R"({"length": 1, "curves": [{"type": "Limb", "field": "notFloat", "keys": [[0, 1]]}]})",
         "curves[0].field: 'Limb.notFloat' is not a float field"},
        {R"({"length": 1, "curves": [{"type": "Limb", "field": "angle"}]})",
         "curves[0].keys: required"},
        {R"({"length": 1, "curves": [{"type": "Limb", "field": "angle", "keys": []}]})",
         "at least one key"},
        {R"({"length": 1, "curves": [{"type": "Limb", "field": "angle", "keys": [[0, 1], [1]]}]})",
         "curves[0].keys[1]: expected [time, value]"},
        {R"({"length": 1, "curves": [{"type": "Limb", "field": "angle", "keys": [[0.5, 1], [0.2, 0]]}]})",
         "curves[0].keys[1]: keys must be in time order"},
        {R"({"length": 1, "curves": [{"type": "Limb", "field": "angle", "keys": [["a", 1]]}]})",
         "curves[0].keys[0]: expected numbers"},
        {R"({"length": 1, "curves": [{"type": "Limb", "field": "angle", "interpolation": "cubic", "keys": [[0, 1]]}]})",
         "curves[0].interpolation: expected linear, step or smooth"},
        {R"({"length": 1, "events": [{"time": 1.5, "function": "Atk"}]})",
         "events[0].time: outside the clip"},
        {R"({"length": 1, "events": [{"time": 0.5, "function": ""}]})",
         "events[0].function: empty method name"},
        {R"({"length": 1, "events": [{"time": 0.5}]})", "events[0].function: required"},
        {R"({"length": 1, "events": [{"time": 0.5, "function": "Hit", "argument": [1]}]})",
         "events[0].argument: expected a number, string or bool"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimationClip::Parse("Bad", c.json, &error)) << c.json;
        // The table may leave out the clip's name, as most rows do, because this line checks it
        // for every row.
        EXPECT_NE(error.find("animation clip 'Bad'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos)
            << "wanted: " << c.error << "\n got: " << error;
    }
}

TEST_F(AnimationJsonTest, BadControllersGiveAnErrorNamingTheControllerAndThePath) {
    AnimationLibrary::Register("Walk", kWalk);
    // The fault in this clip shows when a controller refers to it: the clip's own message then
    // follows the path of the state, as in states[0].clip: animation clip 'Broken': and so on.
    AnimationLibrary::Register(
        "Broken", R"({"length": 1, "curves": [{"type": "Nope", "field": "x", "keys": [[0, 0]]}]})");
    // One parameter of each type, because the rules for a condition depend on it: the float walk
    // needs a mode, while the bool ride refuses Greater.
    const std::string params =
        R"("parameters": [{"name": "walk", "type": "float"}, {"name": "atk", "type": "trigger"},
                                                 {"name": "ride", "type": "bool"}])";
    // Puts the shared parameters in front of the part under test, so a row shows only what is
    // wrong. Rows about the parameters themselves write out the whole document instead.
    auto doc = [&](const std::string& rest) { return "{" + params + ", " + rest + "}"; };
    struct Case {
        std::string json;
        const char* error;
    };
    // The valid parts of a row matter too: a transition to Idle with an exit time would pass, so
    // each row must break just one rule for its message to be the one reported. States may stand
    // at the top level or inside layers, but not in both places.
    const std::vector<Case> cases = {
        {"{", "animator controller 'Fighter': JSON parse error at byte 1 (line 1, column 2)"},
        {doc(R"("states": [])"), "states: a layer needs at least one state"},
        {doc(R"("states": [{"name": "Idle", "clip": "Nope"}])"),
         "states[0].clip: animation clip 'Nope' not found"},
        {doc(R"("states": [{"name": "Idle", "clip": "Broken"}])"),
         "states[0].clip: animation clip 'Broken': curves[0].type: unknown component type 'Nope'"},
        {doc(R"("states": [{"name": "Idle", "transitions": [{"to": "Run", "exitTime": 1}]}])"),
         "states[0].transitions[0].to: unknown state 'Run'"},
        {doc(R"("states": [{"name": "Idle", "transitions": [{"to": "Idle"}]}])"),
         "states[0].transitions[0]: a transition needs conditions or an exit time"},
        {doc(R"("states": [{"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"parameter": "run"}]}]}])"),
         "states[0].transitions[0].conditions[0].parameter: unknown parameter 'run'"},
        {doc(R"("states": [{"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"parameter": "walk"}]}]}])"),
         "conditions[0].mode: required for float parameter 'walk'"},
        {doc(R"("states": [{"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"parameter": "ride", "mode": "Greater"}]}]}])"),
         "conditions[0].mode: 'Greater' does not apply to parameter 'ride'"},
        {doc(R"("states": [{"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"parameter": "walk", "mode": "Bigger"}]}]}])"),
         "conditions[0].mode: unknown mode 'Bigger'"},
        {doc(R"("states": [{"name": "Idle"}, {"name": "Idle"}])"),
         "states[1].name: state 'Idle' is defined twice"},
        {doc(R"("states": [{"name": "Idle"}], "defaultState": "Run")"),
         "defaultState: unknown state 'Run'"},
        {doc(R"("states": [{"name": "Idle", "speed": -1}])"),
         "states[0].speed: must not be negative"},
        {doc(R"("states": [{"name": "Idle", "speedParameter": "ride"}])"),
         "states[0].speedParameter: no float parameter 'ride'"},
        {doc(R"("states": [{"name": "Idle"}], "anyState": [{"to": "Idle", "exitTime": 1}])"),
         "anyState[0].exitTime: unknown key"},
        {doc(R"("layers": [{"states": [{"name": "Idle", "clip": 3}]}])"),
         "layers[0].states[0].clip: expected a clip name"},
        {doc(R"("layers": [{"states": [{"name": "A"}]}], "states": [])"),
         "states: belongs inside a layer"},
        {doc(R"("layers": [{"weight": 2, "states": [{"name": "A"}]}])"),
         "layers[0].weight: must be within 0 and 1"},
        {R"({"parameters": [{"name": "a", "type": "float"}, {"name": "a", "type": "bool"}], "states": [{"name": "A"}]})",
         "parameters[1].name: parameter 'a' is declared twice"},
        {R"({"parameters": [{"name": "a", "type": "int"}], "states": [{"name": "A"}]})",
         "parameters[0].type: expected float, bool or trigger, got 'int'"},
        {R"({"parameters": [{"name": "a", "type": "trigger", "default": true}], "states": [{"name": "A"}]})",
         "parameters[0].default: a trigger starts unset"},
    };
    for (const Case& c : cases) {
        // Registering under the same name replaces the text of the row before, so the next load
        // parses this row's JSON and not an earlier one.
        AnimationLibrary::Register("Fighter", c.json);
        std::string error;
        EXPECT_FALSE(AnimationLibrary::LoadController("Fighter", &error)) << c.json;
        EXPECT_NE(error.find("animator controller 'Fighter'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos)
            << "wanted: " << c.error << "\n got: " << error;
    }
}

TEST_F(AnimationJsonTest, LibraryParsesOnceAndAsksTheResolverForUnregisteredNames) {
    int asked = 0;
    // Walk is not registered in this test, so the library has to ask here. Returning false means
    // that the name is unknown; returning true means that json has been filled in.
    AnimationLibrary::SetResolver([&](const std::string& name, std::string& json) {
        ++asked;
        if (name != "Walk") return false;
        json = kWalk;
        return true;
    });
    auto a = AnimationLibrary::LoadClip("Walk");
    auto b = AnimationLibrary::LoadClip("Walk");
    ASSERT_TRUE(a);
    // Both loads give the same clip object, and the count of 1 shows that the second one did not
    // ask again.
    EXPECT_EQ(a, b);
    EXPECT_EQ(asked, 1);
    std::string error;
    // The resolver's false turns into a not found error, worded for a clip or for a controller by
    // the load function that was called.
    EXPECT_FALSE(AnimationLibrary::LoadClip("Run", &error));
    EXPECT_EQ(error, "animation clip 'Run' not found");
    EXPECT_FALSE(AnimationLibrary::LoadController("Run", &error));
    EXPECT_EQ(error, "animator controller 'Run' not found");

    // Walk has already been loaded with length 1, so reading 2 afterwards shows that registering
    // drops the parsed clip along with the old text.
    AnimationLibrary::Register("Walk", R"({"length": 2})");
    auto c = AnimationLibrary::LoadClip("Walk");
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->length(), 2) << "registering again replaces the text";
}

TEST_F(AnimationJsonTest, TemplateWithAnUnknownOrBrokenControllerFailsCleanly) {
    // The loop covers two failures: Missing has no text at all, while Bad is found but names the
    // clip Gone, which does not exist.
    AnimationLibrary::Register("Bad", R"({"states": [{"name": "A", "clip": "Gone"}]})");
    for (const char* name : {"Missing", "Bad"}) {
        std::string error;
        auto tpl = Template::Parse("Fighter",
                                   Str(R"({"name": "Fighter", "children": [{"name": "Body",
            "components": [{"type": "Animator", "controller": ")",
                                       name, R"("}]}]})"),
                                   &error);
        // Parsing the template succeeds because the controller's name is only looked up when the
        // object is created. The error from Instantiate must then name both the controller and the
        // child Body that holds the Animator.
        ASSERT_TRUE(tpl);
        LogCapture capture;
        EXPECT_FALSE(runtime.scene().Instantiate(*tpl, nullptr, &error));
        EXPECT_NE(error.find(Str("animator controller '", name, "'")), std::string::npos) << error;
        EXPECT_NE(error.find("Body"), std::string::npos) << error;
    }
}

}  // namespace
