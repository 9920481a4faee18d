#include "game/ui/CoinBar.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CoinDisplay.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float stackMargin = 6;  // between a stacked counter's edges, its icon and its amount

std::vector<CoinDisplay*> ShownCounters(engine::GameObject& bar) {
    std::vector<CoinDisplay*> counters;
    for (int i = 0; i < bar.childCount(); ++i) {
        engine::GameObject& child = bar.GetChild(i);
        auto* display = child.GetComponent<CoinDisplay>();
        if (child.IsDestroyed() || !child.activeSelf() || !display || !display->IsShown()) continue;
        if (child.GetComponent<RectTransform>()) counters.push_back(display);
    }
    return counters;
}

// Counters are pinned at the bar's top left by their centre, so that a pulse grows them about it.
void Place(RectTransform& rect, Vector2 centre, Vector2 size) {
    const Vector2 half{size.x / 2, size.y / 2};
    rect.SetLayout({0, 1}, {0, 1}, {0.5f, 0.5f}, {centre.x - half.x, centre.y - half.y},
                   {centre.x + half.x, centre.y + half.y});
}

RectTransform* RectOf(engine::Component* part) {
    return part ? part->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void CoinBar::Arrange() {
    auto* bar = GetComponent<RectTransform>();
    if (!bar) return;
    const std::vector<CoinDisplay*> counters = ShownCounters(gameObject());
    const int count = static_cast<int>(counters.size());
    const int rows = std::max(1, maxRows);
    const int columns = std::max({1, minColumns, (count + rows - 1) / rows});
    const bool stacked = columns > std::max(1, minColumns);
    const float height = stacked ? stackedRowHeight : rowHeight;
    const float width = (bar->size().x - 2 * padding - static_cast<float>(columns - 1) * spacing) / columns;
    for (int i = 0; i < count; ++i) {
        const float column = static_cast<float>(i % columns);
        const float row = static_cast<float>(i / columns);
        const Vector2 centre{padding + column * (width + spacing) + width / 2,
                             -(padding + row * (height + spacing) + height / 2)};
        Place(*counters[i]->GetComponent<RectTransform>(), centre, {width, height});
        SetStacked(*counters[i], stacked);
    }
    const int usedRows = (count + columns - 1) / columns;
    const float barHeight = usedRows == 0 ? 0 : 2 * padding + usedRows * height + (usedRows - 1) * spacing;
    const Vector2 bottom{bar->offsetMin().x, bar->offsetMax().y - barHeight};
    if (bar->offsetMin() != bottom) bar->SetOffsetMin(bottom);
}

// Stacked, the icon keeps its size at the top centre and the amount, centred, takes the line below it.
void CoinBar::SetStacked(CoinDisplay& display, bool stacked) {
    RectTransform* icon = RectOf(display.icon);
    RectTransform* amount = RectOf(display.amount);
    if (!icon || !amount) return;
    display.stacked = stacked;
    auto kept = designed.find(&display);
    if (kept == designed.end()) {
        const auto partRect = [](const RectTransform& rect) {
            return PartRect{rect.anchorMin(), rect.anchorMax(), rect.pivot(), rect.offsetMin(),
                            rect.offsetMax()};
        };
        kept =
            designed.emplace(&display, Parts{partRect(*icon), partRect(*amount), display.amount->alignment})
                .first;
    }
    const Parts& parts = kept->second;
    if (!stacked) {
        icon->SetLayout(parts.icon.anchorMin, parts.icon.anchorMax, parts.icon.pivot, parts.icon.offsetMin,
                        parts.icon.offsetMax);
        amount->SetLayout(parts.amount.anchorMin, parts.amount.anchorMax, parts.amount.pivot,
                          parts.amount.offsetMin, parts.amount.offsetMax);
        display.amount->alignment = parts.alignment;
        return;
    }
    const Vector2 iconSize = icon->size();
    icon->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-iconSize.x / 2, -stackMargin - iconSize.y},
                    {iconSize.x / 2, -stackMargin});
    amount->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {stackMargin, stackMargin},
                      {-stackMargin, -2 * stackMargin - iconSize.y});
    display.amount->alignment = engine::TextAlignment::Center;
}
