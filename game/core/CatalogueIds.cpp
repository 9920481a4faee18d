/*
 * Remembers the path where each store id and coin type was first used, so that a repeat is
 * reported together with that place. CheckAdStore only reads a flag set by AddStore, so it must
 * come after the last store is added.
 */
#include "game/core/CatalogueIds.h"

void CatalogueIds::AddStore(const std::string& id, const std::string& path, bool registered) {
    // An existing entry is left alone, so a third use also points to the first.
    auto [first, added] = storePaths.try_emplace(id, path);
    if (!added) {
        problems.push_back({path, "store id \"" + id + "\" is already used at " + first->second});
        return;
    }
    if (registered && id == adStoreId) hasAdStore = true;
}

void CatalogueIds::AddCoin(CoinType type, const std::string& path) {
    auto [first, added] = coinPaths.try_emplace(type, path);
    if (added) return;
    problems.push_back({path, "coin type \"" + std::string(CoinTypeName(type)) + "\" is already listed at " +
                                  first->second});
}

void CatalogueIds::CheckAdStore(const std::string& path) {
    if (hasAdStore) return;
    problems.push_back({path, "needs a store \"" + std::string(adStoreId) +
                                  "\" (the ad price boost) in dropDatas, shops, mods or upgrades"});
}
