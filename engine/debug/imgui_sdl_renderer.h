#pragma once

struct ImDrawData;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws Dear ImGui's output with an SDL_Renderer (SDL_RenderGeometryRaw), since the ImGui package
// ships no compiled renderer backend for it. Works with the current ImGui context.
class ImGuiSdlRenderer {
public:
    ImGuiSdlRenderer() = default;
    ~ImGuiSdlRenderer();
    ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
    ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

    // Uploads the font atlas; false (with the SDL error logged) when the texture cannot be made.
    bool Init(SDL_Renderer* renderer);
    void Shutdown();
    // Leaves the renderer's clip rectangle, viewport and draw blend mode as it found them.
    void Render(ImDrawData* data);

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* font_ = nullptr;
};

}  // namespace engine
