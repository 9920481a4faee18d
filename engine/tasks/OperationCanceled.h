#pragma once

#include <exception>

namespace engine {

// Raised inside a waiting coroutine when its cancellation token fires. It unwinds the coroutine, reaches an
// awaiter as this error and ends a forgotten task silently.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "operation canceled"; }
};

}  // namespace engine
