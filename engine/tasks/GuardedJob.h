#pragma once

#include <functional>

namespace engine {

// Runs a worker job; a job that throws is logged and must not take down the thread or frame loop running it.
void RunGuarded(const std::function<void()>& job);

}  // namespace engine
