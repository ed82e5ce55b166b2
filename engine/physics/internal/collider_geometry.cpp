/*
 * Turns a circle, capsule or outline, mapped into body space, into Box2D circles and polygons plus
 * area, centroid and inertia at density 1. Each builder clears `out`, refuses numbers that are not
 * finite, and returns false with `error` set when no usable shape is left. Convex outlines go to
 * AddConvex whole and others are first cut into triangles; AddConvex then hulls each piece and
 * splits it to fit Box2D's vertex limit. Mass comes from the ideal shape rather than the pieces,
 * so where a capsule's circles and polygon overlap nothing is counted twice.
 */
#include "engine/physics/internal/collider_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/internal/box2d_bridge.h"
#include "engine/physics/physics_math.h"

namespace engine {

namespace {

// Box2D welds polygon points closer than half its linear slop (2.5 mm) and asserts when fewer than
// three remain or the area is below FLT_EPSILON; our limits sit safely outside both.
constexpr double kWeldDistance = 0.003;
constexpr double kMinArea = 1e-6;
constexpr float kMinRadius = 1e-4f;

struct P {
    double x, y;
};

double Cross(const P& o, const P& a, const P& b) {
    // Positive when o, a, b turn counter-clockwise, negative when clockwise, 0 when they lie on a
    // line. The hull, convexity and ear tests all rest on this sign.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double DistanceSquared(const P& a, const P& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

double SignedArea(const std::vector<P>& p) {
    double area = 0;
    // Sums a fan of triangles from the first point; the result is positive for a counter-clockwise
    // outline and 0 for an empty one.
    for (size_t i = 0; i < p.size(); ++i) area += Cross(p[0], p[i], p[(i + 1) % p.size()]);
    return area * 0.5;
}

// Mass properties of a simple counter-clockwise outline, taken relative to its first point.
void SetOutlineMass(const std::vector<P>& p, ColliderGeometry& g) {
    const P s = p[0];
    double area = 0, cx = 0, cy = 0, second = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        // Working from the first point keeps the products small, so an outline far from the body's
        // origin does not lose precision.
        const P a{p[i].x - s.x, p[i].y - s.y};
        const P& n = p[(i + 1) % p.size()];
        const P b{n.x - s.x, n.y - s.y};
        const double cr = a.x * b.y - a.y * b.x;
        area += cr;
        cx += (a.x + b.x) * cr;
        cy += (a.y + b.y) * cr;
        second += cr * (a.x * a.x + a.x * b.x + b.x * b.x + a.y * a.y + a.y * b.y + b.y * b.y);
    }
    area *= 0.5;
    // The caller has already refused outlines below kMinArea, so this never divides by zero.
    cx /= 6 * area;
    cy /= 6 * area;
    second /= 12;
    g.area = area;
    g.centroidX = cx + s.x;
    g.centroidY = cy + s.y;
    // `second` is the inertia about the first point; taking off area times squared distance moves
    // it to the centroid. For a unit square that is 2/3 - 1/2 = 1/6.
    g.inertia = second - area * (cx * cx + cy * cy);
}

// Convex hull (counter-clockwise, collinear points dropped) of points welded like Box2D does.
std::vector<P> Hull(std::vector<P> pts) {
    std::vector<P> unique;
    for (const P& q : pts) {
        bool near = false;
        for (const P& u : unique) near |= DistanceSquared(q, u) < kWeldDistance * kWeldDistance;
        if (!near) unique.push_back(q);
    }
    if (unique.size() < 3) return {};
    // Both passes below need the points ordered by x, then y.
    std::sort(unique.begin(), unique.end(),
              [](const P& a, const P& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<P> hull(2 * unique.size());
    size_t k = 0;
    // Lower chain, left to right: a point that makes no left turn is popped, which also drops
    // collinear ones.
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    // Upper chain, right to left. `t` stops the popping at the end of the lower chain, which must
    // stay whole.
    for (size_t i = unique.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], unique[i - 1]) <= 0) --k;
        hull[k++] = unique[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is a repeat.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

bool AddPolygon(const std::vector<P>& hull, ColliderGeometry& g) {
    if (hull.size() < 3 || std::fabs(SignedArea(hull)) < kMinArea) return false;
    // Holds b2_maxPolygonVertices points, so callers must not pass a longer hull; AddConvex splits
    // to that size.
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i)
        vertices[i].Set(static_cast<float>(hull[i].x), static_cast<float>(hull[i].y));
    b2PolygonShape shape;
    shape.Set(vertices, static_cast<int32>(hull.size()));
    g.polygons.push_back(shape);
    return true;
}

// Adds a convex piece, split into fans of at most eight vertices. False when nothing usable is
// left.
bool AddConvex(const std::vector<P>& pts, ColliderGeometry& g) {
    std::vector<P> hull = Hull(pts);
    if (hull.size() < 3) return false;
    if (hull.size() <= b2_maxPolygonVertices) return AddPolygon(hull, g);
    bool any = false;
    // Each fan takes hull[0] and up to seven more points, and the next starts on the last one's
    // final point so no gap is left. Ten points give 0 to 7, then 0, 7, 8, 9.
    for (size_t first = 1; first + 1 < hull.size(); first += b2_maxPolygonVertices - 2) {
        std::vector<P> fan{hull[0]};
        for (size_t i = first; i < hull.size() && fan.size() < b2_maxPolygonVertices; ++i)
            fan.push_back(hull[i]);
        // A fan too small for Box2D is skipped; one usable fan is enough for success.
        any |= AddPolygon(fan, g);
    }
    return any;
}

bool StrictlyInside(const P& q, const P& a, const P& b, const P& c) {
    return Cross(a, b, q) > 0 && Cross(b, c, q) > 0 && Cross(c, a, q) > 0;
}

// Ear clipping of a simple counter-clockwise outline. False when the outline crosses itself.
bool Triangulate(const std::vector<P>& p, std::vector<std::vector<P>>& triangles) {
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    // Each round removes one point or gives up, so the loop ends.
    while (idx.size() > 3) {
        const size_t m = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            const P& a = p[idx[(i + m - 1) % m]];
            const P& b = p[idx[i]];
            const P& c = p[idx[(i + 1) % m]];
            const double turn = Cross(a, b, c);
            if (std::fabs(turn) < 1e-12) {
                idx.erase(idx.begin() + static_cast<long>(i));  // a straight point adds nothing
                clipped = true;
                break;
            }
            // A clockwise turn is a reflex corner of a counter-clockwise outline, so it cannot be
            // an ear.
            if (turn < 0) continue;
            bool blocked = false;
            for (size_t j = 0; j < m && !blocked; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                // Another corner inside the triangle means cutting here would cover space outside
                // the outline. Points on the triangle's edge do not block.
                blocked = StrictlyInside(p[idx[j]], a, b, c);
            }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    if (idx.size() == 3) triangles.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return true;
}

bool IsConvex(const std::vector<P>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        // The small tolerance lets straight points pass as convex.
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -1e-12) return false;
    }
    return true;
}

void SetCircleMass(double cx, double cy, double r, ColliderGeometry& g) {
    g.area = Mathf::PI * r * r;
    g.centroidX = cx;
    g.centroidY = cy;
    g.inertia = 0.5 * r * r * g.area;
}

b2CircleShape Circle(const Vector2& center, float radius) {
    b2CircleShape shape;
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    return shape;
}

}  // namespace

bool BuildCircleGeometry(const Affine2D& map, const Vector2& center, float radius,
                         ColliderGeometry& out, std::string& error) {
    out = ColliderGeometry{};
    const Vector2 c = map.Apply(center);
    // A circle cannot become an ellipse, so the larger scale wins: radius 1 at scales 2 and 0.5
    // gives 2.
    const float r = radius * std::max(map.ScaleX(), map.ScaleY());
    if (!IsFinite(c) || !std::isfinite(r)) {
        error = "the circle's placement is not a finite number";
        return false;
    }
    if (r < kMinRadius) {
        error = Str("radius ", radius, " has no size at the collider's world scale");
        return false;
    }
    out.circles.push_back(Circle(c, r));
    SetCircleMass(c.x, c.y, r, out);
    return true;
}

bool BuildCapsuleGeometry(const Affine2D& map, const Vector2& center, const Vector2& size,
                          bool vertical, ColliderGeometry& out, std::string& error) {
    out = ColliderGeometry{};
    const Vector2 c = map.Apply(center);
    const Vector2 across =
        map.ApplyLinear(vertical ? Vector2(size.x * 0.5f, 0) : Vector2(0, size.y * 0.5f));
    const Vector2 along =
        map.ApplyLinear(vertical ? Vector2(0, size.y * 0.5f) : Vector2(size.x * 0.5f, 0));
    // Lengths of mapped vectors, so a negative size or mirrored scale gives the same capsule.
    const float radius = across.Magnitude();
    const float half = along.Magnitude();
    if (!IsFinite(c) || !std::isfinite(radius) || !std::isfinite(half)) {
        error = "the capsule's placement is not a finite number";
        return false;
    }
    if (radius < kMinRadius) {
        error = Str("size (", size.x, ", ", size.y, ") has no width at the collider's world scale");
        return false;
    }
    // Distance from the center to each end circle's center. A vertical size of (1, 3) at scale 1
    // has radius 0.5 and half 1.5, so the circles sit 1 above and below. Size (2, 1) gives -0.5
    // and becomes one circle of radius 1.
    const float straight = half - radius;
    if (straight < static_cast<float>(kWeldDistance)) {
        out.circles.push_back(Circle(c, radius));
        SetCircleMass(c.x, c.y, radius, out);
        return true;
    }
    const Vector2 u = along / half;
    // Taken at right angles to the long axis rather than from `across`, so the middle stays a
    // rectangle under a skewed map.
    const Vector2 v(-u.y, u.x);
    out.circles.push_back(Circle(c + u * straight, radius));
    out.circles.push_back(Circle(c - u * straight, radius));
    const Vector2 e = u * straight;
    const Vector2 w = v * radius;
    // A capsule too thin for a polygon between its end circles is left with the circles alone.
    AddConvex({{c.x - e.x - w.x, c.y - e.y - w.y},
               {c.x + e.x - w.x, c.y + e.y - w.y},
               {c.x + e.x + w.x, c.y + e.y + w.y},
               {c.x - e.x + w.x, c.y - e.y + w.y}},
              out);
    // A rectangle plus two half discs, each half disc shifted out to its end.
    const double r = radius, l = straight;
    const double rectMass = 4 * r * l;
    const double discMass = Mathf::PI * r * r;
    // Distance of a half disc's centroid from its flat side.
    const double d = 4 * r / (3 * Mathf::PI);
    const double halfDisc = 0.5 * discMass;
    // The first term is each half disc's inertia about its own centroid, the second moves it out
    // to distance l + d from the capsule's center.
    const double halfInertia = halfDisc * (0.5 * r * r - d * d) + halfDisc * (l + d) * (l + d);
    out.area = rectMass + discMass;
    out.centroidX = c.x;
    out.centroidY = c.y;
    out.inertia = rectMass * (4 * r * r + 4 * l * l) / 12 + 2 * halfInertia;
    return true;
}

bool BuildPolygonGeometry(const Affine2D& map, const std::vector<Vector2>& outline,
                          ColliderGeometry& out, std::string& error) {
    out = ColliderGeometry{};
    std::vector<P> p;
    for (const Vector2& v : outline) {
        const Vector2 q = map.Apply(v);
        if (!IsFinite(q)) {
            error = "a point is not a finite number";
            return false;
        }
        const P next{q.x, q.y};
        // Compared with the last point kept, so a run of tiny steps still advances: from x 0,
        // 0.002 is dropped and 0.004 kept.
        if (!p.empty() && DistanceSquared(p.back(), next) < kWeldDistance * kWeldDistance) continue;
        p.push_back(next);
    }
    // An outline may repeat its first point at the end; the repeat is dropped here.
    while (p.size() > 1 && DistanceSquared(p.front(), p.back()) < kWeldDistance * kWeldDistance)
        p.pop_back();
    if (p.size() < 3) {
        error = Str("the outline has ", p.size(), " distinct points; at least 3 are needed");
        return false;
    }
    double area = SignedArea(p);
    if (std::fabs(area) < kMinArea) {
        error = "the points are collinear or enclose no area";
        return false;
    }
    // A mirrored scale reverses the winding, and Triangulate, IsConvex and SetOutlineMass all need
    // it counter-clockwise.
    if (area < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p)) {
        if (!AddConvex(p, out)) {
            out = ColliderGeometry{};
            error = "the points are collinear or enclose no area";
            return false;
        }
    } else {
        std::vector<std::vector<P>> triangles;
        if (!Triangulate(p, triangles)) {
            out = ColliderGeometry{};
            error = "the outline crosses itself";
            return false;
        }
        // Triangles too small for Box2D are left out; the build fails only when none remains.
        for (const auto& t : triangles) AddConvex(t, out);
        if (out.empty()) {
            error = "the outline has no piece with an area";
            return false;
        }
    }
    // Uses the whole outline, so slivers left out of the shapes still count toward the mass.
    SetOutlineMass(p, out);
    return true;
}

}  // namespace engine
