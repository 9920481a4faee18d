#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>
#include <iterator>

namespace quit_signals {
namespace {

constexpr int quitSignals[] = {SIGINT, SIGTERM};

// A lock-free atomic may be written from a signal handler.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);
// Set before the handler is installed, read by it: the signals this program catches.
bool caught[std::size(quitSignals)] = {};

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Neither signal interrupts the handler on its thread: a second one waits until the defaults are back,
    // then ends the program.
    for (int quitSignal : quitSignals) sigaddset(&action.sa_mask, quitSignal);
    sigaction(signal, &action, nullptr);
}

// Only async-signal-safe calls here. A second signal may reach another thread while the first is still being
// answered here: it finds the first one noted and ends the program with the default action, once unblocked.
void OnQuitSignal(int signal) {
    if (received.exchange(signal) != 0) {
        SetAction(signal, SIG_DFL);
        raise(signal);
        return;
    }
    for (std::size_t i = 0; i < std::size(quitSignals); ++i) {
        if (caught[i]) SetAction(quitSignals[i], SIG_DFL);
    }
}

bool IsIgnored(int signal) {
    struct sigaction current = {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

}  // namespace

void Install() {
    for (std::size_t i = 0; i < std::size(quitSignals); ++i) {
        if (IsIgnored(quitSignals[i])) continue;
        caught[i] = true;
        SetAction(quitSignals[i], OnQuitSignal);
    }
}

int Received() {
    return received.load();
}

const char* Describe(int signal) {
    return signal == SIGINT ? "Ctrl-C (SIGINT)" : "SIGTERM";
}

}  // namespace quit_signals
