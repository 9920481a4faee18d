#include "game/services/EventObject.h"

#include <string>
#include <variant>

#include "engine/math/BigInteger.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/Registries.h"
#include "game/core/Screens.h"
#include "game/crops/CoinPopup.h"
#include "game/crops/DropData.h"
#include "game/crops/EventStore.h"
#include "game/crops/FieldStatistics.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"
#include "game/progress/AscensionManager.h"
#include "game/progress/OfflineManager.h"
#include "game/services/AdManager.h"
#include "game/sound/AudioManager.h"

using engine::BigInteger;

namespace {
constexpr int giantsPerShower = 3;
constexpr int refusalSound = 1;
}  // namespace

EventObject& EventObject::Shared() {
    return GameContext::Current().Get<EventObject>();
}

// The load checks each call's argument against its action, so a wrong one never reaches a handler.
void EventObject::BindActions(ActionRegistry::Bindings& bindings) {
    const auto bindPlain = [this, &bindings](const char* name, void (EventObject::*operation)()) {
        bindings.operations.insert_or_assign(
            name, [this, operation](const ActionCall::Argument&) { (this->*operation)(); });
    };
    const auto bindInteger = [this, &bindings](const char* name,
                                               void (EventObject::*operation)(std::int64_t)) {
        bindings.operations.insert_or_assign(name, [this, operation](const ActionCall::Argument& argument) {
            if (const auto* value = std::get_if<std::int64_t>(&argument)) (this->*operation)(*value);
        });
    };
    const auto bindText = [this, &bindings](const char* name,
                                            void (EventObject::*operation)(const std::string&)) {
        bindings.operations.insert_or_assign(name, [this, operation](const ActionCall::Argument& argument) {
            if (const auto* text = std::get_if<std::string>(&argument)) (this->*operation)(*text);
        });
    };
    bindPlain("DiamondConfirmPanel", &EventObject::DiamondConfirmPanel);
    bindPlain("ShowDiamondAd", &EventObject::ShowDiamondAd);
    bindPlain("AddPriceAdTime", &EventObject::AddPriceAdTime);
    bindPlain("PriceAdConfirmPanel", &EventObject::PriceAdConfirmPanel);
    bindInteger("GetDiamond", &EventObject::GetDiamond);
    bindInteger("GetTimeReward", &EventObject::GetTimeReward);
    bindPlain("DailyConfirmPanel", &EventObject::DailyConfirmPanel);
    bindPlain("DailyReward", &EventObject::DailyReward);
    bindPlain("AscensionStartSun", &EventObject::AscensionStartSun);
    bindPlain("AscensionPopupSun", &EventObject::AscensionPopupSun);
    bindPlain("AscensionStartEarth", &EventObject::AscensionStartEarth);
    bindPlain("AscensionPopupEarth", &EventObject::AscensionPopupEarth);
    bindText("PopupMessageWindow", &EventObject::PopupMessageWindow);
    bindText("PopupLoadWindow", &EventObject::PopupLoadWindow);
    bindPlain("CancelLoadAd", &EventObject::CancelLoadAd);
    bindPlain("PopupIdleRewardConfirmPanel", &EventObject::PopupIdleRewardConfirmPanel);
    BindGiantSales();
}

void EventObject::BindGiantSales() {
    GiantSaleHandlers& handlers = GiantSaleHandlers::Current();
    handlers.getInterest = [this](DropData& data, float rate, engine::Vector3 plant) {
        GetInterest(data, rate, plant);
    };
    handlers.dropGiantBerry = [this](DropData& data, float rate, engine::Vector3 plant) {
        DropGiantBerry(data, rate, plant);
    };
    handlers.dropGiantTurnip = [this](DropData& data, float rate, engine::Vector3 plant) {
        DropGiantTurnip(data, rate, plant);
    };
}

BigInteger EventObject::InterestPercent(float rate) {
    return BigInteger::FromFloat(rate * 100);
}

void EventObject::GetInterest(DropData& data, float rate, engine::Vector3 plant) {
    if (rate <= 0) return;
    Coin* coin = Registries::Current().FindCoin(data.def.coinType);
    if (!coin) return;
    BigInteger interest = InterestPercent(rate) * coin->Amount() / 100;
    coin->AddAmount(interest);
    FieldStatistics::Current().interestIncome[data.def.coinType] += interest;
    CoinPopup::Create(Extensions::IdleExtension::Display(interest, false), data.def.coinType,
                      {plant.x, plant.y - 1, 0}, true);
    engine::Log::Debug("interest");
}

