// Golden texts of every emitter: one folder per case below data/emit holds
// the component (component.json) and what it must leave: widget.txt,
// define_vars.txt, init_vars.txt and last_define.txt (a missing file stands
// for empty text). A file "build" holding "macos" or "windows" keeps the
// case to that feature set. A new case needs a new folder, not new code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "emitter_harness.h"
#include "platform/features.h"

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

std::string EmitData() { return std::string(QUORVEL_TEST_DATA) + "/emit/"; }

// The first word of the case's "build" file; empty when it has none.
std::string BuildOf(const fs::path& dir) {
  std::string word = ReadOptional((dir / "build").string());
  word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c <= ' '; }), word.end());
  return word;
}

std::vector<std::string> Cases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(EmitData())) {
    if (!entry.is_directory()) continue;
    const std::string build = BuildOf(entry.path());
    if (build == (kMacOS ? "windows" : "macos")) continue;
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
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
