/*
 * Drives a native class purely by name. The fixture registers Counter in NativeClassRegistry,
 * NativeObject looks it up there to create instances or call statics, and each call on an instance
 * hands boxed arguments to the handler bound under that name for those kinds. Results come back
 * boxed or checked against a requested type, and failures arrive as NativeError. The registry is
 * shared between tests, so names registered in a test are removed before it ends.
 */
#include "engine/native/native_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/native/native_class_registry.h"
#include "engine/native/native_proxy.h"

namespace engine {
namespace {

constexpr const char* kCounter = "test.native.Counter";

// A small native class: state, overloads, every parameter kind and a failing method.
class Counter : public NativeInstance {
public:
    // The parameter types of each lambda become the signature that a call must match, and error
    // texts list them: add shows up as (int), concat as (string, string).
    explicit Counter(int32_t start) : NativeInstance(kCounter), total_(start) {
        Bind("add", [this](int32_t amount) { return total_ += amount; });
        Bind("total", [this] { return total_; });
        Bind("scale", [](double value, float factor) { return value * factor; });
        Bind("concat", [](std::string a, std::string b) { return a + b; });
        // Adding up in int64_t makes the result a long. The elements may mix int and long, since
        // AsLong reads both.
        Bind("sum", [](NativeArray values) {
            int64_t sum = 0;
            for (const NativeValue& v : values) sum += v.AsLong();
            return sum;
        });
        // NativeMap iterates in key order, not insertion order, so {"b", "a"} gives "ab".
        Bind("keys", [](NativeMap map) {
            std::string keys;
            for (const auto& [key, value] : map) keys += key;
            return keys;
        });
        Bind("echo", [](NativeValue value) { return value; });
        // A proxy parameter accepts null, unlike a string parameter, so the handler has to test
        // the pointer before using it.
        Bind("interface", [](NativeProxyPtr proxy) {
            return proxy ? proxy->InterfaceName() : std::string("none");
        });
        // shared_from_this needs a shared_ptr that already owns the object. It is called when the
        // method runs, not while binding, because no owner exists yet inside the constructor.
        Bind("self", [this] { return NativeObject(shared_from_this()); });
        // Three overloads share this name and are told apart by the number and kinds of the
        // arguments: three strings take the second one, while two arguments fit only if the last
        // is a map.
        Bind("event", [](std::string name) { return "1:" + name; });
        Bind("event", [](std::string name, std::string key, std::string value) {
            return "3:" + name + "," + key + "=" + value;
        });
        Bind("event", [](std::string name, NativeMap params) {
            return "map:" + name + "," + std::to_string(params.size());
        });
        // The return type is spelled out because a body that only throws would be deduced as void.
        Bind("fail", []() -> int32_t { throw std::runtime_error("disk on fire"); });
        // This form states the kinds itself and gets the arguments still boxed, so the indexes 0
        // and 1 rely on the two kinds listed here.
        Bind("raw", {NativeType::Long, NativeType::Bool},
             [](const NativeArgs& args) { return NativeValue(args[1].AsBool() ? args[0] : 0); });
    }

private:
    int32_t total_;
};

std::shared_ptr<Counter> MakeCounter(int32_t start) {
    return std::make_shared<Counter>(start);
}

class NativeObjectTest : public ::testing::Test {
protected:
    // Each test gets its own singleton, starting at 100. The getInstance handler captures the
    // fixture, so the registration must not outlive it.
    void SetUp() override {
        singleton_ = MakeCounter(100);
        NativeClassRegistry::Register(
            NativeClass(kCounter)
                .Constructor([] { return MakeCounter(0); })
                .Constructor([](int32_t start) { return MakeCounter(start); })
                .Static("getInstance", [this] { return singleton_; })
                .Static("version", [] { return std::string("1.2"); }));
    }
    // The result is ignored because a test may already have unregistered the class itself.
    void TearDown() override { NativeClassRegistry::Unregister(kCounter); }

