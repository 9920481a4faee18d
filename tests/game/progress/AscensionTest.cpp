#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "InterfaceFixtures.h"
#include "KeptDefinitions.h"
#include "LastingHandlers.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "game/core/ActionRegistry.h"
#include "game/crops/ModStore.h"
#include "game/economy/Coin.h"
#include "game/progress/AscensionManager.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/sound/AudioManager.h"
#include "game/ui/PopupWindow.h"

namespace {

using engine::BigInteger;
using FlagValues = std::map<std::string, BigInteger>;

// The test catalogue with a store on each layer, the two unlockers and the Sun and Yellow currencies. No
// crop drops, so that nothing but the test earns.
class AscensionTest : public game::testing::GameSceneTest {
protected:
    AscensionTest() {
        catalogue->gameData.dropDatas[0].dropTime = 1e9f;
        AddCoin(CoinType::Yellow, "", AscensionType::Default);
        AddCoin(CoinType::Sun, "SunCoinUnlocker", AscensionType::Sun);
        AddStore("SunCoinUnlocker", AscensionType::Default, CoinType::Red);
        AddStore("EarthCoinUnlocker", AscensionType::Sun, CoinType::Sun);
        AddStore("SunStore", AscensionType::Sun, CoinType::Sun);
        AddStore("EarthStore", AscensionType::Earth, CoinType::Earth);
        AddStore("AchievedStore", AscensionType::Achieved, CoinType::Diamond);
    }

    void AddCoin(CoinType type, const std::string& unlockFlagID, AscensionType layer) {
        CoinDef& coin = catalogue->coins.emplace_back();
        coin.type = type;
        coin.unlockFlagID = unlockFlagID;
        coin.ascensionType = layer;
    }

    void AddStore(const std::string& id, AscensionType layer, CoinType coin) {
        StoreDef& store = catalogue->gameData.shops.emplace_back();
        store.id = id;
        store.ascensionType = layer;
        store.coinType = coin;
        store.costRule = CostRule::Growing(1, 0);
        store.maxLevel = 100;
    }

    void StartGame() {
        Start();
        Frames(2);
    }

    // Starts an ascension through its action and runs its frames until the reloaded scene has finished its
    // start routine.
    void AscendAndReload(const char* action) {
        ActionRegistry::Run({{action, {}}});
        WaitForReload();
    }
    void WaitForReload() {
        const int before = StartsCompleted();
        for (int frame = 0; frame < 20 && StartsCompleted() == before; ++frame) Frames(1);
        ASSERT_EQ(StartsCompleted(), before + 1);
    }
    int StartsCompleted() const { return log.Count(engine::Log::Level::Info, "load complete"); }

    static Store& StoreOf(const std::string& id) {
        for (Store* store : GameManager::instance()->Stores()) {
            if (store->def.id == id) return *store;
        }
        throw std::runtime_error("no store " + id);
    }
    static Coin& CoinOf(CoinType type) { return *GameManager::FindCoin(type); }
    static Flag& FlagOf(const std::string& id) { return *PlayerData::GetFlag(id); }
    static void SetTotal(CoinType type, const BigInteger& total) {
        PlayerData::SetFlag(std::string(CoinTypeName(type)) + "TotalAmount", total);
    }

    // Every flag whose value is not 0, by id.
    static FlagValues NonZeroFlags() {
        FlagValues values;
        const FlagList& flags = PlayerData::Current().flags;
        for (std::size_t index = 0; index < flags.size(); ++index) {
            const Flag& flag = flags.at(index);
            if (flag.Score() != 0) values[flag.id] = flag.Score();
        }
        return values;
    }

    // The balance of a coin in the save file as it is on disk now.
    BigInteger SavedAmount(CoinType type) {
        std::ifstream in(folder / "data.json");
        const auto save = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        for (const auto& coin : save.at("coinDatas")) {
            if (coin.at("type") == static_cast<int>(type))
                return *BigInteger::Parse(coin.at("amount").get<std::string>());
        }
        return -1;
    }

    engine::HeadlessAudio& Sounds() {
        return static_cast<engine::HeadlessAudio&>(engine.GetSystem<engine::AudioSystem>().backend());
    }

