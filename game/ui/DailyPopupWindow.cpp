#include "game/ui/DailyPopupWindow.h"

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/AdManager.h"

namespace {
constexpr double reportedTestAmount = 10;
constexpr int shownForTestAmount = 2;
}  // namespace

void DailyPopupWindow::Setup(bool clear) {
    PopupWindow::Setup(clear);
    if (gameObject().IsDestroyed()) return;
    const AdManager* ads = AdManager::instance();
    const auto reward = ads ? ads->GetRewardInfo(adType) : std::nullopt;
    engine::GameObject* child = gameObject().FindChild("Text2");
    engine::Text* label = child ? child->GetComponent<engine::Text>() : nullptr;
    if (label) label->text = AmountText(reward);
}

std::string DailyPopupWindow::AmountText(const std::optional<engine::AdReward>& reward) const {
    if (!reward) return text + text2;
    const double amount = reward->amount == reportedTestAmount ? shownForTestAmount : reward->amount;
    return text + fmt::format("{}", amount) + text2;
}
