#pragma once

#include <initializer_list>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/core/template.h"
#include "engine/physics/box_collider_2d.h"
#include "game/creatures/animal_arrow_car.h"
#include "game/creatures/animal_arrow_car_shoot_more.h"
#include "game/creatures/animal_rock_car.h"
#include "game/creatures/animal_tank.h"
#include "game/fighters/shell.h"
#include "tests/game/fighters/shell_fixture.h"

namespace game::test {

// A target that stands where it is put and only records what hits it.
class TargetDummy : public Animal {
public:
    void FixedUpdate() override {}
    void HitMe(int power) override { hits.push_back(power); }
    std::vector<int> hits;
};

// Vehicles of the four shooting kinds built in code from small templates (hull, art root, wheels,
// fire nodes holding a loaded-projectile sprite, a muzzle effect, and for the catapult and the
// tank a firing clip with a Call event), fighting in the battle scene against stand-in targets.
// Frames are one physics step (0.02 s) long, so every delay lands on a known frame.
class VehicleFixture : public ShellFixture {
protected:
    // Ends one case of a table: the battle stops and what the case placed is removed before the
    // next case starts.
    void EndCase(std::initializer_list<engine::Component*> placed) {
        Set().isFighting = false;
        for (engine::Component* c : placed)
            if (c) runtime->scene().Destroy(c->gameObject());
        Step();
    }
    static constexpr float kFrame = 0.02f;
    static constexpr const char* kCartSound = "Sfx_Bow";
    static constexpr const char* kTankSound = "Sfx_Cannon";

    // The shipped catalogue record each kind is set up from.
    static constexpr const char* kArrowCartID = "ArrowCart";
    static constexpr const char* kRepeaterID = "RepeaterCart";
    static constexpr const char* kCatapultID = "Catapult";
    static constexpr const char* kTankID = "Tank";

