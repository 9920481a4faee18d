#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/BigInteger.h"
#include "game/economy/CoinType.h"
#include "game/progress/AscensionType.h"

class ModStore;

// The two prestige resets. A Sun ascension trades the run for Sun coins: the lowest layer's stores, coins
// and flag values start over, and the reward grows with what the five basic currencies earned since the last
// ascension. An Earth ascension trades a whole Sun cycle for Earth coins and clears the Sun layer too. Each
// is offered first through a popup that shows its reward; starting it pays that reward, resets, saves once
// the reward has landed, and reloads the game scene behind the curtain, after which the surviving layers'
// stores read their levels back from the flag snapshots.
class AscensionManager : public engine::Component {
public:
    // The live ascension manager; none between scenes.
    static AscensionManager* instance();

    // Designer fields.
    engine::Template sun;    // the Sun ascension popup
    engine::Template earth;  // the Earth ascension popup

    // Run-time fields: the "SUN" and "EARTH" modifier stores, registered as they load, and the rewards
    // computed when the popups were opened (0 until then).
    std::vector<ModStore*> sunMods;
    std::vector<ModStore*> earthMods;
    engine::BigInteger sunReward;
    engine::BigInteger earthReward;
    // The ascensions started in this scene, with the reward each pays, for the reports.
    struct Started {
        AscensionType layer = AscensionType::Sun;
        CoinType coin = CoinType::Sun;
        engine::BigInteger reward;
    };
    std::vector<Started> started;

    void AddSunMod(ModStore& mod);
    void AddEarthMod(ModStore& mod);

    // Compute the reward and open the popup that shows it.
    void AscensionPopupSun();
    void AscensionPopupEarth();
    // The resets. Each pays the reward its popup showed, 0 when the popup was not opened in this scene. The
    // first confirmed one is the only one of the scene: the others are refused.
    void StartAscension();
    void StartAscensionEarth();
    // Whether an ascension was confirmed in this scene: from then on it ends the run.
    static bool IsAscending();
    // Whether the ascension that `unlockFlagID` opens can be offered now: its unlocker is bought in this run
    // and no ascension is under way. A confirmed one has spent the unlocker, though the flag reads 0 only
    // from its reset on.
    static bool IsOffered(const std::string& unlockFlagID);

    // What the five basic currencies earned since the last ascension, weighted, through the "SUN" modifiers.
    engine::BigInteger CalculateSunReward() const;
    // 1 through the "EARTH" modifiers.
    engine::BigInteger CalculateEarthReward() const;
    // `start` through the modifiers: Add ones add to it, AddRatio ones add to a factor that starts at 1,
    // Multi ones multiply that factor, in that order of kinds whatever the list's order; the factor is
    // applied in whole hundredths.
    static engine::BigInteger FoldModifiers(engine::BigInteger start, const std::vector<ModStore*>& mods);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Ascend(AscensionType layer, CoinType rewardCoin, const engine::BigInteger& reward);
    static void Reset(AscensionType layer);
    void OpenPopup(const engine::Template& popup, CoinType rewardCoin, const engine::BigInteger& reward);
};
