// The generator object, the main file, the page builder and the component
// dispatch, on small fixture templates.
#include "generator/generator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <initializer_list>
#include <optional>
#include <set>

#include "generator/page_names.h"
#include "generator/text.h"
#include "platform/features.h"
#include "temp_dir.h"
#include "test_files.h"
#include "text_compare.h"

namespace quorvel {
namespace {

using quorvel::testing::TempDir;

using quorvel::testing::Crlf;

// T(n) gives n indentation levels of four blanks each; for example, T(2) is eight blanks.
std::string T(int n) { return std::string(4 * n, ' '); }

// A minimal main.dart with one marked block per setting MakeMain fills. The expected outputs below
// show each block replaced by its value, or kept or removed in the case of isDark.
const char* kMainTemplate =
    "import 'package:flutter/material.dart';\n"
    "/**import*/import 'pages/page.dart';/*import**/\n"
    "locale: Locale(/**app.lang*/'en'/*app.lang**/, /**app.country*/'US'/*app.country**/),\n"
    "color: /**app.appColor*/Colors.blue/*app.appColor**/,\n"
    "dir: TextDirection./**app.isRTL*/ltr/*app.isRTL**/,\n"
    "/**app.isDark*/darkTheme: ThemeData.dark(),/*app.isDark**/\n"
    "home: /**app.mainPage*/Page()/*app.mainPage**/,\n";

const char* kPageTemplate =
    "import 'x.dart';/***allpages***/\n"
    "class /**name*/Page/*name**/ {}\n"
    "class /**nameState*/_PageState/*nameState**/ {\n"
    "/***property-class***/\n"
    "  void init() {\n"
    "/***defineVars2***/\n"
    "  }\n"
    "  Widget build() {\n"
    "/***lastDefine***/\n"
    "    return Scaffold(\n"
    "/**appbar*/appBar: null,/*appbar**/\n"
    "/**navbar*/bottomNavigationBar: null,/*navbar**/\n"
    "body: /**body*/Container(),/*body**/\n"
    "    );\n"
    "  }\n"
    "}\n";

// Two temporary folders: tpl holds the main.dart template, and dst holds the page template under
// lib/pages, where page files are written. Make builds a generator over both with the given
// document and settings.
struct Fixture {
  TempDir tpl;
  TempDir dst;
  Fixture() {
    tpl.Write("lib/main.dart", kMainTemplate);
    dst.Write("lib/pages/page.dart", kPageTemplate);
  }
  TGenerator Make(const std::string& doc, ProjectType prj = {}) {
    return TGenerator(tpl.Folder(), dst.Folder(), prj, doc);
  }
};

// MainPage 1 makes the second page of the document the home page of main.dart.
ProjectType Settings() {
  ProjectType p;
  p.Lang = "en";
  p.Country = "GB";
  p.AppColor = "Colors.teal";
  p.MainPage = 1;
  return p;
}

// GetPageJSON returns copies: changing `first` leaves `second` and the document itself unchanged.
// Indexes -1 and 3 (past three pages) throw JsonError. A document without "pages" makes even
// GetPageCount throw.
TEST(GeneratorPages, CountAndCopies) {
  TGenerator g("", "", ProjectType{}, R"({ "pages" : [{ "name" : "a" }, { "name" : "b" }, { "name" : "c" }] })");
  EXPECT_EQ(g.GetPageCount(), 3);
  Json first = g.GetPageJSON(2);
  Json second = g.GetPageJSON(2);
  EXPECT_EQ(first, second);
  first["name"] = "changed";
  EXPECT_EQ(JsonText(second["name"]), "c");
  EXPECT_EQ(JsonText(g.GetPageJSON(2)["name"]), "c");
  EXPECT_THROW(g.GetPageJSON(-1), JsonError);
  EXPECT_THROW(g.GetPageJSON(3), JsonError);

  TGenerator empty("", "", ProjectType{}, R"({ "pages" : [] })");
  EXPECT_EQ(empty.GetPageCount(), 0);
  TGenerator none("", "", ProjectType{}, R"({ "project" : {} })");
  EXPECT_THROW(none.GetPageCount(), JsonError);
  EXPECT_THROW(none.GetPageJSON(0), JsonError);
}

// "it's" is escaped as 'it\'s', and IsRTL gives rtl. A false isDark removes its block and leaves
// an empty line. Only the main page (index 1, "homePage") is imported. Its class is "Homepage",
// because UcFirst of a name upper-cases the first letter and lowers the rest.
TEST(MakeMain, FillsTheBlocksInOrder) {
  Fixture f;
  ProjectType p = Settings();
  p.Lang = "it's";
  p.IsRTL = true;
  auto g = f.Make(R"({ "pages" : [{ "name" : "home" }, { "name" : "homePage" }] })", p);
  ASSERT_TRUE(g.MakeMain());
  EXPECT_SAME_TEXT(Crlf({
      "import 'package:flutter/material.dart';",
      "import 'pages/homePage.dart';",
      "locale: Locale('it\\'s', 'GB'),",
      "color: Colors.teal,",
      "dir: TextDirection.rtl,",
      "",
      "home: Homepage(),",
  }), f.dst.Read("lib/main.dart"));
}

// A true isDark keeps the block with its marks as written. MainPage 0 picks "Über", whose UTF-8
// bytes pass through unchanged into the import, the locale country and the class.
TEST(MakeMain, DarkAppKeepsTheBlockWhole) {
  Fixture f;
  ProjectType p = Settings();
  p.IsDark = true;
  p.MainPage = 0;
  p.Country = "\xC3\x9C";
  auto g = f.Make(R"({ "pages" : [{ "name" : "\u00dcber" }] })", p);
  ASSERT_TRUE(g.MakeMain());
  EXPECT_SAME_TEXT(Crlf({
      "import 'package:flutter/material.dart';",
      "import 'pages/\xC3\x9C" "ber.dart';",
      "locale: Locale('en', '\xC3\x9C'),",
      "color: Colors.teal,",
      "dir: TextDirection.ltr,",
      "/**app.isDark*/darkTheme: ThemeData.dark(),/*app.isDark**/",
      "home: \xC3\x9C" "ber(),",
  }), f.dst.Read("lib/main.dart"));
}

// Each document lacks a usable name at index 1. MakeMain fails without printing anything, and the
// existing main.dart keeps "before".
TEST(MakeMain, MissingMainPageWritesNothing) {
  for (const char* doc : {R"({ "pages" : [{ "name" : "a" }] })",       // index 1 is past the end
                          R"({ "pages" : [{ "x" : 1 }, { "x" : 2 }] })",  // no name
                          R"({ "pages" : [{ "name" : null }, { "name" : null }] })"}) {
    Fixture f;
    f.dst.Write("lib/main.dart", "before");
    auto g = f.Make(doc, Settings());
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(g.MakeMain()) << doc;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(f.dst.Read("lib/main.dart"), "before");
  }
}

// A template that cannot be read, or gives no text, fails the main file
// instead of writing it empty.
TEST(MakeMain, UnusableTemplateFailsAndWritesNothing) {
  // The templates are a missing file, an empty file, and a file holding only a UTF-8 byte order
  // mark (which loads as empty text). Each one prints a load error with its reason.
  const std::pair<std::optional<std::string>, std::string> templates[] = {
      {std::nullopt, ": No such file or directory"},
      {"", ": the template is empty"},
      {"\xEF\xBB\xBF", ": the template is empty"}};
  for (const auto& [text, why] : templates) {
    Fixture f;
    if (text) {
      f.tpl.Write("lib/main.dart", *text);
    } else {
      std::filesystem::remove(f.tpl.Path() / "lib" / "main.dart");
    }
    f.dst.Write("lib/main.dart", "before");
    auto g = f.Make(R"({ "pages" : [{ "name" : "a" }, { "name" : "b" }] })", Settings());
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(g.MakeMain());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " - Load file Error:" + f.tpl.Folder() + "lib" + SLASH + "main.dart" + why + "\r\n");
    EXPECT_EQ(f.dst.Read("lib/main.dart"), "before");
  }
}

// One value gives EdgeInsets.all. Two to four comma-separated values fill top, right, bottom and
// left the way CSS does: "8,4" gives 8/4/8/4, and "1,2,3" repeats right as left. Blanks stay in
// the values. Five values, or text that is not a list, fall back to all(text) unchanged.
TEST(MakePading, Forms) {
  EXPECT_EQ(MakePading("8"), "EdgeInsets.all(8),");
  EXPECT_EQ(MakePading("8,4"), Crlf({"EdgeInsets.only(top:8,", "right:4,", "bottom:8,", "left:4,", "),"}));
  EXPECT_EQ(MakePading("1,2,3"), Crlf({"EdgeInsets.only(top:1,", "right:2,", "bottom:3,", "left:2,", "),"}));
  EXPECT_EQ(MakePading("1, 2,3,4"), Crlf({"EdgeInsets.only(top:1,", "right: 2,", "bottom:3,", "left:4,", "),"}));
  EXPECT_EQ(MakePading("1,2,3,4,5"), "EdgeInsets.all(1,2,3,4,5),");
  EXPECT_EQ(MakePading("NULL"), "EdgeInsets.all(NULL),");
}

// Wraps comma-separated page objects into a document.
std::string PageDoc(const std::string& pages) { return "{ \"pages\" : [" + pages + "] }"; }

// Padding and align are always written as JSON strings, "null" by default. `visual` is the
// comma-separated list of component JSON texts for the page's column.
std::string Page(const std::string& name, const std::string& visual, bool safe = false,
                 bool scroll = false, const std::string& padding = "null",
                 const std::string& align = "null") {
  return "{ \"name\" : \"" + name + "\", \"safeArea\" : " + (safe ? "true" : "false") +
         ", \"scrollable\" : " + (scroll ? "true" : "false") + ", \"padding\" : \"" + padding +
         "\", \"align\" : \"" + align + "\", \"children\" : { \"visual\" : [" + visual + "] } }";
}

// The page template with its slots filled as given.
std::string FilledPage(const std::string& imports, const std::string& cls, const std::string& appbar,
                       const std::string& navbar, const std::string& body,
                       const std::string& props = "", const std::string& init = "",
                       const std::string& last = "") {
  // The page file MakePage writes from kPageTemplate, with every line ending CR LF. Each argument
  // is the text that replaced one mark or block, and marks left with nothing become empty lines.
  return "import 'x.dart';" + imports + "\r\n" +
         "class " + cls + " {}\r\n" +
         "class _" + cls + "State {\r\n" +
         props + "\r\n" +
         "  void init() {\r\n" +
         init + "\r\n" +
         "  }\r\n" +
         "  Widget build() {\r\n" +
         last + "\r\n" +
         "    return Scaffold(\r\n" +
         appbar + "\r\n" +
         navbar + "\r\n" +
         "body: " + body + "\r\n" +
         "    );\r\n" +
         "  }\r\n" +
         "}\r\n";
}

// The navbar block as the template holds it: with no navigation component, it stays in the page
// unchanged.
const std::string kNavbarBlock = "/**navbar*/bottomNavigationBar: null,/*navbar**/";

// The home page turns on safeArea and scrolling, pads with "8,4" and aligns "center", which
// becomes Alignment.topCenter. Each layer wraps the column in that order. The unknown type zz
// becomes its error comment in the column. The other two pages are imported but not the page
// itself, and the app bar block becomes an empty line.
TEST(MakePage, WholeBodyWithEveryLayer) {
  Fixture f;
  auto g = f.Make(PageDoc(Page("home", R"({ "type" : "null" }, { "type" : "zz" })", true, true, "8,4", "center") +
                          ", " + Page("about", R"({ "type" : "null" })") + ", " +
                          Page("shop", R"({ "type" : "null" })")));
  ASSERT_TRUE(g.MakePage(0, "home"));
  std::string body =
      T(1) + "SafeArea(\r\n" +
      T(2) + "child: SingleChildScrollView(\r\n" +
      T(2) + "child: Container(\r\n" +
      T(2) + "alignment: Alignment.topCenter,\r\n" +
      T(2) + "padding: EdgeInsets.only(top:8,\r\nright:4,\r\nbottom:8,\r\nleft:4,\r\n),\r\n" +
      "\r\n" +
      T(2) + "child:Column(\r\n" +
      T(3) + "children: [\r\n" +
      T(4) + "null ,\r\n" +
      "\r\n" +
      T(4) + "/** error: zz not compatiable  **/\r\n" +
      T(4) + "\r\n" +
      T(3) + "],\r\n" +
      T(3) + "),\r\n" +
      "\r\n" +
      T(2) + "),\r\n" +
      "\r\n" +
      T(2) + "),\r\n" +
      "\r\n" +
      T(1) + "),";
  EXPECT_SAME_TEXT(FilledPage("\r\nimport 'about.dart' ;\r\nimport 'shop.dart' ;", "Home", "\r\n",
                              kNavbarBlock, body),
                   f.dst.Read("lib/pages/home.dart"));
}

#ifndef QUORVEL_MACOS_FEATURES
// The first app bar and the first nav take their slots. In the column, only the second app bar's
// error comment appears, and the second nav appears nowhere. The padding and align of "null" leave
// empty lines in a plain Container.
TEST(MakePage, PlainBodyAppBarSlotAndNavSlot) {
  Fixture f;
  // Bars without their keys fail: their slots receive the error comments.
  auto g = f.Make(PageDoc(Page("homePage", R"({ "type" : "appbar" }, { "type" : "nav" }, { "type" : "nav" }, { "type" : "appbar" })")));
  ASSERT_TRUE(g.MakePage(0, "homePage"));
  std::string body =
      "Container(\r\n" +
      T(2) + "\r\n" +
      T(2) + "\r\n" +
      T(2) + "child:Column(\r\n" +
      T(3) + "children: [\r\n" +
      T(4) + "/** error: '{ \"type\" : \"appbar\" }' **/\r\n" +
      T(4) + "\r\n" +
      T(3) + "],\r\n" +
      T(3) + "),\r\n" +
      "\r\n" +
      T(2) + "),\r\n";
  EXPECT_SAME_TEXT(FilledPage("", "Homepage", "/** error: '{ \"type\" : \"appbar\" }' **/",
                              "/** error: '{ \"type\" : \"nav\" }' **/", body),
                   f.dst.Read("lib/pages/homePage.dart"));
}

// A nav as the only element still empties the app bar slot. The nav's error comment follows in the
// navbar slot.
TEST(MakePage, NavFirstEmptiesTheAppBarSlot) {
  Fixture f;
  auto g = f.Make(PageDoc(Page("p1", R"({ "type" : "nav" })")));
  ASSERT_TRUE(g.MakePage(0, "p1"));
  std::string page = f.dst.Read("lib/pages/p1.dart");
  EXPECT_NE(page.find("    return Scaffold(\r\n\r\n\r\n/** error: '{ \"type\" : \"nav\" }' **/\r\n"), std::string::npos)
      << page;
}

#endif  // the macOS feature set has no navigation-bar slot

// A component's own text that holds the body's insertion mark keeps it as
// written: the components after it go into the column once each, in order,
// not into that text as well.
TEST(MakePage, MarkInsideAComponentTextIsNotFilled) {
  // A complete divider whose name is given, with every value as a JSON string.
  auto divider = [](const std::string& name) {
    return R"({ "type" : "divider", "name" : ")" + name +
           R"(", "color" : "c", "hide" : "false", "thickness" : "1", "height" : "2", "endIndent" : "0", "indent" : "0" })";
  };
  Fixture f;
  // The first name carries the body's child mark, so a mark that was filled again would repeat d2
  // and d3 inside d1's text.
  auto g = f.Make(PageDoc(Page("a", divider("d1/***child***/") + ", " + divider("d2") + ", " + divider("d3"))));
  ASSERT_TRUE(g.MakePage(0, "a"));
  const std::string page = f.dst.Read("lib/pages/a.dart");
  // Counts the occurrences of a text in the page; a start one past each hit finds overlapping ones
  // too.
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("/*begin-d2*/"), 1u) << page;
  EXPECT_EQ(count("/*begin-d3*/"), 1u) << page;
  // The first divider's text, marks included, stands whole before the others.
  const size_t first = page.find("/*begin-d1/***child***/*/");
  const size_t end_first = page.find("/*end-d1/***child***/*/");
  ASSERT_NE(first, std::string::npos) << page;
  EXPECT_NE(page.find("offstage: d1/***child***/.hide,"), std::string::npos) << page;
  EXPECT_LT(first, end_first);
  EXPECT_LT(end_first, page.find("/*begin-d2*/"));
  EXPECT_LT(page.find("/*end-d2*/"), page.find("/*begin-d3*/"));
  // The last divider is followed directly by the column's closing lines, so nothing was inserted
  // after it.
  EXPECT_NE(page.find("/*end-d3*/\r\n\r\n" + T(4) + "\r\n" + T(3) + "],"), std::string::npos) << page;
}

