/*
 * Maps world points to device pixels plus a depth. For copies what it needs from the camera, so
 * later camera changes need a new projection; Project then goes through camera space and
 * ProjectView.
 */
#include "engine/render/render_context.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/render/camera.h"

namespace engine {

CameraProjection CameraProjection::For(const Camera& camera, int screenHeight) {
    CameraProjection p;
    p.worldToCamera = camera.worldToCameraMatrix();
    p.pixelRect = camera.pixelRect();
    p.screenHeight = static_cast<float>(screenHeight);
    p.orthographic = camera.orthographic;
    p.nearClip = camera.nearClipPlane;
    if (camera.orthographic) {
        p.halfY = camera.orthographicSize;
    } else {
        // Half the view height at distance 1: 60 degrees give tan(30) = 0.577, and an aspect of 2
        // makes halfX 1.155.
        p.halfY = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    }
    p.halfX = p.halfY * camera.aspect();
    return p;
}

Vector3 CameraProjection::ProjectView(const Vector3& v) const {
    // The camera looks along -z, so points ahead of it have a positive distance.
    const float distance = -v.z;
    float nx, ny;
    if (orthographic) {
        nx = v.x / halfX;
        ny = v.y / halfY;
    } else {
        const float d = std::fabs(distance) > 1e-6f ? distance : 1e-6f;
        nx = v.x / (d * halfX);
        ny = v.y / (d * halfY);
    }
    const float sx = pixelRect.x + (nx + 1) * 0.5f * pixelRect.width;
    const float sy = pixelRect.y + (ny + 1) * 0.5f * pixelRect.height;
    // Device y counts down from the top: on a screen 600 high, sy 100 becomes 500.
    return {sx, screenHeight - sy, distance};
}

Vector3 CameraProjection::Project(const Vector3& world) const {
    return ProjectView(worldToCamera.MultiplyPoint3x4(world));
}

}  // namespace engine
