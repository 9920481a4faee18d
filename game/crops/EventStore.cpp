#include "game/crops/EventStore.h"

#include "game/core/ActionRegistry.h"
#include "game/services/EventObject.h"

// The handlers are looked up when a sale runs them: the reward-event object belongs to the game context,
// which a catalogue store may outlive.
void EventStore::OnLoaded() {
    ModStore::OnLoaded();
    switch (eventType) {
        case 0:
            giantSold = [](DropData& data, float rate, engine::Vector3 plant) {
                EventObject::Shared().GetInterest(data, rate, plant);
            };
            break;
        case 1:
            giantSold = [](DropData& data, float rate, engine::Vector3 plant) {
                EventObject::Shared().DropGiantBerry(data, rate, plant);
            };
            break;
        default:
            giantSold = [](DropData& data, float rate, engine::Vector3 plant) {
                EventObject::Shared().DropGiantTurnip(data, rate, plant);
            };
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
