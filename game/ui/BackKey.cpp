#include "game/ui/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "game/core/GameManager.h"
#include "game/services/AdManager.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/UIManager.h"

namespace {

bool AdOnScreen() {
    const AdManager* ads = AdManager::instance();
    return ads && ads->adOpen;
}

// The panel slides out as when its open screen's tab is pressed again.
void CloseStorePanel() {
    UIManager* manager = UIManager::instance();
    engine::GameObject* panel = manager ? manager->storePanel : nullptr;
    if (!panel || !panel->activeSelf()) return;
    manager->DisablePanelAnimation(*panel);
    GameManager::UIUpdate().Invoke();
}

}  // namespace

void BackKey::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) Back();
}

void BackKey::Back() {
    if (AdOnScreen()) return;
    if (PopupWindow* popup = PopupWindow::Shown()) {
        popup->Back();
        return;
    }
    CloseStorePanel();
}
