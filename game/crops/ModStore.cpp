#include "game/crops/ModStore.h"

#include <string>

#include "game/core/Registries.h"
#include "game/crops/DropData.h"

namespace {

std::string WithoutCoin(std::string text) {
    // Each search restarts at the beginning, so a "Coin" formed by an erase goes too: "CoCoinin"
    // ends empty.
    for (auto at = text.find("Coin"); at != std::string::npos; at = text.find("Coin")) text.erase(at, 4);
    return text;
}

}  // namespace

void ModStore::OnLoaded() {
    Store::OnLoaded();
    const std::string& target = def.target;
    if (target.empty() || !Registries::Current().sceneRunning) return;
    const ModTakers& takers = ModTakers::Current();
    if (target == "ALL") {
        TargetCrops([](const DropData&) { return true; });
    } else if (target == "SUN") {
        if (takers.sun) takers.sun(*this);
    } else if (target == "EARTH") {
        if (takers.earth) takers.earth(*this);
    } else if (target == "TouchRadius") {
        if (takers.touchRadius) takers.touchRadius(*this);
    } else if (target.find("Coin") != std::string::npos) {
        // "RedCoin", "CoinRed" and "2Coin" all name the Red currency; anything else names none.
        auto coinType = ParseCoinType(WithoutCoin(target));
        if (!coinType) return;
        TargetCrops([type = *coinType](const DropData& crop) { return crop.def.coinType == type; });
    } else {
        TargetCrops(
            [&target](const DropData& crop) { return crop.def.id.find(target) != std::string::npos; });
    }
}

template <typename Predicate>
void ModStore::TargetCrops(Predicate selects) {
    for (DropData* crop : Registries::Current().crops) {
        if (selects(*crop)) crop->AddMods(this);
    }
}
