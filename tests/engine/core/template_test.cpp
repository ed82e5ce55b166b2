/*
 * Checks how JSON templates become live objects and how live objects are cloned. The fixture
 * registers Holder, whose fields cover the supported kinds of value, and Load parses a text under
 * the name "fighter" and instantiates it in the fixture's scene. Tests then read the fields,
 * follow the references and fire the events. Bad input has to give a null result, an error that
 * names the place, and a scene with no objects added. Types have to be registered before a text
 * that names them is loaded, so tests with extra types register those first.
 */
#include <gtest/gtest.h>

#include "engine/core/json_reader.h"
#include "engine/core/layers.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"

using namespace engine;

namespace {

// Registered under the name "From", and it is that name, not the C++ one, that appears in error
// messages.
enum class Side { Enemy = 0, Player = 1 };

struct Loadout {
    std::string weapon;
    int count = 0;
};

// Holds one field of each kind a template can fill, plus plain members that record which listener
// ran and with what. Those last ones are not registered, so a template can't set them.
class Holder : public Component {
public:
    float speed = 1;
    int lives = 3;
    bool armed = false;
    std::string label;
    Side side = Side::Enemy;
    Vector2 offset;
    Color tint;
    std::vector<float> weights;
    LayerMask probeMask;
    std::vector<Loadout> loadouts;
    // The three references show the ways a path is read: target takes the object found there,
    // buddy the Holder on it, and socket its Transform.
    Ref<GameObject> target;
    Ref<Holder> buddy;
    Ref<Transform> socket;
    Event<> onFire;
    Event<int> onScore;
    int fired = 0;
    // Starts at -1 so that a test can tell "Score was never called" from a call with 0.
    int lastScore = -1;
    std::string lastWord;
    void Fire() { ++fired; }
    void Score(int s) { lastScore = s; }
    void Say(std::string w) { lastWord = std::move(w); }
};

// A reference may name an interface that components implement beside Component.
class Switch {
public:
    virtual ~Switch() = default;
    virtual void Flip() = 0;
};

// Switch is a second base, so the Switch part of a Lamp lies at a different address from the Lamp
// itself. Code that goes from one to the other needs a real cast, not a reinterpreted pointer.
class Lamp : public Component, public Switch {
public:
    int flips = 0;
    void Flip() override { ++flips; }
};

class Wall : public Component {
public:
    Ref<Switch> control;
};

struct AwakeCounter : Component {
    // Static, since the instances of a failed load are gone before a test could ask them. It keeps
    // its value between tests, so a test resets it before use.
    inline static int awakes = 0;
    void Awake() override { ++awakes; }
};

class TemplateTest : public ::testing::Test {
protected:
    // Runs before every test, so the same names are registered repeatedly within one process.
    void SetUp() override {
        LayerTable::SetName(8, "Limb");
        RegisterEnum<Side>("From", {{"Enemy", 0}, {"Player", 1}});
        RegisterRecord<Loadout>("Loadout")
            .Field("weapon", &Loadout::weapon)
            .Field("count", &Loadout::count);
        RegisterComponent<Holder>("Holder")
            .Field("speed", &Holder::speed)
            .Field("lives", &Holder::lives)
            .Field("armed", &Holder::armed)
            .Field("label", &Holder::label)
            .Field("side", &Holder::side)
            .Field("offset", &Holder::offset)
            .Field("tint", &Holder::tint)
            .Field("weights", &Holder::weights)
            .Field("probeMask", &Holder::probeMask)
            .Field("loadouts", &Holder::loadouts)
            .Field("target", &Holder::target)
            .Field("buddy", &Holder::buddy)
            .Field("socket", &Holder::socket)
            .Field("onFire", &Holder::onFire)
            .Field("onScore", &Holder::onScore)
            .Method("Fire", &Holder::Fire)
            .Method("Score", &Holder::Score)
            .Method("Say", &Holder::Say);
    }
    // Layer names are kept in a global table, so without this a name such as "Ground" would still
    // be known in later tests.
    void TearDown() override { LayerTable::Reset(); }