// "Icons.null" becomes "null" in the whole page, template text included, so "Icons.nullable"
// becomes "nullable". The unknown type therefore shows up as "null" in its error comment.
TEST(MakePage, IconsNullBecomesNullEverywhere) {
  Fixture f;
  f.dst.Write("lib/pages/page.dart", std::string(kPageTemplate) + "Icons.null Icons.nullable\n");
  auto g = f.Make(PageDoc(Page("a", R"({ "type" : "Icons.null" })")));
  ASSERT_TRUE(g.MakePage(0, "a"));
  std::string page = f.dst.Read("lib/pages/a.dart");
  EXPECT_EQ(page.find("Icons.null"), std::string::npos);
  EXPECT_NE(page.find("/** error: null not compatiable  **/"), std::string::npos);
  EXPECT_NE(page.find("null nullable\r\n"), std::string::npos);
}

// The second argument of MakePage is "x" in every case, yet the outcome follows the name in the
// document. A refused name prints " - invalide page name ...", and other failures print the index
// message.
TEST(MakePage, FailuresWriteNoFile) {
  struct Case { std::string page; std::string message; } cases[] = {
      {Page("page", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("../evil", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("a\\\\b", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("c:x", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("a\\nb", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      // Case-insensitive file systems: "Page.dart" would overwrite the template.
      {Page("Page", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("PAGE", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      // Windows device names, whatever follows the first ".".
      {Page("NUL", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("con.x", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("Com1", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("lpt9", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("aux.dart", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("CONIN$", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("conout$", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("COM0", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("lpt0", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      // The page class, UcFirst of the name, must be a Dart class name.
      {Page("my-page", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("about us", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("my.page", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("2fa", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("caf\u00e9", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("_hidden", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("$x", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      // A class that would hide a name the generated pages use.
      {Page("text", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("ROW", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("icons", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("Colors", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("widget", R"({ "type" : "null" })"), " - invalide page name ...\r\n"},
      {Page("a", ""), " - Error to make page by index0\r\n"},                      // empty visual
      {Page("a", R"("null")"), " - Error to make page by index0\r\n"},            // slot without type
#ifndef QUORVEL_MACOS_FEATURES
      // Every element's type is read for the navigation-bar test.
      {Page("a", R"({ "type" : "null" }, {})"), " - Error to make page by index0\r\n"},
#endif
      {R"({ "name" : "a", "safeArea" : null })", " - Error to make page by index0\r\n"},
      {R"({ "name" : "a", "safeArea" : false, "scrollable" : false, "padding" : "1", "align" : "x" })",
       " - Error to make page by index0\r\n"},
  };
  for (const auto& c : cases) {
    Fixture f;
    auto g = f.Make(PageDoc(c.page));
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(g.MakePage(0, "x")) << c.page;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.message) << c.page;
    int files = 0;
    // Counts the files left under the destination folder; only page.dart may remain.
    for (auto& e : std::filesystem::recursive_directory_iterator(f.dst.Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << c.page;  // only the template
  }
}

// Names that only look like reserved ones are pages like any other.
TEST(MakePage, NamesNearReservedOnesAreWritten) {
  // Each name must be written as lib/pages/<name>.dart.
  for (const char* name : {"pages", "console", "com10", "lpt", "nulls", "conin", "homePage", "texts",
                           "rows", "my_page", "a$b", "x2", "i18n"}) {
    Fixture f;
    auto g = f.Make(PageDoc(Page(name, R"({ "type" : "null" })")));
    EXPECT_TRUE(g.MakePage(0, name)) << name;
    EXPECT_TRUE(f.dst.Exists(std::string("lib/pages/") + name + ".dart")) << name;
  }
}

// A later page whose name equals an earlier one's, ignoring case, would
// overwrite its file; one whose class (UcFirst of the name) equals an
// earlier one's would declare that class twice in every page that imports
// both. Either fails, and the first page keeps its file.
TEST(MakePage, DuplicateNamesAndClassesKeepTheFirstPage) {
  // Each list starts with the page that gets written, and every later name must be refused.
  // Upper-casing the long s gives S, and upper-casing the dotless i gives I, so their classes
  // collide with Shop and Ia.
  const std::vector<std::string> cases[] = {
      {"home", "Home", "home"},
      {"shop", "\u017fhop"},  // long s: both make the class Shop
      {"ia", "\u0131a"},      // dotless i: both make the class Ia
  };
  for (const auto& names : cases) {
    std::string pages;
    for (const auto& name : names) {
      pages += (pages.empty() ? "" : ", ") + Page(name, R"({ "type" : "null" })");
    }
    Fixture f;
    auto g = f.Make(PageDoc(pages));
    EXPECT_TRUE(g.MakePage(0, names[0])) << names[0];
    const std::string file = "lib/pages/" + names[0] + ".dart";
    const std::string first = f.dst.Read(file);
    // The later pages are made by their index, with "x" passed as the name.
    for (int32_t i = 1; i < static_cast<int32_t>(names.size()); ++i) {
      ::testing::internal::CaptureStdout();
      EXPECT_FALSE(g.MakePage(i, "x")) << names[i];
      EXPECT_EQ(::testing::internal::GetCapturedStdout(), " - invalide page name ...\r\n") << names[i];
    }
    EXPECT_EQ(first, f.dst.Read(file)) << names[0];
    // The folder's names as written (a case-insensitive file system would
    // find "Home.dart" by looking it up).
    std::set<std::string> written;
    // The listing gives the names as stored, so a stray "Home.dart" would show up even where a
    // lookup ignores case.
    for (const auto& e : std::filesystem::directory_iterator(f.dst.Path() / "lib" / "pages")) {
      written.insert(e.path().filename().string());
    }
    EXPECT_EQ(written, (std::set<std::string>{names[0] + ".dart", "page.dart"})) << names[0];
  }
}

// A page without a name anywhere in the document fails page 0 as well, and no file is written.
TEST(MakePage, AnotherPageWithoutNameFailsThePage) {
  Fixture f;
  auto g = f.Make(PageDoc(Page("a", R"({ "type" : "null" })") + R"(, { "x" : 1 })"));
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(g.MakePage(0, "a"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), " - Error to make page by index0\r\n");
  EXPECT_FALSE(f.dst.Exists("lib/pages/a.dart"));
}

// A page template that cannot be read, gives no text or has no body block
// fails the page (no empty or unfilled page file) until it gives one.
TEST(MakePage, UnusableTemplateFailsThePageUntilItGivesText) {
  // Removes the 9-character opening body mark. The line after that removes the closing one, which
  // is also 9 characters.
  std::string no_body = kPageTemplate;
  no_body.replace(no_body.find("/**body*/"), 9, "");
  std::string body_not_closed = kPageTemplate;
  body_not_closed.replace(body_not_closed.find("/*body**/"), 9, "");
  const std::string no_block = ": the template has no /**body*/ ... /*body**/ block";
  const std::pair<std::optional<std::string>, std::string> templates[] = {
      {std::nullopt, ": No such file or directory"},
      {"", ": the template is empty"},
      {no_body, no_block},
      {body_not_closed, no_block}};
  // For each broken template, page a fails with the load error and then the page error. After a
  // good template is written, page b succeeds. Then the template is changed to "changed", yet page
  // a still gets class A, because the template loaded first is used.
  for (const auto& [text, why] : templates) {
    Fixture f;
    if (text) {
      f.dst.Write("lib/pages/page.dart", *text);
    } else {
      std::filesystem::remove(f.dst.Path() / "lib" / "pages" / "page.dart");
    }
    auto g = f.Make(PageDoc(Page("a", R"({ "type" : "null" })") + ", " + Page("b", R"({ "type" : "null" })")));
    // The printed path joins the destination folder and each part with SLASH.
    const std::string path = f.dst.Folder() + SLASH + "lib" + SLASH + "pages" + SLASH + "page.dart";
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(g.MakePage(0, "a"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " - Load file Error:" + path + why + "\r\n - Error to make page by index0\r\n");
    EXPECT_FALSE(f.dst.Exists("lib/pages/a.dart"));
    f.dst.Write("lib/pages/page.dart", kPageTemplate);
    EXPECT_TRUE(g.MakePage(1, "b"));
    EXPECT_NE(f.dst.Read("lib/pages/b.dart").find("class B {}"), std::string::npos);
    // Once loaded, the template is not read again.
    f.dst.Write("lib/pages/page.dart", "changed");
    EXPECT_TRUE(g.MakePage(0, "a"));
    EXPECT_NE(f.dst.Read("lib/pages/a.dart").find("class A {}"), std::string::npos);
  }
}

// The names of one capital and no other in Dart text, outside comments and
// string literals: the names a page class (UcFirst of its name) could take.
std::set<std::string> SingleCapitalNames(const std::string& dart) {
  std::set<std::string> names;
  auto part = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
  };
  size_t i = 0;
  while (i < dart.size()) {
    if (dart.compare(i, 2, "//") == 0) {
      // With no newline, `find` returns npos, which ends the loop.
      i = dart.find('\n', i);
    } else if (dart.compare(i, 2, "/*") == 0) {  // Dart block comments nest
      int depth = 0;
      do {
        if (dart.compare(i, 2, "/*") == 0) ++depth, ++i;
        else if (dart.compare(i, 2, "*/") == 0) --depth, ++i;
        ++i;
      } while (depth > 0 && i < dart.size());
    } else if (dart[i] == '\'' || dart[i] == '"') {
      const char quote = dart[i++];
      while (i < dart.size() && dart[i] != quote) i += dart[i] == '\\' ? 2 : 1;
      ++i;
    } else if (part(dart[i])) {
      size_t end = i;
      while (end < dart.size() && part(dart[end])) ++end;
      const std::string word = dart.substr(i, end - i);
      // "Text" is kept, because Low("Text") from index 1 is "ext", which equals "ext".
      // "BoxDecoration" is not kept, because its D lowers.
      if (word[0] >= 'A' && word[0] <= 'Z' && Low(word).compare(1, std::string::npos, word, 1) == 0) {
        names.insert(word);
      }
      i = end;
    } else {
      ++i;
    }
  }
  return names;
}

// Row and Col are inside strings, Icon is in a line comment, and Axis, Key and Color are in the
// nested comment. _Hidden and x$Y do not start with a capital, and BoxDecoration has two capitals.
TEST(PageNames, SingleCapitalNamesFound) {
  EXPECT_EQ(SingleCapitalNames("Text(a, 'Row', \"Col\\\"umn\") // Icon\r\n"
                               "/* Axis /* Key */ Color */ Widget x$Y Tab2 _Hidden BoxDecoration.all"),
            (std::set<std::string>{"Tab2", "Text", "Widget"}));
}

// The table of names a page class may not take keeps up with the generated
// code: a page holding every component type that the emitter cases render,
// built from the shipped template's page.dart, and main.dart filled from the
// shipped template use no name of one capital that a page could take.
TEST(PageNames, NamesTheGeneratedCodeUsesAreRefused) {
  const std::string shipped = std::string(QUORVEL_TEST_DATA) + "/../../../quorvel_sample/";
  std::vector<std::string> components;
  // Reads component.json from each case folder below emit. A folder without one gives empty text
  // and is skipped.
  for (const auto& e : std::filesystem::directory_iterator(std::string(QUORVEL_TEST_DATA) + "/emit")) {
    const std::string json = quorvel::testing::ReadFile(e.path() / "component.json");
    if (!json.empty()) components.push_back(json);
  }
  // The app bar slot takes the first component; the rest go to the column.
  std::sort(components.begin(), components.end(), [](const std::string& a, const std::string& b) {
    return (a.find("\"appbar\"") != std::string::npos) > (b.find("\"appbar\"") != std::string::npos);
  });
  std::string visual;
  for (const auto& c : components) visual += (visual.empty() ? "" : ", ") + c;

  Fixture f;
  f.dst.Write("lib/pages/page.dart", quorvel::testing::ReadFile(shipped + "lib/pages/page.dart"));
  ProjectType p = Settings();
  p.MainPage = 0;
  // main.dart is filled from the shipped template folder, and the page from its page.dart copied
  // into dst.
  TGenerator g(shipped, f.dst.Folder(), p, PageDoc(Page("all", visual)));

  // Every component type renders in at least one case.
  std::set<std::string> rendered;
  for (const auto& c : components) {
    const Json component = ParseJson(c);
    ::testing::internal::CaptureStdout();
    // Failing components print to stdout, so their output is captured and dropped.
    const std::string text = g.GetComponent(component);
    ::testing::internal::GetCapturedStdout();
    // A type counts only when its case renders without an error comment.
    if (text.rfind("/** error", 0) != 0) rendered.insert(JsonText(component["type"]));
  }
  std::set<std::string> types = {"appbar", "preloader", "text",   "icon",    "image",  "button",   "circle_button",
                                 "container", "row",   "input", "divider", "toggle", "dropdown"};
  // nav, grid and column render only when kMacOS is false.
  if (!kMacOS) types.insert({"nav", "grid", "column"});
  EXPECT_EQ(rendered, types);

  ::testing::internal::CaptureStdout();
  const bool main_written = g.MakeMain();
  const bool page_written = g.MakePage(0, "all");
  const std::string out = ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(main_written && page_written) << out;
  std::set<std::string> names = SingleCapitalNames(f.dst.Read("lib/pages/all.dart"));
  names.merge(SingleCapitalNames(f.dst.Read("lib/main.dart")));
  names.erase("All");  // the page's own class
  // More than ten names shows that the scan found the generated code, rather than an almost empty
  // page.
  EXPECT_GT(names.size(), 10u);
  for (const auto& name : names) {
    // Each name, lowered, must be refused as a page name, because a page class of that name would
    // clash with it.
    EXPECT_FALSE(ValidPageName(Low(name), Low(name))) << name << " is used by the generated code";
  }
}

// A page class may not take a name that package:flutter/material.dart (with
// what it re-exports) or dart:core exports: main.dart's "home:" and every
// navigation to the page would be an ambiguous import, a dart:core type
// would be hidden. Names near them are pages like any other.
TEST(PageNames, FlutterAndDartCoreNamesAreRefused) {
  // The first list must be refused, and the second, made of near spellings and common page names,
  // must be accepted.
  for (const char* name : {"card", "Form", "FEEDBACK", "dialog", "tab", "drawer", "hero", "curves",
                           "matrix4", "characters", "brightness", "durations", "view", "future",
                           "map", "duration", "object", "null", "never", "uri", "stream", "set"}) {
    EXPECT_FALSE(ValidPageName(name, Low(name))) << name;
  }
  for (const char* name : {"cards", "forms", "feedbacks", "dialogs", "tabs", "home", "heroes",
                           "matrix", "matrix5", "views", "futures", "maps", "durationx", "objects",
                           "settings", "about", "shop", "profile", "login", "cart"}) {
    EXPECT_TRUE(ValidPageName(name, Low(name))) << name;
  }
}

TEST(GetComponent, SlotsAndErrorComments) {
  TGenerator g("", "", ProjectType{}, "{}");
  struct Case { const char* json; std::string text; } cases[] = {
      {R"("null")", "null ,\r\n"},
      {R"({ "type" : "null" })", "null ,\r\n"},
      {"null", "/** error: 'null' **/"},
      {R"({ "type" : "Text" })", "/** error: Text not compatiable  **/"},
      {R"({ "type" : "" })", "/** error:  not compatiable  **/"},
      {"{}", "/** error: '{}' **/"},
      {R"({ "name" : "x" })", "/** error: '{ \"name\" : \"x\" }' **/"},
      {R"({ "name" : "it's" })", "/** error: '{ \"name\" : \"it\\'s\" }' **/"},
      {R"({ "type" : null })", "/** error: '{ \"type\" : null }' **/"},
      // Q escapes the star after a slash (the same value in Dart); a comment
      // closer is broken up.
      {R"({ "name" : "a*/b/*c" })", "/** error: '{ \"name\" : \"a* /b/\\*c\" }' **/"},
      {R"({ "type" : "x*/y" })", "/** error: x* /y not compatiable  **/"},
      {R"({ "type" : "text" })", "/** error: '{ \"type\" : \"text\" }' **/"},
  };
  for (const auto& c : cases) EXPECT_EQ(g.GetComponent(ParseJson(c.json)), c.text) << c.json;
  // None of these failures appended anything.
  EXPECT_EQ(g.DefineVarsText(), "");
  EXPECT_EQ(g.LastDefineText(), "");
}

}  // namespace
}  // namespace quorvel