    engine::LogCapture log;
};

// The worked values of the Sun reward: Green 1000000, Yellow 50000 and Red 10000 earned give 400 + 45 + 1,
// through the modifiers listed, in whichever order they were registered.
TEST_F(AscensionTest, TheSunRewardWeighsTheEarningsThenAddsThenScalesByTheModifiers) {
    StartGame();
    SetTotal(CoinType::Green, 1000000);
    SetTotal(CoinType::Yellow, 50000);
    SetTotal(CoinType::Red, 10000);
    struct Mod {
        CalculateType kind;
        float value;
        std::int32_t level;
    };
    struct Case {
        const char* name;
        std::vector<Mod> mods;
        BigInteger reward;
    };
    const std::vector<Case> cases = {
        {"none", {}, 446},
        {"AddRatio 0.5 at level 2", {{CalculateType::AddRatio, 0.5f, 2}}, 892},
        {"Multi at level 0", {{CalculateType::Multi, 2, 0}}, 446},
        {"Multi 2 at level 3", {{CalculateType::Multi, 2, 3}}, 446 * 8},
        {"Multi before AddRatio", {{CalculateType::Multi, 2, 1}, {CalculateType::AddRatio, 1, 1}}, 446 * 4},
        {"Add before the factor", {{CalculateType::Multi, 2, 1}, {CalculateType::Add, 10, 3}}, 476 * 2},
        {"a negative level counts as 0", {{CalculateType::AddRatio, 1, -1}}, 446},
    };
    AscensionManager& manager = *AscensionManager::instance();
    game::testing::KeptDefinitions definitions;
    for (const Case& test : cases) {
        std::vector<std::unique_ptr<ModStore>> made;
        manager.sunMods.clear();
        for (const Mod& mod : test.mods) {
            ModStoreDef def;
            def.calculateType = mod.kind;
            def.valuePerLevel = mod.value;
            def.level = mod.level;
            made.push_back(definitions.Make<ModStore>(std::move(def)));
            manager.AddSunMod(*made.back());
        }
        EXPECT_EQ(manager.CalculateSunReward(), test.reward) << test.name;
    }
    manager.sunMods.clear();
}

// Each currency is divided on its own: totals just below 2500 Green, 1112 Yellow and 10000 Red add nothing;
// Black is not counted at all.
TEST_F(AscensionTest, SmallTotalsAndOtherCurrenciesAddNothingToTheSunReward) {
    StartGame();
    SetTotal(CoinType::Green, 2499);
    SetTotal(CoinType::Yellow, 1111);
    SetTotal(CoinType::Red, 9999);
    EXPECT_EQ(AscensionManager::instance()->CalculateSunReward(), 0);
    SetTotal(CoinType::Green, 2500);
    SetTotal(CoinType::Sun, BigInteger::Pow10(20));
    EXPECT_EQ(AscensionManager::instance()->CalculateSunReward(), 1);
}

// The "SUN" and "EARTH" stores of the catalogue register as they load and go into their rewards.
TEST_F(AscensionTest, TheEarthRewardIsOneThroughTheEarthModifiersOfTheCatalogue) {
    ModStoreDef& sunMod = catalogue->gameData.mods.emplace_back(
        game::testing::MakeModStore("SunRatio", ModStore::ModType::DropAmount, "SUN"));
    sunMod.calculateType = CalculateType::AddRatio;
    ModStoreDef& earthMod = catalogue->gameData.mods.emplace_back(
        game::testing::MakeModStore("EarthAdd", ModStore::ModType::DropAmount, "EARTH"));
    earthMod.calculateType = CalculateType::Add;
    earthMod.valuePerLevel = 1;
    earthMod.ascensionType = AscensionType::Earth;
    StartGame();
    ModStore& earthAdd = *RunRecords::Current().mods.back();
    AscensionManager& manager = *AscensionManager::instance();
    ASSERT_EQ(manager.sunMods.size(), 1u);
    EXPECT_EQ(manager.sunMods[0]->def.id, "SunRatio");
    ASSERT_EQ(manager.earthMods.size(), 1u);
    EXPECT_EQ(manager.CalculateEarthReward(), 1);
    earthAdd.SetLevel(2);
    EXPECT_EQ(manager.CalculateEarthReward(), 3);
}

// Before its unlocker is bought a popup refuses with sound 1; after, it shows the reward it will pay.
TEST_F(AscensionTest, TheAscensionPopupsRefuseUntilTheirUnlockerIsBoughtThenShowTheReward) {
    StartGame();
    AscensionManager& manager = *AscensionManager::instance();
    manager.sun = game::testing::PopupTemplate("PopupWindowSun");
    manager.earth = game::testing::PopupTemplate("PopupWindowEarth");
    SetTotal(CoinType::Green, 1000000);
    const std::string refusal = AudioManager::instance()->clips[1].name();
    for (const char* popup : {"AscensionPopupSun", "AscensionPopupEarth"}) {
        Sounds().Clear();
        ActionRegistry::Run({{popup, {}}});
        ASSERT_EQ(Sounds().plays().size(), 1u) << popup;
        EXPECT_EQ(Sounds().plays()[0].clip, refusal) << popup;
        EXPECT_EQ(PopupWindow::instance(), nullptr) << popup;
    }
    EXPECT_EQ(manager.sunReward, 0);

    StoreOf("SunCoinUnlocker").SetLevel(1);
    ActionRegistry::Run({{"AscensionPopupSun", {}}});
    ASSERT_NE(PopupWindow::instance(), nullptr);
    EXPECT_EQ(manager.sunReward, 400);
    EXPECT_EQ(PopupWindow::instance()->gameObject().FindChild("Text3")->GetComponent<engine::Text>()->text,
              ": <sprite=6>400");

    StoreOf("EarthCoinUnlocker").SetLevel(1);
    ActionRegistry::Run({{"AscensionPopupEarth", {}}});
    EXPECT_EQ(manager.earthReward, 1);
    EXPECT_EQ(PopupWindow::instance()->gameObject().name(), "PopupWindowEarth(Clone)");
    EXPECT_EQ(PopupWindow::instance()->gameObject().FindChild("Text3")->GetComponent<engine::Text>()->text,
              ": <sprite=7>1");
}

// What each reset leaves once the scene has reloaded and every store has read its level back.
TEST_F(AscensionTest, ASunThenAnEarthAscensionLeaveTheLayersTheirTablesSay) {
    StartGame();
    for (const char* id : {"SunCoinUnlocker", "EarthCoinUnlocker"}) StoreOf(id).SetLevel(1);
    StoreOf("CarrotAmount").SetLevel(4);
    StoreOf("SunStore").SetLevel(3);
    StoreOf("EarthStore").SetLevel(2);
    StoreOf("AchievedStore").SetLevel(5);
    CoinOf(CoinType::Green).AddAmount(5000);
    CoinOf(CoinType::Sun).AddAmount(7);
    CoinOf(CoinType::Earth).AddAmount(11);
    CoinOf(CoinType::Diamond).AddAmount(13);
    Frames(2);
    SetTotal(CoinType::Red, 100000);  // with the 5000 Green, a Sun reward of 10 + 2
    AscensionManager::instance()->AscensionPopupSun();
    AscendAndReload("AscensionStartSun");

    EXPECT_EQ(StoreOf("CarrotAmount").Level(), 0);
    EXPECT_EQ(StoreOf("SunCoinUnlocker").Level(), 0);
    EXPECT_EQ(StoreOf("SunStore").Level(), 3);
    EXPECT_EQ(StoreOf("EarthCoinUnlocker").Level(), 1);
    EXPECT_EQ(StoreOf("EarthStore").Level(), 2);
    EXPECT_EQ(StoreOf("AchievedStore").Level(), 0);
    EXPECT_EQ(CoinOf(CoinType::Red).Amount(), 1000);
    EXPECT_EQ(CoinOf(CoinType::Green).Amount(), 0);
    EXPECT_FALSE(CoinOf(CoinType::Green).Unlock());
    EXPECT_EQ(CoinOf(CoinType::Sun).Amount(), 7 + 12);
    EXPECT_EQ(CoinOf(CoinType::Earth).Amount(), 11);
    EXPECT_EQ(CoinOf(CoinType::Diamond).Amount(), 13);
    // Only the surviving layers' levels, the reward's total and the count of the ascension are not 0.
    EXPECT_EQ(NonZeroFlags(), (FlagValues{{"SunStore", 3},
                                          {"EarthCoinUnlocker", 1},
                                          {"EarthStore", 2},
                                          {"SunTotalAmount", 12},
                                          {"SunAscension", 1}}));
    EXPECT_EQ(FlagOf("CarrotAmount").SunScore(), 4);
    EXPECT_EQ(FlagOf("RedTotalAmount").SunScore(), 100000);
    EXPECT_EQ(FlagOf("SunAscension").AchievedScore(), 1);

    AscensionManager::instance()->AscensionPopupEarth();
    AscendAndReload("AscensionStartEarth");

    EXPECT_EQ(StoreOf("SunStore").Level(), 0);
    EXPECT_EQ(StoreOf("EarthCoinUnlocker").Level(), 0);
    EXPECT_EQ(StoreOf("EarthStore").Level(), 2);
    EXPECT_EQ(StoreOf("AchievedStore").Level(), 0);
    EXPECT_EQ(CoinOf(CoinType::Sun).Amount(), 0);
    EXPECT_EQ(CoinOf(CoinType::Earth).Amount(), 11 + 1);
    EXPECT_EQ(CoinOf(CoinType::Diamond).Amount(), 13);
    EXPECT_EQ(NonZeroFlags(),
              (FlagValues{{"EarthStore", 2}, {"EarthTotalAmount", 1}, {"EarthAscension", 1}}));
    EXPECT_EQ(FlagOf("SunStore").SunScore(), 0);
    EXPECT_EQ(FlagOf("CarrotAmount").SunScore(), 0);
    EXPECT_EQ(FlagOf("SunStore").EarthScore(), 3);
    EXPECT_EQ(FlagOf("CarrotAmount").EarthScore(), 4);
    EXPECT_EQ(FlagOf("SunAscension").AchievedScore(), 1);

    AscendAndReload("AscensionStartSun");
    EXPECT_EQ(FlagOf("EarthAscension").Score(), 0);
    EXPECT_EQ(FlagOf("EarthAscension").AchievedScore(), 1);
    EXPECT_EQ(FlagOf("SunAscension").Score(), 1);
    EXPECT_EQ(FlagOf("SunAscension").AchievedScore(), 2);
}

// The save of the ascension already holds the reward, so that a kill right after it loses nothing; one whose
// popup was never opened pays 0 and still resets.
TEST_F(AscensionTest, TheAscensionsSaveHoldsTheRewardItsPopupShowed) {
    StartGame();
    std::vector<BigInteger> savedSun;
    const auto keepSavedSun = [&] { savedSun.push_back(SavedAmount(CoinType::Sun)); };
    GameManager::Save().Add(engine::Callback<>::Keyed(this, 1, keepSavedSun));
    SetTotal(CoinType::Red, 5000000);
    AscensionManager::instance()->AscensionPopupSun();
    SetTotal(CoinType::Red, 9000000);  // earned after the popup opened: not paid
    ActionRegistry::Run({{"AscensionStartSun", {}}});
    Frames(1);
    ASSERT_FALSE(savedSun.empty());
    EXPECT_EQ(savedSun.front(), 500);
    WaitForReload();
    savedSun.clear();
    SetTotal(CoinType::Red, 5000000);
    AscendAndReload("AscensionStartSun");  // this scene's popup was never opened
    ASSERT_FALSE(savedSun.empty());
    EXPECT_EQ(savedSun.front(), 500);
    EXPECT_EQ(CoinOf(CoinType::Sun).Amount(), 500);
    EXPECT_EQ(FlagOf("SunAscension").AchievedScore(), 2);
    GameManager::Save().Remove(engine::Callback<>::Keyed(this, 1, keepSavedSun));
}

// A purchase of many levels under way when the ascension starts ends first, in the old run, and the reset
// then clears what it bought; none starts while the ascension runs.
TEST_F(AscensionTest, APurchaseUnderWayEndsBeforeTheResetAndNoneStartsDuringIt) {
    ModStoreDef& amount = catalogue->gameData.dropDatas[0].dropAmountShop;
    amount.coinType = CoinType::Diamond;
    amount.costRule = CostRule::Growing(1, 0);
    amount.maxLevel = 100000;
    StartGame();
    Store& store = StoreOf("CarrotAmount");
    CoinOf(CoinType::Diamond).AddAmount(BigInteger::Pow10(6));
    Frames(2);
    store.LevelUpToMax().Forget();
    Frames(3);
    ASSERT_GT(store.Level(), 0);
    ActionRegistry::Run({{"AscensionStartSun", {}}});
    bool started = true;
    [](Store& bought,
       bool& result) -> engine::Task<> { result = co_await bought.LevelUpToMax(); }(store, started).Forget();
    EXPECT_FALSE(started);
    for (int frame = 0; frame < 2000 && StartsCompleted() == 1; ++frame) Frames(1);
    ASSERT_EQ(StartsCompleted(), 2);
    EXPECT_EQ(StoreOf("CarrotAmount").Level(), 0);
    EXPECT_EQ(CoinOf(CoinType::Diamond).Amount(), BigInteger::Pow10(6) - 1000);
}

// While a confirmed Sun ascension waits for a purchase under way, its unlocker counts as spent: the popups
// refuse with the refusal sound, and a second confirm of either ascension starts nothing. One reward is paid
// and one ascension counted.
TEST_F(AscensionTest, AConfirmedAscensionIsTheOnlyOneOfItsSceneAndItsPopupsRefuseUntilTheReload) {
    ModStoreDef& amount = catalogue->gameData.dropDatas[0].dropAmountShop;
    amount.coinType = CoinType::Diamond;
    amount.maxLevel = 100000;
    StartGame();
    AscensionManager& manager = *AscensionManager::instance();
    manager.sun = game::testing::PopupTemplate("PopupWindowSun");
    manager.earth = game::testing::PopupTemplate("PopupWindowEarth");
    for (const char* id : {"SunCoinUnlocker", "EarthCoinUnlocker"}) StoreOf(id).SetLevel(1);
    Store& store = StoreOf("CarrotAmount");
    CoinOf(CoinType::Diamond).AddAmount(BigInteger::Pow10(6));
    CoinOf(CoinType::Sun).AddAmount(100);
    Frames(2);
    SetTotal(CoinType::Red, 5000000);
    ActionRegistry::Run({{"AscensionPopupSun", {}}});
    store.LevelUpToMax().Forget();
    Frames(2);
    ActionRegistry::Run({{"AscensionStartSun", {}}});
    const PopupWindow* shown = PopupWindow::instance();
    const std::string refusal = AudioManager::instance()->clips[1].name();
    for (const char* action :
         {"AscensionPopupSun", "AscensionPopupEarth", "AscensionStartSun", "AscensionStartEarth"}) {
        Sounds().Clear();
        ActionRegistry::Run({{action, {}}});
        ASSERT_EQ(Sounds().plays().size(), 1u) << action;
        EXPECT_EQ(Sounds().plays()[0].clip, refusal) << action;
        EXPECT_EQ(PopupWindow::instance(), shown) << action;
    }
    for (int frame = 0; frame < 2000 && StartsCompleted() == 1; ++frame) Frames(1);
    ASSERT_EQ(StartsCompleted(), 2);
    EXPECT_EQ(FlagOf("SunAscension").AchievedScore(), 1);
    EXPECT_EQ(FlagOf("EarthAscension").AchievedScore(), 0);
    EXPECT_EQ(CoinOf(CoinType::Sun).Amount(), 100 + 500) << "one reward";
    ActionRegistry::Run({{"AscensionStartSun", {}}});
    EXPECT_EQ(FlagOf("SunAscension").AchievedScore(), 2) << "the reloaded scene ascends again";
}

// Every component of the old scene took its handlers with it: the lists of the game manager, of the coins
// and of the stores hold as many after ten ascensions as at the first start.
TEST_F(AscensionTest, TenAscensionsLeaveTheCallbackListsAsTheFirstStartMadeThem) {
    const auto handlers = [] {
        std::map<std::string, int> counts = game::testing::LastingHandlers();
        counts["Save"] = GameManager::Save().Count();
        counts["Load"] = GameManager::Load().Count();
        counts["Loaded"] = GameManager::Loaded().Count();
        counts["UIUpdate"] = GameManager::UIUpdate().Count();
        counts["OnInitialize"] = GameManager::OnInitialize().Count();
        const FlagList& flags = PlayerData::Current().flags;
        for (std::size_t index = 0; index < flags.size(); ++index) {
            const Flag& flag = flags.at(index);
            if (flag.Update.Count() > 0) counts["flag " + flag.id] += flag.Update.Count();
        }
        return counts;
    };
    StartGame();
    const auto first = handlers();
    for (int ascension = 0; ascension < 10; ++ascension)
        AscendAndReload(ascension % 2 == 0 ? "AscensionStartSun" : "AscensionStartEarth");
    EXPECT_EQ(handlers(), first);
}

}  // namespace
