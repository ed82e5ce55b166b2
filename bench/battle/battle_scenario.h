#pragma once

// A whole headless battle on the shipped catalogue, package and first scene, shared by the battle
// benchmark and the end-to-end tests: a sandbox map, fighters of both sides placed with mixed
// weapons, the fight started, the game stepped at a fixed frame time. No renderer unless a test
// opens one.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/store/save_store.h"
#include "game/core/builtin_resources.h"
#include "game/core/game_const.h"
#include "game/core/game_manager.h"
#include "game/core/game_over_screen.h"
#include "game/core/game_set.h"
#include "game/core/main_scene.h"
#include "game/core/resource_manager.h"
#include "game/fighters/item_placer.h"
#include "game/fighters/people.h"
#include "game/modules/all_components.h"

namespace game::scenario {

// Notes when, in game time, the match controller showed the game-over screen, and with which
// result.
class GameOverProbe : public engine::Component, public IGameOverScreen {
public:
    void ShowUI() override {}
    void HideUI() override {}
    void ShowUI(bool isWin) override { shows.push_back({engine::Time::time(), isWin}); }
    struct Show {
        float time;
        bool isWin;
    };
    std::vector<Show> shows;
};

// The fighters and weapons a mixed battle cycles through: cold and hot weapons alternate.
inline const std::vector<std::string>& MixedFighters() {
    static const std::vector<std::string> ids = {"Soldier", "Knight", "Ninja", "Viking",
                                                 "Zombie",  "Robot",  "Giant"};
    return ids;
}
inline const std::vector<std::string>& MixedWeapons() {
    static const std::vector<std::string> ids = {"Sword",  "Pistol", "Spear", "Rifle",
                                                 "Axe",    "Bow",    "Knife", "Shotgun",
                                                 "Hammer", "Rocket", "Hand",  "Flamer"};
    return ids;
}

class BattleScenario {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit BattleScenario(uint32_t seed, const std::filesystem::path& builtinFolder) {
        BuiltinResources::SetFolder(builtinFolder);
        engine::AudioSystem::UseRecording();
        GameSet::ResetInstance();
        store_ = engine::SaveStore::OpenInMemory();
        engine::SaveStore::SetCurrent(store_.get());
        engine::Random::Global().SetSeed(seed);
        RegisterAllComponents();
        runtime_ = std::make_unique<engine::Runtime>();
        ok_ = LoadMainScene(runtime_->scene(), &error_);
        if (!ok_) return;
        runtime_->RunFrames(1, kFrameSeconds);
        engine::Scene& scene = runtime_->scene();
        engine::GameObject* holders = scene.CreateGameObject("Holders");
        playerNode_ = scene.CreateGameObject("playerNode", holders->transform())->transform();
        enemyNode_ = scene.CreateGameObject("enemyNode", holders->transform())->transform();
        probe_ = holders->AddComponent<GameOverProbe>();
        GameManager* manager = GameSet::instance().gameManager.get();
        if (!manager) {
            Fail("no match controller in the first scene");
            return;
        }
        manager->gameOverUI.Reset(probe_);
        placer_ = std::make_unique<ItemPlacer>(playerNode_, enemyNode_);
        BuildFirstMap();
    }

    ~BattleScenario() {
        runtime_.reset();
        engine::DebugDraw::SetShown(true);
        GameSet::ResetInstance();
        engine::SaveStore::SetCurrent(nullptr);
        BuiltinResources::SetFolder({});
    }

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    engine::Runtime& runtime() { return *runtime_; }
    engine::Scene& scene() { return runtime_->scene(); }
    GameManager* manager() const { return GameSet::instance().gameManager.get(); }
    const GameOverProbe& gameOver() const { return *probe_; }

    // `perSide` fighters a side, 1.1 m apart from the centre outwards, placed as taps place them:
    // the fighter, then its weapon's pick-up at its feet, which it takes on touch. Weapons cycle
    // through MixedWeapons (the sides start the cycle at different places so different weapons
    // meet).
    void PlaceMixed(int perSide) {
        for (int i = 0; i < perSide && ok_; ++i) {
            const std::string& fighter = MixedFighters()[i % MixedFighters().size()];
            const auto& weapons = MixedWeapons();
            Place(From::Player, fighter, weapons[i % weapons.size()], -2.0f - 1.1f * i);
            Place(From::Enemy, fighter, weapons[(i + 3) % weapons.size()], 2.0f + 1.1f * i);
        }
        RunFrames(1);
    }

    People* Place(From side, const std::string& fighter, const std::string& weapon, float x) {
        const engine::Vector3 at(x, 0.2f, 0);
        engine::GameObject* made = placer_->Place(ChooseKind::People, fighter, side, at);
        People* people = made ? made->GetComponent<People>() : nullptr;
        if (!people) {
            Fail("no fighter " + fighter + " placed");
            return nullptr;
        }
        const WeaponConfig* config = GameSet::instance().matter->GetWeapon(weapon);
        if (!config) {
            Fail("no weapon " + weapon);
            return nullptr;
        }
        if (weapon != GameConst::kDefaultWeaponID) {
            const ChooseKind kind =
                config->kind == WeaponKind::Cold ? ChooseKind::Weapon_Cold : ChooseKind::Weapon_Hot;
            if (!placer_->Place(kind, weapon, side, at))
                Fail("no pick-up of " + weapon + " placed");
        }
        return people;
    }

