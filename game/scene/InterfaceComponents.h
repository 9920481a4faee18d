#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CatalogueJson.h"
#include "game/economy/CoinType.h"
#include "game/scene/InterfaceLayout.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The components a node of the layout may carry, each with the fields designers set on it: one table, one
// small reader per field. A reader checks the value where it can (types, ranges, names of the catalogue) and
// keeps what the builder applies; paths and template names it records for the checks of the whole layout.
// "type" names the component, so a component's own `type` field (a coin type) is written "coinType".

// The ids of the catalogue that layout fields name.
class CatalogueNames {
public:
    explicit CatalogueNames(const Catalogue& catalogue);

    bool HasCoin(CoinType type) const { return coins.contains(type); }
    // What a coin tab may list: a crop, an upgrade group (an id containing its target), or a store.
    bool IsTabId(std::string_view id) const;
    // What a screen tab may unlock on: a crop's sold count, a store's level or a coin's total amount.
    bool IsUnlockFlag(std::string_view id) const;

private:
    std::set<CoinType> coins;
    std::set<std::string, std::less<>> crops;
    std::set<std::string, std::less<>> stores;
    std::vector<std::string> upgradeTargets;
};

// What the readers share while a layout is read.
struct LayoutReading {
    Problems& problems;
    const CatalogueNames& names;
};

struct ComponentField {
    using Read = std::function<void(const Json& value, const std::string& path, LayoutReading& reading,
                                    LayoutComponent& component)>;
    std::string_view name;
    Read read;
};

struct ComponentType {
    std::string_view name;  // as the layout writes it: "ShopUI"
    engine::Component& (*add)(engine::GameObject& object);
    std::vector<ComponentField> fields;
    std::string_view base = {};  // the type it is a kind of, so it serves where that one is asked for

    // Whether it serves where a component of type `kind` is asked for.
    bool Is(std::string_view kind) const { return name == kind || (!base.empty() && base == kind); }
};

// The component type of that name; nullptr for an unknown one.
const ComponentType* FindComponentType(std::string_view name);
