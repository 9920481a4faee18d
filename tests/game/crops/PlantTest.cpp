#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameSceneTest.h"
#include "KeptDefinitions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/crops/Collector.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/save/PlayerData.h"

namespace {

// The real scene with its drops stopped, so each test makes exactly the plants it needs.
class PlantTest : public game::testing::GameSceneTest {
protected:
    PlantTest() {
        catalogue->gameData.dropDatas[0].dropTime = 1e9f;
        Start();
        Frames(2);
        engine.scene().Find("Collector")->GetComponent<Collector>()->SetEnabled(false);
    }
    DropData& Carrot() { return *RunRecords::Current().dropDatas[0]; }
    int PlantCount() { return engine.scene().Find("Drops")->childCount(); }
    Plant& NewestPlant() {
        engine::GameObject* drops = engine.scene().Find("Drops");
        return *drops->GetChild(drops->childCount() - 1).GetComponent<Plant>();
    }
    const std::vector<engine::HeadlessAudio::Play>& Sounds() {
        return static_cast<engine::HeadlessAudio&>(engine.GetSystem<engine::AudioSystem>().backend()).plays();
    }
    // A crop kind of no catalogue, whose plants the test makes itself.
    DropData& LooseCrop(const std::string& id) {
        return *looseCrops.emplace_back(definitions.Make<DropData>(game::testing::MakeCrop(id)));
    }

    // The scene goes first: its plants read their crop kinds until they are destroyed.
    ~PlantTest() override { engine.scene().Clear(); }

    game::testing::KeptDefinitions definitions;
    std::vector<std::unique_ptr<DropData>> looseCrops;
};

TEST_F(PlantTest, ADropMakesItsPlantsATenthOfASecondApartAndAFractionIsAChance) {
    Plant::Create(Carrot(), 2.5f, 0);
    EXPECT_EQ(PlantCount(), 1);
    Frames(6);
    EXPECT_EQ(PlantCount(), 2);
    Frames(6);
    int withThird = PlantCount();
    EXPECT_TRUE(withThird == 2 || withThird == 3);
    EXPECT_EQ(Manager().DropsCount, withThird);
    int created = 0;
    for (int i = 0; i < 400; ++i) {
        int before = PlantCount();
        Plant::Create(Carrot(), 0.3f, 0);
        created += PlantCount() - before;
    }
    EXPECT_GT(created, 80);  // about 120 of 400
    EXPECT_LT(created, 160);
}

TEST_F(PlantTest, DestroyingThePlantCutsTheRestOfItsDropShort) {
    Plant::Create(Carrot(), 5, 0);
    engine::Destroy(NewestPlant().gameObject());
    Frames(30);
    EXPECT_EQ(PlantCount(), 0);
}

// The rest of a drop belongs to its newest plant: a sale of that plant that ends within the tenth of a second
// (it takes a frame here) ends the drop there, whether it is the first plant of the drop or a later one.
TEST_F(PlantTest, SellingThePlantWithinATenthOfASecondEndsTheRestOfItsDrop) {
    Plant::Create(Carrot(), 5, 0);
    NewestPlant().SellAsync();
    Frames(30);
    EXPECT_EQ(PlantCount(), 0);
    EXPECT_EQ(FieldStatistics::Current().plantsCreated, 1);
    Plant::Create(Carrot(), 5, 0);
    Frames(7);
    NewestPlant().SellAsync();
    Frames(30);
    EXPECT_EQ(FieldStatistics::Current().plantsCreated, 3);
}

TEST_F(PlantTest, AGiantIsProtectedForHalfASecondAndATouchThenDoesNothingAtAll) {
    Plant::Create(Carrot(), 1, 1);
    Plant& giant = NewestPlant();
    EXPECT_TRUE(giant.isGiant);
    giant.SellAsync();
    EXPECT_FALSE(giant.IsSelling());
    EXPECT_TRUE(Sounds().empty());
    Frames(31);
    giant.SellAsync();
    EXPECT_TRUE(giant.IsSelling());
    EXPECT_EQ(Sounds().size(), 1u);
}

// Twenty plants of each kind, grown for a quarter of a second: sizes spread over most of their range and
// never leave it.
TEST_F(PlantTest, AGiantGrowsToThreeTimesTheSizeOfANormalPlant) {
    struct Case {
        float giantChance;
        float smallest;
        float largest;
    };
    for (Case c : {Case{0, 1, 2}, Case{1, 1.2f * 3, 1.5f * 3}}) {
        for (int i = 0; i < 20; ++i) Plant::Create(Carrot(), 1, c.giantChance);
        Frames(15);
        engine::GameObject& drops = *engine.scene().Find("Drops");
        float low = c.largest;
        float high = c.smallest;
        for (int i = 0; i < drops.childCount(); ++i) {
            engine::Vector3 scale = drops.GetChild(i).transform().localScale();
            EXPECT_EQ(scale.x, scale.y);
            EXPECT_EQ(scale.x, scale.z);
            low = std::min(low, scale.x);
            high = std::max(high, scale.x);
            engine::Destroy(drops.GetChild(i));
        }
        Frames(1);
        EXPECT_GE(low, c.smallest) << "giant chance " << c.giantChance;
        EXPECT_LE(high, c.largest) << "giant chance " << c.giantChance;
        EXPECT_GT(high - low, (c.largest - c.smallest) / 2) << "giant chance " << c.giantChance;
    }
}

// A new plant is pushed once by a force of up to 300 on each axis, in any direction: spread over one physics
// step, that gives a plant of mass 1 at most 300 x the step on each axis.
TEST_F(PlantTest, ANewPlantIsTossedInARandomDirection) {
    ASSERT_EQ(catalogue->scene.plantMass, 1);
    const float fastestPossible = 300 * engine::Time::fixedDeltaTime;
    float fastest = 0;
    int leftward = 0;
    int downward = 0;
    for (int i = 0; i < 20; ++i) {
        Plant::Create(Carrot(), 1, 0);
        Plant& plant = NewestPlant();
        Frames(2);  // at least one physics step
        engine::Vector2 velocity = plant.rigidbody->velocity();
        EXPECT_GT(velocity.Length(), 0);
        EXPECT_LE(std::abs(velocity.x), fastestPossible);
        EXPECT_LE(std::abs(velocity.y), fastestPossible);
        fastest = std::max({fastest, std::abs(velocity.x), std::abs(velocity.y)});
        leftward += velocity.x < 0 ? 1 : 0;
        downward += velocity.y < 0 ? 1 : 0;
        engine::Destroy(plant.gameObject());
        Frames(1);
    }
    EXPECT_GT(fastest, fastestPossible / 2);
    EXPECT_GT(leftward, 2);
    EXPECT_LT(leftward, 18);
    EXPECT_GT(downward, 2);
    EXPECT_LT(downward, 18);
}

TEST_F(PlantTest, APlantIsSoldOnceAndRemovedWhenItsSaleEnds) {
    Plant::Create(Carrot(), 1, 0);
    Plant& plant = NewestPlant();
    plant.SellAsync();
    plant.SellAsync();
    Frames(5);
    const FieldStatistics& field = FieldStatistics::Current();
    EXPECT_EQ(field.salesCompleted, 1);
    EXPECT_EQ(field.salesTurnedAway, 1);
    EXPECT_EQ(PlantCount(), 0);
    EXPECT_EQ(Manager().DropsCount, 0);
    EXPECT_EQ(PlayerData::GetFlagScore("Carrot", AscensionType::Default), 1);
}

// Crops are drawn finer than the rest, so that their plants are small beside the field and a giant one, three
// times as large, stays sharp: a 192 px carrot is half a unit long before it grows.
TEST_F(PlantTest, APlantShowsItsCropAtTheCropScale) {
    Plant::Create(Carrot(), 1, 0);
    auto sprite = NewestPlant().GetComponent<engine::SpriteRenderer>()->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pixelsPerUnit(), catalogue->scene.cropPixelsPerUnit);
    EXPECT_EQ(catalogue->scene.cropPixelsPerUnit, 384);
}

