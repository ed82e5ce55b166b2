#include <set>

#include "engine/assets/asset_package.h"
#include "engine/core/template.h"
#include "engine/core/type_builder.h"
#include "game_fixture.h"
#include "stand_in_screens.h"

namespace game::test {
namespace {

using RegistryTest = GameFixture;

TEST_F(RegistryTest, EveryInterstitialRequestCountsAndSaves) {
    StartGame();
    for (int i = 1; i <= 3; ++i) {
        Set().PlayInsertAD(publisher::MVZIVAdPositionName::IV_Place, publisher::IVADType::IV2);
        EXPECT_EQ(Set().userData.insertADCount, i);
        EXPECT_EQ(StoredUserData()->at("insertADCount"), i) << "saved with every request";
    }
    auto requests = service->CallsTo(publisher::native_names::kShowInterstitial);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].args.at(0), engine::NativeValue("IV_Place"));
}

TEST_F(RegistryTest, RewardedAdRunsTheCallbackOnlyOnAGrantAndToastsAFailureOnce) {
    RegisterStandIns();
    StartGame();
    // The toast template comes from the screens module; a stand-in takes its place in the cache.
    std::string error;
    auto toast = engine::Template::Parse(
        "UI_Toast", R"({"name": "Toast", "components": [{"type": "StandInToast"}]})", &error);
    ASSERT_TRUE(toast) << error;
    ASSERT_TRUE(Set().assetPackage);
    Set().assetPackage->Cache().Store(Set().matter->toastUI_Url, typeid(engine::Template),
                                      std::shared_ptr<void>(toast));

    using publisher::sim::SimAdOutcome;
    int granted = 0;
    auto request = [&](SimAdOutcome outcome) {
        service->Configure([outcome](auto& settings) { settings.adOutcome = outcome; });
        Set().PlayVideoAD(publisher::MVZRVPositionName::Get_Weapon, [&] { ++granted; });
        Deliver();
        Deliver();
    };
    engine::Transform* top = Set().gameManager->TopUINode.get();
    ASSERT_NE(top, nullptr);
    request(SimAdOutcome::Decline);
    EXPECT_EQ(granted, 0);
    request(SimAdOutcome::Grant);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(top->childCount(), 0u);
    EXPECT_EQ(service->CallsTo(publisher::native_names::kShowRewardedAd).back().args.at(0),
              engine::NativeValue("Get_Weapon"));

    request(SimAdOutcome::Fail);
    EXPECT_EQ(granted, 1);
    ASSERT_EQ(top->childCount(), 1u) << "one toast";
    auto* screen = top->children()[0]->GetComponent<StandInToast>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->shown, "No video is ready, try again later");
    EXPECT_TRUE(Set().videoCallback) << "a failed show leaves the callback in place";
}

TEST_F(RegistryTest, ShakeFollowsTheVibrationSetting) {
    StartGame();
    // The kit sends type and intensity as one vibration value.
    struct Case {
        AllShake kind;
        int64_t vibration;
    };
    for (Case c : {Case{AllShake::btn, 40}, Case{AllShake::lit, 10}, Case{AllShake::tips, 30}}) {
        Set().Shake(c.kind);
        EXPECT_EQ(service->LastVibration(), c.vibration);
    }
    const size_t shakes = service->CallsTo(publisher::native_names::kVibrate).size();
    Set().userData.setData.shakeOn = false;
    Set().Shake(AllShake::btn);
    EXPECT_EQ(service->CallsTo(publisher::native_names::kVibrate).size(), shakes);
}

TEST_F(RegistryTest, LanguageFromTheLanguageTerm) {
    StartGame();
    engine::LocalisationStore* texts = engine::LocalisationStore::Current();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->CurrentLanguage(), "EN");
    EXPECT_EQ(Set().GetLan(), Lan::EN);
    ASSERT_TRUE(texts->SetLanguage("CN"));
    EXPECT_EQ(Set().GetLan(), Lan::CN);
    std::string error;
    ASSERT_TRUE(
        texts->LoadDocument("bare", R"({"language": "XX", "terms": {"Other": "x"}})", &error))
        << error;
    ASSERT_TRUE(texts->SetLanguage("XX"));
    EXPECT_EQ(Set().GetLan(), Lan::CN) << "no translation of the language term";
}

TEST_F(RegistryTest, ResetAllUnlockDataEmptiesTheSixLists) {
    GameSet& set = Set();
    set.adUnlockWeapons = {"Axe"};
    set.adUnlockPeople = {"Robot"};
    set.adUnlockBooms = {"FlyBomb"};
    set.adUnlockAnimals = {"Dragon"};
    set.adUnlockShields = {"RiotShield"};
    set.adUnlockCloths = {"GoldArmor"};
    set.ResetAllUnlockData();
    for (const auto* list : {&set.adUnlockWeapons, &set.adUnlockPeople, &set.adUnlockBooms,
                             &set.adUnlockAnimals, &set.adUnlockShields, &set.adUnlockCloths})
        EXPECT_TRUE(list->empty());
}

TEST(RegistryUtilities, CheckAngle) {
    struct Case {
        float in, out;
    };
    for (Case c : {Case{180, 180}, Case{181, -179}, Case{720, 360}, Case{-500, -500}, Case{0, 0},
                   Case{359.5f, -0.5f}})
        EXPECT_FLOAT_EQ(GameSet::CheckAngle(c.in), c.out) << c.in;
}

TEST(RegistryUtilities, MD5IsLowerCaseHex) {
    EXPECT_EQ(GameSet::GetMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GameSet::GetMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameSet::GetMachineID().size(), 32u);
    EXPECT_EQ(GameSet::GetMachineID(), GameSet::GetMachineID());
}

TEST(RegistryUtilities, IDsAreFreshGuids) {
    // 8-4-4-4-12 lower-case hexadecimal digits.
    auto wellFormed = [](const std::string& id) {
        if (id.size() != 36) return false;
        for (size_t i = 0; i < id.size(); ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            char c = id[i];
            if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
        }
        return true;
    };
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string id = GameSet::GetID();
        EXPECT_TRUE(wellFormed(id)) << id;
        EXPECT_EQ(id[14], '4') << "a random (version 4) GUID";
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(RegistryUtilities, RandomSortListIsAUniformShuffle) {
    EXPECT_EQ(GameSet::RandomSortList(std::vector<int>{7}), std::vector<int>{7});
    EXPECT_TRUE(GameSet::RandomSortList(std::vector<int>{}).empty());
    const std::vector<int> input = {1, 2, 3};
    engine::Random random(1234);
    std::map<std::vector<int>, int> seen;
    const int trials = 6000;
    for (int i = 0; i < trials; ++i) ++seen[GameSet::RandomSortList(input, random)];
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3})) << "the input is left as it is";
    ASSERT_EQ(seen.size(), 6u) << "every order occurs, the first item not always last";
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, trials / 6, trials / 6 / 5);
}

}  // namespace
}  // namespace game::test
