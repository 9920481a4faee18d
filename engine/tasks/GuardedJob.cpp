/*
 * Runs a job behind a catch-all: standard exceptions are logged by their text, others by a fixed
 * line.
 */
#include "engine/tasks/GuardedJob.h"

#include <exception>

#include "engine/services/Log.h"

namespace engine {

void RunGuarded(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    } catch (...) {
        Log::Error("a worker job failed with an unknown error");
    }
}

}  // namespace engine
