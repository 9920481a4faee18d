#include "game/ui/CoinBar.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CoinDisplay.h"

using engine::Vector2;

namespace {

std::vector<engine::RectTransform*> ShownCounters(engine::GameObject& bar) {
    std::vector<engine::RectTransform*> counters;
    for (int i = 0; i < bar.childCount(); ++i) {
        engine::GameObject& child = bar.GetChild(i);
        auto* display = child.GetComponent<CoinDisplay>();
        auto* rect = child.GetComponent<engine::RectTransform>();
        if (child.IsDestroyed() || !child.activeSelf() || !display || !rect || !display->IsShown()) continue;
        counters.push_back(rect);
    }
    return counters;
}

// Counters are pinned at the bar's top left by their centre, so that a pulse grows them about it.
void Place(engine::RectTransform& rect, Vector2 centre, Vector2 size) {
    if (rect.anchorMin() != Vector2{0, 1}) rect.SetAnchorMin({0, 1});
    if (rect.anchorMax() != Vector2{0, 1}) rect.SetAnchorMax({0, 1});
    if (rect.pivot() != Vector2{0.5f, 0.5f}) rect.SetPivot({0.5f, 0.5f});
    if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
    if (rect.anchoredPosition() != centre) rect.SetAnchoredPosition(centre);
}

}  // namespace

void CoinBar::Arrange() {
    auto* bar = GetComponent<engine::RectTransform>();
    if (!bar) return;
    const std::vector<engine::RectTransform*> counters = ShownCounters(gameObject());
    const int count = static_cast<int>(counters.size());
    const int rows = std::max(1, maxRows);
    const int columns = std::max({1, minColumns, (count + rows - 1) / rows});
    const float width = (bar->size().x - 2 * padding - static_cast<float>(columns - 1) * spacing) / columns;
    for (int i = 0; i < count; ++i) {
        const float column = static_cast<float>(i % columns);
        const float row = static_cast<float>(i / columns);
        const Vector2 centre{padding + column * (width + spacing) + width / 2,
                             -(padding + row * (rowHeight + spacing) + rowHeight / 2)};
        Place(*counters[i], centre, {width, rowHeight});
    }
    const int usedRows = (count + columns - 1) / columns;
    const float height = usedRows == 0 ? 0 : 2 * padding + usedRows * rowHeight + (usedRows - 1) * spacing;
    const Vector2 bottom{bar->offsetMin().x, bar->offsetMax().y - height};
    if (bar->offsetMin() != bottom) bar->SetOffsetMin(bottom);
}
