#include "game/ui/AchievementSlot.h"
#include "game/sound/AudioManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/NumberFormat.h"
#include "game/progress/Achievement.h"
#include "game/progress/Flag.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/UIManager.h"

using Extensions::IdleExtension;

namespace {

constexpr engine::Color lockedIconColor{0, 0, 0, 150.0f / 255};
constexpr const char* diamondIconTag = "<sprite=8>";

// A flag that cannot be found gives a default total instead of a null access.
engine::BigInteger LifetimeTotal(const Achievement& achievement) {
    const auto flag = achievement.Flag.Get();
    return flag ? flag->AchievedScore() : engine::BigInteger();
}

std::string DoneLabel() {
    const UIManager* manager = UIManager::instance();
    return manager ? manager->Done() : std::string();
}

// Progress toward the current tier; unknown while locked; the done label and the total once all are claimed.
std::string ProgressText(Achievement& achievement, Achieve* current) {
    const engine::BigInteger total = LifetimeTotal(achievement);
    if (!current) return DoneLabel() + "  (" + IdleExtension::Display(total, true) + ")";
    if (!achievement.IsUnlocked) return "?????";
    return IdleExtension::Display(total, true) + " / " +
           IdleExtension::Display(current->AchieveScore(), false);
}

}  // namespace

void AchievementSlot::Setup(Achievement& _achievement) {
    // Only the address is kept, so the achievement must outlive the row, which also unsubscribes
    // from it in OnDestroy.
    achievement = &_achievement;
    const engine::GameObject& row = gameObject();
    icon = InterfaceShared::ChildComponent<engine::Image>(row, "Icon");
    title = InterfaceShared::ChildComponent<engine::Text>(row, "Title");
    description = InterfaceShared::ChildComponent<engine::Text>(row, "Description");
    button = InterfaceShared::ChildComponent<engine::Image>(row, "Button");
    OnUnlockUpdate();
    // OnUnlockUpdate returns early for a locked achievement, so this call is what hides its button
    // and sets its progress text.
    ClaimUpdate();
    achievement->UnlockUpdate.Add({this, &AchievementSlot::OnUnlockUpdate});
    if (icon) icon->spriteName = achievement->Icon();
    if (costText) costText->text = diamondIconTag + std::to_string(achievement->GetRewardAmount());
}

void AchievementSlot::Claim() {
    if (!TryClaim()) {
        AudioManager::Play(AudioManager::refusalSound);
        return;
    }
    // The claim may have moved the achievement on to its next tier, so button and progress are
    // read again.
    ClaimUpdate();
    if (GameManager* manager = GameManager::instance()) manager->AchievementNotificationUpdate();
    AudioManager::Play(AudioManager::successSound);
}

bool AchievementSlot::TryClaim() {
    return achievement && achievement->ClaimFirst();
}

bool AchievementSlot::CanClaim() const {
    return achievement && achievement->IsUnlocked && achievement->IsCurrentAchieveCanClaim();
}

void AchievementSlot::OnUnlockUpdate() {
    if (!achievement) return;
    if (!achievement->IsUnlocked) {
        if (icon) icon->color = lockedIconColor;
        if (title) title->text = "???";
        return;
    }
    if (icon) icon->color = InterfaceShared::white;
    if (title) title->text = achievement->Title();
    ClaimUpdate();
}

void AchievementSlot::ClaimUpdate() {
    if (!achievement) return;
    Achieve* current = achievement->CurrentAchieve();
    // This means there is an unlocked tier to show, not that its goal is reached; until CanClaim
    // agrees, the button is visible but grey.
    const bool claimable = current && achievement->IsUnlocked;
    if (button) {
        button->gameObject().SetActive(claimable);
        if (claimable) button->color = current->CanClaim() ? InterfaceShared::white : InterfaceShared::grey;
    }
    if (description) description->text = ProgressText(*achievement, current);
}

// The rows are built once; showing the screen again brings them up to date.
void AchievementSlot::OnEnable() {
    // A row enabled before Setup has no achievement yet, and Setup does the first update itself.
    if (!achievement) return;
    OnUnlockUpdate();
    ClaimUpdate();
}

void AchievementSlot::OnDestroy() {
    // A handler left in the achievement's list would point at a destroyed row on the next unlock.
    if (achievement) achievement->UnlockUpdate.Remove({this, &AchievementSlot::OnUnlockUpdate});
}
