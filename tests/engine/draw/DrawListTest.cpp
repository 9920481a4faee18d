/*
 * Builds draw lists from small scenes and checks the commands, their order and their pixel
 * geometry. One fixture shows world sprites and texts through a camera, the other lays out
 * interface elements on a canvas; both end in a call to Build, whose commands are then picked out
 * by type. Screen y grows upwards throughout. A measurer with fixed character widths makes text
 * sizes predictable, so expected positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Transform.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Makes an opaque white sprite, four bytes a pixel. At the default 32 pixels a unit, an image of
// 32 x 64 is 1 unit wide and 2 high.
std::shared_ptr<const Sprite> Blank(const std::string& name, int width, int height,
                                    float pixelsPerUnit = 32) {
    return Sprite::FromPixels(name, width, height,
                              std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255),
                              pixelsPerUnit);
}

// Counts what it measures, to show when texts are laid out.
class CountingMeasurer : public FixedAdvanceMeasurer {
public:
    // Counts and then delegates, so that the layout is the same as with the plain measurer.
    float Advance(std::string_view text, float lineHeight) override {
        ++calls;
        return FixedAdvanceMeasurer::Advance(text, lineHeight);
    }
    int calls = 0;
};

// Returns copies of the commands of one type in list order, so the result stays valid when the
// list was a temporary, as in All<QuadCommand>(builder.Build()).
template <typename Command>
std::vector<Command> All(const DrawList& list) {
    std::vector<Command> found;
    for (const DrawCommand& command : list.commands) {
        if (const auto* each = std::get_if<Command>(&command)) found.push_back(*each);
    }
    return found;
}

// A field seen by a camera 5 units high each way on a 1080 x 1920 screen: 192 pixels a unit.
class DrawListWorld : public ::testing::Test, public UiScene {
public:
    DrawListWorld() { scene().CreateObject("Main Camera").AddComponent<Camera>().orthographicSize = 5; }
    Scene& scene() { return engine.scene(); }
    // The sprite takes the object's name, which lets a test tell the quads apart by their sprite.
    SpriteRenderer& Show(const std::string& name, int sortingOrder, GameObject* parent = nullptr) {
        auto& renderer = scene().CreateObject(name, parent).AddComponent<SpriteRenderer>();
        renderer.sprite = Blank(name, 32, 64);
        renderer.sortingOrder = sortingOrder;
        return renderer;
    }
    DrawListBuilder builder;
};

TEST_F(DrawListWorld, SpritesGoBySortingOrderThenSceneOrderWithTheirTransform) {
    SpriteRenderer& plant = Show("plant", 0);
    // Created after the plant but drawn before it, because its order is lower. Plant and leaf tie
    // at 0 and keep their scene order.
    Show("field", -100);
    Show("leaf", 0, &plant.gameObject());
    Transform& transform = plant.transform();
    transform.SetPosition({1, -2, 0});
    transform.SetLocalRotation(30);
    transform.SetLocalScale({-2, 1, 1});
    plant.color = {1, 0.5f, 0.25f, 0.5f};

    const std::vector<QuadCommand> quads = All<QuadCommand>(builder.Build());
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].sprite->name(), "field");
    EXPECT_EQ(quads[1].sprite->name(), "plant");
    EXPECT_EQ(quads[2].sprite->name(), "leaf");
    const QuadCommand& drawn = quads[1];
    // The world origin is at the middle of the screen, (540, 960). One unit right and two down
    // gives (732, 576).
    EXPECT_FLOAT_EQ(drawn.center.x, 540 + 192);
    EXPECT_FLOAT_EQ(drawn.center.y, 960 - 2 * 192);
    // The size stays positive: the width is 1 x 2 x 192 = 384, and the minus sign of the scale
    // goes into flipX instead.
    EXPECT_FLOAT_EQ(drawn.size.x, 2 * 192);  // 1 unit wide, twice, mirrored
    EXPECT_FLOAT_EQ(drawn.size.y, 2 * 192);
    EXPECT_TRUE(drawn.flipX);
    EXPECT_FALSE(drawn.flipY);
    EXPECT_FLOAT_EQ(drawn.rotation, 30);
    EXPECT_EQ(drawn.color, plant.color);
}

// Three separate reasons to leave a sprite out: its object is inactive, its renderer is disabled,
// or its alpha is zero.
TEST_F(DrawListWorld, HiddenAndInvisibleSpritesAreNotDrawn) {
    Show("inactive", 0).gameObject().SetActive(false);
    Show("disabled", 0).SetEnabled(false);
    Show("faded", 0).color.a = 0;
    EXPECT_TRUE(All<QuadCommand>(builder.Build()).empty());
}

TEST_F(DrawListWorld, TheWorldComesBeforeEveryCanvas) {
    Box("Panel", root, {0, 0, 100, 100});
    // Neither the high sorting order nor being created after the panel lifts the sprite above the
    // interface.
    Show("plant", 1000);
    const DrawList list = builder.Build();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<QuadCommand>(list.commands[0]));
    EXPECT_TRUE(std::holds_alternative<RectCommand>(list.commands[1]));
}

TEST_F(DrawListWorld, AWorldTextIsCentredOnItsObjectAtItsScaledSize) {
    GameObject& popup = scene().CreateObject("CoinPopup");
    TextMesh& text = AddTextWithIcon(popup);
    text.text = "+12";
    text.characterSize = 0.5f;
    text.color.a = 0.25f;
    popup.transform().SetLocalScale({2, 2, 1});
    const std::vector<TextCommand> texts = All<TextCommand>(builder.Build());
    ASSERT_EQ(texts.size(), 1u);
    // Character size times the object's scale times pixels a unit: 192 pixels.
    const float lineHeight = 0.5f * 2 * 192;
    EXPECT_FLOAT_EQ(texts[0].lineHeight, lineHeight);
    EXPECT_FLOAT_EQ(texts[0].origin.x, 540 - texts[0].width / 2);
    // The line is centred on y 960, so its top is at 1056, and the baseline lies 0.8 of a line,
    // 153.6, below that: 902.4.
    EXPECT_NEAR(texts[0].origin.y, 960 + lineHeight / 2 - 0.8f * lineHeight, 0.01);
    EXPECT_FLOAT_EQ(texts[0].color.a, 0.25f);
}

// The interface on a 1080 x 1920 screen: one pixel a reference unit.
class DrawListInterface : public ::testing::Test, public UiScene {
public:
    DrawListInterface() {
        sheet->sprites = {"coin"};
        // The builder is given the measurer's address. The measurer is declared before the builder
        // and so is destroyed after it.
        builder.SetMeasurer(&measurer);
    }
    Text& Label(const std::string& name, GameObject& parent, Rect area, const std::string& content) {
        // Passes the area on as two opposite corners: {0, 200, 100, 40} becomes (0, 200) and (100,
        // 240).
        RectTransform& rect = Place(name, parent, {0, 0}, {0, 0}, {area.x, area.y},
                                    {area.x + area.width, area.y + area.height});
        auto& text = rect.gameObject().AddComponent<Text>();
        text.text = content;
        text.fontSize = 40;
        text.spriteSheet = sheet;
        return text;
    }
    std::shared_ptr<SpriteSheet> sheet = std::make_shared<SpriteSheet>();
    CountingMeasurer measurer;
    DrawListBuilder builder;
};

TEST_F(DrawListInterface, ImagesAreQuadsRectanglesOrNineSlicesByTheirSprite) {
    SpriteSlices slices;
    // Slices are found by sprite name: the sprite called "panel" below gets these borders, while
    // "badge" has no entry and stays a plain quad.
    slices.Set("panel", {8, 6, 4, 2});
    builder.SetSprites(nullptr, &slices);
    Box("Plain", root, {0, 0, 100, 50}).sprite = Blank("badge", 32, 32);
    Box("Panel", root, {100, 0, 300, 200}).sprite = Blank("panel", 32, 32);
    // An image without a sprite is drawn as a rectangle in its own colour.
    Image& solid = Box("Solid", root, {0, 100, 10, 10});
    solid.color = {0, 0, 0, 0.5f};
    Box("Named", root, {0, 200, 10, 10}).spriteName = "nothing";  // no library: a rectangle

    const DrawList list = builder.Build();
    ASSERT_EQ(list.commands.size(), 4u);
    const auto& quad = std::get<QuadCommand>(list.commands[0]);
    // Quads are placed by their centre, nine-slices and rectangles by their corner, hence (50, 25)
    // for a box of 100 x 50 at the origin.
    EXPECT_EQ(quad.center, (Vector2{50, 25}));
    EXPECT_EQ(quad.size, (Vector2{100, 50}));
    const auto& panel = std::get<NineSliceCommand>(list.commands[1]);
    EXPECT_EQ(panel.rect, (ScreenRect{100, 0, 300, 200}));
    EXPECT_EQ(panel.borders, (SliceBorders{8, 6, 4, 2}));
    EXPECT_FLOAT_EQ(panel.borderScale, 1);
    EXPECT_EQ(std::get<RectCommand>(list.commands[2]).color, solid.color);
    EXPECT_TRUE(std::holds_alternative<RectCommand>(list.commands[3]));
}

TEST_F(DrawListInterface, TextScalesWithTheCanvasAndWithItsObjectAboutThePivot) {
    Screen::SetSize(540, 960);  // half a pixel a unit
    Text& text = Label("Amount", root, {100, 100, 400, 100}, "12");
    text.transform().SetLocalScale({2, 2, 1});  // about its centre, (150, 75) on the screen
    const std::vector<TextCommand> texts = All<TextCommand>(builder.Build());
    ASSERT_EQ(texts.size(), 1u);
    // On the screen the rectangle is 200 x 50 from (50, 50). Doubling it about (150, 75) gives 400
    // x 100 from (-50, 25).
    EXPECT_EQ(texts[0].area, (ScreenRect{-50, 25, 400, 100}));
    // Font size 40, halved by the canvas and doubled by the object, is 40 again; two characters at
    // half a line each are 40 wide.
    EXPECT_FLOAT_EQ(texts[0].lineHeight, 40);
    EXPECT_FLOAT_EQ(texts[0].width, 40);
    EXPECT_FLOAT_EQ(texts[0].origin.x, -50);
    EXPECT_FLOAT_EQ(texts[0].origin.y, 25 + 100 - 32);  // the first baseline, 0.8 of a line below the top
}

TEST_F(DrawListInterface, IconsStandOnTheBaselineAtTheTextsColourAlpha) {
    SpriteLibrary sprites(std::filesystem::path(IDLEFARM_DATA_DIR) / "sprites");
    // The tag <sprite=0> picks the first name of the sheet, and the library turns that name into a
    // sprite.
    sheet->sprites = {"coin_Red"};
    builder.SetSprites(&sprites, nullptr);
    Text& text = Label("Amount", root, {0, 0, 400, 100}, "12<sprite=0>");
    text.color = {0, 0, 0, 0.5f};
    const DrawList list = builder.Build();
    const std::vector<TextCommand> texts = All<TextCommand>(list);
    const std::vector<QuadCommand> icons = All<QuadCommand>(list);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].sprite->name(), "coin_Red");
    // The icon's bottom edge is on the baseline and its left edge is where the text before it
    // ends.
    EXPECT_FLOAT_EQ(icons[0].center.y - icons[0].size.y / 2, texts[0].origin.y);
    EXPECT_EQ(icons[0].baseline, texts[0].origin.y);
    // An icon is 0.8 of the line height: 0.8 x 40 = 32.
    EXPECT_FLOAT_EQ(icons[0].size.y, 32);
    EXPECT_FLOAT_EQ(icons[0].center.x - icons[0].size.x / 2, texts[0].origin.x + texts[0].width);
    // The icon keeps its own colours, so it is tinted white although the text is black; only the
    // alpha is taken over.
    EXPECT_EQ(icons[0].color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(DrawListInterface, ATextPastItsRectangleIsClippedToIt) {
    Label("Fits", root, {0, 0, 400, 100}, "short");
    // 21 characters of 20 pixels make 420, far wider than the 100 of the rectangle, and a single
    // word has no place to wrap.
    Label("Long", root, {0, 200, 100, 40}, "averyveryverylongword");
    const DrawList list = builder.Build();
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<TextCommand>(list.commands[0]));
    EXPECT_EQ(std::get<ClipCommand>(list.commands[1]).rect, (ScreenRect{0, 200, 100, 40}));
    EXPECT_TRUE(std::holds_alternative<TextCommand>(list.commands[2]));
    // A clip without a rectangle lifts the limit again, so later commands are not cut.
    EXPECT_EQ(std::get<ClipCommand>(list.commands[3]).rect, std::nullopt);
}

TEST_F(DrawListInterface, WhatAScrollAreaHoldsIsClippedToItsViewport) {
    RectTransform& viewport = Place("Viewport", root, {0, 0}, {0, 0}, {0, 100}, {500, 400});
    // The object serves as the viewport of its own scroll area.
    viewport.gameObject().AddComponent<ScrollRect>().viewport = viewport.GetHandle<RectTransform>();
    Box("Row", viewport.gameObject(), {0, 250, 500, 100});
    Box("After", root, {0, 0, 10, 10});
    const DrawList list = builder.Build();
    ASSERT_EQ(list.commands.size(), 4u);
    // The corners (0, 100) and (500, 400) become a position and a size, 500 x 300.
    EXPECT_EQ(std::get<ClipCommand>(list.commands[0]).rect, (ScreenRect{0, 100, 500, 300}));
    EXPECT_TRUE(std::holds_alternative<RectCommand>(list.commands[1]));
    EXPECT_EQ(std::get<ClipCommand>(list.commands[2]).rect, std::nullopt);
    // Drawn after the clip has been lifted, since this box is a sibling of the viewport and not
    // held by it.
    EXPECT_TRUE(std::holds_alternative<RectCommand>(list.commands[3]));
}

TEST_F(DrawListInterface, ATextIsLaidOutOnceUntilItChanges) {
    Text& text = Label("Amount", root, {0, 0, 400, 100}, "1.23万 coins");
    builder.Build();
    // The baseline for the comparisons below; it must be above zero, or an unchanged count would
    // prove nothing.
    const int first = measurer.calls;
    EXPECT_GT(first, 0);
    text.transform().SetLocalScale({1.5f, 1.5f, 1});  // a popup growing in: moved, not laid out again
    builder.Build();
    EXPECT_EQ(measurer.calls, first);
    // Only one digit differs and the length is the same, yet the new content must be measured
    // again.
    text.text = "1.24万 coins";
    builder.Build();
    EXPECT_GT(measurer.calls, first);
}

}  // namespace
}  // namespace engine
