#pragma once

#include "engine/debug/debug_panel_backend.h"
#include "engine/debug/imgui_sdl_renderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

// Shows the debug panel in an SDL window: ImGui's SDL2 platform backend for input and our
// SDL_Renderer draw backend for pixels. The window and renderer stay the caller's.
//
//   auto sdl = std::make_unique<SdlDebugBackend>(window, renderer);
//   SdlDebugBackend* events = sdl.get();
//   panel.AttachBackend(std::move(sdl));
//   ... in the event loop: if (events->ProcessEvent(e)) continue;  // the panel took it
class SdlDebugBackend : public DebugPanelBackend {
public:
    SdlDebugBackend(SDL_Window* window, SDL_Renderer* renderer);
    ~SdlDebugBackend() override;

    bool Init(DebugPanel& panel) override;
    void Shutdown() override;
    void NewFrame() override;
    void RenderDrawData(ImDrawData* data) override;

    // Feeds an SDL event to the panel: the toggle key shows or hides it, and while it is visible
    // ImGui sees the input. True when the game should not act on the event (the toggle key, or a
    // pointer or key event over the visible panel).
    bool ProcessEvent(const SDL_Event& event);

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    DebugPanel* panel_ = nullptr;
    ImGuiSdlRenderer draw_;
    bool platformUp_ = false;
};

}  // namespace engine
