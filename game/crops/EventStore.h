#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "game/core/GameContext.h"
#include "game/crops/EventStoreDef.h"
#include "game/crops/ModStore.h"

class DropData;

// A modifier store that also reacts (see EventStoreDef), made once per run from its definition: a giant sale
// of a crop it targets runs its handler with the rate valuePerLevel x level.
class EventStore : public ModStore {
public:
    explicit EventStore(const EventStoreDef& def) : ModStore(def), def(def) {}

    const EventStoreDef& def;  // the same definition as Store::def, with the event's fields

    using GiantSold = std::function<void(DropData& data, float rate, engine::Vector3 plant)>;
    GiantSold giantSold;  // rebuilt at every start of the game scene

    // Targets like any modifier store, then binds the one handler that eventType chooses.
    void OnLoaded() override;
    // A single-level purchase; multi-level raises (level-up-all, automation) do not come through here.
    void LevelUp() override;
    // `plant` is where the sold plant was when its sale began.
    void OnGiantSold(DropData& data, engine::Vector3 plant);
};

// The reward-event handlers that giant sales run, one for each event type, bound by the reward-event object
// together with its actions.
struct GiantSaleHandlers {
    EventStore::GiantSold getInterest;      // event type 0
    EventStore::GiantSold dropGiantBerry;   // event type 1
    EventStore::GiantSold dropGiantTurnip;  // any other

    static GiantSaleHandlers& Current() { return GameContext::Current().Get<GiantSaleHandlers>(); }
};
