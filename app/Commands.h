#pragma once

#include "app/CommandLine.h"

// The designer commands. Each prints its result on stdout and returns the exit code.
int RunFormat(const CommandLine& commandLine);
int RunCost(const CommandLine& commandLine);
int RunValidate(const CommandLine& commandLine);
