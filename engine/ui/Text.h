#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

// Where the lines of a text sit in its rectangle.
enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

// Text in its object's rectangle: UTF-8, kept as given, with inline "<sprite=N>" tags that show icon N of its
// sprite sheet. Lines break at "\n" and, when `wrap` is set, between words that would pass the rectangle's
// right edge. The draw list lays it out from Runs().
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36;  // line height in reference units
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    bool wrap = true;
    std::shared_ptr<const SpriteSheet> spriteSheet;  // where the icon numbers point; none: icons show nothing

    // Switches the icons to the sheet's fallback of this index, for icons that the sheet itself does not
    // hold. Returns false, keeping the sheet, when there is no such fallback.
    bool UseFallbackSheet(int index = 0);
    // The text cut into plain runs and icons, each icon with its sprite name in the current sheet.
    std::vector<TextRun> Runs() const;
};

}  // namespace engine
