#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Template.h"
#include "engine/math/BigInteger.h"
#include "engine/math/Vector.h"
#include "game/core/ActionRegistry.h"
#include "game/economy/CoinType.h"
#include "game/services/AdType.h"

class DropData;

// The reward actions: those that event stores run on giant sales (interest on the crop's currency, and
// showers of giant Berries or Turnips of that currency), which take the position of the sold plant as it was
// when its sale began (by the time the sale lands the plant may be gone), and those designers bind by name:
// the diamonds of an achievement tier, bought idle earnings, the confirmation popups and requests of the
// diamond, price-boost, daily and idle-reward ads, and the ascensions' popups and starts. A data asset
// without state, one in the game context; the ad manager takes its loading and message popups from it.
class EventObject {
public:
    static EventObject& Shared();

    // Popup templates, set from the interface layout.
    engine::Template diamondConfirmPanel;     // asks whether to watch the diamond ad
    engine::Template priceAdConfirmPanel;     // asks whether to watch the price-boost ad
    engine::Template dailyConfirmPanel;       // asks whether to watch the daily ad
    engine::Template messagePanel;            // shows one message text
    engine::Template loadPanel;               // shows a loading text while an ad is awaited
    engine::Template idleRewardConfirmPanel;  // asks whether to watch the idle-reward ad

    // Binds the operations designers call by name into the game context's bindings, and the handlers of
    // giant sales.
    void BindActions(ActionRegistry::Bindings& bindings);

    // The whole percentage of the holdings that interest at `rate` pays: rate x 100 in single precision, the
    // fraction dropped (0.01 x 5 in single precision pays 4, not 5).
    static engine::BigInteger InterestPercent(float rate);
    // Pays `rate` times the holdings of the crop's currency (a whole percentage) and shows it at the plant.
    void GetInterest(DropData& data, float rate, engine::Vector3 plant);
    // The crop "<currency>Berry" of the sold crop's currency drops 3 giant plants.
    void DropGiantBerry(DropData& data, float rate, engine::Vector3 plant);
    void DropGiantTurnip(DropData& data, float rate, engine::Vector3 plant);
    void DiamondConfirmPanel();
    void ShowDiamondAd();
    void AddPriceAdTime();
    void PriceAdConfirmPanel();
    // Adds `amount` to the Diamond currency (nothing when the game has none).
    void GetDiamond(std::int64_t amount);
    // Pays the idle earnings of `second` seconds at once (at the rate of an absence, without the boost).
    void GetTimeReward(std::int64_t second);
    // What these calls would pay if they ran now, coin by coin: a time reward's earnings computed as its pay
    // is, and a diamond reward's diamonds. The other calls pay nothing that can be told beforehand.
    static std::map<CoinType, engine::BigInteger> RewardPreview(const ActionList& calls);
    void DailyConfirmPanel();
    void DailyReward();
    // The ascension popups open only once their unlocker is bought; before, the refusal sound plays.
    void AscensionPopupSun();
    void AscensionPopupEarth();
    void AscensionStartSun();
    void AscensionStartEarth();
    void PopupMessageWindow(const std::string& text);
    void PopupLoadWindow(const std::string& text);
    // The ad manager stops waiting for the ad it was loading.
    void CancelLoadAd();
    void PopupIdleRewardConfirmPanel();

private:
    // The handlers that giant sales of event stores run.
    void BindGiantSales();
    static void ShowAd(AdType adType);
    static void AddPreview(const ActionCall& call, std::map<CoinType, engine::BigInteger>& preview);
    static void DropGiantOf(const DropData& data, const char* kind);
    // True when the flag's value is above 0; else the refusal sound plays.
    static bool IsUnlockedOrRefuse(const char* unlockFlagID);
};
