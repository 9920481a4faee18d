#include "game/ui/AutomationMark.h"

#include "engine/core/GameObject.h"
#include "game/progress/AutomationManager.h"

void AutomationMark::Update() {
    if (!mark) return;
    const AutomationManager* automation = AutomationManager::instance();
    const bool buying = automation && automation->IsBuying();
    if (mark->activeSelf() != buying) mark->SetActive(buying);
}
