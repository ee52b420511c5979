// What the tool guarantees about the project's source folder: it writes and
// deletes nothing outside it, never through a link, never leaves a file
// half-written, and reports every failure as one.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "cli_harness.h"
#include "../unit/text_compare.h"

namespace quorvel::cli {
namespace {

using Names = std::vector<std::string>;

fs::path Stdout(const std::string& name) { return fs::path("cases") / name / "expected" / "stdout.txt"; }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Every file below Folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().lexically_relative(folder).generic_string()] = ReadFile(entry.path());
    }
  }
  return files;
}

// Makes a symbolic link, or says why the test cannot run. (wine shows a
// link to a file as the file itself, and cannot delete a link to a folder.)
std::string MakeLink(const fs::path& target, const fs::path& link) {
  if (ToolUnderRunner() && !fs::is_directory(target)) {
    return "the tool under the runner sees a link to a file as a plain file";
  }
  std::error_code ec;
  if (fs::is_directory(target)) {
    fs::create_directory_symlink(target, link, ec);
  } else {
    fs::create_symlink(target, link, ec);
  }
  return ec ? "symbolic links cannot be made here: " + ec.message() : std::string();
}

TEST(Reliability, SrcLinkedToTheTemplateIsRefused) {
  Sandbox box("src linked to template");
  Standard(box);
  const auto before = Snapshot(box.TemplateFolder());
  const std::string why = MakeLink(box.TemplateFolder(), box / "src");
  if (!why.empty()) GTEST_SKIP() << why;
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("src_is_a_link"), 1);
  EXPECT_EQ(before, Snapshot(box.TemplateFolder()));
}

// Links inside an up-to-date source folder, on paths the build writes: the
// files they point to keep their bytes, and the build fails.
// A file of src that is a link is not written through: the build fails with
// a line naming it. pubspec.yaml is written only by a build whose pages
// were all written, so each link gets a build of its own.
TEST(Reliability, LinkInSrcIsNotWrittenThrough) {
  struct Case {
    const char* file;    // in src, replaced by a link
    const char* victim;  // in elsewhere, what the link points to
    const char* line;    // the line that names the failure
  };
  std::vector<Case> cases = {{"lib/pages/home.dart", "victim.dart", " - Save file Error:"}};
  if (kRestoresPackage) cases.push_back({"pubspec.yaml", "victim.yaml", " - Unable to write \""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Sandbox box("link in src");
    Standard(box);
    ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
    WriteFile(box / "elsewhere" / c.victim, "theirs");
    fs::remove(box / "src" / c.file);
    const std::string why = MakeLink(box / "elsewhere" / c.victim, box / "src" / c.file);
    if (!why.empty()) GTEST_SKIP() << why;
    const RunResult result = box.Run({"-b", "app.qvl"});
    EXPECT_EQ(1, result.status);
    EXPECT_TRUE(Contains(result.out, c.line)) << result.out;
    EXPECT_TRUE(Contains(result.out, c.file + std::string("\": the path goes through the link \"")) ||
                Contains(result.out, c.file + std::string(": the path goes through the link \"")))
        << result.out;
    EXPECT_TRUE(Contains(result.out, " - about file generated...")) << result.out;
    EXPECT_EQ("theirs", ReadFile(box / "elsewhere" / c.victim));
    EXPECT_EQ((Names{c.victim}), ListFolder(box / "elsewhere"));
  }
}

TEST(Reliability, LinkedLibFolderIsNotWrittenThrough) {
  Sandbox box("linked lib");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  fs::rename(box / "src/lib", box / "elsewhere");
  const auto before = Snapshot(box / "elsewhere");
  const std::string why = MakeLink(box / "elsewhere", box / "src/lib");
  if (!why.empty()) GTEST_SKIP() << why;
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(1, result.status);
  EXPECT_EQ(before, Snapshot(box / "elsewhere"));
}

// Emptying the source folder removes links as themselves.
TEST(Reliability, RefreshRemovesLinksNotTheirTargets) {
  if (ToolUnderRunner()) GTEST_SKIP() << "the tool under the runner cannot delete links";
  Sandbox box("refresh links");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  WriteFile(box / "elsewhere/keep.txt", "keep");
  std::string why = MakeLink(box / "elsewhere", box / "src/lib/out");
  if (why.empty()) why = MakeLink(box / "elsewhere/keep.txt", box / "src/keep.txt");
  if (!why.empty()) GTEST_SKIP() << why;
  WriteFile(box.TemplateFolder() / "version", "2.1.0\n");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("refresh"), 0);
  EXPECT_EQ("keep", ReadFile(box / "elsewhere/keep.txt"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(box / "src/keep.txt")));
}

