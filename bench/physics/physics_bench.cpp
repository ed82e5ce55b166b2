// A brawl of 20 ragdolls (10 boxes and 9 motorised, limited hinges each, 1 m apart on a ground box,
// 0.02 s steps), stepped through the engine's physics layer and, in the same run, as the same world
// built directly on Box2D. Prints both times per step and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/internal/physics_world_2d_impl.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"

using namespace engine;

namespace {

constexpr int kRagdolls = 20;
constexpr float kStep = 0.02f;
// Both counts are in steps of kStep: 50 untimed steps simulate 1 s, then 1500 timed steps simulate
// 30 s.
constexpr int kWarmupSteps = 50;
constexpr int kMeasuredSteps = 1500;

// One limb: its box (centre, size) and the hinge to its parent (index, world anchor, limits).
struct Limb {
    Vector2 center;
    Vector2 size;
    // Index into Skeleton(), or -1 for the root limb, which gets no hinge. It must be smaller than
    // the limb's own index, because LayerBrawl looks the parent up among the bodies it has already
    // made.
    int parent;
    Vector2 anchor;
    float lower, upper;  // degrees
};

// The order of the rows matters twice: parents come before their children, and a limb's position
// in the list decides its motor's direction in MotorSpeed(). Moving a row also means changing the
// indices that refer to it, such as 2 and 3, by which the forearms name the upper arms.
const std::vector<Limb>& Skeleton() {
    static const std::vector<Limb> limbs = {
        {{0, 1.20f}, {0.30f, 0.60f}, -1, {}, 0, 0},                       // torso
        {{0, 1.64f}, {0.20f, 0.24f}, 0, {0, 1.50f}, -30, 30},             // head
        {{-0.20f, 1.35f}, {0.09f, 0.30f}, 0, {-0.20f, 1.50f}, -60, 170},  // upper arms
        {{0.20f, 1.35f}, {0.09f, 0.30f}, 0, {0.20f, 1.50f}, -60, 170},
        {{-0.20f, 1.05f}, {0.08f, 0.30f}, 2, {-0.20f, 1.20f}, -5, 150},  // forearms
        {{0.20f, 1.05f}, {0.08f, 0.30f}, 3, {0.20f, 1.20f}, -5, 150},
        {{-0.08f, 0.675f}, {0.13f, 0.45f}, 0, {-0.08f, 0.90f}, -50, 120},  // thighs
        {{0.08f, 0.675f}, {0.13f, 0.45f}, 0, {0.08f, 0.90f}, -50, 120},
        {{-0.08f, 0.225f}, {0.10f, 0.45f}, 6, {-0.08f, 0.45f}, -150, 5},  // shins
        {{0.08f, 0.225f}, {0.10f, 0.45f}, 7, {0.08f, 0.45f}, -150, 5},
    };
    return limbs;
}

// Centres the row on x = 0: with 20 ragdolls, i = 0 gives -9.5 and i = 19 gives 9.5, well inside
// the ground box, which reaches from -30 to 30.
float RagdollX(int i) {
    return -0.5f * (kRagdolls - 1) + i;
}
// Odd limbs turn one way and even limbs the other, so the two upper arms (2 and 3) or the two
// shins (8 and 9) are driven in opposite directions.
float MotorSpeed(int limb) {
    return limb % 2 ? 30.0f : -30.0f;
}  // degrees per second
constexpr float kMotorTorque = 2;

// The same world on raw Box2D: every body, fixture and joint that the layer made, with the same
// numbers and in the same order, so that both simulate exactly the same thing.
struct RawBrawl {
    b2World world;
    // Reads the state of source once, so the copy has to be made before source is stepped if both
    // are to start level. Bodies come first, because a joint definition needs the copied bodies at
    // both its ends.
    explicit RawBrawl(const b2World& source) : world(source.GetGravity()) {
        std::vector<const b2Body*> bodies;
        for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
        std::reverse(bodies.begin(), bodies.end());  // Box2D lists the newest first
        std::map<const b2Body*, b2Body*> copies;
        for (const b2Body* b : bodies) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.gravityScale = b->GetGravityScale();
            def.allowSleep = b->IsSleepingAllowed();
            def.awake = b->IsAwake();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            b2Body* copy = world.CreateBody(&def);
            std::vector<const b2Fixture*> fixtures;
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                fixtures.push_back(f);
            std::reverse(fixtures.begin(), fixtures.end());
            for (const b2Fixture* f : fixtures) {
                b2FixtureDef fd;
                // CreateFixture clones the shape, so the copy doesn't depend on the source's shape
                // afterwards.
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                copy->CreateFixture(&fd);
            }
            // CreateFixture recomputes the mass from the shapes whenever the density is above
            // zero, so the source's mass, centre and inertia are set after the last fixture. Set
            // earlier, they would be overwritten. Box2D ignores SetMassData on bodies that are not
            // dynamic.
            b2MassData mass;
            b->GetMassData(&mass);
            copy->SetMassData(&mass);
            copies[b] = copy;
        }
        std::vector<const b2Joint*> joints;
        for (const b2Joint* j = source.GetJointList(); j; j = j->GetNext()) joints.push_back(j);
        // Box2D solves joints one after another, so their order affects the result and has to
        // match the source's.
        std::reverse(joints.begin(), joints.end());
        for (const b2Joint* cj : joints) {
            auto* j = const_cast<b2Joint*>(cj);  // Box2D's body getters are not const
            // The cast is unchecked, so source may hold revolute joints only; another joint type
            // in LayerBrawl would need its own definition here.
            const auto* r = static_cast<const b2RevoluteJoint*>(cj);
            b2RevoluteJointDef def;
            def.bodyA = copies.at(j->GetBodyA());
            def.bodyB = copies.at(j->GetBodyB());
            def.collideConnected = j->GetCollideConnected();
            def.localAnchorA = r->GetLocalAnchorA();
            def.localAnchorB = r->GetLocalAnchorB();
            def.referenceAngle = r->GetReferenceAngle();
            def.enableLimit = r->IsLimitEnabled();
            def.lowerAngle = r->GetLowerLimit();
            def.upperAngle = r->GetUpperLimit();
            def.enableMotor = r->IsMotorEnabled();
            def.motorSpeed = r->GetMotorSpeed();
            def.maxMotorTorque = r->GetMaxMotorTorque();
            world.CreateJoint(&def);
        }
    }
    // 8 velocity and 3 position iterations. The cost and the outcome of a step depend on both, so
    // they must equal what the layer uses for the comparison to hold.
    void Step() { world.Step(kStep, 8, 3); }
    const b2Body* LastBody() const { return world.GetBodyList(); }
};

