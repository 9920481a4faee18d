#include "game/ui/UIManager.h"

#include "engine/core/Scene.h"
#include "game/core/GameContext.h"
#include "game/core/SingleInstance.h"

UIManager* UIManager::instance() {
    return GameContext::Current().uiManager;
}

// Unlike the other single managers, a second UI manager removes itself without logging.
void UIManager::Awake() {
    UIManager*& slot = GameContext::Current().uiManager;
    if (slot && slot != this) {
        engine::Destroy(*this);
        return;
    }
    slot = this;
}

void UIManager::OnDestroy() {
    ReleaseInstance(GameContext::Current().uiManager, *this);
}

engine::CallbackList<Tab*>& UIManager::OnUpdateTab() {
    static engine::CallbackList<Tab*> list;
    return list;
}
void UIManager::SwitchPanelAnimation(engine::GameObject&, engine::GameObject&, Tab&) {}
void UIManager::EnablePanelAnimation(engine::GameObject&) {}
void UIManager::DisablePanelAnimation(engine::GameObject&) {}
void UIManager::ChangeShopType(engine::GameObject&) {}
void UIManager::EnablePanel(engine::GameObject&) {}
void UIManager::DisablePanel(engine::GameObject&) {}
void UIManager::CheckDailyButton() {}
