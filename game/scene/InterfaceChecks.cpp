#include "game/scene/InterfaceChecks.h"

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ScenePath.h"
#include "game/core/ActionRegistry.h"
#include "game/scene/InterfaceComponents.h"

namespace {

using Nodes = std::vector<LayoutNode>;

// An empty `kind` asks for nothing and is met by any node. Image, Text and Button are optional
// members of the node and not entries of `components`, so they are tested by name first. The rest
// go through Is, which also accepts a base type: a node with a DailyPopupWindow passes when a
// PopupWindow is asked for.
bool Carries(const LayoutNode& node, std::string_view kind) {
    if (kind.empty()) return true;
    if (kind == "Image") return node.image.has_value();
    if (kind == "Text") return node.text.has_value();
    if (kind == "Button") return node.button.has_value();
    return std::any_of(node.components.begin(), node.components.end(),
                       [kind](const LayoutComponent& component) { return component.type->Is(kind); });
}

// The nodes down `path` from `level`, the last one the object it names, with the scene's "Name[k]" rule;
// empty when it names none.
std::vector<const LayoutNode*> FindChain(const Nodes& level, std::string_view path) {
    std::vector<const LayoutNode*> chain;
    const Nodes* siblings = &level;
    // Each pass resolves one step among `siblings` and then descends. For "Panel/Row[1]" the first
    // pass finds Panel, and the second takes the second child named Row, because the first one is
    // met while `seen` is still 0.
    while (true) {
        const std::size_t slash = path.find('/');
        auto step = engine::ParsePathStep(path.substr(0, slash));
        if (!step) return {};
        const LayoutNode* found = nullptr;
        int seen = 0;
        for (const LayoutNode& node : *siblings) {
            // The name test must stay first: `seen` then counts only siblings of that name, so
            // other children in between do not shift the index.
            if (node.name == step->name && seen++ == step->index) {
                found = &node;
                break;
            }
        }
        if (!found) return {};
        chain.push_back(found);
        // This must return before the prefix is removed: npos + 1 wraps to 0, which would leave
        // the path as it is and look for the last name again among the children.
        if (slash == std::string_view::npos) return chain;
        siblings = &found->children;
        path.remove_prefix(slash + 1);
    }
}

// The result points into the layout, so it holds only while the layout's node vectors stay
// unchanged.
const LayoutNode* FindNode(const Nodes& level, std::string_view path) {
    auto chain = FindChain(level, path);
    return chain.empty() ? nullptr : chain.back();
}

bool AnyCarries(const std::vector<const LayoutNode*>& nodes, std::string_view kind) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [kind](const LayoutNode* node) { return Carries(*node, kind); });
}

// Where paths start: the scene's interface roots, or a template's root.
struct Scope {
    // Not a copy: the vector belongs to the layout and must outlive the scope.
    const Nodes& level;
    // Only picks the wording of messages; lookups depend on `level` alone.
    bool isTemplate;
};

class Checker {
public:
    Checker(const InterfaceLayout& layout, Problems& problems) : layout(layout), problems(problems) {}

    void Run() {
        CheckTemplateNames();
        for (const LayoutNode& root : layout.objects) CheckNode(root, {layout.objects, false}, {});
        // Paths in a template start at the root's children, so they leave out the root's own name
        // and cannot name the root itself.
        for (const LayoutNode& root : layout.templates) CheckNode(root, {root.children, true}, {});
        CheckGameManager();
        CheckEventObject();
    }

private:
    void CheckTemplateNames() {
        std::set<std::string, std::less<>> names;
        for (const LayoutNode& root : layout.templates) {
            // The first template of a name passes and each later one is reported, so three of the
            // same name give two problems.
            if (!names.insert(root.name).second)
                problems.push_back(
                    {FieldPath(root.field, "name"), "another template is named \"" + root.name + "\""});
        }
    }

