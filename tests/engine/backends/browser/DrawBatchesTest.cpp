#include "engine/backends/browser/DrawBatches.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

// Textures numbered as they are asked for: white is 1, each sprite and each text its own; a text's
// texture is 10 pixels wide a character and its line high, with the baseline 8 pixels down.
class CountingTextures : public TextureSource {
public:
    int WhiteTexture() override { return 1; }
    std::optional<TextureInfo> SpriteTexture(const std::shared_ptr<const Sprite>& sprite) override {
        auto [found, added] = sprites.try_emplace(sprite.get(), static_cast<int>(sprites.size()) + 2);
        return TextureInfo{found->second, sprite->width(), sprite->height(), 0};
    }
    std::optional<TextureInfo> TextTexture(const std::string& text, int pixelLineHeight) override {
        if (!hasFont) return std::nullopt;
        lastLineHeight = pixelLineHeight;
        return TextureInfo{100, static_cast<int>(text.size()) * 10, pixelLineHeight, 8};
    }

    bool hasFont = true;
    int lastLineHeight = 0;

private:
    std::map<const Sprite*, int> sprites;
};

std::shared_ptr<const Sprite> Picture(int width, int height) {
    return Sprite::FromPixels("picture", width, height,
                              std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255),
                              1);
}

QuadCommand Quad(std::shared_ptr<const Sprite> sprite, Vector2 center, Vector2 size, float rotation = 0) {
    QuadCommand quad;
    quad.sprite = std::move(sprite);
    quad.center = center;
    quad.size = size;
    quad.rotation = rotation;
    return quad;
}

TextCommand Text(std::string words, Vector2 origin, float lineHeight) {
    TextCommand text;
    text.text = std::move(words);
    text.origin = origin;
    text.lineHeight = lineHeight;
    return text;
}

// A 100 x 200 screen in a 300 x 200 window: scale 1, bars of 100 pixels left and right.
class DrawBatchesTest : public ::testing::Test {
protected:
    DrawBatches Build(std::vector<DrawCommand> commands) {
        DrawList list{100, 200, std::move(commands), 0};
        DrawBatches batches;
        batches.Build(list, box, textures);
        return batches;
    }

    Letterbox box{100, 200, 300, 200};
    CountingTextures textures;
};

void ExpectCorner(const BatchVertex& vertex, float x, float y, float u, float v) {
    EXPECT_NEAR(vertex.x, x, 1e-4) << "x";
    EXPECT_NEAR(vertex.y, y, 1e-4) << "y";
    EXPECT_FLOAT_EQ(vertex.u, u) << "u";
    EXPECT_FLOAT_EQ(vertex.v, v) << "v";
}

// Vertices 0, 1, 2 and 5 are the top-left, top-right, bottom-right and bottom-left corners of a quad.
TEST_F(DrawBatchesTest, AQuarterTurnCounterClockwiseOnTheScreenPutsTheImageTopOnTheLeft) {
    const DrawBatches batches = Build({Quad(Picture(2, 2), {50, 100}, {20, 10}, 90)});
    ASSERT_EQ(batches.vertices.size(), 6u);
    // The image's top-left corner, (-10, 5) from the centre, turns to (-5, -10): left of and below it.
    ExpectCorner(batches.vertices[0], 145, 110, 0, 0);
    ExpectCorner(batches.vertices[1], 145, 90, 1, 0);
    ExpectCorner(batches.vertices[2], 155, 90, 1, 1);
    ExpectCorner(batches.vertices[5], 155, 110, 0, 1);
}

TEST_F(DrawBatchesTest, FlipsMirrorTheTextureCoordinates) {
    QuadCommand quad = Quad(Picture(2, 2), {50, 100}, {20, 10});
    quad.flipX = true;
    quad.flipY = true;
    const DrawBatches batches = Build({quad});
    ExpectCorner(batches.vertices[0], 140, 95, 1, 1);
    ExpectCorner(batches.vertices[2], 160, 105, 0, 0);
}

