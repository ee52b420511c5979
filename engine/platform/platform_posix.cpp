// Linux and macOS side of the platform layer.
#include "platform/platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utf8proc.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace platform {

std::vector<std::string> CommandLineWords(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::string ExecutablePath() {
#if defined(__APPLE__)
  uint32_t size = 0;
  _NSGetExecutablePath(nullptr, &size);
  std::string buf(size, '\0');
  if (_NSGetExecutablePath(buf.data(), &size) != 0) return {};
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  std::error_code ec;
  auto canon = std::filesystem::weakly_canonical(buf, ec);
  return ec ? buf : canon.string();
#else
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
#endif
}

bool PrepareStdout() {
  return isatty(STDOUT_FILENO) != 0;
}

namespace {
// ANSI colour codes for the 16-colour console palette (Windows order:
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey, 8-15
// their bright forms).
int AnsiCode(int colour, bool background) {
  static const int kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // palette -> ANSI hue
  int hue = kBase[colour & 7];
  int code = (colour & 8) ? 90 + hue : 30 + hue;
  return background ? code + 10 : code;
}
}  // namespace

void SetConsoleColors(int foreground, int background) {
  std::printf("\x1b[%d;%dm", AnsiCode(foreground, false), AnsiCode(background, true));
}

void ResetConsoleColors() {
  std::fputs("\x1b[0m", stdout);
}

namespace {
std::string MapCase(const std::string& text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
    if (n <= 0) {  // invalid byte: keep it as it is
      out.push_back(static_cast<char>(*p));
      ++p;
      --left;
      continue;
    }
    utf8proc_uint8_t enc[4];
    utf8proc_ssize_t m = utf8proc_encode_char(map(cp), enc);
    out.append(reinterpret_cast<const char*>(enc), static_cast<size_t>(m));
    p += n;
    left -= n;
  }
  return out;
}
}  // namespace

std::string Utf8Lower(const std::string& text) { return MapCase(text, utf8proc_tolower); }
std::string Utf8Upper(const std::string& text) { return MapCase(text, utf8proc_toupper); }

bool IsLink(const std::filesystem::path& path) {
  // "link/" would name what the link points to.
  const auto entry = path.has_filename() ? path : path.parent_path();
  std::error_code ec;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(entry, ec));
}

std::optional<std::uint64_t> FileSystemOf(const std::filesystem::path& path) {
  const auto entry = path.has_filename() ? path : path.parent_path();
#if defined(__linux__) && defined(STATX_MNT_ID)
  // The mount, not only the device: a folder of the same file system bound
  // elsewhere (mount --bind) keeps its device number but is a mount of its
  // own. Kernels before 5.8 tell no mount id; the device serves there.
  struct statx mount {};
  if (statx(AT_FDCWD, entry.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &mount) == 0 &&
      (mount.stx_mask & STATX_MNT_ID) != 0) {
    return mount.stx_mnt_id;
  }
#endif
  struct stat info {};
  if (lstat(entry.c_str(), &info) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_dev);
}

std::error_code MoveReplacing(const std::filesystem::path& From, const std::filesystem::path& To) {
  // rename replaces the target atomically on POSIX systems.
  std::error_code ec;
  std::filesystem::rename(From, To, ec);
  return ec;
}

std::string EnvValue(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::filesystem::path RealPath(const std::filesystem::path& folder, std::string& Why) {
  const std::string name = folder.empty() ? "." : folder.string();
  char* real = realpath(name.c_str(), nullptr);
  if (real == nullptr) {
    Why = std::generic_category().message(errno);
    return {};
  }
  std::filesystem::path out(real);
  std::free(real);
  return out;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::string name = folder.empty() ? "." : folder.string();
  const int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    why_ = std::generic_category().message(errno);
    return;
  }
  int rc = 0;
  do {
    rc = flock(fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    why_ = std::generic_category().message(errno);
    close(fd);
    return;
  }
  handle_ = fd;
}

FolderLock::~FolderLock() {
  // Closing the last descriptor of the open folder releases the lock.
  if (Held()) close(static_cast<int>(handle_));
}

}  // namespace platform
