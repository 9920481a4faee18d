#include "game/ui/StatisticsWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/StatisticsText.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void StatisticsWindow::Update() {
    const auto second = static_cast<std::int64_t>(std::floor(engine::Time::unscaledTime()));
    if (shownSecond == second) return;
    shownSecond = second;
    Refresh();
}

void StatisticsWindow::Refresh() {
    const StatisticsSummary summary = StatisticsSummary::Now();
    const statistics_text::Table table = statistics_text::TableOf(summary);
    SetText(names, table.names);
    SetText(run, table.run);
    SetText(all, table.all);
    SetText(absence, statistics_text::LongestAbsence(summary.record.longestAbsenceSeconds));
    const std::string lines = statistics_text::Ascensions(summary.record);
    SetText(ascensions, lines);
    FitAscensions(static_cast<int>(std::count(lines.begin(), lines.end(), '\n')) + 1);
}

// The text stretches over its scroll area and reaches below it by what its lines need beyond the area (its
// lower offset, negative, is how far it reaches now).
void StatisticsWindow::FitAscensions(int lines) {
    auto* rect = ascensions ? ascensions->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const float area = rect->size().y + rect->offsetMin().y;
    const float needed = static_cast<float>(lines) * ascensions->fontSize;
    rect->SetOffsetMin({0, -std::max(0.0f, needed - area)});
    rect->SetOffsetMax({0, 0});
}
