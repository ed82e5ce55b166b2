#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/choose_kind.h"
#include "game/core/game_screen.h"
#include "game/core/level_config.h"
#include "game/core/matter.h"
#include "game/fighters/side.h"
#include "game/ui/kind_ui.h"
#include "game/ui/touch_ui.h"
#include "game/ui/ui.h"

namespace game {

class DropItemUI;
class Map;
struct LevelConfig;

// The screen shown during play, in SandBox and in Fight: the item picker (category tabs over one
// entry per item of the open category), the two side counts, the money and the chosen item's
// price in Fight, the buttons (fight, restart, exit, clear a side, hide the picker, settings, the
// coin ad) and the tap placement on the play field.
class GameUI : public UI, public IGameScreen {
public:
    std::vector<KindUI> allKindUI;
    engine::Ref<TouchUI> touch;
    engine::Ref<engine::Transform> playerNode;
    engine::Ref<engine::Transform> enemyNode;
    engine::Ref<engine::Transform> cleanRightNode;
    engine::Ref<engine::Transform> MoneyNode;
    engine::Ref<engine::Text> MoneyLab;
    int MoneyNum = 0;
    engine::Ref<engine::Transform> PriceNode;
    engine::Ref<engine::Text> PriceLab;
    engine::Ref<engine::Transform> FightBtn;
    engine::Ref<engine::Transform> ChooseUI;
    engine::Ref<engine::Transform> HideNode;
    engine::Ref<engine::Transform> ShowNode;
    engine::Ref<engine::Text> playerNumLab;
    engine::Ref<engine::Text> enemyNumLab;
    ChooseKind chooseKind = ChooseKind::People;
    std::string chooseId;
    engine::Ref<engine::RectTransform> itemUINode;
    engine::Ref<engine::ContentSizeFitter> setSize;
    engine::Ref<engine::Transform> teachLeftSetPos;
    engine::Ref<engine::Transform> teachRightSetPos;
    engine::Ref<engine::Transform> fightBtnNode;
    engine::Ref<engine::Toggle> choosePeopleToggle;
    engine::Ref<engine::Toggle> chooseColdWeaponToggle;
    engine::Ref<engine::Toggle> chooseHotWeaponToggle;
    std::vector<engine::Ref<DropItemUI>> allItem;
    engine::Ref<engine::Transform> ADAddCoinBtnNode;
    engine::Ref<engine::Transform> exitBtnNode;
    bool tapArmed = true;

    // Opens the screen: builds the map (and in Fight the level), clears the battle flag, opens
    // the People tab and hands the touch layer the tap, pan and zoom handlers.
    using UI::ShowUI;
    void ShowUI() override;

    // Tab handlers (the new state of the tab's toggle); each does nothing for false.
    void ChoosePeopleToggle(bool isOn);
    void ChooseWeaponColdToggle(bool isOn);
    void ChooseWeaponHotToggle(bool isOn);
    void ChooseBoomToggle(bool isOn);
    void ChooseAnimalToggle(bool isOn);
    void ChooseCarToggle(bool isOn);
    void ChooseClothToggle(bool isOn);
    void ChooseShieldToggle(bool isOn);

    // Rebuilds every entry and the price display.
    void SetAllChooseItemState();
    void SetNumState() override;
    void ResetItemState() override;
    // Opens every category row, then locks the rows `level` names (its tips on the row).
    void SetKindLocks(const LevelConfig* level);

    void FightClick();
    void RestartClick();
    void ExitClick();
    void CleanEnemyClick();
    void CleanPlayerClick();
    void HideUIClick();
    void OpenSettingUI();
    void ADAddCoin();

    // Placement of the chosen item at a screen point (bottom-left origin, pixels), for the side
    // the tap's position gives; in Fight only left of the centre marker, and paid.
    void SetOneItem(const engine::Vector3& touchP);
    void SetOneItem(const ObjConfig& obj) override;
    void SetOneItem(const EnemyConfig& enemy, float pr) override;

    // The game-over screen tells the screen how the match ended, for the level report of a
    // restart.
    void NoteMatchResult(bool isWin);
    // Clears both holders and rosters, the battle flag, and shows the fight button again.
    void ClearBothSides();

    void FixedUpdate() override;

    // The pan: moves the camera against the finger by `delta` (screen pixels) times half the last
    // frame's duration, kept within the current map's markers. Cancels the pending tap.
    void CamMove(engine::Vector2 delta);
    // The zoom: divides the camera's size by `ratio`, kept within kLeastCamSize..kMostCamSize; a
    // ratio that is not a positive finite number changes nothing. Cancels the pending tap.
    void CamScale(float ratio);

    static constexpr float kLeastCamSize = 3;
    static constexpr float kMostCamSize = 10;

private:
    enum class MatchResult { None, Win, Loss };

    // The tap on the play field: a press arms it, a release places unless a pan or pinch came
    // between, or the tap hit the ground layer.
    void OnTouch(bool isOn, const engine::PointerEventData& data);
    // Empties the holder and the roster of `side`.
    void ClearSide(From side);
    // The level at nowLevelIndex, or null (reported).
    const LevelConfig* CurrentLevel() const;
    // The tab steps shared by every tab handler.
    void OpenTab(ChooseKind kind, const std::vector<std::string>& ids, int countForLayout,
                 float iconScale);
    // The price of `id` in the list of `kind`; false for Machine or an ID the catalogue lacks.
    bool PriceOf(ChooseKind kind, const std::string& id, int& price) const;
    // The level's enemies and preset items again, i x 0.2 s apart, hosted by this screen and
    // only within the match they were made for.
    void SpawnLevel(const LevelConfig& level);
    // Money, locks and buttons of the current level (Fight) or of the sandbox.
    void ShowGameKindState();
    // Whether the chosen item may go to `side` now (the side limit), with the toast if not.
    bool SideHasRoom(From side);
    // Writes a warning the first time `what` is found missing.
    void ReportMissing(const std::string& what) const;

    MatchResult matchResult_ = MatchResult::None;
    mutable std::vector<std::string> reported_;
    // The pan's warnings, each given once: a pan before any map is built (again after a map has
    // been seen), and the last map found lacking a bound marker.
    bool panWithoutMapReported_ = false;
    engine::Ref<Map> markerGapReported_;
};

}  // namespace game