TEST(Reliability, TemplateLinksAreNotFollowed) {
  Sandbox box("template link");
  Standard(box);
  WriteFile(box / "secret/key.txt", "secret");
  std::string why = MakeLink(box / "secret/key.txt", box.TemplateFolder() / "key.txt");
  if (why.empty()) why = MakeLink(box / "secret", box.TemplateFolder() / "lib/secret");
  if (!why.empty()) GTEST_SKIP() << why;
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("first_build"), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(box / "src/key.txt")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(box / "src/lib/secret")));
}

// The source folder a clean first build of the standard project leaves.
std::map<std::string, std::string> CleanSource() {
  Sandbox box("clean build");
  Standard(box);
  EXPECT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  return Snapshot(box / "src");
}

constexpr const char* kUnfinishedMark = ".quorvel-unfinished-copy";

// A source folder as a test leaves it: after a whole build or none, with
// entries removed and others written (the mark empty, the rest with text).
struct SrcState {
  const char* title;
  bool built_before;
  Names remove;
  Names write;
};

void PrintTo(const SrcState& c, std::ostream* os) { *os << c.title; }

void Prepare(const Sandbox& box, const SrcState& c) {
  if (c.built_before) {
    ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  }
  fs::create_directories(box / "src");
  for (const auto& name : c.remove) fs::remove(box / "src" / name);
  for (const auto& name : c.write) {
    WriteFile(box / "src" / name, name == kUnfinishedMark ? "" : "my own " + name);
  }
}

// What a stopped build leaves in the source folder: the next build ends as
// a clean build does.
class StoppedBuild : public ::testing::TestWithParam<SrcState> {};

TEST_P(StoppedBuild, NextBuildEndsAsACleanOne) {
  Sandbox box("stopped build");
  Standard(box);
  Prepare(box, GetParam());
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, result.status) << result.out;
  EXPECT_EQ(CleanSource(), Snapshot(box / "src"));
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, StoppedBuild,
    ::testing::Values(
        // Stopped right after the first copy made its mark.
        SrcState{"mark_alone", false, {}, {kUnfinishedMark}},
        // Stopped during the first copy: no version, no package template.
        SrcState{"part_of_a_first_copy", false, {}, {kUnfinishedMark, "lib/main.dart", "assets/images/sample.jpg"}},
        // Stopped while an upgrade emptied the folder.
        SrcState{"half_emptied", true, {"version", "pubspec_.yaml", "lib/pages/home.dart"}, {kUnfinishedMark}},
        // Stopped after the version file arrived, before the mark went.
        SrcState{"whole_copy_with_its_mark", true, {}, {kUnfinishedMark, "lib/old.dart"}},
        // Stopped while a page or the main file was written.
        SrcState{"temporary_files", true, {},
                 {"lib/pages/.home.dart.quorvel-123456789.tmp", "lib/.main.dart.quorvel-42.tmp"}}),
    [](const auto& info) { return std::string(info.param.title); });

// A folder that holds the template's version is up to date only when it is
// a template copy (it holds pubspec_.yaml too); any other is someone's own
// work: refused, nothing written.
class SameVersionNoCopy : public ::testing::TestWithParam<SrcState> {};

TEST_P(SameVersionNoCopy, IsRefused) {
  Sandbox box("same version");
  Standard(box);
  Prepare(box, GetParam());
  fs::copy_file(box.TemplateFolder() / "version", box / "src/version",
                fs::copy_options::overwrite_existing);
  const auto before = Snapshot(box / "src");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("not_a_template_copy"), 1);
  EXPECT_EQ(before, Snapshot(box / "src"));
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, SameVersionNoCopy,
    ::testing::Values(SrcState{"hand_made", false, {}, {"lib/main.dart", "pubspec.yaml"}},
                      SrcState{"copy_without_package_template", true, {"pubspec_.yaml"}, {}},
                      SrcState{"package_template_is_a_folder", false, {}, {"pubspec_.yaml/x"}}),
    [](const auto& info) { return std::string(info.param.title); });

