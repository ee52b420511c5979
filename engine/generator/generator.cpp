#include "generator/generator.h"

#include <utility>

#include "generator/files.h"
#include "platform/console.h"

namespace quorvel {

TGenerator::TGenerator(std::string SourcePath, std::string DestinationPath, ProjectType Project,
                       std::string ProjectPages, FileStore& Store)
    : SrcPath(std::move(SourcePath)),
      DstPath(std::move(DestinationPath)),
      Prj(std::move(Project)),
      Files(Store),
      Json_(std::move(ProjectPages)) {}

TGenerator::TGenerator(std::string SourcePath, std::string DestinationPath, ProjectType Project,
                       const quorvel::Json& Document, FileStore& Store)
    : SrcPath(std::move(SourcePath)),
      DstPath(std::move(DestinationPath)),
      Prj(std::move(Project)),
      Files(Store),
      Doc(&Document) {}

// Text is parsed at the first page access and kept: every caller of
// GetPageJSON still gets a tree of its own, but a build parses once.
const Json& TGenerator::Document() {
  if (Doc == nullptr) {
    Parsed = ParseJson(Json_);
    Doc = &*Parsed;
  }
  return *Doc;
}

int32_t TGenerator::GetPageCount() {
  return ElementCount(FindPath(Document(), "pages"));
}

const Json& TGenerator::PageAt(int32_t Index) {
  const Json* page = FindIndexOrNull(Document(), "pages", Index);
  if (page == nullptr) {
    throw JsonError("Path \"pages[" + std::to_string(Index) + "]\" invalid: element \"pages[" +
                    std::to_string(Index) + "]\" not found.");
  }
  return *page;
}

Json TGenerator::GetPageJSON(int32_t Index) { return PageAt(Index); }

// Replaces every block "/**" KEY "*/" ... "/*" KEY "**/" by Replacement.
// A "." in the key matches any one character; the block ends at the first
// closing mark after its opening mark. Runs in linear time in the text.
std::string TGenerator::RegexStarFinder(const std::string& Key, const std::string& Replacement,
                                        const std::string& Src) {
  const std::string open = "/**" + Key + "*/";
  const std::string close = "/*" + Key + "**/";
  // Where the key sits inside each mark: only there does "." match anything.
  auto matches_at = [&](const std::string& mark, size_t key_at, size_t pos) {
    if (pos + mark.size() > Src.size()) return false;
    for (size_t k = 0; k < mark.size(); ++k) {
      bool in_key = k >= key_at && k < key_at + Key.size();
      if (in_key && mark[k] == '.') continue;
      if (Src[pos + k] != mark[k]) return false;
    }
    return true;
  };
  auto find_mark = [&](const std::string& mark, size_t key_at, size_t from) {
    // Every mark starts with "/*", which is never part of a key wildcard.
    for (size_t pos = Src.find("/*", from); pos != std::string::npos; pos = Src.find("/*", pos + 1)) {
      if (matches_at(mark, key_at, pos)) return pos;
    }
    return std::string::npos;
  };
  std::string out;
  size_t copied = 0;
  size_t from = 0;
  while (true) {
    size_t start = find_mark(open, 3, from);
    if (start == std::string::npos) break;
    size_t end = find_mark(close, 2, start + open.size());
    if (end == std::string::npos) break;  // no closing mark: no match, here or later
    out.append(Src, copied, start - copied);
    out += Replacement;
    copied = end + close.size();
    from = copied;
  }
  if (copied == 0) return Src;
  out.append(Src, copied, std::string::npos);
  return out;
}

void TGenerator::Err(const std::string& Text) {
  console::Message(console::kLightRed, Text);
}

std::string TGenerator::FileLoad(const std::string& Addr) {
  std::string bytes, Why;
  if (!Files.Read(Addr, bytes, Why)) {
    // A template that cannot be read fails the file made from it: nothing
    // is written from an empty template.
    Err("Load file Error:" + Addr + ": " + Why);
    throw QuorvelError("EFOpenError", "Unable to open file \"" + Addr + "\"");
  }
  return TextFromBytes(std::move(bytes));
}

bool TGenerator::FileSave(const std::string& Addr, const std::string& Content) {
  // Generated text ends its lines with CR LF already: it is written as it
  // is, without a normalised copy.
  std::string Why;
  const bool Written = LinesNormal(Content) ? Files.Write(Addr, Content, Why)
                                            : Files.Write(Addr, NormalizeLines(Content), Why);
  if (!Written) {
    Err("Save file Error:" + Addr + ": " + Why);
    return false;
  }
  return true;
}

}  // namespace quorvel
