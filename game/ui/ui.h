#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "game/core/choose_kind.h"
#include "game/core/screen.h"
#include "game/core/teach_part.h"

namespace game {

// The base of every screen: the same open animation (backdrop fades in, panel pops to 1.1 and
// settles at 1), the same close animation (close sound, fade out, shrink, then hide) and an
// immediate hide, and one virtual show per kind of argument a screen takes. Each screen overrides
// the one show whose argument it needs and calls the base form of it first. Every show and hide
// is written to the event log as ui_show / ui_hide with the screen's registered type name.
class UI : public engine::Component, public virtual IScreen {
public:
    // The panel the animations scale, and the backdrop they fade; both set in the scene.
    engine::Ref<engine::Transform> allUI;
    engine::Ref<engine::CanvasGroup> bg;

    // Shows with a confirm and a cancel action; the base does not use them.
    virtual void ShowUI(std::function<void()> YesCall, std::function<void()> NoCall);
    // Deactivates the screen at once; running tweens go on, but cannot activate it again.
    void HideUI() override;
    virtual void ShowUI(bool isWin);
    // The close animation, which ends in HideUI 0.2 s later, even when the screen was shown again
    // meanwhile.
    virtual void CloseMe();
    virtual void ShowUI(TeachPart part);
    virtual void ShowUI(const std::string& msg);
    void ShowUI() override;
    virtual void ShowUI(ChooseKind kind, const std::string& id);

    // The name the event log gives this screen: its registered type name.
    std::string ScreenName() const;

protected:
    // A close's hide has just hidden a screen that was shown again after the close began: the
    // new show's own delayed steps died with the hide, so what it set up is undone here.
    virtual void OnHiddenAfterReshow() {}

private:
    // The open animation: activate, backdrop alpha 0 and panel scale 0, then backdrop to 1 over
    // 0.2 s and panel to 1.1 over 0.2 s, then to 1 over 0.1 s.
    void UIAni();

    // How often the screen has been shown; a close compares it to tell a show since it began.
    uint64_t shows_ = 0;
};

}  // namespace game
