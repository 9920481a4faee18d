#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "GameSceneTest.h"
#include "KeptDefinitions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Log.h"
#include "engine/ui/Interface.h"
#include "game/crops/CoinPopup.h"
#include "game/crops/Collector.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/crops/PlayerController.h"
#include "game/crops/Upgrade.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"
#include "game/save/PlayerData.h"
#include "game/services/EventObject.h"
#include "game/settings/SettingsRun.h"
#include "game/sound/AudioManager.h"

namespace {

class HarvestTest : public game::testing::GameSceneTest {
protected:
    HarvestTest() {
        catalogue->gameData.dropDatas[0].dropTime = 1e9f;
        // A crop of another coin, for the sale texts; its coin stays locked, so it never drops.
        DropDataDef& cabbage = catalogue->gameData.dropDatas.emplace_back(game::testing::MakeCrop("Cabbage"));
        cabbage.coinType = CoinType::Green;
        cabbage.dropTime = 1e9f;
        Start();
        Frames(2);
        collector = engine.scene().Find("Collector")->GetComponent<Collector>();
        collector->SetEnabled(false);
    }

    // A plant is tossed in a random direction when it drops: it is put in place once the toss has died
    // down, so that it lies there whatever the random source has drawn before.
    Plant& PlantAt(engine::Vector2 at) {
        Plant::Create(*RunRecords::Current().dropDatas[0], 1, 0);
        engine::GameObject* drops = engine.scene().Find("Drops");
        Plant& plant = *drops->GetChild(drops->childCount() - 1).GetComponent<Plant>();
        Frames(4 * 60);
        plant.rigidbody->SetPosition(at);
        return plant;
    }
    // Holds a finger on a world point for the next frames.
    void Touch(engine::Vector2 at, int frames) {
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({at.x, at.y, 0});
        platform.HoldTouch({screen.x, screen.y}, engine::Time::frameCount() + 1,
                           engine::Time::frameCount() + frames);
    }
    ModStore& RadiusStore(CalculateType calculate, float valuePerLevel, std::int32_t level) {
        ModStoreDef store = game::testing::MakeModStore("Radius" + std::to_string(radiusStores.size()),
                                                        ModStore::ModType::Price, "TouchRadius");
        store.calculateType = calculate;
        store.valuePerLevel = valuePerLevel;
        store.level = level;
        radiusStores.push_back(definitions.Make<ModStore>(std::move(store)));
        PlayerController::instance()->AddRadiusMod(radiusStores.back().get());
        return *radiusStores.back();
    }

    // The scene goes first: its touch lets go of these stores when it is destroyed.
    ~HarvestTest() override { engine.scene().Clear(); }

