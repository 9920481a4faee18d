#include <exception>
#include <typeinfo>

#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"

// The browser build's exception support has no __cxa_current_exception_type: the exception being handled is
// thrown again to learn its type, which costs a throw there. Only OperationCanceled itself counts, as on the
// desktop.

namespace engine::detail {

bool HandlingCancellation() noexcept {
    if (!std::current_exception()) return false;
    try {
        throw;
    } catch (const OperationCanceled& canceled) {
        return typeid(canceled) == typeid(OperationCanceled);
    } catch (...) {
        return false;
    }
}

}  // namespace engine::detail
