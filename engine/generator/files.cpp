#include "generator/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <iterator>
#include <random>
#include <string_view>

#include "generator/text.h"
#include "platform/platform.h"

namespace quorvel {

std::filesystem::path PathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
  std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

bool LinesNormal(const std::string& text) {
  // Each line, the last one included, ends with CR LF and holds no other
  // CR or LF. (memchr is the fast scan here.)
  if (text.empty()) return true;
  if (text.back() != '\n') return false;
  const char* line = text.data();
  const char* const end = line + text.size();
  while (line < end) {
    const auto* lf = static_cast<const char*>(std::memchr(line, '\n', static_cast<size_t>(end - line)));
    if (lf == line || lf[-1] != '\r') return false;
    if (std::memchr(line, '\r', static_cast<size_t>(lf - 1 - line)) != nullptr) return false;
    line = lf + 1;
  }
  return true;
}

std::string NormalizeLines(const std::string& text) {
  if (LinesNormal(text)) return text;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  size_t i = 0;
  const size_t n = text.size();
  size_t start = 0;
  while (i < n) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      out.append(text, start, i - start);
      out += EOL;
      ++i;
      // After the ending character, one CR and then one LF are stepped over.
      if (c == '\r' && i < n && text[i] == '\n') ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) {
    out.append(text, start, n - start);
    out += EOL;
  }
  return out;
}

namespace {
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// UTF-16 (without its byte-order mark) to UTF-8; unpaired surrogates become
// U+FFFD, an odd last byte is dropped.
std::string Utf16ToUtf8(const std::string& bytes, size_t start, bool big_endian) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](size_t i) -> uint32_t {
    auto a = static_cast<unsigned char>(bytes[i]);
    auto b = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? (a << 8 | b) : (b << 8 | a);
  };
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      uint32_t lo = unit(i + 2);
      if (lo >= 0xDC00 && lo < 0xE000) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u < 0xE000) u = 0xFFFD;
    AppendUtf8(out, u);
  }
  return out;
}
}  // namespace

namespace {

// The operating system's description of the last failed call.
std::string LastErrorText() {
  const int error = errno;
  return error != 0 ? std::generic_category().message(error) : "Input/output error";
}

// Why Path, which is no readable regular file, cannot be read: the same
// words on every system for a missing file and a folder.
std::string NotAFileText(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::generic_category().message(ENOENT);
  }
  if (ec) return ec.message();
  if (std::filesystem::is_directory(status)) return std::generic_category().message(EISDIR);
  return "not a regular file";
}

}  // namespace

bool ReadBytes(const std::string& path, std::string& bytes, std::string& Why) {
  std::error_code ec;
  auto p = PathFromUtf8(path);
  if (!std::filesystem::is_regular_file(p, ec)) {
    Why = NotAFileText(p);
    return false;
  }
  errno = 0;
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    Why = LastErrorText();
    return false;
  }
  // Read in large blocks: the size is a hint only, the file may change.
  const auto size = std::filesystem::file_size(p, ec);
  std::string out;
  out.resize(ec ? 0 : static_cast<size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<size_t>(in.gcount()));
  if (in) {
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
      out.append(block, static_cast<size_t>(in.gcount()));
    }
  }
  if (in.bad()) {
    Why = LastErrorText();
    return false;
  }
  bytes = std::move(out);
  return true;
}

bool ReadBytes(const std::string& path, std::string& bytes) {
  std::string why;
  return ReadBytes(path, bytes, why);
}

bool OpensForReading(const std::filesystem::path& path, std::string& Why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Why = NotAFileText(path);
    return false;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (in) return true;
  Why = LastErrorText();
  return false;
}

