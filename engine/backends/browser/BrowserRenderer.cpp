#include "engine/backends/browser/BrowserRenderer.h"

#include "engine/backends/browser/BrowserPage.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// A text piece not drawn for this many frames is set again when it comes back: sale texts come and go.
constexpr std::int64_t keptTextFrames = 120;

}  // namespace

BrowserRenderer::~BrowserRenderer() {
    for (auto& [key, cached] : sprites)
        if (cached.texture) farm_page_delete_texture(cached.texture->id);
    for (auto& [key, cached] : texts) farm_page_delete_texture(cached.texture.id);
}

void BrowserRenderer::Render(const DrawList& list) {
    ++frame;
    batches.Build(list, platform.letterbox(), *this);
    farm_page_draw(batches.vertices.data(), batches.vertices.size(), batches.batches.data(),
                   batches.batches.size());
    drawCalls += static_cast<std::int64_t>(batches.batches.size());
    ForgetUnusedTexts();
}

std::optional<TextureInfo> BrowserRenderer::SpriteTexture(const std::shared_ptr<const Sprite>& sprite) {
    if (auto found = sprites.find(sprite.get()); found != sprites.end()) return found->second.texture;
    std::optional<TextureInfo> texture;
    if (const int id = farm_page_sprite_texture(sprite->pixels().data(), sprite->width(), sprite->height()))
        texture = TextureInfo{id, sprite->width(), sprite->height(), 0};
    else
        Log::Error("cannot make a texture of the sprite " + sprite->name());
    sprites.emplace(sprite.get(), UploadedSprite{sprite, texture});
    return texture;
}

std::optional<TextureInfo> BrowserRenderer::TextTexture(const std::string& text, int pixelLineHeight) {
    const auto key = std::make_pair(text, pixelLineHeight);
    if (auto found = texts.find(key); found != texts.end()) {
        found->second.lastDrawn = frame;
        return found->second.texture;
    }
    int size[3] = {};
    const int id = farm_page_text_texture(text.c_str(), pixelLineHeight, size);
    if (id == 0) return std::nullopt;
    const TextureInfo texture{id, size[0], size[1], size[2]};
    texts.emplace(key, SetText{texture, frame});
    return texture;
}

void BrowserRenderer::ForgetUnusedTexts() {
    std::erase_if(texts, [this](auto& entry) {
        if (frame - entry.second.lastDrawn <= keptTextFrames) return false;
        farm_page_delete_texture(entry.second.texture.id);
        return true;
    });
}

}  // namespace engine