    Collector* collector = nullptr;
    game::testing::KeptDefinitions definitions;
    std::vector<std::unique_ptr<ModStore>> radiusStores;
};

TEST_F(HarvestTest, ATouchSellsThePlantsWithinItsRadiusFrameAfterFrame) {
    PlantAt({0, 0});
    PlantAt({0.5f, 0});
    PlantAt({5, 5});
    Frames(10);  // the scale tweens end and the physics steps place the shapes
    Touch({0, 0}, 5);
    Frames(8);
    EXPECT_EQ(FieldStatistics::Current().salesCompleted, 2);
    EXPECT_EQ(engine.scene().Find("Drops")->childCount(), 1);
}

// A carrot's picture is 0.25 units wide before it grows 1 to 2 times: drawn at least 0.8 wide, so that it can
// be seen, and a touch on a corner of what is drawn, the farthest point from its centre, still sells it.
TEST_F(HarvestTest, ASmallCropIsDrawnWideAndATouchOnTheCornerOfItsPictureSellsIt) {
    const engine::Vector2 places[] = {{-5, 0}, {0, 0}, {5, 0}};
    std::vector<Plant*> plants;
    for (engine::Vector2 at : places) plants.push_back(&PlantAt(at));
    Frames(10);
    for (std::size_t i = 0; i < plants.size(); ++i) {
        const engine::Transform& plant = plants[i]->transform();
        const auto& renderer = *plant.gameObject().GetComponent<engine::SpriteRenderer>();
        const float drawnScale = plant.lossyScale().x * renderer.drawnScale;
        const engine::Vector2 drawn = renderer.sprite->size() * drawnScale;
        EXPECT_GE(drawn.x, 0.8f - 1e-4f) << i;
        EXPECT_GE(renderer.drawnScale, 1) << i;
        const float radians = plant.rotation() * std::numbers::pi_v<float> / 180;
        const engine::Vector2 corner{0.49f * drawn.x, 0.49f * drawn.y};
        const engine::Vector2 turned{corner.x * std::cos(radians) - corner.y * std::sin(radians),
                                     corner.x * std::sin(radians) + corner.y * std::cos(radians)};
        const engine::Vector3 centre = plant.position();
        Touch(engine::Vector2{centre.x, centre.y} + turned, 3);
        Frames(5);
        EXPECT_EQ(FieldStatistics::Current().salesCompleted, static_cast<int>(i) + 1) << i;
    }
}

// The phone turns upright into a 19.5 : 9 screen: in that very frame a finger on a plant at the field's edge
// meets the refitted camera (the whole 18-unit width across 1170 pixels) and sells it.
TEST_F(HarvestTest, ATouchInTheFrameOfATurnMeetsTheRefittedView) {
    PlantAt({8.5f, 0});
    Frames(10);
    const std::int64_t turn = engine::Time::frameCount() + 1;
    platform.ResizeScreen(turn, 1170, 2532);
    const float pixelsPerUnit = 1170.0f / 18;
    platform.HoldTouch({1170.0f / 2 + 8.5f * pixelsPerUnit, 2532.0f / 2}, turn, turn + 3);
    Frames(6);
    EXPECT_EQ(FieldStatistics::Current().salesCompleted, 1);
}

TEST_F(HarvestTest, ATouchOverTheInterfaceHarvestsNothing) {
    PlantAt({0, 0});
    Frames(10);
    engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({0, 0, 0});
    engine::InterfaceElement button({screen.x - 50, screen.y - 50, 100, 100});
    Touch({0, 0}, 5);
    Frames(8);
    EXPECT_EQ(FieldStatistics::Current().salesCompleted, 0);
}

TEST_F(HarvestTest, TheTouchRadiusFollowsItsStores) {
    PlayerController& player = *PlayerController::instance();
    player.defaultRadius = 2;
    EXPECT_FLOAT_EQ(player.Radius(), 1);  // 1 without stores, whatever the default radius
    ModStore& multi = RadiusStore(CalculateType::Multi, 1.5f, 0);
    EXPECT_FLOAT_EQ(player.Radius(), 1);  // level 0 is skipped
    multi.SetLevel(1);
    EXPECT_FLOAT_EQ(player.Radius(), 1.5f);
    multi.SetLevel(2);
    EXPECT_FLOAT_EQ(player.Radius(), 3);
    multi.SetLevel(0);
    RadiusStore(CalculateType::AddRatio, 0.5f, 2);
    player.Radius();
    multi.SetLevel(0);                    // empties the cache
    EXPECT_FLOAT_EQ(player.Radius(), 3);  // 1 + 0.5 x 2 x 2
    RadiusStore(CalculateType::Add, 0.5f, 3);
    EXPECT_FLOAT_EQ(player.Radius(), 4.5f);  // and + 0.5 x 3
}

// The stores outlive the scene: a reload must leave none of them calling the old touch.
TEST_F(HarvestTest, AReloadLeavesNoRadiusStoreCallingTheOldTouch) {
    ModStore& store = RadiusStore(CalculateType::Add, 1, 1);
    EXPECT_EQ(store.OnLevelUpdate.Count(), 1);
    engine.LoadScene(gameSceneName);
    Frames(2);
    EXPECT_EQ(store.OnLevelUpdate.Count(), 0);
    store.SetLevel(2);
}

TEST_F(HarvestTest, TheHarvesterTurnsAtTheEdgeOntoANewLine) {
    collector->SetEnabled(true);
    collector->transform().SetPosition({13.5f, 4, 0});
    collector->transform().SetLocalRotation(0);
    Frames(1);
    engine::Vector3 at = collector->transform().position();
    EXPECT_FLOAT_EQ(collector->transform().localRotation(), 180);
    EXPECT_NEAR(at.x, 13.5f + collector->speed / 60, 1e-4);
    EXPECT_GE(at.y, -13);
    EXPECT_LE(at.y, 13);
    Frames(30);
    EXPECT_LT(collector->transform().position().x, at.x);
}

TEST_F(HarvestTest, TheHarvesterSellsThePlantsItPasses) {
    PlantAt({-4, 0});
    Frames(10);
    collector->transform().SetPosition({-8, 0, 0});
    collector->SetEnabled(true);
    Frames(120);
    EXPECT_EQ(FieldStatistics::Current().salesCompleted, 1);
}

TEST_F(HarvestTest, TheHarvestSoundPlaysAtMostOnceEveryFiftiethOfASecond) {
    auto& sounds = static_cast<engine::HeadlessAudio&>(engine.GetSystem<engine::AudioSystem>().backend());
    sounds.Clear();
    for (int i = 0; i < 5; ++i) AudioManager::instance()->PlaySound(5);
    AudioManager::instance()->PlaySound(0);
    Frames(2);
    AudioManager::instance()->PlaySound(5);
    ASSERT_EQ(sounds.plays().size(), 3u);
    EXPECT_EQ(sounds.plays()[0].clip, "Harvest");
    EXPECT_FLOAT_EQ(sounds.plays()[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(sounds.plays()[1].volume, 0.75f);
    EXPECT_EQ(sounds.plays()[2].clip, "Harvest");
}

TEST_F(HarvestTest, ASaleTextStaysOnTheFieldAndFadesOutAfterAboutThreeSeconds) {
    CoinPopup* popup = CoinPopup::Create("12", CoinType::Red, {20, 40, 0}, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<engine::TextMesh>()->text, "+12");
    EXPECT_EQ(popup->transform().position(), (engine::Vector3{7.5f, 13, 0}));
    CoinPopup* giant = CoinPopup::Create("1", CoinType::Red, {-20, -60, 0}, true);
    EXPECT_EQ(giant->transform().position(), (engine::Vector3{-6.9f, -50, 0}));
    EXPECT_FLOAT_EQ(giant->transform().localScale().x, 2);
    engine::Handle<engine::GameObject> handle = popup->gameObject().GetHandle();
    Frames(2 * 60);
    EXPECT_TRUE(handle);
    Frames(62);
    EXPECT_FALSE(handle);
}

TEST_F(HarvestTest, ASaleTextShowsThePriceOfANormalPlantAndTheGiantPriceOfAGiant) {
    DropData& carrot = *RunRecords::Current().dropDatas[0];
    CoinPopup* normal = CoinPopup::Create(carrot, {0, 0, 0}, false);
    CoinPopup* giant = CoinPopup::Create(carrot, {0, 0, 0}, true);
    ASSERT_TRUE(normal && giant);
    EXPECT_EQ(normal->GetComponent<engine::TextMesh>()->text, "+10");
    EXPECT_EQ(giant->GetComponent<engine::TextMesh>()->text, "+1000");
}

// The side is drawn once per text: with the fixed seed 200 texts give 100 +- 30 to the left, where a text
// that never turns, or always does, gives none or all.
TEST_F(HarvestTest, AboutHalfTheSaleTextsDriftLeft) {
    std::vector<CoinPopup*> popups;
    for (int i = 0; i < 200; ++i) popups.push_back(CoinPopup::Create("1", CoinType::Red, {0, 0, 0}, false));
    Frames(1);
    int left = 0;
    for (CoinPopup* popup : popups) {
        float x = popup->transform().position().x;
        EXPECT_NE(x, 0);
        left += x < 0 ? 1 : 0;
    }
    EXPECT_GT(left, 70);
    EXPECT_LT(left, 130);
}

// The sale texts up on the field, oldest first.
std::vector<CoinPopup*> SaleTextsUp(const GameManager& manager) {
    std::vector<CoinPopup*> texts;
    for (int i = 0; i < manager.effectParent->childCount(); ++i) {
        engine::GameObject& child = manager.effectParent->GetChild(i);
        CoinPopup* popup = child.GetComponent<CoinPopup>();
        if (popup && !child.IsDestroyed()) texts.push_back(popup);
    }
    return texts;
}

std::string TextOf(const CoinPopup* popup) {
    return popup->GetComponent<engine::TextMesh>()->text;
}

// Three Carrot sales, each within reach of the one before, share a text; a sale far off, one of another coin
// and a giant one each have their own; once the text has waited a second, a sale beside it starts anew.
TEST_F(HarvestTest, SalesOfOneCoinCloseTogetherShareOneTextWhoseAmountGrows) {
    DropData& carrot = *GameManager::DropData().at("Carrot");
    DropData& cabbage = *GameManager::DropData().at("Cabbage");
    Manager().ShowSale(carrot, {0, 0, 0}, false);
    Manager().ShowSale(carrot, {1.5f, 0.5f, 0}, false);
    Manager().ShowSale(carrot, {3, 1, 0}, false);
    Manager().ShowSale(carrot, {-5, 0, 0}, false);
    Manager().ShowSale(cabbage, {0, 0, 0}, false);
    Manager().ShowSale(carrot, {0, 0, 0}, true);
    std::vector<CoinPopup*> texts = SaleTextsUp(Manager());
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(TextOf(texts[0]), "+30");
    EXPECT_EQ(TextOf(texts[1]), "+10");
    EXPECT_EQ(TextOf(texts[2]), "+" + Extensions::IdleExtension::HumanReadableString(cabbage.Price(), false));
    EXPECT_EQ(TextOf(texts[3]), "+1000");
    EXPECT_FLOAT_EQ(texts[3]->transform().localScale().x, 2 * texts[0]->transform().localScale().x);
    Frames(60);
    Manager().ShowSale(carrot, {3, 1, 0}, false);
    texts = SaleTextsUp(Manager());
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(TextOf(texts[0]), "+30");
    EXPECT_EQ(TextOf(texts[4]), "+10");
}

// Twenty sales far apart: the last twelve texts stay, the first eight are gone at once.
TEST_F(HarvestTest, ADozenSaleTextsAtMostAreUpTheOldestLeavingFirst) {
    DropData& carrot = *GameManager::DropData().at("Carrot");
    std::vector<engine::Handle<engine::GameObject>> made;
    for (int i = 0; i < 20; ++i) {
        Manager().ShowSale(
            carrot, {-7.5f + 3 * static_cast<float>(i % 6), -12 + 4 * static_cast<float>(i / 6), 0}, false);
        made.push_back(SaleTextsUp(Manager()).back()->gameObject().GetHandle());
    }
    Frames(1);
    EXPECT_EQ(SaleTextsUp(Manager()).size(), 12u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(static_cast<bool>(made[i]), i >= 8) << "text " << i;
}

// A seeded run draws the same random numbers whatever its sale texts show: they draw from the effects' own
// source, with the effects full or reduced, sales joined or not.
TEST_F(HarvestTest, SaleTextsDrawNothingFromTheGamesRandomSource) {
    DropData& carrot = *GameManager::DropData().at("Carrot");
    engine::Random::Shared().Seed(7);
    const float first = engine::Random::Shared().Value();
    for (const Settings::Effects effects : {Settings::Effects::Full, Settings::Effects::Reduced}) {
        SettingsRun::Current().Change([effects](Settings& settings) { settings.effects = effects; });
        engine::Random::Shared().Seed(7);
        for (int i = 0; i < 5; ++i) CoinPopup::Create("10", CoinType::Red, {0, 0, 0}, false);
        for (int i = 0; i < 5; ++i) Manager().ShowSale(carrot, {0, 0, 0}, i == 4);
        EXPECT_EQ(engine::Random::Shared().Value(), first) << EffectsName(effects);
    }
}

// Reduced effects keep only the giant sales' texts; the coin's counter still hears of every sale.
TEST_F(HarvestTest, ReducedEffectsShowOnlyTheGiantSalesTexts) {
    SettingsRun::Current().Change([](Settings& settings) { settings.effects = Settings::Effects::Reduced; });
    DropData& carrot = *GameManager::DropData().at("Carrot");
    int heard = 0;
    const auto listener = engine::Callback<CoinType>::Keyed(this, 0, [&heard](CoinType) { ++heard; });
    SaleTexts::SaleShown().Add(listener);
    Manager().ShowSale(carrot, {0, 0, 0}, false);
    Manager().ShowSale(carrot, {-5, 0, 0}, false);
    Manager().ShowSale(carrot, {5, 0, 0}, true);
    SaleTexts::SaleShown().Remove(listener);
    const std::vector<CoinPopup*> texts = SaleTextsUp(Manager());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(TextOf(texts[0]), "+1000");
    EXPECT_EQ(heard, 3);
}

// Each sound plays at its own volume times the sound setting; at 0 none plays at all.
TEST_F(HarvestTest, TheSoundSettingScalesEverySoundAndZeroSilencesThem) {
    auto& sounds = static_cast<engine::HeadlessAudio&>(engine.GetSystem<engine::AudioSystem>().backend());
    for (const auto& [percent, volume] :
         {std::pair{50, 0.375f}, std::pair{100, 0.75f}, std::pair{10, 0.075f}}) {
        SettingsRun::Current().Change([sound = percent](Settings& settings) { settings.sound = sound; });
        sounds.Clear();
        AudioManager::instance()->PlaySound(AudioManager::tapSound);
        ASSERT_EQ(sounds.plays().size(), 1u) << percent;
        EXPECT_FLOAT_EQ(sounds.plays()[0].volume, volume) << percent;
    }
    SettingsRun::Current().Change([](Settings& settings) { settings.sound = 0; });
    sounds.Clear();
    AudioManager::instance()->PlaySound(AudioManager::tapSound);
    AudioManager::instance()->PlaySound(AudioManager::successSound);
    EXPECT_TRUE(sounds.plays().empty());
}

TEST_F(HarvestTest, InterestPaysAWholePercentageOfTheHoldings) {
    struct Case {
        int held;
        int paid;
    };
    Plant& plant = PlantAt({0, 0});
    Coin& red = *GameManager::Coin()[CoinType::Red];
    engine::Log::SetLevel(engine::Log::Level::Debug);
    engine::LogCapture log;
    for (Case c : {Case{2000, 100}, Case{19, 0}}) {
        red.ChangeAmount(c.held);
        EventObject::Shared().GetInterest(*RunRecords::Current().dropDatas[0], 0.05f,
                                          plant.transform().position());
        Frames(3);
        EXPECT_EQ(red.Amount(), c.held + c.paid);
    }
    engine::Log::SetLevel(engine::Log::Level::Info);
    // It comes many times a minute: a debug line, not one that crowds the log.
    EXPECT_EQ(log.Count(engine::Log::Level::Debug, "interest"), 2);
}

// A giant Carrot pays 5 % interest through its event store.
class GiantSaleTest : public game::testing::GameSceneTest {
protected:
    GiantSaleTest() {
        game::testing::AddCarrotInterest(*catalogue, 0.05f, 1);
        catalogue->gameData.dropDatas[0].dropTime = 1e9f;
        Start();
        Frames(2);
        engine.scene().Find("Collector")->GetComponent<Collector>()->SetEnabled(false);
        game::testing::CarrotInterest().SetLevel(1);
    }
};

// The plant is gone before its sale lands, as in a scene reload: the sale still pays, counts and runs the
// event store where the plant was, and shows no sale text for a plant that is not there.
TEST_F(GiantSaleTest, ASaleWhosePlantIsGoneStillPaysCountsAndRunsItsEventStoreWhereThePlantWas) {
    Plant::Create(*RunRecords::Current().dropDatas[0], 1, 1);
    Plant& plant = *engine.scene().Find("Drops")->GetChild(0).GetComponent<Plant>();
    Frames(31);  // past the giant's protection
    plant.rigidbody->SetPosition({2, 3});
    engine::Time::SetTimeScale(0);  // so that the texts stay where they were shown
    const engine::Vector3 at = plant.transform().position();
    plant.SellAsync();
    engine::Destroy(plant.gameObject());
    Frames(5);

    Coin& red = *GameManager::Coin()[CoinType::Red];
    EXPECT_EQ(red.Amount(), 1000 + 1000 + 100);  // the giant's price, then 5 % of the 2000 held
    EXPECT_EQ(PlayerData::GetFlagScore("RedTotalAmount", AscensionType::Default), 1000 + 100);
    EXPECT_EQ(PlayerData::GetFlagScore("Carrot", AscensionType::Default), 1);
    EXPECT_EQ(FieldStatistics::Current().salesCompleted, 1);
    engine::GameObject& texts = *engine.scene().Find("Effects");
    ASSERT_EQ(texts.childCount(), 1);  // the interest's, not the sale's
    engine::GameObject& shown = texts.GetChild(0);
    EXPECT_EQ(shown.GetComponent<engine::TextMesh>()->text, "+100");
    EXPECT_FLOAT_EQ(shown.transform().position().x, at.x);
    EXPECT_FLOAT_EQ(shown.transform().position().y, at.y - 1);
}

// The showers of giant sales: a currency's Berry or Turnip kind drops three giants, a tenth of a second
// apart.
class ShowerTest : public game::testing::GameSceneTest {
protected:
    ShowerTest() {
        for (const char* id : {"RedBerry", "RedTurnip"})
            catalogue->gameData.dropDatas.push_back(game::testing::MakeCrop(id));
        for (DropDataDef& crop : catalogue->gameData.dropDatas) crop.dropTime = 1e9f;
        Start();
        Frames(2);
        engine.scene().Find("Collector")->GetComponent<Collector>()->SetEnabled(false);
    }
    DropData& Crop(const std::string& id) { return *GameManager::DropData().at(id); }
    // The giants on the field by crop id; a plant that is not a giant counts -1000, so that it shows.
    std::map<std::string, int> GiantsOnTheField() {
        std::map<std::string, int> counts;
        engine::GameObject& drops = *engine.scene().Find("Drops");
        for (int i = 0; i < drops.childCount(); ++i) {
            Plant& plant = *drops.GetChild(i).GetComponent<Plant>();
            counts[plant.Data->def.id] += plant.isGiant ? 1 : -1000;
        }
        return counts;
    }
};

TEST_F(ShowerTest, AGiantSaleShowersGiantsOfItsCurrencysBerryOrTurnip) {
    const engine::Vector3 at{0, 0, 0};
    EventObject::Shared().DropGiantBerry(Crop("Carrot"), 0, at);
    EXPECT_EQ(GiantsOnTheField(), (std::map<std::string, int>{{"RedBerry", 1}}));
    Frames(15);  // 0.25 s: the other two followed
    EXPECT_EQ(GiantsOnTheField(), (std::map<std::string, int>{{"RedBerry", 3}}));
    EventObject::Shared().DropGiantTurnip(Crop("RedBerry"), 0, at);
    Frames(15);
    EXPECT_EQ(GiantsOnTheField(), (std::map<std::string, int>{{"RedBerry", 3}, {"RedTurnip", 3}}));
}

TEST_F(ShowerTest, ACurrencyWithoutThatKindHasNoShowerAndSaysWhichCropIsMissing) {
    DropDataDef cabbage = game::testing::MakeCrop("GreenCabbage");
    cabbage.coinType = CoinType::Green;
    DropData green(cabbage);
    engine::LogCapture log;
    EventObject::Shared().DropGiantBerry(green, 0, {0, 0, 0});
    Frames(15);
    EXPECT_TRUE(GiantsOnTheField().empty());
    EXPECT_EQ(log.Count(engine::Log::Level::Warning, "No crop GreenBerry to drop giant plants of"), 1);
}

}  // namespace
