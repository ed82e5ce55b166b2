/*
 * Makes the fighter, weapon, projectile and bomb types known to the engine's registry, along with
 * the members that can be reached by name. One public function runs a helper for each group, and
 * each chain of calls gives a type, its base where it has one, and then its fields or methods. A
 * subclass lists just what it adds, and a base is registered ahead of the types that name it.
 */
#include "game/fighters/register_fighters.h"

#include "engine/core/type_builder.h"
#include "game/fighters/animal.h"
#include "game/fighters/body.h"
#include "game/fighters/boom.h"
#include "game/fighters/boom_fly.h"
#include "game/fighters/boom_gas.h"
#include "game/fighters/boom_on_body.h"
#include "game/fighters/cloth_part_on_people.h"
#include "game/fighters/drop_item.h"
#include "game/fighters/fly_bag.h"
#include "game/fighters/people.h"
#include "game/fighters/people_toilet.h"
#include "game/fighters/shell.h"
#include "game/fighters/shell_arrow.h"
#include "game/fighters/shell_boom.h"
#include "game/fighters/shell_rock.h"
#include "game/fighters/shell_rpg.h"
#include "game/fighters/shield.h"
#include "game/fighters/weapon_cold.h"
#include "game/fighters/weapon_f.h"
#include "game/fighters/weapon_fire.h"
#include "game/fighters/weapon_hot.h"
#include "game/fighters/weapon_hot_shut_num.h"

