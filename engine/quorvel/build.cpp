// The build request: checks the project file, reads the project settings,
// makes the project's source folder a current copy of the template and
// drives the generator over the main file and every page.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "generator/files.h"
#include "generator/generator.h"
#include "generator/json.h"
#include "generator/text.h"
#include "platform/features.h"
#include "quorvel/engine.h"
#include "quorvel/paths.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

class FileReadError : public QuorvelError {
 public:
  explicit FileReadError(const std::string& path)
      : QuorvelError("EFOpenError", "Unable to open file \"" + path + "\"") {}
};

// Blanks and control characters removed at both ends.
std::string Trim(const std::string& s) {
  auto keep = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  const auto first = std::find_if(s.begin(), s.end(), keep);
  const auto last = std::find_if(s.rbegin(), s.rend(), keep).base();
  return first < last ? std::string(first, last) : std::string();
}

Json ReadProjectFile(const std::string& JsonFilePath) {
  std::string ProjectText;
  if (!ReadTextFile(JsonFilePath, ProjectText)) throw FileReadError(JsonFilePath);
  return ParseJson(ProjectText);
}

// The settings. A missing key or one that does not convert ends the run
// through the exception report; only "icon" has a default.
ProjectType ReadSettings(const Json& Document) {
  const Json& JProject = FindPath(Document, "project");
  ProjectType Project;
  Project.Name = JsonText(FindPath(JProject, "name"));
  Project.AppColor = JsonText(FindPath(JProject, "appColor"));
  Project.Version = JsonText(FindPath(JProject, "version"));
  Project.BgColor = JsonText(FindPath(JProject, "bgColor"));
  Project.TextColor = JsonText(FindPath(JProject, "textColor"));
  Project.Country = JsonText(FindPath(JProject, "country"));
  Project.Lang = JsonText(FindPath(JProject, "lang"));
  Project.IsDark = JsonFlag(FindPath(JProject, "isDark"));
  Project.IsRTL = JsonFlag(FindPath(JProject, "isRTL"));
  Project.MainPage = JsonInt(FindPath(JProject, "mainPage"));
  try {
    Project.Icon = JsonText(FindPath(JProject, "icon"));
  } catch (const JsonError&) {
    Project.Icon = "null";
  }
  return Project;
}

// The page's "name" as text; a page without one ends the build.
std::string PageName(TGenerator& Generator, int32_t I) {
  const Json Page = Generator.GetPageJSON(I);
  const Json* Name = FindPathOrNull(Page, "name");
  if (Name == nullptr) {
    throw JsonError("The page at index " + std::to_string(I) + " has no \"name\"");
  }
  return JsonText(*Name);
}

}  // namespace

void TEngine::Build() {
  // The project file: the second word after the executable's path, whatever
  // it is (the usual command line is "-b FILE").
  const std::string JsonFilePath = ParamStr(2);
  if (!CheckProjectFile(JsonFilePath)) return;
  BuildFolders Folders;
  if (!FindFolders(JsonFilePath, Folders)) return;

  Log("Start make source ;)");
  Log("Parse project file ;)");
  const Json Document = ReadProjectFile(JsonFilePath);
  const ProjectType Project = ReadSettings(Document);

  Log("Code check...");
  if (!PrepareSource(Folders)) return;

  TGenerator Generator(Folders.Template, Folders.Source, Project, WriteJson(Document));
  if constexpr (!kMacOS) RestorePackage(Folders.Source);
  if (!Generator.MakeMain()) {
    Error("Main page generate error :(");
    return;
  }
  Success("Main application lib generated... ");
  MakePages(Generator);
  Success("Source generated now ready to run or build... ");
}

bool TEngine::CheckProjectFile(const std::string& JsonFilePath) {
  std::error_code ec;
  if (JsonFilePath.empty()) {
    Error("Invalid paramter, You must add `.qvl` file  :(");
    return false;
  }
  if (!fs::is_regular_file(PathFromUtf8(JsonFilePath), ec)) {
    Error("File not exists :(");
    return false;
  }
  const std::string Extension = ExtensionPart(JsonFilePath);
  if (Extension != ".qvl" && Extension != ".json") {
    Error("Invalid file type ;(");
    Warning("File type: " + Extension);
    return false;
  }
  return true;
}

