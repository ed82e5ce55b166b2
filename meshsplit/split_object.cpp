/*
 * Cuts an object's mesh by a world plane and replaces the object with two copies, each holding one
 * half. Split brings the plane into local space, sorts the vertices into two MeshInfo halves and
 * sends each triangle that straddles the plane through SplitTriangle, which also yields one
 * segment of the cut outline. FastFillCutEdges chains those segments into a cap, and UpdateMesh
 * gives each copy its half plus the cap. The state behind this is meshInfo_, the mesh copy that is
 * cut and that carries the first mesh's box from piece to piece, and cut_, which stops a second
 * cut of the same object.
 */
#include "meshsplit/split_object.h"

#include <cmath>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace meshsplit {

using engine::Log;
using engine::Str;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr std::string_view kTooFewCapPoints =
    "cannot build a cut face from fewer than 3 cut points";
// Points this close (squared) continue one another when the cut segments are chained.
constexpr float kChainSqrDistance = 1e-6f;
// A segment shorter than this comes from a vertex on the plane; it would break the chaining.
constexpr float kMinSegmentLength = 1e-6f;
// Cut copies of one point closer than this (position and UV) merge when their normals agree.
constexpr float kCombineRange = 0.001f;

bool IsFinite(float v) {
    return std::isfinite(v);
}

// Whether every attribute list holds one entry per vertex, so indices below the vertex count are
// safe in all of them.
bool ListsMatch(const MeshInfo& info) {
    const size_t n = info.vertices.size();
    return info.uvs.size() == n && info.normals.size() == n && info.tangents.size() == n;
}

// A point where an edge meets the plane, held apart from both halves so that the same values can
// be added to each.
struct CutVertex {
    Vector3 position;
    Vector2 uv;
    Vector3 normal;
    Vector4 tangent;
};

// The point at `t` along the edge from a to b; the tangent keeps b's handedness.
CutVertex Interpolate(const MeshInfo& source, int a, int b, float t) {
    CutVertex v;
    v.position = source.vertices[a] + (source.vertices[b] - source.vertices[a]) * t;
    v.uv = source.uvs[a] + (source.uvs[b] - source.uvs[a]) * t;
    // Blending shortens a normal: halfway between (1, 0, 0) and (0, 1, 0) lies (0.5, 0.5, 0),
    // about 0.71 long, so it is brought back to unit length.
    v.normal = (source.normals[a] + (source.normals[b] - source.normals[a]) * t).Normalized();
    Vector4 tangent = source.tangents[a] + (source.tangents[b] - source.tangents[a]) * t;
    const float length = tangent.Magnitude();
    // Opposite tangents can cancel out halfway along the edge; the test avoids a division by zero.
    if (length > 0) tangent /= length;
    v.tangent = Vector4(tangent.xyz(), source.tangents[b].w);
    return v;
}

// The returned index holds only until CombineVertices renumbers the half.
int AddVertex(MeshInfo& info, const CutVertex& v) {
    info.Add(v.position, v.uv, v.normal, v.tangent);
    return info.vertexCount() - 1;
}

void AddTriangle(MeshInfo& info, int a, int b, int c) {
    info.triangles.push_back(a);
    info.triangles.push_back(b);
    info.triangles.push_back(c);
}

// The fraction along A->B at which the plane is met, kept on the edge.
float EdgeFraction(const Vector3& a, const Vector3& b, const Vector3& point,
                   const Vector3& normal) {
    const float across = Vector3::Dot(b - a, normal);
    // An edge parallel to the plane has no single crossing, so the cut point falls back to A.
    if (across == 0 || !IsFinite(across)) return 0;
    // If A lies 1 above the plane and B 3 below, this is -1 / -4 = 0.25, a quarter of the way from
    // A to B.
    const float t = Vector3::Dot(point - a, normal) / across;
    if (!IsFinite(t)) return 0;
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

}  // namespace

void SplitObject::Start() {
    EnsureMeshInfo();
}

void SplitObject::EnsureMeshInfo() {
    // An existing copy is kept. A piece filled by UpdateMesh holds the box handed down to it,
    // which a fresh copy from the filter would replace with the piece's own bounds.
    if (meshInfo_) return;
    const auto* filter = GetComponent<engine::MeshFilter>();
    if (filter && filter->mesh) meshInfo_ = std::make_shared<MeshInfo>(*filter->mesh);
}

