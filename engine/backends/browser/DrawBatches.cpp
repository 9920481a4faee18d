#include "engine/backends/browser/DrawBatches.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/draw/DrawListVisit.h"
#include "engine/draw/WindowGeometry.h"

namespace engine {

void DrawBatches::Build(const DrawList& list, const Letterbox& box, TextureSource& textures) {
    vertices.clear();
    batches.clear();
    VisitDrawList(
        list, [&](const ClipCommand& clip) { Clip(clip, box); },
        [&](const auto& command) { Add(command, box, textures); });
}

// The list turns counter-clockwise on a y-up screen: the corners are turned there, then mapped to the window.
void DrawBatches::Add(const QuadCommand& quad, const Letterbox& box, TextureSource& textures) {
    if (!quad.sprite) return;
    const std::optional<TextureInfo> texture = textures.SpriteTexture(quad.sprite);
    if (!texture) return;
    const float radians = quad.rotation * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const Vector2 half = quad.size * 0.5f;
    const Vector2 offsets[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
    Vector2 corners[4];
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 turned{offsets[corner].x * cosine - offsets[corner].y * sine,
                             offsets[corner].x * sine + offsets[corner].y * cosine};
        corners[corner] = box.ToWindow(quad.center + turned);
    }
    const float left = quad.flipX ? 1.0f : 0.0f, top = quad.flipY ? 1.0f : 0.0f;
    const Vector2 uv[4] = {{left, top}, {1 - left, top}, {1 - left, 1 - top}, {left, 1 - top}};
    AddQuad(texture->id, corners, uv, quad.color);
}

void DrawBatches::Add(const RectCommand& rect, const Letterbox& box, TextureSource& textures) {
    AddRect(textures.WhiteTexture(), box.ToWindow(rect.rect), {0, 0, 1, 1}, rect.color);
}

// The sprite's side of each piece as texture coordinates, from 0 to 1 across the sprite.
void DrawBatches::Add(const NineSliceCommand& slice, const Letterbox& box, TextureSource& textures) {
    if (!slice.sprite) return;
    const std::optional<TextureInfo> texture = textures.SpriteTexture(slice.sprite);
    if (!texture) return;
    const SliceBorders& from = slice.borders;
    const auto width = static_cast<float>(slice.sprite->width());
    const auto height = static_cast<float>(slice.sprite->height());
    if (width <= 0 || height <= 0) return;
    const float sourceX[4] = {0, from.left / width, 1 - from.right / width, 1};
    const float sourceY[4] = {0, from.top / height, 1 - from.bottom / height, 1};
    ForEachNineSlicePiece(NineSliceOnWindow(slice, box), [&](int column, int row, const ScreenRect& piece) {
        const ScreenRect uv{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                            sourceY[row + 1] - sourceY[row]};
        if (uv.width <= 0 || uv.height <= 0) return;
        AddRect(texture->id, piece, uv, slice.color);
    });
}

void DrawBatches::Add(const TextCommand& text, const Letterbox& box, TextureSource& textures) {
    const int lineHeight = static_cast<int>(std::lround(text.lineHeight * box.scale));
    if (lineHeight <= 0 || text.text.empty()) return;
    const std::optional<TextureInfo> texture = textures.TextTexture(text.text, lineHeight);
    if (!texture) return;
    AddRect(texture->id, TextOnWindow(text, box, texture->ascent, texture->width, texture->height),
            {0, 0, 1, 1}, text.color);
}

void DrawBatches::Clip(const ClipCommand& command, const Letterbox& box) {
    const PixelRect area = ClipPixels(command, box);
    clip.clipX = area.x;
    clip.clipY = area.y;
    clip.clipWidth = area.width;
    clip.clipHeight = area.height;
}

void DrawBatches::AddQuad(int texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4],
                          const Color& color) {
    const bool joins = !batches.empty() && batches.back().texture == texture &&
                       batches.back().clipX == clip.clipX && batches.back().clipY == clip.clipY &&
                       batches.back().clipWidth == clip.clipWidth &&
                       batches.back().clipHeight == clip.clipHeight;
    if (!joins) {
        Batch batch = clip;
        batch.texture = texture;
        batch.first = vertices.size();
        batch.count = 0;
        batches.push_back(batch);
    }
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto vertex = [&](int corner) {
        return BatchVertex{corners[corner].x,
                           corners[corner].y,
                           uv[corner].x,
                           uv[corner].y,
                           std::clamp(color.r, 0.0f, 1.0f) * alpha,
                           std::clamp(color.g, 0.0f, 1.0f) * alpha,
                           std::clamp(color.b, 0.0f, 1.0f) * alpha,
                           alpha};
    };
    for (int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(vertex(corner));
    batches.back().count += 6;
}

void DrawBatches::AddRect(int texture, const ScreenRect& area, const ScreenRect& uv, const Color& color) {
    const Vector2 corners[4] = {{area.x, area.y},
                                {area.x + area.width, area.y},
                                {area.x + area.width, area.y + area.height},
                                {area.x, area.y + area.height}};
    const Vector2 coordinates[4] = {
        {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
    AddQuad(texture, corners, coordinates, color);
}

}  // namespace engine