    // A fire node under the art, aimed for the vehicle facing Right.
    static nlohmann::json FireNode(const std::string& name, const engine::Vector3& at,
                                   const engine::Vector3& euler) {
        return {{"name", name},
                {"transform",
                 {{"position", {at.x, at.y, at.z}}, {"rotation", {euler.x, euler.y, euler.z}}}},
                {"children",
                 {{{"name", "Loaded"},
                   {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprite_Arrow"}}}}}}}};
    }
    static nlohmann::json Named(const std::string& name, const engine::Vector3& at = {}) {
        return {{"name", name}, {"transform", {{"position", {at.x, at.y, at.z}}}}};
    }

    // The root of a fixture vehicle: `component` (the vehicle's own, with its kind's fields) and
    // what every kind has. `artChildren` go under the mirrored art root.
    static nlohmann::json VehicleRoot(const std::string& name, nlohmann::json component,
                                      nlohmann::json artChildren, nlohmann::json children) {
        component["center"] = ".";
        component["allNode"] = "Art";
        component["body"] = "Hull";
        component["fireEff"] = "FireEff";
        // The catapult's hull heights are its own.
        if (component["type"] != "Animal_RockCar") {
            component["topY"] = 0.6;
            component["bottomY"] = 0.2;
        }
        children.push_back({{"name", "Art"}, {"children", std::move(artChildren)}});
        children.push_back(Named("Hull"));
        children.push_back(
            {{"name", "FireEff"},
             {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}});
        return {{"name", name},
                {"tag", std::string(GameConst::kCreatureTag)},
                {"layer", std::string(GameConst::kLimbTag)},
                {"components",
                 {std::move(component),
                  {{"type", "Rigidbody2D"}, {"mass", 200}, {"freezeRotation", true}},
                  {{"type", "BoxCollider2D"}, {"size", {2.0, 1.2}}, {"offset", {0, 0.6}}}}},
                {"children", std::move(children)}};
    }

    // The two cart wheels, outside the art.
    static nlohmann::json Wheels() {
        return nlohmann::json::array(
            {Named("Roll1", {-0.6f, 0.3f, 0}), Named("Roll2", {0.6f, 0.3f, 0})});
    }
    // The object of the catapult's and tank's firing clip.
    static nlohmann::json Gun() {
        return {{"name", "Gun"},
                {"components",
                 {{{"type", "Animation"}, {"playAutomatically", false}},
                  {{"type", "aniState"}, {"ani", "Gun"}}}}};
    }

    // An arrow launched up and forward (physics shells fly along their -up).
    static engine::Vector3 ArcedUp() { return {0, 0, 120}; }
    // A bullet flying forward (straight shells fly along their -right).
    static engine::Vector3 Straight() { return {0, 180, 0}; }

    nlohmann::json ArrowCarJson(const std::string& shellName = "Shell_Arrow",
                                const engine::Vector3& aim = ArcedUp()) {
        nlohmann::json car = {{"type", "Animal_ArrowCar"}, {"shell", shellName},
                              {"fireAudio", kCartSound},   {"roll_1", "Roll1"},
                              {"roll_2", "Roll2"},         {"fireNode", "Art/FireNode"}};
        return VehicleRoot("TestArrowCar", car,
                           nlohmann::json::array({FireNode("FireNode", {0.9f, 1.0f, 0}, aim)}),
                           Wheels());
    }
    nlohmann::json ShootMoreJson(int nodes = 3) {
        nlohmann::json car = {{"type", "Animal_ArrowCarShootMore"},
                              {"shell", "Shell_Arrow"},
                              {"fireAudio", kCartSound},
                              {"roll_1", "Roll1"},
                              {"roll_2", "Roll2"}};
        nlohmann::json paths = nlohmann::json::array();
        nlohmann::json art = nlohmann::json::array();
        for (int i = 0; i < nodes; ++i) {
            const std::string name = "FireNode" + std::to_string(i);
            art.push_back(
                FireNode(name, {0.9f, 0.8f + 0.2f * static_cast<float>(i), 0}, ArcedUp()));
            paths.push_back("Art/" + name);
        }
        car["fireNode"] = paths;
        return VehicleRoot("TestShootMore", car, art, Wheels());
    }
    nlohmann::json RockCarJson() {
        nlohmann::json car = {{"type", "Animal_RockCar"},
                              {"shell", "Shell_Rock"},
                              {"fireAudio", kCartSound},
                              {"roll_1", "Roll1"},
                              {"roll_2", "Roll2"},
                              {"fireNode", "Art/FireNode"},
                              {"aniS", "Gun"}};
        nlohmann::json children = Wheels();
        children.push_back(Gun());
        return VehicleRoot(
            "TestRockCar", car,
            nlohmann::json::array({FireNode("FireNode", {0.5f, 1.6f, 0}, ArcedUp())}), children);
    }
    nlohmann::json TankJson(int shootNum = 3, float shootCD = 0.3f) {
        nlohmann::json tank = {
            {"type", "Animal_Tank"},      {"shell", "Shell_Grenade"},
            {"fireAudio", kTankSound},    {"allRoll", {"Roll1", "Roll2", "Roll3"}},
            {"fireNode", "Art/FireNode"}, {"aniS", "Gun"},
            {"shootNum", shootNum},       {"shootCD", shootCD}};
        nlohmann::json children = Wheels();
        children.push_back(Named("Roll3", {0, 0.3f, 0}));
        children.push_back(Gun());
        // The tank's gun is turned by its facing, whatever the template says.
        return VehicleRoot("TestTank", tank,
                           nlohmann::json::array({FireNode("FireNode", {1.0f, 1.1f, 0}, {})}),
                           children);
    }

    // A firing clip of `length` seconds whose Call event comes `eventAt` seconds in.
    static std::shared_ptr<engine::AnimationClip> FiringClip(float eventAt, float length = 0.25f) {
        std::string error;
        auto clip = engine::AnimationClip::Parse(
            "TestFire",
            nlohmann::json{{"length", length},
                           {"events", {{{"time", eventAt}, {"function", "Call"}}}}}
                .dump(),
            &error);
        EXPECT_TRUE(clip) << error;
        return clip;
    }

    // `json` made under the side's holder at (x, 0) and set up as the placement code does, with
    // the catalogue record `id`. A firing clip is given to the template's Gun before Init.
    template <class V>
    V* Spawn(const nlohmann::json& json, const std::string& id, From side, float x,
             float clipEventAt = 0) {
        auto tpl = engine::Template::FromJson(json.value("name", "TestVehicle"), json);
        engine::Ref<engine::GameObject> made = runtime->scene().Instantiate(
            *tpl, engine::Vector3(x, 0, 0), engine::Quaternion::Identity(),
            side == From::Player ? playerNode : enemyNode);
        EXPECT_TRUE(made) << json.dump();
        V* vehicle = made ? made->GetComponent<V>() : nullptr;
        EXPECT_NE(vehicle, nullptr);
        if (!vehicle) return nullptr;
        if (engine::Transform* gun = made->transform()->Find("Gun"))
            gun->gameObject()->GetComponent<engine::Animation>()->clip = FiringClip(clipEventAt);
        vehicle->Init(side, id, 1.0f);
        return vehicle;
    }

    // A stationary opponent for side `side` at (x, 0.6), on its side's roster, that projectiles
    // can hit.
    TargetDummy* Dummy(From side, float x) {
        engine::GameObject* go = Block("Dummy", GameConst::kCreatureTag, GameConst::kLimbLayer,
                                       {x, 0.6f, 0}, {0.6f, 1.2f});
        auto* dummy = go->AddComponent<TargetDummy>();
        dummy->from = side;
        dummy->Life = 1000;
        if (side == From::Player)
            manager()->AddPlayer(dummy);
        else
            manager()->AddEnemy(dummy);
        return dummy;
    }

    // One frame of one physics step.
    void Step(int frames = 1) { runtime->RunFrames(frames, kFrame); }

    // The projectiles that exist now and were not seen before; remembers them.
    std::vector<Shell*> NewShells() {
        std::vector<Shell*> fresh;
        for (Shell* shell : runtime->scene().FindObjectsOfType<Shell>()) {
            const bool known = std::any_of(seen_.begin(), seen_.end(),
                                           [shell](const auto& ref) { return ref.get() == shell; });
            if (known) continue;
            seen_.emplace_back(shell);
            fresh.push_back(shell);
        }
        return fresh;
    }

    // How many times the clip `name` started since the recording was last cleared.
    size_t Played(const std::string& name) const {
        return static_cast<size_t>(
            std::count_if(recording->records().begin(), recording->records().end(),
                          [&name](const engine::AudioRecord& r) {
                              return r.kind == engine::AudioRecord::Kind::Play && r.clip == name;
                          }));
    }

    static float AngleBetween(float a, float b) {
        return std::fabs(engine::Mathf::DeltaAngle(a, b));
    }

    static bool NodeShown(const engine::Ref<engine::Transform>& node) {
        return node && node->gameObject()->activeSelf();
    }

    void StartFighting() { Set().isFighting = true; }

private:
    std::vector<engine::Ref<Shell>> seen_;
};

}  // namespace game::test