TEST_F(PlantTest, LongCropsKeepTheirPolygonWhileTheBlackHoleIsClosed) {
    struct Case {
        std::string crop;
        bool open;
        int frames;         // after which the capsule must be there
        bool keepsPolygon;  // for good
    };
    DropData& berry = LooseCrop("RedBerry");
    for (Case c : {Case{"Carrot", false, 120, true}, Case{"Carrot", true, 1, false},
                   Case{"RedBerry", false, 62, false}}) {
        PlayerData::SetFlag("AutoBlackHole", c.open ? 2 : 1);
        Plant::Create(c.crop == "Carrot" ? Carrot() : berry, 1, 0);
        Plant& plant = NewestPlant();
        Frames(c.frames);
        bool hasPolygon = plant.GetComponent<engine::PolygonCollider2D>() != nullptr;
        bool hasCapsule = plant.GetComponent<engine::CapsuleCollider2D>() != nullptr;
        EXPECT_EQ(hasPolygon, c.keepsPolygon) << c.crop << " open " << c.open;
        EXPECT_EQ(hasCapsule, !c.keepsPolygon) << c.crop << " open " << c.open;
        engine::Destroy(plant.gameObject());
        Frames(1);
    }
}

TEST_F(PlantTest, TheBlackHolePullsPlantsToTheCentreOnlyWhileItIsOpen) {
    Plant::Create(Carrot(), 1, 0);
    Plant& plant = NewestPlant();
    plant.rigidbody->SetPosition({6, 10});
    Frames(400);  // settled where it lies
    engine::Vector2 settled = plant.rigidbody->position();
    Frames(60);
    EXPECT_NEAR(plant.rigidbody->position().x, settled.x, 0.01);
    PlayerData::SetFlag("AutoBlackHole", 2);
    Frames(120);
    engine::Vector2 pulled = plant.rigidbody->position();
    EXPECT_LT(pulled.Length(), settled.Length() - 1);
    PlayerData::SetFlag("AutoBlackHole", 1);
    Frames(400);
    engine::Vector2 resting = plant.rigidbody->position();
    Frames(60);
    EXPECT_NEAR(plant.rigidbody->position().x, resting.x, 0.01);
}

}  // namespace
