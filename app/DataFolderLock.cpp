#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "game/save/FileIo.h"

namespace {

int LockWithoutWaiting(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

}  // namespace

// Read-only is enough for flock, and lets a lock file that is already there be opened in a read-only folder.
DataFolderLock DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return None(file_io::Describe("open", file, errno));
    const int error = LockWithoutWaiting(fd);
    if (error == 0) return DataFolderLock(fd, Outcome::Held, "");
    ::close(fd);
    if (error == EWOULDBLOCK) return DataFolderLock(-1, Outcome::HeldByAnother, "");
    return None(file_io::Describe("lock", file, error));
}

DataFolderLock DataFolderLock::None(std::string problem) {
    return DataFolderLock(-1, Outcome::Unavailable, std::move(problem));
}

DataFolderLock::DataFolderLock(int fd, Outcome result, std::string reason)
    : fd(fd), result(result), reason(std::move(reason)) {}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), result(other.result), reason(std::move(other.reason)) {}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}
