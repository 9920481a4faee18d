#include "engine/draw/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A world object to draw, with its place in the order.
struct WorldItem {
    int sortingOrder = 0;
    // CollectWorld sets one of the two pointers and leaves the other null.
    const SpriteRenderer* sprite = nullptr;
    const TextMesh* text = nullptr;
};

// Adds parents before children, and an object's sprites before its texts. An inactive object cuts
// off its whole subtree.
void CollectWorld(const GameObject& object, std::vector<WorldItem>& items) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    for (const SpriteRenderer* renderer : object.GetComponents<SpriteRenderer>()) {
        if (renderer->enabled() && renderer->sprite)
            items.push_back({renderer->sortingOrder, renderer, nullptr});
    }
    for (const TextMesh* mesh : object.GetComponents<TextMesh>()) {
        if (mesh->enabled() && !mesh->text.empty()) items.push_back({mesh->sortingOrder, nullptr, mesh});
    }
    for (int index = 0; index < object.childCount(); ++index) CollectWorld(object.GetChild(index), items);
}

Vector2 Planar(Vector3 point) {
    return {point.x, point.y};
}

bool Invisible(const Color& color) {
    return !(color.a > 0);
}

// Screen pixels per unit of an interface object's own rectangle; 0 when it has no area.
float PixelsPerUnit(const RectTransform& rect, const ScreenRect& onScreen) {
    const Vector2 size = rect.size();
    // A width of 200 units shown on 300 pixels gives 1.5; the height serves only when the width is
    // 0.
    if (size.x != 0) return onScreen.width / size.x;
    if (size.y != 0) return onScreen.height / size.y;
    return 0;
}

// The smallest rectangle around a layout's pieces, in its own units: lines reach from the baseline down by
// what the baseline leaves of the line.
ScreenRect Extent(const TextLayout& layout, float lineHeight, float baselineFraction) {
    if (layout.pieces.empty()) return {};
    float left = layout.pieces.front().x, right = left;
    float bottom = layout.pieces.front().baseline, top = bottom;
    // With line height 20, fraction 0.75 and baseline 0, a line reaches from -5 to 15.
    for (const PlacedPiece& piece : layout.pieces) {
        left = std::min(left, piece.x);
        right = std::max(right, piece.x + piece.width);
        bottom = std::min(bottom, piece.baseline - lineHeight * (1 - baselineFraction));
        top = std::max(top, piece.baseline + lineHeight * baselineFraction);
    }
    return {left, bottom, right - left, top - bottom};
}

TextAlignment AlignmentOf(TextMesh::Anchor anchor) {
    switch (anchor) {
        case TextMesh::Anchor::Left:
            return TextAlignment::Left;
        case TextMesh::Anchor::Right:
            return TextAlignment::Right;
        case TextMesh::Anchor::Center:
            break;
    }
    return TextAlignment::Center;
}

}  // namespace

DrawListBuilder::DrawListBuilder() : measurer(&fixedMeasurer) {}

void DrawListBuilder::SetMeasurer(TextMeasurer* textMeasurer) {
    measurer = textMeasurer ? textMeasurer : &fixedMeasurer;
    // The key of a layout does not include the measurer, so layouts made with the old one would
    // otherwise be reused.
    layouts.clear();
}

// Either may be null: without a library, images known only by name become plain rectangles;
// without slices, sprites are drawn whole.
void DrawListBuilder::SetSprites(SpriteLibrary* library, const SpriteSlices* sliced) {
    sprites = library;
    slices = sliced;
}

DrawList DrawListBuilder::Build() {
    list = DrawList{Screen::width(), Screen::height(), {}};
    currentClip.reset();
    for (auto& [owner, cached] : layouts) cached.used = false;
    AddWorld();
    list.interfaceFrom = list.commands.size();
    AddInterface();
    // Ends the list unclipped; it adds a command only when the last graphic left a clip set.
    SetClip(std::nullopt);
    // A layout nobody asked for this frame belongs to a text that is gone or hidden.
    std::erase_if(layouts, [](const auto& entry) { return !entry.second.used; });
    return std::move(list);
}

