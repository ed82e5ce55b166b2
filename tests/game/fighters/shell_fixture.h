#pragma once

#include <string>

#include "engine/core/quaternion.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/game_const.h"
#include "game/core/map.h"
#include "game/fighters/animal.h"
#include "game/fighters/body.h"
#include "game/fighters/boom.h"
#include "game/fighters/shell.h"
#include "game/fighters/shield.h"
#include "tests/game/fighters/battle_fixture.h"

namespace game::test {

// A bomb that only counts how often it is set off.
class CountingBoom : public Boom {
public:
    void BoomSelf() override { ++booms; }
    int booms = 0;
};

// A creature that only counts what hits it.
class StandInAnimal : public Animal {
public:
    void HitMe(int power) override {
        ++hits;
        taken += power;
    }
    int hits = 0;
    int taken = 0;
};

// Projectiles fired from the shipped templates into the battle scene, and simple targets.
class ShellFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The map just built is the one being played, as a match start makes it.
        if (!manager()->nowMap) manager()->nowMap.Reset(FindOne<Map>());
    }

    // The template `name` at the scene root, placed as a muzzle places it, then started.
    template <class T = Shell>
    T* Fire(const std::string& name, const engine::Vector3& at, const engine::Quaternion& rotation,
            From side, int power = 10) {
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(name);
        EXPECT_TRUE(tpl) << name;
        if (!tpl) return nullptr;
        engine::Ref<engine::GameObject> made = runtime->scene().Instantiate(*tpl, at, rotation);
        T* shell = made ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(shell, nullptr) << name;
        if (shell) shell->Init(power, side);
        return shell;
    }

    // The rotation of a straight projectile that flies along +x (toward the Enemy side) or -x.
    static engine::Quaternion Toward(float directionX) {
        return directionX > 0 ? engine::Quaternion::Euler(0, 180, 0)
                              : engine::Quaternion::Identity();
    }

    // A box collider with `tag` on `layer` at `at`, resting (no body of its own).
    engine::GameObject* Block(const std::string& name, std::string_view tag, int layer,
                              const engine::Vector3& at, const engine::Vector2& size,
                              bool trigger = false) {
        engine::GameObject* go = runtime->scene().CreateGameObject(name);
        go->SetTag(std::string(tag));
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    template <class T>
    T* FindOne() {
        return runtime->scene().FindObjectOfType<T>();
    }
    size_t Count(std::string_view name) { return runtime->scene().FindAllByName(name).size(); }

    static float Distance(const engine::Vector3& a, const engine::Vector3& b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
};

}  // namespace game::test
