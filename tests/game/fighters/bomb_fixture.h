#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/core/game_const.h"
#include "game/fighters/body.h"
#include "game/fighters/boom.h"
#include "game/fighters/item_placer.h"
#include "tests/game/fighters/shell_fixture.h"

namespace game::test {

// Bombs and jetpacks from the shipped templates, placed as a tap places them, among shipped
// fighters on the sandbox's first map, with the game's random source on a fixed seed.
class BombFixture : public ShellFixture {
protected:
    static constexpr uint32_t kSeed = 20240607;
    static constexpr float kStep = 0.02f;  // one frame of this length runs one physics step

    void SetUp() override {
        ShellFixture::SetUp();
        engine::Random::Global().SetSeed(kSeed);
    }

    void TearDown() override {
        Set().isFighting = false;
        ShellFixture::TearDown();
    }

    // The bomb record `id` placed for `side` at `at`, as the in-game screen places a tap.
    template <class T = Boom>
    T* PlaceBomb(const std::string& id, From side, const engine::Vector3& at) {
        engine::GameObject* made =
            ItemPlacer(playerNode, enemyNode).Place(ChooseKind::Boom, id, side, at);
        EXPECT_NE(made, nullptr) << id;
        T* bomb = made ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(bomb, nullptr) << id;
        return bomb;
    }

    const BoomConfig& Record(const std::string& id) {
        const BoomConfig* record = Set().matter->GetBoom(id);
        EXPECT_NE(record, nullptr) << id;
        static const BoomConfig none;
        return record ? *record : none;
    }

    // A fighter for `side` at `x` whose life no test blast can spend.
    People* Tough(const std::string& id, From side, float x) {
        People* fighter = SpawnFighter(id, side, x);
        if (fighter) fighter->Life = 100000;
        return fighter;
    }

    static std::vector<Body*> Limbs(People* fighter) {
        std::vector<Body*> limbs;
        fighter->gameObject()->GetComponentsInChildren(limbs, true);
        return limbs;
    }

    // How many limbs of `fighter` have taken a hit (each hit counts toward the wound look).
    static int LimbsHit(People* fighter) {
        const std::vector<Body*> limbs = Limbs(fighter);
        return static_cast<int>(
            std::count_if(limbs.begin(), limbs.end(), [](Body* b) { return b->hurtHits < 2; }));
    }

    size_t Plays(const std::string& clip) const {
        return static_cast<size_t>(
            std::count_if(recording->records().begin(), recording->records().end(),
                          [&clip](const engine::AudioRecord& r) {
                              return r.kind == engine::AudioRecord::Kind::Play && r.clip == clip;
                          }));
    }
    size_t BlastSounds() const { return Plays(Set().matter->RPGBoomAudio_Url); }

    // Physics steps, one a frame.
    void Steps(int n) { runtime->RunFrames(n, kStep); }

    // A creature stand-in with one creature-tagged collider on the limb layer per offset.
    StandInAnimal* Creature(From side, const engine::Vector3& at,
                            const std::vector<engine::Vector2>& colliders = {{0, 0}}) {
        engine::GameObject* go = runtime->scene().CreateGameObject("Creature");
        go->SetTag(std::string(GameConst::kCreatureTag));
        go->SetLayer(GameConst::kLimbLayer);
        go->transform()->SetPosition(at);
        for (const engine::Vector2& offset : colliders) {
            auto* box = go->AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.5f, 0.5f});
            box->SetOffset(offset);
        }
        auto* creature = go->AddComponent<StandInAnimal>();
        creature->from = side;
        return creature;
    }
};

}  // namespace game::test
