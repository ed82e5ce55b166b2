// The Transform builders of Tween.
#include <cmath>
#include <utility>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/value_tween.h"

namespace engine {

namespace {

// The start angle moved by whole turns to within half a turn of the end, so the tween takes the
// shorter way round.
float NearestAngle(float start, float end) {
    // fmod keeps the sign of its first argument, so d lies between -360 and 360 and both
    // corrections are needed. From 350 to 10, d is -340, then 20, and the start becomes -10. From
    // 10 to 350, d is 340, then -20, and the start becomes 370.
    float d = std::fmod(end - start, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return end - d;
}

Vector3 NearestEuler(const Vector3& start, const Vector3& end) {
    return {NearestAngle(start.x, end.x), NearestAngle(start.y, end.y),
            NearestAngle(start.z, end.z)};
}

enum class Space { World, Local };

// The lambdas hold a raw pointer. Passing tf as the target as well guards it: Seek checks the
// target before it renders, so the setter is not called on a destroyed transform.
Tween MovePosition(Transform& t, Space space, const Vector3& end, float duration) {
    Transform* tf = &t;
    if (space == Space::World)
        return Tween::To([tf] { return tf->position(); },
                         [tf](const Vector3& p) { tf->SetPosition(p); }, end, duration, tf);
    return Tween::To([tf] { return tf->localPosition(); },
                     [tf](const Vector3& p) { tf->SetLocalPosition(p); }, end, duration, tf);
}

// One axis only: the other two are read afresh every step, so tweens on different axes combine.
Tween MoveAxis(Transform& t, Space space, int axis, float end, float duration) {
    Transform* tf = &t;
    // Copied into both get and set, which outlive this call.
    auto read = [tf, space] {
        return space == Space::World ? tf->position() : tf->localPosition();
    };
    auto get = [read, axis] {
        const Vector3 p = read();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    // Writes back a whole vector with one component replaced. When MoveX and MoveY run in the same
    // frame, the second reads the x the first has just written and keeps it.
    auto set = [tf, read, space, axis](float v) {
        Vector3 p = read();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (space == Space::World) {
            tf->SetPosition(p);
        } else {
            tf->SetLocalPosition(p);
        }
    };
    return Tween::To(std::function<float()>(get), std::function<void(float)>(set), end, duration,
                     tf);
}

Tween RotateEuler(Transform& t, Space space, const Vector3& end, float duration) {
    Transform* tf = &t;
    // The start is shifted and not the end, so the tween still finishes on the angles asked for.
    // The shift depends on the end, hence its capture.
    auto get = [tf, space, end] {
        return NearestEuler(space == Space::World ? tf->eulerAngles() : tf->localEulerAngles(),
                            end);
    };
    auto set = [tf, space](const Vector3& e) {
        if (space == Space::World) {
            tf->SetEulerAngles(e);
        } else {
            tf->SetLocalEulerAngles(e);
        }
    };
    return Tween::To(std::function<Vector3()>(get), std::function<void(const Vector3&)>(set), end,
                     duration, tf);
}

// Moves a transform along a TweenPath that is built when the tween starts, not when it is made.
class PathTween : public PropertyTween {
public:
    PathTween(Transform* tf, Space space, std::vector<Vector3> points, PathType type,
              int resolution)
        : tf_(tf),
          space_(space),
          points_(std::move(points)),
          type_(type),
          resolution_(resolution) {}

protected:
    void Startup() override {
        // Read after the delay, so the path leaves from where the transform is by then. Points A
        // and B with the transform at P give P, A, B; an empty list gives P alone, and the
        // transform stays there.
        points_.insert(points_.begin(),
                       space_ == Space::World ? tf_->position() : tf_->localPosition());
        // Gives points_ away, which works because Seek calls Startup once.
        path_ = TweenPath(std::move(points_), type_, resolution_);
    }
    void Apply(float eased) override {
        // Evaluate holds at the ends of the path, so an easing that overshoots rests on an end
        // point instead of running past it.
        const Vector3 p = path_.Evaluate(eased);
        if (space_ == Space::World) {
            tf_->SetPosition(p);
        } else {
            tf_->SetLocalPosition(p);
        }
    }

private:
    Transform* tf_;
    Space space_;
    std::vector<Vector3> points_;
    PathType type_;
    int resolution_;
    // Holds no points until Startup, which Seek runs before the first Apply.
    TweenPath path_;
};

}  // namespace

Tween Tween::Move(Transform& t, const Vector3& end, float duration) {
    return MovePosition(t, Space::World, end, duration);
}
Tween Tween::MoveX(Transform& t, float end, float duration) {
    return MoveAxis(t, Space::World, 0, end, duration);
}
Tween Tween::MoveY(Transform& t, float end, float duration) {
    return MoveAxis(t, Space::World, 1, end, duration);
}
Tween Tween::MoveZ(Transform& t, float end, float duration) {
    return MoveAxis(t, Space::World, 2, end, duration);
}
Tween Tween::LocalMove(Transform& t, const Vector3& end, float duration) {
    return MovePosition(t, Space::Local, end, duration);
}
Tween Tween::LocalMoveX(Transform& t, float end, float duration) {
    return MoveAxis(t, Space::Local, 0, end, duration);
}
Tween Tween::LocalMoveY(Transform& t, float end, float duration) {
    return MoveAxis(t, Space::Local, 1, end, duration);
}
Tween Tween::LocalMoveZ(Transform& t, float end, float duration) {
    return MoveAxis(t, Space::Local, 2, end, duration);
}

Tween Tween::Scale(Transform& t, const Vector3& end, float duration) {
    Transform* tf = &t;
    return To([tf] { return tf->localScale(); }, [tf](const Vector3& s) { tf->SetLocalScale(s); },
              end, duration, tf);
}
Tween Tween::Scale(Transform& t, float end, float duration) {
    // The three axes share one end value, so a scale of (1, 2, 1) tweened to 3 ends at (3, 3, 3).
    return Scale(t, Vector3(end, end, end), duration);
}

Tween Tween::Rotate(Transform& t, const Vector3& endEuler, float duration) {
    return RotateEuler(t, Space::World, endEuler, duration);
}
Tween Tween::LocalRotate(Transform& t, const Vector3& endEuler, float duration) {
    return RotateEuler(t, Space::Local, endEuler, duration);
}

Tween Tween::Path(Transform& t, std::vector<Vector3> points, float duration, PathType type,
                  int resolution) {
    // The transform is passed twice: the core moves it, and Start binds it as the target whose
    // destruction ends the tween.
    return Start(std::make_shared<PathTween>(&t, Space::World, std::move(points), type, resolution),
                 duration, &t);
}
Tween Tween::LocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type,
                       int resolution) {
    return Start(std::make_shared<PathTween>(&t, Space::Local, std::move(points), type, resolution),
                 duration, &t);
}

}  // namespace engine
