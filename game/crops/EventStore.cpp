#include "game/crops/EventStore.h"

#include "game/core/ActionRegistry.h"

namespace {

// The handler is looked up when a sale runs it: the reward-event object belongs to the game context, which a
// catalogue store may outlive.
EventStore::GiantSold Handler(EventStore::GiantSold GiantSaleHandlers::*chosen) {
    return [chosen](DropData& data, float rate, engine::Vector3 plant) {
        if (const EventStore::GiantSold& handler = GiantSaleHandlers::Current().*chosen)
            handler(data, rate, plant);
    };
}

}  // namespace

void EventStore::OnLoaded() {
    ModStore::OnLoaded();
    switch (eventType) {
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
    if (Level() > 0) ActionRegistry::Run(purchased);
}

void EventStore::OnGiantSold(DropData& data, engine::Vector3 plant) {
    if (Level() <= 0 || !giantSold) return;
    giantSold(data, valuePerLevel * static_cast<float>(Level()), plant);
}
