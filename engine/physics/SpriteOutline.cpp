/*
 * Collects the corners of the outermost opaque pixels of each row, takes their convex hull and
 * reduces it to the vertex limit.
 */
#include "engine/physics/SpriteOutline.h"

#include "engine/physics/ConvexPolygon.h"

namespace engine {

namespace {

// Only the outermost opaque pixel at each end of a row can be on the hull, so those are all it needs.
std::vector<Vector2> RowEndCorners(const Sprite& sprite, std::uint8_t alphaThreshold) {
    std::vector<Vector2> corners;
    for (int y = 0; y < sprite.height(); ++y) {
        int first = 0;
        while (first < sprite.width() && sprite.AlphaAt(first, y) <= alphaThreshold) ++first;
        // Skipping transparent rows also guarantees that the search from the right stops, at
        // `first` at the latest.
        if (first == sprite.width()) continue;
        int last = sprite.width() - 1;
        while (sprite.AlphaAt(last, y) <= alphaThreshold) --last;
        // Whole coordinates are pixel centres, so half a pixel more reaches the edges: opaque
        // pixels 2 to 5 span 1.5 to 5.5.
        const float top = static_cast<float>(y) - 0.5f;
        const float bottom = static_cast<float>(y) + 0.5f;
        const float left = static_cast<float>(first) - 0.5f;
        const float right = static_cast<float>(last) + 0.5f;
        for (float row : {top, bottom}) {
            corners.push_back(sprite.PixelToLocal(left, row));
            corners.push_back(sprite.PixelToLocal(right, row));
        }
    }
    return corners;
}

}  // namespace

std::vector<Vector2> FitConvexOutline(const Sprite& sprite, std::uint8_t alphaThreshold, int maxVertices) {
    std::vector<Vector2> hull = ConvexHull(RowEndCorners(sprite, alphaThreshold));
    // Fewer than three points enclose no area.
    if (hull.size() < 3) return {};
    return ReduceConvexPolygon(std::move(hull), maxVertices);
}

}  // namespace engine
