#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Brawlsand";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool forceSoftware = false;  // skip the accelerated renderer
};

// Where frames are drawn: a window (accelerated renderer when one is available, software otherwise;
// never vsync-bound, the host paces frames) or an offscreen image drawn by SDL's software renderer.
class RenderTarget {
public:
    virtual ~RenderTarget();

    static std::unique_ptr<RenderTarget> CreateOffscreen(int width, int height,
                                                         std::string* error = nullptr);
    static std::unique_ptr<RenderTarget> CreateWindow(const WindowSettings& settings,
                                                      std::string* error = nullptr);

    SDL_Renderer* renderer() const { return renderer_; }
    uint64_t serial() const { return serial_; }
    // Current drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Present() = 0;
    virtual bool isWindow() const = 0;
    virtual SDL_Window* window() const { return nullptr; }
    // "offscreen", "window (accelerated)" or "window (software)".
    virtual std::string describe() const = 0;
    // A copy of what has been drawn since the last present (ARGB8888); the caller frees it.
    SDL_Surface* Capture() const;

protected:
    RenderTarget() = default;
    void Adopt(SDL_Renderer* renderer);
    void ReleaseRenderer();

private:
    SDL_Renderer* renderer_ = nullptr;
    uint64_t serial_ = 0;
};

}  // namespace engine
