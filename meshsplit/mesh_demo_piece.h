#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vector3.h"

namespace meshsplit {

// A shape of the mesh-cutting demo. In Awake, when its MeshFilter has no mesh yet, it builds the
// named built-in primitive with its UVs squeezed into `skinUv`, so the rest of the texture is left
// for the cut faces (SplitObject::uvRange). Awake also notes the centre of the mesh it holds then
// (of the volume it closes): a cut copy still holds the mesh of the piece it was cut from. The demo
// has no rigid bodies (nothing falls or pushes), so in Start a piece whose centre lies off that one
// eases along
// the offset, in world space, over `spreadSeconds`, which opens the cut to view. It moves `spread`
// world units scaled by its width along the offset against half the first mesh's width (at most
// 1): the halves of a cut through the middle of a whole shape move the full `spread`, and each
// further cut moves its smaller pieces less, so they stay near the shape. A whole shape stays put.
class MeshDemoPiece : public engine::Component {
public:
    // The primitive to build: "Cube", "Cylinder" or "Sphere" (any name Mesh::Resolve knows).
    std::string shape = "Cube";
    engine::Rect skinUv{0, 0, 1, 1};
    // Not finite or negative: no move (warned). Seconds not finite or negative: at once (warned).
    float spread = 0.25f;
    float spreadSeconds = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Still easing apart.
    bool moving() const { return moving_; }

private:
    engine::Vector3 parentCentre_;
    bool hasParentCentre_ = false;
    engine::Vector3 from_;
    engine::Vector3 to_;
    float seconds_ = 0;
    float elapsed_ = 0;
    bool moving_ = false;
};

}  // namespace meshsplit
