// The build request end to end: project file checks, the three folders, the
// settings, the template copy and its refresh by version, the package file,
// the main file and the pages.
//
// The fixture template (tests/cli/fixtures/template, version 2.0.0) and the
// fixture projects use only component types without an emitter ("unknown_x")
// and empty slots, so their pages do not change when emitters do.
#include <gtest/gtest.h>

#include "cli_harness.h"

namespace quorvel::cli {
namespace {

using Names = std::vector<std::string>;

fs::path Case(const std::string& name) { return fs::path("cases") / name / "expected"; }
fs::path Stdout(const std::string& name) { return Case(name) / "stdout.txt"; }
fs::path Tree(const std::string& name) { return Case(name) / "tree"; }

std::string TemplateFile(const fs::path& rel) {
  return ReadFile(DataDir() / "fixtures" / "template" / rel);
}


const Names kAllPages = {"about.dart", "home.dart", "page.dart", "shop.dart"};

TEST(Build, FirstCopy) {
  Sandbox box("first copy");
  Standard(box);
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("first_build"), 0);
  ExpectTree(box, Tree("first_build"));
  EXPECT_EQ(kAllPages, ListFolder(box / "src/lib/pages"));
  // The rest of the template arrives unchanged.
  EXPECT_EQ(TemplateFile("version"), ReadFile(box / "src/version"));
  EXPECT_EQ(TemplateFile("lib/pages/page.dart"), ReadFile(box / "src/lib/pages/page.dart"));
  EXPECT_EQ(TemplateFile("pubspec_.yaml"), ReadFile(box / "src/pubspec_.yaml"));
  EXPECT_EQ(TemplateFile(kRestoresPackage ? "pubspec_.yaml" : "pubspec.yaml"),
            ReadFile(box / "src/pubspec.yaml"));
  EXPECT_EQ(TemplateFile("assets/images/sample.jpg"), ReadFile(box / "src/assets/images/sample.jpg"));
}

// The same project text in other encodings and line ends builds the same.
struct Encoding {
  const char* title;
  std::string (*convert)(const std::string& lf_text);
};

void PrintTo(const Encoding& e, std::ostream* os) { *os << e.title; }

std::string WithUtf8Mark(const std::string& text) { return "\xEF\xBB\xBF" + text; }

std::string WithCrLf(const std::string& text) { return ::quorvel::testing::Crlf(text); }

std::string Utf16(const std::string& ascii, bool big_endian) {
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    if (big_endian) out += '\0';
    out += c;
    if (!big_endian) out += '\0';
  }
  return out;
}

std::string Utf16Le(const std::string& text) { return Utf16(text, false); }
std::string Utf16Be(const std::string& text) { return Utf16(text, true); }
std::string LastLineWithoutEnd(const std::string& text) { return text.substr(0, text.size() - 1); }

class ProjectEncoding : public ::testing::TestWithParam<Encoding> {};

TEST_P(ProjectEncoding, BuildsLikeThePlainFile) {
  Sandbox box("encoding");
  Standard(box);
  const std::string plain = ReadFile(DataDir() / "fixtures/projects/app.qvl");
  ASSERT_EQ(std::string::npos, plain.find('\r')) << "the fixture is expected with LF line ends";
  WriteFile(box / "app.qvl", GetParam().convert(plain));
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("first_build"), 0);
  ExpectTree(box, Tree("first_build"));
}

INSTANTIATE_TEST_SUITE_P(
    Build, ProjectEncoding,
    ::testing::Values(Encoding{"utf8_mark_lf", WithUtf8Mark}, Encoding{"crlf", WithCrLf},
                      Encoding{"utf16le_mark", Utf16Le}, Encoding{"utf16be_mark", Utf16Be},
                      Encoding{"no_final_line_end", LastLineWithoutEnd}),
    [](const ::testing::TestParamInfo<Encoding>& info) { return std::string(info.param.title); });

TEST(Build, ProjectInSubfolderKeepsItsFolder) {
  Sandbox box("subfolder");
  box.InstallTool();
  box.InstallTemplate();
  box.InstallProject("app.qvl", "proj/app.qvl");
  const RunResult result = box.Run({"--build", "proj/app.qvl"});
  ExpectConsole(box, result, Stdout("project_subfolder"), 0);
  EXPECT_EQ(kAllPages, ListFolder(box / "proj/src/lib/pages"));
  EXPECT_FALSE(fs::exists(box / "src"));
}

