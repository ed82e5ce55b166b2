/*
 * Turns a finished ImGui frame into SDL_Renderer calls. Init uploads the font atlas as a texture
 * and registers it with the current ImGui context, so the draw commands hand it back when Render
 * walks them. Render saves the renderer's state, sets a known one, issues one indexed triangle
 * batch per visible command and puts the state back. Without a successful Init, Render does
 * nothing.
 */
#include "engine/debug/imgui_sdl_renderer.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"

namespace engine {

namespace {

// The renderer state that drawing changes, put back afterwards.
class SavedState {
public:
    explicit SavedState(SDL_Renderer* r) : r_(r) {
        clipped_ = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
        SDL_RenderGetClipRect(r, &clip_);
        SDL_RenderGetViewport(r, &viewport_);
        SDL_GetRenderDrawBlendMode(r, &blend_);
    }
    ~SavedState() {
        // SDL keeps the clip rectangle relative to the viewport, so the viewport goes back first.
        // A null rectangle switches clipping off again when it was off before.
        SDL_RenderSetViewport(r_, &viewport_);
        SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
        SDL_SetRenderDrawBlendMode(r_, blend_);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    SDL_Renderer* r_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    SDL_Rect viewport_{};
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
};

void ResetState(SDL_Renderer* r) {
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace

// The SDL renderer must still exist here if Init succeeded, because destroying a renderer frees
// its textures too.
ImGuiSdlRenderer::~ImGuiSdlRenderer() {
    Shutdown();
}

bool ImGuiSdlRenderer::Init(SDL_Renderer* renderer) {
    // A repeated Init first drops the earlier font texture, which would otherwise leak.
    Shutdown();
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // ImGui's RGBA bytes are SDL's ABGR8888 on little- and big-endian machines alike.
    SDL_Texture* font = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                          SDL_TEXTUREACCESS_STATIC, width, height);
    if (!font) {
        Log::Error(Str("debug panel: cannot make the font texture: ", SDL_GetError()));
        return false;
    }
    // The pitch is in bytes: four per pixel, so a 512 pixel wide atlas has rows of 2048.
    SDL_UpdateTexture(font, nullptr, pixels, 4 * width);
    SDL_SetTextureBlendMode(font, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(font, SDL_ScaleModeLinear);
    io.Fonts->SetTexID(static_cast<ImTextureID>(font));
    io.BackendRendererName = "brawlsand_sdlrenderer";
    // Tells ImGui it may put more vertices in a list than a 16-bit index can reach, which obliges
    // Render to honour VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Set last, so after a failed Init both members are still null and Render returns early.
    renderer_ = renderer;
    font_ = font;
    return true;
}

void ImGuiSdlRenderer::Shutdown() {
    if (!font_) return;
    // GetIO needs a current context. Clearing the ID keeps the atlas from naming a destroyed
    // texture.
    if (ImGui::GetCurrentContext()) ImGui::GetIO().Fonts->SetTexID(nullptr);
    SDL_DestroyTexture(font_);
    font_ = nullptr;
    renderer_ = nullptr;
}

void ImGuiSdlRenderer::Render(ImDrawData* data) {
    if (!renderer_ || !data || data->CmdListsCount == 0) return;
    if (data->DisplaySize.x <= 0 || data->DisplaySize.y <= 0) return;
    // Constructed before any scale change and destroyed after the scale is restored, since SDL
    // converts viewport and clip rectangles by the scale in force.
    SavedState saved(renderer_);
    ResetState(renderer_);
    // ImGui works in window coordinates. On a high-density display the renderer's pixels are
    // smaller: scale through SDL unless the caller set a scale of its own.
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const bool rescale = scaleX == 1 && scaleY == 1 &&
                         (data->FramebufferScale.x != 1 || data->FramebufferScale.y != 1);
    if (rescale) SDL_RenderSetScale(renderer_, data->FramebufferScale.x, data->FramebufferScale.y);
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                if (cmd.UserCallback == ImDrawCallback_ResetRenderState) {
                    ResetState(renderer_);
                } else {
                    cmd.UserCallback(list, &cmd);
                }
                continue;
            }
            // ClipRect holds two corners, not a size. With the origin at 0 and an 800 by 600
            // display, (-10, 20, 300, 900) becomes x 0 to 300 and y 20 to 600, a 300 by 580
            // rectangle.
            const float x0 = std::max(cmd.ClipRect.x - origin.x, 0.0f);
            const float y0 = std::max(cmd.ClipRect.y - origin.y, 0.0f);
            const float x1 = std::min(cmd.ClipRect.z - origin.x, data->DisplaySize.x);
            const float y1 = std::min(cmd.ClipRect.w - origin.y, data->DisplaySize.y);
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect clip{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
            SDL_RenderSetClipRect(renderer_, &clip);

            // The command's indices count from this vertex, so the vertex count passed below
            // shrinks by the same offset: 70000 vertices with offset 65000 leave 5000.
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            const auto* base = reinterpret_cast<const char*>(v);
            // ImU32 colours are R, G, B, A bytes in memory: the layout of SDL_Color.
            SDL_RenderGeometryRaw(
                renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
                reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)),
                sizeof(ImDrawVert),
                reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)),
                sizeof(ImDrawVert), reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)),
                sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    if (rescale) SDL_RenderSetScale(renderer_, scaleX, scaleY);
}

}  // namespace engine
