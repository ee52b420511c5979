// The page builder: one lib/pages/<name>.dart per page.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

namespace {

bool IsNone(const std::string& s) { return s.empty() || s == "null" || s == "Null"; }

// A page name becomes a file name in lib/pages: it must not lead anywhere
// else, and "page" is the template itself.
bool ValidPageName(const std::string& name) {
  if (name == "page") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
  }
  return true;
}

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

bool TGenerator::MakePage(int32_t Index, const std::string& CurrentPageName) {
  try {
    CurrPageName = CurrentPageName;
    const Json JPage = GetPageJSON(Index);
    DefineVars.clear();
    LastDefine.clear();
    InitVars.clear();
    const std::string PageName = Text(JPage, "name");
    if (!ValidPageName(PageName)) {
      Err("invalide page name ...");
      return false;
    }
    const std::string PagesFolder = DstPath + SLASH + "lib" + SLASH + "pages" + SLASH;
    if (PageTemplate.empty()) PageTemplate = FileLoad(PagesFolder + "page.dart");
    std::string SourceCode = PageTemplate;

    // The body, from the outside in; each layer takes the place of CHILD.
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

    // The app-bar slot takes a leading app bar; the rest goes to the column,
    // but for navigation bars, which fill their own slot.
    const Json& JCompnents = FindPath(JPage, "children");
    const auto JVisuals = Elements(FindPath(JCompnents, "visual"));
    if (JVisuals.empty()) throw JsonError("The page has no components");
    size_t S = 0;
    if (Text(*JVisuals[0], "type") == "appbar") {
      SourceCode = RegexStarFinder("appbar", GetComponent(*JVisuals[0]), SourceCode);
      S = 1;
    } else {
      SourceCode = RegexStarFinder("appbar", EOL, SourceCode);
    }
    for (size_t I = S; I < JVisuals.size(); ++I) {
#ifdef QUORVEL_MACOS_FEATURES
      const bool IsNav = false;
#else
      const bool IsNav = Text(*JVisuals[I], "type") == "nav";
#endif
      if (IsNav) {
        SourceCode = RegexStarFinder("navbar", GetComponent(*JVisuals[I]), SourceCode);
      } else {
        BaseCode = StrReplace(CHILD, GetComponent(*JVisuals[I]) + EOL + Tab(4) + CHILD, BaseCode);
      }
    }
    BaseCode = StrReplace(CHILD, "", BaseCode);

    // Only the other pages' names are needed: they are read in place rather
    // than from copies, which would make a build quadratic in the pages' size.
    std::string PagesImport;
    const int32_t Count = GetPageCount();
    for (int32_t I = 0; I < Count; ++I) {
      if (I == Index) continue;
      PagesImport += EOL + "import " + Q(Text(PageAt(I), "name") + ".dart") + " ;";
    }

    const std::string PageClass = UcFirst(PageName);
    SourceCode = RegexStarFinder("name", PageClass, SourceCode);
    SourceCode = RegexStarFinder("nameState", "_" + PageClass + "State", SourceCode);
    SourceCode = RegexStarFinder("body", BaseCode, SourceCode);
    SourceCode = StrReplace("/***property-class***/", DefineVars, SourceCode);
    SourceCode = StrReplace("/***defineVars2***/", InitVars, SourceCode);
    SourceCode = StrReplace("/***lastDefine***/", LastDefine, SourceCode);
    SourceCode = StrReplace("/***allpages***/", PagesImport, SourceCode);
    SourceCode = StrReplace("Icons.null", "null", SourceCode);
    return FileSave(PagesFolder + PageName + ".dart", SourceCode);
  } catch (const std::exception&) {
    Err("Error to make page by index" + std::to_string(Index));
    return false;
  }
}

}  // namespace quorvel
