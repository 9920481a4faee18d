#include "engine/physics/ConvexPolygon.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>

namespace engine {

namespace {

// Doubles throughout: the collapsed corners come from intersecting nearly parallel lines.
struct Point {
    double x = 0;
    double y = 0;
};

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// > 0 when o -> a -> b turns left.
double Turn(Point o, Point a, Point b) {
    return Cross(a - o, b - o);
}

std::vector<Point> ToPoints(const std::vector<Vector2>& vertices) {
    std::vector<Point> points;
    points.reserve(vertices.size());
    for (Vector2 v : vertices) points.push_back({v.x, v.y});
    return points;
}

std::vector<Vector2> ToVectors(const std::vector<Point>& points) {
    std::vector<Vector2> vertices;
    vertices.reserve(points.size());
    for (Point p : points) vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return vertices;
}

// Where the edge from polygon[i] to polygon[i + 1] collapses to when the edges before and after it are
// extended, and the area that adds; nothing when those edges do not meet beyond it.
struct Collapse {
    Point corner;
    double addedArea = 0;
};

std::optional<Collapse> CollapseEdge(const std::vector<Point>& polygon, std::size_t i) {
    const std::size_t n = polygon.size();
    const Point before = polygon[(i + n - 1) % n];
    const Point start = polygon[i];
    const Point end = polygon[(i + 1) % n];
    const Point after = polygon[(i + 2) % n];
    const Point incoming = start - before;
    const Point outgoing = after - end;
    const Point edge = end - start;
    const double converge = Cross(incoming, outgoing);
    if (converge <= 0) return std::nullopt;
    const double t = Cross(edge, outgoing) / converge;
    const Point corner{start.x + t * incoming.x, start.y + t * incoming.y};
    return Collapse{corner, 0.5 * Cross(corner - start, edge)};
}

}  // namespace

std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::vector<Point> sorted = ToPoints(points);
    std::sort(sorted.begin(), sorted.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (sorted.size() < 3) return ToVectors(sorted);
    // Andrew's monotone chain: the lower hull left to right, then the upper hull back.
    std::vector<Point> hull;
    hull.reserve(sorted.size() + 1);
    auto addChain = [&hull](Point p, std::size_t floor) {
        while (hull.size() > floor && Turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
        hull.push_back(p);
    };
    for (Point p : sorted) addChain(p, 1);
    const std::size_t lower = hull.size();
    for (std::size_t i = sorted.size() - 1; i-- > 0;) addChain(sorted[i], lower);
    hull.pop_back();  // the first point again
    return ToVectors(hull);
}

std::vector<Vector2> ReduceConvexPolygon(std::vector<Vector2> polygon, int maxVertices) {
    std::vector<Point> points = ToPoints(polygon);
    while (points.size() > static_cast<std::size_t>(std::max(maxVertices, 3))) {
        std::size_t cheapest = points.size();
        Collapse best{{}, std::numeric_limits<double>::infinity()};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::optional<Collapse> collapse = CollapseEdge(points, i);
            if (!collapse || collapse->addedArea >= best.addedArea) continue;
            best = *collapse;
            cheapest = i;
        }
        // A convex polygon of more than 4 vertices always has an edge that collapses; this is for safety
        // against rounding on nearly degenerate input.
        if (cheapest == points.size()) break;
        const std::size_t next = (cheapest + 1) % points.size();
        points[cheapest] = best.corner;
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(next));
    }
    return ToVectors(points);
}

float SignedArea(const std::vector<Vector2>& polygon) {
    const std::vector<Point> points = ToPoints(polygon);
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice += Cross(points[i], points[(i + 1) % points.size()]);
    return static_cast<float>(twice / 2);
}

}  // namespace engine
