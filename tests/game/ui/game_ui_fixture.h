#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/game_set.h"
#include "game/fighters/item_placer.h"
#include "game/ui/drop_item_ui.h"
#include "game/ui/game_ui.h"
#include "tests/game/ui/screens_fixture.h"

namespace game::test {

// The shipped game, headless, opened on the in-game screen the way the main page opens it: its
// picker, its taps on the play field and its sides.
class GameUIFixture : public ScreensFixture {
protected:
    // The in-game screen opened for the sandbox on `mapID`, or for the level at `levelIndex`.
    void OpenSandbox(const std::string& mapID = "Grassland") {
        Set().gameKind = GameKind::SandBox;
        Set().nowMapID = mapID;
        Manager().StartGame();
        runtime->RunFrames(1);
    }
    void OpenLevel(int levelIndex) {
        Set().gameKind = GameKind::Fight;
        Set().nowLevelIndex = levelIndex;
        Manager().StartGame();
        runtime->RunFrames(1);
    }

    // The shipped catalogue changed by `change`, in place of the loaded one.
    void ChangeCatalogue(const std::function<void(Matter&)>& change) {
        auto matter = std::make_shared<Matter>(*Set().matter);
        change(*matter);
        Set().matter = matter;
    }

    // The catalogue price of `id` in the list of `kind`.
    static int CataloguePrice(ChooseKind kind, const std::string& id) {
        const Matter& m = *GameSet::instance().matter;
        switch (kind) {
            case ChooseKind::People:
                return m.GetPeople(id)->price;
            case ChooseKind::Weapon_Cold:
            case ChooseKind::Weapon_Hot:
                return m.GetWeapon(id)->price;
            case ChooseKind::Boom:
                return m.GetBoom(id)->price;
            case ChooseKind::Animal:
                return m.GetAnimal(id)->price;
            case ChooseKind::Cloth:
                return m.GetCloth(id)->price;
            case ChooseKind::Shield:
                return m.GetShield(id)->price;
            case ChooseKind::Machine:
                break;
        }
        return 0;
    }

    engine::GameObject* Find(const std::string& path) { return Scene().Find(path); }
    static bool Active(const engine::Ref<engine::Transform>& node) {
        return node && node->gameObject()->activeSelf();
    }

    // The entry of the open tab for `id`.
    DropItemUI* Entry(const std::string& id) {
        for (const auto& item : Game()->allItem)
            if (item && item->itemId == id) return item.get();
        return nullptr;
    }
    // A tap on the entry's button.
    void ClickEntry(const std::string& id) {
        DropItemUI* entry = Entry(id);
        ASSERT_NE(entry, nullptr) << id;
        ASSERT_TRUE(entry->btn);
        entry->btn->Press();
    }
    // Opens the tab whose row has `kind` (the first such row) by turning its toggle on, as a tap
    // does, then chooses `id` in it.
    void Choose(ChooseKind kind, const std::string& id) {
        engine::Toggle* tab = nullptr;
        for (const KindUI& row : Game()->allKindUI)
            if (row.Kind == kind && row.Toggle) {
                tab = row.Toggle.get();
                break;
            }
        ASSERT_NE(tab, nullptr) << "no tab row for kind " << int(kind);
        // A tab that is on already opens again through its handler (its group keeps it on).
        if (tab->isOn())
            OpenTabDirectly(kind);
        else
            tab->SetIsOn(true);
        ASSERT_EQ(Game()->chooseKind, kind);
        ClickEntry(id);
        ASSERT_EQ(Game()->chooseId, id);
    }
    // Opens the tab whose row is named `tab` (Kind_Animal_1: the vehicles) through its toggle; a
    // tab that is on already is turned off first, so it opens again.
    void OpenTab(const std::string& tab) {
        for (const KindUI& row : Game()->allKindUI)
            if (row.Toggle && row.Toggle->gameObject()->name() == tab) {
                if (row.Toggle->isOn()) row.Toggle->SetIsOn(false);
                row.Toggle->SetIsOn(true);
                return;
            }
        ADD_FAILURE() << "no tab " << tab;
    }
    void OpenTabDirectly(ChooseKind kind) {
        GameUI* screen = Game();
        switch (kind) {
            case ChooseKind::People:
                return screen->ChoosePeopleToggle(true);
            case ChooseKind::Weapon_Cold:
                return screen->ChooseWeaponColdToggle(true);
            case ChooseKind::Weapon_Hot:
                return screen->ChooseWeaponHotToggle(true);
            case ChooseKind::Boom:
                return screen->ChooseBoomToggle(true);
            case ChooseKind::Animal:
                return screen->ChooseAnimalToggle(true);
            case ChooseKind::Cloth:
                return screen->ChooseClothToggle(true);
            case ChooseKind::Shield:
                return screen->ChooseShieldToggle(true);
            case ChooseKind::Machine:
                return;
        }
    }

    // Screen points of the play field (pixels, bottom-left origin).
    engine::Camera& Camera() { return *Manager().mainCam; }
    engine::Vector2 ScreenOf(float worldX, float worldY) {
        engine::Vector3 p = Camera().WorldToScreenPoint(engine::Vector3(worldX, worldY, 0));
        return {p.x, p.y};
    }
    float CentreScreenX() {
        return Camera().WorldToScreenPoint(Manager().nowMap->touchCenter->position()).x;
    }
    // A press and a release at `point`, handed to the touch layer as the event system hands
    // them.
    void Tap(const engine::Vector2& point) {
        TouchUI* layer = Game()->touch.get();
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(layer->touchOn) << "the screen hands the touch layer its tap handler";
        engine::PointerEventData data;
        data.position = point;
        data.pressPosition = point;
        layer->touchOn(true, data);
        layer->touchOn(false, data);
    }

    // `count` real fighters for `side`, standing apart in its half, joined to its roster.
    void FillSide(From side, int count) {
        GameUI* screen = Game();
        ItemPlacer placer(screen->playerNode.get(), screen->enemyNode.get());
        const float direction = side == From::Player ? -1.0f : 1.0f;
        for (int i = 0; i < count; ++i) {
            const float x = direction * (5.0f + 0.5f * static_cast<float>(i));
            ASSERT_NE(placer.Place(ChooseKind::People, "Soldier", side, engine::Vector3(x, 1, 0)),
                      nullptr);
        }
    }
    // Clears both sides through the screen's buttons; the holders empty at the end of the frame.
    void ClearSides() {
        Game()->CleanPlayerClick();
        Game()->CleanEnemyClick();
        runtime->RunFrames(1);
    }

    size_t InterstitialRequests(const std::string& position) const {
        size_t n = 0;
        for (const auto& call : service->CallsTo(publisher::native_names::kShowInterstitial))
            if (!call.args.empty() && call.args.at(0) == engine::NativeValue(position)) ++n;
        return n;
    }
};

}  // namespace game::test