std::vector<engine::Ref<SplitObject>> SplitObject::Split(const engine::Plane& plane) {
    const std::string& name = gameObject()->name();
    if (!IsFinite(plane.distance) || !engine::IsFinite(plane.normal) ||
        plane.normal.SqrMagnitude() == 0) {
        Log::Warning(Str("'", name, "' not cut: the plane ", plane, " is not a usable plane"));
        return {};
    }
    if (cut_ || IsBeingDestroyed()) {
        Log::Warning(Str("'", name, "' not cut: it is already cut or being destroyed"));
        return {};
    }
    // The pieces take their halves through both components; without one the cut would leave two
    // whole copies.
    const bool hasFilter = GetComponent<engine::MeshFilter>() != nullptr;
    if (!hasFilter || !GetComponent<engine::MeshCollider>()) {
        Log::Warning(
            Str("'", name, "' not cut: it has no ", hasFilter ? "MeshCollider" : "MeshFilter"));
        return {};
    }
    // Made earlier in this frame, its Start has not run yet.
    EnsureMeshInfo();
    if (!meshInfo_ || !ListsMatch(*meshInfo_)) {
        Log::Warning(Str("'", name, "' not cut: it has no usable mesh copy"));
        return {};
    }
    const MeshInfo& source = *meshInfo_;

    // The world plane in this object's space. Through the full matrix the normal stays right under
    // non-uniform scale, also a parent's.
    const float length = plane.normal.Magnitude();
    // Scaling the normal to unit length must scale the distance too: normal (0, 2, 0) with
    // distance -4 becomes (0, 1, 0) with -2, and the point on the plane is (0, 2, 0).
    const Vector3 worldNormal = plane.normal / length;
    const float worldDistance = plane.distance / length;
    const Vector3 point = transform()->InverseTransformPoint(worldNormal * -worldDistance);
    const engine::Matrix4x4& toWorld = transform()->localToWorldMatrix();
    // These dot products multiply the normal by the transposed matrix, which keeps it
    // perpendicular to the plane after the change of space. With x scaled by 2, a world normal
    // along (1, 1, 0) becomes one along (2, 1, 0).
    const Vector3 normal = Vector3(Vector3::Dot(toWorld.GetColumn(0).xyz(), worldNormal),
                                   Vector3::Dot(toWorld.GetColumn(1).xyz(), worldNormal),
                                   Vector3::Dot(toWorld.GetColumn(2).xyz(), worldNormal))
                               .Normalized();
    // A scale of 0 can flatten the normal to nothing or leave the point not finite.
    if (normal.SqrMagnitude() == 0 || !engine::IsFinite(normal) || !engine::IsFinite(point)) {
        Log::Warning(Str("'", name, "' not cut: the plane has no direction in its space"));
        return {};
    }

    MeshInfo top;
    MeshInfo bottom;
    const int count = source.vertexCount();
    std::vector<bool> positive(count);
    // Maps a source vertex to its index within its own half, so an entry means something only
    // together with positive[i]. If vertices 0 and 2 are on top and 1 is below, the entries are 0,
    // 0, 1.
    std::vector<int> newTriangles(count);
    for (int i = 0; i < count; ++i) {
        // A vertex exactly on the plane counts as top, so each vertex belongs to one half only.
        positive[i] = Vector3::Dot(source.vertices[i] - point, normal) >= 0;
        MeshInfo& half = positive[i] ? top : bottom;
        newTriangles[i] = half.vertexCount();
        half.Add(source.vertices[i], source.uvs[i], source.normals[i], source.tangents[i]);
    }

    // Two entries per segment: its start, then its end.
    std::vector<Vector3> edges;
    const auto addSegment = [&edges](const Vector3& from, const Vector3& to) {
        if ((to - from).Magnitude() < kMinSegmentLength) return;
        edges.push_back(from);
        edges.push_back(to);
    };
    bool skippedIndex = false;
    // Written as t + 2 < size because size() - 2 would wrap round on an empty list; it also leaves
    // out an incomplete last triangle.
    for (size_t t = 0; t + 2 < source.triangles.size(); t += 3) {
        const int a = source.triangles[t], b = source.triangles[t + 1], c = source.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            skippedIndex = true;
            continue;
        }
        const int onTop = int(positive[a]) + int(positive[b]) + int(positive[c]);
        if (onTop == 3) {
            AddTriangle(top, newTriangles[a], newTriangles[b], newTriangles[c]);
            continue;
        }
        if (onTop == 0) {
            AddTriangle(bottom, newTriangles[a], newTriangles[b], newTriangles[c]);
            continue;
        }
        // The vertex alone on its side first, the winding kept.
        int up = a, down0 = b, down1 = c;
        // With a and c on top and b below, b stands alone and the order becomes b, c, a. That is a
        // rotation of a, b, c, not a swap, so the face keeps its direction. If neither test holds,
        // a is the lone vertex.
        if (positive[b] != positive[a] && positive[b] != positive[c]) {
            up = b, down0 = c, down1 = a;
        } else if (positive[c] != positive[a] && positive[c] != positive[b]) {
            up = c, down0 = a, down1 = b;
        }
        Vector3 pos0, pos1;
        if (positive[up]) {
            SplitTriangle(top, bottom, point, normal, newTriangles, up, down0, down1, pos0, pos1);
            addSegment(pos0, pos1);
        } else {
            // Reversed, so every segment runs the same way round the cut seen from the top half.
            SplitTriangle(bottom, top, point, normal, newTriangles, up, down0, down1, pos0, pos1);
            addSegment(pos1, pos0);
        }
    }
    if (skippedIndex)
        Log::Warning(Str("'", name, "': triangles with a vertex index out of range were not cut"));

    // Each straddling triangle added its own cut vertices, so neighbours hold duplicates along the
    // cut. Merging has to wait until the triangle loop is done, because it renumbers vertices and
    // the indices in newTriangles would no longer fit.
    for (MeshInfo* half : {&top, &bottom}) {
        half->CombineVertices(kCombineRange);
        half->boundsCenter = source.boundsCenter;
        half->boundsSize = source.boundsSize;
    }

    engine::Scene* scene = this->scene();
    engine::Transform* parent = transform()->parent();
    std::vector<engine::Ref<SplitObject>> pieces;
    const auto makeCopy = [&](const std::vector<const MeshInfo*>& parts) {
        // The copy is made from the uncut object and gets its half only in UpdateMesh below, so
        // the original must still be there with its mesh in place.
        engine::Ref<engine::GameObject> copy = scene->Instantiate(*gameObject(), parent);
        SplitObject* piece = copy ? copy->GetComponent<SplitObject>() : nullptr;
        if (!piece) {
            Log::Error(Str("'", name, "': a cut piece could not be made"));
            return;
        }
        piece->UpdateMesh(parts);
        pieces.emplace_back(piece);
    };
    // Segments come in pairs, so passing this test takes at least two of them. Otherwise the
    // halves stay open at the cut.
    if (fill && edges.size() >= 3) {
        // The cap's normal points towards the top half, which is outwards for the bottom half, so
        // the bottom takes it as built.
        MeshInfo cap = FastFillCutEdges(edges, normal);
        makeCopy({&bottom, &cap});
        // The bottom piece already has its own copy of the cap data, so the cap can be turned
        // round in place for the top.
        cap.Reverse();
        makeCopy({&top, &cap});
    } else {
        makeCopy({&top});
        makeCopy({&bottom});
    }

    // Set only once the copies have been attempted: the early returns above leave the object whole
    // and able to be cut later.
    cut_ = true;
    scene->Destroy(gameObject());
    return pieces;
}

