/*
 * Holds triangle meshes as parallel lists that can be edited, and converts them from and to engine
 * meshes. Construction repairs the input, so later passes start from one UV, normal and tangent
 * per vertex and from whole triangles with valid indices. Vertices can then be appended, merged,
 * flipped or given box-projected UVs in place, and GetMesh writes the lists out. The stored box is
 * set on construction and left alone by the other methods here. MapperCube measures against it, so
 * a caller that wants UVs to follow another mesh's box must assign that box before the call.
 */
#include "meshsplit/mesh_info.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace meshsplit {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

bool InRange(int index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

// One box coordinate: 0 to 1 across the source box. An axis without a usable size has no
// meaningful position, so it sits in the middle of the range.
float BoxCoordinate(float v, float center, float size) {
    if (size == 0 || !std::isfinite(size)) return 0.5f;
    // With center 0 and size 2, v = 1 gives (1 - 0 + 1) / 2 = 1 and v = -1 gives 0. The result is
    // not clamped: a point outside the box lands outside 0 to 1.
    return (v - center + size * 0.5f) / size;
}

std::string MeshLabel(const engine::Mesh& mesh) {
    return mesh.name.empty() ? std::string("unnamed mesh") : "mesh \"" + mesh.name + "\"";
}

}  // namespace

// The order of the steps matters: default normals are smoothed from the filtered triangles, and
// default tangents are derived from the normals.
MeshInfo::MeshInfo(const engine::Mesh& mesh)
    : vertices(mesh.vertices), boundsSize(mesh.bounds().size), boundsCenter(mesh.bounds().center) {
    const size_t count = vertices.size();
    std::string problems;
    auto note = [&problems](const std::string& text) {
        problems += problems.empty() ? text : "; " + text;
    };

    // Keep only whole triangles whose three indices name a vertex, so every later pass can index
    // the attribute lists without checking.
    size_t dropped = 0;
    int firstBad = 0;
    // Integer division cuts the count to a multiple of 3: 8 indices give 6, and the last two are
    // ignored.
    const size_t whole = mesh.triangles.size() / 3 * 3;
    triangles.reserve(whole);
    for (size_t t = 0; t < whole; t += 3) {
        const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (InRange(a, count) && InRange(b, count) && InRange(c, count)) {
            triangles.insert(triangles.end(), {a, b, c});
            continue;
        }
        if (dropped == 0) firstBad = !InRange(a, count) ? a : !InRange(b, count) ? b : c;
        ++dropped;
    }
    if (dropped > 0)
        note(engine::Str(dropped, " triangle(s) dropped, first bad index ", firstBad, " of ", count,
                         " vertices"));
    if (whole != mesh.triangles.size())
        note(engine::Str(mesh.triangles.size() - whole, " trailing index(es) ignored"));

    if (mesh.uv.size() == count) {
        uvs = mesh.uv;
    } else {
        if (!mesh.uv.empty()) note(engine::Str(mesh.uv.size(), " uvs for ", count, " vertices"));
        uvs.assign(count, Vector2(0, 0));
    }

    if (mesh.normals.size() == count) {
        normals = mesh.normals;
    } else {
        if (!mesh.normals.empty())
            note(engine::Str(mesh.normals.size(), " normals for ", count, " vertices"));
        // The smoothing gets the filtered triangles, not the mesh's own, so it meets no index
        // without a vertex.
        engine::Mesh smooth;
        smooth.vertices = vertices;
        smooth.triangles = triangles;
        smooth.RecalculateNormals();
        normals = std::move(smooth.normals);
    }

    if (mesh.tangents.size() == count) {
        tangents = mesh.tangents;
    } else {
        if (!mesh.tangents.empty())
            note(engine::Str(mesh.tangents.size(), " tangents for ", count, " vertices"));
        tangents.reserve(count);
        for (const Vector3& n : normals) tangents.push_back(CalculateTangent(n));
    }

    // A mesh built in code need not have had RecalculateBounds; an all-zero box would put every
    // cap UV in the middle of the range, so the box comes from the vertices instead.
    if (count > 0 && boundsCenter == Vector3::Zero() && boundsSize == Vector3::Zero()) {
        engine::Mesh measured;
        measured.vertices = vertices;
        measured.RecalculateBounds();
        boundsCenter = measured.bounds().center;
        boundsSize = measured.bounds().size;
    }

    if (!problems.empty()) engine::Log::Warning("MeshInfo: " + MeshLabel(mesh) + ": " + problems);
}

void MeshInfo::Add(const Vector3& vert, const Vector2& uv, const Vector3& normal,
                   const Vector4& tangent) {
    vertices.push_back(vert);
    uvs.push_back(uv);
    normals.push_back(normal);
    tangents.push_back(tangent);
}

void MeshInfo::Add(const engine::Mesh& mesh) {
    // Read through a copy so a mesh with missing lists or bad indices appends defaults and only
    // whole, in-range triangles.
    const MeshInfo part(mesh);
    // Taken before the vertices are appended: with 4 held, index 2 of the new part becomes 6. Read
    // after the insert, it would send the indices past the end of the list.
    const int offset = vertexCount();
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    uvs.insert(uvs.end(), part.uvs.begin(), part.uvs.end());
    normals.insert(normals.end(), part.normals.begin(), part.normals.end());
    tangents.insert(tangents.end(), part.tangents.begin(), part.tangents.end());
    triangles.reserve(triangles.size() + part.triangles.size());
    for (int index : part.triangles) triangles.push_back(index + offset);
}