// A "version" file alone does not make a folder a template copy.
TEST(Reliability, VersionWithoutPackageTemplateIsNotDeleted) {
  Sandbox box("version only");
  Standard(box);
  WriteFile(box / "src/version", "1.0\n");
  WriteFile(box / "src/notes.txt", "my own work");
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("not_a_template_copy"), 1);
  EXPECT_EQ((Names{"notes.txt", "version"}), ListFolder(box / "src"));
}

// A template that cannot be filled (missing, empty, a page template without
// the body's block) writes nothing (no file is emptied): without the main
// template the build ends, without the page template each page fails.
TEST(Reliability, UnusableTemplatesWriteNothing) {
  std::string no_body = ReadFile(DataDir() / "fixtures/template/lib/pages/page.dart");
  no_body.replace(no_body.find("/*body**/"), 9, "");
  struct Case {
    const char* what;
    bool page;                         // the page template, else the main one
    std::optional<std::string> text;  // none: the file is removed
    std::string why;                   // what the error line says after the path
  };
  const std::string missing = ": " + std::generic_category().message(ENOENT);
  const std::string empty = ": the template is empty";
  const Case cases[] = {
      {"no page template", true, std::nullopt, missing},
      {"empty page template", true, "", empty},
      {"page template without body", true, no_body, ": the template has no /**body*/ ... /*body**/ block"},
      {"no main template", false, std::nullopt, missing},
      {"empty main template", false, "", empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sandbox box(c.what);
    Standard(box);
    ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
    const fs::path file = c.page ? box / "src/lib/pages/page.dart" : box.TemplateFolder() / "lib/main.dart";
    if (c.text) {
      WriteFile(file, *c.text);
    } else {
      fs::remove(file);
    }
    const auto before = Snapshot(box / "src");
    const RunResult result = box.Run({"-b", "app.qvl"});
    // The golden text holds {WHY} where the error line gives its reason.
    std::string expected = box.Golden(Stdout(c.page ? "missing_page_template" : "missing_main_template"));
    for (size_t at = expected.find("{WHY}"); at != std::string::npos; at = expected.find("{WHY}", at)) {
      expected.replace(at, 5, c.why);
    }
    EXPECT_TRUE(::quorvel::testing::SameText(expected, result.out));
    EXPECT_EQ(1, result.status);
    EXPECT_EQ(before, Snapshot(box / "src"));
  }
}

TEST(Reliability, FailingPubspecRestore) {
  if (!kRestoresPackage) GTEST_SKIP() << "the macOS feature set does not restore pubspec.yaml";
  Sandbox box("failing restore");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  fs::remove(box / "src/pubspec.yaml");
  fs::create_directories(box / "src/pubspec.yaml/held");
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(1, result.status);
  EXPECT_TRUE(Contains(result.out, " - Unable to write \"")) << result.out;
  EXPECT_TRUE(Contains(result.out, "pubspec.yaml\": ")) << result.out;
  EXPECT_TRUE(fs::is_directory(box / "src/pubspec.yaml/held"));
  EXPECT_EQ((Names{"about.dart", "home.dart", "page.dart", "shop.dart"}), ListFolder(box / "src/lib/pages"));
}

// A rebuild with nothing changed writes no file (file watchers see nothing).
TEST(Reliability, UnchangedRebuildWritesNothing) {
  Sandbox box("unchanged rebuild");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24);
  std::map<std::string, fs::file_time_type> times;
  for (const auto& entry : fs::recursive_directory_iterator(box / "src")) {
    if (!entry.is_regular_file()) continue;
    fs::last_write_time(entry.path(), old_time);
    times[entry.path().generic_string()] = fs::last_write_time(entry.path());
  }
  const RunResult result = box.Run({"-b", "app.qvl"});
  ExpectConsole(box, result, Stdout("up_to_date"), 0);
  for (const auto& [path, time] : times) {
    EXPECT_EQ(time, fs::last_write_time(path)) << "rewritten: " << path;
  }
}

