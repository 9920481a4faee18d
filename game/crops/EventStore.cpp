#include "game/crops/EventStore.h"

#include "game/core/ActionRegistry.h"

namespace {

// The handler is looked up when a sale runs it, in the game context of that moment: the store keeps no
// handler of a reward-event object that may be gone.
EventStore::GiantSold Handler(EventStore::GiantSold GiantSaleHandlers::*chosen) {
    return [chosen](DropData& data, float rate, engine::Vector3 plant) {
        if (const EventStore::GiantSold& handler = GiantSaleHandlers::Current().*chosen)
            handler(data, rate, plant);
    };
}

}  // namespace

void EventStore::OnLoaded() {
    ModStore::OnLoaded();
    switch (def.eventType) {
        case 0:
            giantSold = Handler(&GiantSaleHandlers::getInterest);
            break;
        case 1:
            giantSold = Handler(&GiantSaleHandlers::dropGiantBerry);
            break;
        default:
            giantSold = Handler(&GiantSaleHandlers::dropGiantTurnip);
            break;
    }
}

void EventStore::LevelUp() {
    Store::LevelUp();
    if (Level() > 0) ActionRegistry::Run(def.purchased);
}

void EventStore::OnGiantSold(DropData& data, engine::Vector3 plant) {
    if (Level() <= 0 || !giantSold) return;
    giantSold(data, def.valuePerLevel * static_cast<float>(Level()), plant);
}