    std::shared_ptr<Counter> singleton_;
};

struct CallCase {
    const char* method;
    NativeArgs args;
    NativeValue expected;
};

TEST_F(NativeObjectTest, CallsMethodsByNameWithBoxedArgumentsAndResults) {
    NativeObject counter = NativeObject::Create(kCounter, {5});
    auto listener = std::make_shared<NativeProxy>("test.Listener");
    // The rows share one counter and run in order: it starts at 5, add 3 gives 8, and total then
    // reads that 8. Moving the first rows changes the numbers to expect.
    const CallCase cases[] = {
        {"add", {3}, 8},
        {"total", {}, 8},
        {"scale", {2.0, 1.5f}, 3.0},
        {"concat", {"ab", "cd"}, "abcd"},
        // One argument that is an array: boxed first, so that no compiler takes the array for
        // the argument list itself.
        {"sum", {NativeValue(NativeArray{1, int64_t{2}, 3})}, int64_t{6}},
        {"keys", {NativeMap{{"b", 1}, {"a", 2}}}, "ab"},
        {"echo", {NativeValue(NativeArray{true})}, NativeArray{true}},
        {"echo", {nullptr}, nullptr},
        {"interface", {listener}, "test.Listener"},
        {"interface", {nullptr}, "none"},
        {"event", {"start"}, "1:start"},
        {"event", {"start", "level", "3"}, "3:start,level=3"},
        {"event", {"start", NativeMap{{"k", "v"}}}, "map:start,1"},
        {"raw", {int64_t{9}, true}, int64_t{9}},
        {"self", {}, counter},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(counter.Call(c.method, c.args), c.expected);
    }
}

TEST_F(NativeObjectTest, TypedCallsBoxArgumentsAndCheckTheResultKind) {
    NativeObject counter = NativeObject::Create(kCounter);
    EXPECT_EQ(counter.Call<int32_t>("add", 4), 4);
    counter.Call<void>("add", 1);
    // The void call dropped its result but still ran, so the total is 4 + 1 = 5.
    EXPECT_EQ(counter.Call<int32_t>("total"), 5);
    EXPECT_EQ(counter.Call<std::string>("concat", "x", std::string("y")), "xy");
    // Asking for NativeValue hands back the box as it is, with its float kind kept.
    EXPECT_EQ(counter.Call<NativeValue>("echo", 2.5f), NativeValue(2.5f));
    EXPECT_EQ(NativeObject::CallStatic<std::string>(kCounter, "version"), "1.2");
    try {
        // The method returns an int, and a typed call does not widen it to long even though the
        // value would fit.
        counter.Call<int64_t>("total");
        FAIL() << "a result of the wrong kind must throw";
    } catch (const NativeError& error) {
        EXPECT_EQ(error.ClassName(), kCounter);
        EXPECT_EQ(error.Method(), "total");
        EXPECT_STREQ(error.what(), "test.native.Counter.total: returned int, expected long");
    }
}

TEST_F(NativeObjectTest, StaticGetterReturnsTheSameNativeObject) {
    auto first = NativeObject::CallStatic<NativeObject>(kCounter, "getInstance");
    auto second = NativeObject::CallStatic(kCounter, "getInstance").AsObject();
    ASSERT_FALSE(first.IsNull());
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.ClassName(), kCounter);
    // Both handles refer to one instance, so an add through the first shows through the second:
    // 100 + 1 = 101.
    first.Call("add", {1});
    EXPECT_EQ(second.Call<int32_t>("total"), 101);
}

struct ErrorCase {
    const char* name;
    std::function<void()> call;
    std::string owner;
    std::string method;
    // Holds only the text after "class.method: "; the loop puts the full message together from
    // owner, method and detail.
    std::string detail;
};

TEST_F(NativeObjectTest, FailuresThrowNativeErrorNamingClassAndMethod) {
    NativeObject counter = NativeObject::Create(kCounter);
    // A failed creation reports <init> as its method, and a null handle reports null as its class.
    // For event with ("a", 1) one overload does take two arguments, so the message blames the
    // types rather than the count and lists the signatures in the order they were bound.
    const ErrorCase cases[] = {
        {"unknown class", [] { NativeObject::Create("test.Missing"); }, "test.Missing", "<init>",
         "no such class"},
        {"unknown class, static", [] { NativeObject::CallStatic("test.Missing", "get"); },
         "test.Missing", "get", "no such class"},
        {"unknown static", [] { NativeObject::CallStatic(kCounter, "nope"); }, kCounter, "nope",
         "no such method"},
        {"unknown method", [&] { counter.Call("nope"); }, kCounter, "nope", "no such method"},
        {"arity",
         [&] {
             counter.Call("add", {1, 2});
         },
         kCounter, "add", "wrong number of arguments: 2 given, expected (int)"},
        {"types", [&] { counter.Call("add", {int64_t{1}}); }, kCounter, "add",
         "wrong argument types: (long) given, expected (int)"},
        {"null text",
         [&] {
             counter.Call("concat", {"a", nullptr});
         },
         kCounter, "concat",
         "wrong argument types: (string, null) given, expected (string, string)"},
        {"overloads",
         [&] {
             counter.Call("event", {"a", 1});
         },
         kCounter, "event",
         "wrong argument types: (string, int) given, expected (string) or (string, string, "
         "string) or (string, map)"},
        {"constructor", [] { NativeObject::Create(kCounter, {"x"}); }, kCounter, "<init>",
         "wrong argument types: (string) given, expected () or (int)"},
        {"raised", [&] { counter.Call("fail"); }, kCounter, "fail", "raised: disk on fire"},
        {"null handle", [] { NativeObject().Call("add", {1}); }, "null", "add",
         "call on a null object"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // ADD_FAILURE records the problem and goes on, so one row that does not throw leaves
            // the later rows running.
            ADD_FAILURE() << "no error thrown";
        } catch (const NativeError& error) {
            EXPECT_EQ(error.ClassName(), c.owner);
            EXPECT_EQ(error.Method(), c.method);
            EXPECT_EQ(std::string(error.what()), c.owner + "." + c.method + ": " + c.detail);
        }
    }
    // A failed call leaves the object usable.
    EXPECT_EQ(counter.Call<int32_t>("add", 2), 2);
}

TEST_F(NativeObjectTest, ClassWithoutConstructorCannotBeCreated) {
    NativeClassRegistry::Register(NativeClass("test.native.Util").Static("zero", [] { return 0; }));
    EXPECT_EQ(NativeObject::CallStatic<int32_t>("test.native.Util", "zero"), 0);
    EXPECT_THROW(NativeObject::Create("test.native.Util"), NativeError);
    // TearDown removes only kCounter, so this test has to remove its own class. The second attempt
    // returns false because the name is already gone.
    EXPECT_TRUE(NativeClassRegistry::Unregister("test.native.Util"));
    EXPECT_FALSE(NativeClassRegistry::Unregister("test.native.Util"));
}

TEST_F(NativeObjectTest, UnregisteredClassKeepsItsLiveObjectsWorking) {
    NativeObject counter = NativeObject::Create(kCounter, {7});
    ASSERT_TRUE(NativeClassRegistry::Unregister(kCounter));
    EXPECT_EQ(NativeClassRegistry::Find(kCounter), nullptr);
    EXPECT_THROW(NativeObject::Create(kCounter), NativeError);
    // An existing instance answers without the registry, which is needed only to create objects
    // and to reach statics.
    EXPECT_EQ(counter.Call<int32_t>("total"), 7);
}

TEST_F(NativeObjectTest, RegisteringAgainReplacesTheClass) {
    NativeClassRegistry::Register(
        NativeClass(kCounter).Static("version", [] { return std::string("2.0"); }));
    EXPECT_EQ(NativeObject::CallStatic<std::string>(kCounter, "version"), "2.0");
    // Registering replaces the whole definition instead of merging it: the new one has no
    // constructor, so those from SetUp are gone too.
    EXPECT_THROW(NativeObject::Create(kCounter), NativeError);
}

}  // namespace
}  // namespace engine
