/*
 * Turns immediate-mode vertices into lines and filled shapes on a bound Canvas2D. Bind supplies
 * the canvas, viewport and starting matrix; between Begin and End, Vertex3 moves each point to
 * clip space and stores it with the current colour, and End groups the points into primitives,
 * projects them to screen pixels and draws them. One static state is shared by all calls, and
 * after Unbind matrix and vertex calls do nothing.
 */
#include "engine/render/gl.h"

#include "engine/core/log.h"
#include "engine/render/canvas2d.h"

namespace engine {

namespace {

struct GLState {
    Canvas2D* canvas = nullptr;
    Rect viewport;
    Matrix4x4 matrix = Matrix4x4::Identity();
    std::vector<Matrix4x4> stack;
    GL::Mode mode = GL::LINES;
    bool open = false;
    Color color = Color::White();
    float lineWidth = 2;
    struct Vertex {
        Vector4 clip;
        Color color;
    };
    std::vector<Vertex> vertices;
    // Bind does not reset this, so the warning is logged once per process.
    bool warned = false;
};

GLState& S() {
    static GLState state;
    return state;
}

bool Ready() {
    GLState& s = S();
    if (s.canvas) return true;
    if (!s.warned) {
        s.warned = true;
        Log::Warning("GL drawing outside a post-render pass is ignored");
    }
    return false;
}

// Clip space to screen pixels (bottom-left origin); false behind the eye.
bool ToScreen(const Vector4& clip, Vector2& out) {
    if (clip.w <= 1e-6f) return false;
    const GLState& s = S();
    // The divide gives -1..1 across the viewport: with x = 100 and width 800, nx = 0.5 lands at
    // pixel 700.
    const float nx = clip.x / clip.w, ny = clip.y / clip.w;
    out = {s.viewport.x + (nx + 1) * 0.5f * s.viewport.width,
           s.viewport.y + (ny + 1) * 0.5f * s.viewport.height};
    return true;
}

// The whole segment is dropped when either end is behind the eye, rather than cut at the eye
// plane. The line takes the colour of its first vertex.
void Segment(const GLState::Vertex& a, const GLState::Vertex& b) {
    Vector2 p, q;
    if (ToScreen(a.clip, p) && ToScreen(b.clip, q))
        S().canvas->DrawLine(p, q, a.color, S().lineWidth);
}

void Triangle(const GLState::Vertex& a, const GLState::Vertex& b, const GLState::Vertex& c) {
    Vector2 p, q, r;
    if (!ToScreen(a.clip, p) || !ToScreen(b.clip, q) || !ToScreen(c.clip, r)) return;
    // A quad whose last two corners coincide covers just the triangle.
    const Vector2 corners[4] = {p, q, r, r};
    S().canvas->FillQuad(corners, a.color);
}

}  // namespace

void GL::Bind(Canvas2D* canvas, const Rect& viewport, const Matrix4x4& viewProjection) {
    GLState& s = S();
    s.canvas = canvas;
    s.viewport = viewport;
    s.matrix = viewProjection;
    s.stack.clear();
    s.open = false;
    s.vertices.clear();
    // Colour restarts at white, but the line width carries over from earlier use.
    s.color = Color::White();
}

void GL::Unbind() {
    S().canvas = nullptr;
    S().open = false;
    S().vertices.clear();
}

bool GL::bound() {
    return S().canvas != nullptr;
}

void GL::PushMatrix() {
    if (Ready()) S().stack.push_back(S().matrix);
}

void GL::PopMatrix() {
    GLState& s = S();
    // An unmatched pop leaves the matrix as it is.
    if (!Ready() || s.stack.empty()) return;
    s.matrix = s.stack.back();
    s.stack.pop_back();
}

void GL::LoadOrtho() {
    if (Ready()) S().matrix = Matrix4x4::Ortho(0, 1, 0, 1, -1, 1);
}

void GL::LoadIdentity() {
    if (Ready()) S().matrix = Matrix4x4::Identity();
}

void GL::LoadProjectionMatrix(const Matrix4x4& m) {
    if (Ready()) S().matrix = m;
}

void GL::MultMatrix(const Matrix4x4& m) {
    if (Ready()) S().matrix = S().matrix * m;
}

void GL::Begin(Mode mode) {
    if (!Ready()) return;
    S().mode = mode;
    S().open = true;
    S().vertices.clear();
}

void GL::SetColor(const Color& color) {
    S().color = color;
}

void GL::SetLineWidth(float width) {
    S().lineWidth = width > 0 ? width : 1;
}

void GL::Vertex3(float x, float y, float z) {
    GLState& s = S();
    if (!s.canvas || !s.open) return;
    // Transformed here rather than in End, so the matrix and colour may change between vertices.
    s.vertices.push_back({s.matrix.MultiplyVector4({x, y, z, 1}), s.color});
}

void GL::End() {
    GLState& s = S();
    if (!s.canvas || !s.open) return;
    const auto& v = s.vertices;
    switch (s.mode) {
        case LINES:
            // The bound skips an unpaired last vertex: 5 vertices give 2 lines.
            for (size_t i = 0; i + 1 < v.size(); i += 2) Segment(v[i], v[i + 1]);
            break;
        case LINE_STRIP:
            for (size_t i = 0; i + 1 < v.size(); ++i) Segment(v[i], v[i + 1]);
            break;
        case TRIANGLES:
            for (size_t i = 0; i + 2 < v.size(); i += 3) Triangle(v[i], v[i + 1], v[i + 2]);
            break;
        case QUADS:
            for (size_t i = 0; i + 3 < v.size(); i += 4) {
                // Both halves start at v[i], so the whole quad takes the colour of its first
                // vertex.
                Triangle(v[i], v[i + 1], v[i + 2]);
                Triangle(v[i], v[i + 2], v[i + 3]);
            }
            break;
    }
    s.vertices.clear();
    s.open = false;
}

}  // namespace engine
