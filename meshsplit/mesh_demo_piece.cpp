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
// Centres closer than this are the same: the piece is the whole mesh it came from.
constexpr float kSameCentre = 1e-4f;

// Where a piece sits: the centre of the volume its surface closes (a cut half with its cap), or,
// for a surface that closes none, the centre of its box. The whole shape's volume centre lies
// between those of its two halves, so the halves of any cut move away from each other; box
// centres would not part the halves of a cut along a diagonal of the box.
engine::Vector3 PieceCentre(const engine::Mesh& mesh) {
    double volume = 0;
    engine::Vector3 weighted;
    const size_t n = mesh.vertices.size();
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(std::max({a, b, c})) >= n) continue;
        const engine::Vector3& pa = mesh.vertices[a];
        const engine::Vector3& pb = mesh.vertices[b];
        const engine::Vector3& pc = mesh.vertices[c];
        // The tetrahedron from the origin to the triangle, by its signed volume.
        const float v = engine::Vector3::Dot(pa, engine::Vector3::Cross(pb, pc)) / 6;
        volume += v;
        weighted += (pa + pb + pc) * (v / 4);
    }
    if (!(std::abs(volume) > 1e-9)) return mesh.bounds().center;
    const engine::Vector3 centre = weighted / static_cast<float>(volume);
    return engine::IsFinite(centre) ? centre : mesh.bounds().center;
}

// The width of a box of this size measured along the unit direction `along`.
float WidthAlong(const engine::Vector3& size, const engine::Vector3& along) {
    return std::abs(size.x * along.x) + std::abs(size.y * along.y) + std::abs(size.z * along.z);
}
}  // namespace

void MeshDemoPiece::Awake() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) return;
    // A cut copy arrives with its cloned mesh; only a shape placed empty is built here.
    if (!filter->mesh) {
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
    // A copy made by a cut is given its half only after Awake: this is the centre it was cut from.
    parentCentre_ = PieceCentre(*filter->mesh);
    hasParentCentre_ = true;
}

void MeshDemoPiece::Start() {
    float distance = spread;
    seconds_ = spreadSeconds;
    if (!std::isfinite(distance) || distance < 0 || !std::isfinite(seconds_) || seconds_ < 0) {
        engine::Log::Warning(engine::Str("MeshDemoPiece on '", gameObject()->name(), "': spread ",
                                         spread, " over ", spreadSeconds,
                                         " s is not usable; a bad spread is 0, bad seconds move "
                                         "at once"));
        if (!std::isfinite(distance) || distance < 0) distance = 0;
        if (!std::isfinite(seconds_) || seconds_ < 0) seconds_ = 0;
    }
    const auto* filter = GetComponent<engine::MeshFilter>();
    const auto* split = GetComponent<SplitObject>();
    if (!hasParentCentre_ || !filter || !filter->mesh || !(distance > 0)) return;
    const engine::Vector3 offset = PieceCentre(*filter->mesh) - parentCentre_;
    if (!(offset.Magnitude() > kSameCentre)) return;
    const engine::Vector3 along = offset.Normalized();
    // Against half the first mesh's width, so a cut through a whole shape's middle moves the
    // halves the full spread and later, smaller pieces less and less.
    if (split && split->meshInfo()) {
        const float whole = WidthAlong(split->meshInfo()->boundsSize, along);
        const float own = WidthAlong(filter->mesh->bounds().size, along);
        if (whole > kSameCentre && std::isfinite(whole) && std::isfinite(own))
            distance *= std::clamp(2 * own / whole, 0.0f, 1.0f);
    }
    const engine::Vector3 away = transform()->TransformVector(offset).Normalized();
    from_ = transform()->position();
    to_ = from_ + away * distance;
    elapsed_ = 0;
    moving_ = true;
}

void MeshDemoPiece::Update() {
    if (!moving_) return;
    elapsed_ += engine::Time::deltaTime();
    const float t = seconds_ > 0 ? std::clamp(elapsed_ / seconds_, 0.0f, 1.0f) : 1.0f;
    // Ease out: quick at first, settling at the end.
    const float eased = 1 - (1 - t) * (1 - t);
    transform()->SetPosition(from_ + (to_ - from_) * eased);
    if (t >= 1) moving_ = false;
}

}  // namespace meshsplit
