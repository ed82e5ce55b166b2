/*
 * Turns the mesh of the object's MeshFilter into shaded screen triangles on the CPU and hands them
 * to the batch. CollectTriangles projects, culls and lights, and only appends to the caller's
 * list, so the triangles of several renderers can share one list before DrawSorted orders it. No
 * depth buffer takes part: draw order alone settles which triangle covers another.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

Vector3 MeshRenderer::lightDirection = Vector3(0.3f, -0.5f, -0.8f).Normalized();
float MeshRenderer::ambient = 0.35f;

void MeshRenderer::CollectTriangles(const CameraProjection& projection,
                                    std::vector<MeshTriangle>& out) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const size_t n = mesh.vertices.size();
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    std::vector<Vector3> world(n), screen(n);
    for (size_t i = 0; i < n; ++i) {
        world[i] = toWorld.MultiplyPoint3x4(mesh.vertices[i]);
        screen[i] = projection.Project(world[i]);
    }
    // A uv list of another length is ignored as a whole; every corner then gets the same texture
    // coordinate, (0, 1) after the flip below.
    const bool hasUv = mesh.uv.size() == n;
    const Texture* tex = texture ? texture->texture().get() : nullptr;
    const Color base = color * material.tint();
    const Vector3 toLight = -lightDirection.Normalized();
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int idx[3] = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
        bool valid = true;
        for (int i : idx) valid &= i >= 0 && static_cast<size_t>(i) < n;
        if (!valid) continue;
        const Vector3& a = screen[idx[0]];
        const Vector3& b = screen[idx[1]];
        const Vector3& c = screen[idx[2]];
        // One corner nearer than the near plane drops the whole triangle; nothing is cut at the
        // plane. Corners behind the camera would project mirrored.
        if (!projection.orthographic &&
            (a.z < projection.nearClip || b.z < projection.nearClip || c.z < projection.nearClip))
            continue;
        // Device y points down, so a front face (counter-clockwise on screen) has a negative area.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Corners (0,0), (10,0), (0,-10) give 10 * -10 - 0 = -100 and are kept; the reverse order
        // gives 100. Zero area, an edge-on or collapsed triangle, is dropped too.
        if (area >= 0) continue;
        Color shade = base;
        if (shading == MeshShading::Flat) {
            const Vector3 normal =
                Vector3::Cross(world[idx[1]] - world[idx[0]], world[idx[2]] - world[idx[0]])
                    .Normalized();
            // With ambient 0.35 a face square to the light gets 1, one with a dot product of 0.5
            // gets 0.675, and one turned away stays at 0.35.
            const float light =
                ambient + (1 - ambient) * std::max(0.0f, Vector3::Dot(normal, toLight));
            shade = Color(base.r * light, base.g * light, base.b * light, base.a);
        }
        MeshTriangle tri;
        tri.texture = tex;
        tri.depth = (a.z + b.z + c.z) / 3.0f;
        const SDL_Color sc = GeometryBatch::ToSdl(shade);
        for (int k = 0; k < 3; ++k) {
            const Vector3& p = screen[idx[k]];
            const Vector2 uv = hasUv ? mesh.uv[idx[k]] : Vector2();
            // Mesh uv has v up; images are stored top row first.
            tri.vertices[k] = SDL_Vertex{{p.x, p.y}, sc, {uv.x, 1 - uv.y}};
        }
        out.push_back(tri);
    }
}

void MeshRenderer::DrawSorted(GeometryBatch& batch, std::vector<MeshTriangle>& triangles) {
    // Equal depths keep their collected order, so such triangles do not swap from frame to frame.
    std::stable_sort(
        triangles.begin(), triangles.end(),
        [](const MeshTriangle& x, const MeshTriangle& y) { return x.depth > y.depth; });
    static const int order[3] = {0, 1, 2};
    for (const MeshTriangle& t : triangles) batch.AddTriangles(t.texture, t.vertices, order);
}

void MeshRenderer::Draw(RenderContext& context) {
    std::vector<MeshTriangle> triangles;
    CollectTriangles(context.projection, triangles);
    DrawSorted(context.batch, triangles);
}

}  // namespace engine
