#include "game/ui/Slot.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Store.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/sound/AudioManager.h"
#include "game/ui/BuyAmount.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/UIManager.h"

namespace {

constexpr std::int32_t unlimitedLevel = 99999;  // a maximum that the level label does not show
constexpr std::int32_t switchOff = 1;           // an "Auto" store's level while it is switched off
// For a store whose maximum is 1 this lies above the maximum, so a finished store is recognised by
// >= and not by equality.
constexpr std::int32_t switchOn = 2;
const engine::Vector3 purchaseLabelPosition{13, 12, 0};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsSwitch(const Store& store) {
    return Contains(store.def.id, "Auto");
}

// Row templates by store kind: 0 any store, 1 Amount, 2 Chance, 3 Price.
std::size_t TemplateIndex(const std::string& id) {
    // The first match wins: an id holding both "Amount" and "Price" gets template 1.
    if (Contains(id, "Amount")) return 1;
    if (Contains(id, "Chance")) return 2;
    if (Contains(id, "Price")) return 3;
    return 0;
}

// A label of the UI manager; empty while there is none.
std::string Label(const std::string& (UIManager::*label)() const) {
    const UIManager* manager = UIManager::instance();
    return manager ? (manager->*label)() : std::string();
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

template <typename T>
T* Part(const engine::GameObject& root, std::string_view path) {
    // A missing child or component gives null, and the code that uses the parts checks for it, so
    // a template may leave parts out.
    engine::GameObject* child = root.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

std::string Price(Store& store, std::int32_t levels = 1) {
    const engine::BigInteger price = levels == 1 ? store.Cost() : store.PriceOf(levels);
    return Extensions::IdleExtension::Display(price, true);
}

// Switches and rows bought once buy one level whatever the toggle says.
bool FollowsBuyAmount(const Store& store) {
    return !IsSwitch(store) && store.def.maxLevel != 1 && BuyAmount::Current().levels != 1;
}

engine::BigInteger Balance(const Store& store) {
    const Coin* coin = GameManager::FindCoin(store.def.coinType);
    return coin ? coin->Amount() : engine::BigInteger(0);
}

}  // namespace

bool Slot::IsSwitchedOff(const Store& store) {
    return IsSwitch(store) && store.Level() == switchOff;
}

std::int32_t Slot::HighestLevel(const Store& store) {
    return IsSwitch(store) ? std::max(store.def.maxLevel, switchOn) : store.def.maxLevel;
}

Slot* Slot::Create(Store& store, engine::GameObject& parent) {
    GameManager* manager = GameManager::instance();
    const std::size_t index = TemplateIndex(store.def.id);
    if (!manager || index >= manager->rowTemplates.size() || !manager->rowTemplates[index].IsSet()) {
        engine::Log::Warning("No row template for the store " + store.def.id);
        return nullptr;
    }
    Slot* slot = manager->rowTemplates[index].Instantiate(parent).GetComponent<Slot>();
    if (slot) slot->SetUp(store);
    return slot;
}

void Slot::SetUp(Store& store) {
    const engine::GameObject& row = gameObject();
    icon = Part<engine::Image>(row, "Icon");
    title = Part<engine::Text>(row, "Title");
    description = Part<engine::Text>(row, "Description");
    button = Part<engine::Image>(row, "Button");
    holdButton = Part<engine::Button>(row, "Button");
    cost = Part<engine::Text>(row, "Button/Cost");
    buttonText = Part<engine::Text>(row, "Button/Text");

    type = "<sprite=" + std::to_string(static_cast<int>(store.def.coinType)) + ">";
    shop = &store;
    if (icon) {
        icon->sprite = nullptr;
        icon->spriteName = store.def.icon;
    }
    SetText(title, store.def.name);
    SetText(description, store.def.description);
    // The Earth coin's icon is not in the cost text's own sheet.
    if (cost && store.def.coinType == CoinType::Earth) cost->UseFallbackSheet(0);
    SetText(cost, Price(store));
    WriteLevelLabel(1);
    if (store.def.maxLevel == 1) ShowPurchaseLabel();

    CostTextUpdate();
    if (store.Level() < store.def.maxLevel || IsSwitch(store)) {
        FollowCoin();
        return;
    }
    if (button) button->color = InterfaceShared::grey;
}

// The button's colour comes with the coin's next announcement of its amount.
void Slot::FollowCoin() {
    followedCoin = GameManager::FindCoin(shop->def.coinType);
    if (followedCoin) followedCoin->OnUpdateAmount.Add({this, &Slot::OnUpdateCoinAmount});
}

// Buying many levels, the label shows how many and the level they reach: "+2 Lv.9/9".
void Slot::WriteLevelLabel(std::int32_t levels) {
    const std::int32_t max = shop->def.maxLevel;
    if (FollowsBuyAmount(*shop)) {
        const std::int32_t reached = shop->Level() + levels;
        SetText(buttonText, max == unlimitedLevel ? fmt::format("+{} Lv.{}", levels, reached)
                                                  : fmt::format("+{} Lv.{}/{}", levels, reached, max));
        return;
    }
    if (max == 1) {
        SetText(buttonText, "");
        return;
    }
    if (max == unlimitedLevel) {
        SetText(buttonText, fmt::format("Lv.{}", shop->Level()));
        return;
    }
    SetText(buttonText, fmt::format("Lv.{}/{}", shop->Level(), max));
}

void Slot::ShowPurchaseLabel() {
    engine::GameObject* label = gameObject().FindChild("Button/Text (1)");
    if (!label) return;
    SetText(label->GetComponent<engine::Text>(), Label(&UIManager::Purchace));
    label->transform().SetLocalPosition(purchaseLabelPosition);
}

void Slot::CostTextUpdate() {
    if (!button || !shop) return;
    if (shop->Level() < shop->def.maxLevel) {
        const engine::BigInteger balance = Balance(*shop);
        const std::int32_t levels = LevelsToBuy(balance);
        SetText(cost, type + Price(*shop, levels));
        button->gameObject().SetActive(true);
        WriteLevelLabel(levels);
        // A new buy amount changes the price without any change of the balance.
        button->color = shop->PriceOf(levels) <= balance ? InterfaceShared::white : InterfaceShared::grey;
        return;
    }
    if (IsSwitch(*shop)) {
        SetText(cost, shop->Level() == switchOff ? "Off" : "On");
        SetText(Part<engine::Text>(gameObject(), "Button/Text (1)"), Label(&UIManager::Switch));
        return;
    }
    SetText(description, Label(&UIManager::Done));
    button->gameObject().SetActive(false);
}

// A store that a level-up-all or the automation is buying refuses the row's tap until that purchase ends.
void Slot::LevelUp() {
    if (!button || !shop) return;
    if (shop->IsBeingBought()) {
        AudioManager::Play(AudioManager::refusalSound);
        return;
    }
    if (Buy()) {
        AudioManager::Play(AudioManager::successSound);
        CostTextUpdate();
        // The charge is already off the balance; the coin announces it only at the next update step.
        if (Coin* coin = GameManager::FindCoin(shop->def.coinType)) OnUpdateCoinAmount(coin->Amount());
        return;
    }
    if (IsSwitch(*shop) && shop->Level() >= shop->def.maxLevel) {
        FlipSwitch();
        return;
    }
    // A held button stops repeating at the first purchase it cannot make.
    if (holdButton) holdButton->StopRepeating();
    AudioManager::Play(AudioManager::refusalSound);
}

// One level through the single-level purchase, so that x1 buys exactly as a row always has.
bool Slot::Buy() {
    const std::int32_t levels = LevelsToBuy(Balance(*shop));
    return levels == 1 ? shop->IsAbleToLevelUp(true) : shop->LevelUpBy(levels);
}

// Max buys what the balance pays for, and shows the next level when it pays for none.
std::int32_t Slot::LevelsToBuy(const engine::BigInteger& balance) const {
    if (!FollowsBuyAmount(*shop)) return 1;
    const std::int32_t chosen = BuyAmount::Current().levels;
    const std::int32_t levels =
        chosen == BuyAmount::max ? shop->AffordableLevels(balance) : shop->LevelsWithin(chosen);
    return std::max(levels, 1);
}

// An Earth ascension takes the level back from the flag's Earth snapshot, so the snapshot follows the switch
// both ways: the level write alone only ever raises it.
void Slot::FlipSwitch() {
    const std::int32_t level = shop->Level() == switchOff ? switchOn : switchOff;
    shop->SetLevel(level);
    if (Flag* flag = PlayerData::GetFlag(shop->def.id)) flag->SetEarthScore(level);
    CostTextUpdate();
    AudioManager::Play(AudioManager::successSound);
}

void Slot::OnUpdateCoinAmount(const engine::BigInteger& amount) {
    if (!button || !shop) return;
    const bool finished = shop->Level() >= shop->def.maxLevel;
    if (finished && IsSwitch(*shop)) {
        button->color = InterfaceShared::white;
        return;
    }
    if (finished) return;
    if (!FollowsBuyAmount(*shop)) {
        button->color = shop->Cost() <= amount ? InterfaceShared::white : InterfaceShared::grey;
        return;
    }
    const std::int32_t levels = LevelsToBuy(amount);
    SetText(cost, type + Price(*shop, levels));
    WriteLevelLabel(levels);
    button->color = shop->PriceOf(levels) <= amount ? InterfaceShared::white : InterfaceShared::grey;
}

void Slot::OnDestroy() {
    // Without this the coin would go on calling a destroyed row. Rows that were finished at set-up
    // followed no coin.
    if (followedCoin) followedCoin->OnUpdateAmount.Remove({this, &Slot::OnUpdateCoinAmount});
}