void DrawListBuilder::AddWorld() {
    if (!Engine::Exists()) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    // The screen distance between two points one unit apart on x, used for every world item
    // whatever its depth.
    const float pixelsPerUnit =
        camera->WorldToScreenPoint({1, 0, 0}).x - camera->WorldToScreenPoint({0, 0, 0}).x;
    std::vector<WorldItem> items;
    const Scene& scene = Engine::Current().scene();
    for (int index = 0; index < scene.rootCount(); ++index) CollectWorld(scene.GetRoot(index), items);
    // Stable, so items of equal sortingOrder keep the order of CollectWorld and do not swap
    // between frames.
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.sortingOrder < b.sortingOrder; });
    for (const WorldItem& item : items) {
        if (item.sprite) AddSpriteRenderer(*item.sprite, *camera, pixelsPerUnit);
        if (item.text) AddTextMesh(*item.text, *camera, pixelsPerUnit);
    }
}

void DrawListBuilder::AddSpriteRenderer(const SpriteRenderer& renderer, const Camera& camera,
                                        float pixelsPerUnit) {
    if (Invisible(renderer.color)) return;
    const Transform& transform = renderer.transform();
    const Vector3 scale = transform.lossyScale();
    const Vector2 size = renderer.sprite->size();
    QuadCommand quad;
    quad.sprite = renderer.sprite;
    quad.center = Planar(camera.WorldToScreenPoint(transform.position()));
    const float drawn = renderer.drawnScale * pixelsPerUnit;
    quad.size = {std::abs(size.x * scale.x) * drawn, std::abs(size.y * scale.y) * drawn};
    quad.rotation = transform.rotation();
    quad.flipX = scale.x < 0;
    quad.flipY = scale.y < 0;
    quad.color = renderer.color;
    list.commands.emplace_back(std::move(quad));
}

// A world text sits at its object by its anchor, one line unless it holds line breaks: a box of no size
// there.
void DrawListBuilder::AddTextMesh(const TextMesh& mesh, const Camera& camera, float pixelsPerUnit) {
    if (Invisible(mesh.color)) return;
    const TextBox box{
        mesh.characterSize, 0, 0, AlignmentOf(mesh.anchor), TextVerticalAlignment::Middle, false};
    const TextLayout& layout =
        LayoutOf(&mesh, {mesh.text, nullptr, box}, [&mesh] { return ParseRichText(mesh.text); });
    // Text takes only the vertical scale, so an uneven scale changes its size but does not stretch
    // it.
    const float scale = std::abs(mesh.transform().lossyScale().y) * pixelsPerUnit;
    const Vector2 origin = Planar(camera.WorldToScreenPoint(mesh.transform().position()));
    const ScreenRect extent = Extent(layout, mesh.characterSize, measurer->BaselineFraction());
    const ScreenRect area{origin.x + extent.x * scale, origin.y + extent.y * scale, extent.width * scale,
                          extent.height * scale};
    AddPieces(layout, origin, scale, mesh.characterSize * scale, mesh.color, area);
}

void DrawListBuilder::AddInterface() {
    for (const ShownGraphic& shown : Interface::ShownInDrawingOrder()) {
        SetClip(shown.clip);
        if (IsComponentOf<Image>(*shown.graphic)) AddImage(static_cast<const Image&>(*shown.graphic));
        if (IsComponentOf<Text>(*shown.graphic)) AddText(static_cast<const Text&>(*shown.graphic));
    }
}

void DrawListBuilder::AddImage(const Image& image) {
    const RectTransform* rect = image.rectTransform();
    if (!rect || Invisible(image.color)) return;
    const ScreenRect area = rect->ScreenRectangle();
    if (!(area.width > 0 && area.height > 0)) return;
    // The sprite set on the image wins over its name. A name that finds nothing ends like no name:
    // a plain rectangle in the image's colour.
    const std::shared_ptr<const Sprite> sprite = image.sprite ? image.sprite : SpriteNamed(image.spriteName);
    if (!sprite) {
        list.commands.emplace_back(RectCommand{area, image.color});
        return;
    }
    if (const SliceBorders* borders = slices ? slices->Find(sprite->name()) : nullptr) {
        // PixelsPerUnit as borderScale makes one sprite pixel of border cover one interface unit:
        // at 1.5, a 10 pixel border covers 15 screen pixels.
        list.commands.emplace_back(
            NineSliceCommand{sprite, area, *borders, PixelsPerUnit(*rect, area), image.color});
        return;
    }
    QuadCommand quad;
    quad.sprite = sprite;
    quad.center = {area.x + area.width / 2, area.y + area.height / 2};
    quad.size = {area.width, area.height};
    quad.color = image.color;
    list.commands.emplace_back(std::move(quad));
}

