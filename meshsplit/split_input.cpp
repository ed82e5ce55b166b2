#include "meshsplit/split_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"

namespace meshsplit {

namespace {

bool Contains(const std::vector<engine::Ref<SplitObject>>& list, const SplitObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const engine::Ref<SplitObject>& r) { return r == object; });
}

}  // namespace

void SplitInput::Start() {
    if (!cam) cam = GetComponent<engine::Camera>();
}

void SplitInput::Update() {
    // With polling switched off the swipe simply waits; the frame must not fail over it.
    if (!engine::Input::pollingEnabled()) return;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        // Every phase test reads the touch again: a cut made for one touch may change the input.
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began)
            startPos = engine::Input::mousePosition();
        else if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Moved)
            endPos = engine::Input::mousePosition();
        else if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Ended)
            SetSplitObject(startPos, endPos);
    }
}

void SplitInput::OnPostRender(engine::Camera&) {
    GLLine(engine::Vector2(startPos), engine::Vector2(endPos));
}

void SplitInput::GLLine(const engine::Vector2& from, const engine::Vector2& to) {
    screenSize = engine::Vector3(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()), 0);
    if (!(screenSize.x > 0) || !(screenSize.y > 0)) return;
    const float depth = cam ? cam->nearClipPlane : 0.0f;
    engine::GL::PushMatrix();
    engine::GL::LoadOrtho();
    engine::GL::Begin(engine::GL::LINES);
    engine::GL::SetColor(engine::Color(0, 1, 0, 1));
    engine::GL::Vertex3(from.x / screenSize.x, from.y / screenSize.y, depth);
    engine::GL::Vertex3(to.x / screenSize.x, to.y / screenSize.y, depth);
    engine::GL::End();
    engine::GL::PopMatrix();
}

void SplitInput::SetSplitObject(const engine::Vector3& from, const engine::Vector3& to) {
    cutObjects.clear();
    swipePieces_.clear();
    lastRayCount_ = 0;

    engine::Camera* camera = cam.get();
    if (!camera) {
        engine::Log::Error("SplitInput on '" + gameObject()->name() +
                           "' has no camera: the swipe cuts nothing");
        return;
    }

    // The swipe is measured in screen fractions, so nothing is cast before a screen size is known.
    if (!(screenSize.x > 0) || !(screenSize.y > 0) || !std::isfinite(screenSize.x) ||
        !std::isfinite(screenSize.y))
        return;
    if (!(raySpace > 0) || !std::isfinite(raySpace)) return;
    const float m =
        engine::Vector2((from.x - to.x) / screenSize.x, (from.y - to.y) / screenSize.y).Magnitude();
    if (!std::isfinite(m) || m < raySpace) return;

    // The cut planes hold the swipe's direction in the world, taken at the near clip distance.
    const float nearClip = camera->nearClipPlane;
    const engine::Vector3 lineDirection = camera->ScreenToWorldPoint({to.x, to.y, nearClip}) -
                                          camera->ScreenToWorldPoint({from.x, from.y, nearClip});

    for (float s = 0; s <= m;) {
        const float f = engine::Mathf::Clamp(s / m, 0.0f, 1.0f);
        const engine::Vector3 sample = from + (to - from) * f;
        const engine::Ray ray = camera->ScreenPointToRay(sample);
        ++lastRayCount_;
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray, hit)) {
            SplitObject* target = hit.collider->transform()->GetComponent<SplitObject>();
            if (target && !Contains(cutObjects, target) && !Contains(swipePieces_, target)) {
                cutPlane = engine::Plane(
                    engine::Vector3::Cross(lineDirection, ray.direction).Normalized(), hit.point);
                for (const engine::Ref<SplitObject>& piece : target->Split(cutPlane))
                    swipePieces_.push_back(piece);
                cutObjects.emplace_back(target);
            }
        }
        const float next = s + raySpace;
        // A step too small to move the sum any further would never end the swipe.
        if (next == s) break;
        s = next;
    }
}

}  // namespace meshsplit
