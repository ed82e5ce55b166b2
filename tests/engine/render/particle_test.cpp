/*
 * Checks how particles are emitted, capped, aimed, aged and stopped by collisions. Most tests
 * advance a system by hand with Simulate, so the expected counts follow from the seconds passed
 * in. Two tests run whole frames through the runtime instead, to cover the regular update and the
 * time scale. Lifetimes are often set far longer than the simulated time, so that the count shows
 * emission alone.
 */
#include <limits>

#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class ParticleTest : public RenderFixture {
protected:
    // The probe is static, so one left in place would go on acting on systems in later tests.
    void TearDown() override { ParticleSystem::SetCollisionProbe(nullptr); }

    ParticleSystem* Make(bool playOnAwake = false) {
        auto* go = runtime.scene().CreateGameObject("Effect");
        // The object stays inactive while the component is added and set up, so the system wakes
        // with playOnAwake and the seed already in place. The fixed seed keeps random choices the
        // same from run to run.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->randomSeed = 7;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, PlayStopAndBursts) {
    ParticleSystem* ps = Make();
    ps->emissionRate = 0;
    // Each burst is a time in seconds and a count. The steps below reach 0.1 s (5 particles), 0.6
    // s (5 + 3 = 8) and 1.1 s, which is past the duration of 1.
    ps->bursts = {{0, 5}, {0.5f, 3}};
    ps->startLifetime = 10;
    ps->duration = 1;
    ps->looping = false;
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 8);
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->isPlaying()) << "a non-looping system stops after its duration";
    EXPECT_TRUE(ps->IsAlive()) << "its particles live on";
    // Passing true also removes the living particles; a plain Stop() only ends emission and leaves
    // them to age.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, RateEmitsOverTimeAndLoopsRepeatBursts) {
    ParticleSystem* ps = Make();
    ps->emissionRate = 20;
    ps->startLifetime = 100;
    ps->duration = 1;
    ps->bursts = {{0, 2}};
    ps->Play();
    for (int i = 0; i < 150; ++i) ps->Simulate(0.02f);  // 3 s: three cycles
    // 20 per second over 3 s gives 60, and the burst of 2 repeats in each of the three cycles,
    // which makes 66. The tolerance lets one particle fall on either side of the last step.
    EXPECT_NEAR(ps->particleCount(), 3 * 20 + 3 * 2, 1);
    ps->Stop();
    ps->Simulate(1);
    EXPECT_NEAR(ps->particleCount(), 66, 1) << "stopped systems emit nothing more";
}

// Templates may set any rate, count or limit: the limit holds, and nothing else goes wrong.
TEST_F(ParticleTest, HugeRatesAndBurstsStopAtTheLimit) {
    struct Case {
        float rate;
        int burst;
        int limit;
        int expected;
    };
    // A NaN or negative rate emits nothing, so the NaN row ends with just its burst of 3. A
    // negative limit acts as zero and holds back even the burst.
    const Case cases[] = {
        {1e30f, 0, 50, 50},
        {std::numeric_limits<float>::infinity(), 0, 50, 50},
        {0, std::numeric_limits<int>::max(), 40, 40},
        {std::numeric_limits<float>::quiet_NaN(), 3, 10, 3},
        {-100, 0, 10, 0},
        {1e30f, 5, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " per second, burst " << c.burst);
        ParticleSystem* ps = Make();
        ps->emissionRate = c.rate;
        ps->bursts = {{0, c.burst}};
        ps->maxParticles = c.limit;
        ps->startLifetime = 100;
        ps->Play();
        // Several steps, because the limit must hold across calls and not just within the first
        // one.
        for (int i = 0; i < 5; ++i) ps->Simulate(0.02f);
        EXPECT_EQ(ps->particleCount(), c.expected);
    }
}

