// Pages end to end, one folder per case below tests/cli/pages: project.qvl
// is built beside the tool and the fixture template, and every file below
// the case's expected/ folder must be written with the same bytes at the
// same place (relative to the project's folder, so "src/lib/pages/x.dart").
// A file "build" holding "macos" or "windows" keeps the case to that
// feature set; a file "status" holds the expected exit status (0 without
// it). A new case needs a new folder, not new code.
#include <gtest/gtest.h>

#include <algorithm>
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

std::vector<std::string> Cases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(DataDir() / "pages")) {
    if (!entry.is_directory() || Word(entry.path() / "build") == kOtherBuild) continue;
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class PageCase : public ::testing::TestWithParam<std::string> {};
// A feature set may have no case of its own yet.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PageCase);

TEST_P(PageCase, WritesTheExpectedFiles) {
  const fs::path dir = DataDir() / "pages" / GetParam();
  Sandbox box(GetParam());
  box.InstallTool();
  box.InstallTemplate();
  WriteFile(box / "app.qvl", ReadFile(dir / "project.qvl"));
  const RunResult result = box.Run({"-b", "app.qvl"});
  const std::string status = Word(dir / "status");
  EXPECT_EQ(status.empty() ? 0 : std::stoi(status), result.status) << result.out;
  ExpectTree(box, fs::path("pages") / GetParam() / "expected");
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace quorvel::cli
