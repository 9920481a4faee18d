#include "game/ui/Tab.h"
#include "game/sound/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Delays.h"
#include "game/core/GameManager.h"
#include "game/progress/Flag.h"
#include "game/progress/FlagHandle.h"
#include "game/save/PlayerData.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/Notice.h"
#include "game/ui/ShopUI.h"
#include "game/ui/UIManager.h"

using engine::BigInteger;

namespace {

constexpr engine::Color lockedColor{0, 0, 0, 200.0f / 255};
constexpr engine::Color lockedBackground = InterfaceShared::grey;

BigInteger AchievedScoreOf(const std::string& id) {
    const Flag* flag = PlayerData::GetFlag(id);
    return flag ? flag->AchievedScore() : BigInteger();
}

}  // namespace

bool Tab::IsUnlocked() const {
    return AchievedScoreOf(unlockFlagID) >= unlockFlagScore;
}

// An ascension lowers the current score; a tab that keeps its unlock reads the all-time score instead.
bool Tab::IsUsable() const {
    const BigInteger score = isMaintainUnlock
                                 ? AchievedScoreOf(unlockFlagID)
                                 : PlayerData::GetFlagScore(unlockFlagID, AscensionType::Default);
    return score >= unlockFlagScore;
}

void Tab::Paint(engine::Color color) {
    if (icon) icon->color = color;
}

void Tab::PaintLocked(bool locked) {
    if (locked) Paint(lockedColor);
    if (background) background->color = locked ? lockedBackground : InterfaceShared::white;
}

void Tab::Awake() {
    icon = InterfaceShared::ChildComponent<engine::Image>(gameObject(), "Image");
    background = GetComponent<engine::Image>();
    GameManager::Loaded().Add({this, &Tab::OnGameLoaded});
}

void Tab::OnGameLoaded() {
    if (UIManager* manager = UIManager::instance())
        shopPanel = manager->gameObject().FindChild("SafeAreaPanel/---Store---");
    UIManager::OnUpdateTab().Add({this, &Tab::OnUpdateTab});
    WatchUnlockFlag();
    Extensions::Extension::DelayFrame(*this, 1, [this] { RefreshShop(); });
}

// A new game replaces the flag list, so a later load may bring another flag under the same id.
void Tab::WatchUnlockFlag() {
    const Flag::Handler handler(this, &Tab::UpdateFlag);
    // The handler must leave the old flag before the pointer is replaced, or that flag could still
    // call this tab.
    if (watchedFlag) watchedFlag->RemoveCallBack(handler);
    watchedFlag = FlagHandle(unlockFlagID).Get();
    if (!watchedFlag) {
        // With no flag to announce a score, one call with a default score still gives the icon a
        // colour.
        UpdateFlag(BigInteger());
        return;
    }
    watchedFlag->AddCallBack(handler);
    // Asks for an announcement now, so a score reached earlier colours the tab without waiting for
    // a change.
    watchedFlag->CallBack();
}

// The shop on the screen fills its rows once the tabs have all listened to their flags.
void Tab::RefreshShop() {
    if (!shopType) return;
    ShopUI* shop = InterfaceShared::ChildComponent<ShopUI>(*shopType, "Scroll/CoinShop");
    if (!shop) return;
    shop->OnUpdate();
    // Unforced, so it gives way to the forced refresh that a rebuild in OnUpdate may have started.
    static_cast<void>(shop->NotificationUpdate(false));
}

void Tab::UpdateFlag(const BigInteger& score) {
    const BigInteger judged = isMaintainUnlock ? AchievedScoreOf(unlockFlagID) : score;
    if (judged < unlockFlagScore) {
        PaintLocked(true);
        return;
    }
    if (watchedFlag) watchedFlag->RemoveCallBack({this, &Tab::UpdateFlag});
    PaintLocked(false);
    Paint(InterfaceShared::grey);
}

void Tab::OnClick() {
    if (!IsUsable()) {
        AudioManager::Play(AudioManager::refusalSound);
        if (Notice* notice = Notice::instance()) notice->Show(lockedNotice);
        return;
    }
    UIManager* manager = UIManager::instance();
    if (!manager || !shopPanel || !shopType) return;
    manager->SwitchPanelAnimation(*shopPanel, *shopType, *this);
}

void Tab::OnUpdateTab(Tab* current) {
    // A locked tab keeps its dark colour when the selection moves.
    if (!IsUsable()) return;
    Paint(current == this ? InterfaceShared::white : InterfaceShared::grey);
}

void Tab::OnDestroy() {
    UIManager::OnUpdateTab().Remove({this, &Tab::OnUpdateTab});
    // The flag's handler may already be gone if the threshold was reached.
    if (watchedFlag) watchedFlag->RemoveCallBack({this, &Tab::UpdateFlag});
    GameManager::Loaded().Remove({this, &Tab::OnGameLoaded});
}
