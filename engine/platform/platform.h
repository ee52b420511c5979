// What differs between operating systems, behind one small interface.
// Everything else in the program is portable C++.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// The command-line words as UTF-8, word 0 being the executable's path as
// given. On Windows they come from the wide command line, so non-ASCII
// paths survive.
std::vector<std::string> CommandLineWords(int argc, char** argv);

// Full path of the running executable as the operating system reports it
// (UTF-8), or empty text when it cannot be told.
std::string ExecutablePath();

// Prepares standard output for byte-exact writing (binary mode on Windows)
// and says whether it is an interactive console that takes colour.
bool PrepareStdout();

// Sets the console's foreground and background from the 16-colour palette;
// only called when PrepareStdout said yes.
void SetConsoleColors(int foreground, int background);

// Restores the console's own colours at the end of the run.
void ResetConsoleColors();

// Unicode case mapping of UTF-8 text. Invalid sequences pass unchanged.
std::string Utf8Lower(const std::string& text);
std::string Utf8Upper(const std::string& text);

// True when the entry itself (not what it points to) is a symbolic link,
// or on Windows any reparse point (a junction too).
bool IsLink(const std::filesystem::path& path);

// The mount that holds the entry itself (a link is not followed), as a
// number that differs between two mounts, a folder bound elsewhere on the
// same file system included (Linux; elsewhere the device); nothing when the
// entry cannot be looked at. On Windows every mount point is a reparse
// point, which the tool treats as a link, so every entry answers 0 there.
std::optional<std::uint64_t> FileSystemOf(const std::filesystem::path& path);

// Whether files carry permission bits (read, write, execute for owner,
// group and others) that a copy should keep.
#ifdef _WIN32
inline constexpr bool kFileModes = false;
#else
inline constexpr bool kFileModes = true;
#endif

// Moves From over To in one step, replacing To when it exists (on Windows a
// replacing move). Empty error code when done.
std::error_code MoveReplacing(const std::filesystem::path& From, const std::filesystem::path& To);

// The text of an environment variable; empty when it is not set.
std::string EnvValue(const char* name);

// The folder's real path as the operating system resolves it: absolute,
// with every link and "." / ".." undone (on Windows also junctions, short
// names and the drive's spelling). Empty, with the reason in Why, when the
// folder cannot be resolved (it is missing, or a folder on the way cannot be
// searched).
std::filesystem::path RealPath(const std::filesystem::path& folder, std::string& Why);

// An exclusive lock between processes on a folder, held from
// construction to destruction: a second process asking for the same folder
// waits until the first lets go. The operating system drops the lock when the
// process ends, however it ends, so a crash leaves no stale lock. Nothing is
// created or written: on Linux and macOS the folder itself is locked (flock
// on the open folder); on Windows a named mutex whose name is taken from
// the folder's real path. Where the lock cannot be taken (a folder that
// cannot be opened, a file system without locks) nothing is held and Why()
// tells the reason; the caller must not go on as if it held the lock.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool Held() const { return handle_ != kNone; }
  const std::string& Why() const { return why_; }

 private:
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t handle_ = kNone;
  std::string why_;
};

}  // namespace platform