// Here `top` is the half that holds the lone vertex `up`, whichever side of the plane that is;
// Split swaps the two halves when the lone vertex lies below. The lone corner becomes one triangle
// and the remaining four-sided part two. For an index the mesh lacks, nothing is added and pos0
// and pos1 are left as they were.
void SplitObject::SplitTriangle(MeshInfo& top, MeshInfo& bottom, const Vector3& point,
                                const Vector3& normal, const std::vector<int>& newTriangles, int up,
                                int down0, int down1, Vector3& pos0, Vector3& pos1) const {
    const int count = meshInfo_ ? meshInfo_->vertexCount() : 0;
    const auto valid = [&](int i) {
        return i >= 0 && i < count && static_cast<size_t>(i) < newTriangles.size();
    };
    if (!valid(up) || !valid(down0) || !valid(down1) || !ListsMatch(*meshInfo_)) {
        Log::Error(Str("'", gameObject()->name(), "': a triangle to split names vertex ", up, ", ",
                       down0, " or ", down1, " which the mesh lacks"));
        return;
    }
    const MeshInfo& source = *meshInfo_;
    const Vector3& a = source.vertices[up];
    const CutVertex v0 =
        Interpolate(source, up, down0, EdgeFraction(a, source.vertices[down0], point, normal));
    const CutVertex v1 =
        Interpolate(source, up, down1, EdgeFraction(a, source.vertices[down1], point, normal));

    // New vertices already have indices of the half they were added to, while the old corners must
    // go through newTriangles.
    const int i0 = AddVertex(top, v0);
    const int i1 = AddVertex(top, v1);
    AddTriangle(top, newTriangles[up], i0, i1);

    const int j0 = AddVertex(bottom, v0);
    const int j1 = AddVertex(bottom, v1);
    // The four-sided part runs down0, down1, j1, j0 and is divided along down0 to j1, with both
    // triangles wound like the original.
    AddTriangle(bottom, newTriangles[down0], newTriangles[down1], j1);
    AddTriangle(bottom, newTriangles[down0], j1, j0);

    pos0 = v0.position;
    pos1 = v1.position;
}

