// Two builds of one project started together (an editor that builds on every
// save): the second waits for the first, so both succeed and the source
// folder ends as one build alone leaves it, in every mode of the template
// copy: first copy, up to date and refresh.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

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

#ifndef _WIN32
// The lock is taken on the folder that really holds the source folder,
// however the project path spells it: while this test holds that folder's
// lock, a build waits without touching its source folder, and goes on when
// the lock is let go.
struct LockCase {
  const char* title;
  const char* project;  // where the project file is installed
  const char* word;     // how the command line names it
  const char* holder;   // the folder that holds src
  const char* source;   // the source folder
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.title; }

class LockedHolder : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockedHolder, BuildWaitsForIt) {
  if (ToolUnderRunner()) GTEST_SKIP() << "the Windows tool locks with a named mutex";
  const LockCase& c = GetParam();
  Sandbox box("locked holder");
  box.InstallTool();
  box.InstallTemplate();
  box.InstallProject("app.qvl", c.project);
  const int fd = open((box / c.holder).c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(0, flock(fd, LOCK_EX));
  auto build = std::async(std::launch::async, [&] { return box.Run({"-b", c.word}); });
  EXPECT_EQ(std::future_status::timeout, build.wait_for(std::chrono::milliseconds(500)))
      << "the build did not wait for the lock";
  EXPECT_FALSE(fs::exists(box / c.source));
  flock(fd, LOCK_UN);
  close(fd);
  const RunResult result = build.get();
  EXPECT_EQ(0, result.status) << result.out;
  EXPECT_TRUE(fs::is_regular_file(box / c.source / "version"));
}

INSTANTIATE_TEST_SUITE_P(
    Build, LockedHolder,
    ::testing::Values(
        LockCase{"subfolder", "proj/app.qvl", "proj/app.qvl", "proj", "proj/src"},
        LockCase{"dot_dot", "proj/app.qvl", "proj/../proj/app.qvl", "proj", "proj/src"},
        // The folder part ends at the "\": src is the entry "my\src" of proj.
        LockCase{"backslash_in_name", "proj/my\\app.qvl", "proj/my\\app.qvl", "proj", "proj/my\\src"},
        // A bare name has its source folder beside the tool.
        LockCase{"bare_name", "app.qvl", "app.qvl", ".", "src"}),
    [](const auto& info) { return std::string(info.param.title); });
#endif

}  // namespace
}  // namespace quorvel::cli
