// The Flutter code generator: turns the project document into the Dart
// sources of the copied template project.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator/files.h"
#include "generator/json.h"

namespace quorvel {

// Project settings read from the "project" object of the project file.
struct ProjectType {
  std::string Name;
  std::string Version;
  bool IsDark = false;
  bool IsRTL = false;
  std::string AppColor;
  std::string BgColor;
  std::string TextColor;
  int32_t MainPage = 0;
  std::string Lang;
  std::string Country;
  std::string Icon;
};

class TGenerator {
 public:
  // SourcePath: the template folder; DestinationPath: the project source
  // folder (both ending in SLASH); Document: the parsed project document,
  // which the generator reads in place, so it must outlive the generator;
  // Store: where files are read and written (the disk, or a store of a
  // test). Touches no file.
  TGenerator(std::string SourcePath, std::string DestinationPath, ProjectType Project,
             const quorvel::Json& Document, FileStore& Store = Disk());
  // A temporary document would be gone before the generator reads it.
  TGenerator(std::string SourcePath, std::string DestinationPath, ProjectType Project,
             quorvel::Json&& Document, FileStore& Store = Disk()) = delete;
  // The document as JSON text, parsed at the first page access (tests).
  TGenerator(std::string SourcePath, std::string DestinationPath, ProjectType Project,
             std::string ProjectPages, FileStore& Store = Disk());
  TGenerator(std::string SourcePath, std::string DestinationPath, ProjectType Project,
             const char* ProjectPages, FileStore& Store = Disk())
      : TGenerator(std::move(SourcePath), std::move(DestinationPath), std::move(Project),
                   std::string(ProjectPages), Store) {}

  // Number of elements of the document's "pages"; raises when it has none.
  int32_t GetPageCount();
  // A copy of page Index that the caller owns; raises when there is none.
  Json GetPageJSON(int32_t Index);
  // Page Index of the document read in place, for callers that only read
  // it (no copy); raises when there is none.
  const Json& PageAt(int32_t Index);

  bool MakeMain();
  bool MakePage(int32_t Index, const std::string& CurrentPageName);

  // The one way from a component node to its Dart text; never raises.
  std::string GetComponent(const Json& JsonData);

  // pubspec.yaml is assembled in memory and written once, at the end of a
  // build. The build hands over the text it starts from (the template's
  // pubspec_.yaml); without one, the first embedded picture reads the
  // folder's pubspec.yaml. Each embedded picture adds its asset line.
  void StartPackage(std::string Bytes);
  // Writes pubspec.yaml when a text is held (a file with the same bytes is
  // left alone). False with the reason when it cannot be written.
  bool SavePackage(std::string& Why);
  // True once the file system refused an embedded picture's file: its
  // component failed, and the build fails with it.
  bool PictureNotCreated() const { return PictureNotCreated_; }

  // The per-page accumulators, read by tests and by the page builder.
  const std::string& DefineVarsText() const { return DefineVars; }
  const std::string& InitVarsText() const { return InitVars; }
  const std::string& LastDefineText() const { return LastDefine; }

  // Helpers (files, markers).
  static void Err(const std::string& Text);
  // A text file as lines ending CR LF; a file that cannot be read reports
  // itself and raises (nothing is made from an unreadable template).
  std::string FileLoad(const std::string& Addr);
  // Writes Content with CR LF line ends; reports a failure and gives false.
  bool FileSave(const std::string& Addr, const std::string& Content);
  std::string RegexStarFinder(const std::string& Key, const std::string& Replacement,
                              const std::string& Src);