TEST_F(DrawBatchesTest, ColoursCarryTheirAlphaMultipliedIn) {
    const DrawBatches batches = Build({RectCommand{{0, 0, 10, 10}, {1, 0.5f, 2, 0.5f}}});
    const BatchVertex& vertex = batches.vertices.front();
    EXPECT_FLOAT_EQ(vertex.r, 0.5f);
    EXPECT_FLOAT_EQ(vertex.g, 0.25f);
    EXPECT_FLOAT_EQ(vertex.b, 0.5f);  // clamped to 1 first
    EXPECT_FLOAT_EQ(vertex.a, 0.5f);
    EXPECT_EQ(batches.batches.front().texture, 1);
}

TEST_F(DrawBatchesTest, ANineSliceKeepsItsCornersAndShrinksBordersThatWouldOverlap) {
    // A 10 x 10 sprite with borders of 4 each side on a rectangle 60 wide and 6 high: the sides keep 4 x 2
    // pixels, top and bottom shrink to 3 each.
    NineSliceCommand slice{Picture(10, 10), {20, 50, 60, 6}, {4, 4, 4, 4}, 2, Color::White()};
    const DrawBatches batches = Build({slice});
    // The middle row has no height left, so 6 pieces remain.
    ASSERT_EQ(batches.vertices.size(), 36u);
    ExpectCorner(batches.vertices[0], 120, 144, 0, 0);
    ExpectCorner(batches.vertices[2], 128, 147, 0.4f, 0.4f);
    const BatchVertex& lastCorner = batches.vertices[35 - 3];  // the bottom-right piece's bottom right
    ExpectCorner(lastCorner, 180, 150, 1, 1);
}

TEST_F(DrawBatchesTest, TextSitsOnItsBaselineAtWholePixels) {
    const TextCommand text = Text("abc", {10.4f, 50.6f}, 20);
    const DrawBatches batches = Build({text});
    EXPECT_EQ(textures.lastLineHeight, 20);
    ASSERT_EQ(batches.vertices.size(), 6u);
    // The baseline is at window (110.4, 149.4): rounded, then the top is the ascent above it.
    ExpectCorner(batches.vertices[0], 110, 141, 0, 0);
    ExpectCorner(batches.vertices[2], 140, 161, 1, 1);
}

TEST_F(DrawBatchesTest, WhatHasNoTextureIsLeftOut) {
    textures.hasFont = false;
    const DrawBatches batches = Build({Text("abc", {0, 0}, 20), Quad(nullptr, {0, 0}, {1, 1})});
    EXPECT_TRUE(batches.vertices.empty());
    EXPECT_TRUE(batches.batches.empty());
}

// Batches join while texture and clip stay; a clip never reaches into the bars.
TEST_F(DrawBatchesTest, BatchesSplitAtEveryChangeOfTextureOrClip) {
    const auto sprite = Picture(2, 2);
    const DrawBatches batches =
        Build({RectCommand{{0, 0, 10, 10}, Color::White()}, RectCommand{{10, 0, 10, 10}, Color::White()},
               Quad(sprite, {50, 50}, {4, 4}), ClipCommand{ScreenRect{-50, 10.5f, 100, 20}},
               Quad(sprite, {50, 50}, {4, 4}), ClipCommand{}, Quad(sprite, {50, 50}, {4, 4})});
    ASSERT_EQ(batches.batches.size(), 4u);
    EXPECT_EQ(batches.batches[0].count, 12u);
    EXPECT_EQ(batches.batches[1].first, 12u);
    const Batch& clipped = batches.batches[2];
    EXPECT_EQ(clipped.clipX, 100);
    EXPECT_EQ(clipped.clipY, 169);
    EXPECT_EQ(clipped.clipWidth, 50);
    EXPECT_EQ(clipped.clipHeight, 21);
    const Batch& whole = batches.batches[3];
    EXPECT_EQ(whole.clipX, 100);
    EXPECT_EQ(whole.clipWidth, 100);
    EXPECT_EQ(whole.clipHeight, 200);
}

}  // namespace
}  // namespace engine
