#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// Plane geometry behind the fitted colliders. Polygons are lists of vertices in counter-clockwise order.

// The convex hull of the points, counter-clockwise, without collinear vertices; fewer than 3 vertices when
// the points span no area.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

// A convex polygon of at most `maxVertices` (3 or more) vertices that contains `polygon`: edges are
// collapsed, cheapest first, by extending their two neighbouring edges until they meet, which adds the
// triangle between them and keeps the polygon convex.
std::vector<Vector2> ReduceConvexPolygon(std::vector<Vector2> polygon, int maxVertices);

// The signed area: positive for counter-clockwise vertices.
float SignedArea(const std::vector<Vector2>& polygon);

}  // namespace engine
