#include "game/crops/DropData.h"

#include <cmath>

#include "engine/core/CallbackList.h"
#include "engine/tasks/Waits.h"
#include "game/core/Registries.h"
#include "game/crops/CropField.h"
#include "game/crops/FieldStatistics.h"
#include "game/economy/Coin.h"
#include "game/save/PlayerData.h"
#include "game/stats/StatisticsRun.h"

using engine::BigInteger;

namespace {

constexpr float maxAmount = 100;
constexpr float maxDropCount = 10;
constexpr CalculateType calculateOrder[] = {CalculateType::Add, CalculateType::AddRatio,
                                            CalculateType::Multi};

// v·L of a modifier store, in single precision as designed.
float Contribution(const ModStore& mod) {
    return mod.def.valuePerLevel * static_cast<float>(mod.Level());
}

// Add, then AddRatio, then Multi, each in list order; an AddRatio contribution multiplies ratioBase(running).
template <typename RatioBase>
float CombineInOrder(const std::vector<ModStore*>& mods, float start, RatioBase ratioBase) {
    float value = start;
    for (CalculateType kind : calculateOrder) {
        for (const ModStore* mod : mods) {
            if (mod->def.calculateType != kind) continue;
            float contribution = Contribution(*mod);
            if (kind == CalculateType::Add) value = value + contribution;
            if (kind == CalculateType::AddRatio) value = value + contribution * ratioBase(value);
            if (kind == CalculateType::Multi) value = value * (1 + contribution);
        }
    }
    return value;
}

}  // namespace

DropData::DropData(const DropDataDef& def)
    : def(def),
      dropAmountShop(std::make_unique<ModStore>(def.dropAmountShop)),
      dropChanceShop(std::make_unique<ModStore>(def.dropChanceShop)),
      priceShop(std::make_unique<ModStore>(def.priceShop)) {}

void DropData::InitializeMods() {
    AmountMods.clear();
    SpeedMods.clear();
    PriceMods.clear();
    GiantChanceMods.clear();
    GiantPriceMods.clear();
    EventStores.clear();
    EmptyCaches();
}

void DropData::AddMods(ModStore* modStore) {
    switch (modStore->def.modType) {
        case ModStore::ModType::DropAmount:
            AmountMods.push_back(modStore);
            break;
        case ModStore::ModType::DropChance:
            SpeedMods.push_back(modStore);
            break;
        case ModStore::ModType::Price:
            PriceMods.push_back(modStore);
            break;
        case ModStore::ModType::GiantChance:
            GiantChanceMods.push_back(modStore);
            break;
        case ModStore::ModType::GiantPrice:
            GiantPriceMods.push_back(modStore);
            break;
        case ModStore::ModType::Event:
            if (auto* eventStore = dynamic_cast<EventStore*>(modStore)) EventStores.push_back(eventStore);
            break;
    }
    modStore->OnLevelUpdate.Add({this, &DropData::OnUpdateMods});
}

// The accumulator keeps its value: only the derived values change with a level.
void DropData::OnUpdateMods(std::int64_t) {
    EmptyCaches();
}

void DropData::EmptyCaches() {
    dropCountCache.reset();
    giantChanceCache.reset();
    priceCache.Empty();
}

float DropData::Amount() const {
    float value = CombineInOrder(AmountMods, def.baseAmount, [this](float) { return def.baseAmount; });
    return value < maxAmount ? value : maxAmount;
}

// AddRatio compounds on the running value here, unlike the yield.
float DropData::DropCount() {
    if (dropCountCache) return *dropCountCache;
    float value = CombineInOrder(SpeedMods, 1, [](float running) { return running; });
    float result = value < maxDropCount ? value : maxDropCount;  // NaN fails the test and reads as 10
    dropCountCache = result;
    return result;
}

BigInteger DropData::ComputePrice() const {
    return ComputePrice(AssumedLevel{});
}

BigInteger DropData::ComputePrice(AssumedLevel assumed) const {
    BigInteger price(def.basePrice);
    double multiplier = 1;
    for (CalculateType kind : calculateOrder) {
        for (const ModStore* mod : PriceMods) {
            if (mod->def.calculateType != kind) continue;
            float level = static_cast<float>(mod == assumed.store ? assumed.level : mod->Level());
            if (kind == CalculateType::Add) price += BigInteger::FromFloat(mod->def.valuePerLevel * level);
            if (kind == CalculateType::AddRatio) {
                price +=
                    BigInteger::FromFloat(mod->def.valuePerLevel * level * static_cast<float>(def.basePrice));
            }
            if (kind == CalculateType::Multi && level >= 1)
                multiplier *= std::pow(mod->def.valuePerLevel, level);
        }
    }
    return price * BigInteger::FromDouble(multiplier * 100) / 100;
}

