/*
 * Opens an SDL window with a renderer and offers it as a render target whose frame is shown by
 * Present. CreateWindow builds the object and calls Open, which acquires video, window and
 * renderer in that order. When a step fails, Open just returns false and the destructor undoes
 * what was already acquired.
 */
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/render_target.h"
#include "engine/render/sdl_video.h"

namespace engine {

namespace {

class WindowTarget : public RenderTarget {
public:
    ~WindowTarget() override {
        // Reverse order of Open: the renderer goes before its window, and video last. The checks
        // below cover an Open that stopped halfway.
        ReleaseRenderer();
        if (window_) SDL_DestroyWindow(window_);
        if (videoHeld_) SdlVideo::ReleaseVideo();
    }

    bool Open(const WindowSettings& s, std::string* error) {
        if (!SdlVideo::AcquireVideo()) {
            if (error) *error = SDL_GetError();
            return false;
        }
        videoHeld_ = true;
        Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
        if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
        window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   s.width, s.height, flags);
        if (!window_) {
            if (error) *error = SDL_GetError();
            return false;
        }
        SDL_Renderer* r = nullptr;
        // The index -1 lets SDL pick the first driver that fits the flags. If no accelerated
        // renderer can be made, software is tried before giving up.
        if (!s.forceSoftware) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!r) {
            if (error) *error = SDL_GetError();
            return false;
        }
        // The renderer SDL made, not the one asked for: SDL_RENDER_DRIVER may have chosen it.
        SDL_RendererInfo info{};
        // If the info cannot be read, the target describes itself as software.
        accelerated_ =
            SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
        Adopt(r);
        return true;
    }

    int width() const override {
        // The size is in device pixels, which on a high-DPI display can exceed the size given to
        // Open.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer(), &w, &h);
        return w;
    }
    int height() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer(), &w, &h);
        return h;
    }
    void Present() override { SDL_RenderPresent(renderer()); }
    bool isWindow() const override { return true; }
    SDL_Window* window() const override { return window_; }
    std::string describe() const override {
        return accelerated_ ? "window (accelerated)" : "window (software)";
    }

private:
    SDL_Window* window_ = nullptr;
    bool videoHeld_ = false;
    bool accelerated_ = false;
};

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::CreateWindow(const WindowSettings& settings,
                                                         std::string* error) {
    auto target = std::make_unique<WindowTarget>();
    if (!target->Open(settings, error)) return nullptr;
    return target;
}

}  // namespace engine
