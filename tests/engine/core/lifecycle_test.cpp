/*
 * Pins when objects, components and scenes come to life and go away. Recorder components write
 * their callbacks, prefixed with an id, into the fixture's log; tests build objects directly or
 * from JSON templates, advance whole frames and compare the log. Ref handles turn false once their
 * target is removed, which shows the moment of removal. Destroy takes effect at the end of a
 * frame, and so does a scene load requested during one, whereas a load between frames is complete
 * when LoadScene returns.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "recorder.h"

using namespace engine;

namespace {

// A recorder with a reference to another object of its template.
struct Aimer : Recorder {
    // Templates give this as a path such as "B"; a path that matches nothing in the scene makes
    // the load fail.
    Ref<GameObject> target;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Registration ties the "type" names in the JSON to these classes and names the fields that a
    // template may set.
    void SetUp() override {
        Recorder::log = &log;
        RegisterComponent<Recorder>("Recorder").Field("id", &Recorder::id);
        RegisterComponent<Aimer>("Aimer").Field("id", &Aimer::id).Field("target", &Aimer::target);
    }
    // Recorder::log is static and outlives the fixture, so it must not keep pointing at this
    // test's log.
    void TearDown() override { Recorder::log = nullptr; }

    // The name "test" given here is what the broken scene test looks for in error messages.
    std::shared_ptr<Template> Parse(const char* text) {
        std::string error;
        auto tpl = Template::Parse("test", text, &error);
        EXPECT_TRUE(tpl) << error;
        return tpl;
    }

    CallLog log;
    Runtime runtime;
};

TEST_F(LifecycleTest, InstantiateRunsAwakeBeforeReturningAndStartBeforeFirstUpdate) {
    auto tpl = Parse(R"({"name": "root", "components": [{"type": "Recorder", "id": "a"}],
                         "children": [{"name": "kid", "components": [{"type": "Recorder", "id": "b"}]}]})");
    Ref<GameObject> go = runtime.scene().Instantiate(*tpl);
    ASSERT_TRUE(go);
    // A parent gets both Awake and OnEnable before its child gets Awake.
    std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"};
    EXPECT_EQ(log.entries, expected);
    log.entries.clear();
    // A zero-length frame makes no fixed step, so no FixedUpdate appears in the list below. Both
    // Starts come before the first Update.
    runtime.RunFrames(1, 0.0f);
    expected = {"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(log.entries, expected);
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivationOnly) {
    auto tpl = Parse(R"({"name": "root", "active": false, "components": [{"type": "Recorder"}]})");
    Ref<GameObject> go = runtime.scene().Instantiate(*tpl);
    ASSERT_TRUE(go);
    EXPECT_TRUE(log.entries.empty());
    runtime.RunFrames(2, 0.02f);
    EXPECT_TRUE(log.entries.empty()) << "an inactive object gets no callbacks";
    // The first activation brings the Awake that Instantiate held back. The second brings OnEnable
    // alone, hence one Awake, two OnEnable and one OnDisable in total.
    go->SetActive(true);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(log.CountOf("r.Awake"), 1u);
    EXPECT_EQ(log.CountOf("r.OnEnable"), 2u);
    EXPECT_EQ(log.CountOf("r.OnDisable"), 1u);
}

TEST_F(LifecycleTest, DestroyedObjectIsReadableUntilTheEndOfItsFrame) {
    // Destroys its victim in the middle of a frame and notes what can still be seen straight
    // afterwards, because once RunFrames returns the victim is gone.
    struct Killer : Component {
        Ref<GameObject> victim;
        bool readable = false;
        bool refAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            scene()->Destroy(victim.get());
            scene()->Destroy(victim.get());  // repeating is harmless
            refAliveAfterDestroy = static_cast<bool>(victim);
            readable = victim->name() == "victim" && victim->IsDestroying();
        }
    };
    GameObject* victim = runtime.scene().CreateGameObject("victim");
    victim->AddComponent<Recorder>();
    GameObject* child = runtime.scene().CreateGameObject("child", victim->transform());
    Ref<GameObject> childRef(child);
    Ref<Recorder> recorderRef(victim->GetComponent<Recorder>());
    auto* killer = runtime.scene().CreateGameObject("killer")->AddComponent<Killer>();
    killer->victim = victim;
    runtime.RunFrames(1, 0.0f);
    EXPECT_TRUE(killer->refAliveAfterDestroy);
    EXPECT_TRUE(killer->readable);
    EXPECT_FALSE(killer->victim);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(recorderRef) << "components go with their object";
    EXPECT_EQ(log.CountOf("r.OnDestroy"), 1u);
    // The killer alone is left: the victim and its child were both removed.
    EXPECT_EQ(runtime.scene().ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    GameObject* go = runtime.scene().CreateGameObject("late");
    Ref<GameObject> ref(go);
    // The delay needs 0.5 s of scaled time. The first 20 frames supply 0.4 s, the 50 paused ones
    // nothing, though they would add a full second of unscaled time, and the last 5 the missing
    // 0.1 s.
    runtime.scene().Destroy(go, 0.5f);
    runtime.RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    runtime.RunFrames(50, 0.02f);
    EXPECT_TRUE(ref) << "paused time does not count";
    Time::SetTimeScale(1);
    runtime.RunFrames(5, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = runtime.scene().CreateGameObject("host");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    runtime.scene().Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), r) << "still there for the rest of the frame";
    runtime.RunFrames(1, 0.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Removing the component at the end of the frame must not take its host along.
    EXPECT_TRUE(Ref<GameObject>(go));
}

TEST_F(LifecycleTest, TransformCannotBeDestroyed) {
    // The capture has to exist before Destroy is called, since the refusal is reported through the
    // log.
    LogCapture capture;
    GameObject* go = runtime.scene().CreateGameObject("host");
    runtime.scene().Destroy(go->transform());
    runtime.RunFrames(1, 0.0f);
    EXPECT_TRUE(Ref<GameObject>(go));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot destroy the transform"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
    GameObject* parent = runtime.scene().CreateGameObject("p");
    GameObject* child = runtime.scene().CreateGameObject("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    runtime.RunFrames(1, 0.0f);
    log.entries.clear();
    parent->SetActive(false);
    // activeSelf is the child's own flag and stays set; activeInHierarchy also depends on the
    // parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(r->isActiveAndEnabled());
    runtime.RunFrames(1, 0.0f);
    // OnDisable came once, from SetActive, and the frame afterwards added no callbacks.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, LookupsFollowHierarchyAndActivity) {
    // The two markers sit at different depths, so that search order and the skipping of inactive
    // objects give different answers. IThing does not derive from Component, which shows that
    // lookups also work by a plain interface.
    struct Marker : Component {};
    struct IThing {
        virtual ~IThing() = default;
    };
    struct Thing : Component, IThing {};
    GameObject* root = runtime.scene().CreateGameObject("root");
    GameObject* a = runtime.scene().CreateGameObject("a", root->transform());
    GameObject* a1 = runtime.scene().CreateGameObject("a1", a->transform());
    GameObject* b = runtime.scene().CreateGameObject("b", root->transform());
    auto* deep = a1->AddComponent<Marker>();
    auto* shallow = b->AddComponent<Marker>();
    // Pre-order: a's subtree comes before b.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), deep);
    // Without the extra argument a search passes over inactive objects, so the marker under a
    // drops out and the one on b is found; passing true brings it back.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), shallow);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), deep);
    EXPECT_EQ(runtime.scene().FindObjectOfType<Marker>(), shallow);
    std::vector<Marker*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);
    // The search upwards starts at the component's own object, so deep finds itself.
    EXPECT_EQ(deep->GetComponentInParent<Marker>(), deep);
    auto* thing = b->AddComponent<Thing>();
    // The cast compares the interface part of the object, whose address may differ from that of
    // the Component part.
    EXPECT_EQ(runtime.scene().FindObjectOfType<IThing>(), static_cast<IThing*>(thing));
    EXPECT_EQ(runtime.scene().Find("root/b"), b);
    EXPECT_EQ(runtime.scene().Find("root/missing"), nullptr);
}

TEST_F(LifecycleTest, LoadSceneReplacesAllButPersistentRoots) {
    GameObject* keep = runtime.scene().CreateGameObject("keep");
    runtime.scene().DontDestroyOnLoad(keep);
    GameObject* drop = runtime.scene().CreateGameObject("drop");
    Ref<GameObject> keepRef(keep), dropRef(drop);
    auto scene = Parse(
        R"({"scene": "main", "roots": [{"name": "A"}, {"name": "B", "components": [{"type": "Recorder"}]}]})");
    // No frame is running, so the swap is over on return and the checks below need no RunFrames.
    runtime.scene().LoadScene(scene);
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
    EXPECT_NE(runtime.scene().Find("A"), nullptr);
    EXPECT_NE(runtime.scene().Find("B"), nullptr);
    EXPECT_EQ(log.CountOf("r.Awake"), 1u);
}

TEST_F(LifecycleTest, BrokenSceneLeavesTheOldSceneRunning) {
    Scene& scene = runtime.scene();
    GameObject* keep = scene.CreateGameObject("keep");
    keep->AddComponent<Recorder>()->id = "keep";
    scene.DontDestroyOnLoad(keep);
    GameObject* old = scene.CreateGameObject("old");
    old->AddComponent<Recorder>()->id = "old";
    scene.CreateGameObject("child", old->transform());
    Ref<GameObject> keepRef(keep), oldRef(old);
    // Runs Start now, so that the logs compared in the loop hold nothing but the regular phases of
    // a frame.
    runtime.RunFrames(1, 0.02f);
    // Each text also has a valid Recorder or Aimer with id "a". If a load ran part of the scene
    // before finding the mistake, that component's callbacks would show in the log.
    const char* broken[] = {
        // An unknown component type in the second root.
        R"({"scene": "next", "roots": [{"name": "A", "components": [{"type": "Recorder", "id": "a"}]},
                                       {"name": "B", "components": [{"type": "NoSuchType"}]}]})",
        // A reference to an object the scene does not have.
        R"({"scene": "next", "roots": [{"name": "A", "components": [
               {"type": "Aimer", "id": "a", "target": "Nowhere/Thing"}]}]})",
        // A single-object template as the scene.
        R"({"name": "A", "components": [{"type": "Recorder", "id": "a"}, {"type": "NoSuchType"}]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        LogCapture capture;
        log.entries.clear();
        std::string error;
        EXPECT_FALSE(scene.LoadScene(Parse(text), &error));
        // The failure is reported twice, through the caller's string and through the log.
        EXPECT_NE(error.find("template 'test'"), std::string::npos) << error;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "template 'test'"));
        EXPECT_TRUE(keepRef);
        EXPECT_TRUE(oldRef);
        EXPECT_NE(scene.Find("old/child"), nullptr);
        EXPECT_EQ(scene.Find("A"), nullptr);
        // The three are keep, old and old's child; nothing from the failed load may be left
        // behind.
        EXPECT_EQ(scene.ObjectCount(), 3u);
        runtime.RunFrames(1, 0.02f);
        EXPECT_EQ(log.entries,
                  (std::vector<std::string>{"keep.FixedUpdate", "old.FixedUpdate", "keep.Update",
                                            "old.Update", "keep.LateUpdate", "old.LateUpdate"}))
            << "the old scene runs on; nothing of the broken one ran";
    }
    log.entries.clear();
    std::string error;
    // Root A refers to B, which is listed after it, so a reference must also work towards an
    // object that comes later in the scene.
    EXPECT_TRUE(scene.LoadScene(Parse(R"({"scene": "next", "roots": [
        {"name": "A", "components": [{"type": "Aimer", "id": "a", "target": "B"}]}, {"name": "B"}]})"),
                                &error))
        << error;
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(log.CountOf("old.OnDestroy"), 1u);
    EXPECT_EQ(log.CountOf("keep.OnDestroy"), 0u);
    EXPECT_EQ(log.CountOf("a.Awake"), 1u);
    GameObject* a = scene.Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<Aimer>()->target.get(), scene.Find("B"));
}

TEST_F(LifecycleTest, LoadSceneInsideAFrameAnswersAtOnceAndSwapsAtTheEnd) {
    // Calls LoadScene from inside Update on one chosen frame. The result starts at -1 so that
    // "never called" differs from a refused load, 0, and an accepted one, 1.
    struct Loader : Component {
        std::shared_ptr<Template> next;
        int64_t atFrame = 0;
        int result = -1;
        std::string error;
        void Update() override {
            if (Time::frameCount() == atFrame) result = scene()->LoadScene(next, &error);
        }
    };
    Scene& scene = runtime.scene();
    GameObject* host = scene.CreateGameObject("host");
    // The loader's host must outlive the swap, because its result is read after the old scene is
    // gone.
    scene.DontDestroyOnLoad(host);
    auto* loader = host->AddComponent<Loader>();
    GameObject* old = scene.CreateGameObject("old");
    old->AddComponent<Recorder>()->id = "old";
    Ref<GameObject> oldRef(old);
    {
        LogCapture capture;
        loader->next = Parse(R"({"scene": "next", "roots": [{"name": "A", "components": [
                                    {"type": "NoSuchType"}]}]})");
        // Frame counts start at 1: this run covers frames 1 and 2, so the load below is set for
        // frame 3.
        loader->atFrame = 1;
        runtime.RunFrames(2, 0.02f);
        EXPECT_EQ(loader->result, 0);
        EXPECT_NE(loader->error.find("NoSuchType"), std::string::npos) << loader->error;
        EXPECT_TRUE(oldRef);
        // Two updates show that the old scene finished the frame of the refused load and went on
        // into the next.
        EXPECT_EQ(log.CountOf("old.Update"), 2u);
    }
    loader->next = Parse(R"({"scene": "next", "roots": [{"name": "A", "components": [
                                {"type": "Recorder", "id": "a"}]}]})");
    loader->atFrame = 3;
    log.entries.clear();
    runtime.RunFrames(1, 0.02f);
    // The call already answered during Update, although the swap itself waited for the end of the
    // frame.
    EXPECT_EQ(loader->result, 1);
    EXPECT_FALSE(oldRef);
    // The old scene finished its frame; the new one woke after it.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"old.FixedUpdate", "old.Update",
                                                     "old.LateUpdate", "old.OnDisable",
                                                     "old.OnDestroy", "a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, LoadSceneKeepsPendingDestroysOfPersistentRoots) {
    Scene& scene = runtime.scene();
    GameObject* later = scene.CreateGameObject("later");
    later->AddComponent<Recorder>()->id = "later";
    scene.DontDestroyOnLoad(later);
    GameObject* now = scene.CreateGameObject("now");
    now->AddComponent<Recorder>()->id = "now";
    scene.DontDestroyOnLoad(now);
    Ref<GameObject> laterRef(later), nowRef(now);
    runtime.RunFrames(1, 0.02f);
    // Both destroys are still pending when the scene is replaced. The load must neither forget
    // them nor carry out the delayed one early.
    scene.Destroy(later, 0.1f);
    scene.Destroy(now);
    ASSERT_TRUE(scene.LoadScene(Parse(R"({"scene": "next", "roots": [{"name": "A"}]})")));
    // One frame removes now, while later has counted just 0.02 of its 0.1 s. Five more frames
    // bring it to 0.12 s, past its delay.
    runtime.RunFrames(1, 0.02f);
    EXPECT_FALSE(nowRef);
    EXPECT_EQ(log.CountOf("now.OnDestroy"), 1u);
    EXPECT_TRUE(laterRef);
    runtime.RunFrames(5, 0.02f);
    EXPECT_FALSE(laterRef);
    // A count of one also shows that the load did not queue the destroy a second time.
    EXPECT_EQ(log.CountOf("later.OnDestroy"), 1u);
}

}  // namespace
