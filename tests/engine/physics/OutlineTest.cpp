/*
 * Checks the convex outline fitted round a sprite's opaque pixels, and the reduction of a polygon
 * to fewer corners. Sprites are generated from small functions of x and y, and the same function
 * later tells the test which pixels the outline has to cover. Coverage and tightness are tested
 * together, because either is easy to reach alone. The geometric helpers expect counter-clockwise
 * polygons, so they check the winding as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTest.h"
#include "engine/physics/ConvexPolygon.h"
#include "engine/physics/SpriteOutline.h"

namespace engine::testing {
namespace {

constexpr int kMaxVertices = 8;

// Positive when b points to the left of a, zero when they are parallel or one is zero.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Inside or on a counter-clockwise convex polygon, give or take `tolerance`.
bool Contains(const std::vector<Vector2>& polygon, Vector2 point, float tolerance) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        // The cross product is the point's distance from the edge times the edge's length. Scaling
        // the tolerance by that length makes it a plain distance, equal for short and long edges.
        // An empty polygon would contain everything, so callers check the corner count first.
        if (Cross(edge, point - polygon[i]) < -tolerance * edge.Length()) return false;
    }
    return true;
}

bool IsStrictlyConvex(const std::vector<Vector2>& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        // Zero is refused too, which rules out repeated corners and corners in the middle of a
        // straight side.
        if (Cross(b - a, c - b) <= 0) return false;
    }
    return true;
}

struct SpriteCase {
    std::string name;
    int width;
    int height;
    std::function<bool(int, int)> opaque;
    // A factor on the opaque area, chosen per shape because a convex outline also has to span
    // hollows and gaps.
    float maxAreaOverPixels;  // how much bigger than its pixels the outline may be
};

std::vector<SpriteCase> SpriteCases() {
    auto disc = [](int x, int y) {
        const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
        return dx * dx + dy * dy <= 30 * 30;
    };
    // A carrot: wide at the top, tapering to a point at the bottom, slightly curved sides.
    auto carrot = [](int x, int y) {
        // Row 0 fills all 16 pixels. By row 93 the half width is 0.47, less than the 0.5 from the
        // axis to the nearest pixel centre, so the last three rows are clear.
        const float halfWidth = 7.5f * std::pow(1 - y / 96.0f, 0.8f);
        return std::abs(x + 0.5f - 8) <= halfWidth;
    };
    auto ellipse = [](int x, int y) {
        const float dx = (x + 0.5f - 8) / 8, dy = (y + 0.5f - 48) / 48;
        return dx * dx + dy * dy <= 1;
    };
    // The remainder test punches diagonal gaps into a 9 x 17 block, so the outline has to bridge
    // clear pixels.
    auto off_centre_blob = [](int x, int y) {
        return x >= 30 && x < 39 && y >= 3 && y < 20 && (x + y) % 5 != 0;
    };
    // The tightest outline is the pixel's own square, so its factor leaves room for rounding only.
    auto one_pixel = [](int x, int y) { return x == 2 && y == 5; };
    // The hull of 20 pixels touching at their corners covers 400 - 19 * 19 = 39 pixels, 1.95 times
    // their area, which is why this case allows 2.
    auto diagonal = [](int x, int y) { return x == y; };
    return {
        {"disc", 64, 64, disc, 1.1f},
        {"carrot", 16, 96, carrot, 1.15f},
        {"ellipse", 16, 96, ellipse, 1.12f},
        {"blob", 40, 24, off_centre_blob, 1.3f},
        {"one_pixel", 8, 8, one_pixel, 1.0001f},
        {"diagonal", 20, 20, diagonal, 2.0f},
    };
}

class OutlineTest : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(OutlineTest, IsConvexWithinTheVertexLimitAndCoversEveryOpaquePixelWhole) {
    const SpriteCase& c = GetParam();
    const auto sprite = MakeSprite(c.width, c.height, 32, c.opaque);
    const std::vector<Vector2> outline = FitConvexOutline(*sprite, 8, kMaxVertices);
    ASSERT_GE(outline.size(), 3u);
    EXPECT_LE(outline.size(), static_cast<std::size_t>(kMaxVertices));
    EXPECT_TRUE(IsStrictlyConvex(outline));

    int opaquePixels = 0;
    const float tolerance = 1e-5f;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            if (!c.opaque(x, y)) continue;
            ++opaquePixels;
            // Whole coordinates are pixel centres, so the corners lie half a pixel away. In a
            // convex outline, having all four corners inside means the whole pixel is.
            for (Vector2 offset :
                 {Vector2{0, 0}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}) {
                const Vector2 point = sprite->PixelToLocal(x + offset.x, y + offset.y);
                ASSERT_TRUE(Contains(outline, point, tolerance)) << "pixel " << x << ", " << y;
            }
        }
    }
    // Covering alone is easy; a fit must also stay close to the pixels.
    const float pixelArea = opaquePixels / (32.0f * 32.0f);
    EXPECT_LE(SignedArea(outline), pixelArea * c.maxAreaOverPixels);
}

INSTANTIATE_TEST_SUITE_P(Sprites, OutlineTest, ::testing::ValuesIn(SpriteCases()),
                         [](const auto& info) { return info.param.name; });

TEST(Outline, FaintAndClearPixelsAreLeftOut) {
    std::vector<std::uint8_t> rgba(16 * 16 * 4, 0);
    auto setAlpha = [&](int x, int y, std::uint8_t alpha) { rgba[(y * 16 + x) * 4 + 3] = alpha; };
    for (int y = 4; y < 8; ++y) {
        // Alpha 9 is just above the limit of 8 passed to the fit, and the far dot sits exactly on
        // it. If the limit counted as opaque, the outline would stretch to the corner of the
        // sprite.
        for (int x = 4; x < 8; ++x) setAlpha(x, y, 9);
    }
    setAlpha(15, 15, 8);  // a faint dot far off
    const auto sprite = Sprite::FromPixels("faint", 16, 16, rgba, 16);
    const std::vector<Vector2> outline = FitConvexOutline(*sprite, 8, kMaxVertices);
    // Pixels 4..7 of 16 at 16 per unit: from -0.25 to 0 across, 0 to 0.25 down from the top half.
    ASSERT_EQ(outline.size(), 4u);
    for (Vector2 corner : outline) {
        // Exact comparison works because quarters have no rounding error in binary.
        EXPECT_TRUE(corner.x == -0.25f || corner.x == 0) << corner.x;
        EXPECT_TRUE(corner.y == 0.25f || corner.y == 0) << corner.y;
    }

    const auto clear = MakeSprite(8, 8, 8, [](int, int) { return false; });
    EXPECT_TRUE(FitConvexOutline(*clear, 8, kMaxVertices).empty());
}

TEST(Outline, ReductionLeavesASmallEnoughPolygonAsItIs) {
    const std::vector<Vector2> pentagon{{0, 0}, {2, 0}, {3, 1}, {1, 3}, {-1, 1}};
    EXPECT_EQ(ReduceConvexPolygon(pentagon, 8), pentagon);
    const std::vector<Vector2> square = ReduceConvexPolygon(pentagon, 4);
    ASSERT_EQ(square.size(), 4u);
    // Simply dropping a corner would cut it off: without {3, 1}, the other four no longer contain
    // it. The reduced polygon therefore has to grow outwards.
    for (Vector2 corner : pentagon) EXPECT_TRUE(Contains(square, corner, 1e-5f));
}

}  // namespace
}  // namespace engine::testing
