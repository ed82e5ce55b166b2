#pragma once

#include <array>
#include <string_view>

// Every fixed text of the game in one place. Several roles share one text on purpose (the limb tag
// is also the limb layer's name and the first torso object's name); the content validator reads the
// same values, so content and code cannot drift apart.
namespace game::GameConst {

// The one blank value: no chosen item, no shield, an open category's tips, unset kit values.
inline constexpr std::string_view kBlank = "";

// The weapon every fighter holds after set-up.
inline constexpr std::string_view kDefaultWeaponID = "Hand";

// Tags. A tag text that names a layer too is that layer's name.
inline constexpr std::string_view kLimbTag = "Body";  // + limb layer, first torso object
inline constexpr std::string_view kCreatureTag = "Animal";
inline constexpr std::string_view kShieldTag = "Shield";
inline constexpr std::string_view kBombTag = "Boom";      // + bomb layer
inline constexpr std::string_view kGroundTag = "Ground";  // + ground layer
inline constexpr std::string_view kPickUpTag = "Weapon";  // + attack-kind animator float

// Layers beyond the engine's "Default" 0. The limb, bomb and ground layers carry the tag texts.
// Who meets whom (GameLayers::Install sets it; every other pair collides):
//   limb   (8)  limbs and creature bodies: not limbs, pick-up solids, held items or bombs, so
//               fighters pass through each other and nothing they carry pushes them;
//   ground (9)  everything that falls rests on it, except held items;
//   bomb  (10)  bombs, strap-on bombs and jetpacks: projectiles and the ground only;
//   drop  (11)  the solid part of a pick-up (its trigger sits on Default, which limbs meet);
//   held  (12)  held weapons and shields (shield colliders are triggers): projectiles only, and
//               blade rays that include the layer, so a shield blocks blows and shots without
//               walling opponents off;
//   shell (13)  projectiles (dynamic triggers): limbs, ground, bombs and held items.
inline constexpr int kLimbLayer = 8;
inline constexpr int kGroundLayer = 9;
inline constexpr int kBombLayer = 10;
inline constexpr int kDropLayer = 11;
inline constexpr int kHeldLayer = 12;
inline constexpr int kShellLayer = 13;
inline constexpr int kUILayer = 5;
inline constexpr std::string_view kDropLayerName = "Drop";
inline constexpr std::string_view kHeldLayerName = "Held";
inline constexpr std::string_view kShellLayerName = "Shell";
inline constexpr std::string_view kUILayerName = "UI";

// Fighter and creature animator parameters.
inline constexpr std::string_view kAniFacing = "Face";  // float: 0 Left, 1 Right
inline constexpr std::string_view kAniWalk = "Walk";    // float: 1 while walking
inline constexpr std::string_view kAniAttack = "Atk";   // trigger
// float: the attack kind's animation value (game::AttackKindFloat), not its AtkAniKind number
inline constexpr std::string_view kAniAttackKind = kPickUpTag;
inline constexpr std::string_view kAniShield = "HoldShield";    // float
inline constexpr std::string_view kAniRiding = "Ride";          // bool, on a motorbike
inline constexpr std::string_view kAniDeath = "Die";            // trigger, creatures
inline constexpr std::string_view kAniWalkRight = "WalkRight";  // ragdoll walk flags
inline constexpr std::string_view kAniWalkLeft = "WalkLeft";
// Screen button animator triggers (UI_anim_Bt): pointer down, pointer up.
inline constexpr std::string_view kAniButtonPress = "Press";
inline constexpr std::string_view kAniButtonRelease = "Release";
// Navigation walkers' float: standing (0) to full walking speed (1), the root motion's speed.
inline constexpr std::string_view kAniLocomotion = "Locomotion";

// Limb object names. Back sprites follow the three torso names.
inline constexpr std::string_view kTorsoName1 = kLimbTag;
inline constexpr std::string_view kTorsoName2 = "Body2";
inline constexpr std::string_view kTorsoName3 = "Hip";
inline constexpr std::string_view kHeadName = "Head";
inline constexpr std::string_view kLethalLegName1 = "Shin_L";
inline constexpr std::string_view kLethalLegName2 = "Shin_R";
inline constexpr std::string_view kLethalArmName = "UpArm_R";
inline constexpr std::string_view kHitProofLimbName = "NoHit";

// Limb material: wound overlays chosen by keyword, their strength by float property.
inline constexpr std::string_view kWoundFloat1 = "_HurtAmount";
inline constexpr std::string_view kWoundFloat2 = "_CutAmount";
inline constexpr std::string_view kWoundKeyword1 = "HURT_ON";
inline constexpr std::string_view kWoundKeyword2 = "CUT_ON";
inline constexpr std::string_view kColorProperty = "_Color";

// Weapon classes the fighter's attack dispatch compares (the third is fixed by the game).
inline constexpr std::string_view kWeaponClassAnimated = "Weapon_Cold";
inline constexpr std::string_view kWeaponClassGun = "Weapon_Hot";
inline constexpr std::string_view kWeaponClassBurst = "Weapon_Hot_ShutNum";
inline constexpr std::string_view kWeaponClassFire = "Weapon_Fire";

// Creature classes that show no blood: the vehicles.
inline constexpr std::array<std::string_view, 5> kNoBloodClasses = {
    "Animal_ArrowCar", "Animal_ArrowCarShootMore", "Animal_RockCar", "Animal_Tank", "MoTo"};

// Fixed catalogue ID lists of the picker. The third bomb is the strap-on body bomb that level
// enemies carry.
inline constexpr std::array<std::string_view, 5> kBombIDs = {"Bomb", "GasBomb", "BodyBomb",
                                                             "FlyBomb", "JetPack"};
inline constexpr std::string_view kBodyBombID = kBombIDs[2];
inline constexpr std::array<std::string_view, 7> kCreatureIDs = {
    "Wolf", "Bear", "Horse", "Rhino", "Elephant", "Dino", "Dragon"};
inline constexpr std::array<std::string_view, 7> kVehicleIDs = {
    "ArrowCart", "Ballista", "Catapult", "Tank", "HeavyTank", "RepeaterCart", "Motorbike"};
inline constexpr std::array<std::string_view, 3> kLargeIconPeopleIDs = {"Giant", "Robot", "Toilet"};

// Localisation term keys.
inline constexpr std::string_view kTermRewardFailed = "Toast_AdNotReady";
inline constexpr std::string_view kTermLanguage = "Language";
inline constexpr std::string_view kLanguageMarkerEN = "English";
inline constexpr std::string_view kLanguageMarkerCN = "中文";
inline constexpr std::string_view kTermPlayerFull = "Toast_PlayerFull";
inline constexpr std::string_view kTermEnemyFull = "Toast_EnemyFull";
inline constexpr std::string_view kTermNoMoney = "Toast_NoMoney";
inline constexpr std::string_view kTermWinTitle = "GameOver_WinTitle";
inline constexpr std::string_view kTermWinDesc = "GameOver_WinDesc";
inline constexpr std::string_view kTermLoseTitle = "GameOver_LoseTitle";
inline constexpr std::string_view kTermLoseDesc = "GameOver_LoseDesc";
inline constexpr std::array<std::string_view, 9> kTermTeach = {"Teach_1", "Teach_2", "Teach_3",
                                                               "Teach_4", "Teach_5", "Teach_6",
                                                               "Teach_7", "Teach_8", "Teach_9"};
// Every term key above; the language files must define each of them.
inline constexpr std::array<std::string_view, 18> kAllTerms = {
    kTermRewardFailed, kTermLanguage, kTermPlayerFull, kTermEnemyFull, kTermNoMoney,
    kTermWinTitle,     kTermWinDesc,  kTermLoseTitle,  kTermLoseDesc,  kTermTeach[0],
    kTermTeach[1],     kTermTeach[2], kTermTeach[3],   kTermTeach[4],  kTermTeach[5],
    kTermTeach[6],     kTermTeach[7], kTermTeach[8]};

// Analytics texts. The in-game screen's opening in a level and the ad-unlock prompt share the
// category and key; the prompt and the picker entries name each kind, indexed by ChooseKind.
inline constexpr std::string_view kEventUnlockSort = "ADUnlock";
inline constexpr std::string_view kEventUnlockKey = "Kind";
inline constexpr std::string_view kEventOpenFightValue = "OpenLevel";
inline constexpr std::array<std::string_view, 8> kEventUnlockKindValues = {
    "People", "Weapon_Cold", "Weapon_Hot", "Boom", "", "Animal", "Cloth", "Shield"};
inline constexpr std::array<std::string_view, 8> kEventPickSorts = {
    "PickPeople", "PickColdWeapon", "PickHotWeapon", "PickBoom",
    "",           "PickAnimal",     "PickCloth",     "PickShield"};
inline constexpr std::string_view kEventPickKey = "ID";

// Save store and built-in resources.
inline constexpr std::string_view kUserDataKey = "brawlsand.userData";
inline constexpr std::string_view kCatalogueResource = "catalogue.json";
inline constexpr std::string_view kPackageResource = "brawlsand.pak";
inline constexpr std::string_view kMainSceneName = "Scene_Main";
inline constexpr std::string_view kMainSceneResource = "Scene_Main.json";
// Language documents of the package are the data assets whose names start with this.
inline constexpr std::string_view kLanguagePrefix = "lang_";
inline constexpr std::string_view kDefaultLanguage = "EN";
inline constexpr std::string_view kLogUserDataFound = "user data found in the save store";
inline constexpr std::string_view kLogUserDataFresh = "no saved user data: starting fresh";

// Scale of every sprite of the package: the content is drawn at 200 pixels per metre.
inline constexpr float kSpritePixelsPerUnit = 200.0f;

// Hexadecimal form of one MD5 digest byte.
inline constexpr const char* kMD5ByteFormat = "%02x";

// Name prefix of the objects that D_MonoSingleton makes for its instances.
inline constexpr std::string_view kSingletonPrefix = "Singleton_";

}  // namespace game::GameConst
