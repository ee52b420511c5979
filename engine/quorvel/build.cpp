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
  FileReadError(const std::string& path, const std::string& why)
      : QuorvelError("EFOpenError", "Unable to open file \"" + path + "\": " + why) {}
};

// The mark a build keeps in the source folder while it makes the folder a
// copy of the template. A folder that holds it is this tool's unfinished
// copy, never someone's own work.
const char kUnfinished[] = ".quorvel-unfinished-copy";

// Blanks and control characters removed at both ends.
std::string Trim(const std::string& s) {
  auto keep = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  const auto first = std::find_if(s.begin(), s.end(), keep);
  const auto last = std::find_if(s.rbegin(), s.rend(), keep).base();
  return first < last ? std::string(first, last) : std::string();
}

Json ReadProjectFile(const std::string& JsonFilePath) {
  std::string Bytes, Why;
  if (!ReadBytes(JsonFilePath, Bytes, Why)) throw FileReadError(JsonFilePath, Why);
  // A statement of its own: the bytes handed over are freed at its end, not
  // kept beside the text while it is parsed.
  const std::string ProjectText = TextFromBytes(std::move(Bytes));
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
  // Two builds of one project take turns: the folder that really holds its
  // source folder stays locked until this build ends. Without the lock no
  // build goes on.
  const platform::FolderLock BuildLock(Folders.Holder);
  if (!BuildLock.Held()) {
    Error("Unable to lock \"" + PathToUtf8(Folders.Holder) + "\": " + BuildLock.Why());
    return;
  }

  Log("Start make source ;)");
  Log("Parse project file ;)");
  const Json Document = ReadProjectFile(JsonFilePath);
  const ProjectType Project = ReadSettings(Document);

  Log("Code check...");
  // Every file of the source folder is written through this store, on its
  // real path, whichever spelling the generator uses.
  DiskStore Store(Folders.RealSource, Folders.Source);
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
  // same bytes is not written again. A build that failed leaves it as it
  // was: the page files it did not write again still use the pictures the
  // old file lists.
  std::string Why;
  if (Status_ == kServed && !Generator.SavePackage(Why)) {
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

  // The source folder is an entry of the folder that really holds it (for
  // "X/my\app.qvl" on Linux, the entry "my\src" of X), resolved by the
  // system before anything is checked, locked or written: checks made on
  // one spelling while the system writes through another prove nothing.
  const fs::path Spelled = PathFromUtf8(Folders.Project + "src");
  std::string Why;
  Folders.Holder = platform::RealPath(Spelled.parent_path(), Why);
  if (Folders.Holder.empty()) {
    Error("Unable to resolve \"" + PathToUtf8(Spelled.parent_path()) + "\": " + Why);
    return false;
  }
  Folders.RealSource = Folders.Holder / Spelled.filename();
  return true;
}

// A missing source folder gets a copy of the template; an existing one is
// refreshed when its version differs from the template's.
bool TEngine::PrepareSource(const BuildFolders& Folders, DiskStore& Store) {
  std::error_code ec;
  const fs::path& Dst = Folders.RealSource;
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

// Refresh by version: a template copy whose version equals the template's
// is left alone.
bool TEngine::RefreshSource(const BuildFolders& Folders, DiskStore& Store) {
  const fs::path& Dst = Folders.RealSource;
  auto IsFile = [](const fs::path& Path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(Path, ec));
  };
  // A build stopped while it emptied or filled the folder left its mark:
  // the folder is this tool's own unfinished copy.
  const bool Unfinished = IsFile(Dst / kUnfinished);
  std::string VerOld;
  const bool HasVersion = Store.Read(Folders.Source + "version", VerOld);
  VerOld = HasVersion ? TextFromBytes(std::move(VerOld)) : "-1";
  // Only a copy of the template holds its version file and, when the
  // template has one, its package template: "pubspec_.yaml" is no name a
  // folder made by hand has.
  const bool IsTemplateCopy =
      !Unfinished && HasVersion &&
      (IsFile(Dst / "pubspec_.yaml") || !IsFile(PathFromUtf8(Folders.Template + "pubspec_.yaml")));
  try {
    std::string VerNew, Why;
    if (!ReadBytes(Folders.Template + "version", VerNew, Why)) {
      throw FileReadError(Folders.Template + "version", Why);
    }
    VerNew = TextFromBytes(std::move(VerNew));
    if (IsTemplateCopy && VerOld == VerNew) {
      Success("Source is up-to-date...(v" + Trim(VerOld) + ")");
      return true;
    }
    // A folder that is no copy of the template and holds anything may be
    // someone's own work, whatever its version says: nothing is deleted
    // or written.
    if (!Unfinished && !IsTemplateCopy && !FolderEmpty(Dst)) {
      Error("Source folder is not a template copy, nothing deleted :(");
      return false;
    }
    return CopyTemplate(Folders, Store);
  } catch (const std::exception&) {
    Error("Can`t Compare source :(");
    return false;
  }
}

// Empties the source folder (an entry left behind could be a link the copy
// would write through) and copies the template into it. The mark goes in
// before anything is deleted or copied and comes out only after the copy is
// whole (the template's version file is copied last), so a build stopped at
// any moment leaves either a whole copy or a marked one, which the next
// build empties and copies afresh.
//
// Before anything is touched, every file of the template must open for
// reading and nothing below the source folder may stop the emptying (a
// file system mounted there): otherwise a working folder would be emptied
// for a copy that cannot be made.
bool TEngine::CopyTemplate(const BuildFolders& Folders, DiskStore& Store) {
  const std::string Mark = Folders.Source + kUnfinished;
  std::string Failure;
  if (!TemplateReadable(PathFromUtf8(Folders.Template), Failure)) {
    Error(Failure);
    Error("Copy Error :(");
    return false;
  }
  if (!CanEmpty(Folders.RealSource, Failure)) {
    Error(Failure);
    return false;
  }
  if (!Store.MakeEmptyFile(Mark, Failure)) {
    Error("Unable to write \"" + Mark + "\": " + Failure);
    Error("Copy Error :(");
    return false;
  }
  if (!DeleteContents(Folders.RealSource, Failure, kUnfinished)) {
    Error(Failure);
    return false;
  }
  if (CopyTree(PathFromUtf8(Folders.Template), Folders.RealSource, Store, Failure) &&
      Store.Remove(Mark, Failure)) {
    return true;
  }
  if (!Failure.empty()) Error(Failure);
  Error("Copy Error :(");
  // The part is removed, the mark last, so the next build copies again; a
  // part that cannot be removed keeps the mark.
  std::string Ignored;
  if (DeleteContents(Folders.RealSource, Ignored, kUnfinished)) Store.Remove(Mark, Ignored);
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
