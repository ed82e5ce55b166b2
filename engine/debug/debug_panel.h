#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/core/vector2.h"
#include "engine/debug/debug_option_container.h"
#include "engine/debug/debug_panel_backend.h"

struct ImGuiContext;

namespace engine {

// The runtime debug panel: lists the registered option containers (switches and buttons, grouped
// by container) in a Dear ImGui window. A key shows and hides it (F1 unless set otherwise).
// Everything but the drawing works without a window, so headless runs and tests can list, read,
// set and press options by name.
//
// Options are addressed by name ("HideUI"); when two containers hold the same name, write
// "Container/Option".
class DebugPanel : public SceneSystem {
public:
    struct Entry {
        std::string container;
        std::string name;
        DebugOption::Kind kind;
        bool value;  // switches: the current reading
    };

    DebugPanel();
    ~DebugPanel() override;

    // A new, empty container; one of the same name is replaced. The reference stays valid until
    // the container is removed or replaced.
    DebugOptionContainer& AddContainer(std::string name);
    void RemoveContainer(std::string_view name);
    const DebugOptionContainer* FindContainer(std::string_view name) const;

    // Every option, by container in registration order.
    std::vector<Entry> ListOptions() const;
    // A switch's reading; nothing (with an error in the log) for an unknown name or an action.
    std::optional<bool> GetSwitch(std::string_view option) const;
    // False (with an error in the log) for an unknown name or an action.
    bool SetSwitch(std::string_view option, bool on);
    // Runs an action; false (with an error in the log) for an unknown name or a switch.
    bool Press(std::string_view option);

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    void Toggle() { visible_ = !visible_; }
    // Key names as SDL spells them: "F1", "F12", "`", "Tab".
    void SetToggleKey(std::string keyName) { toggleKey_ = std::move(keyName); }
    const std::string& toggleKey() const { return toggleKey_; }
    // A key went down; toggles the panel when it is the toggle key (case-insensitive). True then.
    bool OnKeyDown(std::string_view keyName);

    // Takes the backend that draws the panel (the panel's ImGui context is created on the way);
    // null or a backend that fails to start detaches the current one. False when it failed.
    bool AttachBackend(std::unique_ptr<DebugPanelBackend> backend);
    DebugPanelBackend* backend() const { return backend_.get(); }
    // The ImGui context of this panel (null before a backend is attached).
    ImGuiContext* imguiContext() const { return context_; }

    // Draws one frame of the panel through the backend when visible. The PostRender hook calls it
    // unless SetDrawInPostRender(false) hands the moment to the caller (a renderer overlay, so the
    // panel lands before the frame is presented).
    void Draw();
    void SetDrawInPostRender(bool on) { drawInPostRender_ = on; }
    void PostRender(Scene&) override;

    // Centre of an option's widget in the last drawn frame, in window pixels from the top left
    // (for scripted input); nothing before it was drawn.
    std::optional<Vector2> WidgetCenter(std::string_view option) const;

private:
    struct Found {
        const DebugOptionContainer* container = nullptr;
        const DebugOption* option = nullptr;
    };
    Found Resolve(std::string_view option) const;
    void DrawWidgets();

    std::vector<std::unique_ptr<DebugOptionContainer>> containers_;
    std::unique_ptr<DebugPanelBackend> backend_;
    ImGuiContext* context_ = nullptr;
    std::string toggleKey_ = "F1";
    bool visible_ = false;
    bool drawInPostRender_ = true;
    struct Placed {
        std::string key;  // "Container/Option"
        Vector2 center;
    };
    std::vector<Placed> placed_;
};

}  // namespace engine
