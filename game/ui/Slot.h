#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Coin;
class Store;

// One store row of a shop: icon, title, description, and a buy button showing the cost in the store's
// currency and the level. Pressing the button buys the levels of the shops' buy amount (BuyAmount) in one
// purchase, and the button then shows their summed price and the level they reach; it is white while that
// price is within the currency's amount and grey otherwise. Held, it buys again and again until refused.
// Stores whose id contains "Auto" become On/Off switches once bought. The row's parts are found by child
// name: "Icon", "Title", "Description", "Button", and under "Button" the texts "Cost", "Text" and "Text (1)".
class Slot : public engine::Component {
public:
    Store* shop = nullptr;  // the store this row shows
    Store* Shop() const { return shop; }
    void SetShop(Store* store) { shop = store; }

    engine::Image* icon = nullptr;
    engine::Image* button = nullptr;
    engine::Button* holdButton = nullptr;  // the button's own press, whose repeats a refusal ends
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Text* cost = nullptr;
    engine::Text* buttonText = nullptr;
    std::string type;  // the inline sprite tag of the store's currency, "<sprite=N>"

    // A copy of the game manager's row template for the store's kind (Amount, Chance, Price, or any other
    // store), placed under `parent` and set up for `store`.
    static Slot* Create(Store& store, engine::GameObject& parent);
    // A switch that was bought and is Off: pressing its row turns it On.
    static bool IsSwitchedOff(const Store& store);
    // The highest level the store may stand at: its maximum, or On for a switch (bought, then Off or On).
    static std::int32_t HighestLevel(const Store& store);
    void SetUp(Store& store);
    // Bound to the row's button.
    void LevelUp();
    void CostTextUpdate();
    // Told by the currency whenever its amount is announced.
    void OnUpdateCoinAmount(const engine::BigInteger& amount);

protected:
    void OnDestroy() override;

private:
    void FollowCoin();
    void WriteLevelLabel(std::int32_t levels);
    bool Buy();
    std::int32_t LevelsToBuy(const engine::BigInteger& balance) const;
    void ShowPurchaseLabel();
    void FlipSwitch();

    Coin* followedCoin = nullptr;  // the currency whose amounts the row follows, until it is destroyed
};