TEST(Build, DotSlashMeansTheToolsFolder) {
  Sandbox box("dot slash");
  Standard(box);
  const RunResult result = box.Run({"-b", "./app.qvl"});
  ExpectConsole(box, result, Stdout("first_build"), 0);
  ExpectTree(box, Tree("first_build"));
}

// A bare project file name is read from the current folder, while its
// source folder is made beside the executable.
TEST(Build, BareNameFromAnotherFolder) {
  Sandbox box("bare name");
  box.InstallTool("bin");
  box.InstallTemplate();
  box.InstallProject("app.qvl", "work/app.qvl");
  const RunResult result = box.Run({"-b", "app.qvl"}, "work");
  ExpectConsole(box, result, Stdout("bare_name_other_folder"), 0);
  EXPECT_EQ(kAllPages, ListFolder(box / "bin/src/lib/pages"));
  EXPECT_EQ(Names{"app.qvl"}, ListFolder(box / "work"));
}

TEST(Build, UpToDateSourceIsLeftAlone) {
  Sandbox box("up to date");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  WriteFile(box / "src/lib/notes.txt", "mine");
  WriteFile(box / "src/pubspec.yaml", "changed by an earlier build");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("up_to_date"), 0);
  ExpectTree(box, Tree("first_build"));
  EXPECT_EQ("mine", ReadFile(box / "src/lib/notes.txt"));
  EXPECT_EQ(kRestoresPackage ? TemplateFile("pubspec_.yaml") : "changed by an earlier build",
            ReadFile(box / "src/pubspec.yaml"));
}

// Version texts are compared line by line, whatever their line ends; the
// console shows the text with its inner line end.
TEST(Build, TwoLineVersionIsUpToDate) {
  Sandbox box("two line version");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  WriteFile(box.TemplateFolder() / "version", "2.0.0\nbeta");
  WriteFile(box / "src/version", "2.0.0\r\nbeta\r\n");
  WriteFile(box / "src/lib/notes.txt", "mine");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("two_line_version"), 0);
  EXPECT_EQ("mine", ReadFile(box / "src/lib/notes.txt"));
}

TEST(Build, ChangedVersionRefreshesTheSource) {
  Sandbox box("refresh");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  WriteFile(box / "src/lib/old.dart", "from the earlier template");
  WriteFile(box.TemplateFolder() / "version", "2.1.0\n");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("refresh"), 0);
  ExpectTree(box, Tree("first_build"));
  EXPECT_FALSE(fs::exists(box / "src/lib/old.dart"));
  EXPECT_EQ("2.1.0\n", ReadFile(box / "src/version"));
}

TEST(Build, EmptySourceFolderIsRefreshed) {
  Sandbox box("empty src");
  Standard(box);
  fs::create_directories(box / "src");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("refresh"), 0);
  ExpectTree(box, Tree("first_build"));
  EXPECT_EQ(TemplateFile("version"), ReadFile(box / "src/version"));
}

// A source folder without a version file that holds anything may be
// someone's own work: nothing is deleted and the build fails.
TEST(Build, ForeignSourceFolderIsNotDeleted) {
  Sandbox box("foreign src");
  Standard(box);
  WriteFile(box / "src/notes.txt", "my own work");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("not_a_template_copy"), 1);
  EXPECT_EQ(Names{"notes.txt"}, ListFolder(box / "src"));
  EXPECT_EQ("my own work", ReadFile(box / "src/notes.txt"));
}

TEST(Build, SourceWithDeletedVersionFileIsNotDeleted) {
  Sandbox box("deleted version");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  fs::remove(box / "src/version");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("not_a_template_copy"), 1);
  ExpectTree(box, Tree("first_build"));
  EXPECT_FALSE(fs::exists(box / "src/version"));
}

TEST(Build, TemplateWithoutVersionCannotBeCompared) {
  Sandbox box("template version missing");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  fs::remove(box.TemplateFolder() / "version");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("template_version_missing"), 1);
  ExpectTree(box, Tree("first_build"));
}

TEST(Build, ProjectInsideTheTemplateIsRefused) {
  Sandbox box("inside template");
  box.InstallTool();
  box.InstallTemplate();
  box.InstallProject("app.qvl", "quorvel_sample/proj/app.qvl");
  const RunResult result = box.Run({"-b", "quorvel_sample/proj/app.qvl"});
  ExpectConsole(box, result, Stdout("project_inside_template"), 1);
  EXPECT_EQ(Names{}, ListFolder(box / "quorvel_sample/proj/src"));
}

