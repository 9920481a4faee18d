/*
 * Polls the network each frame and opens or removes its panel to match, so the network alone
 * decides whether an ad is on screen. The close button only tells the network; the panel goes at
 * the next Update that finds no ad shown. Open sets panel and countdown together and Close clears
 * both, so a live panel means a usable label.
 */
#include "game/services/AdOverlay.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/OverlayParts.h"

std::string AdOverlay::CountdownText(double secondsLeft) {
    // Rounding up shows 1 until the time is spent: 0.2 gives 1, while 0 and below give 0.
    return fmt::format("Reward in {} s", static_cast<long long>(std::ceil(std::max(secondsLeft, 0.0))));
}

void AdOverlay::Update() {
    const auto secondsLeft = network ? network->ShownSecondsLeft() : std::nullopt;
    if (!secondsLeft) {
        Close();
        return;
    }
    if (!panel) Open();
    countdown->text = CountdownText(*secondsLeft);
}

void AdOverlay::Open() {
    panel = &MakeOverlayCanvas(scene(), "AdOverlay", sortingOrder);
    auto& shade = PlaceChild(*panel, "Shade", {0, 0}, {1, 1}).AddComponent<engine::Image>();
    shade.color = {0.05f, 0.05f, 0.08f, 0.92f};
    AddLabel(PlaceChild(*panel, "AdName", {0.1f, 0.6f}, {0.9f, 0.7f}), network->ShownUnitId(), 56);
    countdown = &AddLabel(PlaceChild(*panel, "Countdown", {0.1f, 0.45f}, {0.9f, 0.55f}), "", 72);
    AddTextButton(*panel, "Close", "Close", {0.8f, 0.9f}, {0.95f, 0.96f})
        .GetComponent<engine::Button>()
        ->onClick.Add({this, &AdOverlay::CloseAd});
}

void AdOverlay::CloseAd() {
    if (network) network->CloseShownAd();
}

void AdOverlay::Close() {
    if (!panel) return;
    engine::Destroy(*panel);
    panel = nullptr;
    countdown = nullptr;
}
