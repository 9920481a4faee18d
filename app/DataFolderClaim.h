#pragma once

#include <optional>

#include "app/CommandLine.h"
#include "app/DataFolderLock.h"

// The data folder (the save file's and the log's) made ready for one program's play: the command line's
// folder, else the default, is made, locked against a second program, checked, and the log file opened
// there. Nothing, with the reason as one line on stderr, when the play must not start: another program uses
// the folder, a save file there is not a regular file, or an output of the run names one of the folder's
// own files. A folder that cannot be made leaves the game to run in memory, and a file system without locks
// to run unlocked, each with a warning. The lock returned is held until it is destroyed.
std::optional<DataFolderLock> ClaimDataFolder(const CommandLine& commandLine);
