#pragma once

#include <optional>

#include "app/CommandLine.h"

// The designer commands. Each prints its result on stdout and returns the exit code.
int RunFormat(const CommandLine& commandLine);
int RunCost(const CommandLine& commandLine);
int RunValidate(const CommandLine& commandLine);
// The designer command the command line asks for, run: its exit code; nothing when it asks to play.
std::optional<int> RunDesignerCommand(const CommandLine& commandLine);
