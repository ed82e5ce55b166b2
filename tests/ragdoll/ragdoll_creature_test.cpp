/*
 * Tests RagdollCreature and two components that work beside it. The creature gathers its limbs
 * when it is added, picks a centre limb, passes limb contacts on to its own events, switches
 * muscles by air and ground, and sets the walk flags. RagdollSwitcher toggles the muscles of the
 * creatures in the scene, and DisableCollider2D makes chosen groups of colliders ignore each
 * other. Build order matters: limbs, masses, flags and child colliders are in place before the
 * component that reads them is added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/input/input_system.h"
#include "engine/physics/collision_2d.h"
#include "ragdoll/disable_collider_2d.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/ragdoll_switcher.h"
#include "tests/ragdoll/ragdoll_scene.h"

using namespace engine;
using namespace ragdoll;
using ragdoll::test::kGroundLayer;
using ragdoll::test::kStep;

namespace {

class RagdollCreatureTest : public ::testing::Test, protected ragdoll::test::RagdollScene {
protected:
    // A creature root with limbs below it (created before the creature, which gathers them when
    // it is added).
    GameObject* Root(const std::string& name = "Creature") {
        return scene().CreateGameObject(name);
    }
    bool AllMuscles(const RagdollCreature& c, bool on) {
        for (const auto& limb : c.ragdollLimbs)
            if (limb && limb->isMuscleActive != on) return false;
        return !c.ragdollLimbs.empty();
    }
};

// A flagged limb beats any mass, and of several flagged ones the last wins. With no flag the
// heaviest wins, and on a tie the first. So masses 1, 3, 3, 2, 1 give limb 1, flags on 0 and 3
// give limb 3, and a flag on limb 4 beats the mass of 5 on limb 2.
TEST_F(RagdollCreatureTest, CentreLimbChoice) {
    struct Case {
        const char* name;
        std::vector<float> masses;
        std::vector<int> flagged;
        int expected;
    };
    const Case cases[] = {
        {"heaviest, earlier on a tie", {1, 3, 3, 2, 1}, {}, 1},
        {"the later of two flagged", {1, 3, 3, 2, 1}, {0, 3}, 3},
        {"flagged beats heavier", {1, 1, 5, 1, 1}, {4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = Root();
        std::vector<RagdollLimb*> limbs;
        Transform* parent = root->transform();
        for (size_t i = 0; i < c.masses.size(); ++i) {
            // A chain: each limb below the previous one, so hierarchy order is creation order.
            RagdollLimb* limb = Limb("L" + std::to_string(i), {0, -float(i)}, parent, 0);
            // Mass and flags are set before the creature is added, because the centre is chosen at
            // that moment.
            limb->rigidbody->SetMass(c.masses[i]);
            parent = limb->transform();
            limbs.push_back(limb);
        }
        for (int f : c.flagged) limbs[f]->isCenterOfRagdoll = true;
        auto* creature = root->AddComponent<RagdollCreature>();
        ASSERT_EQ(creature->ragdollLimbs.size(), c.masses.size());
        // The limbs are gathered in hierarchy order. The rules for ties and for several flags
        // depend on it.
        for (size_t i = 0; i < limbs.size(); ++i) EXPECT_EQ(creature->ragdollLimbs[i], limbs[i]);
        EXPECT_EQ(creature->centerOfMass, limbs[c.expected]);
        scene().DestroyImmediate(root);
    }
}

// A limb on the root itself counts and comes first. One on an object that is inactive when the
// creature is added is left out.
TEST_F(RagdollCreatureTest, LimbsOnTheRootAndInactiveObjects) {
    GameObject* root = Body("Creature", {0, 0}, {0.2f, 0.2f}, nullptr, 0);
    auto* own = root->AddComponent<RagdollLimb>();
    RagdollLimb* child = Limb("Child", {0, -1}, root->transform(), 0);
    RagdollLimb* hidden = Limb("Hidden", {0, -2}, root->transform(), 0);
    hidden->gameObject()->SetActive(false);
    auto* creature = root->AddComponent<RagdollCreature>();
    ASSERT_EQ(creature->ragdollLimbs.size(), 2u);
    EXPECT_EQ(creature->ragdollLimbs[0], own);
    EXPECT_EQ(creature->ragdollLimbs[1], child);
}

TEST_F(RagdollCreatureTest, WithoutLimbsNothingHappens) {
    auto* creature = Root()->AddComponent<RagdollCreature>();
    creature->DeactivateAllMuscles();
    creature->ActivateAllMuscles();
    // 20 frames are 0.4 s, past the 0.2 s after which the air rule acts, so the rule also runs
    // with an empty limb list.
    Frames(20);
    EXPECT_TRUE(creature->ragdollLimbs.empty());
    EXPECT_FALSE(creature->centerOfMass);
    EXPECT_FALSE(creature->isGrounded);
}

// Triggers give real contacts without bodies pushing each other apart.
class CreatureEventsTest : public RagdollCreatureTest {
protected:
    // The limbs stand five units apart, so a trigger placed on one cannot touch the other. The
    // creature is added last, once both limbs exist, and its events are recorded in enters and
    // exits.
    void SetUp() override {
        root = Root();
        first = Limb("First", {0, 0}, root->transform(), 0);
        second = Limb("Second", {5, 0}, root->transform(), 0);
        creature = root->AddComponent<RagdollCreature>();
        creature->OnRagdollLimbTriggerEnter2D.AddListener([this](RagdollLimb* l, Collider2D* c) {
            enters.push_back({l, c});
        });
        creature->OnRagdollLimbTriggerExit2D.AddListener([this](RagdollLimb* l, Collider2D* c) {
            exits.push_back({l, c});
        });
    }
    // A static trigger box overlapping `limb`.
    BoxCollider2D* TriggerOn(RagdollLimb* limb) {
        GameObject* go = scene().CreateGameObject("Trigger");
        const Vector3 p = limb->transform()->position();
        // Moved to the limb before the collider is added, so the box never exists at the origin,
        // where First stands.
        go->transform()->SetPosition(p);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
        return box;
    }
    struct Seen {
        RagdollLimb* limb;
        Collider2D* other;
    };
    GameObject* root = nullptr;
    RagdollLimb* first = nullptr;
    RagdollLimb* second = nullptr;
    RagdollCreature* creature = nullptr;
    std::vector<Seen> enters, exits;
};

TEST_F(CreatureEventsTest, LimbTriggersReachTheCreatureWithTheLimbAndTheOtherCollider) {
    // The trigger lies on Second, so the event must carry that limb. A forwarder that always
    // passed the first or the centre limb would fail here.
    BoxCollider2D* trigger = TriggerOn(second);
    Frames(2);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].limb, second);
    EXPECT_EQ(enters[0].other, trigger);
    EXPECT_TRUE(exits.empty());

    // Moving the box far away ends the contact. The exit must arrive once, through its own event.
    trigger->transform()->SetPosition({20, 0, 0});
    Frames(2);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].limb, second);
    EXPECT_EQ(enters.size(), 1u) << "an exit never raises enter";
}

TEST_F(CreatureEventsTest, LimbCollisionsReachTheCreature) {
    std::vector<RagdollLimb*> hits;
    creature->OnRagdollLimbCollisionEnter2D.AddListener([&](RagdollLimb* l, const Collision2D& c) {
        hits.push_back(l);
        // In the collision that the event passes on, otherCollider is the limb's own collider, not
        // the one it hit.
        EXPECT_EQ(c.otherCollider.get(), l->GetComponent<Collider2D>());
    });
    // The limb is made without gravity for the trigger tests, so it needs some here to fall onto
    // the ground.
    first->rigidbody->SetGravityScale(1);
    Ground({0, -1}, {4, 0.5f});
    Frames(60);
    // A contact may begin more than once as the limb comes to rest, so the test asks for at least
    // one hit and looks at the first.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0], first);
}

// Losing the centre makes the creature gather its limbs a second time. If it subscribed again
// without removing its earlier forwarder, one contact would arrive twice; if it cleared the limb's
// whole listener list, the outside listener would be lost.
TEST_F(CreatureEventsTest, ReinitialisationForwardsOnceAndKeepsOtherListeners) {
    int limbListener = 0;
    second->OnRagdollLimbTriggerEnter2D.AddListener(
        [&](RagdollLimb*, Collider2D*) { ++limbListener; });
    // Losing the centre limb re-gathers the limbs at the next frame update.
    first->isCenterOfRagdoll = true;
    // The flag is set after the creature has already chosen, so the centre is assigned by hand as
    // well.
    creature->centerOfMass = first;
    scene().Destroy(first->gameObject());
    Frames(2);
    ASSERT_EQ(creature->centerOfMass, second);
    ASSERT_EQ(creature->ragdollLimbs.size(), 1u);

    TriggerOn(second);
    Frames(2);
    EXPECT_EQ(enters.size(), 1u) << "forwarded once, not once per initialisation";
    EXPECT_EQ(limbListener, 1) << "a listener added by someone else survives";
}

TEST_F(CreatureEventsTest, DestroyedCreatureLeavesItsLimbsWithoutForwarders) {
    int limbListener = 0;
    first->OnRagdollLimbTriggerEnter2D.AddListener(
        [&](RagdollLimb*, Collider2D*) { ++limbListener; });
    // The limb is taken out of the creature's hierarchy and then only the creature component is
    // destroyed. The limb lives on with its other listener and must no longer call into the
    // creature.
    first->transform()->SetParent(nullptr);
    scene().DestroyImmediate(creature);
    TriggerOn(first);
    Frames(2);
    EXPECT_TRUE(enters.empty());
    EXPECT_EQ(limbListener, 1);
}

// --- Air and landing rule ---------------------------------------------------------------------

class AirRuleTest : public RagdollCreatureTest {
protected:
    // One limb with a ground probe below it, `height` above a ground box.
    RagdollCreature* Dropped(float height) {
        // The creature is added after the probe is set up. The caller gets the creature, and foot
        // keeps the limb for the checks.
        GameObject* root = Root();
        foot = Limb("Foot", {0, height}, root->transform());
        foot->isActiveGroundDetection = true;
        foot->groundLayer = LayerMask::Only(kGroundLayer);
        // The probe circle lies 0.1 to 0.2 units below the limb's centre, so the limb counts as
        // grounded only when the ground is that close.
        foot->groundCheckOriginOffset = {0, -0.15f};
        foot->groundCheckRadius = 0.05f;
        Ground({0, -0.5f});
        return root->AddComponent<RagdollCreature>();
    }
    RagdollLimb* foot = nullptr;
};

// Records the muscle state and the clock for 100 frames and then checks the three phases: on for a
// short while, limp until landing, on again afterwards.
TEST_F(AirRuleTest, LimpAfterTheDelayInTheAirAndBackOnOnLanding) {
    RagdollCreature* creature = Dropped(2.0f);
    std::vector<bool> muscle;
    std::vector<float> clock;
    bool landed = false;
    // -1 means not seen yet. Both values are frame indices; frame i ends at (i + 1) * 0.02 s, so
    // index 9 is the step at 0.2 s.
    int onAgainAt = -1, landedAt = -1;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        clock.push_back(Time::time());
        muscle.push_back(foot->isMuscleActive);
        if (!landed && creature->isGrounded) {
            landed = true;
            landedAt = i;
        }
        if (landed && onAgainAt < 0 && foot->isMuscleActive) onAgainAt = i;
    }
    // Steps at 0.02 ... 0.18 keep the muscles; the one at 0.2 switches them off.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(muscle[i]) << "frame " << i;
    for (int i = 9; i < landedAt; ++i) EXPECT_FALSE(muscle[i]) << "frame " << i;
    ASSERT_TRUE(landed);
    // isGrounded turns true in one frame and the muscles follow in the next, because the rule
    // works from the grounded state left by the previous step.
    EXPECT_EQ(onAgainAt, landedAt + 1) << "the first grounded step turns them on";
    EXPECT_TRUE(muscle.back());
    // groundedAt moves on for as long as the creature stands. It is the last time it was seen on
    // the ground, not the time of landing.
    EXPECT_NEAR(creature->groundedAt(), clock.back(), 1e-4);
}

// With the air rule on, a standing creature stays limp only until its next step. Code that wants
// it limp on the ground has to switch the rule off, as the next test does.
TEST_F(AirRuleTest, GroundedCreatureGetsItsMusclesBackAfterDeactivation) {
    RagdollCreature* creature = Dropped(0.2f);
    Frames(60);
    ASSERT_TRUE(creature->isGrounded);
    creature->DeactivateAllMuscles();
    EXPECT_FALSE(foot->isMuscleActive);
    Frames(1);
    EXPECT_TRUE(foot->isMuscleActive) << "rule on: the next grounded step switches them on";
}

TEST_F(AirRuleTest, WithTheRuleOffDeactivationStays) {
    RagdollCreature* creature = Dropped(0.2f);
    // From here on only explicit calls change the muscles, so the limb stays limp through 50
    // grounded frames until ActivateAllMuscles.
    creature->deactivateMusclesInAir = false;
    Frames(60);
    ASSERT_TRUE(creature->isGrounded);
    ASSERT_TRUE(foot->isMuscleActive) << "rule off: the air never switched them off";
    creature->DeactivateAllMuscles();
    Frames(50);
    EXPECT_FALSE(foot->isMuscleActive);
    creature->ActivateAllMuscles();
    EXPECT_TRUE(foot->isMuscleActive);
}

TEST_F(RagdollCreatureTest, MuscleRotationsResetAndSync) {
    GameObject* root = Root();
    RagdollLimb* a = Limb("A", {0, 0}, root->transform(), 0);
    RagdollLimb* b = Limb("B", {1, 0}, root->transform(), 0);
    a->transform()->SetLocalEulerAngles({0, 0, 20});
    b->transform()->SetLocalEulerAngles({0, 0, -10});
    auto* creature = root->AddComponent<RagdollCreature>();
    creature->SyncAllMuscleRotationsWithGameObject();
    EXPECT_NEAR(a->muscleRotation, 20, 1e-3);
    // The angle is read in the range 0 to 360, so a local rotation of -10 is stored as 350.
    EXPECT_NEAR(b->muscleRotation, 350, 1e-3);
    // Resetting sets the target rotations to zero; it does not bring back the pose the limbs had
    // when they were gathered.
    creature->ResetAllMuscleRotations();
    EXPECT_EQ(a->muscleRotation, 0);
    EXPECT_EQ(b->muscleRotation, 0);
}

// --- Walk flags -------------------------------------------------------------------------------

TEST_F(RagdollCreatureTest, PlayWalkAnimationSetsTheWalkFlags) {
    AnimationLibrary::Register("WalkFlagsTest", R"({"parameters": [
        {"name": "WalkRight", "type": "bool"}, {"name": "WalkLeft", "type": "bool"}],
        "defaultState": "Idle", "states": [{"name": "Idle"}]})");
    GameObject* root = Root();
    auto* animator = root->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController("WalkFlagsTest"));
    auto* creature = root->AddComponent<RagdollCreature>();
    creature->animator = animator;

    // Only the sign of x matters: -0.3 sets WalkLeft and clears WalkRight, 0.5 does the opposite
    // whatever y is, and 0 clears both. With useAnimation off nothing is written.
    creature->PlayWalkAnimation({-0.3f, 0});
    EXPECT_FALSE(animator->GetBool("WalkLeft")) << "useAnimation is off";
    creature->useAnimation = true;
    creature->PlayWalkAnimation({-0.3f, 0});
    EXPECT_TRUE(animator->GetBool("WalkLeft"));
    EXPECT_FALSE(animator->GetBool("WalkRight"));
    creature->PlayWalkAnimation({0.5f, 1});
    EXPECT_TRUE(animator->GetBool("WalkRight"));
    EXPECT_FALSE(animator->GetBool("WalkLeft"));
    creature->PlayWalkAnimation({0, 0});
    EXPECT_FALSE(animator->GetBool("WalkRight"));
    EXPECT_FALSE(animator->GetBool("WalkLeft"));

    // The creature only loses its reference. The animator itself still exists, so its flags can
    // show that nothing was written.
    creature->animator = nullptr;
    creature->PlayWalkAnimation({1, 0});  // no animator: nothing
    EXPECT_FALSE(animator->GetBool("WalkRight"));
}

// --- Switcher ---------------------------------------------------------------------------------

TEST_F(RagdollCreatureTest, SwitcherTogglesOffOnOff) {
    GameObject* root = Root();
    RagdollLimb* limb = Limb("Limb", {0, 0}, root->transform(), 0);
    auto* creature = root->AddComponent<RagdollCreature>();
    // With the air rule off, the switcher is the only thing here that changes this creature's
    // muscles.
    creature->deactivateMusclesInAir = false;
    GameObject* other = Root("Other");
    RagdollLimb* otherLimb = Limb("Limb", {3, 0}, other->transform(), 0);
    other->AddComponent<RagdollCreature>();
    auto* switcher = scene().CreateGameObject("Switcher")->AddComponent<RagdollSwitcher>();
    EXPECT_FALSE(switcher->UseNewInputSystem());

    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i) {
        // Limbs start with their muscles on, so the first toggle switches them off. One call
        // reaches both creatures, and they stay in step.
        switcher->Toggle();
        seen.push_back(limb->isMuscleActive);
        EXPECT_EQ(otherLimb->isMuscleActive, limb->isMuscleActive);
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(RagdollCreatureTest, SwitcherActionPathNeedsTheNewInputSystemAndAStart) {
    GameObject* root = Root();
    RagdollLimb* limb = Limb("Limb", {0, 0}, root->transform(), 0);
    root->AddComponent<RagdollCreature>()->deactivateMusclesInAir = false;
    auto* switcher = scene().CreateGameObject("Switcher")->AddComponent<RagdollSwitcher>();
    InputActionContext started;
    started.phase = InputActionPhase::Started;
    InputActionContext performed;
    performed.phase = InputActionPhase::Performed;
    // An action counts only when the new input system is on and its phase is Started. Performed is
    // ignored, so one press that passes through both phases toggles once.
    switcher->OnRagdollSwitch(started);
    EXPECT_TRUE(limb->isMuscleActive) << "polling path: the action is ignored";
    switcher->SetUseNewInputSystem(true);
    switcher->OnRagdollSwitch(performed);
    EXPECT_TRUE(limb->isMuscleActive) << "not a start";
    switcher->OnRagdollSwitch(started);
    EXPECT_FALSE(limb->isMuscleActive);
}

TEST_F(RagdollCreatureTest, SwitcherPollsTheRKey) {
    GameObject* root = Root();
    RagdollLimb* limb = Limb("Limb", {0, 0}, root->transform(), 0);
    root->AddComponent<RagdollCreature>()->deactivateMusclesInAir = false;
    auto* switcher = scene().CreateGameObject("Switcher")->AddComponent<RagdollSwitcher>();
    auto& input = scene().GetSystem<InputSystem>();
    // R is pressed first and E after a wait. The five frames below cover both, and only R may
    // toggle.
    input.script().KeyPress(KeyCode::R).Wait(2).KeyPress(KeyCode::E);
    Frames(1);
    EXPECT_FALSE(limb->isMuscleActive);
    Frames(4);
    EXPECT_FALSE(limb->isMuscleActive) << "held and other keys do nothing";
    // Switching to the action path turns polling off, so the second press of R must leave the
    // muscles as they are.
    switcher->SetUseNewInputSystem(true);
    input.script().KeyPress(KeyCode::R);
    Frames(2);
    EXPECT_FALSE(limb->isMuscleActive) << "the action path ignores the key";
}

TEST_F(RagdollCreatureTest, SwitcherFlipsEvenWithoutCreatures) {
    auto* switcher = scene().CreateGameObject("Switcher")->AddComponent<RagdollSwitcher>();
    // The switcher keeps its own state and does not read the limbs. It starts with off as the next
    // state, so after one toggle the next is on, even with nothing to switch.
    switcher->Toggle();
    EXPECT_TRUE(switcher->nextMuscleState());
}

// --- DisableCollider2D ------------------------------------------------------------------------

class DisableColliderTest : public RagdollCreatureTest {
protected:
    // A and B are children of the root and C is a child of B, so the tests also cover deeper
    // descendants. The bodies lie one unit apart and do not touch; the tests ask the physics world
    // about the pairs directly.
    void Build() {
        root = Body("Root", {0, 0}, {0.2f, 0.2f}, nullptr, 0);
        a = Body("A", {0, 1}, {0.2f, 0.2f}, root->transform(), 0)->GetComponent<Collider2D>();
        b = Body("B", {0, 2}, {0.2f, 0.2f}, root->transform(), 0)->GetComponent<Collider2D>();
        GameObject* deep = Body("C", {0, 3}, {0.2f, 0.2f}, b->transform(), 0);
        c = deep->GetComponent<Collider2D>();
        own = root->GetComponent<Collider2D>();
    }
    bool Ignored(Collider2D* x, Collider2D* y) { return world().GetIgnoreCollision(*x, *y); }
    GameObject* root = nullptr;
    Collider2D *own = nullptr, *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(DisableColliderTest, DefaultsSeparateTheChildrenButNotTheRoot) {
    Build();
    // The default targets are applied as soon as the component is added, with no frame in between.
    // The root's own collider is not part of the children group.
    root->AddComponent<DisableCollider2D>();
    EXPECT_TRUE(Ignored(a, b));
    EXPECT_TRUE(Ignored(a, c));
    EXPECT_TRUE(Ignored(b, c));
    EXPECT_FALSE(Ignored(own, a));
    EXPECT_FALSE(Ignored(own, c));
}

TEST_F(DisableColliderTest, TargetPairs) {
    using T = DisableCollider2D::Target;
    // ownChild is whether the root's collider ignores its descendants, childChild whether the
    // descendants ignore each other. The order of the two targets makes no difference, as the
    // first and last case show.
    struct Case {
        T first, second;
        bool ownChild, childChild;
    };
    for (const Case& k :
         {Case{T::ThisColliders, T::ChildrenColliders, true, false},
          Case{T::ThisAndChildrenColliders, T::ThisAndChildrenColliders, true, true},
          Case{T::ChildrenColliders, T::ThisColliders, true, false}}) {
        SCOPED_TRACE(testing::Message() << int(k.first) << "/" << int(k.second));
        Build();
        // Applied when it changes in a frame update, too.
        auto* disable = root->AddComponent<DisableCollider2D>();
        disable->target1 = k.first;
        disable->target2 = k.second;
        // Adding the component has already applied its defaults, which separate the children.
        // Clearing these pairs makes sure that what is found after the frame comes from the new
        // targets.
        world().IgnoreCollision(*a, *b, false);
        world().IgnoreCollision(*a, *c, false);
        Frames(1);
        EXPECT_EQ(Ignored(own, a), k.ownChild);
        EXPECT_EQ(Ignored(own, c), k.ownChild);
        EXPECT_EQ(Ignored(a, c), k.childChild);
        // The next case builds a fresh hierarchy and sets the fixture's pointers anew.
        scene().DestroyImmediate(root);
    }
}

TEST_F(DisableColliderTest, IgnoredLimbsPassThroughEachOther) {
    GameObject* body = Root("Body");
    GameObject* upper = Body("Upper", {0, 0.5f}, {0.5f, 0.5f}, body->transform());
    GameObject* lower = Body("Lower", {0, -0.2f}, {0.5f, 0.5f}, body->transform(), 0);
    // Static, so the lower box stays in place while the upper one falls onto it.
    lower->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    body->AddComponent<DisableCollider2D>();
    Frames(50);
    // If the boxes collided, the upper one would come to rest at about y 0.3, half a unit above
    // the lower one. Below -0.5 its centre has passed the lower box's bottom edge at -0.45.
    EXPECT_LT(upper->transform()->position().y, -0.5f) << "fell through its sibling";
}

}  // namespace
