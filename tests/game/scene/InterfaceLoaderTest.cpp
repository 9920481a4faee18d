/*
 * Tests the reading of an interface layout, a JSON text of templates and scene objects, against a
 * catalogue. Each bad text must give the expected problem lines and no layout, and a good one must
 * give a layout and no problems. The tests on inline text go through one helper, which parses
 * against the test catalogue and turns the problems into printable lines, so they compare the same
 * strings a person would read. The last test instead loads the interface and catalogue files from
 * the data directory and checks that the two agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestCatalogue.h"
#include "game/core/CatalogueLoader.h"
#include "game/core/GameContext.h"
#include "game/scene/InterfaceLoader.h"

namespace {

// Parses the text against a fresh test catalogue and returns its problems as formatted lines, in
// the order the loader listed them. An empty result means the layout was accepted. Nothing is kept
// between calls, so one bad layout cannot influence the next.
std::vector<std::string> ProblemsOf(const std::string& text) {
    // Nothing below refers to the context by name. Being declared first, it is destroyed last,
    // after the catalogue and the load result.
    GameContext context;
    auto catalogue = game::testing::MakeTestCatalogue();
    InterfaceLoad load = ParseInterface(text, *catalogue);
    std::vector<std::string> lines;
    // The file name is only a label here, since the text comes from memory. It becomes the first
    // part of each line, which is why the expected strings start with "ui.json: ".
    for (const CatalogueProblem& problem : load.problems) lines.push_back(FormatProblem("ui.json", problem));
    // Ties the two halves of the result together in both directions: a layout with problems fails,
    // and so does a missing layout that no problem explains. It is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value. The lines are still returned after a
    // mismatch, so the caller's own comparison is reported too.
    EXPECT_EQ(load.layout == nullptr, !load.problems.empty());
    return lines;
}

// One object of the scene with the given members after its name.
std::string Object(const std::string& members) {
    // The members must bring their own leading comma, because they are pasted straight after the
    // name. Passing `, "colour": 1` gives `{"objects": [{"name": "A", "colour": 1}]}`. The object
    // is the only root, so its problems are found under objects[0] and its path is just "A".
    return R"({"objects": [{"name": "A")" + members + "}]}";
}

// Each small bad layout gives exactly the one problem that says what to change, at its path.
TEST(InterfaceLoaderTest, EachBadLayoutNamesItsProblemAtItsPath) {
    // One row of the table: a layout with a single mistake, and the line it must produce.
    struct Case {
        std::string text;
        // The whole formatted line: file label, path to the faulty node, then the message. It is
        // compared exactly, so rewording a message in the loader means changing it here as well.
        std::string problem;
    };
    // Used twice in one list by the case of two templates with the same name. The problem is
    // expected at templates[1], so the later one is blamed and the first keeps the name.
    const std::string row = R"({"name": "Row", "components": [{"type": "AchievementSlot"}]})";
    // A popup template with its two buttons and nothing else.
    const std::string popup = R"({"templates": [{"name": "P", "components": [{"type": "PopupWindow"}],
        "children": [{"name": "Button1", "button": {}}, {"name": "Button2", "button": {}},
                     {"name": "TimeText", "text": {}}]}])";
    // Everything except the one mistake has to be valid, or a second line would appear. That is
    // why cases about templates still carry an empty objects list, which is required. The popup
    // text leaves its outer brace open, so each case using it appends further members and the
    // closing brace; it lacks Text3, RewardText and MainText, which three cases ask for in turn.
    // Where a button in a template calls Tab.OnClick, the scene does hold a Tab, which shows that
    // a template's button is not served by components outside its template.
    const Case cases[] = {
        {"{}", "ui.json: objects: is required"},
        {R"({"objects": [], "objects": []})",
         "ui.json: objects: is given more than once (only the last would count)"},
        {Object(R"(, "colour": 1)"), "ui.json: objects[0].colour: unknown field"},
        {Object(R"(, "name": "B")"),
         "ui.json: objects[0].name: is given more than once (only the last would count)"},
        {R"({"objects": [{"name": "A/B"}]})",
         "ui.json: objects[0].name: must not hold '/', '[' or ']', which paths use"},
        {Object(R"(, "components": [{"type": "Nope"}])"),
         "ui.json: objects[0].components[0].type: unknown component type \"Nope\""},
        {Object(R"(, "components": [{"coinType": "Red"}])"),
         "ui.json: objects[0].components[0].type: is required"},
        {Object(R"(, "components": [{"type": "Tab", "shopTyp": "A"}])"),
         "ui.json: objects[0].components[0].shopTyp: unknown field"},
        {Object(R"(, "components": [{"type": "Slot"}, {"type": "Slot"}])"),
         "ui.json: objects[0].components[1]: a second Slot on the same object"},
        {Object(R"(, "rect": {"offsetMin": [0, 0], "sizeDelta": [10, 10]})"),
         "ui.json: objects[0].rect: give offsetMin/offsetMax or anchoredPosition/sizeDelta, not both"},
        {Object(R"(, "rect": {"pivot": [1]})"),
         "ui.json: objects[0].rect.pivot: must be a list of two numbers, [x, y]"},
        {Object(R"(, "image": {"color": "red"})"),
         "ui.json: objects[0].image.color: must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {Object(R"(, "text": {"alignment": "Middle"})"),
         "ui.json: objects[0].text.alignment: unknown alignment \"Middle\""},
        {Object(R"(, "text": {"verticalAlignment": "Center"})"),
         "ui.json: objects[0].text.verticalAlignment: unknown vertical alignment \"Center\""},
        {Object(R"(, "text": {"spriteSheet": "Icons"})"),
         "ui.json: objects[0].text.spriteSheet: names no sprite sheet of the layout"},
        {R"({"spriteSheets": [{"name": "S", "sprites": [], "fallbacks": ["T"]}], "objects": []})",
         "ui.json: spriteSheets[0].fallbacks[0]: names no sprite sheet listed before this one"},
        {Object(R"(, "button": {"onClick": [{"call": "Nope"}]})"),
         "ui.json: objects[0].button.onClick[0].call: unknown action \"Nope\""},
        {Object(R"(, "button": {"onClick": [{"call": "EnablePanel", "arg": 3}]})"),
         "ui.json: objects[0].button.onClick[0].arg: EnablePanel takes the path of an object as its "
         "argument"},
        {Object(R"(, "button": {"onClick": [{"call": "EnablePanel", "arg": "A/Panel"}]})"),
         "ui.json: objects[0].button.onClick[0].arg: names no object of the layout"},
        {Object(R"(, "button": {"onClick": [{"call": "Slot.LevelUp"}]})"),
         "ui.json: objects[0].button.onClick[0].call: Slot.LevelUp needs a Slot on this object or above it "
         "in its "
         "branch of the scene"},
        {Object(R"(, "button": {"onClick": [{"call": "Slot.LevelUp", "arg": 1}]})"),
         "ui.json: objects[0].button.onClick[0].arg: Slot.LevelUp takes no argument, or the path of the "
         "object to "
         "run on"},
        {Object(R"(, "button": {"onClick": [{"call": "ShopUI.LevelUpAll", "arg": "A"}]})"),
         "ui.json: objects[0].button.onClick[0].arg: names A, which has no ShopUI on it or above it"},
        {R"({"templates": [{"name": "T", "children": [{"name": "B", "button": {"onClick": [{"call": "Tab.OnClick"}]}}]}],
            "objects": [{"name": "X", "components": [{"type": "Tab"}]}]})",
         "ui.json: templates[0].children[0].button.onClick[0].call: Tab.OnClick needs a Tab on this object "
         "or above "
         "it in its template"},
        {Object(R"(, "components": [{"type": "PurchaceButton", "reward": [{"call": "Slot.LevelUp"}]}])"),
         "ui.json: objects[0].components[0].reward[0].call: Slot.LevelUp runs on a component of the "
         "interface: only "
         "a button of the layout can call it"},
        {Object(R"(, "components": [{"type": "ShopUI", "tabParent": "A/Tabs"}])"),
         "ui.json: objects[0].components[0].tabParent: names no object of the layout"},
        {Object(R"(, "components": [{"type": "ShopUI", "notification": "A"}])"),
         "ui.json: objects[0].components[0].notification: names A, which has no Image"},
        {Object(R"(, "components": [{"type": "ShopUI", "tabParent": ""}])"),
         "ui.json: objects[0].components[0].tabParent: must name an object (leave the field out for none)"},
        {R"({"templates": [{"name": "T", "children": [{"name": "C"}], "components": [{"type": "AchievementSlot", "costText": "T/C"}]}],
            "objects": []})",
         "ui.json: templates[0].components[0].costText: names no object of its template"},
        {Object(R"(, "components": [{"type": "AchievementCreator", "rowTemplate": "Row"}])"),
         "ui.json: objects[0].components[0].rowTemplate: names no template of the layout"},
        {R"({"templates": [{"name": "Row"}], "objects": [{"name": "A", "components": [{"type": "AchievementCreator", "rowTemplate": "Row"}]}]})",
         "ui.json: objects[0].components[0].rowTemplate: the template Row has no AchievementSlot on its "
         "root"},
        {popup +
             R"(, "objects": [{"name": "A", "components": [{"type": "AscensionManager", "earth": "P"}]}]})",
         "ui.json: objects[0].components[0].earth: the template P has no child Text3"},
        {popup +
             R"(, "objects": [{"name": "A", "components": [{"type": "OfflineManager", "rewardPopup": "P"}]}]})",
         "ui.json: objects[0].components[0].rewardPopup: the template P has no child RewardText"},
        {R"({"templates": [{"name": "P", "children": [{"name": "Button1", "button": {}}, {"name": "Button2", "button": {}}, {"name": "Text3", "text": {}}]}],
            "objects": [{"name": "A", "components": [{"type": "AscensionManager", "sun": "P"}]}]})",
         "ui.json: objects[0].components[0].sun: the template P has no PopupWindow on its root"},
        {R"({"templates": [{"name": "P", "components": [{"type": "PopupWindow"}],
            "children": [{"name": "Button1", "button": {}}, {"name": "Button2"}]}],
            "eventObject": {"loadPanel": "P"}, "objects": []})",
         "ui.json: eventObject.loadPanel: the template P's child Button2 has no Button"},
        {popup + R"(, "eventObject": {"messagePanel": "P"}, "objects": []})",
         "ui.json: eventObject.messagePanel: the template P has no child MainText"},
        {R"({"templates": [{"name": "P", "components": [{"type": "PopupWindow"}],
            "children": [{"name": "Button1", "button": {}}, {"name": "Button2", "button": {}},
                         {"name": "Text2", "text": {}}]}],
            "eventObject": {"dailyConfirmPanel": "P"}, "objects": []})",
         "ui.json: eventObject.dailyConfirmPanel: the template P has no DailyPopupWindow on its root"},
        {R"({"templates": [{"name": "P", "components": [{"type": "DailyPopupWindow"}],
            "children": [{"name": "Button1", "button": {}}, {"name": "Button2", "button": {}}]}],
            "eventObject": {"dailyConfirmPanel": "P"}, "objects": []})",
         "ui.json: eventObject.dailyConfirmPanel: the template P has no child Text2"},
        {R"({"eventObject": {"priceAdConfirmPanel": "Q"}, "objects": []})",
         "ui.json: eventObject.priceAdConfirmPanel: names no template of the layout"},
        {Object(R"(, "components": [{"type": "DailyPopupWindow", "adType": "Dayly"}])"),
         "ui.json: objects[0].components[0].adType: unknown ad type \"Dayly\""},
        {Object(R"(, "components": [{"type": "PriceAdTimeDisplay", "time": "A"}])"),
         "ui.json: objects[0].components[0].time: names A, which has no Text"},
        {Object(R"(, "components": [{"type": "SceneLoadManager", "image": "A", "loadImages": ["curtain"]}])"),
         "ui.json: objects[0].components[0].image: names A, which has no Image"},
        {Object(R"(, "components": [{"type": "SceneLoadManager", "loadImages": "curtain"}])"),
         "ui.json: objects[0].components[0].loadImages: must be a list"},
        {R"({"templates": [)" + row + "," + row + R"(], "objects": []})",
         "ui.json: templates[1].name: another template is named \"Row\""},
        {R"({"gameManager": {"rowTemplates": ["Row"]}, "objects": []})",
         "ui.json: gameManager.rowTemplates: must list four templates: any store, Amount, Chance, Price"},
        {Object(R"(, "components": [{"type": "CoinDisplay", "coinType": "Black"}])"),
         "ui.json: objects[0].components[0].coinType: the catalogue has no coin Black"},
        {Object(R"(, "components": [{"type": "CoinDisplay", "coinType": "Gold"}])"),
         "ui.json: objects[0].components[0].coinType: unknown coin type \"Gold\""},
        {Object(R"(, "components": [{"type": "CoinStoreTab", "number": 6}])"),
         "ui.json: objects[0].components[0].number: must be from 0 to 5"},
        {Object(
             R"(, "components": [{"type": "CoinStoreTab", "idList": ["Carrot", "CarrotPrice", "Potato"]}])"),
         "ui.json: objects[0].components[0].idList[2]: \"Potato\" is no crop, upgrade group or store of the "
         "catalogue"},
        {Object(R"(, "components": [{"type": "CoinStoreTab", "idList": ["RedUpgrade"]}])"),
         "ui.json: objects[0].components[0].idList[0]: \"RedUpgrade\" is no crop, upgrade group or store of "
         "the "
         "catalogue"},
        {Object(R"(, "components": [{"type": "Tab", "unlockFlagID": "BlackTotalAmount"}])"),
         "ui.json: objects[0].components[0].unlockFlagID: \"BlackTotalAmount\" is no crop, store or coin "
         "total "
         "(\"RedTotalAmount\") flag"},
        {Object(
             R"(, "components": [{"type": "UIManager", "dailyUnlockFlag": {"id": "Carrot", "score": "ten"}}])"),
         "ui.json: objects[0].components[0].dailyUnlockFlag.score: must be a decimal integer"},
    };
    for (const Case& c : cases) {
        // Comparing whole lists also catches an extra problem caused by the first one. A mismatch
        // does not stop the loop, so one run reports every broken case, and the printed text tells
        // which layout it was.
        EXPECT_EQ(ProblemsOf(c.text), std::vector<std::string>{c.problem}) << c.text;
    }
}

// Any depth of JSON is read without overflowing the stack: nodes stop at a depth the builder can take.
TEST(InterfaceLoaderTest, NodesNestedTooDeeplyAreAProblemNotACrash) {
    // Built by hand as a string, so that the test itself needs no recursion. With two levels it
    // would read `{"objects": [{"name": "A", "children": [{"name": "A", "children": []}]}]}`.
    std::string text = R"({"objects": )";
    // Far beyond the 64 levels the loader accepts. Each level adds a list and an object, so the
    // JSON is nested about 200,000 deep and the parsing of the raw text is put under the same
    // strain as the walk over the nodes.
    const int levels = 100000;
    for (int i = 0; i < levels; ++i) text += R"([{"name": "A", "children": )";
    text += "[]";
    // Closes as many objects and lists as the first loop opened. With unequal counts the text
    // would be invalid JSON, and the test would meet the syntax problem instead of the depth
    // limit.
    for (int i = 0; i < levels; ++i) text += "}]";
    text += "}";
    const auto problems = ProblemsOf(text);
    // Exactly one problem, not one for each level past the limit. It has to be an ASSERT because
    // the next check reads the first element.
    ASSERT_EQ(problems.size(), 1u);
    // Only the message is matched, since the path in front of it repeats a step for every level
    // down to the limit. The printed text is cut to 200 characters for the same reason.
    EXPECT_NE(problems[0].find(": nests nodes deeper than 64 levels"), std::string::npos)
        << problems[0].substr(0, 200);
}

// A syntax error leaves no node to name, so the problem gives a line and column in place of a
// path.
TEST(InterfaceLoaderTest, TextThatIsNotJsonSaysWhere) {
    // Written with escapes so that the line break is visible. On the second line the two spaces,
    // the brace, the quoted name, the colon and a space fill columns 1 to 11, so the closing brace
    // found where a value should be stands at column 12, counting from 1.
    const auto problems = ProblemsOf("{\"objects\": [\n  {\"name\": }\n]}");
    ASSERT_EQ(problems.size(), 1u);
    // A search from the end that may only match at position 0 is a test for a prefix. Whatever
    // detail follows the position is left open.
    EXPECT_EQ(problems[0].rfind("ui.json: not valid JSON at line 2, column 12", 0), 0u) << problems[0];
}

// What the rules allow passes: unlock flags of crops, stores and coin totals, an upgrade group, a component
// action on an ancestor inside a template, a hidden panel by path, a button beside its shop by path, the
// managers with their popups and curtain, aligned texts, the reward popups (a daily popup serves as a popup
// window) and the price boost's countdown.
TEST(InterfaceLoaderTest, AWellFormedLayoutHasNoProblems) {
    // Several entries are the accepted counterparts of cases in the table of bad layouts. Popup
    // fills six fields at once, so it carries the children that all of them need. Paths start at
    // the root's name and reach inactive objects too: Canvas/Panel/Shop lies under a hidden panel.
    // The button All has no ShopUI above it and therefore must name one, whereas the button in Row
    // finds the Slot on its template's root without an argument.
    const std::string text = R"({
      "eventObject": {"diamondConfirmPanel": "Popup", "priceAdConfirmPanel": "Popup",
                      "idleRewardConfirmPanel": "Popup", "dailyConfirmPanel": "Daily"},
      "templates": [{"name": "Row", "components": [{"type": "Slot"}],
                     "children": [{"name": "Button", "button": {"onClick": [{"call": "Slot.LevelUp"}]}}]},
                    {"name": "Daily", "components": [{"type": "DailyPopupWindow", "text": "Watch for ",
                                                      "text2": " diamonds", "adType": "Daily"}],
                     "children": [{"name": "Button1", "button": {"onClick": [{"call": "DailyReward"}]}},
                                  {"name": "Button2", "button": {"onClick": [{"call": "PopupWindow.OnClickButton"}]}},
                                  {"name": "Text2", "text": {}}]},
                    {"name": "Popup", "components": [{"type": "PopupWindow"}],
                     "children": [{"name": "Button1", "button": {"onClick": [{"call": "AscensionStartSun"}]}},
                                  {"name": "Button2", "button": {}}, {"name": "Text3", "text": {}},
                                  {"name": "RewardText", "text": {}},
                                  {"name": "TimeText", "text": {"alignment": "Center", "verticalAlignment": "Middle",
                                                                "wrap": false}}]}],
      "objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
                   {"type": "AscensionManager", "sun": "Popup", "earth": "Popup"},
                   {"type": "OfflineManager", "rewardPopup": "Popup", "awayLabel": "Away", "countedLabel": "Paid"}],
                   "children": [
        {"name": "Curtain", "active": false, "image": {"sprite": "curtain_Sun"},
         "components": [{"type": "SceneLoadManager", "image": "Canvas/Curtain",
                         "loadImages": ["curtain_Sun", "curtain_Earth"]}]},
        {"name": "Panel", "active": false, "children": [{"name": "Shop", "components": [{"type": "ShopUI"}]}]},
        {"name": "All", "button": {"onClick": [{"call": "ShopUI.LevelUpAll", "arg": "Canvas/Panel/Shop"},
                                               {"call": "EnablePanel", "arg": "Canvas/Panel"}]}},
        {"name": "Boost", "text": {}, "children": [{"name": "More", "button": {"onClick": [{"call": "PriceAdConfirmPanel"}]}}],
         "components": [{"type": "PriceAdTimeDisplay", "time": "Canvas/Boost", "button": "Canvas/Boost/More"}]},
        {"name": "Hour", "button": {"onClick": [{"call": "PurchaceButton.OnClick"}]},
         "components": [{"type": "PurchaceButton", "cost": 30, "coinType": "Diamond",
                         "reward": [{"call": "GetTimeReward", "arg": 3600}]}]},
        {"name": "T1", "components": [{"type": "Tab", "unlockFlagID": "Carrot", "shopType": "Canvas/Panel"}]},
        {"name": "T2", "components": [{"type": "Tab", "unlockFlagID": "GreenCoinUnlock"}]},
        {"name": "T3", "components": [{"type": "Tab", "unlockFlagID": "RedTotalAmount"}]},
        {"name": "C", "components": [{"type": "CoinStoreTab", "coin": "Green", "shop": "Canvas/Panel/Shop",
                                      "idList": ["Carrot", "GreenCoinUnlock", "AllModAd"]}]}]}]})";
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // unexpected problems. The helper has then also checked that a layout was built.
    EXPECT_EQ(ProblemsOf(text), std::vector<std::string>{});
}

// Guards the data files against drifting apart: an id removed from the catalogue while the
// interface still names it shows up here, as a problem with its path.
TEST(InterfaceLoaderTest, TheShippedLayoutFitsTheShippedCatalogue) {
    GameContext context;
    CatalogueLoad catalogue = LoadCatalogue(IDLEFARM_DATA_DIR "/catalogue.json");
    // Stops the test when the catalogue did not load, because the next line dereferences it.
    ASSERT_TRUE(catalogue.catalogue);
    InterfaceLoad load = LoadInterface(IDLEFARM_DATA_DIR "/interface.json", *catalogue.catalogue);
    // Each problem becomes a failure of its own, so a single run lists everything to correct in
    // the data.
    for (const CatalogueProblem& problem : load.problems)
        ADD_FAILURE() << FormatProblem("interface.json", problem);
    // Checked separately, since a load that gave neither a layout nor a problem would pass the
    // loop unnoticed.
    EXPECT_TRUE(load.layout);
}

}  // namespace
