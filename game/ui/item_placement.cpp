/*
 * Turns a tap on the play field into a placed item. OnTouch filters the release, then the
 * screen-point SetOneItem picks the side, checks room and, in Fight, money, and hands the item to
 * ItemPlacer. Money is taken only after ItemPlacer returns an object. The two config overloads,
 * which SpawnLevel uses, go straight to ItemPlacer without those checks.
 */
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/core/choose_kind_name.h"
#include "game/core/game_const.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/fighters/item_placer.h"
#include "game/ui/game_ui.h"
#include "publisher/kit_enums.h"

namespace game {

namespace {

bool IsUnit(ChooseKind kind) {
    return kind == ChooseKind::People || kind == ChooseKind::Animal;
}

// Counts people and animals together: a side with 9 takes one more, a side with 10 refuses.
constexpr int kMostUnitsPerSide = 10;

}  // namespace

void GameUI::OnTouch(bool isOn, const engine::PointerEventData& data) {
    if (isOn) {
        tapArmed = true;
        return;
    }
    // CamMove and CamScale clear the flag, so the release that ends a pan or zoom places nothing.
    if (!tapArmed) return;
    GameSet& set = GameSet::instance();
    GameManager* manager = set.gameManager.get();
    engine::Camera* camera = manager ? manager->mainCam.get() : nullptr;
    if (!camera) {
        ReportMissing("GameManager.mainCam (taps cannot reach the play field)");
        return;
    }
    const engine::Vector3 screen(data.position.x, data.position.y, 0);
    const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    // A zero-length ray is a point query; the ground takes no items.
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(engine::Vector2(world.x, world.y), engine::Vector2(0, 0));
    if (hit && hit.collider->gameObject()->layer() == GameConst::kGroundLayer) return;
    // With nothing chosen SetOneItem would turn the tap down, so no ad is asked for either.
    if (chooseId != GameConst::kBlank)
        set.PlayInsertAD(publisher::MVZIVAdPositionName::IV_Place, publisher::IVADType::IV2);
    SetOneItem(screen);
}

bool GameUI::SideHasRoom(From side) {
    // Items that are not units have no limit and return before the manager is used. For units the
    // manager must exist; SetOneItem has established that before calling.
    if (!IsUnit(chooseKind)) return true;
    GameManager* manager = GameSet::instance().gameManager.get();
    const int units = side == From::Player ? manager->PlayerCount() : manager->EnemyCount();
    if (units < kMostUnitsPerSide) return true;
    GameEvents::Log("place_refused", {{"reason", "full"}, {"side", SideName(side)}});
    manager->ShowToastTerm(side == From::Player ? GameConst::kTermPlayerFull
                                                : GameConst::kTermEnemyFull);
    return false;
}

void GameUI::SetOneItem(const engine::Vector3& touchP) {
    GameSet& set = GameSet::instance();
    if (chooseId == GameConst::kBlank || set.isGameOver) return;
    GameManager* manager = set.gameManager.get();
    engine::Camera* camera = manager ? manager->mainCam.get() : nullptr;
    if (!camera) {
        ReportMissing("GameManager.mainCam (nothing can be placed)");
        return;
    }
    Map* map = manager->nowMap.get();
    engine::Transform* centre = map ? map->touchCenter.get() : nullptr;
    if (!centre) {
        ReportMissing("map centre marker (nothing can be placed before a map with one is built)");
        return;
    }
    // Nothing of the kind Machine is in the catalogue.
    if (chooseKind == ChooseKind::Machine) return;
    // The marker is compared in screen pixels, so the dividing line follows the camera's pan and
    // zoom. With the marker at 540, a tap at 300 is left of it and one at exactly 540 is not.
    const float centreX = camera->WorldToScreenPoint(centre->position()).x;
    const bool leftOfCentre = centreX > touchP.x;
    From side = From::Player;
    int price = 0;
    if (set.gameKind == GameKind::Fight) {
        // In Fight the right half ignores taps silently; in the sandbox the same tap places for
        // the enemy side.
        if (!leftOfCentre) return;
        if (!SideHasRoom(side)) return;
        if (!PriceOf(chooseKind, chooseId, price)) return;
        // Exact money is enough: 300 against a price of 300 passes and leaves 0.
        if (MoneyNum < price) {
            GameEvents::Log("place_refused", {{"reason", "money"}, {"side", SideName(side)}});
            manager->ShowToastTerm(GameConst::kTermNoMoney);
            return;
        }
    } else {
        side = leftOfCentre ? From::Player : From::Enemy;
        if (!SideHasRoom(side)) return;
    }
    engine::Vector3 world = camera->ScreenToWorldPoint(touchP);
    // The converted point carries a depth taken from the camera; items belong on the z = 0 plane.
    world.z = 0;
    engine::GameObject* placed =
        ItemPlacer(playerNode.get(), enemyNode.get()).Place(chooseKind, chooseId, side, world);
    // An item that could not be made (its template is missing: reported) costs nothing.
    if (!placed) return;
    // In the sandbox `price` is still 0, so nothing is taken and the log shows 0.
    MoneyNum -= price;
    GameEvents::Log("place", {{"kind", ChooseKindName(chooseKind)},
                              {"id", chooseId},
                              {"side", SideName(side)},
                              {"x", world.x},
                              {"y", world.y},
                              {"price", price}});
}

// Preset items skip the tap's tests for centre line, room and money, so a level can place them
// wherever its config says.
void GameUI::SetOneItem(const ObjConfig& obj) {
    ItemPlacer(playerNode.get(), enemyNode.get()).Place(obj);
}

void GameUI::SetOneItem(const EnemyConfig& enemy, float pr) {
    ItemPlacer(playerNode.get(), enemyNode.get()).Place(enemy, pr);
}

}  // namespace game
