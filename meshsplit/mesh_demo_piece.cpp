#include "meshsplit/mesh_demo_piece.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "meshsplit/split_object.h"

namespace meshsplit {

namespace {
// Box centres closer than this are the same: the piece is the whole first mesh.
constexpr float kSameCentre = 1e-4f;
}  // namespace

void MeshDemoPiece::Awake() {
    auto* filter = GetComponent<engine::MeshFilter>();
    // A cut copy arrives with its cloned mesh; only a shape placed empty is built here.
    if (!filter || filter->mesh) return;
    const std::shared_ptr<engine::Mesh> primitive = engine::Mesh::Resolve(shape);
    if (!primitive) {
        engine::Log::Error("MeshDemoPiece on '" + gameObject()->name() + "': no mesh named '" +
                           shape + "'");
        return;
    }
    // Our own copy: the resolved mesh may be shared with other objects.
    auto mesh = std::make_shared<engine::Mesh>(*primitive);
    // Unnamed, so clones do not make this UV layout the one every "Cube" resolves to.
    mesh->name.clear();
    mesh->uv.resize(mesh->vertices.size());
    for (engine::Vector2& uv : mesh->uv)
        uv = {skinUv.xMin() + skinUv.width * uv.x, skinUv.yMin() + skinUv.height * uv.y};
    filter->mesh = std::move(mesh);
}

void MeshDemoPiece::Start() {
    const auto* filter = GetComponent<engine::MeshFilter>();
    const auto* split = GetComponent<SplitObject>();
    if (!filter || !filter->mesh || !split || !split->meshInfo()) return;
    const engine::Vector3 offset = filter->mesh->bounds().center - split->meshInfo()->boundsCenter;
    if (!(offset.Magnitude() > kSameCentre)) return;
    const engine::Vector3 away = transform()->TransformVector(offset).Normalized();
    from_ = transform()->position();
    to_ = from_ + away * spread;
    elapsed_ = 0;
    moving_ = true;
}

void MeshDemoPiece::Update() {
    if (!moving_) return;
    elapsed_ += engine::Time::deltaTime();
    const float t = spreadSeconds > 0 ? std::clamp(elapsed_ / spreadSeconds, 0.0f, 1.0f) : 1.0f;
    // Ease out: quick at first, settling at the end.
    const float eased = 1 - (1 - t) * (1 - t);
    transform()->SetPosition(from_ + (to_ - from_) * eased);
    if (t >= 1) moving_ = false;
}

}  // namespace meshsplit
