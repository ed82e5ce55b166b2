/*
 * Makes the splitting components and their template fields known to the engine's component
 * registry, along with the engine's own render and physics components.
 */
#include "meshsplit/meshsplit_components.h"

#include "engine/core/type_builder.h"
#include "engine/physics/register_physics_components.h"
#include "engine/render/register_render_components.h"
#include "meshsplit/mesh_demo_piece.h"
#include "meshsplit/split_input.h"
#include "meshsplit/split_object.h"

namespace meshsplit {

void RegisterMeshSplitComponents() {
    using engine::RegisterComponent;
    // A cut needs a MeshFilter and a MeshCollider on the object, so the render and physics types
    // are registered here too.
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    // The mesh copy, the latest swipe and the cut list are made at run time.
    RegisterComponent<SplitObject>("SplitObject")
        .Field("fill", &SplitObject::fill)
        .Field("uvRange", &SplitObject::uvRange);
    // When cam is left unset, SplitInput::Start takes the camera on the same object.
    RegisterComponent<SplitInput>("SplitInput")
        .Field("raySpace", &SplitInput::raySpace)
        .Field("cam", &SplitInput::cam);
    RegisterComponent<MeshDemoPiece>("MeshDemoPiece")
        .Field("shape", &MeshDemoPiece::shape)
        .Field("skinUv", &MeshDemoPiece::skinUv)
        .Field("spread", &MeshDemoPiece::spread)
        .Field("spreadSeconds", &MeshDemoPiece::spreadSeconds);
}

}  // namespace meshsplit
