#include "engine/physics/frame_2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Affine2D WorldMapOf(const Transform& t) {
    const Matrix4x4& m = t.localToWorldMatrix();
    Affine2D map;
    map.a = m(0, 0);
    map.b = m(1, 0);
    map.c = m(0, 1);
    map.d = m(1, 1);
    map.tx = m(0, 3);
    map.ty = m(1, 3);
    return map;
}

Frame2D FrameOf(const Transform& t) {
    const Affine2D m = WorldMapOf(t);
    Frame2D frame;
    frame.position = Vector2(m.tx, m.ty);
    if (m.a != 0 || m.b != 0) {
        frame.angle = std::atan2(m.b, m.a);
    } else if (m.c != 0 || m.d != 0) {
        // A zero x scale: take the y axis, a quarter turn ahead of x.
        frame.angle = std::atan2(-m.c, m.d);
    }
    return frame;
}

Affine2D MapIntoFrame(const Transform& t, const Frame2D& body) {
    const Affine2D w = WorldMapOf(t);
    const float cs = std::cos(body.angle);
    const float sn = std::sin(body.angle);
    // Inverse rotation applied after the world map: R(-angle) * (W p - body.position).
    Affine2D r;
    r.a = cs * w.a + sn * w.b;
    r.b = -sn * w.a + cs * w.b;
    r.c = cs * w.c + sn * w.d;
    r.d = -sn * w.c + cs * w.d;
    const float dx = w.tx - body.position.x;
    const float dy = w.ty - body.position.y;
    r.tx = cs * dx + sn * dy;
    r.ty = -sn * dx + cs * dy;
    return r;
}

}  // namespace engine
