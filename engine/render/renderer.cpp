/*
 * Draws a scene in two phases. Render clears the target, gathers the drawables once by walking the
 * hierarchy, and lets each camera sort and draw those in its culling mask; PostRender adds debug
 * lines and overlays, writes queued screenshots and presents. The drawing flag links the two:
 * Render sets it only when a frame really starts, and without it PostRender just expires debug
 * lines. Cameras and canvases share one geometry batch, so it is flushed before the clip rectangle
 * changes or pixels are captured.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_video.h"

namespace engine {

namespace {

// Appends a parent's drawables before its children's, which gives the hierarchy order that later
// breaks sorting ties. An inactive object cuts off its whole subtree, while a disabled drawable
// only leaves out itself.
void CollectTree(Transform* t, std::vector<Drawable*>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || !go->IsAlive()) return;
    for (const auto& c : go->components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (d && d->enabled() && d->IsAlive()) out.push_back(d);
    }
    for (Transform* child : t->children()) CollectTree(child, out);
}

// Flips a bottom-left rectangle to SDL's top-left origin: on a 720 pixel high screen, y 0 to 360
// becomes rows 360 to 720. Edges are rounded rather than sizes, so two viewports meeting at x
// 640.5 both use 641 and leave no gap or overlap.
SDL_Rect DeviceRect(const Rect& r, int screenHeight) {
    const int x0 = static_cast<int>(std::lround(r.xMin())),
              x1 = static_cast<int>(std::lround(r.xMax()));
    const int y0 = static_cast<int>(std::lround(screenHeight - r.yMax()));
    const int y1 = static_cast<int>(std::lround(screenHeight - r.yMin()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

Renderer::Renderer(Scene& scene) : scene_(scene) {}

Renderer::~Renderer() {
    Close();
}

Renderer* Renderer::Current() {
    Scene* s = Scene::Current();
    return s ? s->FindSystem<Renderer>() : nullptr;
}

// Takes over a newly made target. When there is none it logs and returns before Close, so a failed
// open leaves the previous target in use.
bool Renderer::Install(std::unique_ptr<RenderTarget> target, const std::string& why,
                       const char* failure, std::string* error) {
    if (!target) {
        Log::Error(Str(failure, ": ", why));
        if (error) *error = why;
        return false;
    }
    Close();
    target_ = std::move(target);
    Screen::SetSize(target_->width(), target_->height());
    if (target_->isWindow()) Log::Info("renderer: " + target_->describe());
    return true;
}

bool Renderer::OpenOffscreen(int width, int height, std::string* error) {
    std::string why;
    auto target = RenderTarget::CreateOffscreen(width, height, &why);
    return Install(std::move(target), why, "offscreen target could not be made", error);
}

bool Renderer::OpenWindow(const WindowSettings& settings, std::string* error) {
    std::string why;
    auto target = RenderTarget::CreateWindow(settings, &why);
    return Install(std::move(target), why, "window could not be opened", error);
}

// Cached text is cleared while the old target still exists, then the target goes. Calling it with
// nothing open is fine.
void Renderer::Close() {
    text_.Clear();
    target_.reset();
}

int Renderer::width() const {
    return target_ ? target_->width() : 0;
}

int Renderer::height() const {
    return target_ ? target_->height() : 0;
}

Renderer::OverlayId Renderer::AddOverlay(std::function<void(Canvas2D&)> draw, int order) {
    // Ids start at 1, so 0 is never handed out by the counter's first steps.
    const OverlayId id = ++nextOverlay_;
    Overlay o{id, order, std::move(draw)};
    // upper_bound finds the place after equal orders: adding order 0 to 0, 0, 5 inserts at index
    // 2, which keeps registration order.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int value, const Overlay& e) { return value < e.order; });
    overlays_.insert(at, std::move(o));
    return id;
}

void Renderer::RemoveOverlay(OverlayId id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void Renderer::AddDebugLine(const Vector3& from, const Vector3& to, const Color& color,
                            float duration) {
    // A duration of 2 at time 10 gives 12. Zero or less gives -1, which marks the line for removal
    // after the next PostRender.
    const double until = duration > 0 ? scene_.clock().unscaledTime + duration : -1.0;
    lines_.push_back({from, to, color, until});
}

void Renderer::Collect(Scene& scene) {
    drawables_.clear();
    for (Transform* root : scene.roots()) CollectTree(root, drawables_);
}

void Renderer::Render(Scene& scene) {
    if (!target_) return;
    // A queued screenshot forces a frame even when drawing every frame is off. Returning here
    // leaves drawing_ false, so PostRender presents nothing.
    if (!drawEveryFrame_ && !frameRequested_ && pendingShots_.empty()) return;
    frameRequested_ = false;
    drawing_ = true;
    const int w = target_->width(), h = target_->height();
    Screen::SetSize(w, h);
    SDL_Renderer* r = target_->renderer();
    // SDL keeps the clip rectangle between calls, so it is lifted before the new frame starts.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    batch_.Begin(r, target_->serial());
    Collect(scene);
    // Reset before the cameras run, because DrawCamera counts itself into these stats.
    stats_ = {};
    for (Camera* camera : Camera::allCameras()) DrawCamera(*camera);
    stats_.drawables = static_cast<int>(drawables_.size());
}

void Renderer::DrawCamera(Camera& camera) {
    const int h = target_->height();
    const CameraProjection projection = CameraProjection::For(camera, h);
    SDL_Renderer* r = target_->renderer();
    const SDL_Rect viewport = DeviceRect(projection.pixelRect, h);
    // A camera with an empty viewport is skipped entirely: it is not counted and its post-render
    // callbacks do not run.
    if (viewport.w <= 0 || viewport.h <= 0) return;
    ++stats_.cameras;
    SDL_RenderSetClipRect(r, &viewport);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        auto b = camera.backgroundColor.ToBytes();
        SDL_SetRenderDrawColor(r, b[0], b[1], b[2], 255);
        // Fills only this viewport. SDL_RenderClear would ignore the clip rectangle and wipe what
        // earlier cameras drew.
        SDL_RenderFillRect(r, &viewport);
    }

    std::vector<Drawable*> items;
    items.reserve(drawables_.size());
    for (Drawable* d : drawables_)
        if (camera.cullingMask & (1 << d->gameObject()->layer())) items.push_back(d);
    struct Keyed {
        int layer, order;
        Drawable* d;
    };
    std::vector<Keyed> sorted;
    sorted.reserve(items.size());
    for (Drawable* d : items) sorted.push_back({d->sortingLayerIndex(), d->sortingOrder, d});
    // Sorts by layer, then by order. The sort must be stable so that ties keep the hierarchy order
    // from Collect.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });

    RenderContext context{batch_, projection, camera, text_};
    std::vector<MeshTriangle> triangles;
    for (size_t i = 0; i < sorted.size(); ++i) {
        Drawable* d = sorted[i].d;
        // Null marks a mesh already drawn with an earlier one of its group.
        if (!d) continue;
        if (!d->isMesh()) {
            d->Draw(context);
            continue;
        }
        // Every mesh of this sorting group is depth sorted together, drawn where the first one
        // sits.
        triangles.clear();
        // Equal keys are adjacent after the sort, so the scan can stop at the first different
        // layer or order. For a group of mesh A, sprite, mesh B, both meshes are drawn at A's
        // place and the sprite comes after them.
        for (size_t j = i; j < sorted.size() && sorted[j].layer == sorted[i].layer &&
                           sorted[j].order == sorted[i].order;
             ++j) {
            if (sorted[j].d && sorted[j].d->isMesh()) {
                // The cast relies on isMesh being true only for MeshRenderer objects.
                static_cast<MeshRenderer*>(sorted[j].d)->CollectTriangles(projection, triangles);
                if (j != i) sorted[j].d = nullptr;
            }
        }
        MeshRenderer::DrawSorted(batch_, triangles);
    }
    // Sends the queued scene geometry out before the callbacks draw, while this camera's clip
    // rectangle is still set.
    batch_.Flush();

    // Post-render callbacks draw over this camera's image.
    Canvas2D canvas(batch_, text_, target_->width(), h);
    GL::Bind(&canvas, projection.pixelRect,
             camera.projectionMatrix() * camera.worldToCameraMatrix());
    camera.onPostRender.Invoke(camera);
    // The pointers are copied first, so a handler that adds a component to this object does not
    // disturb the loop.
    std::vector<Component*> handlers;
    for (const auto& c : camera.gameObject()->components()) handlers.push_back(c.get());
    for (Component* c : handlers) {
        auto* handler = dynamic_cast<PostRenderHandler*>(c);
        if (handler && c->isActiveAndEnabled()) handler->OnPostRender(camera);
    }
    canvas.Flush();
    // The canvas is a local that GL was bound to, so it is unbound before the function returns.
    GL::Unbind();
    SDL_RenderSetClipRect(r, nullptr);
}

void Renderer::DrawDebugLines() {
    if (lines_.empty()) return;
    Camera* camera = Camera::main();
    const double now = scene_.clock().unscaledTime;
    if (camera) {
        const CameraProjection projection = CameraProjection::For(*camera, target_->height());
        Canvas2D canvas(batch_, text_, target_->width(), target_->height());
        const float h = static_cast<float>(target_->height());
        for (const DebugLine& line : lines_) {
            const Vector3 a = projection.Project(line.from), b = projection.Project(line.to);
            // In perspective, a line with either end nearer than the near plane is dropped whole
            // rather than cut. Orthographic cameras draw it regardless of distance.
            if (!projection.orthographic &&
                (a.z < projection.nearClip || b.z < projection.nearClip))
                continue;
            // Project returns y from the top, so it is turned back to the bottom-left origin here:
            // 100 on a 720 pixel high target becomes 620.
            canvas.DrawLine({a.x, h - a.y}, {b.x, h - b.y}, line.color, 2);
        }
        canvas.Flush();
    }
    // Runs after drawing, so a one-frame line is shown once before it goes. Without a main camera
    // the lines still expire.
    std::erase_if(lines_, [now](const DebugLine& l) { return l.until < 0 || l.until <= now; });
}

void Renderer::PostRender(Scene&) {
    if (!target_ || !drawing_) {
        const double now = scene_.clock().unscaledTime;
        // No frame was drawn, but lines must still expire or they would pile up in headless runs.
        std::erase_if(lines_, [now](const DebugLine& l) { return l.until < 0 || l.until <= now; });
        return;
    }
    DrawDebugLines();
    Canvas2D canvas(batch_, text_, target_->width(), target_->height());
    // Overlays may add or remove overlays while drawing: walk a copy.
    std::vector<Overlay> overlays = overlays_;
    for (const Overlay& o : overlays) {
        if (!o.draw) continue;
        canvas.Reset();
        o.draw(canvas);
        // Each overlay is flushed before the next one starts, so a higher order lands on top.
        canvas.Flush();
    }
    canvas.Reset();
    stats_.drawCalls = batch_.drawCalls();
    // Shots are taken after the overlays and before Present, since Capture reads what was drawn
    // since the last present. There is no caller left to tell, so failures are only logged.
    for (const std::string& path : pendingShots_) WriteNow(path, nullptr);
    pendingShots_.clear();
    target_->Present();
    text_.EndFrame();
    drawing_ = false;
}

bool Renderer::WriteNow(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        Log::Error("screenshot '" + path + "' failed: " + why);
        if (error) *error = why;
        return false;
    };
    if (!target_) return fail("no render target is open");
    // Geometry still waiting in the batch would otherwise be missing from the picture.
    batch_.Flush();
    SDL_Surface* shot = target_->Capture();
    if (!shot) return fail(SDL_GetError());
    SdlVideo::EnsureImage();
    const int rc = IMG_SavePNG(shot, path.c_str());
    SDL_FreeSurface(shot);
    if (rc != 0) return fail(IMG_GetError());
    return true;
}

// When the shot is queued, true means only that it was accepted; a later write failure shows up in
// the log alone.
bool Renderer::Screenshot(const std::string& path, std::string* error) {
    if (!target_) {
        if (error) *error = "no render target is open";
        Log::Error("screenshot '" + path + "' failed: no render target is open");
        return false;
    }
    if (drawing_ || (!target_->isWindow() && drawEveryFrame_)) return WriteNow(path, error);
    pendingShots_.push_back(path);
    return true;
}

Color Renderer::ReadPixel(int x, int y) const {
    if (!target_ || x < 0 || y < 0 || x >= target_->width() || y >= target_->height())
        return Color::Clear();
    // Row 0 is the top in SDL, so y 0 on a 720 pixel high target reads row 719.
    const SDL_Rect one{x, target_->height() - 1 - y, 1, 1};
    uint32_t pixel = 0;
    if (SDL_RenderReadPixels(target_->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0)
        return Color::Clear();
    // ARGB8888 holds alpha in the top byte, then red, green and blue.
    return Color::FromBytes((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF,
                            (pixel >> 24) & 0xFF);
}

namespace {
// One flag for the whole process, shared by the renderers of all scenes.
bool debugLinesShown = true;
}  // namespace

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color, float duration) {
    // Checked when a line is added, so lines already stored keep drawing until they expire.
    if (!debugLinesShown) return;
    if (Renderer* r = Renderer::Current()) r->AddDebugLine(from, to, color, duration);
}

void DebugDraw::SetShown(bool shown) {
    debugLinesShown = shown;
}

bool DebugDraw::shown() {
    return debugLinesShown;
}

}  // namespace engine
