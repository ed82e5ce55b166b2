/*
 * Runs the open and close sequences that screens share. The ShowUI forms here ignore their
 * arguments and go straight to UIAni, which activates the object, counts the show and starts the
 * tweens; CloseMe keeps that count and compares it when its shrink ends.
 */
#include "game/ui/ui.h"

#include <typeindex>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_events.h"
#include "game/ui/screen_tools.h"

namespace game {

void UI::ShowUI(std::function<void()>, std::function<void()>) {
    UIAni();
}

void UI::HideUI() {
    // Read before deactivating, so hiding an already hidden screen logs no second ui_hide.
    const bool wasShown = gameObject()->activeSelf();
    gameObject()->SetActive(false);
    if (wasShown) GameEvents::Log("ui_hide", {{"screen", ScreenName()}});
}

void UI::ShowUI(bool) {
    UIAni();
}

void UI::CloseMe() {
    PlayCatalogueSound(&Matter::CloseBtnAudio_Url);
    if (engine::CanvasGroup* backdrop = bg.get()) {
        backdrop->alpha = 1;
        engine::DOFade(*backdrop, 0, 0.2f);
    }
    engine::Ref<UI> self(this);
    // The count is copied now: closing at 3 and showing again makes it 4, so the hide also runs
    // OnHiddenAfterReshow.
    auto hide = [self, shows = shows_] {
        if (!self) return;
        // Must be worked out before HideUI, which clears activeSelf.
        const bool hidesAReshow = self->gameObject()->activeSelf() && self->shows_ != shows;
        self->HideUI();
        if (hidesAReshow) self->OnHiddenAfterReshow();
    };
    if (engine::Transform* panel = allUI.get())
        engine::Tween::Scale(*panel, engine::Vector3(0, 0, 0), 0.2f).OnComplete(hide);
    else
        HideUI();
}

void UI::ShowUI(TeachPart) {
    UIAni();
}

void UI::ShowUI(const std::string&) {
    UIAni();
}

void UI::ShowUI() {
    UIAni();
}

void UI::ShowUI(ChooseKind, const std::string&) {
    UIAni();
}

std::string UI::ScreenName() const {
    // typeid on the object gives its most derived type, so a subclass logs its own name.
    std::string name = engine::ComponentRegistry::NameOf(std::type_index(typeid(*this)));
    return name.empty() ? "UI" : name;
}

void UI::UIAni() {
    gameObject()->SetActive(true);
    ++shows_;
    GameEvents::Log("ui_show", {{"screen", ScreenName()}});
    if (engine::CanvasGroup* backdrop = bg.get()) {
        backdrop->alpha = 0;
        engine::DOFade(*backdrop, 1, 0.2f);
    }
    engine::Transform* panel = allUI.get();
    if (!panel) return;
    panel->SetLocalScale(engine::Vector3(0, 0, 0));
    // The panel may be destroyed before the first scale ends.
    engine::Ref<engine::Transform> held(panel);
    engine::Tween::Scale(*panel, 1.1f, 0.2f).OnComplete([held] {
        if (held) engine::Tween::Scale(*held, 1.0f, 0.1f);
    });
}

}  // namespace game
