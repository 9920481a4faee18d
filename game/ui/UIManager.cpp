#include "game/ui/UIManager.h"
#include "game/sound/AudioManager.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Delays.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/core/SingleInstance.h"
#include "game/save/PlayerData.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/PopupWindow.h"

namespace {
// The selected screen tab's subscribers, kept for the run.
struct TabEvents {
    engine::CallbackList<Tab*> onUpdateTab;
};
}  // namespace

namespace {

constexpr float slideSeconds = 0.3f;
constexpr float slideOutDistance = 1000;
constexpr float pulseSeconds = 0.5f;
constexpr std::chrono::hours dailyRewardInterval{24};

// The panel rests with its pivot half its own height below its anchor; out of sight it is 1000 lower.
float RestingY(engine::GameObject& panel) {
    const auto* rect = panel.GetComponent<engine::RectTransform>();
    // A panel 800 high rests at -400 and slides out to -1400; without a RectTransform the two are
    // 0 and -1000.
    return rect ? -0.5f * rect->size().y : 0;
}

// A daily reward taken less than 24 hours ago. A time taken later than now means the clock went back: it is
// rewritten to now, as if the reward were taken now, so that setting the clock back and forth again cannot
// offer it twice.
bool TakenWithinADay() {
    PlayerData& data = PlayerData::Current();
    const auto taken = data.DailyRewardTime();
    if (!taken) return false;
    const auto now = engine::Clock::Now();
    if (*taken > now) data.SetDailyRewardTime(now);
    return *taken > now || now - *taken < dailyRewardInterval;
}

}  // namespace

UIManager* UIManager::instance() {
    return InstanceSlot<UIManager>();
}

engine::CallbackList<Tab*>& UIManager::OnUpdateTab() {
    return GameContext::Current().Get<TabEvents>().onUpdateTab;
}

// Unlike the other single managers, a second UI manager removes itself without logging.
void UIManager::Awake() {
    UIManager*& slot = InstanceSlot<UIManager>();
    if (slot && slot != this) {
        engine::Destroy(*this);
        return;
    }
    slot = this;
}

void UIManager::OnDestroy() {
    ReleaseInstance(InstanceSlot<UIManager>(), *this);
}

void UIManager::SwitchPanelAnimation(engine::GameObject& panel, engine::GameObject& shopType, Tab& tab) {
    if (panel.activeSelf() && currentShop == &shopType) {
        DisablePanelAnimation(panel);
        GameManager::UIUpdate().Invoke();
        return;
    }
    const bool open = panel.activeSelf() && !closing;
    ChangeShopType(shopType);
    if (!open) EnablePanelAnimation(panel);
    OnUpdateTab().Invoke(&tab);
    AudioManager::Play(AudioManager::tapSound);
    GameManager::UIUpdate().Invoke();
}

// A panel sliding out turns back from where it is.
void UIManager::EnablePanelAnimation(engine::GameObject& panel) {
    if (panel.activeSelf() && !closing) return;
    closing = false;
    panel.SetActive(true);
    SlidePanel(panel, RestingY(panel));
}

void UIManager::DisablePanelAnimation(engine::GameObject& panel) {
    if (!panel.activeSelf() || closing) return;
    closing = true;
    SlidePanel(panel, RestingY(panel) - slideOutDistance);
    Extensions::Extension::DelaySecond(*this, slideSeconds,
                                       [this, target = panel.GetHandle(), slide = slideCount] {
                                           if (engine::GameObject* sliding = target.Get())
                                               FinishSlideOut(*sliding, slide);
                                       });
    OnUpdateTab().Invoke(nullptr);
    AudioManager::Play(AudioManager::tapSound);
}

void UIManager::SlidePanel(engine::GameObject& panel, float y) {
    panelSlide.Kill();
    panelSlide = engine::Tween::LocalMoveY(panel, y, slideSeconds, engine::Ease::OutExpo);
    ++slideCount;
}

// The player closed the panel: a popup that hid it before or during the slide no longer shows it again when
// it closes, which would leave it active out of sight.
void UIManager::FinishSlideOut(engine::GameObject& panel, int slide) {
    if (slide != slideCount) return;
    closing = false;
    PopupWindow::ForgetHiddenPanel();
    panel.SetActive(false);
}

void UIManager::ChangeShopType(engine::GameObject& shop) {
    if (currentShop == &shop) return;
    if (currentShop) currentShop->SetActive(false);
    shop.SetActive(true);
    currentShop = &shop;
}

void UIManager::EnablePanel(engine::GameObject& panel) {
    if (!panel.activeSelf()) panel.SetActive(true);
}

void UIManager::DisablePanel(engine::GameObject& panel) {
    if (panel.activeSelf()) panel.SetActive(false);
}

void UIManager::CheckDailyButton() {
    if (!dailyButton) return;
    const bool offered = dailyUnlockFlag.IsAchieved() && !TakenWithinADay();
    dailyButton->SetActive(offered);
    if (!offered) {
        jump = false;
        return;
    }
    if (jump) return;
    jump = true;
    ExpandDailyButton();
}

// The pulse swings between 1.1 and 0.9 while `jump` holds; once cleared, the next shrink lands on 1.
void UIManager::ExpandDailyButton() {
    engine::Tween::Scale(*dailyButton, {1.1f, 1.1f, 0}, pulseSeconds, engine::Ease::OutQuad)
        .OnComplete([self = GetHandle<UIManager>()] {
            if (self) self->ShrinkDailyButton();
        });
}

void UIManager::ShrinkDailyButton() {
    // Without a completion callback the chain ends here. If jump is cleared on the way down to
    // 0.9, the button still grows to 1.1 once before it settles at 1.
    if (!jump) {
        engine::Tween::Scale(*dailyButton, {1, 1, 0}, pulseSeconds, engine::Ease::InQuad);
        return;
    }
    engine::Tween::Scale(*dailyButton, {0.9f, 0.9f, 0}, pulseSeconds, engine::Ease::InQuad)
        .OnComplete([self = GetHandle<UIManager>()] {
            if (self) self->ExpandDailyButton();
        });
}
