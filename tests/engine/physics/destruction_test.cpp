#include <algorithm>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace engine {
namespace {

// What a bomb saw; kept outside it, as the bomb is freed at the end of the frame it dies in.
struct BombRecord {
    std::vector<std::string> contacts;
    int fixedUpdatesAfter = 0;
    int destroys = 0;
    bool exploded = false;
};

// Blows itself up on its first contact, like the game's bombs: it must explode once.
class Bomb : public Component {
public:
    BombRecord* record = nullptr;

    void FixedUpdate() override {
        if (record->exploded) ++record->fixedUpdatesAfter;
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Hit("enter:", c.collider.get()); }
    void OnCollisionExit2D(const Collision2D& c) override {
        record->contacts.push_back("exit:" + std::string(c.collider ? c.collider->Name() : "?"));
    }
    void OnTriggerEnter2D(Collider2D& other) override { Hit("trigger-enter:", &other); }
    void OnTriggerExit2D(Collider2D& other) override {
        record->contacts.push_back("trigger-exit:" + other.Name());
    }
    void OnDestroy() override { ++record->destroys; }

private:
    void Hit(const std::string& kind, Collider2D* other) {
        record->contacts.push_back(kind + (other ? other->Name() : "?"));
        record->exploded = true;
        scene()->Destroy(gameObject());
    }
};

TEST(DestructionTest, BombDestroyedInItsFirstContactExplodesOnce) {
    // Box2D makes no contacts between a kinematic body and a static one: the kinematic bomb runs
    // into free (dynamic) targets, the dynamic bomb into static ones.
    struct Case {
        const char* name;
        RigidbodyType2D bomb;
        bool targetsHaveBodies;
        bool trigger;
    };
    const Case cases[] = {
        {"kinematic bomb, collision", RigidbodyType2D::Kinematic, true, false},
        {"kinematic bomb, trigger", RigidbodyType2D::Kinematic, true, true},
        {"dynamic bomb, static wall", RigidbodyType2D::Dynamic, false, false},
        {"dynamic bomb, static trigger", RigidbodyType2D::Dynamic, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime runtime;
        Scene& scene = runtime.scene();
        // Two targets in a row, both within reach of one long frame.
        std::vector<ContactLog*> targets;
        for (int i = 0; i < 2; ++i) {
            GameObject* target = scene.CreateGameObject("Target" + std::to_string(i));
            target->transform()->SetPosition(Vector3(1 + 0.6f * i, 0, 0));
            auto* box = target->AddComponent<BoxCollider2D>();
            box->SetSize(Vector2(0.3f, 1));
            box->SetIsTrigger(c.trigger);
            if (c.targetsHaveBodies) target->AddComponent<Rigidbody2D>()->SetGravityScale(0);
            targets.push_back(target->AddComponent<ContactLog>());
        }
        GameObject* go = scene.CreateGameObject("Bomb");
        go->AddComponent<BoxCollider2D>()->SetSize(Vector2(0.5f, 0.5f));
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(c.bomb);
        rb->SetGravityScale(0);
        rb->SetVelocity(Vector2(10, 0));
        BombRecord record;
        go->AddComponent<Bomb>()->record = &record;
        Ref<GameObject> bombRef(go);

        // 0.2 s: ten fixed steps; the first contact comes in the third or fourth.
        scene.Frame(0.2f);
        ASSERT_TRUE(record.exploded);
        EXPECT_FALSE(bombRef) << "gone at the end of the frame";
        const std::string first = c.trigger ? "trigger-enter:Target0" : "enter:Target0";
        EXPECT_EQ(record.contacts, std::vector<std::string>{first}) << "one enter, nothing after";
        EXPECT_EQ(record.fixedUpdatesAfter, 0);
        EXPECT_EQ(record.destroys, 1);
        runtime.RunFrames(5, 0.02f);
        // The survivors hear of the bomb leaving.
        for (ContactLog* target : targets) {
            const std::string enter = c.trigger ? "trigger-enter:Bomb" : "enter:Bomb";
            const std::string exit = c.trigger ? "trigger-exit:Bomb" : "exit:Bomb";
            EXPECT_EQ(target->Count(enter), target->Count(exit)) << target->gameObject()->name();
        }
        EXPECT_EQ(targets[0]->Count(c.trigger ? "trigger-exit:Bomb" : "exit:Bomb"), 1);
    }
}

// Logs every callback it gets as "<id>.<what>"; in the second frame, at the phase it is told, it
// destroys its object (or only itself).
class PhaseVictim : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string id;
    std::string killAt;  // empty: never
    bool killObject = true;

    void Start() override {
        StartRoutine(FrameLoop());
        StartRoutine(FixedLoop());
    }
    void FixedUpdate() override { Hit("FixedUpdate"); }
    void Update() override { Hit("Update"); }
    void LateUpdate() override { Hit("LateUpdate"); }
    void OnCollisionEnter2D(const Collision2D&) override { Hit("CollisionEnter"); }
    void OnCollisionExit2D(const Collision2D&) override { Hit("CollisionExit"); }
    void OnDisable() override { log->push_back(id + ".OnDisable"); }
    void OnDestroy() override { log->push_back(id + ".OnDestroy"); }

private:
    Routine FrameLoop() {
        for (;;) {
            co_await NextFrame{};
            Hit("Routine");
        }
    }
    Routine FixedLoop() {
        for (;;) {
            co_await FixedStep{};
            Hit("FixedRoutine");
        }
    }
    void Hit(const std::string& what) {
        log->push_back(id + "." + what);
        if (what != killAt || Time::frameCount() != 2) return;
        killAt.clear();
        if (killObject) {
            Destroy(gameObject());
        } else {
            Destroy(this);
        }
        log->push_back(id + ".destroyed");
    }
};

TEST(DestructionTest, NothingCallsADestroyedObjectLaterInItsFrame) {
    const char* phases[] = {"FixedUpdate", "FixedRoutine", "CollisionEnter",
                            "Update",      "Routine",      "LateUpdate"};
    for (const char* phase : phases) {
        for (bool killObject : {true, false}) {
            SCOPED_TRACE(std::string(phase) + (killObject ? ", object" : ", component only"));
            Runtime runtime;
            Scene& scene = runtime.scene();
            std::vector<std::string> log;
            GameObject* wall = scene.CreateGameObject("Wall");
            wall->transform()->SetPosition(Vector3(1, 0, 0));
            wall->AddComponent<BoxCollider2D>()->SetSize(Vector2(0.3f, 2));
            auto* wallLog = wall->AddComponent<ContactLog>();
            // A body gliding into the wall: the contact begins a few steps into the second frame.
            GameObject* victim = scene.CreateGameObject("Victim");
            victim->AddComponent<BoxCollider2D>()->SetSize(Vector2(0.5f, 0.5f));
            auto* rb = victim->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(0);
            rb->SetVelocity(Vector2(10, 0));
            auto* v = victim->AddComponent<PhaseVictim>();
            v->log = &log;
            v->id = "V";
            v->killAt = phase;
            v->killObject = killObject;
            // Its child and another component on it go with it (or, for a component alone, stay).
            auto* kid =
                scene.CreateGameObject("Kid", victim->transform())->AddComponent<PhaseVictim>();
            kid->log = &log;
            kid->id = "K";
            auto* sibling = victim->AddComponent<PhaseVictim>();
            sibling->log = &log;
            sibling->id = "S";

            scene.Frame(0.02f);
            log.clear();
            scene.Frame(0.2f);  // ten steps
            const auto destroyed = std::find(log.begin(), log.end(), "V.destroyed");
            ASSERT_NE(destroyed, log.end());
            std::vector<std::string> gone = {"V"};
            if (killObject) gone = {"V", "K", "S"};
            for (auto it = destroyed + 1; it != log.end(); ++it) {
                const std::string who = it->substr(0, 1);
                const std::string what = it->substr(2);
                if (std::find(gone.begin(), gone.end(), who) == gone.end()) continue;
                EXPECT_TRUE(what == "OnDisable" || what == "OnDestroy") << *it << " after destroy";
            }
            for (const std::string& who : gone)
                EXPECT_EQ(std::count(log.begin(), log.end(), who + ".OnDestroy"), 1) << who;
            if (!killObject) {
                // The rest of the object carries on.
                EXPECT_EQ(std::count(log.begin(), log.end(), "S.LateUpdate"), 1);
                EXPECT_EQ(std::count(log.begin(), log.end(), "K.LateUpdate"), 1);
            }
            runtime.RunFrames(3, 0.02f);
            if (killObject) {
                EXPECT_EQ(wallLog->Count("enter:Victim"), wallLog->Count("exit:Victim"))
                    << "the wall hears of the victim leaving";
            }
        }
    }
}

}  // namespace
}  // namespace engine
