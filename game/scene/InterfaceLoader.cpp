#include "game/scene/InterfaceLoader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <utility>

#include "game/core/CatalogueActions.h"
#include "game/core/CatalogueFields.h"
#include "game/scene/InterfaceChecks.h"
#include "game/scene/InterfaceComponents.h"

namespace {

using engine::Vector2;

// The engine's text alignments by the layout's names, in the order of their enumerations.
constexpr std::array<std::string_view, 3> alignmentNames{"Left", "Center", "Right"};
constexpr std::array<std::string_view, 3> verticalAlignmentNames{"Top", "Middle", "Bottom"};

// The index of the name becomes the enumerator's value: "Center" stands at index 1 and gives the
// enumerator numbered 1. Reordering an enumeration therefore means reordering its array. The match
// is exact, case included, and an unknown name gives nullopt.
template <typename Enum, const std::array<std::string_view, 3>& names>
std::optional<Enum> ParseByName(std::string_view text) {
    auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

template <typename Enum, const std::array<std::string_view, 3>& names>
std::string_view NameOf(Enum value) {
    // The index is not checked, so the value must be 0 to 2; an enumerator added to the engine
    // needs its name added to the array too.
    return names[static_cast<std::size_t>(value)];
}

// The name array is a template argument, so each pair of functions needs no captured state and can
// sit in a constexpr table.
constexpr EnumNames<engine::TextAlignment> alignments{"alignment",
                                                      ParseByName<engine::TextAlignment, alignmentNames>,
                                                      NameOf<engine::TextAlignment, alignmentNames>};
constexpr EnumNames<engine::TextVerticalAlignment> verticalAlignments{
    "vertical alignment", ParseByName<engine::TextVerticalAlignment, verticalAlignmentNames>,
    NameOf<engine::TextVerticalAlignment, verticalAlignmentNames>};

// Nodes are read, checked and built recursively; a deeper tree is a mistake, and would overflow the stack.
constexpr int maxNodeDepth = 64;

// "[x, y]".
std::optional<Vector2> ReadVector(const Json& value, const std::string& path, Problems& problems) {
    if (!value.is_array() || value.size() != 2) {
        problems.push_back({path, "must be a list of two numbers, [x, y]"});
        return std::nullopt;
    }
    // Both coordinates are read before either is tested, so that two bad numbers are both
    // reported, each under its own item path.
    auto x = ReadFloat(value[0], ItemPath(path, 0), problems);
    auto y = ReadFloat(value[1], ItemPath(path, 1), problems);
    if (!x || !y) return std::nullopt;
    return Vector2{*x, *y};
}

// Takes either case, so 'a' and 'A' both give 10; -1 marks a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA", as colour pickers write them.
std::optional<engine::Color> ReadColor(const Json& value, const std::string& path, Problems& problems) {
    auto text = ReadText(value, path, problems);
    if (!text) return std::nullopt;
    // The length is tested first, so begin() + 1 is never formed on an empty string. Lengths 7 and
    // 9 leave three or four whole pairs of digits after the '#'.
    const bool shaped = (text->size() == 7 || text->size() == 9) && (*text)[0] == '#' &&
                        std::all_of(text->begin() + 1, text->end(), [](char c) { return HexDigit(c) >= 0; });
    if (!shaped) {
        problems.push_back({path, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""});
        return std::nullopt;
    }
    // Two digits make 0 to 255, scaled to 0 to 1: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about
    // 0.502. The shape test above has ruled out the -1 of HexDigit.
    auto channel = [&](std::size_t at) {
        return static_cast<float>(HexDigit((*text)[at]) * 16 + HexDigit((*text)[at + 1])) / 255.0f;
    };
    // The pairs start at 1, 3 and 5, past the '#'. Without a fourth pair at 7 the alpha is 1,
    // fully opaque.
    return engine::Color{channel(1), channel(3), channel(5), text->size() == 9 ? channel(7) : 1.0f};
}

// Checks the name now: a path step cannot hold a '/' or a '[' that is not its sibling index.
void CheckNodeName(const std::string& name, const std::string& path, Problems& problems) {
    // This function only reports: ReadNode keeps the name either way, and the problem alone is
    // enough to keep the layout from being handed out.
    if (name.empty()) {
        problems.push_back({path, "must not be empty"});
        return;
    }
    if (name.find_first_of("/[]") != std::string::npos)
        problems.push_back({path, "must not hold '/', '[' or ']', which paths use"});
}

// Reads one document by recursive descent: each Read method takes a JSON value with its path and
// fills one part of the layout. The methods share the problem list and, for nested nodes, the
// depth. A bad value is reported and its target left at the default, so that reading goes on and
// one load can list many problems. The problem list is the caller's and must outlive the reader.
class LayoutReader {
public:
    LayoutReader(Problems& problems, const CatalogueNames& names) : reading{problems, names} {}

    std::shared_ptr<InterfaceLayout> Read(const Json& document);

private:
    void ReadSpriteSheets(const Json& value, const std::string& path, InterfaceLayout& layout);
    void ReadSpriteSheet(const Json& value, const std::string& path, InterfaceLayout& layout);
    void ReadMessages(const Json& value, const std::string& path, SaveMessages& messages);
    void ReadGameManager(const Json& value, const std::string& path, GameManagerLayout& manager);
    void ReadEventObject(const Json& value, const std::string& path, EventObjectLayout& eventObject);
    void ReadNodes(const Json& value, const std::string& path, std::vector<LayoutNode>& nodes);
    LayoutNode ReadNode(const Json& value, const std::string& path);
    void ReadRect(const Json& value, const std::string& path, LayoutRect& rect);
    LayoutImage ReadImage(const Json& value, const std::string& path);
    // Inside the class this member hides the free function of the same name, so the methods write
    // ::ReadText when they want a plain string.
    LayoutText ReadText(const Json& value, const std::string& path);
    LayoutButton ReadButton(const Json& value, const std::string& path);
    LayoutScroll ReadScroll(const Json& value, const std::string& path);
    LayoutComponent ReadComponent(const Json& value, const std::string& path);
    // The Bind helpers keep a reference to their target, so it must stay alive and in place until
    // Read has run on the same FieldReader.
    void BindVector(FieldReader& fields, std::string_view name, std::optional<Vector2>& target);
    void BindColor(FieldReader& fields, std::string_view name, engine::Color& target);
    void BindPath(FieldReader& fields, std::string_view name, std::string_view carries,
                  std::optional<LayoutReference>& target);
    void BindTemplate(FieldReader& fields, std::string_view name, std::string_view rootCarries,
                      std::vector<LayoutPart> children, std::optional<LayoutTemplateUse>& target);

    // Also passed whole to the read functions of component fields, which thus report into the same
    // list.
    LayoutReading reading;
    // Changed by ReadNodes alone, and back at 0 between the top-level lists, so templates and
    // objects each have the full depth.
    int depth = 0;  // of the node being read
};

// Returns a layout even when there were problems, possibly half filled; ParseInterface decides
// whether anyone gets it.
std::shared_ptr<InterfaceLayout> LayoutReader::Read(const Json& document) {
    auto layout = std::make_shared<InterfaceLayout>();
    FieldReader fields(reading.problems);
    fields.Bind("spriteSheets",
                [&](const Json& value, const std::string& path) { ReadSpriteSheets(value, path, *layout); });
    fields.Bind("messages", [&](const Json& value, const std::string& path) {
        ReadMessages(value, path, layout->messages);
    });
    fields.Bind("gameManager", [&](const Json& value, const std::string& path) {
        ReadGameManager(value, path, layout->gameManager);
    });
    fields.Bind("eventObject", [&](const Json& value, const std::string& path) {
        ReadEventObject(value, path, layout->eventObject);
    });
    fields.Bind("templates", [&](const Json& value, const std::string& path) {
        ReadNodes(value, path, layout->templates);
    });
    fields.Bind("objects",
                [&](const Json& value, const std::string& path) { ReadNodes(value, path, layout->objects); });
    // The other sections may be left out, and their parts of the layout then keep their defaults.
    fields.Require({"objects"});
    // The document has no name of its own, so its path is empty and field paths start at a
    // section, as in "objects[0]".
    fields.Read(document, "");
    return layout;
}

void LayoutReader::ReadSpriteSheets(const Json& value, const std::string& path, InterfaceLayout& layout) {
    ReadList(value, path, reading.problems,
             [&](const Json& item, const std::string& itemPath) { ReadSpriteSheet(item, itemPath, layout); });
}

// A fallback names a sheet listed before its own, so that sheets never fall back in a circle.
void LayoutReader::ReadSpriteSheet(const Json& value, const std::string& path, InterfaceLayout& layout) {
    auto sheet = std::make_shared<engine::SpriteSheet>();
    FieldReader fields(reading.problems);
    fields.Bind("name", [&](const Json& nameValue, const std::string& namePath) {
        auto name = ::ReadText(nameValue, namePath, reading.problems);
        if (!name) return;
        // The sheet joins the layout only after all its fields are read, so this search sees
        // earlier sheets alone. On a repeated name the new sheet's name stays empty, which keeps
        // it out below.
        if (layout.FindSpriteSheet(*name)) {
            reading.problems.push_back({namePath, "another sprite sheet is named \"" + *name + "\""});
            return;
        }
        sheet->name = *name;
    });
    fields.TextList("sprites", sheet->sprites);
    fields.Bind("fallbacks", [&](const Json& listValue, const std::string& listPath) {
        ReadList(listValue, listPath, reading.problems, [&](const Json& item, const std::string& itemPath) {
            auto name = ::ReadText(item, itemPath, reading.problems);
            if (!name) return;
            // A sheet that names itself is refused too, as it is not in the list yet.
            auto fallback = layout.FindSpriteSheet(*name);
            if (!fallback) {
                reading.problems.push_back({itemPath, "names no sprite sheet listed before this one"});
                return;
            }
            sheet->fallbacks.push_back(std::move(fallback));
        });
    });
    fields.Require({"name", "sprites"});
    fields.Read(value, path);
    // Only the name decides: a sheet with a usable name is added even if its sprites or fallbacks
    // had problems, so that later sheets falling back on it cause no reports of their own.
    if (!sheet->name.empty()) layout.spriteSheets.push_back(std::move(sheet));
}

void LayoutReader::ReadMessages(const Json& value, const std::string& path, SaveMessages& messages) {
    // No message is required; one left out keeps the text it has in SaveMessages.
    FieldReader fields(reading.problems);
    fields.Text("corruptSaveSetAside", messages.corruptSaveSetAside);
    fields.Text("backupRestored", messages.backupRestored);
    fields.Text("savesFailing", messages.savesFailing);
    fields.Read(value, path);
}

// Stores the path unresolved, with its place in the file and what the object must carry. The
// layout keeps carries as a view, not a copy, so callers must pass text that lives as long, as the
// string literals here do.
void LayoutReader::BindPath(FieldReader& fields, std::string_view name, std::string_view carries,
                            std::optional<LayoutReference>& target) {
    fields.Bind(name, [this, carries, &target](const Json& value, const std::string& path) {
        auto objectPath = ::ReadText(value, path, reading.problems);
        if (!objectPath) return;
        if (objectPath->empty()) {
            reading.problems.push_back({path, "must name an object (leave the field out for none)"});
            return;
        }
        target = LayoutReference{path, *objectPath, carries};
    });
}

void LayoutReader::BindTemplate(FieldReader& fields, std::string_view name, std::string_view rootCarries,
                                std::vector<LayoutPart> children, std::optional<LayoutTemplateUse>& target) {
    // The list of children is captured by copy, because callers pass temporaries that are gone
    // before Read runs. The views inside it still point at the callers' literals.
    fields.Bind(name, [this, rootCarries, children, &target](const Json& value, const std::string& path) {
        if (auto templateName = ::ReadText(value, path, reading.problems))
            target = LayoutTemplateUse{path, *templateName, rootCarries, children};
    });
}

// Rows are chosen by index: any store, then stores whose id holds "Amount", "Chance" and "Price".
void LayoutReader::ReadGameManager(const Json& value, const std::string& path, GameManagerLayout& manager) {
    FieldReader fields(reading.problems);
    fields.Bind("rowTemplates", [&](const Json& listValue, const std::string& listPath) {
        if (!listValue.is_array() || listValue.size() != 4) {
            reading.problems.push_back(
                {listPath, "must list four templates: any store, Amount, Chance, Price"});
            return;
        }
        ReadList(listValue, listPath, reading.problems, [&](const Json& item, const std::string& itemPath) {
            if (auto name = ::ReadText(item, itemPath, reading.problems))
                manager.rowTemplates.push_back({itemPath, *name, "Slot"});
        });
    });
    BindPath(fields, "achievementNotification", "Image", manager.achievementNotification);
    BindPath(fields, "achievementTab", "Tab", manager.achievementTab);
    BindPath(fields, "effectParent", "", manager.effectParent);
    BindPath(fields, "coinBar", "", manager.coinBar);
    BindPath(fields, "tabBar", "", manager.tabBar);
    fields.Read(value, path);
}

// A message popup shows its text in "MainText", the daily popup the ad's amount in "Text2"; every popup
// closes through its two buttons.
void LayoutReader::ReadEventObject(const Json& value, const std::string& path,
                                   EventObjectLayout& eventObject) {
    // For the popups in which nothing but the two buttons is looked up; the message and daily
    // popups spell out a longer list that adds their text.
    const std::vector<LayoutPart> buttons = {{"Button1", "Button"}, {"Button2", "Button"}};
    FieldReader fields(reading.problems);
    BindTemplate(fields, "messagePanel", "PopupWindow",
                 {{"Button1", "Button"}, {"Button2", "Button"}, {"MainText", "Text"}},
                 eventObject.messagePanel);
    BindTemplate(fields, "loadPanel", "PopupWindow", buttons, eventObject.loadPanel);
    BindTemplate(fields, "diamondConfirmPanel", "PopupWindow", buttons, eventObject.diamondConfirmPanel);
    BindTemplate(fields, "priceAdConfirmPanel", "PopupWindow", buttons, eventObject.priceAdConfirmPanel);
    BindTemplate(fields, "dailyConfirmPanel", "DailyPopupWindow",
                 {{"Button1", "Button"}, {"Button2", "Button"}, {"Text2", "Text"}},
                 eventObject.dailyConfirmPanel);
    BindTemplate(fields, "idleRewardConfirmPanel", "PopupWindow", buttons,
                 eventObject.idleRewardConfirmPanel);
    fields.Read(value, path);
}

// Reads one list of siblings, be it templates, objects or a node's children. ReadNode calls back
// here for the children, so the two recurse together and this is the one place where the depth has
// to be limited.
void LayoutReader::ReadNodes(const Json& value, const std::string& path, std::vector<LayoutNode>& nodes) {
    // The top list arrives with depth 0 and the 64th level with 63, so 64 levels are read. A list
    // on the 65th arrives with 64 and is reported, even an empty one, and nothing below it is
    // read.
    if (depth == maxNodeDepth) {
        reading.problems.push_back(
            {path, "nests nodes deeper than " + std::to_string(maxNodeDepth) + " levels"});
        return;
    }
    ++depth;
    ReadList(value, path, reading.problems, [&](const Json& item, const std::string& itemPath) {
        // The node is finished before it joins the list, so the list may reallocate without
        // upsetting the references that the node's handlers hold.
        nodes.push_back(ReadNode(item, itemPath));
    });
    // An exception would skip this line, but it also ends the whole reading in ParseInterface, and
    // the reader with it.
    --depth;
}

LayoutNode LayoutReader::ReadNode(const Json& value, const std::string& path) {
    LayoutNode node;
    // Set from the path rather than from the JSON, so that the node can be located in a report
    // even when its name is missing.
    node.field = path;
    FieldReader fields(reading.problems);
    fields.Bind("name", [&](const Json& nameValue, const std::string& namePath) {
        auto name = ::ReadText(nameValue, namePath, reading.problems);
        if (!name) return;
        CheckNodeName(*name, namePath, reading.problems);
        node.name = *name;
    });
    fields.Boolean("active", node.active);
    fields.Bind("rect", [&](const Json& v, const std::string& p) { ReadRect(v, p, node.rect); });
    // Assigning the optional is what gives the node an image, so an empty object "image": {} still
    // makes one, with every default. Text, button and scroll work the same way.
    fields.Bind("image", [&](const Json& v, const std::string& p) { node.image = ReadImage(v, p); });
    fields.Bind("text", [&](const Json& v, const std::string& p) { node.text = ReadText(v, p); });
    fields.Bind("button", [&](const Json& v, const std::string& p) { node.button = ReadButton(v, p); });
    fields.Bind("scroll", [&](const Json& v, const std::string& p) { node.scroll = ReadScroll(v, p); });
    fields.Bind("components", [&](const Json& listValue, const std::string& listPath) {
        ReadList(listValue, listPath, reading.problems, [&](const Json& item, const std::string& itemPath) {
            LayoutComponent component = ReadComponent(item, itemPath);
            // A null type means that ReadComponent gave up and has reported why. Dropping the
            // component keeps the rule that a stored one has a type, which
            // InterfaceLayout::SceneCarries relies on.
            if (component.type) node.components.push_back(std::move(component));
        });
    });
    fields.Bind("children", [&](const Json& v, const std::string& p) { ReadNodes(v, p, node.children); });
    fields.Require({"name"});
    fields.Read(value, path);
    return node;
}

void LayoutReader::BindVector(FieldReader& fields, std::string_view name, std::optional<Vector2>& target) {
    fields.Bind(name, [this, &target](const Json& value, const std::string& path) {
        // A value that cannot be read leaves the target empty, just like a field left out; only
        // the problem list tells the two apart.
        if (auto vector = ReadVector(value, path, reading.problems)) target = *vector;
    });
}

void LayoutReader::BindColor(FieldReader& fields, std::string_view name, engine::Color& target) {
    fields.Bind(name, [this, &target](const Json& value, const std::string& path) {
        // On a bad colour the target keeps the one it started with.
        if (auto color = ReadColor(value, path, reading.problems)) target = *color;
    });
}

// Corners and position with size are two ways of writing the same rectangle: one of them, not both.
void LayoutReader::ReadRect(const Json& value, const std::string& path, LayoutRect& rect) {
    FieldReader fields(reading.problems);
    BindVector(fields, "anchorMin", rect.anchorMin);
    BindVector(fields, "anchorMax", rect.anchorMax);
    BindVector(fields, "pivot", rect.pivot);
    BindVector(fields, "offsetMin", rect.offsetMin);
    BindVector(fields, "offsetMax", rect.offsetMax);
    BindVector(fields, "anchoredPosition", rect.anchoredPosition);
    BindVector(fields, "sizeDelta", rect.sizeDelta);
    // The check asks which fields were written instead of looking at the optionals, because those
    // are empty for an unreadable value as well as for one left out.
    fields.Read(value, path, [&] {
        // One field is enough to choose a way of writing: offsetMin with sizeDelta is reported
        // although neither pair is complete. The anchors and the pivot go with both ways and are
        // not part of the test.
        const bool corners = fields.Has("offsetMin") || fields.Has("offsetMax");
        const bool placed = fields.Has("anchoredPosition") || fields.Has("sizeDelta");
        if (corners && placed)
            reading.problems.push_back(
                {path, "give offsetMin/offsetMax or anchoredPosition/sizeDelta, not both"});
    });
}

LayoutImage LayoutReader::ReadImage(const Json& value, const std::string& path) {
    LayoutImage image;
    FieldReader fields(reading.problems);
    BindColor(fields, "color", image.color);
    fields.Text("sprite", image.sprite);
    fields.Boolean("enabled", image.enabled);
    fields.Boolean("raycastTarget", image.raycastTarget);
    fields.Read(value, path);
    return image;
}

LayoutText LayoutReader::ReadText(const Json& value, const std::string& path) {
    LayoutText text;
    FieldReader fields(reading.problems);
    fields.Text("text", text.text);
    // Zero is refused along with negative sizes; a text without the field keeps the default of 36.
    fields.Number("fontSize", text.fontSize, Lowest::AboveZero);
    BindColor(fields, "color", text.color);
    fields.Name("alignment", text.alignment, alignments);
    fields.Name("verticalAlignment", text.verticalAlignment, verticalAlignments);
    fields.Boolean("wrap", text.wrap);
    fields.Bind("spriteSheet", [&](const Json& sheetValue, const std::string& sheetPath) {
        if (auto name = ::ReadText(sheetValue, sheetPath, reading.problems)) {
            // The sheet is not looked up here. Its name is stored with the path of the field, so
            // that a later check can say where a wrong name is written.
            text.spriteSheet = *name;
            text.spriteSheetField = sheetPath;
        }
    });
    fields.Boolean("enabled", text.enabled);
    fields.Boolean("raycastTarget", text.raycastTarget);
    fields.Read(value, path);
    return text;
}

LayoutButton LayoutReader::ReadButton(const Json& value, const std::string& path) {
    LayoutButton button;
    button.onClick.field = FieldPath(path, "onClick");
    FieldReader fields(reading.problems);
    fields.Bind("onClick", [&](const Json& listValue, const std::string& listPath) {
        button.onClick.calls =
            ReadActionList(listValue, listPath, reading.problems, ActionSource::InterfaceObject);
    });
    fields.Boolean("interactable", button.interactable);
    fields.Boolean("repeatsWhileHeld", button.repeatsWhileHeld);
    fields.Read(value, path);
    return button;
}

LayoutScroll LayoutReader::ReadScroll(const Json& value, const std::string& path) {
    LayoutScroll scroll;
    // BindPath fills an optional, while LayoutScroll holds its content as a plain reference
    // because it is required. Without a readable content the reference stays empty, and the
    // problem reported for it keeps the layout from being built.
    std::optional<LayoutReference> content;
    FieldReader fields(reading.problems);
    BindPath(fields, "viewport", "", scroll.viewport);
    BindPath(fields, "content", "", content);
    fields.Require({"content"});
    fields.Read(value, path);
    if (content) scroll.content = *content;
    return scroll;
}

// The type comes first whatever its place in the object: it says which fields the object may have.
LayoutComponent LayoutReader::ReadComponent(const Json& value, const std::string& path) {
    // The type stays null until the last step, so each early return below hands back a component
    // that ReadNode drops.
    LayoutComponent component;
    if (!value.is_object()) {
        reading.problems.push_back({path, "must be an object"});
        return component;
    }
    const auto typeValue = value.find("type");
    if (typeValue == value.end()) {
        reading.problems.push_back({FieldPath(path, "type"), "is required"});
        return component;
    }
    auto name = ::ReadText(*typeValue, FieldPath(path, "type"), reading.problems);
    if (!name) return component;
    const ComponentType* type = FindComponentType(*name);
    if (!type) {
        reading.problems.push_back({FieldPath(path, "type"), "unknown component type \"" + *name + "\""});
        return component;
    }
    FieldReader fields(reading.problems);
    // The type was read above. This handler does nothing, but without it the FieldReader would
    // report "type" as an unknown field.
    fields.Bind("type", [](const Json&, const std::string&) {});
    // The component type's own table decides which fields are allowed and how each is read. The
    // read functions add what they find to the component, which is captured by reference, so Read
    // has to run before this method returns.
    for (const ComponentField& field : type->fields) {
        fields.Bind(field.name, [this, &component, read = field.read](const Json& v, const std::string& p) {
            read(v, p, reading, component);
        });
    }
    fields.Read(value, path);
    // Set even when some fields had problems, so that the component stays in the tree for the
    // later checks. The read functions above have run by now and saw a null type.
    component.type = type;
    return component;
}

}  // namespace

// LoadDataFile deals with the file and passes its text on, so files and the texts of tests go
// through the same parser and checks.
InterfaceLoad LoadInterface(const std::filesystem::path& file, const Catalogue& catalogue) {
    return LoadDataFile<InterfaceLoad>(
        file, [&catalogue](const std::string& text) { return ParseInterface(text, catalogue); });
}

InterfaceLoad ParseInterface(std::string_view text, const Catalogue& catalogue) {
    InterfaceLoad load;
    try {
        auto document = ParseDocument(text, load.problems);
        // Text that does not parse ends here with a null layout; there is no tree to check.
        if (!document) return load;
        // A named local rather than a temporary in the call below, so that it lives longer than
        // the reader that is given it.
        const CatalogueNames names(catalogue);
        auto layout = LayoutReader(load.problems, names).Read(*document);
        // Runs even when reading has found problems, so that one load lists both kinds. The checks
        // must therefore cope with half-filled nodes, such as one with an empty name or a scroll
        // area without content.
        CheckInterface(*layout, load.problems);
        // All or nothing: a single problem leaves the layout null, so whoever gets a layout can
        // count on its having passed the reading and the checks.
        if (load.problems.empty()) load.layout = std::move(layout);
    } catch (const std::exception& error) {
        // The exception does not say which field it came from, hence the empty path. Problems
        // found earlier stay listed, and the layout is still null, as it is assigned in the last
        // step of the try block.
        load.problems.push_back({"", std::string("cannot be read: ") + error.what()});
    }
    return load;
}
