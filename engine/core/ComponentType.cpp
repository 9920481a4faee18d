#include "engine/core/ComponentType.h"

namespace engine {

ComponentTypeId NewComponentTypeId() {
    static std::atomic<ComponentTypeId> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
