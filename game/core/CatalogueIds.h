#pragma once

#include <map>
#include <string>

#include "game/core/CatalogueJson.h"
#include "game/economy/CoinType.h"

// The names that must be unique across the whole catalogue. A store id is also the id of the flag that holds
// the store's level, so no two stores of any list may share one; a currency is looked up by its type; and the
// game manager drives exactly one store "AllModAd" (the ad price boost) among the stores it registers.
class CatalogueIds {
public:
    static constexpr std::string_view adStoreId = "AllModAd";

    explicit CatalogueIds(Problems& problems) : problems(problems) {}

    // `registered`: the store is in a list the game manager registers (crops' stores, shops, mods, upgrades).
    void AddStore(const std::string& id, const std::string& path, bool registered);
    void AddCoin(CoinType type, const std::string& path);
    // Reports at `path` when no registered store is the ad store.
    void CheckAdStore(const std::string& path);

private:
    Problems& problems;
    std::map<std::string, std::string, std::less<>> storePaths;  // id: path of its first use
    std::map<CoinType, std::string> coinPaths;
    bool hasAdStore = false;
};
