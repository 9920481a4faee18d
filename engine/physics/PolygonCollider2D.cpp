#include "engine/physics/PolygonCollider2D.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ConvexPolygon.h"
#include "engine/physics/SpriteOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// The outline at this scale, less the vertices Box2D would weld to a neighbour (its polygon skin more than
// covers what that leaves out).
std::vector<Vector2> ScaledForSolver(const std::vector<Vector2>& outline, Vector2 scale) {
    std::vector<Vector2> scaled;
    for (Vector2 point : outline) {
        const Vector2 vertex{point.x * scale.x, point.y * scale.y};
        if (!scaled.empty() && (vertex - scaled.back()).Length() < b2_linearSlop) continue;
        scaled.push_back(vertex);
    }
    while (scaled.size() > 1 && (scaled.back() - scaled.front()).Length() < b2_linearSlop) scaled.pop_back();
    return scaled;
}

struct FittedOutline {
    std::weak_ptr<const Sprite> sprite;
    std::vector<Vector2> outline;
};

struct OutlineCache {
    std::map<std::pair<const Sprite*, std::uint8_t>, FittedOutline> fitted;
};

// Every plant of a crop fits the same few sprites, so each outline is fitted once per engine. A sprite that
// has gone is dropped from the cache when its address comes back for another one.
const std::vector<Vector2>& CachedOutline(const std::shared_ptr<const Sprite>& sprite,
                                          std::uint8_t threshold) {
    auto& fitted = EngineContext::Current().Get<OutlineCache>().fitted;
    FittedOutline& entry = fitted[{sprite.get(), threshold}];
    if (entry.sprite.lock() != sprite) {
        entry.sprite = sprite;
        entry.outline = FitConvexOutline(*sprite, threshold, b2_maxPolygonVertices);
    }
    return entry.outline;
}

}  // namespace

void PolygonCollider2D::Awake() {
    Collider2D::Awake();
    if (!sprite) {
        if (const auto* renderer = GetComponent<SpriteRenderer>()) sprite = renderer->sprite;
    }
    if (!sprite) {
        Log::Warning("the PolygonCollider2D of " + gameObject().name() + " has no sprite to fit");
        return;
    }
    outline = CachedOutline(sprite, alphaThreshold);
}

void PolygonCollider2D::AddShapes(Vector2 scale) {
    const std::vector<Vector2> scaled = ScaledForSolver(outline, scale);
    // Box2D asserts on a polygon that spans no area (an object scaled to about 0).
    if (scaled.size() < 3 || std::abs(SignedArea(scaled)) < kMinimumExtent * kMinimumExtent) return;
    std::vector<b2Vec2> vertices;
    for (Vector2 vertex : scaled) vertices.emplace_back(vertex.x, vertex.y);
    b2PolygonShape shape;
    shape.Set(vertices.data(), static_cast<std::int32_t>(vertices.size()));
    AddFixture(shape);
}

}  // namespace engine