BigInteger DropData::Price() {
    return priceCache.Get([this] { return ComputePrice(); });
}

// No division by 100 here: without giant price levels a giant plant is worth exactly 100 normal ones.
BigInteger DropData::GiantPrice() {
    return GiantPriceOf(Price());
}

BigInteger DropData::GiantPriceOf(const BigInteger& price) {
    float factor = 1;
    for (const ModStore* mod : GiantPriceMods) {
        float level = static_cast<float>(mod->Level());
        if (level != 0) factor = factor * std::pow(mod->def.valuePerLevel, level);
    }
    return price * BigInteger::FromFloat(factor * 100);
}

float DropData::GiantChance() {
    if (giantChanceCache) return *giantChanceCache;
    float chance = 0;
    for (const ModStore* mod : GiantChanceMods) chance = chance + Contribution(*mod);
    giantChanceCache = chance;
    return chance;
}

void DropData::DropCalculate(float time) {
    count = count + DropCount() * time;
    if (def.dropTime > count) return;
    count = 0;
    Drop();
}

bool DropData::IsDropping() const {
    const Coin* coin = Registries::Current().FindCoin(def.coinType);
    return dropAmountShop && dropAmountShop->IsUnlocked() && coin && coin->unlock;
}

void DropData::Drop() {
    if (!IsDropping()) return;
    const float amount = Amount();
    const float giantChance = GiantChance();
    if (CropField* field = CropField::Current()) field->DropPlants(*this, amount, giantChance);
}

void DropData::DropGiant(int amount) {
    if (!IsDropping()) return;
    if (CropField* field = CropField::Current()) field->DropPlants(*this, static_cast<float>(amount), 1);
}

// The plant's position is taken when the sale begins: by the time it lands (a scene reload) the plant may be
// gone, and then the sale completes without its text.
engine::Task<> DropData::Sell(engine::Handle<engine::GameObject> plant, bool isGiant) {
    if (CropField* field = CropField::Current()) field->PlantSold();
    engine::GameObject* object = plant.Get();
    const engine::Vector3 position = object ? object->transform().position() : engine::Vector3{};
    // The registry is rebuilt by a scene reload on the main loop, so the coin is looked up here, not on the
    // worker.
    Coin* coin = Registries::Current().FindCoin(def.coinType);
    if (!coin) co_return;
    co_await engine::SwitchToWorker();
    BigInteger amount = isGiant ? GiantPrice() : Price();
    // An applied credit ends on the main loop, and the rest of the sale with it; a refused one (a balance the
    // game never writes, below zero) ends on its worker, so the sale moves back by itself.
    if (!co_await coin->AddAmountTask(amount)) co_await engine::SwitchToMainLoop();
    PlayerData::AddFlagScore(def.id, 1);
    CountSale(amount);
    if (CropField* field = CropField::Current(); field && plant) field->ShowSale(*this, position, isGiant);
    if (!isGiant) co_return;
    StatisticsRun::Current().CountGiantSold();
    for (EventStore* store : EventStores) store->OnGiantSold(*this, position);
}

void DropData::CountSale(const BigInteger& amount) const {
    FieldStatistics& statistics = FieldStatistics::Current();
    ++statistics.salesCompleted;
    ++statistics.salesByCrop[def.id];
    statistics.saleIncome[def.coinType] += amount;
}

void DropData::CalculateOfflineEarning(int timeSecond) {
    if (!IsDropping()) return;
    AddOfflineEarning(OfflineEarningPerSecond(Price()) * timeSecond);
}

// The boost's two prices are computed here, on the main loop, apart from the cache that sales share.
void DropData::CalculateOfflineEarning(int boostedSeconds, int plainSeconds, const Store& boost) {
    if (!IsDropping()) return;
    const BigInteger boosted = OfflineEarningPerSecond(ComputePrice({&boost, 1}));
    const BigInteger plain = OfflineEarningPerSecond(ComputePrice({&boost, 0}));
    AddOfflineEarning(boosted * boostedSeconds + plain * plainSeconds);
}

// Fixed-point weights of 1000 and 100 keep the sum in integers; AddOfflineEarning takes them out again.
BigInteger DropData::OfflineEarningPerSecond(const BigInteger& price) {
    const float giantChance = GiantChance();
    BigInteger total = price * BigInteger::FromFloat((1 - giantChance) * 1000) +
                       GiantPriceOf(price) * BigInteger::FromFloat(giantChance * 1000);
    total *= BigInteger::FromFloat(Amount() * 100 / (def.dropTime / DropCount()));
    return total;
}

void DropData::AddOfflineEarning(BigInteger total) const {
    total /= 100000;
    if (Coin* coin = Registries::Current().FindCoin(def.coinType)) coin->temporaryAmount += total / 2;
}