    // `above`: the node's ancestors within its scope, nearest last.
    void CheckNode(const LayoutNode& node, const Scope& scope, std::vector<const LayoutNode*> above) {
        // The node joins its own chain before its button is checked, since a component action may
        // be served by the button's own object. `above` is a copy, so the addition reaches the
        // children but not the siblings.
        above.push_back(&node);
        if (node.text && !node.text->spriteSheet.empty() && !layout.FindSpriteSheet(node.text->spriteSheet))
            problems.push_back({node.text->spriteSheetField, "names no sprite sheet of the layout"});
        if (node.button) CheckActions(node.button->onClick, scope, above, true);
        if (node.scroll) {
            if (node.scroll->viewport) CheckReference(*node.scroll->viewport, scope);
            CheckReference(node.scroll->content, scope);
        }
        // Compares exact type names and not bases, so a PopupWindow beside a DailyPopupWindow does
        // not count as a repeat.
        std::set<std::string_view> types;
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            const LayoutComponent& component = node.components[i];
            if (!types.insert(component.type->name).second) {
                problems.push_back({ItemPath(FieldPath(node.field, "components"), i),
                                    "a second " + std::string(component.type->name) + " on the same object"});
            }
            for (const LayoutReference& reference : component.references) CheckReference(reference, scope);
            for (const LayoutTemplateUse& use : component.templateUses) CheckTemplate(use);
            for (const LayoutActions& actions : component.actions) CheckActions(actions, scope, above, false);
        }
        for (const LayoutNode& child : node.children) CheckNode(child, scope, above);
    }

    // Reports at most one problem for a reference: a missing object ends the check, since there is
    // nothing to look for a component on.
    void CheckReference(const LayoutReference& reference, const Scope& scope) {
        const LayoutNode* target = FindNode(scope.level, reference.path);
        if (!target) {
            problems.push_back({reference.field, scope.isTemplate ? "names no object of its template"
                                                                  : "names no object of the layout"});
            return;
        }
        if (!Carries(*target, reference.carries))
            problems.push_back({reference.field, "names " + reference.path + ", which has no " +
                                                     std::string(reference.carries)});
    }

    void CheckTemplate(const LayoutTemplateUse& use) {
        const LayoutNode* root = layout.FindTemplate(use.name);
        if (!root) {
            problems.push_back({use.field, "names no template of the layout"});
            return;
        }
        if (!Carries(*root, use.rootCarries))
            problems.push_back({use.field, "the template " + use.name + " has no " +
                                               std::string(use.rootCarries) + " on its root"});
        // The parts are looked up below the template's root, and one that is missing does not end
        // the loop, so a single use can report several.
        for (const LayoutPart& part : use.children) {
            const LayoutNode* child = FindNode(root->children, part.path);
            if (!child) {
                problems.push_back(
                    {use.field, "the template " + use.name + " has no child " + std::string(part.path)});
            } else if (!Carries(*child, part.carries)) {
                problems.push_back({use.field, "the template " + use.name + "'s child " +
                                                   std::string(part.path) + " has no " +
                                                   std::string(part.carries)});
            }
        }
    }

    // Panel paths name objects of the scene, wherever the button is: panels are found in the running scene.
    // A call the reader refused is not checked again; component actions count only on buttons, the reader
    // refused them elsewhere.
    void CheckActions(const LayoutActions& actions, const Scope& scope,
                      const std::vector<const LayoutNode*>& above, bool onButton) {
        for (std::size_t i = 0; i < actions.calls.size(); ++i) {
            const ActionCall& call = actions.calls[i];
            const std::string callPath = ItemPath(actions.field, i);
            if (!ActionRegistry::Accepts(call)) continue;
            // Calls that take an object path are settled here and go no further, whether or not
            // the argument holds text.
            if (ActionRegistry::Find(call.call) == ActionRegistry::ArgumentKind::ObjectPath) {
                const auto* path = std::get_if<std::string>(&call.arg);
                if (path && !FindNode(layout.objects, *path))
                    problems.push_back({FieldPath(callPath, "arg"), "names no object of the layout"});
                continue;
            }
            auto type = ActionRegistry::ComponentOf(call.call);
            if (!type || !onButton) continue;
            // A path in the argument decides where the component is sought: along that path from
            // the scene roots, even for a button in a template. Without one, the button's own
            // chain in `above` is searched.
            if (const auto* path = std::get_if<std::string>(&call.arg)) {
                CheckComponentAt(*path, *type, FieldPath(callPath, "arg"));
                continue;
            }
            if (!AnyCarries(above, *type)) {
                problems.push_back({FieldPath(callPath, "call"),
                                    call.call + " needs a " + std::string(*type) +
                                        " on this object or above it in its " +
                                        (scope.isTemplate ? "template" : "branch of the scene")});
            }
        }
    }

    // A component action given the path of its object: the component is there or above it, in the scene.
    void CheckComponentAt(const std::string& path, std::string_view type, const std::string& field) {
        // Needs the whole chain and not just the last object, because an ancestor on the path may
        // be the one carrying the component.
        auto chain = FindChain(layout.objects, path);
        if (chain.empty()) {
            problems.push_back({field, "names no object of the layout"});
            return;
        }
        if (!AnyCarries(chain, type))
            problems.push_back(
                {field, "names " + path + ", which has no " + std::string(type) + " on it or above it"});
    }

    void CheckGameManager() {
        const GameManagerLayout& manager = layout.gameManager;
        for (const LayoutTemplateUse& use : manager.rowTemplates) CheckTemplate(use);
        const Scope scene{layout.objects, false};
        if (manager.achievementNotification) CheckReference(*manager.achievementNotification, scene);
        if (manager.achievementTab) CheckReference(*manager.achievementTab, scene);
        if (manager.effectParent) CheckReference(*manager.effectParent, scene);
        if (manager.coinBar) CheckReference(*manager.coinBar, scene);
        if (manager.tabBar) CheckReference(*manager.tabBar, scene);
    }

    void CheckEventObject() {
        const EventObjectLayout& events = layout.eventObject;
        // Collects pointers so that the optional uses are not copied; the first dereference tests
        // whether a panel is set, the second reaches its template use.
        for (const auto* use :
             {&events.messagePanel, &events.loadPanel, &events.diamondConfirmPanel,
              &events.priceAdConfirmPanel, &events.dailyConfirmPanel, &events.idleRewardConfirmPanel}) {
            if (*use) CheckTemplate(**use);
        }
    }

    const InterfaceLayout& layout;
    Problems& problems;
};

}  // namespace

// Adds to `problems` without clearing it, so findings from earlier steps stay in the list.
void CheckInterface(const InterfaceLayout& layout, Problems& problems) {
    Checker(layout, problems).Run();
}
