#include "quorvel/paths.h"

#include <system_error>
#include <vector>

#include "generator/files.h"
#include "generator/text.h"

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

bool CopyTree(const fs::path& From, const fs::path& To) {
  if (FolderInside(To, From)) return false;
  // The list is taken before anything is written.
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(From)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(From));
  }
  bool ok = true;
  for (const auto& rel : files) {
    std::error_code ec;
    fs::create_directories((To / rel).parent_path(), ec);
    if (!fs::copy_file(From / rel, To / rel, fs::copy_options::none, ec)) ok = false;
  }
  return ok;
}

void DeleteContents(const fs::path& Folder) {
  std::error_code ec;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back(it->path());
  }
  for (const auto& entry : entries) {
    fs::remove_all(entry, ec);
    if (ec) return;
  }
}

bool FolderEmpty(const fs::path& Folder) {
  std::error_code ec;
  const bool empty = fs::is_empty(Folder, ec);
  return !ec && empty;
}

}  // namespace quorvel
