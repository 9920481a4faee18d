#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {

// The sprite's pivot is its centre, so the centre of the bounds is the object's position; a rotated
// rectangle's bounds grow by how far each half side reaches along the axes.
SpriteRenderer::Bounds SpriteRenderer::bounds() const {
    const Vector3 position = transform().position();
    const Vector2 center{position.x, position.y};
    if (!sprite) return {center, {}};
    const Vector3 scale = transform().lossyScale();
    const Vector2 size = sprite->size();
    const float halfWidth = std::abs(size.x * scale.x) / 2;
    const float halfHeight = std::abs(size.y * scale.y) / 2;
    const float radians = transform().rotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::abs(std::cos(radians));
    const float s = std::abs(std::sin(radians));
    return {center, {2 * (halfWidth * c + halfHeight * s), 2 * (halfWidth * s + halfHeight * c)}};
}

}  // namespace engine
