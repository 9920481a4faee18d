#include "game/crops/Upgrade.h"

Upgrade::Upgrade(const UpgradeDef& def) : def(def) {
    for (const ModStoreDef& mod : def.mods) mods.push_back(std::make_unique<ModStore>(mod));
    for (const EventStoreDef& event : def.events) events.push_back(std::make_unique<EventStore>(event));
}
