#include "game/ui/SafeAreaAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/services/Log.h"
#include "engine/ui/RectTransform.h"

void SafeAreaAdjuster::Awake() {
    Fit();
}

void SafeAreaAdjuster::OnScreenChange() {
    Fit();
}

void SafeAreaAdjuster::Fit() {
    auto* panel = GetComponent<engine::RectTransform>();
    if (!panel) {
        engine::Log::Warning("SafeAreaAdjuster on " + gameObject().name() + " has no RectTransform to fit");
        return;
    }
    const engine::ScreenRect area = engine::Screen::safeArea();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    panel->SetAnchorMin({area.x / width, area.y / height});
    panel->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}
