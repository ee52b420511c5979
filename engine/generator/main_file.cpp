// The application's entry file lib/main.dart, filled from the settings.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

// A template that gives no text, or lacks the marker block the file is
// built around, would make an empty or unfilled file: it fails the file
// made from it as an unreadable one does (its error line, nothing written).
std::string TGenerator::LoadTemplate(const std::string& Addr, const std::string& Block) {
  std::string Loaded = FileLoad(Addr);
  const bool HasBlock = Block.empty() || RegexStarFinder(Block, "", Loaded) != Loaded;
  if (Loaded.empty() || !HasBlock) {
    Err("Load file Error:" + Addr + (Loaded.empty() ? ": the template is empty"
                                                    : ": the template has no /**" + Block + "*/ ... /*" +
                                                          Block + "**/ block"));
    throw QuorvelError("EFOpenError", "The template \"" + Addr + "\" makes no file");
  }
  return Loaded;
}

bool TGenerator::MakeMain() {
  try {
    std::string SourceCode = LoadTemplate(SrcPath + "lib" + SLASH + "main.dart", "");
    SourceCode = RegexStarFinder("app.lang", Q(Prj.Lang), SourceCode);
    SourceCode = RegexStarFinder("app.country", Q(Prj.Country), SourceCode);
    SourceCode = RegexStarFinder("app.appColor", Prj.AppColor, SourceCode);
    SourceCode = RegexStarFinder("app.isRTL", Prj.IsRTL ? "rtl" : "ltr", SourceCode);
    if (!Prj.IsDark) SourceCode = RegexStarFinder("app.isDark", "", SourceCode);
    const Json& JPage = PageAt(Prj.MainPage);
    const std::string PageName = Text(JPage, "name");
    const std::string MainPageName = UcFirst(PageName);
    // The page file bears the page's name as written, so the import names
    // exactly that file (case-sensitive file systems).
    SourceCode = RegexStarFinder("import", "import " + Q("pages/" + PageName + ".dart") + ";", SourceCode);
    SourceCode = RegexStarFinder("app.mainPage", MainPageName + "()", SourceCode);
    return FileSave(DstPath + "lib" + SLASH + "main.dart", SourceCode);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace quorvel