// The mesh's bounds come from the current vertices, not from boundsCenter and boundsSize. A
// MeshInfo built from the result takes those new bounds as its box, so the old box has to be
// carried over separately.
std::shared_ptr<engine::Mesh> MeshInfo::GetMesh() const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = vertices;
    mesh->uv = uvs;
    mesh->normals = normals;
    mesh->tangents = tangents;
    mesh->triangles = triangles;
    mesh->RecalculateBounds();
    return mesh;
}

void MeshInfo::Reverse() {
    const size_t whole = triangles.size() / 3 * 3;
    // (0, 1, 2) becomes (0, 2, 1), which turns the face round while its first corner stays.
    for (size_t t = 0; t < whole; t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
    for (Vector3& n : normals) n = -n;
    // Set rather than negated: a second Reverse restores winding and normals but leaves w at -1.
    for (Vector4& t : tangents) t.w = -1;
}

// The earlier vertex keeps its own attributes; nothing is averaged, and tangents are not compared.
// A range of 0 merges nothing, because both distances must be strictly below it. A triangle whose
// corners merge stays in the list with a repeated index.
void MeshInfo::CombineVertices(float range) {
    const size_t count = vertices.size();
    if (uvs.size() != count || normals.size() != count || tangents.size() != count) {
        engine::Log::Warning(engine::Str(
            "MeshInfo: vertex lists differ in length (", count, " vertices, ", uvs.size(), " uvs, ",
            normals.size(), " normals, ", tangents.size(), " tangents); vertices not combined"));
        return;
    }
    const float range2 = range * range;
    for (size_t i = 0; i < vertices.size(); ++i) {
        for (size_t j = i + 1; j < vertices.size(); ++j) {
            if ((vertices[i] - vertices[j]).SqrMagnitude() >= range2) continue;
            if ((uvs[i] - uvs[j]).SqrMagnitude() >= range2) continue;
            if (!(Vector3::Dot(normals[i], normals[j]) > 0.999f)) continue;
            const int merged = static_cast<int>(j), kept = static_cast<int>(i);
            // Indices must follow the erase below. Merging vertex 5 into 2 turns 5 into 2, 6 into
            // 5 and 7 into 6; since kept is below merged, a rewritten index is not lowered again.
            for (int& index : triangles) {
                if (index == merged) index = kept;
                if (index > merged) --index;
            }
            // The four lists lose the same slot, or later vertices would take on their neighbours'
            // attributes.
            vertices.erase(vertices.begin() + merged);
            normals.erase(normals.begin() + merged);
            tangents.erase(tangents.begin() + merged);
            uvs.erase(uvs.begin() + merged);
        }
    }
}

Vector4 MeshInfo::CalculateTangent(const Vector3& normal) {
    // The two cross products leave the up direction minus its part along the normal: with up as
    // (0, 1, 0), normal (0, 0, 1) gives (-1, 0, 0) and then the tangent (0, 1, 0). A normal along
    // up makes the first product vanish, so forward takes its place.
    Vector3 t = Vector3::Cross(normal, Vector3::Up());
    if ((t - Vector3::Zero()).SqrMagnitude() < 1e-10f)
        t = Vector3::Cross(normal, Vector3::Forward());
    return Vector4(Vector3::Cross(t, normal), 1);
}

void MeshInfo::MapperCube(const engine::Rect& range) {
    const size_t whole = triangles.size() / 3 * 3;
    for (size_t t = 0; t < whole; t += 3) {
        const int corner[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
        bool usable = true;
        for (int c : corner)
            usable = usable && InRange(c, vertices.size()) && InRange(c, uvs.size());
        if (!usable) continue;

        Vector3 p[3];
        for (int k = 0; k < 3; ++k) {
            const Vector3& v = vertices[corner[k]];
            p[k] = {BoxCoordinate(v.x, boundsCenter.x, boundsSize.x),
                    BoxCoordinate(v.y, boundsCenter.y, boundsSize.y),
                    BoxCoordinate(v.z, boundsCenter.z, boundsSize.z)};
        }
        // Measured in box fractions, not mesh units, so the box's proportions take part in
        // choosing the axis.
        const Vector3 n = Vector3::Cross(p[0] - p[1], p[2] - p[1]);
        const float ax = std::abs(n.x), ay = std::abs(n.y), az = std::abs(n.z);

        // Copied before the writes, so a corner index repeated within the triangle is mapped into
        // the range once, not twice.
        Vector2 uv[3] = {uvs[corner[0]], uvs[corner[1]], uvs[corner[2]]};
        for (int k = 0; k < 3; ++k) {
            if (ax > ay && ax > az)
                uv[k] = {p[k].z, p[k].y};
            else if (ay > ax && ay > az)
                uv[k] = {p[k].x, p[k].z};
            else if (az > ax && az > ay)
                uv[k] = {p[k].x, p[k].y};
            // A tie keeps the UVs already there; they are still mapped into the range below.
            uvs[corner[k]] = {range.xMin() + (range.xMax() - range.xMin()) * uv[k].x,
                              range.yMin() + (range.yMax() - range.yMin()) * uv[k].y};
        }
    }
}

}  // namespace meshsplit