  // Widget emitters; each returns the widget text and raises on a failed read.
  std::string MakePreloader(const Json& JsonData);
  std::string MakeText(const Json& JsonData);
  std::string MakeIcon(const Json& JsonData);
  std::string MakeDivider(const Json& JsonData);
  std::string MakeContainer(const Json& JsonData);
  std::string MakeRow(const Json& JsonData);
  std::string MakeGrid(const Json& JsonData);
  std::string MakeCol(const Json& JsonData);
  std::string MakeAppBar(const Json& JsonData);
  std::string MakeNav(const Json& JsonData);
  std::string MakeImage(const Json& JsonData);
  std::string MakeButton(const Json& JsonData);
  std::string MakeCircleButton(const Json& JsonData);
  std::string MakeToggle(const Json& JsonData);
  std::string MakeInput(const Json& JsonData);
  std::string MakeDropdown(const Json& JsonData);

 private:
  // The steps of MakePage: the components into the slots and the body
  // (the body's CHILD mark is used up), and the other pages' imports.
  void PlaceComponents(const Json& JPage, std::string& SourceCode, std::string& BaseCode);
  std::string PagesImport(int32_t Index);
  // True when a page before Index has the class Class: the same name in
  // any letter case, or a name that Unicode case mapping makes the same
  // class ("shop" and "\u017fhop", with a long s, both make Shop).
  bool EarlierPageHasClass(int32_t Index, const std::string& Class);
  // FileLoad of a template, failing like an unreadable one when it gives
  // no text or lacks the marker block Block (none is asked for when Block
  // is empty).
  std::string LoadTemplate(const std::string& Addr, const std::string& Block);
  // The file and the asset line of an embedded picture named N; returns
  // the asset path. Raises when either is refused.
  std::string EmbedPicture(const std::string& N, const std::string& Embedded);
  // The pubspec.yaml text being assembled, as lines; null when it cannot
  // be read (Package raises then).
  std::string* PackageIfReadable();
  std::string& Package();
  // The row of the macOS feature set.
  std::string MakeOlderRow(const Json& JsonData);
  // The document; text given to the constructor is parsed once, on first use.
  const Json& Document();

  std::string SrcPath;
  std::string DstPath;
  ProjectType Prj;
  FileStore& Files;
  std::string Json_;  // the project document as JSON text, when given as text
  std::string InitVars;
  std::string DefineVars;
  std::string LastDefine;
  std::string PageTemplate;
  std::string CurrPageName;
  // Every page's class, in page order (empty for a page without a name);
  // made at first use.
  std::vector<std::string> PageClasses;
  std::optional<quorvel::Json> Parsed;  // the document parsed from Json_
  const quorvel::Json* Doc = nullptr;   // the document read: the caller's or Parsed
  std::vector<std::string> ImportLines;  // every page's import line, made once
  std::optional<std::string> PackageText;  // pubspec.yaml as it will be written
  bool PackageIsText = false;              // PackageText made lines by a picture
  std::set<std::string> WrittenAssets;     // picture files written, lower-cased
  bool PictureNotCreated_ = false;
};

// The page padding text as Flutter source (EdgeInsets).
std::string MakePading(const std::string& Padding);

// Embedded pictures of image components.
// Decodes base64 text (RFC 4648): characters outside the alphabet are
// skipped, the data end at the first "=" or at the end of the text, and a
// last group of two or three characters gives one or two bytes. False with
// Error "Invalid stream operation" when that gives no byte.
bool Base64Decode(const std::string& ABase64, std::string& Bytes, std::string& Error);
// What Base64ToFile did.
enum class PictureFile {
  kWritten,     // the file holds the decoded bytes
  kNoBytes,     // the text gives no byte (said on the console unless blank)
  kNotCreated,  // the file system refused the file (said on the console)
};
// Decodes ABase64 into the file SavePath; prints what went wrong, writing
// nothing. Lets no error out.
PictureFile Base64ToFile(const std::string& ABase64, const std::string& SavePath, FileStore& Files);
// The pubspec.yaml text Yaml with Asset listed just above the template's
// sample.jpg line, every line ending CR LF.
std::string AddAssetToYaml(const std::string& Asset, const std::string& Yaml);

}  // namespace quorvel
