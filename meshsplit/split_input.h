#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/plane.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/render/camera.h"
#include "meshsplit/split_object.h"

namespace meshsplit {

// On a camera: a finger swipe cuts every SplitObject it crosses. The swipe is drawn as a green line
// after the camera renders; when the touch ends, rays are cast through points along the swipe, and
// each object a ray hits is cut once by the plane holding the swipe's direction and that ray.
class SplitInput : public engine::Component, public engine::PostRenderHandler {
public:
    // Shortest swipe that cuts, and the spacing of the rays along it, in screen fractions.
    float raySpace = 0.2f;
    // Screen pixels of the latest touch's start and latest movement.
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    // Width and height in pixels, captured when the line is drawn; zero until then.
    engine::Vector3 screenSize;
    // The camera whose rays are cast; its own object's camera unless set.
    engine::Ref<engine::Camera> cam;
    // The plane of the latest cut.
    engine::Plane cutPlane;
    // Objects cut by the current swipe.
    std::vector<engine::Ref<SplitObject>> cutObjects;

    void Start() override;
    void Update() override;
    void OnPostRender(engine::Camera& camera) override;

    // Draws the swipe line (screen pixels) over the rendered image.
    void GLLine(const engine::Vector2& from, const engine::Vector2& to);
    // Performs the cuts of one swipe from `from` to `to` (screen pixels). Nothing is cast before a
    // screen size was captured, for a swipe shorter than raySpace or not finite, or for a raySpace
    // of 0 or less. Pieces made by this swipe are not cut again by it.
    void SetSplitObject(const engine::Vector3& from, const engine::Vector3& to);

    // Rays cast by the latest swipe.
    int lastRayCount() const { return lastRayCount_; }

private:
    std::vector<engine::Ref<SplitObject>> swipePieces_;
    int lastRayCount_ = 0;
};

}  // namespace meshsplit
