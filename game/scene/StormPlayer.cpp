#include "game/scene/StormPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScenePath.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/scene/InvariantCheck.h"
#include "game/scene/ScrollIntoView.h"
#include "game/services/AdOverlay.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/PurchaceButton.h"
#include "game/ui/SaveTransferPanel.h"
#include "game/ui/Slot.h"
#include "game/ui/StartOverButton.h"

namespace {

engine::Random& Dice() {
    return engine::Random::Shared();
}

bool Chance(float chance) {
    return Dice().Value() < chance;
}

bool InPopup(const engine::GameObject& object) {
    for (const engine::GameObject* above = &object; above; above = above->parent()) {
        if (above->GetComponent<PopupWindow>()) return true;
    }
    return false;
}

bool InRow(const engine::GameObject& object, const char* rowName) {
    const engine::GameObject* row = object.parent();
    return row && row->name().find(rowName) != std::string::npos;
}

// The ad's overlay is a canvas of its own in front of every other.
bool OnAd(const engine::GameObject& object) {
    for (const engine::GameObject* above = &object; above; above = above->parent()) {
        if (const auto* canvas = above->GetComponent<engine::Canvas>())
            return canvas->sortingOrder == AdOverlay::sortingOrder;
    }
    return false;
}

// The settings' save buttons replace the whole game (an import, a start over) or write files beside it: a
// player in a hurry never taps them, and a game replaced under the storm would break its ledgers.
bool HandlesTheSave(const engine::GameObject& object) {
    if (object.GetComponent<StartOverButton>()) return true;
    const engine::GameObject* panel = object.parent();
    return panel && panel->GetComponent<SaveTransferPanel>();
}

// The buttons on screen that the storm may tap or scroll to.
std::vector<engine::Button*> StormButtons() {
    std::vector<engine::Button*> buttons = engine::Interface::ClickableButtons();
    std::erase_if(buttons, [](const engine::Button* button) { return HandlesTheSave(button->gameObject()); });
    return buttons;
}

// How much more often than any other button a player in a hurry goes for this one: the places where a
// purchase, a reward or an ascension checks, waits and acts. The tab bar is one button in six, so that a
// screen stays open long enough for its rows to be tapped. An ad on screen is watched to its end: its
// close button is left alone, or no ad would ever pay.
int Weight(const engine::GameObject& object, bool mayConfirm) {
    if (OnAd(object)) return 0;
    if (InPopup(object)) return object.name() != "Button1" ? 3 : mayConfirm ? 12 : 0;
    if (InRow(object, "AscensionRow")) return 10;
    if (object.name() == "LevelUpAll" || object.GetComponent<PurchaceButton>()) return 8;
    if (object.parent() && object.parent()->GetComponent<Slot>()) return 6;
    if (object.GetComponent<CoinStoreTab>()) return 2;
    return 1;
}

engine::Button* PickWeighted(const std::vector<engine::Button*>& buttons, bool mayConfirm) {
    int total = 0;
    for (const engine::Button* button : buttons) total += Weight(button->gameObject(), mayConfirm);
    if (total == 0) return nullptr;
    int pick = Dice().Index(total);
    for (engine::Button* button : buttons) {
        pick -= Weight(button->gameObject(), mayConfirm);
        if (pick < 0) return button;
    }
    return nullptr;
}

constexpr const char* screensPath = "Canvas/SafeAreaPanel/---Store---/";
constexpr const char* tabBarPath = "Canvas/SafeAreaPanel/TabBar/";
constexpr const char* sunPopupName = "PopupWindowSun(Clone)";

std::string ScreenPath(const char* screen) {
    return screensPath + std::string(screen);
}

// "FarmScreen" opens from "FarmTab".
std::string TabPath(const char* screen) {
    std::string tab(screen);
    return tabBarPath + tab.replace(tab.find("Screen"), std::string("Screen").size(), "Tab");
}

engine::Button* ClickableButton(engine::GameObject* object) {
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && engine::Interface::IsClickable(*button) ? button : nullptr;
}

engine::GameObject* ChildNamedLike(const engine::GameObject& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i);
        if (child.activeInHierarchy() && child.name().find(name) != std::string::npos) return &child;
    }
    return nullptr;
}

engine::ScrollRect* ScrollAbove(const engine::GameObject& object) {
    for (const engine::GameObject* above = object.parent(); above; above = above->parent()) {
        if (auto* scroll = above->GetComponent<engine::ScrollRect>()) return scroll;
    }
    return nullptr;
}

}  // namespace

void StormPlayer::Update() {
    const std::int64_t frame = engine::Time::frameCount();
    if (!engine::Application::isFocused()) return;
    if (frame == firstRushFrame) RushToAscend(frame);
    if (rush.Running()) {
        due.clear();
        PressRushed(frame);
        return;
    }
    TapDue(frame);
    if (Chance(PopupWindow::instance() ? popupTapChance : tapChance)) PlanTaps(frame);
    if (Chance(scrollChance)) ScrollSomeList();
    if (frame >= fieldFreeAt && Chance(fieldChance)) PressField(frame);
    if (frame >= focusSettledAt && Chance(focusChance)) SwitchFocus(frame);
}

// A button gone or hidden since the tap was planned is not there to tap: the tap goes nowhere.
void StormPlayer::TapDue(std::int64_t frame) {
    std::vector<Tap> now;
    std::erase_if(due, [&](const Tap& tap) {
        if (tap.frame > frame) return false;
        now.push_back(tap);
        return true;
    });
    for (const Tap& tap : now) {
        if (engine::Button* button = tap.button.Get()) TapNow(*button);
    }
}

// The next press of the rush, as soon as its button can be clicked.
void StormPlayer::PressRushed(std::int64_t frame) {
    if (!rush.Running() || frame < rush.from) return;
    if (frame > rush.until || frame > rush.endsBy) {
        rush = {};
        return;
    }
    PopupWindow* popup = PopupWindow::instance();
    if (popup && popup->gameObject().name() != sunPopupName) {
        if (engine::Button* close = ClickableButton(popup->gameObject().FindChild("Button2"))) TapNow(*close);
        return;
    }
    const RushPress& press = rush.steps[rush.next];
    const bool opened =
        press.step == RushStep::OpenScreen && engine::FindActiveByPath(scene(), ScreenPath(press.screen));
    engine::Button* button = opened ? nullptr : RushTarget(press);
    // A row pressed while the last popup was still closing opened none: it is pressed again.
    if (!button && press.step == RushStep::Confirm && frame >= rush.from + popupWaitFrames) {
        --rush.next;
        rush.from = frame + 1;
        return;
    }
    if (!button && !opened) return;
    ++rush.next;
    rush.from = frame + 1;
    rush.until = frame + rushPatienceFrames;
    if (button) TapNow(*button);
}

engine::Button* StormPlayer::RushTarget(const RushPress& press) const {
    const std::string screenPath = ScreenPath(press.screen);
    if (press.step == RushStep::OpenScreen)
        return ClickableButton(engine::FindActiveByPath(scene(), TabPath(press.screen)));
    if (press.step == RushStep::LevelUpAll)
        return ClickableButton(engine::FindActiveByPath(scene(), screenPath + "/LevelUpAll"));
    if (press.step == RushStep::Confirm) {
        PopupWindow* popup = PopupWindow::instance();
        const bool sunPopup = popup && popup->gameObject().name() == sunPopupName;
        return sunPopup ? ClickableButton(popup->gameObject().FindChild("Button1")) : nullptr;
    }
    engine::GameObject* screen = engine::FindActiveByPath(scene(), screenPath);
    engine::GameObject* shop = screen ? screen->FindChild("Scroll/CoinShop") : nullptr;
    engine::GameObject* row = shop ? ChildNamedLike(*shop, "SunAscensionRow") : nullptr;
    if (!row) return nullptr;
    if (engine::ScrollRect* scroll = ScrollAbove(*row)) ScrollIntoView(*scroll, *row);
    return ClickableButton(row->FindChild("Button"));
}

// Spend on the Farm screen, hurry to the Sun screen, spend there too, ascend, and ascend again as soon as a
// popup can open: the purchases just started are still running then, and the first ascension waits for them.
void StormPlayer::RushToAscend(std::int64_t frame) {
    const Flag* unlocker = PlayerData::GetFlag("SunCoinUnlocker");
    if (!unlocker || unlocker->Score() <= 0) return;
    rush.steps = {{RushStep::OpenScreen, "FarmScreen"},
                  {RushStep::LevelUpAll, "FarmScreen"},
                  {RushStep::OpenScreen, "SunScreen"},
                  {RushStep::LevelUpAll, "SunScreen"},
                  {RushStep::AscensionRow},
                  {RushStep::Confirm},
                  {RushStep::AscensionRow},
                  {RushStep::Confirm}};
    rush.next = 0;
    rush.from = frame + 1;
    rush.until = frame + rushPatienceFrames;
    rush.endsBy = frame + rushLongestFrames;
}

// Once, twice or three times at once, or again a few frames later.
void StormPlayer::PlanTaps(std::int64_t frame) {
    engine::Button* button = PickWeighted(StormButtons(), MayConfirm());
    if (!button) return;
    if (InRow(button->gameObject(), "AscensionRow")) SpendFirst(*button);
    const engine::Handle<engine::Button> handle = button->GetHandle<engine::Button>();
    const float pattern = Dice().Value();
    const int atOnce = pattern < 0.2f ? 3 : pattern < 0.5f ? 2 : 1;
    for (int tap = 0; tap < atOnce && handle.Get(); ++tap) TapNow(*handle.Get());
    if (Chance(0.35f)) due.push_back({frame + Dice().Range(1, 9), handle});
}

// After confirming a popup, a player in a hurry often presses again what opened it, as soon as the popup has
// shrunk away: the second confirm then comes while the first one's work may still be under way.
void StormPlayer::TapNow(engine::Button& button) {
    const bool confirms = InPopup(button.gameObject()) && button.gameObject().name() == "Button1";
    if (!engine::Interface::Click(button.gameObject()).clicked()) return;
    if (check) check->CountTap();
    if (!InPopup(button.gameObject())) opener = button.GetHandle<engine::Button>();
    if (button.gameObject().name() == "LevelUpAll" && !rush.Running() && Chance(0.2f))
        RushToAscend(engine::Time::frameCount());
    if (InRow(button.gameObject(), "EarthAscensionRow") && PopupWindow::instance())
        earthPopup = PopupWindow::instance()->GetHandle<PopupWindow>();
    if (confirms && opener.Get() && Chance(0.6f))
        due.push_back({engine::Time::frameCount() + Dice().Range(12, 21), opener});
}

// The layers are climbed in order: the Earth ascension, which resets the Sun layer and with it the Sun
// ascension, is confirmed only once the Sun ascension has been. Its popup is closed until then, so that the
// Sun screen stays open to the storm.
bool StormPlayer::MayConfirm() const {
    const PopupWindow* popup = PopupWindow::instance();
    if (!popup || popup != earthPopup.Get()) return true;
    return PlayerData::GetFlagScore("SunAscension", AscensionType::Default) > 0;
}

// Before ascending, a player in a hurry spends what the screen offers: its level-up-all, as it is on screen.
void StormPlayer::SpendFirst(const engine::Button& ascensionButton) {
    for (const engine::GameObject* above = ascensionButton.gameObject().parent(); above;
         above = above->parent()) {
        engine::GameObject* spend = above->FindChild("LevelUpAll");
        auto* button = spend ? spend->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        if (Chance(0.5f)) TapNow(*button);
        return;
    }
}

// The list of a button on screen goes to a random place, as the wheel would put it.
void StormPlayer::ScrollSomeList() const {
    const std::vector<engine::Button*> buttons = StormButtons();
    if (buttons.empty()) return;
    engine::ScrollRect* scroll =
        ScrollAbove(buttons[Dice().Index(static_cast<int>(buttons.size()))]->gameObject());
    // Half the time to an end of the list, where the first and the last rows show.
    const float place = Chance(0.5f) ? static_cast<float>(Dice().Index(2)) : Dice().Value();
    if (scroll) scroll->SetVerticalNormalizedPosition(place);
}

// A finger on a spot of the field that no interface covers, for a moment.
void StormPlayer::PressField(std::int64_t frame) {
    if (!platform) return;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const engine::Vector2 spot{Dice().Range(0.0f, static_cast<float>(engine::Screen::width())),
                                   Dice().Range(0.0f, static_cast<float>(engine::Screen::height()))};
        if (engine::Interface::IsOverElement(spot)) continue;
        const std::int64_t frames = Dice().Range(5, 61);
        platform->HoldTouch(spot, frame + 1, frame + frames);
        fieldFreeAt = frame + frames + 2;
        return;
    }
}

// Out and back within a few frames or seconds, or an absence that moves the clock (a day and more now and
// then, so that the daily reward comes round again); either is sometimes followed by a second focus gain,
// as a window manager may send.
void StormPlayer::SwitchFocus(std::int64_t frame) {
    if (!platform) return;
    std::int64_t back = frame + 2;
    if (leave && Chance(0.6f)) {
        leave(Chance(0.1f) ? 90000 : Dice().Range(30, 3601));
    } else {
        back = frame + 1 + Dice().Range(2, 181);
        platform->SetFocus(frame + 1, false);
        platform->SetFocus(back, true);
    }
    if (Chance(0.35f)) {
        back += Dice().Range(3, 41);
        platform->SetFocus(back, true);
    }
    focusSettledAt = back + 60;
}
