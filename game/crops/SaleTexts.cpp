#include "game/crops/SaleTexts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/crops/CoinPopup.h"
#include "game/crops/DropData.h"
#include "game/economy/NumberFormat.h"
#include "game/settings/SettingsRun.h"

using engine::BigInteger;
using engine::Vector3;

namespace {

float DistanceOnField(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Reduced effects keep the texts that matter most, the giant sales' ones; the coin's counter answers every
// sale whatever is shown.
void SaleTexts::Show(DropData& data, Vector3 position, bool isGiant) {
    if (isGiant || SettingsRun::InForce().effects == Settings::Effects::Full)
        ShowText(data, position, isGiant);
    SaleShown().Invoke(data.def.coinType);
}

void SaleTexts::ShowText(DropData& data, Vector3 position, bool isGiant) {
    ForgetFaded();
    const BigInteger amount = isGiant ? data.GiantPrice() : data.Price();
    Shown* text = isGiant ? nullptr : Collecting(data.def.coinType, position);
    if (text) {
        Grow(*text, amount, position);
    } else {
        Add(data, amount, position, isGiant);
    }
}

void SaleTexts::ForgetFaded() {
    std::erase_if(shown, [](const Shown& text) { return !text.popup; });
}

// A text collects while it is at full colour and sales keep coming near the latest one it took.
SaleTexts::Shown* SaleTexts::Collecting(CoinType type, Vector3 position) {
    const double now = engine::Time::time();
    for (auto text = shown.rbegin(); text != shown.rend(); ++text) {
        if (text->isGiant || text->type != type || !text->popup->IsCollecting()) continue;
        if (now - text->lastGrew > joinWindow) continue;
        if (DistanceOnField(text->lastSale, position) <= joinDistance) return &*text;
    }
    return nullptr;
}

void SaleTexts::Grow(Shown& text, const BigInteger& amount, Vector3 position) {
    text.amount += amount;
    text.popup->ShowAmount(text.amount);
    text.lastSale = position;
    text.lastGrew = engine::Time::time();
}

void SaleTexts::Add(DropData& data, const BigInteger& amount, Vector3 position, bool isGiant) {
    MakeRoom();
    const std::string text = Extensions::IdleExtension::Display(amount, false);
    CoinPopup* popup = CoinPopup::Create(text, data.def.coinType, position, isGiant);
    if (!popup) return;
    shown.push_back(
        {popup->GetHandle<CoinPopup>(), data.def.coinType, isGiant, amount, position, engine::Time::time()});
}

void SaleTexts::MakeRoom() {
    while (static_cast<int>(shown.size()) >= maxShown) {
        if (CoinPopup* oldest = shown.front().popup.Get()) engine::Destroy(oldest->gameObject());
        shown.erase(shown.begin());
    }
}
