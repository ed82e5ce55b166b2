#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/mathf.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/core/ani_state.h"
#include "game/creatures/animal_arrow_car.h"
#include "game/creatures/animal_arrow_car_shoot_more.h"
#include "game/creatures/animal_dragon.h"
#include "game/creatures/animal_rock_car.h"
#include "game/creatures/animal_tank.h"
#include "game/creatures/mo_to.h"
#include "game/creatures/shooting_vehicle.h"
#include "game/fighters/animal.h"
#include "game/fighters/item_placer.h"
#include "game/fighters/shell.h"
#include "tests/game/fighters/battle_fixture.h"
#include "tests/ragdoll/offscreen.h"

namespace game::test {
namespace {

std::vector<std::string> Creatures() {
    return {GameConst::kCreatureIDs.begin(), GameConst::kCreatureIDs.end()};
}
std::vector<std::string> Vehicles() {
    return {GameConst::kVehicleIDs.begin(), GameConst::kVehicleIDs.end()};
}
std::vector<std::string> Everything() {
    std::vector<std::string> all = Creatures();
    for (const std::string& id : Vehicles()) all.push_back(id);
    return all;
}
bool Rideable(const std::string& id) {
    for (const char* r : {"Horse", "Elephant", "Dino", "Dragon", "Motorbike"})
        if (id == r) return true;
    return false;
}

float Height(const engine::Transform* t) {
    return t->position().y;
}

// The shipped creature and vehicle templates, placed as a tap places them, on the sandbox's first
// map with the real physics.
class CreatureTemplateTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        placer = std::make_unique<ItemPlacer>(playerNode, enemyNode);
    }

    Animal* Place(const std::string& id, From side, float x, float y = 1.5f) {
        engine::GameObject* made =
            placer->Place(ChooseKind::Animal, id, side, engine::Vector3(x, y, 0));
        EXPECT_NE(made, nullptr) << id;
        Animal* animal = made ? made->GetComponent<Animal>() : nullptr;
        EXPECT_NE(animal, nullptr) << id;
        return animal;
    }

    const AnimalConfig& Record(const std::string& id) { return *Set().matter->GetAnimal(id); }

    static engine::Collider2D* Collider(Animal* animal) {
        return animal->gameObject()->GetComponent<engine::Collider2D>();
    }
    static engine::Transform* Part(Animal* animal, const std::string& path) {
        engine::Transform* part = animal->transform()->Find(path);
        EXPECT_NE(part, nullptr) << animal->gameObject()->name() << " " << path;
        return part;
    }
    static engine::Transform* Limb(People* fighter, std::string_view name) {
        return fighter->transform()->Find(std::string(name));
    }

    void Remove(engine::Component* unit) {
        if (unit) runtime->scene().Destroy(unit->gameObject());
        RunFrames(1);
    }

    // Whether a unit's set-up put it on its side's roster (the set-up of a kind is its code's).
    bool OnRoster(Animal* animal) {
        const auto& roster =
            animal->from == From::Player ? manager()->allPlayer : manager()->allEnemy;
        for (const auto& member : roster)
            if (member.get() && member->AsPeople() == animal) return true;
        return false;
    }

    std::unique_ptr<ItemPlacer> placer;
};

// From just above the ground (where a tap on the field places it), from a level's stored height
// and from higher up, every creature and vehicle of both sides comes to rest standing on the map's
// ground within 2 s, upright, with its one collider on the root.
TEST_F(CreatureTemplateTest, EveryOneComesToRestUprightOnTheGround) {
    struct Placed {
        std::string id;
        float from;
        Animal* animal;
    };
    std::vector<Placed> placed;
    const std::vector<std::string> all = Everything();
    for (float y : {0.1f, 1.5f, 3.0f})
        for (size_t i = 0; i < all.size(); ++i)
            for (From side : {From::Player, From::Enemy}) {
                const float x = -11.0f + 1.65f * static_cast<float>(i);
                placed.push_back({all[i], y, Place(all[i], side, x, y)});
            }
    RunSeconds(2);
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.id + " placed at y " + std::to_string(p.from));
        ASSERT_NE(p.animal, nullptr);
        std::vector<engine::Collider2D*> colliders;
        p.animal->gameObject()->GetComponents(colliders);
        ASSERT_EQ(colliders.size(), 1u);
        const engine::Rect box = colliders[0]->bounds();
        EXPECT_NEAR(box.yMin(), 0, 0.03) << "resting on the ground's top";
        const float tilt = engine::Mathf::DeltaAngle(0, p.animal->transform()->eulerAngles().z);
        EXPECT_NEAR(tilt, 0, 0.01);
        ASSERT_NE(p.animal->center.get(), nullptr);
        EXPECT_LT(p.animal->center->velocity().Magnitude(), 0.05f);
    }
}

