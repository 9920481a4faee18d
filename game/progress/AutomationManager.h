#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "game/progress/FlagCount.h"

namespace engine {
class GameObject;
}
class DropData;
class Flag;
class Store;

// Once the player has unlocked it, the game buys store levels by itself. The stores fall into eight
// automation groups: one per basic currency (0 to 5, numbered by the currency, Black with Rainbow), the first
// store list of the Sun shop (6) and the one-off upgrades (7); each group has its own unlock threshold. An
// endless cycle walks the unlocked groups from 7 down to 0 and levels every unlocked store of them as far as
// the coins allow, one store per frame, then rests a second of game time and starts again once it is allowed
// to (an ad on screen or an absence holds it between two passes). The same component opens and closes the
// black hole, which pulls the crops on the field to its centre, as the flag "AutoBlackHole" says.
//
// The unlock tests and the filtering of a group run on a worker, so they take what they read with them: a
// copy of the group's threshold and of its store list, and nothing of this component, which may be gone by
// the time they end. A locked store's new mark that the test would write is written on the main loop.
// The group building and the cycle are routines of this component: once it is destroyed (a reload of the
// scene) they end at their next step, in the middle of a pass too, and buy nothing more.
class AutomationManager : public engine::Component {
public:
    using StoreList = std::vector<Store*>;

    static constexpr std::int32_t sunGroup = 6;
    static constexpr std::int32_t oneOffGroup = 7;

    // The live automation manager; none between scenes.
    static AutomationManager* instance();
    // Whether the live manager's black hole is open; closed while there is none.
    static bool BlackHoleOpen();

    // Designer fields.
    std::vector<FlagCount> unlocks;  // entry i: the threshold of group i; a missing entry is never reached
    // The id lists of the Sun shop's coin tabs numbered 0, in tab order, handed over by the scene's assembly:
    // group 6 is the first store list that shop makes of them.
    std::vector<std::vector<std::string>> sunStoreIdLists;
    engine::GameObject* blackHole = nullptr;  // shown while the black hole is open

    // Run-time fields.
    bool IsBlackHoleOpen = false;
    engine::CallbackList<bool> BlackHoleUpdate;  // told the new state at every switch
    std::map<std::int32_t, StoreList> stores;    // the automation groups, built after each load
    bool isCalculate = true;                     // false holds the cycle between two passes (ads, absences)

    // Whether automation is buying now, as the coin bar's mark shows it: the cycle has started, the latest
    // look of the cycle at some group found its threshold reached and the group not empty, and the cycle is
    // not held (isCalculate) or is still in the pass it had begun. A group's look is the one of the pass in
    // progress once the pass has reached it, else the one of the pass before. Reads only what the cycle
    // recorded: it changes nothing of a run.
    bool IsBuying() const;

    // Registered on the game manager's Loaded list: takes the black hole's saved state, builds the groups,
    // then starts the cycle.
    void Loaded();
    // The handler of the flag "AutoBlackHole": open above 1, closed at 1 or less.
    void SwitchBlackHole(const engine::BigInteger& value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What a worker needs to pick a group's stores.
    struct GroupCheck {
        FlagCount unlock;
        StoreList group;
        bool oneOff = false;      // group 7: a bought upgrade is left alone
        bool startsPass = false;  // the first group of a pass, which logs it
    };
    // The stores of a group to level this pass, and those found locked, whose new mark is still to write.
    struct Picked {
        StoreList unlocked;
        StoreList locked;
        bool reached = false;  // the group is not empty and its threshold is reached
    };

    engine::Routine AutoLevelUp(engine::CancellationToken ct);
    engine::Routine CalculateTask(engine::CancellationToken ct);
    void FindThresholdFlags();
    void AddSunAndOneOffGroups();
    void AddSunGroup();
    static void AddCropStores(const DropData& crop, std::vector<StoreList>& cropGroups);
    GroupCheck CheckOf(std::int32_t group, bool startsPass) const;
    static engine::Task<Picked> PickStores(GroupCheck check);
    static void MarkLockedStoresNew(const StoreList& locked);

    std::shared_ptr<Flag> blackHoleFlag;  // the flag the switch handler sits on
    // What the cycle last found of each group, by group number, and where it stands: for IsBuying.
    std::array<bool, oneOffGroup + 1> groupReached{};
    bool cycleStarted = false;
    bool inPass = false;
};