namespace game {

namespace {

void RegisterEnums() {
    using engine::RegisterEnum;
    // Each name is paired with a number here, so if the values of an enum change in C++, these
    // pairs have to change with them.
    RegisterEnum<From>("From", {{"Enemy", 0}, {"Player", 1}});
    RegisterEnum<LookForword>("LookForword", {{"Left", 0}, {"Right", 1}});
    RegisterEnum<BodyKind>(
        "BodyKind", {{"Head", 0}, {"Body", 1}, {"Arm_Left", 2}, {"Arm_Right", 3}, {"Leg", 4}});
    engine::RegisterRecord<ClothPartOnPeople>("ClothPartOnPeople")
        .Field("kind", &ClothPartOnPeople::kind)
        .Field("sprite", &ClothPartOnPeople::sprite);
}

void RegisterFighter() {
    using engine::RegisterComponent;
    // AttackAction calls Atk directly for a rider with a gun but only sets the attack trigger for
    // a fighter on foot; registering Atk lets it be reached by name as well. Battle state such as
    // AtkTarget, riding and isDie is left out of the list.
    RegisterComponent<People>("People")
        .Field("ani", &People::ani)
        .Field("WeaponNode", &People::WeaponNode)
        .Field("shieldNode", &People::shieldNode)
        .Field("BoomOnBodyNode", &People::BoomOnBodyNode)
        .Field("FlyBagNode", &People::FlyBagNode)
        .Field("RC", &People::RC)
        .Field("center", &People::center)
        .Field("AtkCD", &People::AtkCD)
        .Field("allCloth", &People::allCloth)
        .Method("Atk", &People::Atk)
        .Method("Done", &People::Done);
    RegisterComponent<Body>("Body").Field("kind", &Body::kind);
    // The walk's hop events are registered as methods, so these two strings must match the names
    // the events use. isIniting is not listed: it starts true in the class and Init clears it.
    RegisterComponent<People_Toilet>("People_Toilet")
        .Base<People>()
        .Field("toieltHead", &People_Toilet::toieltHead)
        .Field("toieltRG", &People_Toilet::toieltRG)
        .Method("AddF_R", &People_Toilet::AddF_R)
        .Method("AddF_L", &People_Toilet::AddF_L);
    // An Animal is a People too, which is why MountStep can check its isDie and from just as it
    // would a fighter's.
    RegisterComponent<Animal>("Animal")
        .Base<People>()
        .Field("allNode", &Animal::allNode)
        .Field("aniS", &Animal::aniS)
        .Field("CanRide", &Animal::CanRide)
        .Field("sitJoint", &Animal::sitJoint);
}

void RegisterBombs() {
    using engine::RegisterComponent;
    RegisterComponent<Boom>("Boom").Field("blastImpulse", &Boom::blastImpulse);
    RegisterComponent<Boom_Gas>("Boom_Gas").Base<Boom>();
    RegisterComponent<Boom_Fly>("Boom_Fly").Base<Boom>();
    RegisterComponent<Boom_OnBody>("Boom_OnBody")
        .Base<Boom>()
        .Field("sp", &Boom_OnBody::sp)
        .Field("allLightNode", &Boom_OnBody::allLightNode);
    // FlyBag has Boom as its base as well, so blastImpulse is registered once, on Boom, and not
    // repeated here.
    RegisterComponent<FlyBag>("FlyBag")
        .Base<Boom>()
        .Field("allNode", &FlyBag::allNode)
        .Field("Joint", &FlyBag::Joint)
        .Field("eff", &FlyBag::eff)
        .Field("au", &FlyBag::au);
}

void RegisterEquipment() {
    using engine::RegisterComponent;
    // "From" names a field here, while RegisterEnums uses the same string for the enum type.
    RegisterComponent<DropItem>("DropItem")
        .Field("From", &DropItem::From)
        .Field("Kind", &DropItem::Kind)
        .Field("ID", &DropItem::ID);
    RegisterComponent<Shield>("Shield").Field("sp", &Shield::sp);
}

void RegisterWeapons() {
    using engine::RegisterComponent;
    // AttackAction picks the kind of attack by comparing the registry's name for the weapon's type
    // with the kWeaponClass constants, so a weapon renamed here needs its constant changed too.
    RegisterComponent<Weapon_F>("Weapon_F");
    RegisterComponent<Weapon_Cold>("Weapon_Cold")
        .Base<Weapon_F>()
        .Field("layer", &Weapon_Cold::layer)
        .Field("Points", &Weapon_Cold::Points);
    RegisterComponent<Weapon_Fire>("Weapon_Fire")
        .Base<Weapon_F>()
        .Field("fireEff", &Weapon_Fire::fireEff)
        .Field("FireTime", &Weapon_Fire::FireTime)
        .Field("checkPos", &Weapon_Fire::checkPos);
    RegisterComponent<Weapon_Hot>("Weapon_Hot")
        .Base<Weapon_F>()
        .Field("fireEff", &Weapon_Hot::fireEff)
        .Field("fireNode", &Weapon_Hot::fireNode)
        .Field("shell", &Weapon_Hot::shell);
    // The base is Weapon_F, not Weapon_Hot, so fireEff, fireNode and shell have to be listed
    // again.
    RegisterComponent<Weapon_Hot_ShutNum>("Weapon_Hot_ShutNum")
        .Base<Weapon_F>()
        .Field("fireEff", &Weapon_Hot_ShutNum::fireEff)
        .Field("fireNode", &Weapon_Hot_ShutNum::fireNode)
        .Field("shell", &Weapon_Hot_ShutNum::shell)
        .Field("shootNum", &Weapon_Hot_ShutNum::shootNum)
        .Field("cd", &Weapon_Hot_ShutNum::cd);
}

void RegisterProjectiles() {
    using engine::RegisterComponent;
    // Only Speed is registered: power and from are handed over for each shot by Init, and spent
    // starts false.
    RegisterComponent<Shell>("Shell").Field("Speed", &Shell::Speed);
    RegisterComponent<Shell_Arrow>("Shell_Arrow").Base<Shell>().Field("col", &Shell_Arrow::col);
    RegisterComponent<Shell_Boom>("Shell_Boom").Base<Shell>();
    RegisterComponent<Shell_Rock>("Shell_Rock").Base<Shell>();
    RegisterComponent<Shell_RPG>("Shell_RPG")
        .Base<Shell>()
        .Field("RPGBoomEff", &Shell_RPG::RPGBoomEff)
        .Field("powerDis", &Shell_RPG::powerDis)
        .Field("blastImpulse", &Shell_RPG::blastImpulse);
}

}  // namespace

void RegisterFighterComponents() {
    // Enums and the cloth record go first, ahead of the components whose fields may use them.
    RegisterEnums();
    RegisterFighter();
    RegisterEquipment();
    RegisterWeapons();
    RegisterProjectiles();
    RegisterBombs();
}

}  // namespace game
