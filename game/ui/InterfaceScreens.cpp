#include "game/ui/InterfaceScreens.h"

#include "game/ui/PopupWindow.h"
#include "game/ui/Tab.h"
#include "game/ui/UIManager.h"

engine::GameObject* InterfaceScreens::OpenPopup(const engine::Template& popup) {
    PopupWindow* window = PopupWindow::Create(popup);
    return window ? &window->gameObject() : nullptr;
}

void InterfaceScreens::OpenPopup(const engine::Template& popup, const std::string& text3) {
    PopupWindow::Create(popup, text3);
}

void InterfaceScreens::OpenMessage(const engine::Template& popup, const std::string& text) {
    PopupWindow::CreateWithMainText(popup, text);
}

void InterfaceScreens::ClosePopup() {
    PopupWindow::Destroy();
}

void InterfaceScreens::CheckDailyButton() {
    if (UIManager* manager = UIManager::instance()) manager->CheckDailyButton();
}

std::string InterfaceScreens::EarnLabel() const {
    const UIManager* manager = UIManager::instance();
    return manager ? manager->Earn() : std::string();
}

bool InterfaceScreens::IsUnlocked(const Tab& tab) const {
    return tab.IsUnlocked();
}
