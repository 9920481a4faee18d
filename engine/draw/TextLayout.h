#pragma once

#include <string>
#include <vector>

#include "engine/draw/TextMeasurer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

// Where a text's lines go: a box `width` x `height` in the text's own units, with lines `lineHeight` high.
struct TextBox {
    float lineHeight = 0;
    float width = 0;
    float height = 0;
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    bool wrap = true;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

// One piece of a laid-out text: a stretch of plain text on one line, or one icon. Positions are in the box's
// units from its lower-left corner, y up.
struct PlacedPiece {
    std::string text;    // plain text; empty for an icon
    std::string sprite;  // the icon's sprite; empty for text
    float x = 0;         // left end
    float baseline = 0;  // the line's baseline; an icon stands on it
    float width = 0;     // an icon is as wide as it is high: the line's height above the baseline

    bool isIcon() const { return !sprite.empty(); }
};

struct TextLayout {
    std::vector<PlacedPiece> pieces;
    // Some line is wider than the box, or the lines are taller than it: what passes its edges must be cut.
    bool overflows = false;
};

// Lays the runs out in the box: lines break at "\n" and, when the box wraps, before a word or an icon that
// would pass its right edge (a word wider than the whole box stays on a line of its own). An icon whose
// sprite the sheet does not have takes no room.
TextLayout LayOutText(const std::vector<TextRun>& runs, const TextBox& box, TextMeasurer& measurer);

}  // namespace engine