// The same brawl as scene objects: a root per ragdoll with its limbs as children.
struct LayerBrawl {
    Runtime runtime;
    PhysicsWorld2D* physics;
    LayerBrawl() {
        Scene& scene = runtime.scene();
        physics = &scene.GetSystem<PhysicsWorld2D>();
        GameObject* ground = scene.CreateGameObject("Ground");
        // With a height of 1 the box's top lies at y = 0, exactly where the shins end: 0.225 -
        // 0.45 / 2 = 0.
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider2D>()->SetSize(Vector2(60, 1));
        for (int r = 0; r < kRagdolls; ++r) {
            GameObject* root = scene.CreateGameObject("Ragdoll");
            root->transform()->SetPosition(Vector3(RagdollX(r), 0, 0));
            std::vector<Rigidbody2D*> bodies;
            for (const Limb& limb : Skeleton()) {
                GameObject* go = scene.CreateGameObject("Limb", root->transform());
                go->SetActive(false);
                go->transform()->SetLocalPosition(Vector3(limb.center));
                go->AddComponent<BoxCollider2D>()->SetSize(limb.size);
                auto* rb = go->AddComponent<Rigidbody2D>();
                rb->SetUseAutoMass(true);
                // Box2D skips sleeping bodies, so a ragdoll that came to rest would make later
                // steps cheaper and blur the measurement.
                rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
                if (limb.parent >= 0) {
                    auto* hinge = go->AddComponent<HingeJoint2D>();
                    // Converts from the ragdoll's frame to the limb's: the left forearm gets
                    // (-0.20, 1.20) - (-0.20, 1.05) = (0, 0.15), the top end of its box.
                    hinge->SetAnchor(limb.anchor - limb.center);
                    hinge->SetConnectedBody(bodies[limb.parent]);
                    hinge->SetLimits({limb.lower, limb.upper});
                    hinge->SetUseLimits(true);
                    // The limb's own body is appended only at the end of the loop, so
                    // bodies.size() is still this limb's index: 1 for the head, which gives 30
                    // degrees per second.
                    hinge->SetMotor({MotorSpeed(static_cast<int>(bodies.size())), kMotorTorque});
                    hinge->SetUseMotor(true);
                }
                go->SetActive(true);
                bodies.push_back(rb);
            }
        }
    }
};

