#include "game/core/CatalogueReader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/BigInteger.h"
#include "game/core/CatalogueActions.h"
#include "game/core/CatalogueFields.h"
#include "game/core/CatalogueIds.h"

namespace {

using engine::BigInteger;

constexpr EnumNames<CoinType> coinTypes{"coin type", ParseCoinType, CoinTypeName};
constexpr EnumNames<AscensionType> ascensionTypes{"ascension type", ParseAscensionType, AscensionTypeName};
constexpr EnumNames<StoreType> storeTypes{"store type", ParseStoreType, StoreTypeName};
constexpr EnumNames<ModStoreDef::ModType> modTypes{"mod type", ParseModType, ModTypeName};
constexpr EnumNames<CalculateType> calculateTypes{"calculate type", ParseCalculateType, CalculateTypeName};

// Thresholds grow by a factor each tier; more tiers than this would only stall the load.
constexpr std::int32_t maxGeneratedTiers = 1000;

// The action by which achievement tiers pay the diamonds the list shows.
constexpr std::string_view diamondReward = "GetDiamond";

// The game manager registers the stores of crops, shops, mods and upgrades; the catalogue's own eventStores
// list is never read at run time.
enum class StoreScope { Registered, CatalogueOnly };

class RecordReader {
public:
    // Both initialisers take the parameter, so the id checks report into the same list as the
    // field checks and the two kinds of problem come out interleaved.
    explicit RecordReader(Problems& problems) : problems(problems), ids(problems) {}

    std::unique_ptr<Catalogue> Read(const Json& document);

private:
    template <typename Item, typename ReadItem>
    void BindList(FieldReader& fields, std::string_view name, std::vector<Item>& target, ReadItem readItem) {
        fields.Bind(name, [this, &target, readItem](const Json& value, const std::string& path) {
            ReadList(value, path, problems, [&](const Json& item, const std::string& itemPath) {
                target.push_back(readItem(item, itemPath));
            });
        });
    }
    template <typename Item, typename Result>
    void BindList(FieldReader& fields, std::string_view name, std::vector<Item>& target,
                  Result (RecordReader::*read)(const Json&, const std::string&)) {
        BindList(fields, name, target, [this, read](const Json& value, const std::string& path) {
            return (this->*read)(value, path);
        });
    }
    void BindActions(FieldReader& fields, std::string_view name, ActionList& target);
    void BindStore(FieldReader& fields, StoreDef& store, StoreScope scope);
    void BindModStore(FieldReader& fields, ModStoreDef& store, StoreScope scope, bool isEventStore);
    void CheckCost(const FieldReader& fields, const CostRule& cost, const std::string& path);

    void ReadGameData(const Json& value, const std::string& path, GameData& data);
    void ReadScene(const Json& value, const std::string& path, SceneValues& scene);
    void ReadFlagThreshold(const Json& value, const std::string& path, FlagThreshold& threshold);
    CoinDef ReadCoin(const Json& value, const std::string& path);
    StoreDef ReadShop(const Json& value, const std::string& path);
    ModStoreDef ReadModStore(const Json& value, const std::string& path);
    EventStoreDef ReadEventStore(StoreScope scope, const Json& value, const std::string& path);
    DropDataDef ReadDropData(const Json& value, const std::string& path);
    UpgradeDef ReadUpgrade(const Json& value, const std::string& path);
    std::unique_ptr<Achievement> ReadAchievement(const Json& value, const std::string& path);
    Achieve ReadAchieve(const Json& value, const std::string& path);
    void GenerateTiers(Achievement& achievement, const std::string& path);
    void CheckDiamondRewards(const ActionList& reward, const std::string& path, std::int32_t amount);
    void CheckAchievementRewards(const FieldReader& fields, const Achievement& achievement,
                                 const std::string& path);

