#include "quorvel/paths.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "generator/files.h"
#include "generator/text.h"
#include "platform/platform.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

bool IsDelimiter(char c) {
#ifdef _WIN32
  if (c == ':') return true;
#endif
  return c == '/' || c == '\\';
}

size_t AfterLastDelimiter(const std::string& Path) {
  for (size_t i = Path.size(); i > 0; --i) {
    if (IsDelimiter(Path[i - 1])) return i;
  }
  return 0;
}

// The folder as an absolute path with symbolic links and "." / ".." resolved,
// ending in a delimiter, so that two spellings of one place compare equal.
std::string ResolvedFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) p = fs::absolute(folder, ec).lexically_normal();
  std::string s = PathToUtf8(p.generic_u8string());
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace

std::string FileNamePart(const std::string& Path) { return Path.substr(AfterLastDelimiter(Path)); }

std::string FolderPart(const std::string& Path) { return Path.substr(0, AfterLastDelimiter(Path)); }

std::string ExtensionPart(const std::string& Path) {
  const std::string name = FileNamePart(Path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool FolderInside(const fs::path& Target, const fs::path& Source) {
  const std::string target = Low(ResolvedFolder(Target));
  const std::string source = Low(ResolvedFolder(Source));
  return target.compare(0, source.size(), source) == 0;
}

namespace {

// The regular files below Folder, relative to Root; links are left out and
// folders behind links are not entered.
void ListFiles(const fs::path& Root, const fs::path& Folder, std::vector<fs::path>& Files) {
  for (const auto& entry : fs::directory_iterator(Folder)) {
    if (platform::IsLink(entry.path())) continue;
    if (entry.is_directory()) {
      ListFiles(Root, entry.path(), Files);
    } else if (entry.is_regular_file()) {
      Files.push_back(entry.path().lexically_relative(Root));
    }
  }
}

std::string Unable(const std::string& What, const fs::path& Path, const std::string& Why) {
  return "Unable to " + What + " \"" + PathToUtf8(Path) + "\": " + Why;
}

// Copies the file with its permission bits (a script of the template stays
// one that runs).
bool CopyFile(const fs::path& From, const fs::path& To, DiskStore& Store, std::string& Why) {
  std::string bytes;
  if (!Store.MakeFolder(PathToUtf8(To.parent_path()), Why)) return false;
  if (!ReadBytes(PathToUtf8(From), bytes, Why)) {
    Why = "the template file cannot be read: " + Why;
    return false;
  }
  std::error_code ec;
  const fs::perms mode = fs::status(From, ec).permissions();
  return ec ? Store.Write(PathToUtf8(To), bytes, Why) : Store.Write(PathToUtf8(To), bytes, Why, mode);
}

}  // namespace

bool TemplateReadable(const fs::path& From, std::string& Failure) {
  std::vector<fs::path> files;
  ListFiles(From, From, files);
  for (const auto& rel : files) {
    std::string why;
    if (!OpensForReading(From / rel, why)) {
      Failure = Unable("read", From / rel, why);
      return false;
    }
  }
  return true;
}

bool CopyTree(const fs::path& From, const fs::path& To, DiskStore& Store, std::string& Failure) {
  if (FolderInside(To, From)) return false;
  // The list is taken before anything is written.
  std::vector<fs::path> files;
  ListFiles(From, From, files);
  const auto version = std::find(files.begin(), files.end(), fs::path("version"));
  if (version != files.end()) std::rotate(version, version + 1, files.end());

  bool ok = true;
  for (const auto& rel : files) {
    if (rel == "version" && !ok) break;
    const fs::path target = To / rel;
    std::string why;
    if (!CopyFile(From / rel, target, Store, why)) {
      if (ok) Failure = Unable("write", target, why);
      ok = false;
    }
  }
  return ok;
}

namespace {

const char kOtherFileSystem[] = "another file system is mounted there";

// The entries of Folder, but the one named Keep; false when it cannot be
// listed.
bool ListEntries(const fs::path& Folder, const std::string& Keep, std::vector<fs::path>& Entries,
                 std::string& Failure) {
  std::error_code ec;
  for (fs::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (Keep.empty() || it->path().filename() != PathFromUtf8(Keep)) Entries.push_back(it->path());
  }
  if (!ec) return true;
  Failure = Unable("list", Folder, ec.message());
  return false;
}

// A folder itself, not a link to one.
bool IsFolder(const fs::path& Entry) {
  std::error_code ec;
  return !platform::IsLink(Entry) && fs::is_directory(fs::symlink_status(Entry, ec));
}

// A folder on another file system than System is mounted below the folder
// being emptied: it is someone else's, and never entered.
bool Foreign(const fs::path& Folder, std::optional<std::uint64_t> System, std::string& Failure) {
  const auto system = platform::FileSystemOf(Folder);
  if (!System || !system || *system == *System) return false;
  Failure = Unable("delete", Folder, kOtherFileSystem);
  return true;
}

// Goes through the tree below Folder but the entry named Keep: links are
// not followed, and a mounted folder stops it. With Remove, every entry is
// deleted on the way out; without, nothing is touched, so the walk tells
// beforehand whether emptying can go through.
bool Empty(const fs::path& Folder, const std::string& Keep, std::optional<std::uint64_t> System,
           bool Remove, std::string& Failure) {
  std::vector<fs::path> entries;
  if (!ListEntries(Folder, Keep, entries, Failure)) return false;
  for (const auto& entry : entries) {
    // A link goes as itself.
    if (IsFolder(entry) && (Foreign(entry, System, Failure) || !Empty(entry, {}, System, Remove, Failure))) {
      return false;
    }
    if (!Remove) continue;
    std::error_code ec;
    fs::remove(entry, ec);
    if (ec) {
      Failure = Unable("delete", entry, ec.message());
      return false;
    }
  }
  return true;
}

}  // namespace

bool DeleteContents(const fs::path& Folder, std::string& Failure, const std::string& Keep) {
  return Empty(Folder, Keep, platform::FileSystemOf(Folder), true, Failure);
}

bool CanEmpty(const fs::path& Folder, std::string& Failure) {
  return Empty(Folder, {}, platform::FileSystemOf(Folder), false, Failure);
}

bool FolderEmpty(const fs::path& Folder) {
  std::error_code ec;
  const bool empty = fs::is_empty(Folder, ec);
  return !ec && empty;
}

}  // namespace quorvel
