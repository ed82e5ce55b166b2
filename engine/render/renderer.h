#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/scene_system.h"
#include "engine/core/vector3.h"
#include "engine/render/canvas2d.h"
#include "engine/render/geometry_batch.h"
#include "engine/render/render_target.h"
#include "engine/render/text_cache.h"

namespace engine {

class Scene;
class Drawable;

// The scene's drawing system. In the Render phase every enabled camera (by depth) draws the
// drawables it sees by sorting layer, order and hierarchy, then its post-render callbacks run; in
// the PostRender phase immediate debug lines are drawn through the main camera and the overlays (UI
// canvas, ad overlay, debug panel) draw in screen space, then the frame is presented. Without an
// open target nothing is drawn (headless logic runs need none).
class Renderer : public SceneSystem {
public:
    explicit Renderer(Scene& scene);
    ~Renderer() override;

    // The current scene's renderer, if it has one.
    static Renderer* Current();

    bool OpenOffscreen(int width, int height, std::string* error = nullptr);
    bool OpenWindow(const WindowSettings& settings, std::string* error = nullptr);
    void Close();
    bool isOpen() const { return target_ != nullptr; }
    bool isWindow() const { return target_ && target_->isWindow(); }
    int width() const;
    int height() const;
    std::string backendName() const { return target_ ? target_->describe() : "none"; }
    RenderTarget* target() const { return target_.get(); }

    // Screen-space drawing after the cameras, lower `order` first (equal orders by registration).
    using OverlayId = uint64_t;
    OverlayId AddOverlay(std::function<void(Canvas2D&)> draw, int order = 0);
    void RemoveOverlay(OverlayId id);

    // A world-space line drawn through the main camera for `duration` seconds (one frame when 0).
    void AddDebugLine(const Vector3& from, const Vector3& to, const Color& color,
                      float duration = 0);

    // Headless runs may draw only the frames they need: with drawing every frame off, a frame is
    // drawn only after RequestFrame or for a pending screenshot.
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool drawEveryFrame() const { return drawEveryFrame_; }
    void RequestFrame() { frameRequested_ = true; }

    // Writes the frame as PNG. While a frame is drawn, or offscreen when every frame is drawn: what
    // is drawn now. Otherwise the next drawn frame. False (with `error`) when writing failed.
    bool Screenshot(const std::string& path, std::string* error = nullptr);
    // The pixel at (x, y), bottom-left origin; transparent outside or without a target.
    Color ReadPixel(int x, int y) const;

    struct Stats {
        int cameras = 0;
        int drawables = 0;
        int drawCalls = 0;
    };
    const Stats& lastFrame() const { return stats_; }
    TextCache& textCache() { return text_; }

    void Render(Scene& scene) override;
    void PostRender(Scene& scene) override;

private:
    struct Overlay {
        OverlayId id;
        int order;
        std::function<void(Canvas2D&)> draw;
    };
    struct DebugLine {
        Vector3 from, to;
        Color color;
        double until;  // unscaled time; negative: this frame only
    };

    bool Install(std::unique_ptr<RenderTarget> target, const std::string& why, const char* failure,
                 std::string* error);
    void Collect(Scene& scene);
    void DrawCamera(class Camera& camera);
    void DrawDebugLines();
    bool WriteNow(const std::string& path, std::string* error);

    Scene& scene_;
    std::unique_ptr<RenderTarget> target_;
    GeometryBatch batch_;
    TextCache text_;
    std::vector<Drawable*> drawables_;
    std::vector<Overlay> overlays_;
    OverlayId nextOverlay_ = 0;
    std::vector<DebugLine> lines_;
    std::vector<std::string> pendingShots_;
    bool drawing_ = false;
    bool drawEveryFrame_ = true;
    bool frameRequested_ = false;
    Stats stats_;
};

// Shorthand for world-space lines on the current scene's renderer. The lines are a development
// aid: a game hides them from players (SetShown(false)), and lines drawn meanwhile are dropped.
class DebugDraw {
public:
    static void Line(const Vector3& from, const Vector3& to, const Color& color = Color::White(),
                     float duration = 0);
    static void SetShown(bool shown);
    static bool shown();
};

}  // namespace engine
