#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {
namespace {

// A family of classes as the interface has them: a base (Graphic), its kinds (Image, Text) and a kind of a
// kind (a popup of a popup).
class Shape : public Component {};
class Square : public Shape {};
class Circle : public Shape {};
class Ring : public Circle {};
class Sound : public Component {};

class ComponentLookupTest : public ::testing::Test {
protected:
    HeadlessPlatform platform;
    Engine engine{platform};
    GameObject& object = engine.scene().CreateObject("Object");
};

TEST_F(ComponentLookupTest, AComponentIsFoundAsItsOwnClassAndAsEveryBaseButNoOther) {
    Ring& ring = object.AddComponent<Ring>();
    // Twice each: the second answer is the remembered one.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object.GetComponent<Ring>(), &ring);
        EXPECT_EQ(object.GetComponent<Circle>(), &ring);
        EXPECT_EQ(object.GetComponent<Shape>(), &ring);
        EXPECT_EQ(object.GetComponent<Component>(), &ring);
        EXPECT_EQ(object.GetComponent<Square>(), nullptr);
        EXPECT_EQ(object.GetComponent<Sound>(), nullptr);
    }
    GameObject& other = engine.scene().CreateObject("Other");
    Circle& circle = other.AddComponent<Circle>();
    EXPECT_EQ(other.GetComponent<Ring>(), nullptr);
    EXPECT_EQ(other.GetComponent<Shape>(), &circle);
}

TEST_F(ComponentLookupTest, AComponentOfTheExactClassComesBeforeAnEarlierKindOfIt) {
    object.AddComponent<Square>();
    Shape& shape = object.AddComponent<Shape>();
    EXPECT_EQ(object.GetComponent<Shape>(), &shape);
}

TEST_F(ComponentLookupTest, EveryKindOfAClassIsListedInTheOrderTheyWereAdded) {
    object.AddComponent<Sound>();
    Square& square = object.AddComponent<Square>();
    Ring& ring = object.AddComponent<Ring>();
    Shape& shape = object.AddComponent<Shape>();
    Circle& circle = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &ring, &shape, &circle}));
    EXPECT_EQ(object.GetComponents<Circle>(), (std::vector<Circle*>{&ring, &circle}));
    EXPECT_TRUE(object.GetComponents<Ring>().size() == 1 && object.GetComponents<Ring>()[0] == &ring);

    Destroy(ring);
    EXPECT_EQ(object.GetComponents<Circle>(), (std::vector<Circle*>{&circle}));
}

TEST_F(ComponentLookupTest, AKindIsFoundInChildrenAsItsBase) {
    GameObject& child = engine.scene().CreateObject("Child", &object);
    Ring& ring = child.AddComponent<Ring>();
    EXPECT_EQ(object.GetComponentInChildren<Shape>(), &ring);
    EXPECT_EQ(object.GetComponentInChildren<Square>(), nullptr);
}

}  // namespace
}  // namespace engine