// A fighter of the unit's side that stands where the unit is mounts it through its own mount step
// (with the battle not yet running) exactly when the unit is rideable, and sits on it: held at
// the seat, upright, over the saddle, its legs off the ground.
TEST_F(CreatureTemplateTest, AFighterOfItsSideSitsOnEveryRideableOne) {
    for (const std::string& id : Everything()) {
        if (id == "Motorbike") continue;  // below: it mounts once its own set-up is in
        SCOPED_TRACE(id);
        Animal* animal = Place(id, From::Player, -4, 0.5f);
        ASSERT_NE(animal, nullptr);
        RunSeconds(0.5f);
        People* rider = SpawnFighter("Soldier", From::Player, -4);
        ASSERT_NE(rider, nullptr);
        RunSeconds(2);
        if (!Rideable(id)) {
            EXPECT_EQ(rider->riding.get(), nullptr);
            Remove(rider);
            Remove(animal);
            continue;
        }
        ASSERT_EQ(rider->riding.get(), animal);
        engine::DistanceJoint2D* seat = animal->sitJoint.get();
        ASSERT_NE(seat, nullptr);
        EXPECT_TRUE(seat->enabled());
        EXPECT_EQ(seat->connectedBody(), rider->center.get());
        const engine::Vector2 anchor =
            animal->transform()->TransformPoint(engine::Vector3(seat->anchor())).xy();
        const engine::Vector2 chest = rider->CenterPosition();
        EXPECT_NEAR(engine::Vector2::Distance(anchor, chest), 0.1f, 0.05f);
        EXPECT_LT(chest.y, anchor.y) << "hanging under the seat's anchor";
        const engine::Vector3 hip = Limb(rider, GameConst::kTorsoName3)->position();
        EXPECT_GT(chest.y - hip.y, 0.3f) << "sitting upright";
        EXPECT_NEAR(hip.x, animal->transform()->position().x, 0.35f) << "over the saddle";
        for (const char* shin : {"Shin_L", "Shin_R"})
            EXPECT_GT(Height(Limb(rider, shin)) - 0.25f, 0.05f) << shin << " off the ground";
        const engine::Rect box = Collider(animal)->bounds();
        EXPECT_GT(hip.y, box.yMin() + 0.7f) << "up on its back";
        Remove(rider);
        Remove(animal);
    }
}

// The motorbike is ridden the same way, once its set-up puts it on its side's roster, which is
// what a fighter's mount step looks at first.
TEST_F(CreatureTemplateTest, AFighterOfItsSideSitsOnTheMotorbike) {
    Animal* bike = Place("Motorbike", From::Player, -4, 0.5f);
    ASSERT_NE(bike, nullptr);
    ASSERT_TRUE(OnRoster(bike)) << "the motorbike's set-up joins its side's roster";
    RunSeconds(0.5f);
    People* rider = SpawnFighter("Soldier", From::Player, -4);
    ASSERT_NE(rider, nullptr);
    RunSeconds(2);
    ASSERT_EQ(rider->riding.get(), bike);
    const engine::Vector2 chest = rider->CenterPosition();
    const engine::DistanceJoint2D* seat = bike->sitJoint.get();
    const engine::Vector2 anchor =
        bike->transform()->TransformPoint(engine::Vector3(seat->anchor())).xy();
    EXPECT_NEAR(engine::Vector2::Distance(anchor, chest), 0.1f, 0.05f);
    const engine::Vector3 hip = Limb(rider, GameConst::kTorsoName3)->position();
    EXPECT_GT(chest.y - hip.y, 0.3f);
    EXPECT_NEAR(hip.x, bike->transform()->position().x, 0.35f);
    for (const char* shin : {"Shin_L", "Shin_R"})
        EXPECT_GT(Height(Limb(rider, shin)) - 0.25f, 0.05f) << shin;
}

