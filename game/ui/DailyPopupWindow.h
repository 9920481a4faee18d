#pragma once

#include <optional>
#include <string>

#include "engine/services/RewardedAdService.h"
#include "game/services/AdType.h"
#include "game/ui/PopupWindow.h"

// A popup that tells how much an ad pays: its child "Text2" reads `text`, the amount and `text2`. An amount
// of exactly 10 is shown as 2; any other as it is. Before the ad has loaded no amount is known, and only the
// two texts are shown.
class DailyPopupWindow : public PopupWindow {
public:
    // Designer fields.
    std::string text;   // before the amount
    std::string text2;  // after it
    AdType adType = AdType::Default;

    void Setup(bool clear) override;

    // The text of "Text2" for what the service reports.
    std::string AmountText(const std::optional<engine::AdReward>& reward) const;
};
