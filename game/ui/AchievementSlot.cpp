#include "game/ui/AchievementSlot.h"

void AchievementSlot::Setup(Achievement&) {}
void AchievementSlot::Claim() {}
bool AchievementSlot::TryClaim() { return false; }
void AchievementSlot::OnUnlockUpdate() {}
void AchievementSlot::ClaimUpdate() {}
void AchievementSlot::OnEnable() {}
void AchievementSlot::OnDestroy() {}
