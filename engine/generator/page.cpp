// The page builder: one lib/pages/<name>.dart per page.
#include "generator/frame.h"
#include "generator/generator.h"
#include "generator/page_names.h"
#include "platform/features.h"
#include "platform/platform.h"

namespace quorvel {

namespace {

bool IsNone(const std::string& s) { return s.empty() || s == "null" || s == "Null"; }

}  // namespace

std::string MakePading(const std::string& Padding) {
  const auto items = Explode(',', Padding);
  std::string T, R, B, L;
  switch (items.size()) {
    case 2: T = items[0]; R = items[1]; B = items[0]; L = items[1]; break;
    case 3: T = items[0]; R = items[1]; B = items[2]; L = items[1]; break;
    case 4: T = items[0]; R = items[1]; B = items[2]; L = items[3]; break;
    default: return "EdgeInsets.all(" + Padding + "),";
  }
  Lines w;
  w.Row(0, "EdgeInsets.only(top:" + T + ",");
  w.Row(0, "right:" + R + ",");
  w.Row(0, "bottom:" + B + ",");
  w.Row(0, "left:" + L + ",");
  w.Row(0, "),");
  return w.Text();
}

namespace {

// The body's frame, from the outside in: optional safe area and scroll
// view, the container with alignment and padding, the column of the page's
// components. The components go where CHILD is left.
std::string BodyFrame(const Json& JPage) {
  std::string BaseCode = CHILD;
  if (JsonFlag(FindPath(JPage, "safeArea"))) {
    Lines w;
    w.Row(1, "SafeArea(");
    w.Row(2, "child: " + CHILD);
    w.Open(1, "),");
    BaseCode = w.Text();
  }
  if (JsonFlag(FindPath(JPage, "scrollable"))) {
    Lines w;
    w.Row(0, "SingleChildScrollView(");
    w.Row(2, "child: " + CHILD);
    w.Row(2, "),");
    BaseCode = StrReplace(CHILD, w.Text(), BaseCode);
  }
  const std::string Padding = Text(JPage, "padding");
  const std::string Pad = IsNone(Padding) ? "" : "padding: " + MakePading(Padding);
  const std::string Align = Text(JPage, "align");
  const std::string Alg = IsNone(Align) ? "" : "alignment: Alignment.top" + UcFirst(Align) + ",";
  {
    Lines w;
    w.Row(0, "Container(");
    w.Row(2, Alg);
    w.Row(2, Pad);
    w.Row(2, "child:" + CHILD);
    w.Row(2, "),");
    BaseCode = StrReplace(CHILD, w.Text(), BaseCode);
  }
  {
    Lines w;
    w.Row(0, "Column(");
    w.Row(3, "children: [");
    w.Row(4, CHILD);
    w.Row(3, "],");
    w.Row(3, "),");
    BaseCode = StrReplace(CHILD, w.Text(), BaseCode);
  }
  return BaseCode;
}

}  // namespace

// A leading app bar fills the app-bar slot, navigation bars fill their own
// slot, every other component goes to the body's column in order.
//
// The column's components are collected in order, each followed by a line
// end and four indentation steps, and put in place of the body's mark in one
// step. Replacing the mark once per component would rescan the growing body
// for every component (quadratic in the page), and a component whose own
// text holds the mark (in a name, a raw value, event code) would have every
// later component put into it as well, multiplying the page. The collected
// text is never searched for the mark, so such a text stays as written.
void TGenerator::PlaceComponents(const Json& JPage, std::string& SourceCode,
                                 std::string& BaseCode) {
  const Json& Components = FindPath(JPage, "children");
  const auto JVisuals = Elements(FindPath(Components, "visual"));
  if (JVisuals.empty()) throw JsonError("The page has no components");
  size_t S = 0;
  if (Text(*JVisuals[0], "type") == "appbar") {
    SourceCode = RegexStarFinder("appbar", GetComponent(*JVisuals[0]), SourceCode);
    S = 1;
  } else {
    SourceCode = RegexStarFinder("appbar", EOL, SourceCode);
  }
  const std::string Separator = EOL + Tab(4);
  std::string Column;
  for (size_t I = S; I < JVisuals.size(); ++I) {
    const bool IsNav = !kMacOS && Text(*JVisuals[I], "type") == "nav";
    if (IsNav) {
      SourceCode = RegexStarFinder("navbar", GetComponent(*JVisuals[I]), SourceCode);
    } else {
      Column += GetComponent(*JVisuals[I]);
      Column += Separator;
    }
  }
  BaseCode = StrReplace(CHILD, Column, BaseCode);
}

// The imports of every other page. The import line of every page is made
// once per build (the document does not change while it runs); a page then
// joins the lines of the others. A page without a name fails every page, as
// each page reads all names: the lines are kept only once all were made.
std::string TGenerator::PagesImport(int32_t Index) {
  if (ImportLines.empty()) {
    const int32_t Count = GetPageCount();
    std::vector<std::string> Lines;
    Lines.reserve(static_cast<size_t>(Count));
    for (int32_t I = 0; I < Count; ++I) {
      Lines.push_back(EOL + "import " + Q(Text(PageAt(I), "name") + ".dart") + " ;");
    }
    ImportLines = std::move(Lines);
  }
  size_t Size = 0;
  for (const auto& Line : ImportLines) Size += Line.size();
  std::string Imports;
  Imports.reserve(Size);
  for (size_t I = 0; I < ImportLines.size(); ++I) {
    if (I != static_cast<size_t>(Index)) Imports += ImportLines[I];
  }
  return Imports;
}

bool TGenerator::EarlierPageHasClass(int32_t Index, const std::string& Class) {
  if (PageClasses.empty()) {
    const int32_t Count = GetPageCount();
    for (int32_t I = 0; I < Count; ++I) {
      const Json* Name = FindPathOrNull(PageAt(I), "name");
      PageClasses.push_back(Name == nullptr ? std::string() : UcFirst(JsonText(*Name)));
    }
  }
  for (int32_t I = 0; I < Index && I < static_cast<int32_t>(PageClasses.size()); ++I) {
    if (PageClasses[I] == Class) return true;
  }
  return false;
}

bool TGenerator::MakePage(int32_t Index, const std::string& CurrentPageName) {
  try {
    CurrPageName = CurrentPageName;
    const Json& JPage = PageAt(Index);
    DefineVars.clear();
    LastDefine.clear();
    InitVars.clear();
    const std::string PageName = Text(JPage, "name");
    const std::string PageClass = UcFirst(PageName);
    // A class that an earlier page has would be declared twice in the pages
    // that import both: the first page keeps it. That covers a name an
    // earlier page has in any letter case (the class is made from the
    // lower-cased name), which would overwrite its file where file names
    // ignore case.
    const std::string Folded = platform::Utf8Lower(PageName);
    if (!ValidPageName(PageName, Folded) || EarlierPageHasClass(Index, PageClass)) {
      Err("invalide page name ...");
      return false;
    }
    // DstPath ends in SLASH already: the path holds two delimiters in a row
    // ("src//lib"), which every file system reads as one, and error lines
    // show it as built.
    const std::string PagesFolder = DstPath + SLASH + "lib" + SLASH + "pages" + SLASH;
    if (PageTemplate.empty()) PageTemplate = LoadTemplate(PagesFolder + "page.dart", "body");
    std::string SourceCode = PageTemplate;

    std::string BaseCode = BodyFrame(JPage);
    PlaceComponents(JPage, SourceCode, BaseCode);
    const std::string Imports = PagesImport(Index);

    SourceCode = RegexStarFinder("name", PageClass, SourceCode);
    SourceCode = RegexStarFinder("nameState", "_" + PageClass + "State", SourceCode);
    SourceCode = RegexStarFinder("body", BaseCode, SourceCode);
    SourceCode = StrReplace("/***property-class***/", DefineVars, SourceCode);
    SourceCode = StrReplace("/***defineVars2***/", InitVars, SourceCode);
    SourceCode = StrReplace("/***lastDefine***/", LastDefine, SourceCode);
    SourceCode = StrReplace("/***allpages***/", Imports, SourceCode);
    SourceCode = StrReplace("Icons.null", "null", SourceCode);
    return FileSave(PagesFolder + PageName + ".dart", SourceCode);
  } catch (const std::exception&) {
    Err("Error to make page by index" + std::to_string(Index));
    return false;
  }
}

}  // namespace quorvel