// A small file system of its own for the project, where the test may mount
// one (Linux, as root); unmounted at the end. Given BindFrom, the folder
// shows that folder instead (a bind mount, on the same file system).
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder, const std::string& options = "size=256k",
                     const fs::path& bind_from = {})
      : folder_(folder) {
#ifndef _WIN32
    fs::create_directories(folder_);
    const std::string what = bind_from.empty() ? "-t tmpfs -o " + options + " tmpfs"
                                               : "--bind '" + bind_from.string() + "'";
    const std::string command = "mount " + what + " '" + folder_.string() + "' >/dev/null 2>&1";
    mounted_ = std::system(command.c_str()) == 0;
#endif
  }
  ~SmallDisk() {
    if (mounted_) {
      const std::string command = "umount '" + folder_.string() + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot unmount " << folder_;
    }
  }
  bool Mounted() const { return mounted_; }

  // Takes every free byte.
  void Fill() const {
    std::ofstream out(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), block.size())) {
    }
  }
  void Free() const { fs::remove(folder_ / "filler"); }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// Leftover temporary files: anything below Folder that the template or the
// build does not name.
Names Temporaries(const fs::path& folder) {
  Names found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp") != std::string::npos) found.push_back(name);
  }
  return found;
}

// The copy runs out of room: the build fails, no version is left to make
// the part look current, and the next build copies again.
TEST(Reliability, InterruptedCopyOnAFullDiskIsCopiedAgain) {
  Sandbox box("interrupted copy");
  box.InstallTool();
  box.InstallTemplate();
  SmallDisk disk(box / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  box.InstallProject("app.qvl", "disk/app.qvl");
  disk.Fill();
  const RunResult failed = box.Run({"-b", "disk/app.qvl"});
  EXPECT_EQ(1, failed.status);
  EXPECT_TRUE(Contains(failed.out, " - Copy Error :(")) << failed.out;
  EXPECT_FALSE(fs::exists(box / "disk/src/version"));
  EXPECT_EQ(Names{}, Temporaries(box / "disk"));
  disk.Free();
  const RunResult again = box.Run({"-b", "disk/app.qvl"});
  EXPECT_EQ(0, again.status) << again.out;
  EXPECT_EQ(Snapshot(box.TemplateFolder())["version"], ReadFile(box / "disk/src/version"));
  EXPECT_EQ((Names{"about.dart", "home.dart", "page.dart", "shop.dart"}),
            ListFolder(box / "disk/src/lib/pages"));
}

// A page that grows on a full disk: the old page stays whole, no temporary
// file is left, the build fails.
TEST(Reliability, FullDiskKeepsTheOldPages) {
  Sandbox box("full disk");
  box.InstallTool();
  box.InstallTemplate();
  SmallDisk disk(box / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  box.InstallProject("app.qvl", "disk/app.qvl");
  ASSERT_EQ(0, box.Run({"-b", "disk/app.qvl"}).status);
  const auto before = Snapshot(box / "disk/src");
  std::string project = ReadFile(box / "disk/app.qvl");
  const std::string padding = "\"padding\": \"8\"";
  ASSERT_NE(std::string::npos, project.find(padding));
  project.replace(project.find(padding), padding.size(),
                  "\"padding\": \"" + std::string(8000, '8') + "\"");
  WriteFile(box / "disk/app.qvl", project);
  disk.Fill();
  const RunResult result = box.Run({"-b", "disk/app.qvl"});
  EXPECT_EQ(1, result.status) << result.out;
  EXPECT_EQ(before, Snapshot(box / "disk/src"));
  EXPECT_EQ(Names{}, Temporaries(box / "disk"));
  disk.Free();
}

// The two kinds of mount a project meets inside src: a file system of its
// own (a container volume) and a folder of the same file system bound
// there (a shared assets folder); the test makes the bound folder beside
// src.
struct MountKind {
  const char* title;
  bool bind;
};
const MountKind kMountKinds[] = {{"file system of its own", false}, {"bound folder", true}};

// A mount inside src is someone else's: an upgrade finds it before it
// deletes anything, names it and fails, and src stays as it was, the
// mounted files included. Once it is gone, the next build ends as a clean
// one.
TEST(Reliability, UpgradeLeavesAMountedFolderAlone) {
  // Windows marks a mount point as a reparse point; under wine a mount of
  // the Linux host is a plain folder.
  if (ToolUnderRunner()) GTEST_SKIP() << "the tool under the runner sees no mount point";
  const auto clean = CleanSource();
  for (const MountKind& kind : kMountKinds) {
    SCOPED_TRACE(kind.title);
    Sandbox box("upgrade with a mount");
    Standard(box);
    ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
    WriteFile(box / "src/version", "1.9.0\n");  // an older template's copy
    WriteFile(box / "shared/theirs.png", "theirs");
    {
      SmallDisk shared(box / "src/assets/shared", "size=256k", kind.bind ? box / "shared" : fs::path());
      if (!shared.Mounted()) GTEST_SKIP() << "no file system can be mounted here";
      WriteFile(box / "src/assets/shared/theirs.png", "theirs");
      const auto before = Snapshot(box / "src");
      const RunResult result = box.Run({"-b", "app.qvl"});
      EXPECT_EQ(1, result.status);
      EXPECT_TRUE(Contains(result.out, " - Unable to delete \"" + (box / "src/assets/shared").string() +
                                           "\": another file system is mounted there\r\n"))
          << result.out;
      EXPECT_FALSE(Contains(result.out, "Main application")) << result.out;
      EXPECT_EQ(before, Snapshot(box / "src"));
    }
    EXPECT_EQ("theirs", ReadFile(box / "shared/theirs.png"));
    fs::remove(box / "src/assets/shared");
    const RunResult again = box.Run({"-b", "app.qvl"});
    EXPECT_EQ(0, again.status) << again.out;
    EXPECT_EQ(clean, Snapshot(box / "src"));
  }
}

// Nothing is written into a mount inside src: the page files meant for it
// are refused with a line that says why, and only read there.
TEST(Reliability, NothingIsWrittenIntoAMountedFolder) {
  // Windows marks a mount point as a reparse point; under wine a mount of
  // the Linux host is a plain folder.
  if (ToolUnderRunner()) GTEST_SKIP() << "the tool under the runner sees no mount point";
  for (const MountKind& kind : kMountKinds) {
    SCOPED_TRACE(kind.title);
    Sandbox box("write into a mount");
    Standard(box);
    ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
    WriteFile(box / "pages/page.dart", ReadFile(box / "src/lib/pages/page.dart"));
    SmallDisk pages(box / "src/lib/pages", "size=256k", kind.bind ? box / "pages" : fs::path());
    if (!pages.Mounted()) GTEST_SKIP() << "no file system can be mounted here";
    if (!kind.bind) WriteFile(box / "src/lib/pages/page.dart", ReadFile(box / "pages/page.dart"));
    const RunResult result = box.Run({"-b", "app.qvl"});
    EXPECT_EQ(1, result.status);
    EXPECT_TRUE(Contains(result.out, "home.dart: the path goes into another file system, mounted at \"" +
                                         (box / "src/lib/pages").string() + "\"\r\n"))
        << result.out;
    EXPECT_EQ(Names{"page.dart"}, ListFolder(box / "src/lib/pages"));
  }
}

// The copy keeps the template's permission bits (an android/gradlew stays
// a program), on a first copy and on an upgrade alike.
TEST(Reliability, CopyKeepsPermissionBits) {
  if (ToolUnderRunner()) GTEST_SKIP() << "Windows files carry no permission bits";
  Sandbox box("permission bits");
  Standard(box);
  const fs::perms program = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;
  const fs::perms own = fs::perms::owner_read | fs::perms::owner_write;
  WriteFile(box.TemplateFolder() / "android/gradlew", "#!/bin/sh\n");
  fs::permissions(box.TemplateFolder() / "android/gradlew", program);
  fs::permissions(box.TemplateFolder() / "pubspec_.yaml", own);
  for (const char* version : {"2.0.0\n", "2.1.0\n"}) {
    SCOPED_TRACE(version);
    WriteFile(box.TemplateFolder() / "version", version);
    ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
    EXPECT_EQ(version, ReadFile(box / "src/version"));
    EXPECT_EQ(program, fs::status(box / "src/android/gradlew").permissions());
    EXPECT_EQ(own, fs::status(box / "src/pubspec_.yaml").permissions());
  }
}

// Any page name a file system can hold makes its page: the temporary file
// a page is written through has a short name of its own.
TEST(Reliability, LongestPageNamesAreWritten) {
  Sandbox box("long page names");
  Standard(box);
  std::string project = ReadFile(box / "app.qvl");
  const std::string name = std::string(200, 'l') + std::string(50, 'o');  // 255 bytes with ".dart"
  project.replace(project.find("\"shop\""), 6, "\"" + name + "\"");
  WriteFile(box / "app.qvl", project);
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, result.status) << result.out;
  EXPECT_TRUE(Contains(result.out, " - " + name + " file generated...\r\n")) << result.out;
  EXPECT_TRUE(fs::is_regular_file(box / "src/lib/pages" / (name + ".dart")));
}

// A template without a package template (pubspec.yaml is kept as it is)
// builds again and again: its copies are template copies too, and a new
// version of it still empties and copies.
TEST(Reliability, TemplateWithoutPackageTemplateBuildsAgain) {
  Sandbox box("no package template");
  Standard(box);
  fs::remove(box.TemplateFolder() / "pubspec_.yaml");
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  const RunResult again = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, again.status) << again.out;
  EXPECT_TRUE(Contains(again.out, " - Source is up-to-date...(v2.0.0)\r\n")) << again.out;
  WriteFile(box / "src/lib/old.dart", "from the old template");
  WriteFile(box.TemplateFolder() / "version", "2.1.0\n");
  const RunResult upgrade = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(0, upgrade.status) << upgrade.out;
  EXPECT_FALSE(fs::exists(box / "src/lib/old.dart"));
  EXPECT_EQ("2.1.0\n", ReadFile(box / "src/version"));
}

