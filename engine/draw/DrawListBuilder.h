#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/draw/DrawList.h"
#include "engine/draw/TextLayout.h"
#include "engine/draw/TextMeasurer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSlices.h"

namespace engine {

class Camera;
class Image;
class SpriteRenderer;
class Text;
class TextMesh;
struct SpriteSheet;

// Turns the current scene into the frame's draw list, in one fixed order: the world through the main camera
// (sprites and world texts by rising sorting order, and in scene order, parents before their children, where
// the order is the same), then every canvas in its drawing order with the clips of its scroll areas. A text
// is laid out again only when its text, sheet, size or alignment changed. Main loop only.
class DrawListBuilder {
public:
    DrawListBuilder();

    // The measurer of the backend that sets the texts; none: a FixedAdvanceMeasurer.
    void SetMeasurer(TextMeasurer* measurer);
    // How wide the texts are set, for what keeps a text inside an area.
    TextMeasurer& Measurer() { return *measurer; }
    // Where interface images and text icons find their sprites by name, and which of them are nine-slice
    // panels. Without a library, named sprites are drawn as plain rectangles.
    void SetSprites(SpriteLibrary* library, const SpriteSlices* slices);

    DrawList Build();
    // Forgets the cached layouts (the scene they belonged to is gone).
    void Clear() { layouts.clear(); }

private:
    struct LayoutKey {
        std::string text;
        const SpriteSheet* sheet = nullptr;
        TextBox box;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    struct CachedLayout {
        std::optional<LayoutKey> key;  // none: not laid out yet
        TextLayout layout;
        bool used = false;
    };

    void AddWorld();
    void AddSpriteRenderer(const SpriteRenderer& renderer, const Camera& camera, float pixelsPerUnit);
    void AddTextMesh(const TextMesh& mesh, const Camera& camera, float pixelsPerUnit);
    void AddInterface();
    void AddImage(const Image& image);
    void AddText(const Text& text);
    void AddPieces(const TextLayout& layout, Vector2 origin, float scale, float lineHeight, Color color,
                   ScreenRect area);
    void SetClip(std::optional<ScreenRect> clip);
    const TextLayout& LayoutOf(const void* owner, LayoutKey key,
                               const std::function<std::vector<TextRun>()>& runs);
    std::shared_ptr<const Sprite> SpriteNamed(const std::string& name) const;

    FixedAdvanceMeasurer fixedMeasurer;
    TextMeasurer* measurer;
    SpriteLibrary* sprites = nullptr;
    const SpriteSlices* slices = nullptr;
    std::unordered_map<const void*, CachedLayout> layouts;
    DrawList list;                          // the one being built
    std::optional<ScreenRect> currentClip;  // of the commands added last
};

}  // namespace engine
