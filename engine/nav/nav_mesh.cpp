/*
 * Turns triangles and boxes into a one-tile navigation mesh with Recast, then answers position and
 * path queries on it with Detour. Build validates the settings, voxelises the geometry, filters
 * and erodes the walkable space, traces polygons and hands the packed tile to a mesh and a query
 * object. An area number travels through all of this as a Recast area and ends as a polygon flag,
 * which Filter matches against the caller's area mask. Locate turns a world point into a polygon
 * plus a point on it, and MoveAlongSurface and FindPath start from such locations.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {

namespace {

// Caps both the polygons and the corners of one path. A route needing more polygons is cut off, so
// its last polygon is not the goal and FindPath reports it as partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxGridCells = 4096 * 4096;

// Our area n is Recast area n + 1 (Recast's 0 means "not walkable"); its Detour flag is bit n.
unsigned char RecastArea(int area) {
    // An unknown area is still voxelised and blocks space, but nothing can walk on it.
    return area < 0 || area >= kNavAreaCount ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// Lets unique_ptr release Recast objects through their own free functions, so each early return in
// Build cleans up without further code.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// A polygon passes when it shares at least one flag with the mask. Detour flags are 16 bits wide,
// hence the cut: a mask of -1 becomes 0xFFFF and admits every flagged polygon, while 0 admits
// none.
class Filter : public dtQueryFilter {
public:
    explicit Filter(int areaMask) {
        setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
        setExcludeFlags(0);
    }
};

void Put(float* out, const Vector3& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 Get(const float* v) {
    return {v[0], v[1], v[2]};
}

// Logs in every case and fills the message only if the caller gave a place for it. The false
// result lets Build write "return Fail(...), nullptr" as one statement.
bool Fail(std::string* error, const std::string& why) {
    const std::string text = "navigation mesh: " + why;
    Log::Error(text);
    if (error) *error = text;
    return false;
}

// Solid columns for the boxes, so nothing can walk inside or under them.
void AddBoxes(rcContext& ctx, const NavMeshGeometry& geometry, rcHeightfield& hf, int climb) {
    for (const auto& box : geometry.boxes()) {
        // Floor and ceil take in each cell the box touches even partly, limited to the grid. With
        // 0.1 cells, a box from 0.25 to 0.48 past the grid edge gives 2 and 5, so cells 2, 3 and 4
        // are filled.
        const int x0 = std::max(0, static_cast<int>(std::floor((box.min.x - hf.bmin[0]) / hf.cs)));
        const int x1 =
            std::min(hf.width, static_cast<int>(std::ceil((box.max.x - hf.bmin[0]) / hf.cs)));
        const int z0 = std::max(0, static_cast<int>(std::floor((box.min.z - hf.bmin[2]) / hf.cs)));
        const int z1 =
            std::min(hf.height, static_cast<int>(std::ceil((box.max.z - hf.bmin[2]) / hf.cs)));
        // Heights become voxel counts above the grid floor. The top is kept at least one voxel
        // above the bottom, so a box with no thickness still leaves a span.
        const int lo = std::clamp(static_cast<int>(std::floor((box.min.y - hf.bmin[1]) / hf.ch)), 0,
                                  RC_SPAN_MAX_HEIGHT - 1);
        const int hi = std::clamp(static_cast<int>(std::ceil((box.max.y - hf.bmin[1]) / hf.ch)),
                                  lo + 1, RC_SPAN_MAX_HEIGHT);
        // Recast merges spans that overlap in a column. The climb value is its threshold for
        // combining their areas: tops no further apart than this keep the higher area number.
        for (int z = z0; z < z1; ++z)
            for (int x = x0; x < x1; ++x)
                rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(lo),
                          static_cast<unsigned short>(hi), RecastArea(box.area), climb);
    }
}

// Why the settings cannot build a mesh, naming the field; empty when they can. Sizes turn into
// whole cell counts, so their ratios to the cell size must fit an int.
std::string SettingsProblem(const NavMeshBuildSettings& s) {
    // A power of two that a float holds exactly and that lies well below the int limit, so
    // rounding a ratio up in Build still fits.
    constexpr float kMaxCells = 1 << 30;
    constexpr int kMaxRegionSize = 46340;  // its square (an area in cells) still fits an int
    const auto bad = [](const char* field, double value, const std::string& rule) {
        return Str("the build setting ", field, " is ", value, ", out of range: ", rule);
    };
    const struct {
        const char* field;
        float value;
        bool positive;  // above 0, else 0 or more
    } sizes[] = {
        {"cellSize", s.cellSize, true},
        {"cellHeight", s.cellHeight, true},
        {"agentHeight", s.agentHeight, true},
        {"agentRadius", s.agentRadius, false},
        {"agentMaxClimb", s.agentMaxClimb, false},
        {"edgeMaxLength", s.edgeMaxLength, false},
        {"edgeMaxError", s.edgeMaxError, false},
        {"detailSampleDistance", s.detailSampleDistance, false},
        {"detailSampleMaxError", s.detailSampleMaxError, false},
    };
    for (const auto& size : sizes) {
        // This has to come first: NaN compares false with everything, so the "below 0" test alone
        // would let it through.
        if (!std::isfinite(size.value))
            return bad(size.field, size.value, "must be a finite number");
        if (size.positive ? !(size.value > 0) : size.value < 0)
            return bad(size.field, size.value,
                       size.positive ? "must be above 0" : "must be 0 or more");
    }
    if (!std::isfinite(s.agentMaxSlope) || s.agentMaxSlope < 0 || s.agentMaxSlope > 90)
        return bad("agentMaxSlope", s.agentMaxSlope, "must be 0 to 90 degrees");
    // Both cell sizes are known to be above 0 here, so the divisions are defined. They can still
    // overflow to infinity with a minute cell size, and the negated comparison below rejects that
    // too.
    const struct {
        const char* field;
        float cells;
    } ratios[] = {
        {"agentHeight", s.agentHeight / s.cellHeight},
        {"agentMaxClimb", s.agentMaxClimb / s.cellHeight},
        {"agentRadius", s.agentRadius / s.cellSize},
        {"edgeMaxLength", s.edgeMaxLength / s.cellSize},
    };
    for (const auto& ratio : ratios)
        if (!(ratio.cells < kMaxCells))
            return Str("the build setting ", ratio.field, " is out of range: ", ratio.cells,
                       " cells is too many for the cell size");
    if (s.regionMinSize < 0 || s.regionMinSize > kMaxRegionSize)
        return bad("regionMinSize", s.regionMinSize, "must be 0 to 46340 cells");
    if (s.regionMergeSize < 0 || s.regionMergeSize > kMaxRegionSize)
        return bad("regionMergeSize", s.regionMergeSize, "must be 0 to 46340 cells");
    if (s.vertsPerPoly < 3 || s.vertsPerPoly > DT_VERTS_PER_POLYGON)
        return bad("vertsPerPoly", s.vertsPerPoly, Str("must be 3 to ", DT_VERTS_PER_POLYGON));
    return {};
}

}  // namespace

// The query keeps a pointer to the mesh, so it goes first. Detour's free functions accept null,
// which lets Build drop a half-made NavMesh on failure.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshGeometry& geometry,
                                        const NavMeshBuildSettings& s, std::string* error) {
    // Must precede all arithmetic on the settings, because the float to int conversions below rely
    // on these ranges.
    if (const std::string problem = SettingsProblem(s); !problem.empty())
        return Fail(error, problem), nullptr;
    if (geometry.empty()) return Fail(error, "the geometry is empty"), nullptr;

    // Each triangle brings its own three vertices, with no sharing between neighbours. The index
    // is taken before the insert, so the second triangle gets 3, 4 and 5.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (const auto& t : geometry.triangles()) {
        for (const Vector3* v : {&t.a, &t.b, &t.c}) {
            tris.push_back(static_cast<int>(verts.size() / 3));
            verts.insert(verts.end(), {v->x, v->y, v->z});
        }
        areas.push_back(RecastArea(t.area));
    }
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(areas.size());

    // The bounds start inside out so that the first box replaces them when there are no triangles;
    // rcCalcBounds reads the first vertex and is skipped in that case.
    float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    float bmax[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};
    if (nv > 0) rcCalcBounds(verts.data(), nv, bmin, bmax);
    for (const auto& b : geometry.boxes()) {
        const float lo[3] = {b.min.x, b.min.y, b.min.z};
        const float hi[3] = {b.max.x, b.max.y, b.max.z};
        rcVmin(bmin, lo);
        rcVmax(bmax, hi);
    }
    // Room above the highest surface for an agent to stand, and a cell of margin around. Recast
    // puts a surface on top of its voxel: starting the grid just under one voxel below the lowest
    // surface makes that surface come out at its own height (others within a voxel height).
    bmax[1] += s.agentHeight;
    // With a cell height of 0.02 and the lowest surface at 0, the grid starts at -0.01998. The
    // surface lies 0.999 voxels up, fills one voxel, and comes out at 0.00002.
    bmin[1] -= s.cellHeight * 0.999f;
    for (int axis : {0, 2}) {
        bmin[axis] -= s.cellSize;
        bmax[axis] += s.cellSize;
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding favours caution: height and radius go up so clearance is never understated, climb
    // goes down so a step is never overstated. A radius of 0.45 on 0.1 cells gives 5, a climb of
    // 0.05 on 0.02 voxels gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings give the side of a square and Recast wants its area, so 8 becomes 64 cells and
    // 20 becomes 400.
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    // Zero turns off the extra height samples inside polygons. Otherwise cells become world units
    // here: 6 cells of 0.1 are 0.6. The error on the next line scales with the cell height
    // instead.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The product is computed in 64 bits because two valid int sides can overflow an int. At 0.1
    // per cell the limit equals a square about 410 units wide.
    if (cfg.width <= 0 || cfg.height <= 0 ||
        static_cast<int64_t>(cfg.width) * cfg.height > kMaxGridCells)
        return Fail(error, Str("a grid of ", cfg.width, " x ", cfg.height,
                               " cells is out of range; use a larger cell size")),
               nullptr;

    rcContext ctx(false);
    Heightfield hf(rcAllocHeightfield());
    if (!hf ||
        !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail(error, "out of memory for the height field"), nullptr;
    // Triangles that are too steep lose their area but are still rasterised, so they remain as
    // obstacles. The other triangles keep the area numbers set above.
    if (nt > 0) {
        rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt,
                                   areas.data());
        if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *hf,
                                  cfg.walkableClimb))
            return Fail(error, "rasterising the triangles failed"), nullptr;
    }
    // Boxes go in before the filters, which judge each span by its neighbours and by the space
    // above it. The slope limit does not apply to them.
    AddBoxes(ctx, geometry, *hf, cfg.walkableClimb);
    // This filter can make a low obstacle walkable again when it is within climbing height of the
    // floor below, so it runs before the two that take away ledges and places with too little
    // headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    Compact chf(rcAllocCompactHeightfield());
    Contours cset(rcAllocContourSet());
    PolyMesh pmesh(rcAllocPolyMesh());
    DetailMesh dmesh(rcAllocPolyMeshDetail());
    if (!chf || !cset || !pmesh || !dmesh) return Fail(error, "out of memory"), nullptr;
    // Each step reads what the one before produced, and the chain stops at the first failure.
    // Erosion comes before the regions so that the polygons already keep the agent's radius from
    // walls. The border is 0 because there is a single tile.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh))
        return Fail(error, "building the polygons failed"), nullptr;
    if (pmesh->npolys == 0) return Fail(error, "the geometry has no walkable surface"), nullptr;

    // Area 3 gets flag 1 << 2, which is 4, matching bit 2 of an area mask. The null area is
    // handled apart, as it would shift by -1; its flag of 0 passes no filter.
    for (int i = 0; i < pmesh->npolys; ++i) {
        const unsigned char area = pmesh->areas[i];
        pmesh->flags[i] = area == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (area - 1));
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these in world units, unlike the voxel and cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return Fail(error, "the polygons do not fit a navigation mesh (too many vertices?)"),
               nullptr;

    // The constructor is private, so make_unique cannot be used. From here on, each failure lets
    // the destructor free whatever was attached.
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->settings_ = s;
    nav->mesh_ = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a successful init makes the mesh the owner of the data, which must
    // then not be freed here.
    if (!nav->mesh_ || dtStatusFailed(nav->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a mesh that failed to start did not take it
        return Fail(error, "the navigation mesh did not start"), nullptr;
    }
    nav->query_ = dtAllocNavMeshQuery();
    // 2048 is the size of the search node pool. A search that exhausts it ends with the best route
    // so far, which FindPath reports as partial.
    if (!nav->query_ || dtStatusFailed(nav->query_->init(nav->mesh_, 2048)))
        return Fail(error, "the mesh query did not start"), nullptr;
    // The mesh ends about one radius short of walls, so twice the radius still finds it from a
    // point at the wall. The defaults give half extents of 1, 2 and 1.
    const float reach = std::max(2 * s.agentRadius, 4 * s.cellSize);
    nav->locateExtents_ = {reach, std::max(s.agentHeight, s.agentMaxClimb), reach};
    return nav;
}

int NavMesh::polygonCount() const {
    // The whole mesh is tile 0. The cast selects the const overload of getTile, the one that is
    // public.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

NavLocation NavMesh::Locate(const Vector3& point, int areaMask) const {
    Filter filter(areaMask);
    float center[3];
    float extents[3];
    float nearest[3];
    Put(center, point);
    Put(extents, locateExtents_);
    dtPolyRef ref = 0;
    // Finding nothing in the box counts as success in Detour and leaves the reference at 0, so
    // both are tested.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return {};
    return {ref, Get(nearest)};
}

bool NavMesh::SamplePosition(const Vector3& source, float maxDistance, int areaMask,
                             NavMeshHit& hit) const {
    hit = {};
    // Written this way round so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0)) return false;
    Filter filter(areaMask);
    float center[3];
    float nearest[3];
    Put(center, source);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return false;
    const float distance = Vector3::Distance(source, Get(nearest));
    // The search covers a cube, whose corners lie further away than maxDistance. With a limit of
    // 1, a point offset by 0.9 on two axes is found but is 1.27 away and gets rejected.
    if (distance > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh_->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit.position = Get(nearest);
    hit.distance = distance;
    // The area is at least 1 here, since only polygons with a flag pass the filter, so the shift
    // is valid.
    hit.mask = 1 << (poly->getArea() - 1);
    hit.hit = true;
    return true;
}

NavLocation NavMesh::MoveAlongSurface(const NavLocation& from, const Vector3& to,
                                      int areaMask) const {
    if (!from) return {};
    Filter filter(areaMask);
    float start[3];
    float end[3];
    float result[3];
    Put(start, from.point);
    Put(end, to);
    dtPolyRef visited[16];
    int visitedCount = 0;
    // On failure the caller gets its own location back and sees no movement.
    if (dtStatusFailed(query_->moveAlongSurface(from.polygon, start, end, &filter, result, visited,
                                                &visitedCount, 16)) ||
        visitedCount == 0)
        return from;
    // The last polygon visited is the one holding the result. Detour leaves the result's height
    // unprojected, so it is read from the surface, and kept as it was if that fails.
    const dtPolyRef ref = visited[visitedCount - 1];
    float height = result[1];
    if (dtStatusSucceed(query_->getPolyHeight(ref, result, &height))) result[1] = height;
    return {ref, Get(result)};
}

// Works in two stages: findPath gives the chain of polygons, then findStraightPath pulls a tight
// line through it and yields the corners. Every early return leaves the status PathInvalid.
NavMeshPath NavMesh::FindPath(const NavLocation& from, const NavLocation& to, int areaMask) const {
    NavMeshPath path;
    if (!from || !to) return path;
    Filter filter(areaMask);
    float start[3];
    float end[3];
    Put(start, from.point);
    Put(end, to.point);
    dtPolyRef polys[kMaxPathPolygons];
    int count = 0;
    if (dtStatusFailed(query_->findPath(from.polygon, to.polygon, start, end, &filter, polys,
                                        &count, kMaxPathPolygons)) ||
        count == 0)
        return path;
    // Detour also succeeds when the goal cannot be reached, returning the chain that gets nearest,
    // so the last polygon tells the two cases apart.
    const bool complete = polys[count - 1] == to.polygon;
    if (!complete) {
        // Head for the reachable point closest to the goal.
        float closest[3];
        if (dtStatusSucceed(query_->closestPointOnPoly(polys[count - 1], end, closest, nullptr)))
            rcVcopy(end, closest);
    }
    float straight[kMaxPathPolygons * 3];
    int corners = 0;
    if (dtStatusFailed(query_->findStraightPath(start, end, polys, count, straight, nullptr,
                                                nullptr, &corners, kMaxPathPolygons)) ||
        corners == 0)
        return path;
    // The corners are packed as x, y, z, so corner i starts at 3 * i. The first is the start point
    // itself.
    for (int i = 0; i < corners; ++i) path.corners.push_back(Get(straight + 3 * i));
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                            NavMeshPath& path) const {
    // A point off the mesh becomes an empty location, which FindPath answers with an invalid path.
    path = FindPath(Locate(from, areaMask), Locate(to, areaMask), areaMask);
    return path.status != NavMeshPathStatus::PathInvalid;
}

}  // namespace engine