// A project path through a link and "..": the system takes "lnk/.." to the
// folder above the link's target, so the checks must be made there, where
// the build writes. A lib folder there that links outside is refused; the
// console shows the path as given.
TEST(Reliability, PathThroughALinkIsCheckedWhereItIsWritten) {
  if (ToolUnderRunner()) GTEST_SKIP() << "Windows takes \"..\" away before it follows links";
  Sandbox box("path through a link");
  box.InstallTool();
  box.InstallTemplate();
  box.InstallProject("app.qvl", "real/proj/app.qvl");
  fs::create_directories(box / "real/deep");
  std::string why = MakeLink(box / "real/deep", box / "lnk");
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_EQ(0, box.Run({"-b", "real/proj/app.qvl"}).status);
  fs::rename(box / "real/proj/src/lib", box / "elsewhere");
  const auto before = Snapshot(box / "elsewhere");
  why = MakeLink(box / "elsewhere", box / "real/proj/src/lib");
  if (!why.empty()) GTEST_SKIP() << why;
  const RunResult result = box.Run({"-b", "lnk/../proj/app.qvl"});
  EXPECT_EQ(1, result.status) << result.out;
  EXPECT_TRUE(Contains(result.out, " - Project source path:lnk/../proj/src/\r\n")) << result.out;
  EXPECT_EQ(before, Snapshot(box / "elsewhere"));
  EXPECT_FALSE(fs::exists(box / "proj"));
}

