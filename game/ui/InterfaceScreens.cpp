#include "game/ui/InterfaceScreens.h"

#include <utility>

#include "game/ui/PopupQueue.h"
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

void InterfaceScreens::OpenWhenFree(engine::Component* owner, std::function<void()> open) {
    if (PopupQueue* queue = PopupQueue::instance()) {
        queue->Add(owner, std::move(open));
        return;
    }
    open();
}

bool InterfaceScreens::PopupShown() const {
    return PopupWindow::Shown() != nullptr;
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
