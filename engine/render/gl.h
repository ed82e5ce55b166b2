#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/rect.h"
#include "engine/core/vector3.h"

namespace engine {

class Canvas2D;

// Immediate drawing after a camera has rendered (from PostRenderHandler::OnPostRender or a camera's
// onPostRender event). The matrix starts as the camera's view-projection, so vertices are world
// points; LoadOrtho maps 0..1 onto the camera's viewport. Calls outside a post-render pass are
// ignored.
class GL {
public:
    enum Mode { LINES, LINE_STRIP, TRIANGLES, QUADS };

    static void PushMatrix();
    static void PopMatrix();
    static void LoadOrtho();
    static void LoadIdentity();
    static void LoadProjectionMatrix(const Matrix4x4& m);
    static void MultMatrix(const Matrix4x4& m);
    static void Begin(Mode mode);
    static void SetColor(const Color& color);
    static void Vertex3(float x, float y, float z);
    static void Vertex(const Vector3& v) { Vertex3(v.x, v.y, v.z); }
    static void End();
    // Pixels.
    static void SetLineWidth(float width);

    // Used by the renderer around post-render callbacks.
    static void Bind(Canvas2D* canvas, const Rect& viewport, const Matrix4x4& viewProjection);
    static void Unbind();
    static bool bound();
};

}  // namespace engine
