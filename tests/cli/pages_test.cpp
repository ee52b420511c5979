// Pages end to end, one folder per case below tests/cli/pages: project.qvl
// is built beside the tool and the fixture template, and every file below
// the case's expected/ folder must be written with the same bytes at the
// same place (relative to the project's folder, so "src/lib/pages/x.dart").
// A file "build" holding "macos" or "windows" keeps the case to that
// feature set; a file "status" holds the expected exit status (0 without
// it). A new case needs a new folder, not new code: ctest lists the cases
// afresh at every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_harness.h"

namespace quorvel::cli {
namespace {

#ifdef QUORVEL_MACOS_FEATURES
const char* const kOtherBuild = "windows";
#else
const char* const kOtherBuild = "macos";
#endif

// The first word of a small file of the case; empty when it has none.
std::string Word(const fs::path& file) {
  std::string word = ReadFile(file);
  word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c <= ' '; }), word.end());
  return word;
}

// The folder of the cases: tests/cli/pages, or the folder
// QUORVEL_PAGE_CASES names (the test of the case tables points it at a copy).
fs::path PagesDir() {
  const char* other = std::getenv("QUORVEL_PAGE_CASES");
  return other != nullptr ? fs::path(other) : DataDir() / "pages";
}

// The cases of this feature set; none when the folder is missing.
std::vector<std::string> Cases() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(PagesDir(), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory() || Word(it->path() / "build") == kOtherBuild) continue;
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A moved or misspelt case folder must not pass as a table of no cases.
TEST(PageCases, FolderHoldsCases) {
  EXPECT_FALSE(Cases().empty()) << "no page case in " << PagesDir().string();
}

class PageCase : public ::testing::TestWithParam<std::string> {};

TEST_P(PageCase, WritesTheExpectedFiles) {
  const fs::path dir = PagesDir() / GetParam();
  Sandbox box(GetParam());
  box.InstallTool();
  box.InstallTemplate();
  WriteFile(box / "app.qvl", ReadFile(dir / "project.qvl"));
  const RunResult result = box.Run({"-b", "app.qvl"});
  const std::string status = Word(dir / "status");
  EXPECT_EQ(status.empty() ? 0 : std::stoi(status), result.status) << result.out;
  ExpectTree(box, dir / "expected");  // an absolute path stands as it is
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace quorvel::cli
