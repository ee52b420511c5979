// Two builds of one project started together (an editor that builds on every
// save): the second waits for the first, so both succeed and the source
// folder ends as one build alone leaves it, in every mode of the template
// copy: first copy, up to date and refresh.
#include <gtest/gtest.h>

#include <map>

#include "cli_harness.h"

namespace quorvel::cli {
namespace {

constexpr int kRounds = 10;

// Every file below Folder by its relative path, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::u8string rel = entry.path().lexically_relative(folder).generic_u8string();
    std::string name(rel.begin(), rel.end());
    if (entry.is_directory()) {
      files[name + "/"] = "";
    } else {
      files[name] = ReadFile(entry.path());
    }
  }
  return files;
}

// The first differing entry of two snapshots, for the failure message.
std::string FirstDifference(const std::map<std::string, std::string>& expected,
                            const std::map<std::string, std::string>& actual) {
  for (const auto& [name, bytes] : expected) {
    const auto it = actual.find(name);
    if (it == actual.end()) return "missing: " + name;
    if (it->second != bytes) return "differs: " + name;
  }
  for (const auto& [name, bytes] : actual) {
    if (expected.count(name) == 0) return "extra: " + name;
  }
  return "none";
}

// The shipped template and the example project: many files to copy and
// several pages to write, so two unguarded builds do overlap.
void Install(Sandbox& box) {
  box.InstallTool();
  box.InstallRealTemplate();
  fs::create_directories(box / "project");
  fs::copy_file(DataDir() / "../../examples/shop/shop.qvl", box / "project/shop.qvl");
}

enum class Mode { kFirstCopy, kUpToDate, kRefresh };

struct ModeCase {
  const char* title;
  Mode mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.title; }

class ConcurrentBuilds : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ConcurrentBuilds, SecondWaitsForTheFirst) {
  const std::vector<std::string> args = {"-b", "project/shop.qvl"};

  Sandbox single("single build");
  Install(single);
  ASSERT_EQ(0, single.Run(args).status);
  const auto expected = Snapshot(single / "project/src");

  Sandbox box("concurrent builds");
  Install(box);
  if (GetParam().mode != Mode::kFirstCopy) {
    ASSERT_EQ(0, box.Run(args).status);
  }
  for (int round = 1; round <= kRounds; ++round) {
    switch (GetParam().mode) {
      case Mode::kFirstCopy:
        fs::remove_all(box / "project/src");
        break;
      case Mode::kUpToDate:
        break;
      case Mode::kRefresh:
        // An older template's copy, with a file the new one no longer has.
        WriteFile(box / "project/src/version", "0.0.1\n");
        WriteFile(box / "project/src/lib/old.dart", "from the older template");
        break;
    }
    const auto results = box.RunTogether({args, args});
    for (size_t i = 0; i < results.size(); ++i) {
      EXPECT_EQ(0, results[i].status)
          << "round " << round << ", build " << i << "; console text was:\n" << results[i].out;
    }
    const auto actual = Snapshot(box / "project/src");
    EXPECT_TRUE(expected == actual)
        << "round " << round << ": first difference from a single build: "
        << FirstDifference(expected, actual);
    if (::testing::Test::HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Build, ConcurrentBuilds,
                         ::testing::Values(ModeCase{"FirstCopy", Mode::kFirstCopy},
                                           ModeCase{"UpToDate", Mode::kUpToDate},
                                           ModeCase{"Refresh", Mode::kRefresh}),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace quorvel::cli
