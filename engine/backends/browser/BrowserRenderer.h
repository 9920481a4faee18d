#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/backends/browser/BrowserPlatform.h"
#include "engine/backends/browser/DrawBatches.h"
#include "engine/draw/Renderer.h"

namespace engine {

// Draws the draw list on the page's canvas with WebGL: the list becomes batched triangles here and one
// upload and a draw call a batch in the page. Sprites become textures on first use; each text piece is set
// by the browser, in the page's font, once at its size and kept while it is drawn. Main loop only.
class BrowserRenderer : public Renderer, private TextureSource {
public:
    explicit BrowserRenderer(const BrowserPlatform& platform) : platform(platform) {}
    ~BrowserRenderer() override;
    BrowserRenderer(const BrowserRenderer&) = delete;
    BrowserRenderer& operator=(const BrowserRenderer&) = delete;

    void Render(const DrawList& list) override;
    // The WebGL draw calls issued since the start: one a batch.
    std::int64_t drawCallsIssued() const { return drawCalls; }

private:
    struct UploadedSprite {
        std::shared_ptr<const Sprite> sprite;  // kept, so that its address names no other sprite
        std::optional<TextureInfo> texture;
    };
    struct SetText {
        TextureInfo texture;
        std::int64_t lastDrawn = 0;
    };

    int WhiteTexture() override { return 0; }
    std::optional<TextureInfo> SpriteTexture(const std::shared_ptr<const Sprite>& sprite) override;
    std::optional<TextureInfo> TextTexture(const std::string& text, int pixelLineHeight) override;
    void ForgetUnusedTexts();

    const BrowserPlatform& platform;
    DrawBatches batches;
    std::map<const Sprite*, UploadedSprite> sprites;
    std::map<std::pair<std::string, int>, SetText> texts;  // by text and pixel line height
    std::int64_t frame = 0;
    std::int64_t drawCalls = 0;
};

}  // namespace engine