// The shooting vehicles' fire nodes, facing right, launch their projectiles for the vehicle's side
// (at the firing clip's event for the catapult and the tanks) so that a shot hits an opponent
// standing where the vehicle stops to fire, also one at half that distance for the flat shooters,
// and an unobstructed shot comes down a little beyond the attack range, not across the map.
class VehicleShotTest : public CreatureTemplateTest {
protected:
    // The vehicle's fire nodes, in order.
    static std::vector<engine::Transform*> FireNodes(Animal* vehicle) {
        std::vector<engine::Transform*> nodes;
        if (auto* v = dynamic_cast<Animal_ArrowCar*>(vehicle)) nodes.push_back(v->fireNode.get());
        if (auto* v = dynamic_cast<Animal_ArrowCarShootMore*>(vehicle))
            for (const auto& node : v->fireNode) nodes.push_back(node.get());
        if (auto* v = dynamic_cast<Animal_RockCar*>(vehicle)) nodes.push_back(v->fireNode.get());
        if (auto* v = dynamic_cast<Animal_Tank*>(vehicle)) nodes.push_back(v->fireNode.get());
        return nodes;
    }

    // One projectile from `node`, made at its pose when the vehicle lets go: at once, or at the
    // firing clip's event for the kinds that throw by animation. Null when nothing was launched.
    // This measures the templates' aim only (node pose, projectile, firing clip timing): the shot
    // is made here, as the vehicle makes it, not by the vehicle's own step, whose launch (facing,
    // power, side, hidden node) the vehicle tests cover.
    engine::Ref<engine::GameObject> Fire(ShootingVehicle* vehicle, engine::Transform* node,
                                         const std::string& id) {
        auto tpl = ResourceManager::Instance()->LoadRes<engine::Template>(vehicle->shell);
        EXPECT_TRUE(tpl) << vehicle->shell;
        if (!tpl) return {};
        engine::Ref<engine::GameObject> shot;
        const int power = Record(id).power;
        const From side = vehicle->from;
        auto launch = [&, power, side] {
            shot = runtime->scene().Instantiate(*tpl, node->position(), node->rotation());
            if (Shell* shell = shot ? shot->GetComponent<Shell>() : nullptr)
                shell->Init(power, side);
        };
        aniState* relay = vehicle->aniS.get();
        engine::Animation* clip = relay ? relay->ani.get() : nullptr;
        if (clip) {
            relay->AniCall = launch;
            EXPECT_TRUE(clip->Play());
            for (int frame = 0; frame < 120 && !shot; ++frame) RunFrames(1);
        } else {
            launch();
        }
        EXPECT_TRUE(shot) << "nothing launched";
        return shot;
    }

    // Where an unobstructed shot ends: where it burst, or where it lies stuck.
    float LandingX(engine::Ref<engine::GameObject> shot) {
        float x = shot ? shot->transform()->position().x : 0;
        for (int frame = 0; frame < 60 * 6 && shot; ++frame) {
            x = shot->transform()->position().x;
            RunFrames(1);
        }
        return x;
    }
};

TEST_F(VehicleShotTest, ShotsFacingRightHitAtTheAttackRangeAndLandJustBeyondIt) {
    for (const std::string& id : Vehicles()) {
        if (id == "Motorbike") continue;
        SCOPED_TRACE(id);
        auto* vehicle = dynamic_cast<ShootingVehicle*>(Place(id, From::Player, -10, 0.3f));
        ASSERT_NE(vehicle, nullptr);
        RunSeconds(1);
        const float range = Record(id).atkRange;
        const bool lobs = id == "Catapult";
        const std::vector<engine::Transform*> nodes = FireNodes(vehicle);
        ASSERT_FALSE(nodes.empty());
        for (size_t n = 0; n < nodes.size(); ++n) {
            SCOPED_TRACE("fire node " + std::to_string(n));
            ASSERT_NE(nodes[n], nullptr);
            // Where the vehicle stops: its centre `range` from a standing fighter's chest.
            const float x0 = vehicle->CenterPosition().x;
            const From other = vehicle->from == From::Player ? From::Enemy : From::Player;
            for (float share : lobs ? std::vector<float>{1.0f} : std::vector<float>{1.0f, 0.5f}) {
                People* target = SpawnFighter("Soldier", other, x0);
                ASSERT_NE(target, nullptr);
                RunFrames(1);
                const float dy = target->CenterPosition().y - vehicle->CenterPosition().y;
                const float stop = std::sqrt(range * range - dy * dy);
                Remove(target);
                target = SpawnFighter("Soldier", other, x0 + stop * share);
                RunSeconds(0.5f);
                const int life = target->Life;
                Fire(vehicle, nodes[n], id);
                RunSeconds(2.5f);
                EXPECT_LT(target->Life, life) << "standing " << stop * share << " m ahead";
                Remove(target);
            }
            const float landed = LandingX(Fire(vehicle, nodes[n], id)) - x0;
            EXPECT_GT(landed, range) << "came down " << landed << " m ahead";
            EXPECT_LT(landed, range + 3.5f) << "came down " << landed << " m ahead";
        }
        Remove(vehicle);
    }
}

