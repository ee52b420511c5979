// The build request: checks the project file, reads the project settings,
// makes the project's source folder a current copy of the template and
// drives the generator over the main file and every page.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "generator/files.h"
#include "generator/generator.h"
#include "generator/json.h"
#include "generator/text.h"
#include "platform/platform.h"
#include "quorvel/engine.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

class FileReadError : public QuorvelError {
 public:
  explicit FileReadError(const std::string& path)
      : QuorvelError("EFOpenError", "Unable to open file \"" + path + "\"") {}
};

// From the last "." of the file name to the end; empty without a ".".
std::string ExtensionPart(const std::string& Path) {
  const std::string name = FileNamePart(Path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Blanks and control characters removed at both ends.
std::string Trim(const std::string& s) {
  auto keep = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  const auto first = std::find_if(s.begin(), s.end(), keep);
  const auto last = std::find_if(s.rbegin(), s.rend(), keep).base();
  return first < last ? std::string(first, last) : std::string();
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

// True when Target lies inside Source (or is Source), letter case ignored.
bool FolderInside(const fs::path& Target, const fs::path& Source) {
  const std::string target = Low(ResolvedFolder(Target));
  const std::string source = Low(ResolvedFolder(Source));
  return target.compare(0, source.size(), source) == 0;
}

// Copies every file below From to the same relative path below To, making
// the folders it needs. An existing file is not overwritten and counts as
// failed; a failed file does not stop the others. True only when every file
// was copied. A target inside the source is refused. A source folder that
// cannot be listed raises.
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

// Deletes every entry of Folder with all it holds, keeping Folder itself;
// stops at the first entry that cannot be deleted.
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

// The page's "name" as text; a page without one ends the build.
std::string PageName(TGenerator& DrCode, int32_t I) {
  const Json Page = DrCode.GetPageJSON(I);
  const Json* Name = FindPathOrNull(Page, "name");
  if (Name == nullptr) {
    throw JsonError("The page at index " + std::to_string(I) + " has no \"name\"");
  }
  return JsonText(*Name);
}

}  // namespace

void TEngine::Build() {
  std::error_code ec;

  // The project file: the second word after the executable's path, whatever
  // it is (the usual command line is "-b FILE").
  const std::string JsonFilePath = ParamStr(2);
  if (JsonFilePath.empty()) {
    Error("Invalid paramter, You must add `.qvl` file  :(");
    return;
  }
  if (!fs::is_regular_file(PathFromUtf8(JsonFilePath), ec)) {
    Error("File not exists :(");
    return;
  }
  const std::string Extension = ExtensionPart(JsonFilePath);
  if (Extension != ".qvl" && Extension != ".json") {
    Error("Invalid file type ;(");
    Warning("File type: " + Extension);
    return;
  }

  // The three folders. A project file named without a folder gets its
  // source folder beside the executable.
  ProjectPath = FolderPart(JsonFilePath);
  AppPath = FolderPart(ExePath_);
  const std::string SrcPath = AppPath + "quorvel_sample" + SLASH;
  if (!fs::is_directory(PathFromUtf8(SrcPath), ec)) {
    Error("sample source not found.");
    return;
  }
  if (ProjectPath.empty() || ProjectPath == "./" || ProjectPath == ".\\") ProjectPath = AppPath;
  const std::string DstPath = ProjectPath + "src" + SLASH;
  // Two builds of one project take turns: the folder that holds its source
  // folder stays locked until this build ends.
  const platform::FolderLock BuildLock(ProjectPath);

  Log("Application path:", AppPath);
  Log("Project path:", ProjectPath);
  Log("Project source path:", DstPath);
  Log("Project build path:", DstPath + "build" + SLASH);
  Log("Start make source ;)");
  Log("Parse project file ;)");

  // The settings. A missing key or one that does not convert ends the run
  // through the exception report; only "icon" has a default.
  std::string TempFile;
  if (!ReadTextFile(JsonFilePath, TempFile)) throw FileReadError(JsonFilePath);
  const Json JData = ParseJson(TempFile);
  const Json& JProject = FindPath(JData, "project");
  ProjectType MyProject;
  MyProject.Name = JsonText(FindPath(JProject, "name"));
  MyProject.AppColor = JsonText(FindPath(JProject, "appColor"));
  MyProject.Version = JsonText(FindPath(JProject, "version"));
  MyProject.BgColor = JsonText(FindPath(JProject, "bgColor"));
  MyProject.TextColor = JsonText(FindPath(JProject, "textColor"));
  MyProject.Country = JsonText(FindPath(JProject, "country"));
  MyProject.Lang = JsonText(FindPath(JProject, "lang"));
  MyProject.IsDark = JsonFlag(FindPath(JProject, "isDark"));
  MyProject.IsRTL = JsonFlag(FindPath(JProject, "isRTL"));
  MyProject.MainPage = JsonInt(FindPath(JProject, "mainPage"));
  try {
    MyProject.Icon = JsonText(FindPath(JProject, "icon"));
  } catch (const std::exception&) {
    MyProject.Icon = "null";
  }

  Log("Code check...");
  const fs::path Src = PathFromUtf8(SrcPath);
  const fs::path Dst = PathFromUtf8(DstPath);
  if (fs::is_directory(Dst, ec)) {
    // Refresh by version: an equal version text leaves the folder alone.
    std::string VerOld;
    const bool HasVersion = ReadTextFile(DstPath + "version", VerOld);
    if (!HasVersion) VerOld = "-1";
    try {
      std::string VerNew;
      if (!ReadTextFile(SrcPath + "version", VerNew)) throw FileReadError(SrcPath + "version");
      if (VerOld == VerNew) {
        Success("Source is up-to-date...(v" + Trim(VerOld) + ")");
      } else {
        // A folder without a version file that holds anything is no copy of
        // the template: it may be someone's own work, so nothing is deleted.
        if (!HasVersion && !FolderEmpty(Dst)) {
          Error("Source folder is not a template copy, nothing deleted :(");
          return;
        }
        DeleteContents(Dst);
        if (!CopyTree(Src, Dst)) {
          Error("Copy Error :(");
          return;
        }
      }
    } catch (const std::exception&) {
      Error("Can`t Compare source :(");
      return;
    }
  } else {
    try {
      Log("Copying source...");
      if (!fs::is_directory(Dst, ec)) fs::create_directory(Dst);
      if (!CopyTree(Src, Dst)) {
        Error("Copy Error :(");
        return;
      }
      Success("Source copied...");
    } catch (const std::exception&) {
      Error("Copy Error :(");
      return;
    }
  }

  TGenerator DrCode(SrcPath, DstPath, MyProject, WriteJson(JData));

#ifndef QUORVEL_MACOS_FEATURES
  // Each build starts from the template's package file; the image
  // components add their asset lines to it again. A failed copy is silent.
  // (Bytes are read and written rather than copied with replacing: the
  // replacing copy of MinGW's standard library fails when the target exists.)
  std::string Package;
  if (ReadBytes(DstPath + "pubspec_.yaml", Package)) WriteBytes(DstPath + "pubspec.yaml", Package);
#endif

  if (!DrCode.MakeMain()) {
    Error("Main page generate error :(");
    return;
  }
  Success("Main application lib generated... ");

  // A page that fails reports itself and the next page follows.
  const int32_t Count = DrCode.GetPageCount();
  for (int32_t I = 0; I < Count; ++I) {
#ifdef QUORVEL_MACOS_FEATURES
    const bool Made = DrCode.MakePage(I, std::string());
#else
    const bool Made = DrCode.MakePage(I, PageName(DrCode, I));
#endif
    if (Made) {
      Success(PageName(DrCode, I) + " file generated...");
    } else {
      Status_ = kBuildFailed;
    }
  }
  Success("Source generated now ready to run or build... ");
}

}  // namespace quorvel
