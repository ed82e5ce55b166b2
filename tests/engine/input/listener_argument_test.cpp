/*
 * Checks how listeners bound in a template receive arguments that are not plain values: action
 * contexts, object pointers and enums. Load() builds a root with an Emitter and a child called
 * Hand with a Receiver, and the JSON it is given binds the Emitter's events to Receiver methods by
 * name. A test then raises an event and looks at what the Receiver recorded and what was logged. A
 * binding may take the event's own argument or fix one in the template; an argument that does not
 * fit the method is found when the event is raised, not while loading.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "engine/input/input_action.h"

using namespace engine;

namespace {

// The gap between 1 and 5 leaves ints such as 3 that name no value.
enum class Side { Left = 0, Right = 1, Both = 5 };

// Raises events whose arguments are no plain values.
class Emitter : public Component {
public:
    Event<const InputActionContext&> onContext;
    Event<GameObject*> onObject;
    Event<Side> onSide;
    Event<> onPing;
};

class Receiver : public Component {
public:
    std::vector<Vector2> moves;
    std::vector<InputActionPhase> phases;
    std::vector<GameObject*> objects;
    std::vector<int> counts;
    // The context comes by reference, so the parts checked later are copied out.
    void OnMove(const InputActionContext& c) {
        moves.push_back(c.ReadValue());
        phases.push_back(c.phase);
    }
    void OnObject(GameObject* o) { objects.push_back(o); }
    void OnCount(int n) { counts.push_back(n); }
    std::vector<Side> sides;
    void OnSide(Side side) { sides.push_back(side); }
    // Changing its own copy must not change what later listeners see.
    void Scribble(InputActionContext& c) { c.value = Vector2(99, 99); }
};

class ListenerArgumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.scene().MakeCurrent();
        // Templates refer to types, events and methods by these strings, so registration comes
        // before any Load().
        RegisterComponent<Emitter>("Emitter")
            .Field("onContext", &Emitter::onContext)
            .Field("onObject", &Emitter::onObject)
            .Field("onSide", &Emitter::onSide)
            .Field("onPing", &Emitter::onPing);
        // These pairs let an int argument be checked: 5 is Both, while 3 is turned down.
        RegisterEnum<Side>("Side", {{"Left", 0}, {"Right", 1}, {"Both", 5}});
        RegisterComponent<Receiver>("Receiver")
            .Method("OnMove", &Receiver::OnMove)
            .Method("OnObject", &Receiver::OnObject)
            .Method("OnCount", &Receiver::OnCount)
            .Method("OnSide", &Receiver::OnSide)
            .Method("Scribble", &Receiver::Scribble);
    }

    // emitterFields is pasted into the Emitter's JSON after a comma, so it must hold at least one
    // complete member and no trailing comma. On failure the test is marked failed and a null Ref
    // comes back, which callers must check before use.
    Ref<GameObject> Load(const std::string& emitterFields) {
        std::string error;
        auto tpl = Template::Parse("emitter",
                                   R"({"name": "Root", "components": [{"type": "Emitter", )" +
                                       emitterFields +
                                       R"(}], "children": [{"name": "Hand",
            "components": [{"type": "Receiver"}]}]})",
                                   &error);
        EXPECT_TRUE(tpl) << error;
        // EXPECT_TRUE does not leave the function, so this keeps a null template from being
        // dereferenced.
        if (!tpl) return {};
        Ref<GameObject> go = runtime.scene().Instantiate(*tpl, nullptr, &error);
        EXPECT_TRUE(go) << error;
        return go;
    }
    static Receiver* HandOf(GameObject* root) {
        return root->transform()->Find("Hand")->gameObject()->GetComponent<Receiver>();
    }

    Runtime runtime;
};

TEST_F(ListenerArgumentTest, MethodsReceiveTheEventsOwnArgument) {
    Ref<GameObject> go = Load(R"("onContext": [{"target": "Hand", "method": "OnMove"}],
        "onObject": [{"target": "Hand", "method": "OnObject"}])");
    ASSERT_TRUE(go);
    auto* emitter = go->GetComponent<Emitter>();
    Receiver* hand = HandOf(go.get());
    InputActionContext context;
    context.phase = InputActionPhase::Started;
    context.value = Vector2(0.5f, -1);
    emitter->onContext.Invoke(context);
    emitter->onObject.Invoke(go.get());
    // A null object is a real argument and is delivered, not taken for an absent one.
    emitter->onObject.Invoke(nullptr);
    ASSERT_EQ(hand->moves.size(), 1u);
    EXPECT_EQ(hand->moves[0], Vector2(0.5f, -1));
    EXPECT_EQ(hand->phases[0], InputActionPhase::Started);
    EXPECT_EQ(hand->objects, (std::vector<GameObject*>{go.get(), nullptr}));
}

TEST_F(ListenerArgumentTest, ClonesKeepTheBindings) {
    Ref<GameObject> go = Load(R"("onContext": [{"target": "Hand", "method": "OnMove"}],
        "onObject": [{"target": "Hand", "method": "OnObject"}])");
    ASSERT_TRUE(go);
    std::string error;
    // Clones the live object rather than the template, so the bindings have to be carried over and
    // pointed at the copy's own Hand.
    Ref<GameObject> copy = runtime.scene().Instantiate(*go, nullptr, &error);
    ASSERT_TRUE(copy) << error;
    InputActionContext context;
    context.value = Vector2(1, 0);
    copy->GetComponent<Emitter>()->onContext.Invoke(context);
    copy->GetComponent<Emitter>()->onObject.Invoke(copy.get());
    EXPECT_EQ(HandOf(copy.get())->moves, (std::vector<Vector2>{Vector2(1, 0)}));
    EXPECT_EQ(HandOf(copy.get())->objects, (std::vector<GameObject*>{copy.get()}));
    EXPECT_TRUE(HandOf(go.get())->moves.empty()) << "the copy calls its own receiver";
}

// A method taking another type than its event carries is reported and not called.
TEST_F(ListenerArgumentTest, MismatchedArgumentsAreReportedNotPassed) {
    struct Case {
        const char* fields;
        const char* raise;  // "context" or "object"
    };
    // The first three pair an event with a method of another type: object to context, context to
    // object, context to int. The last fixes the argument as 3, which cannot become a context
    // either.
    const Case cases[] = {
        {R"("onObject": [{"target": "Hand", "method": "OnMove"}])", "object"},
        {R"("onContext": [{"target": "Hand", "method": "OnObject"}])", "context"},
        {R"("onContext": [{"target": "Hand", "method": "OnCount"}])", "context"},
        {R"("onObject": [{"target": "Hand", "method": "OnMove", "argument": 3}])", "object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Ref<GameObject> go = Load(c.fields);
        ASSERT_TRUE(go);
        auto* emitter = go->GetComponent<Emitter>();
        // Capturing starts after Load(), so the error found below comes from the raise.
        LogCapture log;
        if (std::string(c.raise) == "object") {
            emitter->onObject.Invoke(go.get());
        } else {
            emitter->onContext.Invoke(InputActionContext{});
        }
        Receiver* hand = HandOf(go.get());
        EXPECT_TRUE(hand->moves.empty());
        EXPECT_TRUE(hand->objects.empty());
        EXPECT_TRUE(hand->counts.empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "without a usable argument"));
    }
}

// An enum travels as its int: from the raising event, or fixed in the template.
TEST_F(ListenerArgumentTest, EnumArgumentsArriveAsTheirValue) {
    Ref<GameObject> go = Load(R"("onSide": [{"target": "Hand", "method": "OnSide"}],
        "onPing": [{"target": "Hand", "method": "OnSide", "argument": 5},
                   {"target": "Hand", "method": "OnSide", "argument": 1}])");
    ASSERT_TRUE(go);
    auto* emitter = go->GetComponent<Emitter>();
    Receiver* hand = HandOf(go.get());
    LogCapture log;
    // The event supplies 1 and 5 itself; onPing carries nothing, so its bindings supply 5 and then
    // 1, in template order.
    emitter->onSide.Invoke(Side::Right);
    emitter->onSide.Invoke(Side::Both);
    emitter->onPing.Invoke();
    EXPECT_EQ(hand->sides, (std::vector<Side>{Side::Right, Side::Both, Side::Both, Side::Right}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ListenerArgumentTest, AnIntThatNamesNoEnumValueIsReported) {
    // The two bindings fail differently: 3 is an int outside the enum, while "Left" is a string
    // and is not looked up as a value name.
    Ref<GameObject> go = Load(R"("onPing": [{"target": "Hand", "method": "OnSide", "argument": 3},
        {"target": "Hand", "method": "OnSide", "argument": "Left"}])");
    ASSERT_TRUE(go);
    LogCapture log;
    go->GetComponent<Emitter>()->onPing.Invoke();
    EXPECT_TRUE(HandOf(go.get())->sides.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "called with 3, no value of Side"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnSide called without a usable argument"));
}

TEST_F(ListenerArgumentTest, AMethodChangesOnlyItsOwnCopy) {
    // Scribble is bound first, so OnMove would record (99, 99) if both were handed the same
    // object.
    Ref<GameObject> go = Load(R"("onContext": [{"target": "Hand", "method": "Scribble"},
        {"target": "Hand", "method": "OnMove"}])");
    ASSERT_TRUE(go);
    InputActionContext context;
    context.value = Vector2(0, 1);
    go->GetComponent<Emitter>()->onContext.Invoke(context);
    EXPECT_EQ(HandOf(go.get())->moves, (std::vector<Vector2>{Vector2(0, 1)}));
    EXPECT_EQ(context.value, Vector2(0, 1));
}

}  // namespace
