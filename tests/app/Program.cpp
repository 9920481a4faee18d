/*
 * Runs the built executable as a child process with its stdout and stderr piped back, and turns
 * its end into an Ending. The constructor spawns the child, and ReadSome moves what either pipe
 * holds into the shared ending. WaitForLine and Wait both loop on ReadSome, so text read while
 * waiting for a line is still in the final result. Wait reaps the child; otherwise the destructor
 * kills and reaps it.
 */
#include "Program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace app::testing {
namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe MakePipe() {
    int ends[2];
    // Close-on-exec keeps these descriptors out of the child; the copies that dup2 puts on its
    // stdout and stderr do not carry the flag.
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    return {ends[0], ends[1]};
}

// The quit signals at their default action and no signal blocked, whatever this process has.
void SetSignalsToDefault(posix_spawnattr_t& attributes) {
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The spawn ignores both signal sets unless these flags are set.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

}  // namespace

Program::Program(const std::vector<std::string>& arguments) {
    const Pipe outPipe = MakePipe();
    const Pipe errPipe = MakePipe();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, outPipe.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, errPipe.write, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    SetSignalsToDefault(attributes);

    std::vector<std::string> words = {IDLEFARM_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv borrows the buffers of these strings, so words must be complete before this loop and
    // stay unchanged until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ), 0);

    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    // While the parent holds a write end, the pipe never reports end of file, and Wait would hang.
    close(outPipe.write);
    close(errPipe.write);
    out = outPipe.read;
    err = errPipe.read;
}

Program::~Program() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (out >= 0) close(out);
    if (err >= 0) close(err);
}

// Waits for either output, and appends what came; false once both are closed.
bool Program::ReadSome() {
    if (out < 0 && err < 0) return false;
    // poll skips a negative descriptor and leaves its revents at 0, so one closed pipe does not
    // disturb the other.
    std::array<pollfd, 2> ends = {pollfd{out, POLLIN, 0}, pollfd{err, POLLIN, 0}};
    if (poll(ends.data(), ends.size(), -1) < 0) return false;
    std::array<int*, 2> fds = {&out, &err};
    std::array<std::string*, 2> texts = {&ending.out, &ending.err};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (*fds[i] < 0 || ends[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t got = read(*fds[i], buffer, sizeof buffer);
        if (got > 0) {
            texts[i]->append(buffer, static_cast<std::size_t>(got));
        } else {
            close(*fds[i]);
            *fds[i] = -1;
        }
    }
    return true;
}

bool Program::WaitForLine(std::string_view text) {
    while (true) {
        const std::size_t found = ending.err.find(text);
        // The newline may come in a later read than the text, so a match counts only once its line
        // is complete.
        if (found != std::string::npos && ending.err.find('\n', found) != std::string::npos) return true;
        if (err < 0 || !ReadSome()) return false;
    }
}

void Program::Signal(int signal) const {
    kill(pid, signal);
}

Ending Program::Wait() {
    // Draining comes before waitpid, because a child blocked on a full pipe would never exit.
    while (ReadSome()) {
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Keeps the destructor from signalling a process that has since been given the same id.
    pid = -1;
    if (WIFEXITED(status)) ending.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
    return ending;
}

Ending RunProgram(const std::vector<std::string>& arguments) {
    return Program(arguments).Wait();
}

}  // namespace app::testing
