#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vector3.h"

namespace meshsplit {

// A shape of the mesh-cutting demo. In Awake, when its MeshFilter has no mesh yet, it builds the
// named built-in primitive with its UVs squeezed into `skinUv`, so the rest of the texture is left
// for the cut faces (SplitObject::uvRange). The demo has no 3D physics, so in Start a piece made by
// a cut (its mesh box centred away from the first mesh's box) eases `spread` world units further
// along that offset over `spreadSeconds`, which opens the cut to view.
class MeshDemoPiece : public engine::Component {
public:
    // The primitive to build: "Cube", "Cylinder" or "Sphere" (any name Mesh::Resolve knows).
    std::string shape = "Cube";
    engine::Rect skinUv{0, 0, 1, 1};
    float spread = 0.25f;
    float spreadSeconds = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Still easing apart.
    bool moving() const { return moving_; }

private:
    engine::Vector3 from_;
    engine::Vector3 to_;
    float elapsed_ = 0;
    bool moving_ = false;
};

}  // namespace meshsplit
