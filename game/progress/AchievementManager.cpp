/*
 * With no live game manager, enabling the screen skips the refresh.
 */
#include "game/progress/AchievementManager.h"

#include "game/core/GameManager.h"

void AchievementManager::OnEnable() {
    if (GameManager* manager = GameManager::instance()) manager->AchievementNotificationUpdate();
}
