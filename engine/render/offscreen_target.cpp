/*
 * Renders without a window: SDL's software renderer draws into a memory surface that the target
 * owns. CreateOffscreen checks the size, makes the surface, wraps it and then opens the renderer
 * on it; a failure at one of these checks gives null, with the reason in error if one was passed.
 */
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/render_target.h"

namespace engine {

namespace {

// SDL's software renderer drawing into a surface of our own: no video driver needed.
class OffscreenTarget : public RenderTarget {
public:
    explicit OffscreenTarget(SDL_Surface* surface) : surface_(surface) {}
    ~OffscreenTarget() override {
        // The renderer draws into the surface, so it has to go first; the base destructor runs
        // only after this body, when the surface is already freed.
        ReleaseRenderer();
        SDL_FreeSurface(surface_);
    }
    bool Open(std::string* error) {
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
        if (!r) {
            if (error) *error = SDL_GetError();
            return false;
        }
        Adopt(r);
        return true;
    }
    int width() const override { return surface_->w; }
    int height() const override { return surface_->h; }
    void Present() override { SDL_RenderPresent(renderer()); }
    bool isWindow() const override { return false; }
    std::string describe() const override { return "offscreen"; }

private:
    SDL_Surface* surface_;
};

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::CreateOffscreen(int width, int height,
                                                            std::string* error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        if (error) *error = Str("offscreen size ", width, "x", height, " is out of range");
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto target = std::make_unique<OffscreenTarget>(surface);
    // The target already owns the surface, so a failed Open frees it through the destructor.
    if (!target->Open(error)) return nullptr;
    return target;
}

}  // namespace engine
