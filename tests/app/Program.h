#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace app::testing {

// How a run of the program ended, and what it printed.
struct Ending {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;     // the signal that ended it, or 0
    std::string out;
    std::string err;
};

// The built idlefarm executable as a child process, for tests of what a player or a script sees. SIGINT and
// SIGTERM have their default action in the child, whatever the test runner ignores (a background job does
// not hear SIGINT).
class Program {
public:
    explicit Program(const std::vector<std::string>& arguments);
    ~Program();  // kills a child that is still running
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Reads stderr until a line that holds `text` has come; false when the program closed stderr first.
    bool WaitForLine(std::string_view text);
    void Signal(int signal) const;
    // Reads what is left of both outputs, then reaps the child.
    Ending Wait();

private:
    bool ReadSome();

    pid_t pid = -1;
    int out = -1;  // read ends of the pipes
    int err = -1;
    Ending ending;
};

// Starts the program and waits for its end.
Ending RunProgram(const std::vector<std::string>& arguments);

}  // namespace app::testing