TEST(Build, SourceFolderThatCannotBeMade) {
  Sandbox box("src is a file");
  Standard(box);
  WriteFile(box / "src", "a file where the folder belongs");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("src_is_a_file"), 1);
  EXPECT_EQ("a file where the folder belongs", ReadFile(box / "src"));
}

// Checks of the command line's project file: one error line (and a warning
// for the type), nothing made.
struct FileCheck {
  const char* title;
  std::vector<std::string> args;
  const char* golden;
};

void PrintTo(const FileCheck& c, std::ostream* os) { *os << c.title; }

class ProjectFileCheck : public ::testing::TestWithParam<FileCheck> {};

TEST_P(ProjectFileCheck, EndsTheBuild) {
  Sandbox box("file check");
  Standard(box);
  box.InstallProject("app.qvl", "upper/app.QVL");
  box.InstallProject("app.qvl", "app");
  fs::create_directories(box / "folder.qvl");
  const RunResult result = box.Run(GetParam().args);
  ExpectConsole(box, result, Stdout(GetParam().golden), 1);
  EXPECT_FALSE(fs::exists(box / "src"));
  EXPECT_FALSE(fs::exists(box / "upper/src"));
}

INSTANTIATE_TEST_SUITE_P(
    Build, ProjectFileCheck,
    ::testing::Values(
        FileCheck{"no_project_file", {"-b"}, "no_project_file"},
        FileCheck{"missing_file", {"-b", "missing.qvl"}, "file_not_exists"},
        // The project file is the word after the executable's path plus one.
        FileCheck{"project_file_before_option", {"app.qvl", "-b"}, "file_not_exists"},
        FileCheck{"folder_is_no_file", {"-b", "folder.qvl"}, "file_not_exists"},
        FileCheck{"extension_in_capitals", {"-b", "upper/app.QVL"}, "wrong_type_QVL"},
        FileCheck{"no_extension", {"-b", "app"}, "wrong_type_none"}),
    [](const ::testing::TestParamInfo<FileCheck>& info) { return std::string(info.param.title); });

// The template is looked for before the project file is read.
TEST(Build, MissingTemplate) {
  Sandbox box("no template");
  box.InstallTool();
  box.InstallProject("malformed.qvl", "app.qvl");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("no_template"), 1);
  EXPECT_FALSE(fs::exists(box / "src"));
}

// The reader's conversions: numbers and strings read as text, flags and
// integers. All four projects make a dark application whose main page is
// "shop"; the icon falls back to its default.
class SettingsConversion : public ::testing::TestWithParam<const char*> {};

TEST_P(SettingsConversion, Builds) {
  Sandbox box("conversions");
  Standard(box, GetParam());
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("first_build"), 0);
  ExpectTree(box, Tree("settings_conversions"));
}

INSTANTIATE_TEST_SUITE_P(Build, SettingsConversion,
                         ::testing::Values("conversions_a.qvl", "conversions_b.qvl",
                                           "conversions_c.qvl", "conversions_d.qvl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

// Settings that cannot be read end the run through the exception report,
// before the source folder is touched.
struct SettingsError {
  const char* project;
  const char* golden;
};

void PrintTo(const SettingsError& c, std::ostream* os) { *os << c.project; }

class BadSettings : public ::testing::TestWithParam<SettingsError> {};

TEST_P(BadSettings, EndTheRun) {
  Sandbox box("bad settings");
  Standard(box, GetParam().project);
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout(GetParam().golden), 1);
  EXPECT_FALSE(fs::exists(box / "src"));
}

INSTANTIATE_TEST_SUITE_P(
    Build, BadSettings,
    ::testing::Values(SettingsError{"missing_name.qvl", "settings_missing_name"},
                      SettingsError{"bad_flag.qvl", "settings_bad_flag"},
                      SettingsError{"null_color.qvl", "settings_null_color"}),
    [](const ::testing::TestParamInfo<SettingsError>& info) {
      return std::string(info.param.golden);
    });

// The parser's own message is not ours to fix: only the report's head is
// compared.
TEST(Build, MalformedProjectFile) {
  Sandbox box("malformed");
  Standard(box, "malformed.qvl");
  const RunResult result = box.Run({"-b", "app.qvl"});
  const std::string head = box.Golden(Stdout("settings_malformed"));
  const std::string head_without_line_end = head.substr(0, head.size() - 2);
  EXPECT_EQ(head_without_line_end, result.out.substr(0, head_without_line_end.size()));
  EXPECT_EQ(1, result.status);
  EXPECT_FALSE(fs::exists(box / "src"));
}

// A main page that does not exist: the main file is not written (the copy
// keeps the template's) and no page is made.
class MainPageMissing : public ::testing::TestWithParam<const char*> {};

TEST_P(MainPageMissing, EndsTheBuild) {
  Sandbox box("main page missing");
  Standard(box, GetParam());
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("main_page_missing"), 1);
  EXPECT_EQ(TemplateFile("lib/main.dart"), ReadFile(box / "src/lib/main.dart"));
  EXPECT_EQ(Names{"page.dart"}, ListFolder(box / "src/lib/pages"));
}