// The template beside the executable, and the project's source folder: a
// project file named without a folder gets it beside the executable.
bool TEngine::FindFolders(const std::string& JsonFilePath, BuildFolders& Folders) {
  std::error_code ec;
  Folders.App = FolderPart(ExePath_);
  Folders.Template = Folders.App + "quorvel_sample" + SLASH;
  if (!fs::is_directory(PathFromUtf8(Folders.Template), ec)) {
    Error("sample source not found.");
    return false;
  }
  Folders.Project = FolderPart(JsonFilePath);
  if (Folders.Project.empty() || Folders.Project == "./" || Folders.Project == ".\\") {
    Folders.Project = Folders.App;
  }
  Folders.Source = Folders.Project + "src" + SLASH;

  Log("Application path:", Folders.App);
  Log("Project path:", Folders.Project);
  Log("Project source path:", Folders.Source);
  Log("Project build path:", Folders.Source + "build" + SLASH);
  return true;
}

// A missing source folder gets a copy of the template; an existing one is
// refreshed when its version differs from the template's.
bool TEngine::PrepareSource(const BuildFolders& Folders) {
  std::error_code ec;
  if (fs::is_directory(PathFromUtf8(Folders.Source), ec)) return RefreshSource(Folders);
  try {
    Log("Copying source...");
    fs::create_directory(PathFromUtf8(Folders.Source));
    if (!CopyTree(PathFromUtf8(Folders.Template), PathFromUtf8(Folders.Source))) {
      Error("Copy Error :(");
      return false;
    }
    Success("Source copied...");
    return true;
  } catch (const std::exception&) {
    Error("Copy Error :(");
    return false;
  }
}

// Refresh by version: an equal version text leaves the folder alone.
bool TEngine::RefreshSource(const BuildFolders& Folders) {
  const fs::path Dst = PathFromUtf8(Folders.Source);
  std::string VerOld;
  const bool HasVersion = ReadTextFile(Folders.Source + "version", VerOld);
  if (!HasVersion) VerOld = "-1";
  try {
    std::string VerNew;
    if (!ReadTextFile(Folders.Template + "version", VerNew)) {
      throw FileReadError(Folders.Template + "version");
    }
    if (VerOld == VerNew) {
      Success("Source is up-to-date...(v" + Trim(VerOld) + ")");
      return true;
    }
    // A folder without a version file that holds anything is no copy of
    // the template: it may be someone's own work, so nothing is deleted.
    if (!HasVersion && !FolderEmpty(Dst)) {
      Error("Source folder is not a template copy, nothing deleted :(");
      return false;
    }
    DeleteContents(Dst);
    if (!CopyTree(PathFromUtf8(Folders.Template), Dst)) {
      Error("Copy Error :(");
      return false;
    }
    return true;
  } catch (const std::exception&) {
    Error("Can`t Compare source :(");
    return false;
  }
}

// Each build starts from the template's package file; the image components
// add their asset lines to it again. A failed copy is silent. (Bytes are
// read and written rather than copied with replacing: the replacing copy of
// MinGW's standard library fails when the target exists.)
void TEngine::RestorePackage(const std::string& Source) {
  std::string Package;
  if (ReadBytes(Source + "pubspec_.yaml", Package)) WriteBytes(Source + "pubspec.yaml", Package);
}

// A page that fails reports itself and the next page follows.
void TEngine::MakePages(TGenerator& Generator) {
  const int32_t Count = Generator.GetPageCount();
  for (int32_t I = 0; I < Count; ++I) {
    const std::string Name = kMacOS ? std::string() : PageName(Generator, I);
    if (Generator.MakePage(I, Name)) {
      Success(PageName(Generator, I) + " file generated...");
    } else {
      Status_ = kBuildFailed;
    }
  }
}

}  // namespace quorvel