    // Returns null both when the text doesn't parse and when it can't be instantiated; error tells
    // which. A null error is allowed and just drops the message.
    Ref<GameObject> Load(const std::string& text, std::string* error = nullptr) {
        std::string parseError;
        auto tpl = Template::Parse("fighter", text, &parseError);
        if (!tpl) {
            if (error) *error = parseError;
            return nullptr;
        }
        return runtime.scene().Instantiate(*tpl, nullptr, error);
    }

    Runtime runtime;
};

// Paths start at the object that holds the component: "Body/Arm" is a grandchild and "." is the
// object itself. Body has a Holder, which buddy and the listeners need, while Arm has none and is
// inactive. In the tint, the last pair of digits is alpha: 80 in hex is 128, or 128/255, about
// 0.5.
const char* kGood = R"({
  "name": "Fighter", "tag": "Limb", "layer": "Limb",
  "transform": {"position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1]},
  "components": [{"type": "Holder", "speed": 2.5, "lives": 7, "armed": true, "label": "red",
                  "side": "Player", "offset": [0.5, -1], "tint": "#ff000080", "weights": [1, 2, 3],
                  "loadouts": [{"weapon": "Hand", "count": 2}],
                  "target": "Body/Arm", "buddy": "Body", "socket": "Body/Arm",
                  "onFire": [{"target": "Body", "method": "Fire"}],
                  "onScore": [{"target": ".", "method": "Score"}, {"target": "Body", "method": "Say", "argument": "hi"}]}],
  "children": [{"name": "Body", "components": [{"type": "Holder"}],
                "children": [{"name": "Arm", "active": false}]}]
})";

TEST_F(TemplateTest, FieldsReferencesAndListenersLoad) {
    std::string error;
    Ref<GameObject> go = Load(kGood, &error);
    ASSERT_TRUE(go) << error;
    auto* h = go->GetComponent<Holder>();
    ASSERT_TRUE(h);
    EXPECT_EQ(go->tag(), "Limb");
    EXPECT_EQ(go->layer(), 8);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 2);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_EQ(h->lives, 7);
    EXPECT_TRUE(h->armed);
    EXPECT_EQ(h->label, "red");
    EXPECT_EQ(h->side, Side::Player);
    EXPECT_FLOAT_EQ(h->offset.y, -1);
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(h->weights, (std::vector<float>{1, 2, 3}));
    ASSERT_EQ(h->loadouts.size(), 1u);
    EXPECT_EQ(h->loadouts[0].weapon, "Hand");
    GameObject* body = go->transform()->Find("Body")->gameObject();
    EXPECT_EQ(h->target.get(), go->transform()->Find("Body/Arm")->gameObject());
    EXPECT_EQ(h->buddy.get(), body->GetComponent<Holder>());
    EXPECT_EQ(h->socket.get(), go->transform()->Find("Body/Arm"));
    // An inactive object can still be found by path and referenced.
    EXPECT_FALSE(h->target->activeSelf());

    h->onFire.Invoke();
    EXPECT_EQ(body->GetComponent<Holder>()->fired, 1);
    // Score has no argument in the template, so it receives the event's own 42. Say has a fixed
    // "hi", which replaces the event's value and lets a string method listen to an int event.
    h->onScore.Invoke(42);
    EXPECT_EQ(h->lastScore, 42);
    EXPECT_EQ(body->GetComponent<Holder>()->lastWord, "hi");
    // Body's count goes from 1 to 2 on the second Invoke, because the listener came from the
    // template and is not cleared here.
    h->onFire.RemoveAllListeners();
    h->onFire.Invoke();
    EXPECT_EQ(body->GetComponent<Holder>()->fired, 2)
        << "persistent listeners survive RemoveAllListeners";
}

