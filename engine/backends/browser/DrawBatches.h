#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/platform/Letterbox.h"

namespace engine {

// A texture as a GPU backend holds it: its id and its size in pixels. A text's texture also knows how far
// its baseline is below its top.
struct TextureInfo {
    int id = 0;
    int width = 0;
    int height = 0;
    int ascent = 0;
};

// Where the batches find the textures of what they draw, made on first use by the backend. Nothing: the
// command is left out (a sprite that could not be uploaded, a text without a font).
class TextureSource {
public:
    virtual ~TextureSource() = default;

    // The texture that is white everywhere, for rectangles of one colour.
    virtual int WhiteTexture() = 0;
    virtual std::optional<TextureInfo> SpriteTexture(const std::shared_ptr<const Sprite>& sprite) = 0;
    // The text set in lines `pixelLineHeight` window pixels high, white on transparent.
    virtual std::optional<TextureInfo> TextTexture(const std::string& text, int pixelLineHeight) = 0;
};

// One vertex of a triangle: its window pixel (origin top left, y down), its texture coordinates (0, 0 at the
// image's top left) and its colour with the alpha already multiplied in, as textures are uploaded.
struct BatchVertex {
    float x, y, u, v, r, g, b, a;
};

// Triangles in a row that share one texture and one clip rectangle (whole window pixels, top left, size).
struct Batch {
    int texture = 0;
    std::size_t first = 0;  // the first vertex
    std::size_t count = 0;  // vertices, three a triangle
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
};

// A frame's draw list as triangles for a GPU, in the list's order, letterboxed into the window the way the
// desktop renderer draws it: sprites turned about their centres, nine-slice panels with their borders kept,
// texts from their baselines at whole pixels, and nothing in the bars. Commands next to one another with the
// same texture and clip share a batch, so that the backend draws them with one call.
struct DrawBatches {
    std::vector<BatchVertex> vertices;
    std::vector<Batch> batches;

    // Replaces what was there with the list's triangles.
    void Build(const DrawList& list, const Letterbox& box, TextureSource& textures);

private:
    void Add(const QuadCommand& quad, const Letterbox& box, TextureSource& textures);
    void Add(const RectCommand& rect, const Letterbox& box, TextureSource& textures);
    void Add(const NineSliceCommand& slice, const Letterbox& box, TextureSource& textures);
    void Add(const TextCommand& text, const Letterbox& box, TextureSource& textures);
    void Clip(const ClipCommand& clip, const Letterbox& box);
    // Two triangles of a quadrilateral given clockwise from the top left (on the window), with the texture
    // coordinates of those corners.
    void AddQuad(int texture, const Vector2 (&corners)[4], const Vector2 (&uv)[4], const Color& color);
    void AddRect(int texture, const ScreenRect& area, const ScreenRect& uv, const Color& color);

    Batch clip;  // the clip rectangle in force, as a batch would carry it
};

}  // namespace engine
