#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The few POSIX file calls the save storage needs, each checked. Every function returns 0 on success, else
// the errno of the call that failed.
namespace file_io {

// Creates or truncates the file, writes all of the text and syncs it to the disk before closing.
int WriteSynced(const std::filesystem::path& file, std::string_view text);
// Makes the renames and links in the folder durable.
int SyncFolder(const std::filesystem::path& folder);
// Reads only a regular file: anything else fails with EINVAL (EISDIR for a folder), since a FIFO would wait
// for a writer and a device might never end.
int ReadAll(const std::filesystem::path& file, std::string& text);
// What the path names when it is there but is not a regular file, after links ("a folder", "a FIFO",
// "a device", ...); nothing for a regular file or a missing one.
std::optional<std::string_view> NonRegularKind(const std::filesystem::path& file);
// A hard link; fails with EEXIST rather than replace a file that is there.
int Link(const std::filesystem::path& from, const std::filesystem::path& to);
// Whether a Link error means that the file system has no hard links (FAT, some network shares), rather than
// that this one link failed.
bool MeansNoHardLinks(int error);
// A synced copy; like Link, fails with EEXIST rather than replace a file that is there. A copy that fails
// halfway is removed.
int CopySynced(const std::filesystem::path& from, const std::filesystem::path& to);
// Replaces `to` atomically.
int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes the file; a missing file counts as removed.
int Remove(const std::filesystem::path& file);

// The system call behind Link, with link(2)'s contract (0, or -1 and errno). Tests put another one in place
// to act out a file system without hard links; nullptr puts link(2) back.
using LinkCall = int (*)(const char* from, const char* to);
void SetLinkCall(LinkCall call);

// "cannot <action> <file>: <OS error>", for the log.
std::string Describe(std::string_view action, const std::filesystem::path& file, int error);

}  // namespace file_io
