/*
 * Joins ImGui's SDL2 platform backend, which supplies input and timing, to the SDL_Renderer
 * drawing code. Init starts the platform part and then the drawing part, and Shutdown stops them
 * in reverse. Between them, ProcessEvent feeds events to the panel's own ImGui context and reports
 * whether the panel took them.
 */
#include "engine/debug/sdl_debug_backend.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/log.h"
#include "engine/debug/debug_panel.h"

namespace engine {

SdlDebugBackend::SdlDebugBackend(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {}

// The panel shuts its backend down (with its own ImGui context current) before it lets go of it.
SdlDebugBackend::~SdlDebugBackend() = default;

bool SdlDebugBackend::Init(DebugPanel& panel) {
    if (!window_ || !renderer_) {
        Log::Error("debug panel: the SDL backend needs a window and a renderer");
        return false;
    }
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window_)) {
        Log::Error("debug panel: ImGui's SDL platform backend did not start");
        return false;
    }
    // Set before the drawing part starts, so that Shutdown also stops the platform backend if that
    // step fails.
    platformUp_ = true;
    if (!draw_.Init(renderer_)) {
        Shutdown();
        return false;
    }
    // Set only once both parts run; until then ProcessEvent ignores events.
    panel_ = &panel;
    return true;
}

void SdlDebugBackend::Shutdown() {
    draw_.Shutdown();
    // ImGui's shutdown must not run without a matching start, so the flag lets Shutdown be called
    // twice or after a failed Init.
    if (platformUp_) ImGui_ImplSDL2_Shutdown();
    platformUp_ = false;
    panel_ = nullptr;
}

void SdlDebugBackend::NewFrame() {
    ImGui_ImplSDL2_NewFrame();
}

void SdlDebugBackend::RenderDrawData(ImDrawData* data) {
    draw_.Render(data);
}

bool SdlDebugBackend::ProcessEvent(const SDL_Event& event) {
    if (!panel_ || !panel_->imguiContext()) return false;
    // Checked before visibility so the key can also open a hidden panel. Repeats are skipped, or
    // holding the key would make the panel flicker.
    if (event.type == SDL_KEYDOWN && !event.key.repeat &&
        panel_->OnKeyDown(SDL_GetKeyName(event.key.keysym.sym)))
        return true;
    if (!panel_->visible()) return false;
    // The application may have an ImGui context of its own current, so it is put back before
    // returning.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(panel_->imguiContext());
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    bool taken = false;
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            taken = io.WantCaptureMouse;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            taken = io.WantCaptureKeyboard;
            break;
        default:
            break;
    }
    ImGui::SetCurrentContext(previous);
    return taken;
}

}  // namespace engine