// Laid out in the text's own units, so that scaling it (a popup growing in) moves and resizes what was laid
// out rather than laying it out again; what passes its rectangle is cut at the rectangle.
void DrawListBuilder::AddText(const Text& text) {
    const RectTransform* rect = text.rectTransform();
    if (!rect || Invisible(text.color) || text.text.empty()) return;
    const ScreenRect area = rect->ScreenRectangle();
    const float scale = PixelsPerUnit(*rect, area);
    if (!(scale > 0)) return;
    const Vector2 size = rect->size();
    const TextBox box{text.fontSize, size.x, size.y, text.alignment, text.verticalAlignment, text.wrap};
    const TextLayout& layout =
        LayoutOf(&text, {text.text, text.spriteSheet.get(), box}, [&text] { return text.Runs(); });
    const std::optional<ScreenRect> outer = currentClip;
    // Cut to the outer clip as well, so a text in a scroll area cannot show outside the viewport;
    // the saved clip is put back afterwards.
    if (layout.overflows) SetClip(outer ? Intersection(*outer, area) : area);
    AddPieces(layout, {area.x, area.y}, scale, text.fontSize * scale, text.color, area);
    SetClip(outer);
}

void DrawListBuilder::AddPieces(const TextLayout& layout, Vector2 origin, float scale, float lineHeight,
                                Color color, ScreenRect area) {
    for (const PlacedPiece& piece : layout.pieces) {
        const Vector2 at{origin.x + piece.x * scale, origin.y + piece.baseline * scale};
        const float width = piece.width * scale;
        if (!piece.isIcon()) {
            list.commands.emplace_back(TextCommand{piece.text, at, lineHeight, width, color, area});
            continue;
        }
        std::shared_ptr<const Sprite> icon = SpriteNamed(piece.sprite);
        // The layout has already set the icon's width aside, so a missing icon leaves a gap and
        // the text after it stays put.
        if (!icon) continue;
        QuadCommand quad;
        quad.sprite = std::move(icon);
        // An icon is a square as wide as its piece, standing on the baseline, so its centre lies
        // half the width above it.
        quad.center = {at.x + width / 2, at.y + width / 2};
        quad.size = {width, width};
        // White keeps the icon's own colours; the alpha makes it fade with the text.
        quad.color = {1, 1, 1, color.a};
        quad.baseline = at.y;
        list.commands.emplace_back(std::move(quad));
    }
}

void DrawListBuilder::SetClip(std::optional<ScreenRect> clip) {
    if (clip == currentClip) return;
    currentClip = clip;
    list.commands.emplace_back(ClipCommand{clip});
}

// runs is called only when the key differs from the cached one, which spares parsing unchanged
// text. The used mark keeps the entry from being dropped at the end of Build.
const TextLayout& DrawListBuilder::LayoutOf(const void* owner, LayoutKey key,
                                            const std::function<std::vector<TextRun>()>& runs) {
    CachedLayout& cached = layouts[owner];
    cached.used = true;
    if (cached.key == key) return cached.layout;
    cached.layout = LayOutText(runs(), key.box, *measurer);
    // Moved only now, because the layout call above still reads key.box.
    cached.key = std::move(key);
    return cached.layout;
}

std::shared_ptr<const Sprite> DrawListBuilder::SpriteNamed(const std::string& name) const {
    // Null is an answer the callers handle: AddImage draws a rectangle, AddPieces skips the icon.
    if (!sprites || name.empty()) return nullptr;
    return sprites->Get(name);
}

}  // namespace engine
