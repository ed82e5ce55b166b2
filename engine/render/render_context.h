#pragma once

#include <cstdint>

#include <SDL.h>

#include "engine/core/matrix4x4.h"
#include "engine/core/rect.h"
#include "engine/core/vector3.h"
#include "engine/render/geometry_batch.h"

namespace engine {

class Camera;
class TextCache;

// Maps world points to device pixels (top-left origin) for one camera.
struct CameraProjection {
    Matrix4x4 worldToCamera;
    Rect pixelRect;  // bottom-left origin
    float screenHeight = 0;
    float halfX = 1;  // half extents (orthographic: world units; perspective: per unit of distance)
    float halfY = 1;
    float nearClip = 0.3f;
    bool orthographic = true;

    static CameraProjection For(const Camera& camera, int screenHeight);
    // x, y: device pixels; z: distance in front of the camera.
    Vector3 Project(const Vector3& world) const;
    // From a point already in camera space.
    Vector3 ProjectView(const Vector3& view) const;
};

// What a drawable gets while a camera renders.
struct RenderContext {
    GeometryBatch& batch;
    const CameraProjection& projection;
    const Camera& camera;
    TextCache& text;
};

}  // namespace engine