// The creatures' animation: walking swings the legs, the attack clip's event lands the blow on an
// opponent in range, and dying sinks the body toward the ground.
TEST_F(CreatureTemplateTest, CreaturesWalkOnSwingingLegs) {
    for (const std::string& id : Creatures()) {
        SCOPED_TRACE(id);
        Animal* animal = Place(id, From::Player, -9, 0.5f);
        People* far = SpawnFighter("Soldier", From::Enemy, 10);
        RunSeconds(0.5f);
        Set().isFighting = true;
        engine::Transform* leg = Part(animal, "Art/Body/Leg_FrontNear");
        const float x0 = animal->transform()->position().x;
        float low = 1e9f, high = -1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            const float a = engine::Mathf::DeltaAngle(0, leg->localEulerAngles().z);
            low = std::min(low, a);
            high = std::max(high, a);
        }
        EXPECT_GT(high - low, 30) << "the leg swings while it walks";
        EXPECT_GT(animal->transform()->position().x, x0 + 0.5f) << "it walked";
        Set().isFighting = false;
        Remove(far);
        Remove(animal);
    }
}

TEST_F(CreatureTemplateTest, CreaturesBiteAnOpponentInRangeThroughTheirAttackClip) {
    for (const std::string& id : Creatures()) {
        // The dragon's blow is its own kind's code.
        if (id == "Dragon") continue;
        SCOPED_TRACE(id);
        Animal* animal = Place(id, From::Player, -3, 0.5f);
        RunSeconds(0.5f);
        People* target = SpawnFighter("Soldier", From::Enemy, -3 + 2.5f);
        RunSeconds(0.2f);
        const float dy = target->CenterPosition().y - animal->CenterPosition().y;
        const float reach =
            std::sqrt(std::max(0.0f, animal->atkRange * animal->atkRange - dy * dy));
        EXPECT_GT(reach, 0.5f) << "a creature reaches a standing fighter's chest";
        const int life = target->Life;
        Set().isFighting = true;
        RunSeconds(3);
        EXPECT_LE(target->Life, life - animal->power) << "at least one blow landed";
        Set().isFighting = false;
        Remove(target);
        Remove(animal);
    }
}

TEST_F(CreatureTemplateTest, ADeadCreatureSinksToTheGround) {
    for (const std::string& id : Creatures()) {
        SCOPED_TRACE(id);
        Animal* animal = Place(id, From::Player, -3, 0.5f);
        RunSeconds(1);
        engine::Transform* body = Part(animal, "Art/Body");
        const float standing = Height(body);
        animal->HitMe(animal->Life);
        ASSERT_TRUE(animal->isDie);
        RunSeconds(1.2f);
        EXPECT_LT(Height(body), standing - 0.35f);
        EXPECT_GT(Height(body), 0.1f) << "not through the ground";
        Remove(animal);
    }
}