TEST_F(ParticleTest, ParticlesDieAfterTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->emissionRate = 0;
    ps->startLifetime = 0.5f;
    // Emit works without Play, and Simulate ages the particles although the system is not playing.
    // The steps reach 0.4 s and then 0.6 s, on either side of the 0.5 s lifetime.
    ps->Emit(4);
    ps->Simulate(0.4f);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, EmissionFollowsTheObjectsAxes) {
    struct Case {
        const char* what;
        Vector3 euler;
        Vector3 direction;
        Vector3 expected;
    };
    // The direction is given in the object's own space and turned by its rotation: 90 degrees
    // about z takes +y to -x, and 90 degrees about y takes +z to +x.
    const Case cases[] = {
        {"up axis, unrotated", {0, 0, 0}, {0, 1, 0}, {0, 1, 0}},
        {"up axis, turned 90 about z", {0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
        {"forward axis turned onto +x", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* ps = Make();
        ps->transform()->SetEulerAngles(c.euler);
        ps->direction = c.direction;
        // Without spread the velocity is exactly the turned direction times the speed, so it can
        // be compared by component.
        ps->spreadAngle = 0;
        ps->startSpeed = 2;
        ps->Emit(1);
        ASSERT_EQ(ps->particleCount(), 1);
        const Vector3 v = ps->particles()[0].velocity;
        EXPECT_NEAR(v.x, c.expected.x * 2, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y * 2, 1e-4f);
        EXPECT_NEAR(v.z, c.expected.z * 2, 1e-4f);
    }
}

TEST_F(ParticleTest, PlaysOnAwakeFromATemplateAndRunsInUpdate) {
    // The template leaves playOnAwake out, so a system that plays right after Instantiate shows
    // that it is on by default.
    auto tpl = Template::Parse("fx", R"({"name": "Fx", "components": [{"type": "ParticleSystem",
        "emissionRate": 0, "bursts": [{"time": 0, "count": 6}], "startColor": "#ff0000ff", "looping": false,
        "duration": 0.5}]})",
                               nullptr);
    ASSERT_TRUE(tpl);
    auto go = runtime.scene().Instantiate(*tpl);
    auto* ps = go->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    runtime.RunFrames(1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 6);
    EXPECT_EQ(ps->particles()[0].color, Color::Red());
    // Ten more frames bring the total to 1.1 s, past the duration of 0.5 s.
    runtime.RunFrames(10, 0.1f);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, CollisionsReportWhereParticlesHit) {
    // A wall at x = 1.
    ParticleSystem::SetCollisionProbe([](const Vector2& from, const Vector2& to, ParticleHit& hit) {
        // Only the step that crosses x = 1 from the left counts as a hit. The hit point takes its
        // y from the start of the step, which suits particles flying along x.
        if (from.x < 1 && to.x >= 1) {
            hit.point = {1, from.y};
            hit.normal = {-1, 0};
            return true;
        }
        return false;
    });
    ParticleSystem* ps = Make();
    ps->collision = true;
    ps->direction = {1, 0, 0};
    ps->spreadAngle = 0;
    ps->startSpeed = 10;
    std::vector<ParticleCollision> hits;
    ps->onParticleCollision.AddListener([&](const ParticleCollision& c) { hits.push_back(c); });
    ps->Emit(3);
    // At 10 units per second this step moves a particle 0.5, short of the wall; the next one adds
    // 1 and carries it across.
    ps->Simulate(0.05f);
    EXPECT_TRUE(hits.empty());
    ps->Simulate(0.1f);
    // An assertion that ends the test on failure, since hits[0] is read next.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(hits[0].intersection.x, 1);
    EXPECT_EQ(ps->particleCount(), 0) << "a particle dies where it hits";
}

TEST_F(ParticleTest, TimeScaleZeroFreezesParticles) {
    ParticleSystem* ps = Make();
    ps->emissionRate = 0;
    ps->startLifetime = 0.2f;
    ps->Emit(2);
    Time::SetTimeScale(0);
    // 30 frames of 0.02 s are 0.6 s, three times the lifetime, so the particles survive only
    // because scaled time stands still. The same frames at scale 1 then outlast them.
    runtime.RunFrames(30, 0.02f);
    EXPECT_EQ(ps->particleCount(), 2);
    Time::SetTimeScale(1);
    runtime.RunFrames(30, 0.02f);
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