// Persistent listener arguments reach an int method only when they fit an int.
TEST_F(TemplateTest, ListenerArgumentsBeyondIntReachNoIntMethod) {
    struct Case {
        const char* argument;
        int expected;  // -1: Score is not called
    };
    // 2.0 is accepted because it is a whole number, whatever its spelling. 3e9 and 3000000000 are
    // the same value written two ways, and both exceed the int maximum of 2147483647.
    const Case cases[] = {{"2.0", 2},   {"-7", -7},         {"3e9", -1},
                          {"1e39", -1}, {"3000000000", -1}, {"-5000000000", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        std::string error;
        // The listener gives no target, so it binds to the object that holds it. onFire carries no
        // value, which leaves the template's argument as the one thing Score can receive.
        Ref<GameObject> go =
            Load(Str(R"({"name": "A", "components": [{"type": "Holder", )",
                     R"("onFire": [{"method": "Score", "argument": )", c.argument, "}]}]}"),
                 &error);
        ASSERT_TRUE(go) << error;
        auto* holder = go->GetComponent<Holder>();
        // Made after the load, so it sees just what Invoke logs. An argument that doesn't fit is
        // not a load error: the template loads, and the call is skipped with a logged error.
        LogCapture log;
        holder->onFire.Invoke();
        EXPECT_EQ(holder->lastScore, c.expected);
        EXPECT_EQ(log.Contains(LogLevel::Error, "without a usable argument"), c.expected == -1);
    }
}

struct BadCase {
    const char* name;
    const char* json;
    const char* message;
    // GoogleTest finds this through the argument's type and prints the short name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

// Combines the fixture, and so its registered types and Load, with a BadCase parameter for each
// test.
class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateErrorTest, ReportsWhatAndWhereAndLeavesNothing) {
    const BadCase& c = GetParam();
    LogCapture capture;
    // Compared again after the load: objects made before the error was found must be gone, for
    // instance A in a tree where only its child B is bad.
    size_t before = runtime.scene().ObjectCount();
    std::string error;
    Ref<GameObject> go = Load(c.json, &error);
    EXPECT_FALSE(go);
    EXPECT_NE(error.find("template 'fighter'"), std::string::npos) << error;
    // The expected text is a fragment, so a case may give the full path to the fault or just the
    // part that matters to it.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(runtime.scene().ObjectCount(), before);
    // Runs a frame after the failure, so that anything left half built would be touched here and
    // not go unnoticed.
    runtime.RunFrames(1);
}

// Each case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores. The two number cases fail at different stages: 1e999 is beyond a double
// and is refused as JSON, while 1e20 is a fine double and is refused by the int field.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrorTest,
    ::testing::Values(
        BadCase{"unknown_component",
                R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})",
                "object 'A/B': unknown component type 'Nope'"},
        BadCase{"wrong_field_type",
                R"({"name": "A", "components": [{"type": "Holder", "speed": "fast"}]})",
                "object 'A': component 'Holder': field 'speed': expected a number"},
        BadCase{"unknown_field", R"({"name": "A", "components": [{"type": "Holder", "sped": 1}]})",
                "unknown field 'sped'"},
        BadCase{"broken_reference",
                R"({"name": "A", "components": [{"type": "Holder", "target": "Body/Leg"}]})",
                "field 'target': broken reference: no object at 'Body/Leg'"},
        BadCase{
            "reference_without_component",
            R"({"name": "A", "components": [{"type": "Holder", "buddy": "B"}], "children": [{"name": "B"}]})",
            "has no Holder"},
        BadCase{
            "unknown_method",
            R"({"name": "A", "components": [{"type": "Holder", "onFire": [{"method": "Jump"}]}]})",
            "has a method 'Jump'"},
        BadCase{"bad_enum",
                R"({"name": "A", "components": [{"type": "Holder", "side": "Neutral"}]})",
                "a value of enum From"},
        BadCase{"bad_record_field",
                R"({"name": "A", "components": [{"type": "Holder", "loadouts": [{"gun": 1}]}]})",
                "[0]: unknown field 'gun' of Loadout"},
        BadCase{"unknown_layer", R"({"name": "A", "layer": "Nowhere"})", "unknown layer"},
        BadCase{"unknown_key", R"({"name": "A", "colour": 1})", "unknown key 'colour'"},
        BadCase{"unknown_template", R"({"name": "A", "children": [{"template": "Missing"}]})",
                "unknown template 'Missing'"},
        BadCase{"not_json", R"({"name": )", "parse error"},
        BadCase{"number_beyond_double",
                R"({"name": "A", "components": [{"type": "Holder", "speed": 1e999}]})",
                "number overflow"},
        BadCase{"integer_out_of_range",
                R"({"name": "A", "components": [{"type": "Holder", "lives": 1e20}]})",
                "field 'lives'"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST_F(TemplateTest, BrokenTemplateRunsNoCallbacks) {
    RegisterComponent<AwakeCounter>("AwakeCounter");
    AwakeCounter::awakes = 0;
    // The counter is valid and listed before the faulty Holder, so calling Awake as each component
    // is added would give 1. Zero shows that callbacks wait until the whole tree has been built.
    Ref<GameObject> go = Load(
        R"({"name": "A", "components": [{"type": "AwakeCounter"}, {"type": "Holder", "lives": "x"}]})");
    EXPECT_FALSE(go);
    EXPECT_EQ(AwakeCounter::awakes, 0);
}

TEST_F(TemplateTest, NestedTemplatesResolveTheirOwnPaths) {
    std::string error;
    auto arm = Template::Parse(
        "arm", R"({"name": "Arm", "components": [{"type": "Holder", "target": "Hand"}],
                                         "children": [{"name": "Hand"}]})",
        &error);
    ASSERT_TRUE(arm) << error;
    // The resolver maps the name in a child's "template" key to a parsed template, and null stands
    // for an unknown one. It must be set before the load that needs it, and it refers to the local
    // arm, so it is good only while this test runs.
    runtime.scene().SetTemplateResolver(
        [&](const std::string& name) -> std::shared_ptr<const Template> {
            return name == "arm" ? arm : nullptr;
        });
    Ref<GameObject> go =
        Load(R"({"name": "Body", "components": [{"type": "Holder", "target": "Left/Hand"}],
        "children": [{"template": "arm", "name": "Left", "transform": {"position": [-1, 0, 0]}}]})",
             &error);
    ASSERT_TRUE(go) << error;
    Transform* left = go->transform()->Find("Left");
    ASSERT_TRUE(left);
    // The nested entry's own name and transform override those of the arm template: the child is
    // called Left and sits at x = -1.
    EXPECT_FLOAT_EQ(left->localPosition().x, -1);
    // Both references end at the same Hand from different starting points: "Hand" is resolved from
    // the nested template's root, and "Left/Hand" from the outer one, under the child's new name.
    EXPECT_EQ(left->GetComponent<Holder>()->target.get(), left->Find("Hand")->gameObject());
    EXPECT_EQ(go->GetComponent<Holder>()->target.get(), left->Find("Hand")->gameObject());
}

