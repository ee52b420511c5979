// Golden texts of every emitter: one folder per case below data/emit holds
// the component (component.json) and what it must leave: widget.txt,
// define_vars.txt, init_vars.txt and last_define.txt (a missing file stands
// for empty text). A file "build" holding "macos" or "windows" keeps the
// case to that feature set. A new case needs a new folder, not new code:
// ctest lists the cases afresh at every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "emitter_harness.h"
#include "platform/features.h"

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

// The folder of the cases: data/emit, or the folder QUORVEL_EMIT_CASES
// names (the test of the case tables points it at a copy).
std::string EmitData() {
  const char* other = std::getenv("QUORVEL_EMIT_CASES");
  return (other != nullptr ? std::string(other) : std::string(QUORVEL_TEST_DATA) + "/emit") + "/";
}

// The first word of the case's "build" file; empty when it has none.
std::string BuildOf(const fs::path& dir) {
  std::string word = ReadOptional((dir / "build").string());
  word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c <= ' '; }), word.end());
  return word;
}

// The cases of this feature set; none when the folder is missing.
std::vector<std::string> Cases() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(EmitData(), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory()) continue;
    const std::string build = BuildOf(it->path());
    if (build == (kMacOS ? "windows" : "macos")) continue;
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A moved or misspelt case folder must not pass as a table of no cases.
TEST(EmitterGoldenCases, FolderHoldsCases) {
  EXPECT_FALSE(Cases().empty()) << "no golden case in " << EmitData();
}

class EmitterGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(EmitterGolden, MatchesGoldenTexts) {
  const std::string dir = EmitData() + GetParam() + "/";
  Outputs expected;
  expected.widget = ReadOptional(dir + "widget.txt");
  expected.define_vars = ReadOptional(dir + "define_vars.txt");
  expected.init_vars = ReadOptional(dir + "init_vars.txt");
  expected.last_define = ReadOptional(dir + "last_define.txt");
  ExpectOutputs(expected, Render(ReadGolden(dir + "component.json")));
}

INSTANTIATE_TEST_SUITE_P(Cases, EmitterGolden, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace quorvel::testing
