#include <cmath>
#include <string>
#include <vector>

#include "game/fighters/shell.h"
#include "game/fighters/weapon_hot.h"
#include "game/fighters/weapon_hot_shut_num.h"
#include "tests/game/fighters/weapon_fixture.h"

namespace game::test {
namespace {

struct GunCase {
    const char* id;
    // Straight projectiles fly along their own -right axis, physics projectiles launch along -up.
    bool straight;
};

// The ids serve twice: as catalogue ids for Equip and as the suffix of the parameterised test
// names.
const GunCase kGuns[] = {
    {"Pistol", true}, {"Rifle", true}, {"Shotgun", true}, {"Bow", false}, {"Rocket", true}};

class WeaponHotTest : public WeaponFixture {
protected:
    // The projectile template and muzzle of a gun of either class.
    static std::string ShellOf(Weapon_F* weapon) {
        // Each gun class has its own shell and fireNode fields, so both are tried in turn. A
        // weapon of neither class yields an empty name here and a null muzzle below.
        if (auto* gun = dynamic_cast<Weapon_Hot*>(weapon)) return gun->shell;
        if (auto* burst = dynamic_cast<Weapon_Hot_ShutNum*>(weapon)) return burst->shell;
        return {};
    }
    static engine::Transform* MuzzleOf(Weapon_F* weapon) {
        if (auto* gun = dynamic_cast<Weapon_Hot*>(weapon)) return gun->fireNode.get();
        if (auto* burst = dynamic_cast<Weapon_Hot_ShutNum*>(weapon)) return burst->fireNode.get();
        return nullptr;
    }
    std::vector<Shell*> ShellsAtRoot() {
        std::vector<Shell*> out;
        // Only a Shell on a root object itself is found, so a projectile parented under a fighter
        // would count as no shot. Shells already marked for destruction are left out.
        for (engine::Transform* root : runtime->scene().roots())
            if (Shell* shell = root->gameObject()->GetComponent<Shell>())
                if (!root->gameObject()->IsBeingDestroyed()) out.push_back(shell);
        return out;
    }
};

TEST_F(WeaponHotTest, EveryGunFiresOneProjectileOfItsHoldersSideFromTheMuzzle) {
    for (From side : {From::Player, From::Enemy}) {
        for (const GunCase& gun : kGuns) {
            SCOPED_TRACE(std::string(gun.id) + (side == From::Player ? " Player" : " Enemy"));
            People* holder = SpawnFighter("Soldier", side, side == From::Player ? -3 : 3);
            ASSERT_TRUE(holder);
            Weapon_F* weapon = Equip(holder, gun.id);
            ASSERT_TRUE(weapon);
            const std::string shell = ShellOf(weapon);
            ASSERT_FALSE(shell.empty());
            StandInShell(shell);
            engine::Transform* muzzle = MuzzleOf(weapon);
            ASSERT_TRUE(muzzle);
            // No time runs between these calls and the scan, so the shot has to appear within
            // SetAtk itself, and the shell is still where it was made when its position is
            // compared with the muzzle.
            weapon->SetAtk(true);
            weapon->SetAtk(false);
            std::vector<Shell*> shot = ShellsAtRoot();
            ASSERT_EQ(shot.size(), 1u);
            EXPECT_EQ(shot[0]->from, side);
            EXPECT_EQ(shot[0]->power, holder->weaponConfig->Power);
            // Only x and y are compared; a difference in depth does not matter.
            const engine::Vector3 d = shot[0]->transform()->position() - muzzle->position();
            EXPECT_NEAR(std::hypot(d.x, d.y), 0, 1e-4);
            // Removed at once, not at the end of a frame, so that the next gun's scan finds its
            // own shell alone.
            runtime->scene().DestroyImmediate(shot[0]->gameObject());
            runtime->scene().DestroyImmediate(holder->gameObject());
        }
    }
}

TEST_F(WeaponHotTest, ShotWithoutAProjectileTemplateMakesNothing) {
    People* holder = SpawnFighter("Soldier", From::Player, 0);
    auto* gun = dynamic_cast<Weapon_Hot*>(Equip(holder, "Pistol"));
    ASSERT_TRUE(gun);
    gun->shell = "No_Such_Shell";
    gun->SetAtk(true);
    EXPECT_TRUE(ShellsAtRoot().empty());
}

class WeaponHotAimTest : public WeaponHotTest, public ::testing::WithParamInterface<GunCase> {};

// In the shooting pose of the real clips, facing either way, the projectile leaves the barrel
// toward the opponent.
TEST_P(WeaponHotAimTest, ShotInTheShootingPoseLeavesTowardTheOpponent) {
    const GunCase& gun = GetParam();
    People* player = SpawnFighter("Soldier", From::Player, -3);
    People* enemy = SpawnFighter("Soldier", From::Enemy, 3);
    ASSERT_TRUE(player && enemy);
    for (People* fighter : {player, enemy}) {
        Weapon_F* weapon = Equip(fighter, gun.id);
        ASSERT_TRUE(weapon);
        StandInShell(ShellOf(weapon));
    }
    RunSeconds(0.5f);
    PlayAttack(player);
    PlayAttack(enemy);
    RunSeconds(1.0f);
    std::vector<Shell*> shot = ShellsAtRoot();
    // One shell per fighter: a missing shot fails here, and so does a second one within the
    // second.
    ASSERT_EQ(shot.size(), 2u);
    for (Shell* shell : shot) {
        SCOPED_TRACE(shell->from == From::Player ? "Player" : "Enemy");
        // The axis is negated below to get the flight direction. For a Player's straight shell
        // with right() at (-1, 0), flight is (1, 0) and the product with toward is 1; an Enemy's
        // mirrored shell gives (-1, 0) times -1, again 1.
        const engine::Vector3 axis =
            gun.straight ? shell->transform()->right() : shell->transform()->up();
        const engine::Vector2 flight(-axis.x, -axis.y);
        const float toward = shell->from == From::Player ? 1.0f : -1.0f;
        // Ahead, and close to level (within about 25 degrees).
        EXPECT_GT(flight.x * toward, 0.9f);
    }
}

// With the real projectiles, a Player and an Enemy that shoot at each other from the gun's reach
// both hit.
TEST_P(WeaponHotAimTest, PlayerAndEnemyShootingAtEachOtherFromReachBothHit) {
    const GunCase& gun = GetParam();
    // The fighters stand exactly one AtkRange apart, centred on zero: a range of 8 would put them
    // at -4 and 4.
    const float reach = Set().matter->GetWeapon(gun.id)->AtkRange;
    People* player = SpawnFighter("Soldier", From::Player, -reach / 2);
    People* enemy = SpawnFighter("Soldier", From::Enemy, reach / 2);
    ASSERT_TRUE(player && enemy);
    for (People* fighter : {player, enemy}) {
        ASSERT_TRUE(Equip(fighter, gun.id));
        // A high, known Life keeps the fighter that is hit first from dying before its own shot,
        // and any drop below it proves a hit.
        fighter->Life = 10000;
    }
    RunSeconds(0.5f);
    PlayAttack(player);
    PlayAttack(enemy);
    RunSeconds(2.0f);
    EXPECT_LT(enemy->Life, 10000) << "the player's shot missed";
    EXPECT_LT(player->Life, 10000) << "the enemy's shot missed";
}

// GoogleTest needs unique alphanumeric suffixes, so a gun id used here may hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Guns, WeaponHotAimTest, ::testing::ValuesIn(kGuns),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace game::test
