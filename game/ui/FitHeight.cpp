#include "game/ui/FitHeight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void FitHeight::Awake() {
    if (const auto* rect = GetComponent<engine::RectTransform>()) designHeight = rect->size().y;
}

void FitHeight::OnEnable() {
    Fit();
}

void FitHeight::Update() {
    Fit();
}

void FitHeight::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    const auto* roomRect = room ? room->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !roomRect) return;
    const float roomHeight = roomRect->size().y;
    if (roomHeight == fittedRoom) return;
    fittedRoom = roomHeight;
    const float height = std::clamp(roomHeight - reserve, 0.0f, designHeight);
    rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + height - rect->size().y});
}
