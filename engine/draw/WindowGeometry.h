#pragma once

#include "engine/draw/DrawList.h"
#include "engine/platform/Letterbox.h"

namespace engine {

// Where the commands of a draw list fall in a letterboxed window, as every renderer places them: the same
// numbers on the desktop and in the browser, so that both draw the same picture.

// Whole window pixels: the top-left corner and the size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The whole pixels that cover the clip's rectangle; nothing is ever drawn in the bars.
PixelRect ClipPixels(const ClipCommand& clip, const Letterbox& box);

// A nine-slice panel on the window: the edges of its three columns and three rows in window pixels. The
// corners keep the border's size (shrunk alike where two would overlap), the edges and the centre stretch.
// The edges fall on whole pixels, so that neighbouring pieces meet without a seam at any panel size.
struct NineSliceGrid {
    float x[4] = {};
    float y[4] = {};

    ScreenRect Piece(int column, int row) const;
};

NineSliceGrid NineSliceOnWindow(const NineSliceCommand& slice, const Letterbox& box);

// Calls piece(column, row, target) for each of the nine pieces that covers some of the window, row by row
// from the top. The renderer maps the sprite's side itself, in its own units.
template <typename Piece>
void ForEachNineSlicePiece(const NineSliceGrid& grid, Piece&& piece) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ScreenRect target = grid.Piece(column, row);
            if (target.width <= 0 || target.height <= 0) continue;
            piece(column, row, target);
        }
    }
}

// A piece of text `width` by `height` pixels, set with its baseline `ascent` pixels below its top, at whole
// window pixels, so that the glyphs stay as sharp as they were set.
ScreenRect TextOnWindow(const TextCommand& text, const Letterbox& box, int ascent, int width, int height);

}  // namespace engine