// The dragon's breath waits, not playing, just before its mouth on the side it faces.
TEST_F(CreatureTemplateTest, TheDragonsBreathSitsBeforeItsMouth) {
    for (From side : {From::Player, From::Enemy}) {
        auto* dragon = dynamic_cast<Animal_Dragon*>(Place("Dragon", side, 0, 0.5f));
        ASSERT_NE(dragon, nullptr);
        RunSeconds(0.5f);
        ASSERT_TRUE(dragon->Eff);
        EXPECT_FALSE(dragon->Eff->isPlaying());
        const engine::Vector3 at = dragon->Eff->transform()->position();
        const float ahead =
            (at.x - dragon->transform()->position().x) * (side == From::Player ? 1.0f : -1.0f);
        EXPECT_GT(ahead, 0.9f);
        EXPECT_GT(at.y, 1.0f);
        EXPECT_LT(at.y, 2.2f);
        Remove(dragon);
    }
}

// Pictures of the field at 1280x720 for a look, written to the test output folder.
class LineUpScreenshot : public CreatureTemplateTest {
protected:
    struct Slot {
        std::string id;
        From side;
        float x;
    };

    void SetUp() override {
        CreatureTemplateTest::SetUp();
        std::string error;
        ASSERT_TRUE(ragdoll::test::OpenOffscreen(runtime->scene(), 1280, 720, &error)) << error;
        ragdoll::test::DrawOnlyForScreenshots(runtime->scene());
        // The field alone: the screens' canvas (the main page the game opens with) is put away.
        engine::GameObject* canvas = runtime->scene().Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        canvas->SetActive(false);
    }

    // The units at their places, a Knight of their side on each rideable one, seen by the field
    // camera `size` metres high (half of it), the ground along the bottom.
    void Shoot(const std::vector<Slot>& slots, float size, const std::string& name) {
        std::vector<Animal*> units;
        for (const Slot& slot : slots) units.push_back(Place(slot.id, slot.side, slot.x, 0.5f));
        RunSeconds(0.5f);
        for (Animal* unit : units)
            if (unit && unit->CanRide) SpawnFighter("Knight", unit->from, slot_x(unit));
        RunSeconds(2);
        engine::Camera* camera = manager()->mainCam.get();
        ASSERT_NE(camera, nullptr);
        camera->orthographicSize = size;
        camera->transform()->SetPosition(engine::Vector3(0, size - 1.9f, -10));
        const std::filesystem::path folder =
            std::filesystem::path(BRAWLSAND_BINARY_DIR) / "test-output" / "creatures";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        std::string error;
        ASSERT_TRUE(ragdoll::test::Screenshot(runtime->scene(), path, &error)) << error;
        RunFrames(1);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }

    static float slot_x(Animal* unit) { return unit->transform()->position().x; }

    // Places side by side from `left`, each `widths[i]` metres wide.
    static std::vector<Slot> Row(const std::vector<std::string>& ids, From side, float left,
                                 const std::vector<float>& widths, float gap) {
        std::vector<Slot> out;
        float x = left;
        for (size_t i = 0; i < ids.size(); ++i) {
            out.push_back({ids[i], side, x + widths[i] / 2});
            x += widths[i] + gap;
        }
        return out;
    }
};

const std::vector<float> kCreatureWidths = {1.4f, 1.7f, 1.9f, 2.2f, 2.4f, 2.6f, 2.6f};
const std::vector<float> kVehicleWidths = {2.0f, 2.3f, 2.1f, 2.6f, 2.8f, 2.2f, 1.6f};

// All fourteen: the creatures for the Player on the left (facing right, the rideable ones
// ridden), the vehicles for the Enemy on the right.
TEST_F(LineUpScreenshot, AllFourteenOnBothSides) {
    // The field is 24 m wide: they overlap a little to fit.
    std::vector<Slot> slots = Row(Creatures(), From::Player, -12.0f, kCreatureWidths, -0.6f);
    for (const Slot& slot : Row(Vehicles(), From::Enemy, -0.4f, kVehicleWidths, -0.6f))
        slots.push_back(slot);
    Shoot(slots, 8, "creatures_and_vehicles");
}

// The creatures and the vehicles at the game's own zoom.
TEST_F(LineUpScreenshot, CreaturesAtTheGamesZoom) {
    Shoot(Row(Creatures(), From::Player, -8.6f, kCreatureWidths, 0.3f), 5, "creatures");
}

TEST_F(LineUpScreenshot, VehiclesAtTheGamesZoom) {
    Shoot(Row(Vehicles(), From::Player, -8.6f, kVehicleWidths, 0.3f), 5, "vehicles");
}

}  // namespace
}  // namespace game::test
