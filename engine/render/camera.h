#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/ray.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"

namespace engine {

enum class CameraClearFlags { SolidColor = 0, DepthOnly = 1, Nothing = 2 };

class Camera;

// Components on a camera's object that draw after that camera has rendered (immediate lines, GL).
class PostRenderHandler {
public:
    virtual ~PostRenderHandler() = default;
    virtual void OnPostRender(Camera& camera) = 0;
};

// A view of the scene. Cameras look along their local -z axis with +y up (OpenGL convention), so an
// unrotated camera sees the x/y play field with x to the right whatever its z. Screen points are in
// pixels with the origin at the bottom left of the screen; their z is the distance in front of the
// camera along its view direction. Orthographic cameras ignore depth when drawing 2D content.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // viewport, normalised screen fractions
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;       // cameras draw in increasing depth
    int cullingMask = -1;  // layers drawn (bit per layer)
    // Raised after this camera has drawn, before the post-render handlers of its object.
    Event<Camera&> onPostRender;

    // The enabled camera tagged "MainCamera" in the current scene, else its first enabled camera.
    static Camera* main();
    // Enabled cameras of the current scene in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // World direction the camera looks along.
    Vector3 viewDirection() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point (perspective: away from the eye; orthographic:
    // along the view direction).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
