#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/draw/Renderer.h"
#include "engine/platform/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TtfFont;

// Draws the draw list with an SDL renderer: a window's, or a software one on a surface. The screen is
// letterboxed into the renderer's output, black bars around it, and nothing is drawn in the bars. Sprites
// become textures on first use; each text piece is set once at its size and kept while it is drawn. Without
// a font, texts are left out. It does not present: the platform does, after the frame. Main loop only.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* target, TtfFont* font);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const DrawList& list) override;

private:
    struct SpriteTexture {
        std::shared_ptr<const Sprite> sprite;  // kept, so that its address names no other sprite
        SDL_Texture* texture = nullptr;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;
        std::int64_t lastDrawn = 0;
    };

    void Draw(const QuadCommand& quad, const Letterbox& box);
    void Draw(const RectCommand& rect, const Letterbox& box);
    void Draw(const NineSliceCommand& slice, const Letterbox& box);
    void Draw(const TextCommand& text, const Letterbox& box);
    void Clip(const ClipCommand& clip, const Letterbox& box);
    SDL_Texture* TextureOf(const std::shared_ptr<const Sprite>& sprite);
    const TextTexture* TextureOf(const std::string& text, float lineHeight);
    void ForgetUnusedTexts();

    SDL_Renderer* target;
    TtfFont* font;
    std::map<const Sprite*, SpriteTexture> sprites;
    std::map<std::pair<std::string, int>, TextTexture> texts;  // by text and pixel line height
    std::int64_t frame = 0;
};

}  // namespace engine
