#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// An advisory lock on a data folder, held while this lives: flock on "idlefarm.lock" in it, so that a second
// program on the same folder stops at its start instead of failing save after save against the first. The
// file stays in the folder; the lock ends with the program, however it ends.
class DataFolderLock {
public:
    enum class Outcome {
        Held,           // this program holds the lock
        HeldByAnother,  // another program holds it: this one must not play
        Unavailable,    // the lock file cannot be opened or the file system does not lock; see problem()
    };

    static constexpr std::string_view fileName = "idlefarm.lock";

    // Takes the lock of `folder`, which must exist, without waiting.
    static DataFolderLock Take(const std::filesystem::path& folder);
    // A lock that holds nothing, for a folder that cannot be used at all.
    static DataFolderLock None(std::string problem);

    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return result; }
    // Why the lock is not held, naming the file and the system's reason; empty when it is.
    const std::string& problem() const { return reason; }

private:
    DataFolderLock(int fd, Outcome result, std::string reason);

    int fd = -1;
    Outcome result = Outcome::Unavailable;
    std::string reason;
};
