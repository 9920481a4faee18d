#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {
namespace {

using testing::AddRecorder;
using Journal = std::vector<std::string>;

// A component whose Awake reads a designer field and a sibling that was added after it.
class Reader : public Component {
public:
    int price = 0;
    // Neither the default price nor the 25 set by the test, so it shows when Awake has not run.
    int priceSeenByAwake = -1;
    bool sawSibling = false;

protected:
    void Awake() override {
        priceSeenByAwake = price;
        sawSibling = GetComponent<testing::Recorder>() != nullptr;
    }
};

class SceneTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    // Declared before the engine, which is constructed with a reference to it and must be
    // destroyed first.
    HeadlessPlatform platform;
    Engine engine{platform};
};

TEST_F(SceneTest, ACopyOfATemplateIsNamedCloneAndWakesWhenItIsComplete) {
    Template plant("Plant", [&](GameObject& root) {
        // The price is assigned after AddComponent returns and the recorder comes later still, so
        // Awake can see both only if it waits for the whole template to be built.
        root.AddComponent<Reader>().price = 25;
        AddRecorder(root, journal, "root");
        GameObject& leaf = root.scene().CreateObject("Leaf", &root);
        AddRecorder(leaf, journal, "leaf");
    });
    GameObject& field = engine.scene().CreateObject("Field");
    GameObject& copy = plant.Instantiate(field);
    EXPECT_EQ(copy.name(), "Plant(Clone)");
    EXPECT_EQ(copy.parent(), &field);
    auto* reader = copy.GetComponent<Reader>();
    EXPECT_EQ(reader->priceSeenByAwake, 25);
    EXPECT_TRUE(reader->sawSibling);
    // The root gets both of its calls before the leaf gets its first: parents wake ahead of
    // children.
    EXPECT_EQ(journal, (Journal{"root Awake", "root OnEnable", "leaf Awake", "leaf OnEnable"}));
    EXPECT_EQ(field.FindChild("Plant(Clone)/Leaf"), &copy.GetChild(0));
}

TEST_F(SceneTest, ChildLookupFindsLiveChildrenByNameAndPath) {
    Scene& scene = engine.scene();
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& shop = scene.CreateObject("Shop", &canvas);
    GameObject& oldRow = scene.CreateObject("Row", &shop);
    GameObject& newRow = scene.CreateObject("Row", &shop);
    EXPECT_EQ(canvas.FindChild("Shop"), &shop);
    // Two rows share the name and the one created first is found.
    EXPECT_EQ(scene.Find("Canvas/Shop/Row"), &oldRow);
    EXPECT_EQ(canvas.FindChild("Row"), nullptr);  // only direct children
    EXPECT_EQ(canvas.FindChild("Shop/Missing"), nullptr);
    Destroy(oldRow);
    // The older row is skipped at once, without a frame in between.
    EXPECT_EQ(shop.FindChild("Row"), &newRow);
}

// Moves to the front, to the back, one step, past either end (clamped) and onto its own place.
TEST_F(SceneTest, ASiblingIndexMovesOneChildAndKeepsTheOrderOfTheOthers) {
    Scene& scene = engine.scene();
    GameObject& list = scene.CreateObject("List");
    for (const char* name : {"A", "B", "C", "D"}) scene.CreateObject(name, &list);
    const auto order = [&list] {
        std::string names;
        for (int i = 0; i < list.childCount(); ++i) names += list.GetChild(i).name();
        return names;
    };
    const struct {
        const char* child;
        int index;
        const char* expected;
    } moves[] = {{"C", 0, "CABD"},  {"C", 3, "ABDC"},  {"A", 1, "BADC"},
                 {"D", -5, "DBAC"}, {"B", 99, "DACB"}, {"A", 1, "DACB"}};
    for (const auto& move : moves) {
        list.FindChild(move.child)->SetSiblingIndex(move.index);
        EXPECT_EQ(order(), move.expected) << move.child << " to " << move.index;
    }
    GameObject& root = scene.CreateObject("Root");
    root.SetSiblingIndex(0);
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(SceneTest, TheSceneCanBeUnloadedAndBuiltAgain) {
    int builds = 0;
    engine.RegisterScene("Game", [&](Scene& scene) {
        ++builds;
        AddRecorder(scene.CreateObject("GameManager"), journal, "manager " + std::to_string(builds));
    });
    ASSERT_TRUE(engine.LoadScene("Game"));
    // Lets the first manager start and update, so that the journal is cleared of these calls and
    // holds only the reload's.
    engine.RunFrame();
    Handle<GameObject> first = engine.scene().Find("GameManager")->GetHandle();
    journal.clear();
    engine.LoadScene("Game");  // during no frame: at once
    EXPECT_FALSE(first);
    EXPECT_EQ(journal, (Journal{"manager 1 OnDisable", "manager 1 OnDestroy", "manager 2 Awake",
                                "manager 2 OnEnable"}));
    // The old root must not stay beside the new one.
    EXPECT_EQ(engine.scene().rootCount(), 1);
    EXPECT_FALSE(engine.LoadScene("Missing"));
}

// Asks for the scene to be loaded again from inside a frame.
class Reloader : public Component {
protected:
    void Update() override { Engine::Current().LoadScene("Game"); }
};

TEST_F(SceneTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    int builds = 0;
    engine.RegisterScene("Game", [&](Scene& scene) {
        ++builds;
        GameObject& manager = scene.CreateObject("GameManager");
        // Only the first build gets the reloader; otherwise the second scene would ask for a load
        // in its own first frame as well.
        if (builds == 1) manager.AddComponent<Reloader>();
        AddRecorder(manager, journal, "manager " + std::to_string(builds));
    });
    engine.LoadScene("Game");
    journal.clear();
    engine.RunFrame();
    // The recorder still gets its Update in the frame that asked for the load, and the old scene
    // is torn down before the new one wakes.
    EXPECT_EQ(journal, (Journal{"manager 1 Start", "manager 1 Update", "manager 1 OnDisable",
                                "manager 1 OnDestroy", "manager 2 Awake", "manager 2 OnEnable"}));
}

TEST_F(SceneTest, AHandleToAComponentAnswersGoneOnceItsObjectIsDestroyed) {
    GameObject& object = engine.scene().CreateObject("crop");
    Handle<testing::Recorder> handle = AddRecorder(object, journal, "a").GetHandle<testing::Recorder>();
    EXPECT_EQ(handle.Get(), object.GetComponent<testing::Recorder>());
    Destroy(object);
    EXPECT_EQ(handle.Get(), nullptr);
    // The object reference may be used here because no frame has run since Destroy. After RunFrame
    // only the handle is consulted.
    EXPECT_EQ(object.GetComponent<testing::Recorder>(), nullptr);
    engine.RunFrame();
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine
