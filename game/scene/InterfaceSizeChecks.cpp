#include "game/scene/InterfaceSizeChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/scene/InterfaceComponents.h"

namespace {

using phone_sizes::minimumFontSize;
using phone_sizes::minimumTouchHeight;
using phone_sizes::unitsPerDp;

// The reference canvas's height: a canvas's rectangle, and the parent a template's copy is measured in.
constexpr float referenceHeight = 1920;

bool IsCanvas(const LayoutNode& node) {
    return std::any_of(node.components.begin(), node.components.end(),
                       [](const LayoutComponent& component) { return component.type->Is("Canvas"); });
}

// The rectangle's height in a parent of `parentHeight`, applying its fields in the order the builder does
// to a fresh rectangle (centred, 100 x 100), so that a lone offset moves one edge of that default.
float HeightOf(const LayoutRect& rect, float parentHeight) {
    const float anchorMin = rect.anchorMin ? rect.anchorMin->y : 0.5f;
    const float anchorMax = rect.anchorMax ? rect.anchorMax->y : 0.5f;
    const float pivot = rect.pivot ? rect.pivot->y : 0.5f;
    float delta = 100;
    float anchored = 0;
    if (rect.offsetMin) {
        const float move = rect.offsetMin->y - (anchored - delta * pivot);
        delta -= move;
        anchored += move * (1 - pivot);
    }
    if (rect.offsetMax) delta += rect.offsetMax->y - (anchored + delta * (1 - pivot));
    if (rect.sizeDelta) delta = rect.sizeDelta->y;
    return parentHeight * (anchorMax - anchorMin) + delta;
}

// "10", "37.3": sizes as a designer reads them.
std::string Rounded(float value) {
    return fmt::format("{:g}", std::round(value * 10) / 10);
}

std::string Measure(float units) {
    return Rounded(units) + " units (" + Rounded(units / unitsPerDp) + " dp)";
}

// A node's name as a path step: "Name", or "Name[k]" for the k-th sibling of that name.
std::string StepName(const std::vector<LayoutNode>& siblings, const LayoutNode& node) {
    int index = 0;
    for (const LayoutNode& sibling : siblings) {
        if (&sibling == &node) break;
        if (sibling.name == node.name) ++index;
    }
    return index == 0 ? node.name : node.name + "[" + std::to_string(index) + "]";
}

void CheckText(const LayoutNode& node, const std::string& path, Problems& problems) {
    if (!node.text || node.text->color.a == 0 || node.text->fontSize >= minimumFontSize) return;
    problems.push_back({FieldPath(FieldPath(node.field, "text"), "fontSize"),
                        path + ": a text " + Measure(node.text->fontSize) + " tall, under the " +
                            Measure(minimumFontSize) + " a phone needs"});
}

void CheckButton(const LayoutNode& node, float height, const std::string& path, Problems& problems) {
    if (!node.button || !node.button->interactable || height >= minimumTouchHeight) return;
    problems.push_back({FieldPath(node.field, "rect"), path + ": a button " + Measure(height) +
                                                           " tall, under the " + Measure(minimumTouchHeight) +
                                                           " a finger needs"});
}

// `parentPath` is empty for roots, which sit in the reference canvas.
void CheckLevel(const std::vector<LayoutNode>& siblings, const std::string& parentPath, float parentHeight,
                Problems& problems) {
    for (const LayoutNode& node : siblings) {
        const std::string step = StepName(siblings, node);
        const std::string path = parentPath.empty() ? step : parentPath + "/" + step;
        const float height = IsCanvas(node) ? referenceHeight : HeightOf(node.rect, parentHeight);
        CheckText(node, path, problems);
        CheckButton(node, height, path, problems);
        CheckLevel(node.children, path, height, problems);
    }
}

}  // namespace

void CheckPhoneSizes(const InterfaceLayout& layout, Problems& problems) {
    CheckLevel(layout.templates, "", referenceHeight, problems);
    CheckLevel(layout.objects, "", referenceHeight, problems);
}
