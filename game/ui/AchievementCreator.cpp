#include "game/ui/AchievementCreator.h"

void AchievementCreator::Awake() {}
void AchievementCreator::OnEnable() {}
