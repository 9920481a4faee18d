#include "engine/draw/WindowGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect ClipPixels(const ClipCommand& clip, const Letterbox& box) {
    ScreenRect area = box.Picture();
    if (clip.rect) area = Intersection(area, box.ToWindow(*clip.rect));
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    const int right = static_cast<int>(std::ceil(area.x + area.width));
    const int bottom = static_cast<int>(std::ceil(area.y + area.height));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

ScreenRect NineSliceGrid::Piece(int column, int row) const {
    return {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
}

NineSliceGrid NineSliceOnWindow(const NineSliceCommand& slice, const Letterbox& box) {
    const ScreenRect area = box.ToWindow(slice.rect);
    const SliceBorders to =
        FitSliceBorders(slice.borders, slice.borderScale * box.scale, area.width, area.height);
    NineSliceGrid grid{{area.x, area.x + to.left, area.x + area.width - to.right, area.x + area.width},
                       {area.y, area.y + to.top, area.y + area.height - to.bottom, area.y + area.height}};
    for (float& edge : grid.x) edge = std::round(edge);
    for (float& edge : grid.y) edge = std::round(edge);
    return grid;
}

ScreenRect TextOnWindow(const TextCommand& text, const Letterbox& box, int ascent, int width, int height) {
    const Vector2 baseline = box.ToWindow(text.origin);
    return {std::round(baseline.x), std::round(baseline.y) - static_cast<float>(ascent),
            static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
