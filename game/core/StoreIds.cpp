#include "game/core/StoreIds.h"

#include <algorithm>
#include <string_view>

#include "game/core/Registries.h"
#include "game/core/RunRecords.h"
#include "game/crops/DropData.h"
#include "game/crops/Upgrade.h"
#include "game/economy/Store.h"

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool AppendCropStores(const std::string& id, NamedStores& named) {
    const auto& crops = Registries::Current().dropDatas;
    auto crop = crops.find(id);
    if (crop == crops.end()) return false;
    named.stores.push_back(crop->second->dropAmountShop.get());
    named.stores.push_back(crop->second->dropChanceShop.get());
    named.stores.push_back(crop->second->priceShop.get());
    return true;
}

void AppendUpgradeGroup(const Registries& registries, const std::string& id, NamedStores& named) {
    const auto& upgrades = registries.records->upgrades;
    auto group = std::find_if(upgrades.begin(), upgrades.end(),
                              [&id](const auto& upgrade) { return Contains(id, upgrade->TargetID()); });
    if (group == upgrades.end()) return;
    for (const auto& mod : (*group)->mods) named.stores.push_back(mod.get());
    for (const auto& event : (*group)->events) named.stores.push_back(event.get());
    named.namesUpgradeGroup = true;
}

void AppendStore(const Registries& registries, const std::string& id, NamedStores& named) {
    const auto& all = registries.stores;
    auto store =
        std::find_if(all.begin(), all.end(), [&id](const Store* each) { return each->def.id == id; });
    if (store != all.end()) named.stores.push_back(*store);
}

void AppendStoresOf(const std::string& id, NamedStores& named) {
    if (AppendCropStores(id, named)) return;
    const Registries& registries = Registries::Current();
    if (!registries.sceneRunning) return;
    if (Contains(id, "Upgrade")) {
        AppendUpgradeGroup(registries, id, named);
        return;
    }
    AppendStore(registries, id, named);
}

}  // namespace

NamedStores StoresNamedBy(const std::vector<std::string>& idList) {
    NamedStores named;
    for (const std::string& id : idList) AppendStoresOf(id, named);
    return named;
}