MeshInfo SplitObject::FastFillCutEdges(std::vector<Vector3> edges, const Vector3& normal) const {
    if (edges.size() < 3) {
        Log::Error(
            Str("'", gameObject()->name(), "': ", kTooFewCapPoints, " (got ", edges.size(), ")"));
        return {};
    }
    // Chain the segments into one loop: the segment that continues the chain, either way round,
    // moves next to it with its matching end first; that end, a repeat of the chain's end, goes.
    // Counts are signed so short lists never wrap the bounds.
    const auto sqrDistance = [](const Vector3& p, const Vector3& q) {
        return (p - q).SqrMagnitude();
    };
    // For the segments AB, CD, BC, DA the first pass finds B in the third segment and swaps that
    // one forward, giving A B C, C D, D A after the erase. Two more passes leave A B C D A, and
    // dropping the last point gives the outline A B C D. The chain grows by one point per pass, so
    // the unchained segments start at i + 2 and j moves in steps of 2.
    for (int i = 0; i < static_cast<int>(edges.size()) - 3; ++i) {
        const Vector3 end = edges[i + 1];
        const Vector3 old = edges[i + 3];
        for (int j = i + 2; j < static_cast<int>(edges.size()) - 1; j += 2) {
            // Matching needs a tolerance: two triangles that share an edge may compute its cut
            // point from opposite ends, and the results can differ by rounding.
            if (sqrDistance(edges[j], end) < kChainSqrDistance) {
                edges[j] = edges[i + 2];
                edges[i + 3] = edges[j + 1];
                edges[j + 1] = old;
                break;
            }
            if (sqrDistance(edges[j + 1], end) < kChainSqrDistance) {
                edges[j + 1] = edges[i + 2];
                edges[i + 3] = edges[j];
                edges[j] = old;
                break;
            }
        }
        edges.erase(edges.begin() + i + 2);
    }
    // The loop's last point repeats its first.
    edges.pop_back();

    const Vector4 tangent = MeshInfo::CalculateTangent(normal);
    MeshInfo cap;
    for (const Vector3& p : edges) cap.Add(p, Vector2::Zero(), normal, tangent);
    // A fan around point 0, which suits a convex outline: four points give (0, 1, 2) and (0, 2,
    // 3).
    for (int k = 2; k < cap.vertexCount(); ++k) AddTriangle(cap, 0, k - 1, k);
    // The box must be in place before MapperCube, which measures the cap's points against it.
    if (meshInfo_) {
        cap.boundsCenter = meshInfo_->boundsCenter;
        cap.boundsSize = meshInfo_->boundsSize;
    }
    cap.MapperCube(uvRange);
    return cap;
}

void SplitObject::UpdateMesh(const std::vector<const MeshInfo*>& info) {
    const std::string& name = gameObject()->name();
    auto* filter = GetComponent<engine::MeshFilter>();
    auto* collider = GetComponent<engine::MeshCollider>();
    if (!filter || !collider) {
        Log::Error(Str("'", name, "' cannot take a cut mesh: it has no ",
                       filter ? "MeshCollider" : "MeshFilter"));
        return;
    }
    // The first entry is required because the piece takes its box from it; later null entries are
    // skipped.
    if (info.empty() || !info.front()) {
        Log::Error(Str("'", name, "' cannot take a cut mesh: no mesh data given"));
        return;
    }
    auto combined = std::make_shared<MeshInfo>();
    for (const MeshInfo* entry : info)
        if (entry) combined->Add(*entry->GetMesh());
    const std::shared_ptr<engine::Mesh> mesh = combined->GetMesh();
    // Filter and collider get the same new mesh, so later swipe rays hit the shape that is drawn.
    // The previous mesh is replaced, not edited, so other holders of it see no change.
    filter->mesh = mesh;
    collider->sharedMesh = mesh;
    // Add does not touch the box, so it is copied over here; without it, cap UVs of later cuts
    // would not follow the first mesh's box.
    combined->boundsCenter = info.front()->boundsCenter;
    combined->boundsSize = info.front()->boundsSize;
    meshInfo_ = std::move(combined);
}

}  // namespace meshsplit
