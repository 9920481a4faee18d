#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/TtfFont.h"
#include "engine/draw/DrawListVisit.h"
#include "engine/draw/WindowGeometry.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// A text piece not drawn for this many frames is set again when it comes back: sale texts come and go.
constexpr std::int64_t keptTextFrames = 120;

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

void Tint(SDL_Texture* texture, const Color& color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

SDL_FRect ToFRect(const ScreenRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, TtfFont* font) : target(target), font(font) {
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, cached] : sprites) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : texts) SDL_DestroyTexture(cached.texture);
}

void SdlRenderer::Render(const DrawList& list) {
    ++frame;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    const Letterbox box(list.screenWidth, list.screenHeight, width, height);
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);
    VisitDrawList(
        list, [&](const ClipCommand& clip) { Clip(clip, box); },
        [&](const auto& command) { Draw(command, box); });
    ForgetUnusedTexts();
}

// SDL turns clockwise on a y-down target; the list turns counter-clockwise on a y-up screen.
void SdlRenderer::Draw(const QuadCommand& quad, const Letterbox& box) {
    SDL_Texture* texture = TextureOf(quad.sprite);
    if (!texture) return;
    const Vector2 center = box.ToWindow(quad.center);
    const SDL_FRect area{center.x - quad.size.x * box.scale / 2, center.y - quad.size.y * box.scale / 2,
                         quad.size.x * box.scale, quad.size.y * box.scale};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    Tint(texture, quad.color);
    SDL_RenderCopyExF(target, texture, nullptr, &area, -quad.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::Draw(const RectCommand& rect, const Letterbox& box) {
    const SDL_FRect area = ToFRect(box.ToWindow(rect.rect));
    SDL_SetRenderDrawColor(target, Channel(rect.color.r), Channel(rect.color.g), Channel(rect.color.b),
                           Channel(rect.color.a));
    SDL_RenderFillRectF(target, &area);
}

// The sprite's side of each piece in whole sprite pixels, as SDL copies them.
void SdlRenderer::Draw(const NineSliceCommand& slice, const Letterbox& box) {
    SDL_Texture* texture = TextureOf(slice.sprite);
    if (!texture) return;
    const SliceBorders& from = slice.borders;
    const auto width = static_cast<float>(slice.sprite->width());
    const auto height = static_cast<float>(slice.sprite->height());
    const float sourceX[4] = {0, from.left, width - from.right, width};
    const float sourceY[4] = {0, from.top, height - from.bottom, height};
    Tint(texture, slice.color);
    ForEachNineSlicePiece(NineSliceOnWindow(slice, box), [&](int column, int row, const ScreenRect& piece) {
        const SDL_Rect source{static_cast<int>(sourceX[column]), static_cast<int>(sourceY[row]),
                              static_cast<int>(sourceX[column + 1] - sourceX[column]),
                              static_cast<int>(sourceY[row + 1] - sourceY[row])};
        if (source.w <= 0 || source.h <= 0) return;
        const SDL_FRect area = ToFRect(piece);
        SDL_RenderCopyF(target, texture, &source, &area);
    });
}

void SdlRenderer::Draw(const TextCommand& text, const Letterbox& box) {
    const TextTexture* set = TextureOf(text.text, text.lineHeight * box.scale);
    if (!set) return;
    const SDL_FRect area = ToFRect(TextOnWindow(text, box, set->ascent, set->width, set->height));
    Tint(set->texture, text.color);
    SDL_RenderCopyF(target, set->texture, nullptr, &area);
}

void SdlRenderer::Clip(const ClipCommand& clip, const Letterbox& box) {
    const PixelRect area = ClipPixels(clip, box);
    const SDL_Rect pixels{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(target, &pixels);
}

SDL_Texture* SdlRenderer::TextureOf(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) return nullptr;
    if (auto found = sprites.find(sprite.get()); found != sprites.end()) return found->second.texture;
    SDL_Texture* texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             sprite->width(), sprite->height());
    if (!texture) {
        Log::Error("cannot make a texture of the sprite " + sprite->name() + ": " + SDL_GetError());
    } else {
        SDL_UpdateTexture(texture, nullptr, sprite->pixels().data(), sprite->width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    sprites.emplace(sprite.get(), SpriteTexture{sprite, texture});
    return texture;
}

const SdlRenderer::TextTexture* SdlRenderer::TextureOf(const std::string& text, float lineHeight) {
    if (!font) return nullptr;
    const auto key = std::make_pair(text, static_cast<int>(std::lround(lineHeight)));
    if (auto found = texts.find(key); found != texts.end()) {
        found->second.lastDrawn = frame;
        return &found->second;
    }
    TTF_Font* face = font->AtLineHeight(lineHeight);
    if (!face) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    TextTexture set{SDL_CreateTextureFromSurface(target, surface), surface->w, surface->h, font->Ascent(face),
                    frame};
    SDL_FreeSurface(surface);
    if (!set.texture) return nullptr;
    SDL_SetTextureBlendMode(set.texture, SDL_BLENDMODE_BLEND);
    return &texts.emplace(key, set).first->second;
}

void SdlRenderer::ForgetUnusedTexts() {
    std::erase_if(texts, [this](auto& entry) {
        if (frame - entry.second.lastDrawn <= keptTextFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine
