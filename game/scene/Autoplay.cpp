#include "game/scene/Autoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScenePath.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/crops/Plant.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/progress/AscensionManager.h"
#include "game/scene/ScrollIntoView.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/Slot.h"
#include "game/ui/Tab.h"

namespace {

constexpr const char* tabBarPath = "Canvas/SafeAreaPanel/TabBar";
constexpr double slideSeconds = 0.5;        // the store panel slides in, and a popup grows in, within this
constexpr std::int64_t rebuildFrames = 12;  // a shop rebuilds its rows at most once every 10 frames

bool Click(engine::GameObject* target) {
    return target && engine::Interface::Click(*target).clicked();
}

Coin* CoinOfScreen(const engine::GameObject& screen) {
    const engine::GameObject* tabs = screen.FindChild("CoinTabs");
    if (!tabs || tabs->childCount() == 0) return nullptr;
    const CoinStoreTab* tab = tabs->GetChild(0).GetComponent<CoinStoreTab>();
    return tab ? tab->GetCoin() : nullptr;
}

bool IsAffordableUnlocker(Store& store) {
    if (store.def.id.find("Unlock") == std::string::npos || store.Level() >= store.def.maxLevel) return false;
    const Coin* coin = GameManager::FindCoin(store.def.coinType);
    return coin && store.Cost() <= coin->Amount();
}

engine::GameObject* ButtonOf(engine::GameObject& row) {
    if (row.GetComponent<engine::Button>()) return &row;
    engine::GameObject* button = row.FindChild("Button");
    return button && button->GetComponent<engine::Button>() ? button : nullptr;
}

// The row a shop places above the Sun or Earth stores: the one without a store that has a button.
engine::GameObject* AscensionRow(const engine::GameObject& shop) {
    for (int i = 0; i < shop.childCount(); ++i) {
        engine::GameObject& row = shop.GetChild(i);
        if (!row.GetComponent<Slot>() && ButtonOf(row)) return &row;
    }
    return nullptr;
}

engine::ScrollRect* ScrollOf(engine::GameObject& screen) {
    engine::GameObject* scroll = screen.FindChild("Scroll");
    return scroll ? scroll->GetComponent<engine::ScrollRect>() : nullptr;
}

}  // namespace

void Autoplay::Start() {
    if (style == PlayStyle::Harvest) return;
    StartRoutine([this](engine::CancellationToken token) { return PlayRounds(std::move(token)); });
}

void Autoplay::Update() {
    if (Touches()) MoveFinger();
    LeaveWhenPlayedEnough();
}

bool Autoplay::Touches() const {
    return style != PlayStyle::Idle && !clicking;
}

// The finger rests on a plant picked at random for a few frames, then moves to another one. Like a player it
// only touches plants that it can see: one under a button or panel is left for the next pick, so that the
// finger never presses the interface.
void Autoplay::MoveFinger() {
    GameManager* manager = GameManager::instance();
    engine::Camera* camera = engine::Camera::main();
    if (!manager || !manager->dropsParent || !camera) return;
    if (--untilMove <= 0) {
        untilMove = touchFrames;
        engine::GameObject& field = *manager->dropsParent;
        if (field.childCount() == 0) return;
        engine::GameObject& plant = field.GetChild(engine::Random::Shared().Index(field.childCount()));
        engine::Vector3 screen = camera->WorldToScreenPoint(plant.transform().position());
        finger = {screen.x, screen.y};
    }
    if (engine::Interface::IsOverElement(finger)) {
        untilMove = 0;
        return;
    }
    engine::Input::SimulateTouch(finger);
}

// Game time stands still while the game is left, so the minute of play counts only time played.
void Autoplay::LeaveWhenPlayedEnough() {
    if (style != PlayStyle::Casual || !leave || clicking) return;
    played += engine::Time::deltaTime();
    if (played < casualPlaySeconds) return;
    played = 0;
    leave(casualAwaySeconds);
}

engine::Routine Autoplay::PlayRounds(engine::CancellationToken token) {
    const double interval = style == PlayStyle::Idle ? idleRoundSeconds : activeRoundSeconds;
    while (true) {
        clicking = true;
        if (DismissPopup()) co_await engine::WaitSeconds(slideSeconds, token);
        for (engine::GameObject* screen : ShopScreens()) {
            if (!OpenScreen(*screen)) continue;
            co_await engine::WaitSeconds(slideSeconds, token);
            engine::GameObject* tabs = screen->FindChild("CoinTabs");
            for (int i = 0; tabs && i < tabs->childCount(); ++i) {
                const CoinStoreTab* tab = tabs->GetChild(i).GetComponent<CoinStoreTab>();
                if (!tab || !tab->GetCoin() || !tab->GetCoin()->unlock) continue;
                Click(&tabs->GetChild(i));
                co_await engine::WaitFrames(rebuildFrames, token);
                PressUnlockersAndSwitches(*screen);
                Click(screen->FindChild("LevelUpAll"));
                co_await engine::NextFrame(token);
            }
            if (!OpenAscensionIfWorth(*screen)) continue;
            co_await engine::WaitSeconds(slideSeconds, token);
            ConfirmPopup();
            co_await engine::WaitSeconds(slideSeconds, token);
        }
        ClosePanel();
        clicking = false;
        co_await engine::WaitSeconds(interval, token);
    }
}

// The screens that the tab bar opens and that have a level-up-all, once their tab is unlocked.
std::vector<engine::GameObject*> Autoplay::ShopScreens() const {
    std::vector<engine::GameObject*> screens;
    const engine::GameObject* bar = engine::FindActiveByPath(scene(), tabBarPath);
    for (int i = 0; bar && i < bar->childCount(); ++i) {
        const Tab* tab = bar->GetChild(i).GetComponent<Tab>();
        if (!tab || !tab->ShopType() || !tab->IsUnlocked()) continue;
        engine::GameObject& screen = *tab->ShopType();
        const Coin* coin = CoinOfScreen(screen);
        if (!screen.FindChild("LevelUpAll") || (coin && coin->Type() == CoinType::Diamond)) continue;
        screens.push_back(&screen);
    }
    return screens;
}

engine::GameObject* Autoplay::TabOf(const engine::GameObject& screen) const {
    const engine::GameObject* bar = engine::FindActiveByPath(scene(), tabBarPath);
    for (int i = 0; bar && i < bar->childCount(); ++i) {
        const Tab* tab = bar->GetChild(i).GetComponent<Tab>();
        if (tab && tab->ShopType() == &screen) return &bar->GetChild(i);
    }
    return nullptr;
}

// A tab pressed again closes its screen, so an open screen is left as it is.
bool Autoplay::OpenScreen(engine::GameObject& screen) const {
    if (screen.activeInHierarchy()) return true;
    return Click(TabOf(screen));
}

void Autoplay::ClosePanel() const {
    for (engine::GameObject* screen : ShopScreens()) {
        if (screen->activeInHierarchy()) Click(TabOf(*screen));
    }
}

void Autoplay::PressUnlockersAndSwitches(engine::GameObject& screen) const {
    engine::GameObject* shop = screen.FindChild("Scroll/CoinShop");
    engine::ScrollRect* scroll = ScrollOf(screen);
    if (!shop || !scroll) return;
    for (int i = 0; i < shop->childCount(); ++i) {
        engine::GameObject& row = shop->GetChild(i);
        const Slot* slot = row.GetComponent<Slot>();
        if (!slot || !slot->Shop()) continue;
        if (!IsAffordableUnlocker(*slot->Shop()) && !Slot::IsSwitchedOff(*slot->Shop())) continue;
        ScrollIntoView(*scroll, row);
        Click(row.FindChild("Button"));
    }
}

// The reward is read the way the player reads the popup's promise before opening it: the ascension is worth
// it once the reward is at least twice the currency held.
bool Autoplay::OpenAscensionIfWorth(engine::GameObject& screen) const {
    const Coin* coin = CoinOfScreen(screen);
    const AscensionManager* ascension = AscensionManager::instance();
    const engine::GameObject* shop = screen.FindChild("Scroll/CoinShop");
    engine::ScrollRect* scroll = ScrollOf(screen);
    if (!coin || !ascension || !shop || !scroll) return false;
    if (coin->Type() != CoinType::Sun && coin->Type() != CoinType::Earth) return false;
    const engine::BigInteger reward =
        coin->Type() == CoinType::Sun ? ascension->CalculateSunReward() : ascension->CalculateEarthReward();
    if (reward <= 0 || reward < coin->Amount() * 2) return false;
    engine::GameObject* row = AscensionRow(*shop);
    if (!row) return false;
    ScrollIntoView(*scroll, *row);
    return Click(ButtonOf(*row));
}

// A popup on screen hides the store panel: the player closes it first with its second button, which
// closes every popup without its offer (the offline reward's first button would watch an ad).
bool Autoplay::DismissPopup() const {
    PopupWindow* popup = PopupWindow::instance();
    return popup && Click(popup->gameObject().FindChild("Button2"));
}

// The ascension popups confirm with their first button.
void Autoplay::ConfirmPopup() const {
    PopupWindow* popup = PopupWindow::instance();
    if (popup) Click(popup->gameObject().FindChild("Button1"));
}
