#include "game/ui/PopupWindow.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/services/AdManager.h"
#include "game/sound/AudioManager.h"
#include "game/ui/RewardLines.h"
#include "game/ui/UIManager.h"

namespace {

constexpr float animationSeconds = 0.2f;
// The offline popups open quietly (the confirmation) or at full size (the reward itself).
constexpr const char* silentPopupName = "PopupWindowOfflineRewardConfirm(Clone)";
constexpr const char* unanimatedPopupName = "PopupWindowOfflineReward(Clone)";

void PlayTap() {
    AudioManager::Play(AudioManager::tapSound);
}

engine::GameObject* StorePanel() {
    UIManager* manager = UIManager::instance();
    return manager ? manager->storePanel : nullptr;
}

// The popup on screen, and whether a popup has hidden the store panel.
struct PopupState {
    PopupWindow* popupWindow = nullptr;
    bool popupPanelDisabled = false;
};

PopupState& ThePopupState() {
    return GameContext::Current().Get<PopupState>();
}

void SetStorePanelShown(bool shown) {
    if (engine::GameObject* panel = StorePanel()) panel->SetActive(shown);
}

// Shows the store panel again when a popup hid it.
void RestoreStorePanel() {
    bool& disabled = ThePopupState().popupPanelDisabled;
    if (!disabled) return;
    SetStorePanelShown(true);
    disabled = false;
}

engine::Button* ButtonOf(engine::GameObject& popup, const char* child) {
    engine::GameObject* object = popup.FindChild(child);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

PopupWindow* PopupWindow::instance() {
    return ThePopupState().popupWindow;
}

bool PopupWindow::panelDisabled() {
    return ThePopupState().popupPanelDisabled;
}

PopupWindow* PopupWindow::Shown() {
    PopupWindow* popup = instance();
    return popup && !popup->closing ? popup : nullptr;
}

void PopupWindow::ForgetHiddenPanel() {
    ThePopupState().popupPanelDisabled = false;
}

PopupWindow* PopupWindow::Instantiate(const engine::Template& popupTemplate) {
    GameManager* manager = GameManager::instance();
    if (!manager || !manager->effectParent || !popupTemplate.IsSet()) {
        engine::Log::Warning(
            "A popup cannot be opened without its template and the game manager's effect parent");
        return nullptr;
    }
    return popupTemplate.Instantiate(*manager->effectParent).GetComponent<PopupWindow>();
}

PopupWindow* PopupWindow::Create(const engine::Template& popupTemplate) {
    PopupWindow* popup = Instantiate(popupTemplate);
    if (popup) popup->Setup(false);
    return popup;
}

PopupWindow* PopupWindow::Create(const engine::Template& popupTemplate, const std::string& text3) {
    PopupWindow* popup = Instantiate(popupTemplate);
    if (!popup) return nullptr;
    popup->Setup(false);
    popup->SetText3(text3);
    return popup;
}

PopupWindow* PopupWindow::CreateWithMainText(const engine::Template& popupTemplate, const std::string& text) {
    PopupWindow* popup = Instantiate(popupTemplate);
    if (!popup) return nullptr;
    popup->Setup(true);
    popup->SetMainText(text);
    return popup;
}

void PopupWindow::Destroy() {
    if (PopupWindow* popup = instance()) popup->DestroyWithAnimation();
}

void PopupWindow::Setup(bool clear) {
    if (AdManager* ads = AdManager::instance()) ads->LoadReady();
    TakeScreen(clear);
    const std::string& name = gameObject().name();
    if (name != silentPopupName) PlayTap();
    if (name != unanimatedPopupName) {
        transform().SetLocalScale({0, 0, 0});
        engine::Tween::Scale(gameObject(), FittedScale(), animationSeconds, engine::Ease::OutBack)
            .OnComplete([this] { grown = true; });
    } else {
        grown = true;
    }
    // A dropped popup taps and starts growing like any other, but its children are gone already.
    if (gameObject().IsDestroyed()) return;
    BindButtons();
    engine::GameObject* rewardChild = gameObject().FindChild("RewardText");
    if (!rewardChild) return;
    rewardText = rewardChild->GetComponent<engine::Text>();
    if (rewardText) rewardText->text = RewardLines(TemporaryAmounts(), true);
}

// Over the open store panel the popup on screen wins and the new one is dropped; otherwise, and always for
// a message, the new one replaces it. The dropped popup still finishes its set-up, and is gone at the end
// of the frame. A closing popup counts as gone already: it shrinks away behind the new one.
void PopupWindow::TakeScreen(bool clear) {
    PopupState& state = ThePopupState();
    engine::GameObject* panel = StorePanel();
    const bool panelShown = panel && panel->activeSelf();
    PopupWindow* shown = Shown();
    if (panelShown && !clear) {
        if (shown)
            engine::Destroy(gameObject());
        else
            state.popupWindow = this;
        state.popupPanelDisabled = true;
        panel->SetActive(false);
        return;
    }
    if (shown) engine::Destroy(shown->gameObject());
    state.popupWindow = this;
}

void PopupWindow::BindButtons() {
    button1 = ButtonOf(gameObject(), "Button1");
    button2 = ButtonOf(gameObject(), "Button2");
    // Both buttons are needed: with one missing, neither gets the closing handler, though code can
    // still close the popup.
    if (!button1 || !button2) {
        engine::Log::Error("Popup " + gameObject().name() + " has no Button1 and Button2");
        return;
    }
    button1->onClick.Add({this, &PopupWindow::OnClickButton});
    button2->onClick.Add({this, &PopupWindow::OnClickButton});
}

void PopupWindow::SetChildText(const char* child, const std::string& text) {
    engine::GameObject* object = gameObject().FindChild(child);
    engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (label) label->text = text;
}

void PopupWindow::SetText3(const std::string& text) {
    SetChildText("Text3", text);
}

void PopupWindow::SetMainText(const std::string& text) {
    SetChildText("MainText", text);
}

void PopupWindow::OnClickButton() {
    PlayTap();
    DestroyWithAnimation();
}

// Both buttons are disabled, not only the first: a second press of either would replay the tap and restart
// the shrinking from full size. A popup that a popup opened from its button has replaced is gone already:
// the store panel stays hidden under its successor.
void PopupWindow::DestroyWithAnimation() {
    if (gameObject().IsDestroyed() || closing) return;
    closing = true;
    RestoreStorePanel();
    if (button1) button1->SetEnabled(false);
    if (button2) button2->SetEnabled(false);
    transform().SetLocalScale(FittedScale());
    engine::Tween::Scale(gameObject(), {0, 0, 0}, animationSeconds, engine::Ease::InBack).OnComplete([this] {
        engine::Destroy(gameObject());
    });
}

void PopupWindow::Update() {
    if (grown && !closing) transform().SetLocalScale(FittedScale());
}

engine::Vector3 PopupWindow::FittedScale() const {
    const auto* own = gameObject().GetComponent<engine::RectTransform>();
    const engine::GameObject* parent = gameObject().parent();
    const auto* room = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!own || !room) return {1, 1, 1};
    const engine::Vector2 size = own->size();
    const engine::Vector2 roomSize = room->size();
    float scale = 1;
    if (size.x > 0) scale = std::min(scale, roomSize.x / size.x);
    if (size.y > 0) scale = std::min(scale, roomSize.y / size.y);
    return {scale, scale, 1};
}

void PopupWindow::Back() {
    if (closing) return;
    engine::Button* close = button2 && button2->gameObject().activeSelf() ? button2 : button1;
    if (close && close->interactable) close->onClick.Invoke();
}

void PopupWindow::IdleReward1() {
    AdManager* ads = AdManager::instance();
    if (!ads) {
        engine::Log::Warning("No ad manager: the idle reward ad is not shown");
        return;
    }
    ads->ShowReawrd(AdType::IdleReward);
}

void PopupWindow::IdleReward2() {}

void PopupWindow::OnDestroy() {
    PopupState& state = ThePopupState();
    if (state.popupWindow != this) return;
    state.popupWindow = nullptr;
    RestoreStorePanel();
}