    Problems& problems;
    // Coin types and store ids from all lists meet here, which lets an id in one list be compared
    // with those in another.
    CatalogueIds ids;
};

std::unique_ptr<Catalogue> RecordReader::Read(const Json& document) {
    auto catalogue = std::make_unique<Catalogue>();
    FieldReader fields(problems);
    BindList(fields, "coins", catalogue->coins, &RecordReader::ReadCoin);
    fields.Bind("gameData", [&](const Json& value, const std::string& path) {
        ReadGameData(value, path, catalogue->gameData);
    });
    fields.Bind("scene", [&](const Json& value, const std::string& path) {
        ReadScene(value, path, catalogue->scene);
    });
    // The ad store may stand in any of several lists, so its check waits until the whole document
    // has been read. The empty path is the root, which adds nothing in front of the field names.
    fields.Read(document, "", [&] { ids.CheckAdStore("gameData"); });
    return catalogue;
}

void RecordReader::ReadGameData(const Json& value, const std::string& path, GameData& data) {
    FieldReader fields(problems);
    BindList(fields, "dropDatas", data.dropDatas, &RecordReader::ReadDropData);
    BindList(fields, "shops", data.shops, &RecordReader::ReadShop);
    BindList(fields, "mods", data.mods, &RecordReader::ReadModStore);
    BindList(fields, "achievements", data.achievements, &RecordReader::ReadAchievement);
    BindActions(fields, "defaultReward", data.defaultReward);
    fields.IntegerList("amount", data.amount);
    BindList(fields, "upgrades", data.upgrades, &RecordReader::ReadUpgrade);
    // These records are read and checked like other event stores, but their ids are handed over as
    // not registered: ShopStores leaves this list out, so a store found only here cannot serve the
    // game.
    BindList(fields, "eventStores", data.eventStores, [this](const Json& value, const std::string& path) {
        return ReadEventStore(StoreScope::CatalogueOnly, value, path);
    });
    fields.Read(value, path);
}

// Only values that would break the scene are refused: a body without mass, a wall or a camera of no size.
void RecordReader::ReadScene(const Json& value, const std::string& path, SceneValues& scene) {
    FieldReader fields(problems);
    fields.Integer("maxDrops", scene.maxDrops, 1);
    fields.Number("plantMass", scene.plantMass, Lowest::AboveZero);
    fields.Number("plantLinearDrag", scene.plantLinearDrag, Lowest::Zero);
    fields.Number("plantAngularDrag", scene.plantAngularDrag, Lowest::Zero);
    fields.Number("plantGravityScale", scene.plantGravityScale);
    fields.Number("fieldHalfWidth", scene.fieldHalfWidth, Lowest::AboveZero);
    fields.Number("fieldHalfHeight", scene.fieldHalfHeight, Lowest::AboveZero);
    fields.Number("collectorRadius", scene.collectorRadius, Lowest::AboveZero);
    fields.Number("collectorSpeed", scene.collectorSpeed, Lowest::Zero);
    fields.Number("collectorPointOffset", scene.collectorPointOffset);
    fields.Number("defaultRadius", scene.defaultRadius, Lowest::AboveZero);
    fields.Bind("restoreFlag", [this, &scene](const Json& flagValue, const std::string& flagPath) {
        ReadFlagThreshold(flagValue, flagPath, scene.restoreFlag);
    });
    BindList(fields, "automationUnlocks", scene.automationUnlocks,
             [this](const Json& flagValue, const std::string& flagPath) {
                 FlagThreshold threshold;
                 ReadFlagThreshold(flagValue, flagPath, threshold);
                 return threshold;
             });
    fields.Number("cameraOrthographicSize", scene.cameraOrthographicSize, Lowest::AboveZero);
    fields.Number("cropPixelsPerUnit", scene.cropPixelsPerUnit, Lowest::AboveZero);
    fields.Number("cropMinimumDrawnWidth", scene.cropMinimumDrawnWidth, Lowest::Zero);
    fields.Read(value, path, [&] {
        if (scene.automationUnlocks.size() <= SceneValues::automationGroups) return;
        problems.push_back(
            {FieldPath(path, "automationUnlocks"), "has one entry per automation group, at most 8"});
    });
}

// An empty id is never reached, so its score does not matter; a set one is compared with the score.
void RecordReader::ReadFlagThreshold(const Json& value, const std::string& path, FlagThreshold& threshold) {
    FieldReader fields(problems);
    fields.Text("id", threshold.id);
    fields.Text("score", threshold.score);
    fields.Name("type", threshold.type, ascensionTypes);
    fields.Read(value, path, [&] {
        // The order matters: a threshold without an id passes whatever its score, and a score
        // already reported for its type is not reported twice. What remains must parse, so id "a"
        // with score "12x" is a problem, and with "12" it is not.
        if (threshold.id.empty() || fields.Reported("score") || BigInteger::Parse(threshold.score)) return;
        problems.push_back({FieldPath(path, "score"), "must be a decimal integer when id is set"});
    });
}

CoinDef RecordReader::ReadCoin(const Json& value, const std::string& path) {
    CoinDef coin;
    FieldReader fields(problems);
    fields.Bind("type", [this, &coin](const Json& typeValue, const std::string& typePath) {
        auto type = ReadName(typeValue, typePath, problems, coinTypes);
        if (!type) return;
        coin.type = *type;
        ids.AddCoin(*type, typePath);
    });
    fields.Text("icon", coin.icon);
    fields.Name("ascensionType", coin.ascensionType, ascensionTypes);
    fields.Text("unlockFlagID", coin.unlockFlagID);
    fields.Boolean("unlock", coin.unlock);
    fields.Require({"type"});
    fields.Read(value, path);
    return coin;
}

// The list read replaces what `target` held, unlike BindList, which appends. `target` is kept by
// reference until the fields are read.
void RecordReader::BindActions(FieldReader& fields, std::string_view name, ActionList& target) {
    fields.Bind(name, [this, &target](const Json& value, const std::string& path) {
        target = ReadActionList(value, path, problems);
    });
}

void RecordReader::BindStore(FieldReader& fields, StoreDef& store, StoreScope scope) {
    fields.Bind("id", [this, &store, scope](const Json& value, const std::string& path) {
        auto id = ReadText(value, path, problems);
        if (!id) return;
        store.id = *id;
        if (id->empty()) {
            problems.push_back({path, "must not be empty"});
            return;
        }
        ids.AddStore(*id, path, scope == StoreScope::Registered);
    });
    fields.Text("name", store.name);
    fields.Name("ascensionType", store.ascensionType, ascensionTypes);
    fields.Name("type", store.type, storeTypes);
    fields.Text("description", store.description);
    fields.Number("valuePerLevel", store.valuePerLevel);
    fields.Name("coinType", store.coinType, coinTypes);
    fields.Integer("baseCost", store.costRule.baseCost);
    fields.Number("costMultiplier", store.costRule.costMultiplier);
    fields.Number("costMultiplierDouble", store.costRule.costMultiplierDouble);
    fields.Text("bigIntegerBaseCost", store.costRule.bigIntegerBaseCost);
    fields.Integer("maxLevel", store.maxLevel);
    fields.Text("icon", store.icon);
    fields.Text("unlockFlagID", store.unlockFlagID);
    fields.Integer("unlockFlagScore", store.unlockFlagScore);
    fields.Integer("level", store.level);
    fields.Boolean("unlock", store.unlock);
    fields.Require({"id"});
}

void RecordReader::BindModStore(FieldReader& fields, ModStoreDef& store, StoreScope scope,
                                bool isEventStore) {
    BindStore(fields, store, scope);
    fields.Text("target", store.target);
    fields.Bind("modType", [this, &store, isEventStore](const Json& value, const std::string& path) {
        auto type = ReadName(value, path, problems, modTypes);
        if (!type) return;
        if (*type == ModStoreDef::ModType::Event && !isEventStore) {
            problems.push_back({path, "\"Event\" is only for event stores (upgrades[].events, eventStores)"});
            return;
        }
        store.modType = *type;
    });
    fields.Name("calculateType", store.calculateType, calculateTypes);
}

// -999 is the marker for "use the other field"; any other negative base is a typo.
void RecordReader::CheckCost(const FieldReader& fields, const CostRule& cost, const std::string& path) {
    // After a problem with either field the record holds a default and not the document's value,
    // so judging the pair would add a misleading second problem.
    if (fields.Reported("baseCost") || fields.Reported("bigIntegerBaseCost")) return;
    // With baseCost -999 and bigIntegerBaseCost "5000000000" the cost passes. With baseCost 10 the
    // text is not looked at, and with -5 the negative check below reports baseCost.
    if (cost.baseCost == CostRule::useBigIntegerBase) {
        if (BigInteger::Parse(cost.bigIntegerBaseCost)) return;
        problems.push_back(
            {FieldPath(path, "bigIntegerBaseCost"), "must be a decimal integer when baseCost is -999"});
        return;
    }
    if (cost.baseCost < 0) {
        problems.push_back(
            {FieldPath(path, "baseCost"), "must be 0 or more, or -999 to use bigIntegerBaseCost"});
    }
}

StoreDef RecordReader::ReadShop(const Json& value, const std::string& path) {
    StoreDef store;
    FieldReader fields(problems);
    BindStore(fields, store, StoreScope::Registered);
    fields.Read(value, path, [&] { CheckCost(fields, store.costRule, path); });
    return store;
}

ModStoreDef RecordReader::ReadModStore(const Json& value, const std::string& path) {
    ModStoreDef store;
    FieldReader fields(problems);
    BindModStore(fields, store, StoreScope::Registered, false);
    fields.Read(value, path, [&] { CheckCost(fields, store.costRule, path); });
    return store;
}

EventStoreDef RecordReader::ReadEventStore(StoreScope scope, const Json& value, const std::string& path) {
    EventStoreDef store;
    FieldReader fields(problems);
    BindModStore(fields, store, scope, true);
    BindActions(fields, "purchased", store.purchased);
    fields.Text("eventObject", store.eventObject);
    fields.Integer("eventType", store.eventType);
    fields.Read(value, path, [&] { CheckCost(fields, store.costRule, path); });
    return store;
}

DropDataDef RecordReader::ReadDropData(const Json& value, const std::string& path) {
    DropDataDef crop;
    FieldReader fields(problems);
    // A repeated crop id is allowed: the game registers the first crop of an id and ignores the later ones.
    fields.Bind("id", [this, &crop](const Json& idValue, const std::string& idPath) {
        auto id = ReadText(idValue, idPath, problems);
        if (!id) return;
        crop.id = *id;
        if (id->empty()) problems.push_back({idPath, "must not be empty"});
    });
    fields.Text("name", crop.name);
    fields.Name("coinType", crop.coinType, coinTypes);
    fields.Integer("basePrice", crop.basePrice);
    fields.TextList("sprites", crop.sprites);
    for (auto [name, shop] :
         {std::pair{"dropAmountShop", &crop.dropAmountShop},
          std::pair{"dropChanceShop", &crop.dropChanceShop}, std::pair{"priceShop", &crop.priceShop}}) {
        fields.Bind(name, [this, target = shop](const Json& v, const std::string& p) {
            *target = ReadModStore(v, p);
        });
    }
    fields.Number("baseAmount", crop.baseAmount);
    fields.Number("dropTime", crop.dropTime, Lowest::AboveZero);
    fields.Require({"id", "dropAmountShop", "dropChanceShop", "priceShop"});
    fields.Read(value, path);
    return crop;
}

UpgradeDef RecordReader::ReadUpgrade(const Json& value, const std::string& path) {
    UpgradeDef upgrade;
    FieldReader fields(problems);
    fields.Text("targetID", upgrade.targetID);
    BindList(fields, "mods", upgrade.mods, &RecordReader::ReadModStore);
    BindList(fields, "events", upgrade.events, [this](const Json& value, const std::string& path) {
        return ReadEventStore(StoreScope::Registered, value, path);
    });
    fields.Read(value, path);
    return upgrade;
}

std::unique_ptr<Achievement> RecordReader::ReadAchievement(const Json& value, const std::string& path) {
    auto achievement = std::make_unique<Achievement>();
    FieldReader fields(problems);
    fields.Text("title", achievement->title);
    fields.Text("icon", achievement->icon);
    fields.Text("flagID", achievement->flagID);
    BindList(fields, "achieve", achievement->achieve, &RecordReader::ReadAchieve);
    fields.Integer("defaultAchieveScore", achievement->defaultAchieveScore);
    fields.Integer("achieveFrequency", achievement->achieveFrequency);
    fields.Integer("achieveTimes", achievement->achieveTimes);
    BindActions(fields, "defaultReward", achievement->defaultReward);
    fields.Integer("rewardAmount", achievement->rewardAmount);
    fields.Read(value, path, [&] {
        // Runs before any tiers are generated, so a wrong defaultReward is reported once and not
        // again for each copy. Tiers given in the document are kept, and the generator is not run
        // over them.
        CheckAchievementRewards(fields, *achievement, path);
        if (!fields.Has("achieve")) GenerateTiers(*achievement, FieldPath(path, "achieveTimes"));
    });
    return achievement;
}

// The score stays text, and the parsed number is used only to accept or refuse it, so scores
// beyond 64 bits are kept exactly. A refused score leaves the default in a tier that is still
// returned.
Achieve RecordReader::ReadAchieve(const Json& value, const std::string& path) {
    Achieve tier;
    FieldReader fields(problems);
    fields.Bind("achieveScore", [this, &tier](const Json& scoreValue, const std::string& scorePath) {
        auto score = ReadText(scoreValue, scorePath, problems);
        if (!score) return;
        if (!BigInteger::Parse(*score)) {
            problems.push_back({scorePath, "must be a decimal integer"});
            return;
        }
        tier.achieveScore = *score;
    });
    BindActions(fields, "reward", tier.reward);
    fields.Require({"achieveScore"});
    fields.Read(value, path);
    return tier;
}

// The generator itself is the achievement's; here only its size is checked.
void RecordReader::GenerateTiers(Achievement& achievement, const std::string& path) {
    // Zero or less asks for no tiers and is no problem. 1000 is the largest count accepted; 1001
    // is reported and nothing is generated, not even the first 1000.
    if (achievement.achieveTimes <= 0) return;
    if (achievement.achieveTimes > maxGeneratedTiers) {
        problems.push_back(
            {path, "must be at most " + std::to_string(maxGeneratedTiers) + " to generate tiers"});
        return;
    }
    // Works from the achievement's own fields, so it may only be called once all of them have been
    // read.
    achievement.CreateAchieveListOnEditor();
}

// The list shows the reward amount beside the diamond of every claim, so a diamond reward pays that much.
void RecordReader::CheckDiamondRewards(const ActionList& reward, const std::string& path,
                                       std::int32_t amount) {
    for (std::size_t i = 0; i < reward.size(); ++i) {
        const ActionCall& call = reward[i];
        // Null when the argument is not an integer; such a call is passed over here.
        const auto* paid = std::get_if<std::int64_t>(&call.arg);
        // With an amount of 5, GetDiamond with 5 passes and with 3 is reported at that action's
        // arg. The comparison is made in 64 bits, so a huge argument cannot match by being cut
        // short.
        if (call.call != diamondReward || !paid || *paid == amount) continue;
        problems.push_back({FieldPath(ItemPath(path, i), "arg"),
                            "must be the achievement's rewardAmount, " + std::to_string(amount)});
    }
}

// Generated tiers copy defaultReward, so only given tiers are checked one by one.
void RecordReader::CheckAchievementRewards(const FieldReader& fields, const Achievement& achievement,
                                           const std::string& path) {
    // Without a usable rewardAmount there is nothing to compare with, and each diamond reward
    // would be reported for a fault that lies elsewhere.
    if (fields.Reported("rewardAmount")) return;
    const std::int32_t amount = achievement.GetRewardAmount();
    CheckDiamondRewards(achievement.defaultReward, FieldPath(path, "defaultReward"), amount);
    if (!fields.Has("achieve")) return;
    const std::string tiers = FieldPath(path, "achieve");
    for (std::size_t i = 0; i < achievement.achieve.size(); ++i) {
        // The tier's index and the action's index both go into the path, so a problem points at
        // one action of one tier.
        CheckDiamondRewards(achievement.achieve[i].reward, FieldPath(ItemPath(tiers, i), "reward"), amount);
    }
}

}  // namespace

// A fresh reader for each call starts with no ids, so calls do not affect each other. The result
// is not null even when problems were found, so the caller must look at `problems` before using
// it.
std::unique_ptr<Catalogue> ReadCatalogue(const Json& document, Problems& problems) {
    return RecordReader(problems).Read(document);
}
