#include "game/save/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace file_io {
namespace {

// Closes on every path; the result of an explicit Close is what the caller checks.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd; }
    bool IsOpen() const { return fd >= 0; }
    // The number is dropped even when close fails, so the destructor does not close it a second
    // time, when it might already belong to another file.
    int Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

int WriteAllBytes(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // write may take less than it was given: of 100 bytes with 60 written, the next round
        // sends the last 40.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int FsyncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// The extra flag decides what happens to an existing file: O_TRUNC empties it, O_EXCL makes open
// fail with EEXIST.
int WriteSyncedWith(const std::filesystem::path& file, std::string_view text, int openFlags) {
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | openFlags, 0644));
    if (!fd.IsOpen()) return errno;
    if (const int error = WriteAllBytes(fd.get(), text)) return error;
    if (const int error = FsyncRetrying(fd.get())) return error;
    // An error that shows up only at close is passed on too; the destructor would drop it.
    return fd.Close();
}

std::atomic<LinkCall> linkCall{nullptr};

}  // namespace

int WriteSynced(const std::filesystem::path& file, std::string_view text) {
    return WriteSyncedWith(file, text, O_TRUNC);
}

int SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) return errno;
    if (const int error = FsyncRetrying(fd.get())) return error;
    return fd.Close();
}

// O_NONBLOCK lets a FIFO open without a writer, so that it can be refused; it changes nothing for a file.
int ReadAll(const std::filesystem::path& file, std::string& text) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.IsOpen()) return errno;
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return errno;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return EINVAL;
    text.clear();
    text.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[65536];
    while (true) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

std::optional<std::string_view> NonRegularKind(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (S_ISFIFO(status.st_mode)) return "a FIFO";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
    if (S_ISSOCK(status.st_mode)) return "a socket";
    return "a special file";
}

int Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Loaded once, so a SetLinkCall on another thread cannot turn the pointer null between the
    // test and the call.
    const LinkCall call = linkCall.load();
    const int result = call ? call(from.c_str(), to.c_str()) : ::link(from.c_str(), to.c_str());
    return result == 0 ? 0 : errno;
}

void SetLinkCall(LinkCall call) {
    linkCall.store(call);
}

bool MeansNoHardLinks(int error) {
    // ENOTSUP and EOPNOTSUPP are one number on Linux, two elsewhere.
    constexpr std::array unsupported{EPERM, ENOTSUP, EOPNOTSUPP, EXDEV, EMLINK, ENOSYS};
    return std::find(unsupported.begin(), unsupported.end(), error) != unsupported.end();
}

int CopySynced(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string text;
    if (const int error = ReadAll(from, text)) return error;
    const int error = WriteSyncedWith(to, text, O_EXCL);
    // EEXIST names a file that was there before, which stays.
    if (error != 0 && error != EEXIST) Remove(to);
    // The caller gets the error of the write, whatever the clean-up returned.
    return error;
}

int Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int Remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return 0;
    return errno;
}

std::string Describe(std::string_view action, const std::filesystem::path& file, int error) {
    return fmt::format("cannot {} {}: {}", action, file.string(), std::generic_category().message(error));
}

}  // namespace file_io