// Steps the three side by side, timing each step, so that load from elsewhere on the machine falls
// on all of them alike.
void BM_Brawl(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double raw = 0, layer = 0, frame = 0;
    bool identical = true;
    for (auto _ : state) {
        auto layerBrawl = std::make_unique<LayerBrawl>();
        auto rawBrawl =
            std::make_unique<RawBrawl>(PhysicsWorld2DImpl::Of(*layerBrawl->physics).world());
        // A second scene for whole frames, so that Frame() leaves the world compared with rawBrawl
        // alone.
        auto frameBrawl = std::make_unique<LayerBrawl>();
        for (int i = 0; i < kWarmupSteps; ++i) {
            rawBrawl->Step();
            layerBrawl->physics->Step(kStep);
            frameBrawl->runtime.scene().Frame(kStep);
        }
        std::chrono::duration<double> r{0}, l{0}, f{0};
        for (int i = 0; i < kMeasuredSteps; ++i) {
            const auto t0 = Clock::now();
            rawBrawl->Step();
            const auto t1 = Clock::now();
            layerBrawl->physics->Step(kStep);
            const auto t2 = Clock::now();
            frameBrawl->runtime.scene().Frame(kStep);
            const auto t3 = Clock::now();
            r += t1 - t0;
            l += t2 - t1;
            f += t3 - t2;
        }
        // Reports the layer's mean time for one step, although an iteration runs 1500 of them.
        // UseManualTime() in the registration makes the library take this value in place of its
        // own timing, which would include building the worlds and the warm-up.
        state.SetIterationTime(l.count() / kMeasuredSteps);
        // Same input, same simulation: the newest body ends where the layer's does.
        const b2Vec2 a = rawBrawl->LastBody()->GetPosition();
        const b2Vec2 b =
            PhysicsWorld2DImpl::Of(*layerBrawl->physics).world().GetBodyList()->GetPosition();
        // The comparison is exact, and a mismatch in one iteration keeps the flag false for the
        // rest.
        identical = identical && a.x == b.x && a.y == b.y;
        raw += r.count();
        layer += l.count();
        frame += f.count();
    }
    // The sums cover all iterations of one repetition: 3 iterations make 4500 steps, and seconds /
    // 4500 * 1e6 is microseconds per step.
    const double steps = static_cast<double>(kMeasuredSteps) * state.iterations();
    state.counters["raw_us"] = raw / steps * 1e6;
    state.counters["layer_us"] = layer / steps * 1e6;
    state.counters["frame_us"] = frame / steps * 1e6;
    state.counters["ratio"] = layer / raw;
    state.counters["frame_ratio"] = frame / raw;
    state.counters["identical"] = identical ? 1 : 0;
}
BENCHMARK(BM_Brawl)->UseManualTime()->Iterations(3)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Keeps the counters of every repetition for the summary lines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as mean and standard
            // deviation as runs; counting them would distort the medians.
            if (run.run_type != Run::RT_Iteration) continue;
            auto get = [&](const char* name) { return static_cast<double>(run.counters.at(name)); };
            samples.push_back({get("raw_us"), get("layer_us"), get("frame_us")});
            identical = identical && get("identical") == 1;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Sample {
        double raw, layer, frame;
    };
    std::vector<Sample> samples;
    bool identical = true;
};

// Takes a copy because it sorts. Five values give the third smallest; an even count gives the
// higher of the two middle ones, and an empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!reporter.samples.empty()) {
        std::vector<double> raw, layer, frame, ratio, frameRatio;
        for (const auto& s : reporter.samples) {
            raw.push_back(s.raw);
            layer.push_back(s.layer);
            frame.push_back(s.frame);
            // The ratio is taken within each run and its median later, which can differ from the
            // ratio of the medians. Raw times 10, 20, 30 with layer times 11, 30, 30 give ratios
            // 1.1, 1.5, 1.0 and so 1.1, whereas the medians would give 30 / 20 = 1.5.
            ratio.push_back(s.layer / s.raw);
            frameRatio.push_back(s.frame / s.raw);
        }
        std::printf(
            "\nper step (median of %zu runs): raw Box2D %.1f us, physics layer %.1f us, scene "
            "frame %.1f us\n",
            raw.size(), Median(raw), Median(layer), Median(frame));
        std::printf("ratio physics layer / raw Box2D = %.3f (goal <= 1.10)\n", Median(ratio));
        std::printf("ratio scene frame / raw Box2D = %.3f\n", Median(frameRatio));
        std::printf("both worlds simulated identically: %s\n", reporter.identical ? "yes" : "no");
    }
    benchmark::Shutdown();
    return 0;
}