TEST_F(TemplateTest, SelfNestingTemplateFailsCleanly) {
    auto loop =
        Template::Parse("loop", R"({"name": "L", "children": [{"template": "loop"}]})", nullptr);
    // Returns the same template for any name, so each level asks for another one and nothing but
    // the depth limit ends the expansion.
    runtime.scene().SetTemplateResolver(
        [&](const std::string&) -> std::shared_ptr<const Template> { return loop; });
    LogCapture capture;
    std::string error;
    EXPECT_FALSE(runtime.scene().Instantiate(*loop, nullptr, &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

// A record holding records of its own kind: a field may nest as deep as a document may.
struct Branch {
    // A vector may be declared with its own enclosing, still incomplete type as element since
    // C++17, as long as the type is complete before the vector's members are used.
    std::vector<Branch> twigs;
};

struct Tree : Component {
    Branch root;
};

// Counts the given branch as 1 and follows the first twig down, which is enough for the single
// chains built below. A branch with no twigs has depth 1. It loops and does not recurse, so depth
// costs no stack here.
int BranchDepth(const Branch& branch) {
    int depth = 1;
    for (const Branch* at = &branch; !at->twigs.empty(); at = &at->twigs.front()) ++depth;
    return depth;
}

TEST_F(TemplateTest, FieldsNestedUpToTheJsonLimitLoadAndCloneAndDeeperAreRefused) {
    RegisterRecord<Branch>("Branch").Field("twigs", &Branch::twigs);
    RegisterComponent<Tree>("Tree").Field("root", &Tree::root);
    // Opens a twig list for every branch but the last, writes "{}" as the innermost one, and
    // closes them all again. For 2 branches the root reads {"twigs": [{}]}.
    auto document = [](int branches) {
        std::string text = R"({"name": "A", "components": [{"type": "Tree", "root": )";
        for (int i = 1; i < branches; ++i) text += R"({"twigs": [)";
        text += "{}";
        for (int i = 1; i < branches; ++i) text += "]}";
        return text + "}]}";
    };
    // Three levels to the component, then two per branch: the innermost branch's object is the
    // last level allowed.
    const int fits = (JsonReader::kMaxDepth - 2) / 2;
    std::string error;
    Ref<GameObject> tree = Load(document(fits), &error);
    ASSERT_TRUE(tree) << error.substr(0, 300);
    EXPECT_EQ(BranchDepth(tree->GetComponent<Tree>()->root), fits);
    // The clone has to carry the deepest accepted field as well, not just the loader.
    Ref<GameObject> copy = runtime.scene().Instantiate(*tree, nullptr, &error);
    ASSERT_TRUE(copy) << error.substr(0, 300);
    EXPECT_EQ(BranchDepth(copy->GetComponent<Tree>()->root), fits);

    EXPECT_FALSE(Load(document(fits + 1), &error));
    // rfind with position 0 matches only at the start, so this is a prefix test. The byte offset
    // that follows is left unchecked.
    EXPECT_EQ(error.rfind("template 'fighter': JSON nested deeper than 256 levels at byte ", 0), 0u)
        << error.substr(0, 300);
}

TEST_F(TemplateTest, CloneCopiesFieldsAndRemapsInternalReferences) {
    std::string error;
    Ref<GameObject> original = Load(kGood, &error);
    ASSERT_TRUE(original) << error;
    GameObject* outside = runtime.scene().CreateGameObject("outside");
    // Changed after loading, so the copy can have these values only if it is made from the live
    // object and not from the template.
    original->GetComponent<Holder>()->speed = 9;
    original->GetComponent<Holder>()->target = outside;

    Ref<GameObject> copy = runtime.scene().Instantiate(*original, nullptr, &error);
    ASSERT_TRUE(copy) << error;
    auto* h = copy->GetComponent<Holder>();
    EXPECT_FLOAT_EQ(h->speed, 9);
    EXPECT_EQ(h->target.get(), outside) << "outside references are kept";
    GameObject* copyBody = copy->transform()->Find("Body")->gameObject();
    EXPECT_EQ(h->buddy.get(), copyBody->GetComponent<Holder>())
        << "inside references point into the copy";
    EXPECT_EQ(h->socket.get(), copy->transform()->Find("Body/Arm"));
    EXPECT_FLOAT_EQ(copy->transform()->position().x, original->transform()->position().x);
    // Listeners are remapped just like references: the copy's event reaches the copy's Body, and
    // the original's Body stays at 0.
    h->onFire.Invoke();
    EXPECT_EQ(copyBody->GetComponent<Holder>()->fired, 1);
    EXPECT_EQ(original->transform()->Find("Body")->GetComponent<Holder>()->fired, 0);
}

TEST_F(TemplateTest, InterfaceReferencesBindCloneAndNameWhatTheyMiss) {
    // Switch is abstract and can't be created as a component, so only its name and type are
    // registered. The name is what the error for Bare at the end of this test prints.
    ComponentRegistry::Add("Switch", typeid(Switch));
    RegisterComponent<Lamp>("Lamp");
    RegisterComponent<Wall>("Wall").Field("control", &Wall::control);
    std::string error;
    Ref<GameObject> room =
        Load(R"({"name": "Room", "components": [{"type": "Wall", "control": "Lamp"}],
        "children": [{"name": "Lamp", "components": [{"type": "Lamp"}]}, {"name": "Bare"}]})",
             &error);
    ASSERT_TRUE(room) << error;
    Lamp* lamp = room->transform()->Find("Lamp")->GetComponent<Lamp>();
    Ref<Switch> control = room->GetComponent<Wall>()->control;
    // Compared as Switch pointers, since the reference has to hold the address of Lamp's Switch
    // part.
    ASSERT_EQ(control.get(), static_cast<Switch*>(lamp));
    control->Flip();
    EXPECT_EQ(lamp->flips, 1);

    Ref<GameObject> copy = runtime.scene().Instantiate(*room, nullptr, &error);
    ASSERT_TRUE(copy) << error;
    Lamp* copyLamp = copy->transform()->Find("Lamp")->GetComponent<Lamp>();
    EXPECT_EQ(copy->GetComponent<Wall>()->control.get(), static_cast<Switch*>(copyLamp))
        << "an interface reference inside the tree points into the copy";

    runtime.scene().Destroy(lamp->gameObject());
    // The object goes away during a frame, after which the reference must test false even though
    // Switch itself knows nothing of components.
    runtime.RunFrames(1);
    EXPECT_FALSE(control) << "the handle lets go of a destroyed implementer";

    // Bare exists, so the path resolves; what fails is the search for a component on it that
    // implements Switch.
    EXPECT_FALSE(Load(R"({"name": "Room", "components": [{"type": "Wall", "control": "Bare"}],
        "children": [{"name": "Bare"}]})",
                      &error));
    EXPECT_NE(error.find("field 'control': reference \"Bare\" has no Switch"), std::string::npos)
        << error;
}

