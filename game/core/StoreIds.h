#pragma once

#include <string>
#include <vector>

class Store;

// The stores a list of ids names, as a shop's coin tab and the automation's Sun group list them.
struct NamedStores {
    std::vector<Store*> stores;      // in the order of the ids
    bool namesUpgradeGroup = false;  // some id named an upgrade group
};

// Walks the ids in order. An id names a crop kind of the game manager (its amount, chance and price stores),
// else, when it contains "Upgrade", the first upgrade group of the catalogue whose target it contains (the
// group's modifiers, then its event stores), else the first store of the game manager with that id. An id
// that names nothing adds nothing; without a game manager only crop kinds are found.
NamedStores StoresNamedBy(const std::vector<std::string>& idList);