std::string TextFromBytes(std::string bytes) {
  auto starts = [&](const char* bom, size_t n) { return bytes.compare(0, n, bom, n) == 0; };
  if (bytes.size() >= 3 && starts("\xEF\xBB\xBF", 3)) return NormalizeLines(bytes.substr(3));
  if (bytes.size() >= 2 && starts("\xFF\xFE", 2)) return NormalizeLines(Utf16ToUtf8(bytes, 2, false));
  if (bytes.size() >= 2 && starts("\xFE\xFF", 2)) return NormalizeLines(Utf16ToUtf8(bytes, 2, true));
  if (LinesNormal(bytes)) return bytes;
  return NormalizeLines(bytes);
}

DiskStore::DiskStore(std::filesystem::path GuardedRoot)
    : root_(std::move(GuardedRoot).lexically_normal()) {
  if (!root_.has_filename()) root_ = root_.parent_path();
}

DiskStore::DiskStore(std::filesystem::path GuardedRoot, std::string Given)
    : DiskStore(std::move(GuardedRoot)) {
  given_ = std::move(Given);
}

std::filesystem::path DiskStore::Where(const std::string& path) const {
  if (given_.empty() || path.compare(0, given_.size(), given_) != 0) return PathFromUtf8(path);
  // What follows the root's spelling, without the delimiters that join it.
  size_t rest = given_.size();
  while (rest < path.size() && (path[rest] == '/' || path[rest] == '\\')) ++rest;
  return root_ / PathFromUtf8(path.substr(rest));
}

namespace {

constexpr std::string_view kTemporaryMark = ".quorvel-";
constexpr std::string_view kTemporaryEnd = ".tmp";

// A name for the temporary file beside Target that no other file has:
// ".quorvel-" + a random number + ".tmp". It leaves the target's name out,
// so any name a folder can hold has a temporary name that fits too.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
  static std::mt19937_64 random(std::random_device{}());
  std::string name(kTemporaryMark);
  name += std::to_string(random());
  name += kTemporaryEnd;
  return target.parent_path() / PathFromUtf8(name);
}

}  // namespace

bool DiskStore::IsTemporaryName(const std::string& name) {
  if (name.size() < 2 || name[0] != '.' || !name.ends_with(kTemporaryEnd)) return false;
  const size_t digits_end = name.size() - kTemporaryEnd.size();
  size_t digits = digits_end;
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  // ".quorvel-DIGITS.tmp", or an older build's ".NAME.quorvel-DIGITS.tmp".
  if (digits == digits_end || digits < kTemporaryMark.size()) return false;
  return name.compare(digits - kTemporaryMark.size(), kTemporaryMark.size(), kTemporaryMark) == 0;
}

