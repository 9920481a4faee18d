#pragma once

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Handle.h"
#include "engine/math/BigInteger.h"
#include "engine/math/Vector.h"
#include "game/core/GameContext.h"
#include "game/economy/CoinType.h"

class CoinPopup;
class DropData;

// The floating texts of the field's sales. A flood of sales would bury the screen in texts, so a sale of one
// coin near a text of that coin that is still collecting joins it, and the text's amount grows; a giant sale
// keeps its own bigger text; and at most `maxShown` texts are up at once, the oldest leaving first. With the
// effects reduced, only giant sales show a text.
class SaleTexts {
public:
    static constexpr int maxShown = 12;
    static constexpr float joinDistance = 2;    // world units from the latest sale the text took
    static constexpr double joinWindow = 0.75;  // seconds of game time since the text last grew

    // The text of a sale at a plant's position, after its coin was credited.
    void Show(DropData& data, engine::Vector3 position, bool isGiant);

    // Raised with the coin of every sale shown, so that the coin's counter can answer it.
    static engine::CallbackList<CoinType>& SaleShown() {
        return GameContext::Current().Get<Events>().saleShown;
    }

private:
    struct Shown {
        engine::Handle<CoinPopup> popup;
        CoinType type;
        bool isGiant;
        engine::BigInteger amount;
        engine::Vector3 lastSale;
        double lastGrew;
    };
    struct Events {
        engine::CallbackList<CoinType> saleShown;
    };

    void ShowText(DropData& data, engine::Vector3 position, bool isGiant);
    void ForgetFaded();
    Shown* Collecting(CoinType type, engine::Vector3 position);
    void Grow(Shown& text, const engine::BigInteger& amount, engine::Vector3 position);
    void Add(DropData& data, const engine::BigInteger& amount, engine::Vector3 position, bool isGiant);
    void MakeRoom();

    std::vector<Shown> shown;  // oldest first
};
