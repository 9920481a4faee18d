#include "game/ui/AchievementClaimAll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/sound/AudioManager.h"
#include "game/ui/AchievementCreator.h"
#include "game/ui/InterfaceShared.h"

void AchievementClaimAll::Awake() {
    button = GetComponent<engine::Image>();
}

// Followed every frame while shown, since a claim through a row changes it as well as one through here.
void AchievementClaimAll::Update() {
    if (!button) return;
    button->color = list && list->AnyClaimable() ? InterfaceShared::white : InterfaceShared::grey;
}

void AchievementClaimAll::OnClick() {
    if (!list || list->ClaimAll() == 0) {
        AudioManager::Play(AudioManager::refusalSound);
        return;
    }
    if (GameManager* manager = GameManager::instance()) manager->AchievementNotificationUpdate();
    AudioManager::Play(AudioManager::successSound);
}