void DiskStore::SweepOnce(const std::filesystem::path& folder) {
  if (root_.empty() || !swept_.insert(folder).second) return;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsTemporaryName(PathToUtf8(it->path().filename()))) continue;
    std::error_code ignored;
    // A folder of that name is none of ours; a link goes as itself.
    if (!std::filesystem::is_directory(it->symlink_status(ignored))) {
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

bool DiskStore::Guard(const std::filesystem::path& path, bool writing, std::string& Why) const {
  namespace fs = std::filesystem;
  if (root_.empty()) {
    // Unguarded: only a write through the file itself is refused.
    if (!writing || !platform::IsLink(path)) return true;
    Why = "the file is a link";
    return false;
  }
  const fs::path rel = path.lexically_normal().lexically_relative(root_);
  if (rel.empty() || *rel.begin() == "..") {
    if (!writing) return true;
    Why = "outside the source folder";
    return false;
  }
  // The root and every entry below it on the way to path; a write stays on
  // the root's file system (a folder mounted below it belongs to someone
  // else).
  const auto root_system = writing ? platform::FileSystemOf(root_) : std::nullopt;
  fs::path walked = root_;
  for (auto part = rel.begin();; ++part) {
    if (platform::IsLink(walked)) {
      Why = "the path goes through the link \"" + PathToUtf8(walked) + "\"";
      return false;
    }
    if (root_system && walked != root_) {
      const auto system = platform::FileSystemOf(walked);
      if (system && *system != *root_system) {
        Why = "the path goes into another file system, mounted at \"" + PathToUtf8(walked) + "\"";
        return false;
      }
    }
    if (part == rel.end()) return true;
    walked /= *part;
  }
}

bool DiskStore::Read(const std::string& path, std::string& bytes, std::string& Why) {
  const std::filesystem::path where = Where(path);
  return Guard(where, false, Why) && ReadBytes(PathToUtf8(where), bytes, Why);
}

std::unique_ptr<std::ostream> DiskStore::OpenTemporary(const std::filesystem::path& path,
                                                       const std::filesystem::path& /*target*/) {
  return std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
}

bool DiskStore::Write(const std::string& path, const std::string& bytes, std::string& Why) {
  return WriteWhole(path, bytes, Why, nullptr);
}

bool DiskStore::Write(const std::string& path, const std::string& bytes, std::string& Why,
                      std::filesystem::perms Mode) {
  if constexpr (!platform::kFileModes) return WriteWhole(path, bytes, Why, nullptr);
  Mode &= std::filesystem::perms::all;
  return WriteWhole(path, bytes, Why, &Mode);
}

bool DiskStore::WriteWhole(const std::string& path, const std::string& bytes, std::string& Why,
                           const std::filesystem::perms* Mode) {
  const std::filesystem::path target = Where(path);
  if (!Guard(target, true, Why)) return false;
  SweepOnce(target.parent_path());
  // Unchanged bytes (and mode) are not written again (only a file of the
  // same size is read to compare).
  std::error_code ec;
  const auto size = std::filesystem::file_size(target, ec);
  auto same_mode = [&] {
    if (Mode == nullptr) return true;
    std::error_code status_ec;
    const auto mode = std::filesystem::status(target, status_ec).permissions();
    return !status_ec && (mode & std::filesystem::perms::all) == *Mode;
  };
  std::string current;
  if (!ec && size == bytes.size() && same_mode() && ReadBytes(PathToUtf8(target), current) &&
      current == bytes) {
    return true;
  }

  const std::filesystem::path temporary = TemporaryBeside(target);
  bool written = false;
  errno = 0;
  {
    std::unique_ptr<std::ostream> out = OpenTemporary(temporary, target);
    if (*out) {
      out->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out->flush();
      // A file reports some failures only when it is closed.
      if (auto* file = dynamic_cast<std::ofstream*>(out.get())) file->close();
      written = !out->fail();
    }
    if (!written) Why = LastErrorText();
  }  // the stream is closed here, before the move
  if (written && Mode != nullptr) {
    std::filesystem::permissions(temporary, *Mode, ec);
    if (ec) {
      Why = ec.message();
      written = false;
    }
  }
  if (written) {
    ec = platform::MoveReplacing(temporary, target);
    if (!ec) return true;
    Why = ec.message();
  }
  std::filesystem::remove(temporary, ec);
  return false;
}

bool DiskStore::MakeFolder(const std::string& path, std::string& Why) {
  const std::filesystem::path folder = Where(path);
  if (!Guard(folder, true, Why)) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec) return true;
  Why = ec.message();
  return false;
}

bool DiskStore::MakeEmptyFile(const std::string& path, std::string& Why) {
  const std::filesystem::path file = Where(path);
  if (!Guard(file, true, Why)) return false;
  std::error_code ec;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) return true;
  errno = 0;
  // Opened for appending: nothing that is there is cut.
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (out && (out.close(), !out.fail())) return true;
  Why = LastErrorText();
  return false;
}

bool DiskStore::Remove(const std::string& path, std::string& Why) {
  const std::filesystem::path file = Where(path);
  if (!Guard(file, true, Why)) return false;
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (!ec) return true;
  Why = ec.message();
  return false;
}

FileStore& Disk() {
  static DiskStore disk;
  return disk;
}

}  // namespace quorvel
