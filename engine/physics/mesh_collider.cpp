#include "engine/physics/mesh_collider.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider_system.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

// How far outside a triangle's edges (in barycentric terms) a ray still hits it: a ray exactly
// along an edge shared by two triangles must not slip between them through rounding.
constexpr float kEdgeTolerance = 1e-5f;

bool Contains(const Bounds& box, const std::vector<Vector3>& points) {
    const Vector3 lo = box.min(), hi = box.max();
    for (const Vector3& p : points)
        if (!(p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y &&
              p.z <= hi.z))
            return false;
    return true;
}

Bounds BoxOf(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    Vector3 lo = points[0], hi = points[0];
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

// Whether the ray meets the box within [0, maxDistance]. The box is grown a little so that flat
// meshes (a quad's box has no depth) and faces lying on the box are not culled by rounding.
bool HitsBox(const Vector3& origin, const Vector3& direction, const Bounds& box,
             float maxDistance) {
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const Vector3 lo = box.min(), hi = box.max();
    const float mins[3] = {lo.x, lo.y, lo.z};
    const float maxs[3] = {hi.x, hi.y, hi.z};
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float pad = 1e-4f * (1 + std::abs(mins[axis]) + std::abs(maxs[axis]));
        const float a = mins[axis] - pad, b = maxs[axis] + pad;
        if (d[axis] == 0) {
            if (o[axis] < a || o[axis] > b) return false;
            continue;
        }
        float t0 = (a - o[axis]) / d[axis], t1 = (b - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

const Mesh* MeshCollider::mesh() const {
    if (sharedMesh) return sharedMesh.get();
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

const MeshCollider::MeshFacts& MeshCollider::FactsFor(const Mesh& m) {
    const size_t counts[5] = {m.vertices.size(), m.uv.size(), m.normals.size(), m.tangents.size(),
                              m.triangles.size()};
    const bool same = facts_.mesh == &m && facts_.vertexData == m.vertices.data() &&
                      facts_.triangleData == m.triangles.data() &&
                      std::equal(std::begin(counts), std::end(counts), std::begin(facts_.counts));
    // Checking the box is a compare per vertex, far less than the triangle tests it saves; it
    // catches vertices edited in place. Indices edited in place are caught in the triangle loop;
    // an invalid mesh is checked again on every cast, so mending it in place is seen.
    if (same && facts_.problem.empty() && Contains(facts_.box, m.vertices)) return facts_;
    facts_.mesh = &m;
    facts_.vertexData = m.vertices.data();
    facts_.triangleData = m.triangles.data();
    std::copy(std::begin(counts), std::end(counts), std::begin(facts_.counts));
    facts_.box = BoxOf(m.vertices);
    facts_.problem = m.Validate();
    return facts_;
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Mesh* m = mesh();
    if (!m || m->triangles.empty()) return false;
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    const Matrix4x4 toLocal = toWorld.Inverse();
    // An object scaled to nothing in some axis has no inverse, and no surface to hit.
    if (toLocal.m[15] == 0) return false;
    // In local space the ray keeps its parameter: local point o + t d maps to world origin + t
    // direction, so t is the world distance even under non-uniform scale.
    const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    if (!IsFinite(o) || !IsFinite(d)) return false;
    const MeshFacts& facts = FactsFor(*m);
    if (!facts.problem.empty()) {
        if (!warnedInvalid_)
            Log::Warning(Str("MeshCollider on '", gameObject()->name(), "': mesh '", m->name,
                             "' is skipped by ray casts: ", facts.problem));
        warnedInvalid_ = true;
        return false;
    }
    warnedInvalid_ = false;
    if (!HitsBox(o, d, facts.box, maxDistance)) return false;

    float best = maxDistance;
    int bestTriangle = -1;
    float bestU = 0, bestV = 0;
    Vector3 bestNormal;
    const std::vector<int>& tris = m->triangles;
    const std::vector<Vector3>& verts = m->vertices;
    const size_t vertexCount = verts.size();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        // An index edited in place since the mesh was checked: never read past the vertices, and
        // check the mesh again on the next cast (which warns and skips it).
        if (static_cast<size_t>(tris[t]) >= vertexCount ||
            static_cast<size_t>(tris[t + 1]) >= vertexCount ||
            static_cast<size_t>(tris[t + 2]) >= vertexCount) {
            facts_.mesh = nullptr;
            return false;
        }
        const Vector3& a = verts[tris[t]];
        const Vector3 e1 = verts[tris[t + 1]] - a;
        const Vector3 e2 = verts[tris[t + 2]] - a;
        const Vector3 p = Vector3::Cross(d, e2);
        // Positive exactly when the ray meets the counter-clockwise (front) side; this holds in
        // world space too, since the surface normal maps with the inverse transpose.
        const float det = Vector3::Dot(e1, p);
        if (!(det > 0)) continue;
        const Vector3 s = o - a;
        const float u = Vector3::Dot(s, p) / det;
        if (u < -kEdgeTolerance || u > 1 + kEdgeTolerance) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(d, q) / det;
        if (v < -kEdgeTolerance || u + v > 1 + kEdgeTolerance) continue;
        const float dist = Vector3::Dot(e2, q) / det;
        if (dist < 0 || dist > best || (dist == best && bestTriangle >= 0)) continue;
        best = dist;
        bestTriangle = static_cast<int>(t / 3);
        bestU = u;
        bestV = v;
        bestNormal = Vector3::Cross(e1, e2);
    }
    if (bestTriangle < 0) return false;

    // Normals map with the inverse transpose.
    const Vector3 n = bestNormal;
    const Vector3 worldNormal{toLocal(0, 0) * n.x + toLocal(1, 0) * n.y + toLocal(2, 0) * n.z,
                              toLocal(0, 1) * n.x + toLocal(1, 1) * n.y + toLocal(2, 1) * n.z,
                              toLocal(0, 2) * n.x + toLocal(1, 2) * n.y + toLocal(2, 2) * n.z};
    hit.point = ray.GetPoint(best);
    hit.normal = worldNormal.Normalized();
    hit.distance = best;
    hit.collider = this;
    hit.triangleIndex = bestTriangle;
    hit.barycentricCoordinate = Vector3(1 - bestU - bestV, bestU, bestV);
    return true;
}

void MeshCollider::OnEnable() {
    scene()->GetSystem<MeshColliderSystem>().Add(this);
}

void MeshCollider::OnDisable() {
    if (auto* system = scene()->FindSystem<MeshColliderSystem>()) system->Remove(this);
}

void MeshCollider::OnDestroy() {
    if (auto* system = scene()->FindSystem<MeshColliderSystem>()) system->Remove(this);
}

}  // namespace engine
