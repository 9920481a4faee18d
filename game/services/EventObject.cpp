#include "game/services/EventObject.h"

#include <string>
#include <variant>

#include "engine/math/BigInteger.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/crops/AudioManager.h"
#include "game/crops/CoinPopup.h"
#include "game/crops/DropData.h"
#include "game/crops/FieldStatistics.h"
#include "game/economy/IdleExtension.h"
#include "game/progress/AscensionManager.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

using engine::BigInteger;

namespace {
constexpr int giantsPerShower = 3;
constexpr int refusalSound = 1;
}  // namespace

EventObject& EventObject::Shared() {
    return GameContext::Current().eventObject;
}

void EventObject::BindActions(ActionRegistry::Bindings& bindings) {
    bindings.insert_or_assign("GetDiamond", [this](const ActionCall::Argument& argument) {
        if (const auto* amount = std::get_if<std::int64_t>(&argument)) GetDiamond(*amount);
    });
    bindings.insert_or_assign("AscensionPopupSun",
                              [this](const ActionCall::Argument&) { AscensionPopupSun(); });
    bindings.insert_or_assign("AscensionPopupEarth",
                              [this](const ActionCall::Argument&) { AscensionPopupEarth(); });
    bindings.insert_or_assign("AscensionStartSun",
                              [this](const ActionCall::Argument&) { AscensionStartSun(); });
    bindings.insert_or_assign("AscensionStartEarth",
                              [this](const ActionCall::Argument&) { AscensionStartEarth(); });
}

BigInteger EventObject::InterestPercent(float rate) {
    return BigInteger::FromFloat(rate * 100);
}

void EventObject::GetInterest(DropData& data, float rate, engine::Vector3 plant) {
    if (rate <= 0) return;
    Coin* coin = GameManager::FindCoin(data.coinType);
    if (!coin) return;
    BigInteger interest = InterestPercent(rate) * coin->Amount() / 100;
    coin->AddAmount(interest);
    FieldStatistics::Current().interestIncome[data.coinType] += interest;
    CoinPopup::Create(Extensions::IdleExtension::HumanReadableString(interest, false), data.coinType,
                      {plant.x, plant.y - 1, 0}, true);
    engine::Log::Debug("interest");
}

void EventObject::DropGiantBerry(DropData& data, float, engine::Vector3) {
    DropGiantOf(data, "Berry");
}

void EventObject::DropGiantTurnip(DropData& data, float, engine::Vector3) {
    DropGiantOf(data, "Turnip");
}

void EventObject::GetDiamond(std::int64_t amount) {
    if (Coin* diamond = GameManager::FindCoin(CoinType::Diamond)) diamond->AddAmount(amount);
}

bool EventObject::IsUnlockedOrRefuse(const char* unlockFlagID) {
    const Flag* unlocker = PlayerData::GetFlag(unlockFlagID);
    if (unlocker && unlocker->Score() > 0) return true;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(refusalSound);
    return false;
}

void EventObject::AscensionPopupSun() {
    if (!IsUnlockedOrRefuse("SunCoinUnlocker")) return;
    if (AscensionManager* ascension = AscensionManager::instance()) ascension->AscensionPopupSun();
}

void EventObject::AscensionPopupEarth() {
    if (!IsUnlockedOrRefuse("EarthCoinUnlocker")) return;
    if (AscensionManager* ascension = AscensionManager::instance()) ascension->AscensionPopupEarth();
}

void EventObject::AscensionStartSun() {
    if (AscensionManager* ascension = AscensionManager::instance()) ascension->StartAscension();
}

void EventObject::AscensionStartEarth() {
    if (AscensionManager* ascension = AscensionManager::instance()) ascension->StartAscensionEarth();
}

// A currency without such a crop has no shower: logged, so a designer sees the missing crop.
void EventObject::DropGiantOf(const DropData& data, const char* kind) {
    std::string id = std::string(CoinTypeName(data.coinType)) + kind;
    const auto& crops = GameManager::DropData();
    auto crop = crops.find(id);
    if (crop == crops.end()) {
        engine::Log::Warning("No crop " + id + " to drop giant plants of");
        return;
    }
    crop->second->DropGiant(giantsPerShower);
}
