/*
 * Keeps handles to layout groups and arranges those on active objects, in the order they were
 * added.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void LayoutSystem::Add(VerticalLayoutGroup& group) {
    groups.push_back(group.GetHandle<VerticalLayoutGroup>());
}

void LayoutSystem::ArrangeAll() {
    // Expired handles are removed first, because the loop below dereferences each one without a
    // check.
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const auto& group) { return !group; }),
                 groups.end());
    for (const auto& group : groups) {
        if (group->gameObject().activeInHierarchy()) group->Arrange();
    }
}

}  // namespace engine
