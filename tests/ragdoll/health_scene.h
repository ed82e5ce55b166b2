#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ragdoll/health.h"
#include "ragdoll/ragdoll_creature.h"
#include "ragdoll/weapon.h"
#include "tests/ragdoll/ragdoll_scene.h"

namespace ragdoll::test {

// A weapon for the tests: a plain component that may remove its own object when it touches
// something, as the kit's bullet does.
class TestWeapon : public engine::Component, public IWeapon {
public:
    WeaponType type = WeaponType::Bullet;
    int damage = 25;
    bool destroyOnContact = false;
    int contacts = 0;

    WeaponType GetWeaponType() override { return type; }
    void SetWeaponType(WeaponType weaponType) override { type = weaponType; }
    int GetDamage() override { return damage; }
    void SetDamage(int value) override { damage = value; }

    void OnCollisionEnter2D(const engine::Collision2D&) override {
        ++contacts;
        if (destroyOnContact) engine::Destroy(gameObject());
    }
};

// A floating three-limb dummy (chest, an arm on its left and a leg, each its own colour; arm and
// leg hinged to the chest) and projectiles to throw at it, in a headless scene with the real
// physics world.
class HealthScene : public RagdollScene {
public:
    static constexpr float kProjectileSpeed = 10;

    struct Dummy {
        engine::GameObject* root = nullptr;
        RagdollCreature* creature = nullptr;
        Health* health = nullptr;
        RagdollLimb* chest = nullptr;
        RagdollLimb* arm = nullptr;
        RagdollLimb* leg = nullptr;
        std::vector<RagdollLimb*> limbs() const { return {chest, arm, leg}; }
    };

    HealthScene() {
        scene().SetTemplateResolver(
            [this](const std::string& name) -> std::shared_ptr<const engine::Template> {
                auto it = templates.find(name);
                return it == templates.end() ? nullptr : it->second;
            });
    }

    // A dummy at `at`; `health` < 0 leaves out the Health component.
    Dummy MakeDummy(engine::Vector2 at = {0, 0}, int health = 30) {
        Dummy d;
        d.root = scene().CreateGameObject("Dummy");
        d.root->transform()->SetPosition({at.x, at.y, 0});
        d.chest =
            ColouredLimb("Chest", at, {0.4f, 0.6f}, d.root->transform(), engine::Color(1, 0, 0, 1));
        d.arm = ColouredLimb("Arm", {at.x - 0.45f, at.y + 0.2f}, {0.3f, 0.1f}, d.chest->transform(),
                             engine::Color(0, 1, 0, 1));
        d.leg = ColouredLimb("Leg", {at.x, at.y - 0.55f}, {0.1f, 0.4f}, d.chest->transform(),
                             engine::Color(0, 0, 1, 1));
        d.chest->isCenterOfRagdoll = true;
        for (RagdollLimb* hinged : {d.arm, d.leg})
            hinged->gameObject()->AddComponent<engine::HingeJoint2D>()->SetConnectedBody(
                d.chest->rigidbody.get());
        if (health >= 0) {
            d.health = d.root->AddComponent<Health>();
            d.health->health = health;
        }
        d.creature = d.root->AddComponent<RagdollCreature>();
        // Dead dummies stay limp: nothing switches their muscles back on.
        d.creature->deactivateMusclesInAir = false;
        return d;
    }

    // A small projectile carrying a test weapon, parked far away until it is launched. A box,
    // made before its target, is the first side of their contact, so it hears the contact before
    // the limb does; a ball always hears it after a box limb.
    TestWeapon* Projectile(WeaponType type, int damage, bool destroyOnContact = true,
                           bool box = false) {
        engine::GameObject* go = scene().CreateGameObject("Projectile");
        go->transform()->SetPosition({100, 100 + 2.0f * float(projectiles_++), 0});
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        if (box) {
            go->AddComponent<engine::BoxCollider2D>()->SetSize({0.1f, 0.1f});
        } else {
            go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.05f);
        }
        body->SetMass(0.05f);
        auto* weapon = go->AddComponent<TestWeapon>();
        weapon->type = type;
        weapon->damage = damage;
        weapon->destroyOnContact = destroyOnContact;
        return weapon;
    }

    // Puts the projectile 1.5 units left of `target`, flying at it.
    void Launch(TestWeapon* weapon, RagdollLimb* target) {
        const engine::Vector3 p = target->transform()->position();
        weapon->transform()->SetPosition({p.x - 1.5f, p.y, 0});
        weapon->GetComponent<engine::Rigidbody2D>()->SetVelocity({kProjectileSpeed, 0});
    }

    // Launches and runs frames until the projectile has touched something (at most a second).
    void Hit(TestWeapon* projectile, RagdollLimb* target) {
        engine::Ref<TestWeapon> weapon(projectile);
        Launch(projectile, target);
        for (int i = 0; i < 50 && weapon && weapon->contacts == 0; ++i) Frames(1);
        Frames(1);  // let the frame that destroyed it end
    }
    void Hit(RagdollLimb* target, WeaponType type, int damage, bool destroyOnContact = true) {
        Hit(Projectile(type, damage, destroyOnContact), target);
    }

    // A template from JSON, known to the scene's template resolver by `name`.
    void AddTemplate(const std::string& name, const std::string& json) {
        std::string error;
        auto tpl = engine::Template::Parse(name, json, &error);
        if (!tpl) throw std::runtime_error("bad test template " + name + ": " + error);
        templates[name] = tpl;
    }

    std::map<std::string, std::shared_ptr<const engine::Template>> templates;

private:
    int projectiles_ = 0;

    RagdollLimb* ColouredLimb(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                              engine::Transform* parent, const engine::Color& color) {
        RagdollLimb* limb = Limb(name, at, parent, 0, size);
        limb->gameObject()->AddComponent<engine::SpriteRenderer>()->color = color;
        return limb;
    }
};

}  // namespace ragdoll::test
