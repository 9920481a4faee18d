#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}  // namespace engine
class CoinDisplay;

// The head-up display's row of coin counters: the counters of the unlocked currencies side by side in the
// order of its children, in rows of equal columns from its top left, with no room kept for a locked one. It
// fills `maxRows` rows at most: more counters make more and narrower columns, never a further row, and then
// each counter shows its icon above its amount, so that a long amount keeps the counter's whole width. The
// bar is as tall as its rows, so that what stays below it (the sale texts) knows where it ends.
class CoinBar : public engine::Component {
public:
    float padding = 8;             // around the counters, in the bar's units
    float spacing = 6;             // between two counters
    float rowHeight = 78;          // each counter's height, its icon beside its amount
    float stackedRowHeight = 104;  // each counter's height, its icon above its amount
    std::int32_t maxRows = 2;
    std::int32_t minColumns = 4;  // columns of a bar with few counters, which show the icon beside the amount

    // Places the shown counters now; a counter calls it when its currency locks or unlocks, and the bar
    // every frame, for a screen that changed size.
    void Arrange();

protected:
    void Start() override { Arrange(); }
    void Update() override { Arrange(); }

private:
    // A part's rectangle as the designer made it, kept to go back to when the bar is no longer crowded.
    struct PartRect {
        engine::Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    };
    struct Parts {
        PartRect icon, amount;
        engine::TextAlignment alignment;
    };

    void SetStacked(CoinDisplay& display, bool stacked);

    std::map<const CoinDisplay*, Parts> designed;
};
