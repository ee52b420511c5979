// What the tool guarantees about the project's source folder: it writes and
// deletes nothing outside it, never through a link, never leaves a file
// half-written, and reports every failure as one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "cli_harness.h"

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
TEST(Reliability, LinkInSrcIsNotWrittenThrough) {
  Sandbox box("link in src");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  WriteFile(box / "elsewhere/victim.yaml", "theirs");
  WriteFile(box / "elsewhere/victim.dart", "theirs");
  fs::remove(box / "src/pubspec.yaml");
  fs::remove(box / "src/lib/pages/home.dart");
  std::string why = MakeLink(box / "elsewhere/victim.yaml", box / "src/pubspec.yaml");
  if (why.empty()) why = MakeLink(box / "elsewhere/victim.dart", box / "src/lib/pages/home.dart");
  if (!why.empty()) GTEST_SKIP() << why;
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(1, result.status);
  if (kRestoresPackage) {
    EXPECT_TRUE(Contains(result.out, " - Unable to write \"")) << result.out;
  }
  EXPECT_TRUE(Contains(result.out, " - Save file Error:")) << result.out;
  EXPECT_TRUE(Contains(result.out, " - about file generated...")) << result.out;
  EXPECT_FALSE(Contains(result.out, " - home file generated...")) << result.out;
  EXPECT_EQ("theirs", ReadFile(box / "elsewhere/victim.yaml"));
  EXPECT_EQ("theirs", ReadFile(box / "elsewhere/victim.dart"));
  EXPECT_EQ((Names{"victim.dart", "victim.yaml"}), ListFolder(box / "elsewhere"));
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
  };
  const Case cases[] = {
      {"no page template", true, std::nullopt},
      {"empty page template", true, ""},
      {"page template without body", true, no_body},
      {"no main template", false, std::nullopt},
      {"empty main template", false, ""},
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
    ExpectConsole(box, result, Stdout(c.page ? "missing_page_template" : "missing_main_template"), 1);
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
// one (Linux, as root); unmounted at the end.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder, const std::string& options = "size=256k")
      : folder_(folder) {
#ifndef _WIN32
    fs::create_directories(folder_);
    const std::string command =
        "mount -t tmpfs -o " + options + " tmpfs '" + folder_.string() + "' >/dev/null 2>&1";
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

// An entry of the source folder that cannot be deleted (a read-only file
// system mounted on it) stops the refresh: nothing is copied over what is
// left, and the build fails.
TEST(Reliability, RefreshStopsAtAnEntryItCannotDelete) {
  Sandbox box("refresh cannot delete");
  Standard(box);
  ASSERT_EQ(0, box.Run({"-b", "app.qvl"}).status);
  SmallDisk held(box / "src/lib/pages", "ro,size=64k");
  if (!held.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  WriteFile(box.TemplateFolder() / "version", "2.1.0\n");
  const RunResult result = box.Run({"-b", "app.qvl"});
  EXPECT_EQ(1, result.status);
  EXPECT_TRUE(Contains(result.out, " - Unable to delete \"")) << result.out;
  EXPECT_FALSE(Contains(result.out, "Copy")) << result.out;
  EXPECT_NE("2.1.0\n", ReadFile(box / "src/version"));
  EXPECT_FALSE(fs::exists(box / "src/lib/main.dart") &&
               fs::last_write_time(box / "src/lib/main.dart") >
                   fs::last_write_time(box.TemplateFolder() / "version"));
}

}  // namespace
}  // namespace quorvel::cli