// An empty "pages" array has no main page either.
INSTANTIATE_TEST_SUITE_P(Build, MainPageMissing,
                         ::testing::Values("main_out_of_range.qvl", "empty_pages.qvl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

// The first page imports the second by name, so it fails too; then reading
// the second page's name ends the run. (With pages made by index alone, the
// page builder reports every page that names the second one.)
TEST(Build, PageWithoutName) {
  Sandbox box("page without name");
  Standard(box, "page_without_name.qvl");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result,
                Stdout(kRestoresPackage ? "page_without_name" : "page_without_name_macos"), 1);
  EXPECT_EQ(Names{"page.dart"}, ListFolder(box / "src/lib/pages"));
}

TEST(Build, FailedPageIsSkipped) {
  Sandbox box("failed page");
  Standard(box, "failed_page.qvl");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("failed_page"), 1);
  EXPECT_EQ((Names{"home.dart", "page.dart", "shop.dart"}), ListFolder(box / "src/lib/pages"));
}

// Page names become file names and Dart class names: a name that would lead
// out of lib/pages, the template's own name, a Windows device, a name whose
// class is no Dart class name, hides one the pages use, is one Flutter or
// dart:core exports or is an earlier page's class ("\u017fhop" after "shop",
// "\u0131a" after "ia"), makes no file.
TEST(Build, PageNamesStayInsideThePagesFolder) {
  Sandbox box("page names");
  Standard(box, "page_names.qvl");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("page_names"), 1);
  EXPECT_EQ((Names{"home.dart", "ia.dart", "page.dart", "shop.dart"}), ListFolder(box / "src/lib/pages"));
  EXPECT_EQ((Names{"main.dart", "pages"}), ListFolder(box / "src/lib"));
  EXPECT_EQ(TemplateFile("lib/pages/page.dart"), ReadFile(box / "src/lib/pages/page.dart"));
  for (const auto& entry : fs::recursive_directory_iterator(box.Root())) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(std::string::npos, name.find("evil")) << "written: " << entry.path();
    EXPECT_EQ(std::string::npos, name.find("here")) << "written: " << entry.path();
  }
}

// The main file imports the page file by the name it is written under.
TEST(Build, MainPageWithCapitals) {
  Sandbox box("homePage");
  Standard(box, "homepage.qvl");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("homepage_main"), 0);
  ExpectTree(box, Tree("homepage_main"));
}

// A copy without a package template has nothing to restore from: its
// pubspec.yaml stays as the copy brought it. (A source folder that lost its
// package template later is no template copy any more, and is refused.)
TEST(Build, MissingPackageTemplateKeepsPubspec) {
  Sandbox box("no pubspec_");
  Standard(box);
  fs::remove(box.TemplateFolder() / "pubspec_.yaml");
  WriteFile(box.TemplateFolder() / "pubspec.yaml", "kept as it was");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("first_build"), 0);
  EXPECT_EQ("kept as it was", ReadFile(box / "src/pubspec.yaml"));
}

// The template that ships with the tool builds the fixture project.
TEST(Build, ShippedTemplate) {
  Sandbox box("shipped template");
  box.InstallTool();
  box.InstallRealTemplate();
  box.InstallProject("app.qvl", "app.qvl");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("first_build"), 0);
  EXPECT_EQ(kAllPages, ListFolder(box / "src/lib/pages"));
  EXPECT_TRUE(fs::is_regular_file(box / "src/lib/main.dart"));
}

}  // namespace
}  // namespace quorvel::cli