// The rate and position are unnamed because a shower needs only the currency; they keep the
// signature equal to GetInterest's.
void EventObject::DropGiantBerry(DropData& data, float, engine::Vector3) {
    DropGiantOf(data, "Berry");
}

void EventObject::DropGiantTurnip(DropData& data, float, engine::Vector3) {
    DropGiantOf(data, "Turnip");
}

void EventObject::GetDiamond(std::int64_t amount) {
    if (Coin* diamond = Registries::Current().FindCoin(CoinType::Diamond)) diamond->AddAmount(amount);
}

void EventObject::DiamondConfirmPanel() {
    Screens::Current().OpenPopup(diamondConfirmPanel);
}

// This only asks for the ad. No diamonds are added here, so a caller must not take its return as a
// payment.
void EventObject::ShowDiamondAd() {
    ShowAd(AdType::Diamond);
}

void EventObject::AddPriceAdTime() {
    ShowAd(AdType::Price);
}

void EventObject::PriceAdConfirmPanel() {
    Screens::Current().OpenPopup(priceAdConfirmPanel);
}

// The earnings go through the coins' temporary amounts, which hold an absence's earnings only until its
// popup is closed or doubled.
void EventObject::GetTimeReward(std::int64_t second) {
    OfflineManager* offline = OfflineManager::instance();
    if (!offline) return;
    // The order of these three calls matters: the payment uses what the calculation left, and the
    // reset keeps it from being counted again later. The seconds are narrowed to 32 bits, so the
    // bound argument has to stay within 2,147,483,647.
    offline->CalculateOfflineReward(static_cast<std::int32_t>(second), 100);
    offline->GetOfflineReward();
    offline->ResetOfflineReward();
}

std::map<CoinType, BigInteger> EventObject::RewardPreview(const ActionList& calls) {
    std::map<CoinType, BigInteger> preview;
    for (const ActionCall& call : calls) AddPreview(call, preview);
    return preview;
}

void EventObject::AddPreview(const ActionCall& call, std::map<CoinType, BigInteger>& preview) {
    const auto* value = std::get_if<std::int64_t>(&call.arg);
    if (!value) return;
    if (call.call == "GetDiamond") {
        preview[CoinType::Diamond] += BigInteger(*value);
        return;
    }
    OfflineManager* offline = OfflineManager::instance();
    if (call.call != "GetTimeReward" || !offline) return;
    for (const auto& [type, amount] : offline->PreviewOfflineReward(static_cast<std::int32_t>(*value), 100))
        preview[type] += amount;
}

void EventObject::DailyConfirmPanel() {
    Screens::Current().OpenPopup(dailyConfirmPanel);
}

void EventObject::DailyReward() {
    ShowAd(AdType::Daily);
}

void EventObject::PopupMessageWindow(const std::string& text) {
    Screens::Current().OpenMessage(messagePanel, text);
}

void EventObject::PopupLoadWindow(const std::string& text) {
    Screens::Current().OpenMessage(loadPanel, text);
}

void EventObject::CancelLoadAd() {
    if (AdManager* ads = AdManager::instance()) ads->Cancel();
}

void EventObject::PopupIdleRewardConfirmPanel() {
    Screens::Current().OpenPopup(idleRewardConfirmPanel);
}

void EventObject::ShowAd(AdType adType) {
    AdManager* ads = AdManager::instance();
    // A missing manager is logged here, since the player asked for an ad and will see nothing
    // happen.
    if (!ads) {
        engine::Log::Warning("No ad manager: the ad is not shown");
        return;
    }
    ads->ShowReawrd(adType);
}

bool EventObject::IsUnlockedOrRefuse(const char* unlockFlagID) {
    if (AscensionManager::IsOffered(unlockFlagID)) return true;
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

// The unlocker is tested by the two popup actions and not by the two starts.
void EventObject::AscensionStartSun() {
    if (AscensionManager* ascension = AscensionManager::instance()) ascension->StartAscension();
}

void EventObject::AscensionStartEarth() {
    if (AscensionManager* ascension = AscensionManager::instance()) ascension->StartAscensionEarth();
}

// A currency without such a crop has no shower: logged, so a designer sees the missing crop.
void EventObject::DropGiantOf(const DropData& data, const char* kind) {
    std::string id = std::string(CoinTypeName(data.def.coinType)) + kind;
    const auto& crops = Registries::Current().dropDatas;
    auto crop = crops.find(id);
    if (crop == crops.end()) {
        engine::Log::Warning("No crop " + id + " to drop giant plants of");
        return;
    }
    crop->second->DropGiant(giantsPerShower);
}
