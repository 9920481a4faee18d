#include "game/crops/EventStore.h"

#include "game/core/ActionRegistry.h"
#include "game/services/EventObject.h"

void EventStore::OnLoaded() {
    ModStore::OnLoaded();
    EventObject& handlers = EventObject::Shared();
    switch (eventType) {
        case 0:
            giantSold = [&handlers](DropData& data, float rate, engine::Transform& plant) {
                handlers.GetInterest(data, rate, plant);
            };
            break;
        case 1:
            giantSold = [&handlers](DropData& data, float rate, engine::Transform& plant) {
                handlers.DropGiantBerry(data, rate, plant);
            };
            break;
        default:
            giantSold = [&handlers](DropData& data, float rate, engine::Transform& plant) {
                handlers.DropGiantTurnip(data, rate, plant);
            };
            break;
    }
}

void EventStore::LevelUp() {
    Store::LevelUp();
    if (Level() > 0) ActionRegistry::Run(purchased);
}

void EventStore::OnGiantSold(DropData& data, engine::Transform& plant) {
    if (Level() <= 0 || !giantSold) return;
    giantSold(data, valuePerLevel * static_cast<float>(Level()), plant);
}
