#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/setting_ui.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game::test {
namespace {

namespace names = publisher::native_names;

class SettingTest : public GameUIFixture {
protected:
    SettingUI* Settings() {
        SettingUI* settings = Screen<SettingUI>("Canvas/SettingUI");
        EXPECT_EQ(dynamic_cast<SettingUI*>(Manager().settingUI.get()), settings)
            << "GameManager.settingUI is the scene's settings screen";
        return settings;
    }
    bool ShowsSoundOn(SettingUI& settings) {
        EXPECT_NE(Active(settings.audioOnNode), Active(settings.audioOffNode))
            << "exactly one look shows";
        return Active(settings.audioOnNode);
    }
    std::optional<bool> StoredAudioOn() {
        auto saved = StoredUserData();
        if (!saved) return std::nullopt;
        return saved->at("setData").at("audioOn").get<bool>();
    }
    // The music's starts and stops on the background-music source, in order ("play CLIP",
    // "stop").
    std::vector<std::string> MusicRecords() {
        std::vector<std::string> out;
        for (const engine::AudioRecord& record : recording->records()) {
            if (record.oneShot || record.source != "BGM") continue;
            out.push_back(record.kind == engine::AudioRecord::Kind::Play ? "play " + record.clip
                                                                         : "stop");
        }
        return out;
    }
};

// The switch flips the setting and the look, stops the music or starts it again from its
// beginning, saves the setting at once and logs it; a restart reads it back.
TEST_F(SettingTest, TheSoundSwitchFlipsStopsAndRestartsTheMusicAndIsSavedAtOnce) {
    StartReturning();
    Deliver();  // the kit's start plays the music
    Page()->OpenSettingClick();
    SettingUI* settings = Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->gameObject()->activeSelf());
    EXPECT_TRUE(ShowsSoundOn(*settings));
    const std::string music = Set().matter->BGM_Url;
    ASSERT_TRUE(Manager().BGM->isPlaying());

    struct Step {
        bool audioOn;
        std::vector<std::string> music;
    };
    for (Step step : {Step{false, {"stop"}}, Step{true, {"play " + music}}}) {
        SCOPED_TRACE(step.audioOn ? "on" : "off");
        recording->Clear();
        events.clear();
        const size_t clicks = Plays(Set().matter->BtnAudio_Url);
        settings->ChangeAudioClick();
        EXPECT_EQ(Set().userData.setData.audioOn, step.audioOn);
        EXPECT_EQ(ShowsSoundOn(*settings), step.audioOn);
        EXPECT_EQ(Manager().BGM->isPlaying(), step.audioOn);
        EXPECT_EQ(MusicRecords(), step.music);
        EXPECT_EQ(Plays(Set().matter->BtnAudio_Url), clicks + 1);
        EXPECT_EQ(StoredAudioOn(), step.audioOn) << "saved when it changes";
        const auto logged = Events("setting");
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0]["audioOn"], step.audioOn);
    }

    settings->ChangeAudioClick();
    ASSERT_FALSE(Set().userData.setData.audioOn);
    recording->Clear();
    Relaunch();
    Deliver();
    EXPECT_FALSE(Set().userData.setData.audioOn) << "the restart reads the switch back";
    EXPECT_TRUE(MusicRecords().empty()) << "no music after a restart with sound off";
    SettingUI* again = Settings();
    ASSERT_NE(again, nullptr);
    Page()->OpenSettingClick();
    EXPECT_FALSE(ShowsSoundOn(*again));
}

// The look follows the setting on every show, from the main page and from the in-game screen;
// the information button opens the publisher's privacy pop-up; the close button closes.
TEST_F(SettingTest, EveryShowRebuildsTheLookAndTheButtonsDoTheirJobs) {
    StartReturning();
    SettingUI* settings = Settings();
    ASSERT_NE(settings, nullptr);
    for (bool audioOn : {false, true}) {
        SCOPED_TRACE(audioOn ? "on" : "off");
        Set().userData.setData.audioOn = audioOn;
        Page()->OpenSettingClick();
        EXPECT_EQ(ShowsSoundOn(*settings), audioOn);
        settings->CloseMe();
        runtime->RunSeconds(0.5f);
        EXPECT_FALSE(settings->gameObject()->activeSelf());
    }

    OpenSandbox();
    Set().userData.setData.audioOn = false;
    Game()->OpenSettingUI();
    EXPECT_TRUE(settings->gameObject()->activeSelf());
    EXPECT_FALSE(ShowsSoundOn(*settings));
    EXPECT_TRUE(Game()->gameObject()->activeSelf()) << "the settings open over the game";

    const size_t policies = NativeCalls(names::kOpenPolicyPopup);
    const size_t clicks = Plays(Set().matter->BtnAudio_Url);
    engine::GameObject* info = Find("Canvas/SettingUI/allUI/InFoBtn");
    ASSERT_NE(info, nullptr);
    info->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(NativeCalls(names::kOpenPolicyPopup), policies + 1);
    EXPECT_EQ(Plays(Set().matter->BtnAudio_Url), clicks + 1);

    engine::GameObject* close = Find("Canvas/SettingUI/allUI/CloseMeBtn");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    runtime->RunSeconds(0.5f);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
}

// At 1280x720 the Off look of the switch stands out from the panel behind it, and from the On
// look; its picture is written for a look.
TEST_F(SettingTest, TheOffSwitchStandsOutFromThePanel) {
    OpenWindow();
    StartReturning();
    SettingUI* settings = Settings();
    ASSERT_NE(settings, nullptr);
    engine::GameObject* switchObject = Find("Canvas/SettingUI/allUI/ChangeAudioBtn");
    ASSERT_NE(switchObject, nullptr);
    auto* area = switchObject->GetComponent<engine::RectTransform>();
    ASSERT_NE(area, nullptr);

    // The switch's body between its icon and its label, and the panel just left of it.
    auto colours = [&](const std::string& shot) {
        Screenshot(shot);
        engine::Vector3 corners[4];
        area->GetWorldCorners(corners);
        const int y = static_cast<int>((corners[0].y + corners[2].y) / 2);
        const int left = static_cast<int>(corners[0].x);
        return std::pair{ragdoll::test::ReadPixel(Scene(), left + 80, y),
                         ragdoll::test::ReadPixel(Scene(), left - 15, y)};
    };
    auto apart = [](const engine::Color& a, const engine::Color& b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };

    Set().userData.setData.audioOn = true;
    Page()->OpenSettingClick();
    runtime->RunSeconds(0.5f);
    ASSERT_TRUE(ShowsSoundOn(*settings));
    const auto [on, panelBehindOn] = colours("popup_settings_on");

    settings->ChangeAudioClick();
    runtime->RunSeconds(0.1f);
    ASSERT_FALSE(ShowsSoundOn(*settings));
    const auto [off, panel] = colours("popup_settings_off");
    EXPECT_GT(apart(off, panel), 0.3f) << "Off " << off << " on the panel " << panel;
    EXPECT_GT(apart(off, on), 0.3f) << "Off " << off << ", On " << on;
    EXPECT_LT(apart(panel, panelBehindOn), 0.02f) << "the same panel pixel both times";
}

}  // namespace
}  // namespace game::test
