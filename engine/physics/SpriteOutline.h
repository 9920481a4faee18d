#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace engine {

// The convex outline of a sprite's opaque pixels (alpha above `alphaThreshold`), in the sprite's local units
// (pivot at the centre, y up), counter-clockwise, with at most `maxVertices` vertices. It covers every
// opaque pixel whole, corners included. Empty when no pixel is opaque.
std::vector<Vector2> FitConvexOutline(const Sprite& sprite, std::uint8_t alphaThreshold, int maxVertices);

}  // namespace engine
