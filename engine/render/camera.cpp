/*
 * Keeps one list of enabled cameras for all scenes and converts points between world, viewport and
 * screen space. Enabling and disabling maintain the list, and the lookups filter it by the current
 * scene. Conversions meet in viewport space, where the view spans 0 to 1: one side uses the
 * camera's pose and half extents, the other its pixel rectangle. That rectangle is computed from
 * the screen size on each call, so results follow a resize.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

// Weak handles: a scene torn down without callbacks leaves no dangling entry.
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

std::vector<Camera*> Enabled() {
    auto& list = Registry();
    // Handles of destroyed cameras test as empty and are dropped first, so no null pointer reaches
    // the callers. They still check scene and active state themselves.
    std::erase_if(list, [](const Ref<Camera>& c) { return !c; });
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : list) out.push_back(c.get());
    return out;
}

// Half extents of the view at distance 1 (perspective) or absolute (orthographic).
Vector2 HalfExtent(const Camera& c) {
    if (c.orthographic) return {c.orthographicSize * c.aspect(), c.orthographicSize};
    // Half the vertical angle gives the half height: 60 degrees gives tan 30, about 0.577, and an
    // aspect of 2 makes the half width about 1.155.
    const float t = std::tan(c.fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {t * c.aspect(), t};
}

}  // namespace

void Camera::OnEnable() {
    auto& list = Registry();
    // A second entry would make allCameras return the camera twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Camera>& c) { return c.get() == this || !c; });
}

void Camera::OnDestroy() {
    OnDisable();
}

Camera* Camera::main() {
    Scene* current = Scene::Current();
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (c->scene() != current || !c->isActiveAndEnabled()) continue;
        // The first tagged camera wins even when an untagged one came earlier; with no usable
        // camera the result is null.
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    Scene* current = Scene::Current();
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->scene() == current && c->isActiveAndEnabled()) out.push_back(c);
    // A stable sort keeps cameras of equal depth in list order, so their drawing order does not
    // change between calls.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // A rectangle without height yields 1 instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // The object's scale is left out on purpose: view-space distances stay in world units and a
    // scaled object does not stretch the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        Vector2 e = HalfExtent(*this);
        return Matrix4x4::Ortho(-e.x, e.x, -e.y, e.y, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::viewDirection() const {
    return transform()->rotation() * Vector3::Back();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    // The camera looks along -z, so a view z of -7 is a distance of 7; points behind the camera
    // get a negative one.
    const float distance = -v.z;
    const Vector2 e = HalfExtent(*this);
    Vector2 ndc;
    if (orthographic) {
        ndc = {v.x / e.x, v.y / e.y};
    } else {
        // A point in the camera plane has no image; keep it finite and far off.
        const float d = std::fabs(distance) > 1e-6f ? distance : 1e-6f;
        ndc = {v.x / (d * e.x), v.y / (d * e.y)};
    }
    // Maps -1..1 to 0..1. With orthographicSize 5, a point 2.5 above the centre has ndc.y 0.5 and
    // lands at 0.75.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, distance};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
    const Vector2 e = HalfExtent(*this);
    const float distance = viewport.z;
    // Inverse of WorldToViewportPoint. In perspective the offset grows with the distance, so a z
    // of 0 gives the camera's own position for any x and y.
    Vector3 v = orthographic ? Vector3(ndc.x * e.x, ndc.y * e.y, -distance)
                             : Vector3(ndc.x * e.x * distance, ndc.y * e.y * distance, -distance);
    return cameraToWorldMatrix().MultiplyPoint3x4(v);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    // A rectangle without width or height gives 0 on that axis; z passes through unchanged as the
    // distance.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0,
            r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, viewDirection());
    // A second point one unit deeper on the same line of sight gives the direction. Subtracting
    // the eye position instead would fail with a near plane of 0, where nearPoint is the eye.
    const Vector3 farther = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return Ray(nearPoint, farther - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // The z of the screen point has no effect, because the ray starts at the near plane.
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
