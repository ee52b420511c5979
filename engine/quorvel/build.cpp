// The build request: checks the project file, reads the project settings,
// makes the project's source folder a current copy of the template and
// drives the generator over the main file and every page.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "generator/files.h"
#include "generator/generator.h"
#include "generator/json.h"
#include "generator/text.h"
#include "platform/features.h"
#include "platform/platform.h"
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
  const Json* Name = FindPathOrNull(Generator.PageAt(I), "name");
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
  // Two builds of one project take turns: the folder that holds its source
  // folder stays locked until this build ends.
  const platform::FolderLock BuildLock(Folders.Project);

  Log("Start make source ;)");
  Log("Parse project file ;)");
  const Json Document = ReadProjectFile(JsonFilePath);
  const ProjectType Project = ReadSettings(Document);

  Log("Code check...");
  // Every file of the source folder is written through this store.
  DiskStore Store(PathFromUtf8(Folders.Source));
  if (!PrepareSource(Folders, Store)) return;

  TGenerator Generator(Folders.Template, Folders.Source, Project, Document, Store);
  if constexpr (!kMacOS) RestorePackage(Generator, Folders.Source, Store);
  if (!Generator.MakeMain()) {
    Error("Main page generate error :(");
    return;
  }
  Success("Main application lib generated... ");
  MakePages(Generator);
  // pubspec.yaml as the pictures left it, written once; a file with the
  // same bytes is not written again.
  std::string Why;
  if (!Generator.SavePackage(Why)) {
    Error("Unable to write \"" + Folders.Source + "pubspec.yaml\": " + Why);
    return;
  }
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
bool TEngine::PrepareSource(const BuildFolders& Folders, DiskStore& Store) {
  std::error_code ec;
  const fs::path Dst = PathFromUtf8(Folders.Source);
  // Through a linked source folder the build would write wherever the link
  // points (the template itself, for one).
  if (platform::IsLink(Dst)) {
    Error("Source folder is a link, nothing written :(");
    return false;
  }
  if (fs::is_directory(Dst, ec)) return RefreshSource(Folders, Store);
  try {
    Log("Copying source...");
    fs::create_directory(Dst);
    if (!CopyTemplate(Folders, Store)) return false;
    Success("Source copied...");
    return true;
  } catch (const std::exception&) {
    Error("Copy Error :(");
    return false;
  }
}

// Refresh by version: an equal version text leaves the folder alone.
bool TEngine::RefreshSource(const BuildFolders& Folders, DiskStore& Store) {
  const fs::path Dst = PathFromUtf8(Folders.Source);
  std::string VerOld;
  const bool HasVersion = ReadTextFile(Folders.Source + "version", VerOld);
  if (!HasVersion) VerOld = "-1";
  // Only a copy of the template holds both files; "pubspec_.yaml" is no
  // name a folder made by hand has.
  std::error_code ec;
  const bool IsTemplateCopy =
      HasVersion && fs::is_regular_file(PathFromUtf8(Folders.Source + "pubspec_.yaml"), ec);
  try {
    std::string VerNew;
    if (!ReadTextFile(Folders.Template + "version", VerNew)) {
      throw FileReadError(Folders.Template + "version");
    }
    if (VerOld == VerNew) {
      Success("Source is up-to-date...(v" + Trim(VerOld) + ")");
      return true;
    }
    // A folder that is no copy of the template and holds anything may be
    // someone's own work: nothing is deleted.
    if (!IsTemplateCopy && !FolderEmpty(Dst)) {
      Error("Source folder is not a template copy, nothing deleted :(");
      return false;
    }
    // An entry left behind could be a link the copy would write through.
    std::string Failure;
    if (!DeleteContents(Dst, Failure)) {
      Error(Failure);
      return false;
    }
    return CopyTemplate(Folders, Store);
  } catch (const std::exception&) {
    Error("Can`t Compare source :(");
    return false;
  }
}

bool TEngine::CopyTemplate(const BuildFolders& Folders, DiskStore& Store) {
  std::string Failure;
  if (CopyTree(PathFromUtf8(Folders.Template), PathFromUtf8(Folders.Source), Store, Failure)) {
    return true;
  }
  if (!Failure.empty()) Error(Failure);
  Error("Copy Error :(");
  // The folder holds only what this copy wrote (it was made or emptied
  // first): the part is removed, so the next build copies again.
  std::string Ignored;
  DeleteContents(PathFromUtf8(Folders.Source), Ignored);
  return false;
}

// Each build starts from the template's package file; the image components
// add their asset lines to it in memory, and it is written once at the end.
// Without a package template the pictures add to pubspec.yaml as it is.
void TEngine::RestorePackage(TGenerator& Generator, const std::string& Source, DiskStore& Store) {
  const std::string From = Source + "pubspec_.yaml";
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(PathFromUtf8(From), ec))) return;
  std::string Package, Why;
  if (!Store.Read(From, Package, Why)) {
    Error("Unable to read \"" + From + "\": " + Why);
    return;
  }
  Generator.StartPackage(std::move(Package));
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
  // A picture the file system refused failed its component only, yet the
  // app would miss it.
  if (Generator.PictureNotCreated()) Status_ = kBuildFailed;
}

}  // namespace quorvel