TEST_F(TemplateTest, SceneTemplatesResolvePathsAcrossRoots) {
    std::string error;
    auto scene = Template::Parse("main", R"({"scene": "main", "roots": [
        {"name": "Manager", "components": [{"type": "Holder", "target": "Canvas/FightBtn"}]},
        {"name": "Canvas", "children": [{"name": "FightBtn"}]}]})",
                                 &error);
    ASSERT_TRUE(scene) << error;
    // In a scene the first part of a path names a root, so Manager can refer to an object under
    // Canvas, which is not its own child.
    runtime.scene().LoadScene(scene);
    GameObject* manager = runtime.scene().Find("Manager");
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetComponent<Holder>()->target.get(),
              runtime.scene().Find("Canvas/FightBtn"));
}

TEST_F(TemplateTest, LayerMasksReadAsBitsNamesOrValueObjects) {
    LayerTable::SetName(9, "Ground");
    struct Case {
        const char* mask;
        uint32_t bits;
    };
    // Three spellings of a mask: 512 is bit 9 given as a number, the names give bits 8 and 9, or
    // 768, and the value object gives 256, which is bit 8.
    const Case cases[] = {{"512", 512u},
                          {R"(["Limb", "Ground"])", (1u << 8) | (1u << 9)},
                          {R"({"value": 256})", 256u}};
    for (const Case& c : cases) {
        std::string error;
        Ref<GameObject> go =
            Load(std::string(R"({"name": "A", "components": [{"type": "Holder", "probeMask": )") +
                     c.mask + "}]}",
                 &error);
        ASSERT_TRUE(go) << error;
        EXPECT_EQ(go->GetComponent<Holder>()->probeMask.value, c.bits) << c.mask;
    }
    LogCapture capture;
    std::string error;
    // An unknown layer name fails the whole load and is not just left out of the mask.
    EXPECT_FALSE(
        Load(R"({"name": "A", "components": [{"type": "Holder", "probeMask": ["Sky"]}]})", &error));
    EXPECT_NE(error.find("unknown layer \"Sky\" in layer mask"), std::string::npos) << error;
}

TEST_F(TemplateTest, AddComponentByName) {
    GameObject* go = runtime.scene().CreateGameObject("x");
    EXPECT_NE(go->AddComponent("Holder"), nullptr);
    LogCapture capture;
    // An unknown name gives null and a logged error here, as this call has no error string to
    // fill.
    EXPECT_EQ(go->AddComponent("Missing"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "unknown component type 'Missing'"));
}

}  // namespace