#ifndef _WIN32
// The tool under test as installed in the sandbox.
fs::path InstalledTool(const Sandbox& box) {
  const char* exe = std::getenv("QUORVEL_EXE");
  return box.ToolFolder() / fs::path(exe != nullptr && *exe != '\0' ? exe : QUORVEL_DEFAULT_EXE).filename();
}

std::string ShellWord(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs Prefix (words put before the tool, such as another user's identity)
// and the tool with Args in the sandbox's root, standard output going to
// Out. Returns the exit status.
int RunInShell(const Sandbox& box, const std::vector<std::string>& prefix,
               const std::vector<std::string>& args, const std::string& out) {
  std::vector<std::string> words = {"cd", box.Root().string(), "&&"};
  std::string command;
  for (const auto& word : prefix) words.push_back(word);
  words.push_back(InstalledTool(box).string());
  for (const auto& word : args) words.push_back(word);
  for (const auto& word : words) {
    command += word == "&&" ? word : ShellWord(word);
    command += ' ';
  }
  command += '>';
  command += ShellWord(out);
  command += " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A folder whose lock cannot be taken (it cannot be opened: no read right)
// stops the build before anything is written, with a line that says so.
TEST(Reliability, NoBuildWithoutItsLock) {
  if (ToolUnderRunner()) GTEST_SKIP() << "the Windows tool locks with a named mutex";
  Sandbox box("no lock");
  Standard(box);
  box.InstallProject("app.qvl", "proj/app.qvl");
  std::vector<std::string> prefix;
  if (geteuid() == 0) {
    // The owner of every right reads any folder: the build runs as nobody.
    if (std::system("setpriv --help >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
    prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  fs::permissions(box / "proj", fs::perms::owner_write | fs::perms::owner_exec |
                                    fs::perms::group_write | fs::perms::group_exec |
                                    fs::perms::others_write | fs::perms::others_exec);
  const std::string out = (box / "console.txt").string();
  const int status = RunInShell(box, prefix, {"-b", "proj/app.qvl"}, out);
  fs::permissions(box / "proj", fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
  const std::string console = ReadFile(out);
  EXPECT_EQ(1, status) << console;
  EXPECT_TRUE(Contains(console, " - Unable to lock \"" + (box / "proj").string() + "\": ")) << console;
  EXPECT_FALSE(Contains(console, "Start make source")) << console;
  EXPECT_EQ(Names{"app.qvl"}, ListFolder(box / "proj"));
}

// An upgrade whose template holds a file that cannot be read fails before
// it touches src: a line names the file and the system's reason, and the
// working copy stays as it was.
TEST(Reliability, UpgradeChecksTheTemplateBeforeItEmptiesSrc) {
  if (ToolUnderRunner()) GTEST_SKIP() << "the tool under the runner reads every file";
  Sandbox box("unreadable template");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  std::vector<std::string> prefix;
  if (geteuid() == 0) {
    // Root reads any file: the build runs without that right.
    if (std::system("setpriv --help >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
    prefix = {"setpriv", "--bounding-set=-dac_override,-dac_read_search"};
  }
  WriteFile(box.TemplateFolder() / "version", "2.1.0\n");
  const fs::path secret = box.TemplateFolder() / "lib/secret.dart";
  WriteFile(secret, "class Secret {}\n");
  fs::permissions(secret, fs::perms::none);
  const auto before = Snapshot(box / "src");
  const std::string out = (box / "console.txt").string();
  const int status = RunInShell(box, prefix, {"-b", "app.qvl"}, out);
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  const std::string console = ReadFile(out);
  EXPECT_EQ(1, status) << console;
  EXPECT_TRUE(Contains(console, " - Unable to read \"" + secret.string() + "\": " +
                                    std::generic_category().message(EACCES) + "\r\n - Copy Error :(\r\n"))
      << console;
  EXPECT_EQ(before, Snapshot(box / "src"));
}

// Text that cannot be written to standard output fails the run, whatever
// the request.
TEST(Console, FailedWriteToStandardOutputFails) {
  if (ToolUnderRunner() || !fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full for the tool";
  Sandbox box("standard output full");
  Standard(box);
  const std::vector<std::vector<std::string>> requests = {{"-v"}, {"-h"}, {}, {"-b", "app.qvl"}};
  for (const auto& args : requests) {
    EXPECT_EQ(1, RunInShell(box, {}, args, "/dev/full")) << (args.empty() ? "banner" : args[0]);
  }
}

// Runs the tool with Args, its standard output on a terminal (a pseudo
// terminal read here) and Env as its whole environment; returns what it
// wrote.
std::string RunOnTerminal(const fs::path& tool, const std::vector<std::string>& args,
                          const std::vector<std::string>& env) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "no terminal";
  const std::string terminal = ptsname(master);
  std::vector<std::string> words = {tool.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = env;
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const int slave = open(terminal.c_str(), O_RDWR);
    if (slave < 0 || dup2(slave, STDOUT_FILENO) < 0) _exit(127);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  std::string out;
  char block[4096];
  for (ssize_t n; (n = read(master, block, sizeof block)) > 0;) out.append(block, static_cast<size_t>(n));
  int status = 0;
  waitpid(child, &status, 0);
  close(master);
  return out;
}

// Colour on a terminal, unless TERM is "dumb" or NO_COLOR is set and not
// empty.
TEST(Console, ColourFollowsTermAndNoColor) {
  if (ToolUnderRunner()) GTEST_SKIP() << "the Windows console takes no escape sequences";
  const struct {
    std::vector<std::string> env;
    bool colour;
  } cases[] = {
      {{"TERM=xterm"}, true},
      {{}, true},
      {{"TERM=dumb"}, false},
      {{"TERM=xterm", "NO_COLOR=1"}, false},
      {{"TERM=xterm", "NO_COLOR="}, true},
  };
  Sandbox box("terminal");
  box.InstallTool();
  for (const auto& c : cases) {
    std::string env;
    for (const auto& e : c.env) env += e + " ";
    const std::string out = RunOnTerminal(InstalledTool(box), {"-v"}, c.env);
    EXPECT_TRUE(Contains(out, "1.0.0-beta")) << env << ": " << out;
    EXPECT_EQ(c.colour, Contains(out, "\x1b[")) << env;
  }
}
#endif

}  // namespace
}  // namespace quorvel::cli
