// The Flutter code generator: turns the project document into the Dart
// sources of the copied template project.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
  // folder (both ending in SLASH); ProjectPages: the whole document as JSON
  // text; Store: where files are read and written (the disk, or a store of
  // a test). Touches no file and parses nothing.
  TGenerator(std::string SourcePath, std::string DestinationPath, ProjectType Project,
             std::string ProjectPages, FileStore& Store = Disk());

  // Number of elements of the document's "pages"; raises when it has none.
  int32_t GetPageCount();
  // A copy of page Index that the caller owns; raises when there is none.
  Json GetPageJSON(int32_t Index);

  bool MakeMain();
  bool MakePage(int32_t Index, const std::string& CurrentPageName);

  // The one way from a component node to its Dart text; never raises.
  std::string GetComponent(const Json& JsonData);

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
  // The row of the macOS feature set.
  std::string MakeOlderRow(const Json& JsonData);
  // The parsed document, made once from Json on first use.
  const Json& Document();
  // Page Index of the document without copying it; raises when there is none.
  const Json& PageAt(int32_t Index);

  std::string SrcPath;
  std::string DstPath;
  ProjectType Prj;
  FileStore& Files;
  std::string Json_;  // the project document as JSON text ("Json")
  std::string InitVars;
  std::string DefineVars;
  std::string LastDefine;
  std::string PageTemplate;
  std::string CurrPageName;
  std::optional<quorvel::Json> Parsed;
};

// The page padding text as Flutter source (EdgeInsets).
std::string MakePading(const std::string& Padding);

}  // namespace quorvel
