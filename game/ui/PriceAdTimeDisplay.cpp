#include "game/ui/PriceAdTimeDisplay.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/save/PlayerData.h"

namespace {
constexpr float secondsPerHour = 3600;
constexpr float topUpBelowHours = 24;
}  // namespace

std::string PriceAdTimeDisplay::CountdownText(float remaining) {
    if (remaining <= 0) return "";
    const auto seconds = static_cast<long long>(std::fmod(remaining, 60.0f));
    const auto minutes = static_cast<long long>(std::floor(remaining / 60)) % 60;
    const auto hours = static_cast<long long>(std::floor(remaining / secondsPerHour));
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void PriceAdTimeDisplay::Update() {
    const float remaining = PlayerData::Current().priceAdRemainingTime;
    if (time) time->text = CountdownText(remaining);
    if (remaining <= 0 || !button) return;
    button->SetActive(remaining / secondsPerHour < topUpBelowHours);
}
