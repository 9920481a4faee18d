#pragma once

#include <cstdint>

#include "engine/core/Template.h"
#include "engine/math/BigInteger.h"
#include "engine/math/Vector.h"
#include "game/core/ActionRegistry.h"

class DropData;

// The reward actions: those that event stores run on giant sales (interest on the crop's currency, and
// showers of giant Berries or Turnips of that currency), which take the position of the sold plant as it was
// when its sale began (by the time the sale lands the plant may be gone), and those designers bind by name,
// such as the diamonds of an achievement tier and the ascensions' popups and starts. A data asset without
// state, one in the game context.
class EventObject {
public:
    static EventObject& Shared();

    // Popup templates, set from the interface layout: one message text, and a loading text while an ad is
    // awaited.
    engine::Template messagePanel;
    engine::Template loadPanel;

    // Binds the operations designers call by name into the game context's bindings.
    void BindActions(ActionRegistry::Bindings& bindings);

    // The whole percentage of the holdings that interest at `rate` pays: rate x 100 in single precision, the
    // fraction dropped (0.01 x 5 in single precision pays 4, not 5).
    static engine::BigInteger InterestPercent(float rate);
    // Pays `rate` times the holdings of the crop's currency (a whole percentage) and shows it at the plant.
    void GetInterest(DropData& data, float rate, engine::Vector3 plant);
    // The crop "<currency>Berry" of the sold crop's currency drops 3 giant plants.
    void DropGiantBerry(DropData& data, float rate, engine::Vector3 plant);
    void DropGiantTurnip(DropData& data, float rate, engine::Vector3 plant);
    // Adds `amount` to the Diamond currency (nothing when the game has none).
    void GetDiamond(std::int64_t amount);
    // The ascension popups open only once their unlocker is bought; before, the refusal sound plays.
    void AscensionPopupSun();
    void AscensionPopupEarth();
    void AscensionStartSun();
    void AscensionStartEarth();

private:
    static void DropGiantOf(const DropData& data, const char* kind);
    // True when the flag's value is above 0; else the refusal sound plays.
    static bool IsUnlockedOrRefuse(const char* unlockFlagID);
};
