/*
 * Binds an SDL renderer to a target and copies its pixels out. Adopt opens a serial for the
 * renderer and ReleaseRenderer closes it.
 */
#include "engine/render/render_target.h"

#include <SDL.h>

#include "engine/render/texture.h"

namespace engine {

RenderTarget::~RenderTarget() = default;

void RenderTarget::Adopt(SDL_Renderer* renderer) {
    renderer_ = renderer;
    serial_ = RendererSerials::Open();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Does nothing without a renderer, so a second call is harmless.
void RenderTarget::ReleaseRenderer() {
    if (!renderer_) return;
    RendererSerials::Close(serial_);
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

SDL_Surface* RenderTarget::Capture() const {
    const int w = width(), h = height();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels,
                             out->pitch) != 0) {
        // A failed read frees the surface here, since the caller only gets null.
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

}  // namespace engine