    // Any catalogue item placed as a tap places it, its feet (or base) at `x` on the ground; null,
    // and the scenario failed, when nothing was made.
    engine::GameObject* PlaceItem(ChooseKind kind, const std::string& id, From side, float x) {
        engine::GameObject* made = placer_->Place(kind, id, side, engine::Vector3(x, 0.2f, 0));
        if (!made) Fail("no " + id + " placed");
        return made;
    }

    // The units beside the fighters: on each side, one creature and one vehicle of the catalogue's
    // fixed lists (the sides take different ones), just behind the fighters of PlaceMixed.
    void PlaceCreatureAndVehicle(int perSide, int pick) {
        const auto& creatures = GameConst::kCreatureIDs;
        const auto& vehicles = GameConst::kVehicleIDs;
        const float behind = 2.0f + 1.1f * static_cast<float>(perSide);
        const size_t p = static_cast<size_t>(pick);
        PlaceItem(ChooseKind::Animal, std::string(creatures[p % creatures.size()]), From::Player,
                  -behind);
        PlaceItem(ChooseKind::Animal, std::string(creatures[(p + 1) % creatures.size()]),
                  From::Enemy, behind);
        PlaceItem(ChooseKind::Animal, std::string(vehicles[p % vehicles.size()]), From::Player,
                  -behind - 1.5f);
        PlaceItem(ChooseKind::Animal, std::string(vehicles[(p + 1) % vehicles.size()]), From::Enemy,
                  behind + 1.5f);
        RunFrames(1);
    }

    void StartFight() { GameSet::instance().isFighting = true; }

    // The frame time the game is stepped at from now on (kFrameSeconds unless set): a scripted
    // run's `--fixed-dt` rounds 1/60 s, and the fight follows the frame time bit for bit.
    void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }

    void RunSeconds(float seconds) { runtime_->RunSeconds(seconds, frameSeconds_); }
    void RunFrames(int frames) { runtime_->RunFrames(frames, frameSeconds_); }

    // Runs until the game-over screen has shown or `limit` seconds of game time have passed;
    // the game time it took, or a negative value on the limit.
    float RunUntilGameOver(float limit) {
        const float start = engine::Time::time();
        while (probe_->shows.empty() && engine::Time::time() - start < limit) RunFrames(30);
        return probe_->shows.empty() ? -1.0f : probe_->shows.front().time - start;
    }

    // Every rigid body of the scene, in hierarchy order.
    std::vector<engine::Rigidbody2D*> Bodies() const {
        std::vector<engine::Rigidbody2D*> bodies;
        for (engine::Transform* root : runtime_->scene().roots()) {
            std::vector<engine::Rigidbody2D*> some;
            root->gameObject()->GetComponentsInChildren(some, true);
            bodies.insert(bodies.end(), some.begin(), some.end());
        }
        return bodies;
    }

    // A hash of every body's position and angle and of every live particle's position, bit for
    // bit: the bodies carry the fight, the particles the battle's random draws.
    uint64_t PoseHash() const {
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&hash](float value) {
            uint32_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            for (int i = 0; i < 4; ++i) {
                hash ^= (bits >> (8 * i)) & 0xffu;
                hash *= 1099511628211ull;
            }
        };
        for (const engine::Rigidbody2D* body : Bodies()) {
            mix(body->position().x);
            mix(body->position().y);
            mix(body->rotation());
        }
        for (engine::Transform* root : runtime_->scene().roots()) {
            std::vector<engine::ParticleSystem*> systems;
            root->gameObject()->GetComponentsInChildren(systems, true);
            for (const engine::ParticleSystem* system : systems)
                for (const auto& particle : system->particles()) {
                    mix(particle.position.x);
                    mix(particle.position.y);
                }
        }
        return hash;
    }

    // The number of bodies whose pose is not a finite number.
    int NonFinitePoses() const {
        int bad = 0;
        for (const engine::Rigidbody2D* body : Bodies())
            if (!std::isfinite(body->position().x) || !std::isfinite(body->position().y) ||
                !std::isfinite(body->rotation()))
                ++bad;
        return bad;
    }

private:
    void Fail(const std::string& message) {
        ok_ = false;
        if (error_.empty()) error_ = message;
    }

    // The sandbox's first map, built by the match controller as the in-game screen has it built.
    void BuildFirstMap() {
        GameSet& set = GameSet::instance();
        if (!set.matter || set.matter->allMap.empty()) return Fail("the catalogue has no map");
        set.gameKind = GameKind::SandBox;
        set.nowMapID = set.matter->allMap.front().ID;
        manager()->SetMapState();
        RunFrames(1);
        if (!manager()->nowMap) Fail("the map " + set.nowMapID + " was not built");
    }

    std::unique_ptr<engine::SaveStore> store_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Transform* playerNode_ = nullptr;
    engine::Transform* enemyNode_ = nullptr;
    GameOverProbe* probe_ = nullptr;
    std::unique_ptr<ItemPlacer> placer_;
    float frameSeconds_ = kFrameSeconds;
    bool ok_ = false;
    std::string error_;
};

}  // namespace game::scenario
