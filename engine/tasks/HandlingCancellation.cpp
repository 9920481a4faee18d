/*
 * Compares the handled exception's exact type with OperationCanceled, without rethrowing; a
 * derived type or no exception gives false.
 */
#include <cxxabi.h>

#include <typeinfo>

#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"

namespace engine::detail {

bool HandlingCancellation() noexcept {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type && *type == typeid(OperationCanceled);
}

}  // namespace engine::detail
