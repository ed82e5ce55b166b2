#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "game/fighters/boom.h"
#include "tests/game/fighters/bomb_fixture.h"

namespace game::test {
namespace {

// A bomb that only notes when it is set off.
class CallLog : public Boom {
public:
    void BoomSelf() override { calls.push_back(engine::Time::timePrecise()); }
    std::vector<double> calls;
};

class BoomChainTest : public BombFixture {
protected:
    // A second frame's length of slack on each end of a window: the delays end on frame times.
    static constexpr double kSlack = 1.0 / 60 + 1e-6;

    static bool Within(double t, double from, double to) {
        return t >= from - 1e-6 && t <= to + kSlack;
    }

    CallLog* LogBomb(const engine::Vector3& at) {
        engine::GameObject* go =
            Block("Logged", GameConst::kBombTag, GameConst::kBombLayer, at, {0.3f, 0.3f});
        return go->AddComponent<CallLog>();
    }

    struct Chain {
        double start = 0;  // when A went off
        double bAt = -1;   // when B went off
        std::vector<double> cCalls;
    };

    // A plain bomb A, a plain bomb B 0.6 m beyond it and a bomb C 1.2 m beyond it that only notes
    // its calls; A is set off (as a projectile would), then the chain runs for 2 s.
    Chain RunChain(uint32_t seed) {
        Chain chain;
        Boom* a = PlaceBomb("Bomb", From::Player, {0, 0.3f, 0});
        Boom* b = PlaceBomb("Bomb", From::Enemy, {0.6f, 0.3f, 0});
        CallLog* c = LogBomb({1.2f, 0.3f, 0});
        EXPECT_TRUE(a && b && c);
        if (!a || !b || !c) return chain;
        EXPECT_GT(a->AtkRange, 1.2f + 0.3f);
        engine::Ref<Boom> bRef(b);
        RunFrames(1);
        engine::Random::Global().SetSeed(seed);
        chain.start = engine::Time::timePrecise();
        a->BoomSelf();
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames(1);
            if (chain.bAt < 0 && (!bRef || bRef->isBoom)) chain.bAt = engine::Time::timePrecise();
        }
        chain.cCalls = c->calls;
        runtime->scene().DestroyImmediate(c->gameObject());
        return chain;
    }
};

// A sets off the other bombs in its blast one after another, in the order the physics query
// finds them: the first after 0.3 to 0.6 s, the second after 0.6 to 1.2 s. B, going off, sets off
// C once more 0.3 to 0.6 s later. Which of B and C comes first is the query's business, so either
// order is accepted.
TEST_F(BoomChainTest, BombsInTheBlastGoOffOneAfterAnotherAndEachBlastCallsTheRestAgain) {
    const Chain chain = RunChain(kSeed);
    ASSERT_GE(chain.bAt, 0) << "B went off";
    const double b = chain.bAt - chain.start;
    ASSERT_EQ(chain.cCalls.size(), 2u) << "from A and from B";
    const double c0 = chain.cCalls[0] - chain.start, c1 = chain.cCalls[1] - chain.start;
    // cFromB is C's call from B's blast, cFromA the one A scheduled.
    const auto fits = [b](double cFromB, double cFromA) {
        const double first = std::min(b, cFromA), second = std::max(b, cFromA);
        return Within(cFromB, b + 0.3, b + 0.6) && Within(first, 0.3, 0.6) &&
               Within(second, 0.6, 1.2);
    };
    EXPECT_TRUE(fits(c0, c1) || fits(c1, c0))
        << "B at " << b << ", C called at " << c0 << " and " << c1;

    // The delays come from the game's seeded random source: the same seed, the same chain.
    const Chain again = RunChain(kSeed);
    EXPECT_DOUBLE_EQ(again.bAt - again.start, b);
    ASSERT_EQ(again.cCalls.size(), 2u);
    EXPECT_DOUBLE_EQ(again.cCalls[0] - again.start, c0);
    EXPECT_DOUBLE_EQ(again.cCalls[1] - again.start, c1);
}

// Three real bombs: each explodes once, however many blasts call it.
TEST_F(BoomChainTest, EveryBombOfAChainExplodesOnce) {
    std::vector<engine::Ref<Boom>> bombs;
    for (float x : {0.0f, 0.6f, 1.2f})
        bombs.emplace_back(PlaceBomb("Bomb", From::Player, {x, 0.3f, 0}));
    RunFrames(1);
    recording->Clear();
    bombs[0]->BoomSelf();
    RunSeconds(2.0f);
    for (const auto& bomb : bombs) EXPECT_FALSE(bomb);
    EXPECT_EQ(BlastSounds(), 3u);
}

// A bomb removed before its turn is skipped; one set off twice in the same frame goes off once.
TEST_F(BoomChainTest, ARemovedBombIsSkippedAndAnExplodedOneIgnoresLaterCalls) {
    Boom* a = PlaceBomb("Bomb", From::Player, {0, 0.3f, 0});
    Boom* removed = PlaceBomb("Bomb", From::Player, {0.6f, 0.3f, 0});
    ASSERT_TRUE(a && removed);
    RunFrames(1);
    recording->Clear();
    a->BoomSelf();
    runtime->scene().DestroyImmediate(removed->gameObject());
    RunSeconds(1.5f);
    EXPECT_EQ(BlastSounds(), 1u) << "A alone";

    Boom* twice = PlaceBomb("Bomb", From::Player, {3, 0.3f, 0});
    ASSERT_TRUE(twice);
    twice->BoomSelf();
    twice->BoomSelf();
    RunFrames(1);
    EXPECT_EQ(BlastSounds(), 2u);
    EXPECT_EQ(Count(Set().matter->BoomEff_Url), 1u);
}

}  // namespace
}  // namespace game::test
