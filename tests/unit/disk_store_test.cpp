// The disk store: whole files only, no write through a link inside the
// guarded folder, no write when nothing changed; and the template copy and
// the emptying of the source folder that use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <streambuf>

#include "generator/files.h"
#include "quorvel/paths.h"
#include "temp_dir.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using quorvel::testing::TempDir;

std::string Utf8(const fs::path& p) { return PathToUtf8(p); }

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(Utf8(e.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

// A file stream that takes Room bytes and then fails, as a full disk does.
class FullDiskBuffer : public std::filebuf {
 public:
  FullDiskBuffer(const fs::path& path, size_t room) : room_(room) {
    open(path, std::ios::out | std::ios::binary | std::ios::trunc);
  }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const auto take = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_));
    room_ -= static_cast<size_t>(take);
    std::filebuf::xsputn(s, take);
    std::filebuf::sync();
    return take;
  }
  int_type overflow(int_type c) override { return room_ == 0 ? traits_type::eof() : std::filebuf::overflow(c); }

 private:
  size_t room_;
};

class FullDiskStream : public std::ostream {
 public:
  FullDiskStream(const fs::path& path, size_t room) : std::ostream(nullptr), buffer_(path, room) {
    rdbuf(&buffer_);
  }

 private:
  FullDiskBuffer buffer_;
};

// A disk store whose writes to files named Failing run out of room after a
// few bytes.
class FullDiskStore : public DiskStore {
 public:
  FullDiskStore(fs::path root, std::string failing) : DiskStore(std::move(root)), failing_(std::move(failing)) {}

 protected:
  std::unique_ptr<std::ostream> OpenTemporary(const fs::path& path, const fs::path& target) override {
    if (Utf8(target.filename()) == failing_) return std::make_unique<FullDiskStream>(path, 3);
    return DiskStore::OpenTemporary(path, target);
  }

 private:
  std::string failing_;
};

TEST(DiskStore, FullDiskKeepsTheOldFileAndLeavesNoTemporary) {
  TempDir dir;
  dir.Write("src/page.dart", "old bytes");
  FullDiskStore store(dir.Path() / "src", "page.dart");
  std::string why;
  EXPECT_FALSE(store.Write(Utf8(dir.Path() / "src" / "page.dart"), "new and longer bytes", why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ("old bytes", dir.Read("src/page.dart"));
  EXPECT_EQ(std::vector<std::string>{"page.dart"}, Names(dir.Path() / "src"));
}

TEST(DiskStore, WritesWholeFilesAndLeavesNoTemporary) {
  TempDir dir;
  DiskStore store(dir.Path());
  std::string why;
  EXPECT_TRUE(store.Write(Utf8(dir.Path() / "a.txt"), "one", why)) << why;
  EXPECT_TRUE(store.Write(Utf8(dir.Path() / "a.txt"), "two, longer", why)) << why;
  EXPECT_TRUE(store.Write(Utf8(dir.Path() / "a.txt"), "", why)) << why;
  EXPECT_EQ("", dir.Read("a.txt"));
  EXPECT_EQ(std::vector<std::string>{"a.txt"}, Names(dir.Path()));
  // A missing folder is not made, and the reason is the system's.
  EXPECT_FALSE(store.Write(Utf8(dir.Path() / "no" / "b.txt"), "x", why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(fs::exists(dir.Path() / "no"));
}

// Any name a folder can hold is written: the temporary file's name does not
// grow with the target's (255 bytes is the longest name on Linux, macOS and
// Windows alike).
TEST(DiskStore, LongestNamesAreWritten) {
  TempDir dir;
  DiskStore store(dir.Path());
  for (size_t length : {200, 230, 250, 255}) {
    const std::string name = std::string(length - 5, 'a') + ".dart";
    std::string why;
    EXPECT_TRUE(store.Write(Utf8(dir.Path() / name), "x", why)) << length << ": " << why;
    EXPECT_EQ("x", dir.Read(name)) << length;
  }
  EXPECT_EQ(4u, Names(dir.Path()).size());
}

TEST(DiskStore, UnchangedBytesAreNotWrittenAgain) {
  TempDir dir;
  dir.Write("a.txt", "same");
  fs::last_write_time(dir.Path() / "a.txt",
                     fs::file_time_type::clock::now() - std::chrono::hours(24));
  // As the file system keeps it (its resolution may be coarser).
  const auto old_time = fs::last_write_time(dir.Path() / "a.txt");
  DiskStore store(dir.Path());
  std::string why;
  EXPECT_TRUE(store.Write(Utf8(dir.Path() / "a.txt"), "same", why));
  EXPECT_EQ(old_time, fs::last_write_time(dir.Path() / "a.txt"));
  EXPECT_TRUE(store.Write(Utf8(dir.Path() / "a.txt"), "changed", why));
  EXPECT_NE(old_time, fs::last_write_time(dir.Path() / "a.txt"));
  EXPECT_EQ("changed", dir.Read("a.txt"));
}

TEST(DiskStore, NothingIsWrittenOutsideTheGuardedFolder) {
  TempDir dir;
  DiskStore store(dir.Path() / "src");
  fs::create_directories(dir.Path() / "src");
  std::string why;
  EXPECT_FALSE(store.Write(Utf8(dir.Path() / "outside.txt"), "x", why));
  EXPECT_FALSE(store.Write(Utf8(dir.Path() / "src" / ".." / "outside.txt"), "x", why));
  EXPECT_FALSE(store.MakeFolder(Utf8(dir.Path() / "other"), why));
  EXPECT_FALSE(fs::exists(dir.Path() / "outside.txt"));
  EXPECT_FALSE(fs::exists(dir.Path() / "other"));
}

// Links inside the guarded folder, each on the way to the file written.
TEST(DiskStore, LinkInSrcIsNeverWrittenThrough) {
  struct Case {
    const char* title;
    const char* link;    // below the sandbox
    const char* target;  // below the sandbox
    bool folder;
    const char* written;  // below src
  } cases[] = {
      {"src itself", "src", "elsewhere", true, "pubspec.yaml"},
      {"a folder", "src/lib", "elsewhere", true, "lib/main.dart"},
      {"a nested folder", "src/lib/pages", "elsewhere", true, "lib/pages/home.dart"},
      {"the file", "src/pubspec.yaml", "elsewhere/victim.txt", false, "pubspec.yaml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    fs::create_directories(dir.Path() / "src" / "lib");
    dir.Write("elsewhere/victim.txt", "theirs");
    fs::create_directories(dir.Path() / "elsewhere" / "pages");
    std::error_code ec;
    fs::remove_all(dir.Path() / c.link, ec);
    fs::create_directories((dir.Path() / c.link).parent_path());
    if (c.folder) {
      fs::create_directory_symlink(dir.Path() / c.target, dir.Path() / c.link, ec);
    } else {
      fs::create_symlink(dir.Path() / c.target, dir.Path() / c.link, ec);
    }
    if (ec) GTEST_SKIP() << "symbolic links cannot be made here: " << ec.message();
    DiskStore store(dir.Path() / "src");
    std::string why, bytes;
    const std::string path = Utf8(dir.Path() / "src" / c.written);
    EXPECT_FALSE(store.Write(path, "bytes", why));
    EXPECT_NE(std::string::npos, why.find("link")) << why;
    EXPECT_FALSE(store.Read(path, bytes, why));
    EXPECT_EQ("theirs", dir.Read("elsewhere/victim.txt"));
    EXPECT_EQ((std::vector<std::string>{"pages", "victim.txt"}), Names(dir.Path() / "elsewhere"));
  }
}

// A store given the caller's spelling of its root ("lnk/../proj/src", where
// the system takes "lnk/.." to the folder above the link's target) checks
// and writes the real folder: a linked lib there is refused, and a plain
// file lands there.
TEST(DiskStore, SpelledRootIsCheckedWhereItIsWritten) {
  TempDir dir;
  fs::create_directories(dir.Path() / "a" / "b");
  fs::create_directories(dir.Path() / "a" / "proj" / "src");
  fs::create_directories(dir.Path() / "elsewhere");
  std::error_code ec;
  fs::create_directory_symlink(dir.Path() / "a" / "b", dir.Path() / "lnk", ec);
  if (!ec) {
    fs::create_directory_symlink(dir.Path() / "elsewhere", dir.Path() / "a" / "proj" / "src" / "lib", ec);
  }
  if (ec) GTEST_SKIP() << "symbolic links cannot be made here: " << ec.message();
  const std::string spelled = Utf8(dir.Path() / "lnk" / ".." / "proj" / "src") + "/";
  DiskStore store(fs::canonical(dir.Path() / "a" / "proj" / "src"), spelled);
  std::string why;
  EXPECT_FALSE(store.Write(spelled + "/lib/main.dart", "main", why));
  EXPECT_NE(std::string::npos, why.find("link")) << why;
  EXPECT_EQ(std::vector<std::string>{}, Names(dir.Path() / "elsewhere"));
  EXPECT_TRUE(store.Write(spelled + "/pubspec.yaml", "yaml", why)) << why;
  EXPECT_EQ("yaml", dir.Read("a/proj/src/pubspec.yaml"));
}

// Before its first write into a folder the store removes the temporary
// files of its own name form there; nothing else, and nowhere else.
TEST(DiskStore, FirstWriteIntoAFolderRemovesStaleTemporaries) {
  TempDir dir;
  const std::vector<std::string> stale = {".quorvel-1.tmp", ".quorvel-18446744073709551615.tmp",
                                          ".main.dart.quorvel-123.tmp", ".a b.quorvel-0.tmp",
                                          "..quorvel-unfinished-copy.quorvel-5.tmp"};
  const std::vector<std::string> others = {"quorvel-1.tmp", ".quorvel-.tmp", "main.dart.quorvel-1.tmp",
                                           ".main.dart.quorvel-.tmp", ".main.dart.quorvel-1x.tmp",
                                           ".main.dart.quorvel-1.tmp.bak", "notes.txt"};
  for (const auto& name : stale) dir.Write("src/lib/" + name, "part");
  for (const auto& name : others) dir.Write("src/lib/" + name, "kept");
  fs::create_directories(dir.Path() / "src" / "lib" / ".x.quorvel-9.tmp");  // a folder: not ours
  dir.Write("src/pages/.home.dart.quorvel-7.tmp", "part");  // a folder not written to
  DiskStore store(dir.Path() / "src");
  std::string why;
  ASSERT_TRUE(store.Write(Utf8(dir.Path() / "src" / "lib" / "main.dart"), "main", why)) << why;
  std::vector<std::string> expected = others;
  expected.push_back(".x.quorvel-9.tmp");
  expected.push_back("main.dart");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, Names(dir.Path() / "src" / "lib"));
  EXPECT_TRUE(dir.Exists("src/pages/.home.dart.quorvel-7.tmp"));
}

// The template copy: version comes last and only after every other file,
// so a copy that stopped half-way never looks current.
TEST(CopyTree, InterruptedCopyLeavesNoVersion) {
  TempDir dir;
  dir.Write("tpl/version", "2.0.0\n");
  dir.Write("tpl/a.txt", "a");
  dir.Write("tpl/lib/main.dart", "main");
  dir.Write("tpl/z.txt", "z");
  fs::create_directories(dir.Path() / "src");
  FullDiskStore store(dir.Path() / "src", "main.dart");
  std::string failure;
  EXPECT_FALSE(CopyTree(dir.Path() / "tpl", dir.Path() / "src", store, failure));
  EXPECT_NE(std::string::npos, failure.find("main.dart")) << failure;
  EXPECT_FALSE(fs::exists(dir.Path() / "src" / "version"));
  EXPECT_EQ("z", dir.Read("src/z.txt"));  // the other files still arrive
  EXPECT_EQ(std::vector<std::string>{}, Names(dir.Path() / "src" / "lib"));

  DiskStore disk(dir.Path() / "src");
  EXPECT_TRUE(CopyTree(dir.Path() / "tpl", dir.Path() / "src", disk, failure));
  EXPECT_EQ("2.0.0\n", dir.Read("src/version"));
  EXPECT_EQ("main", dir.Read("src/lib/main.dart"));
}

#ifndef _WIN32
// The copy keeps each file's permission bits, as "cp -r" does: a script of
// the template (android/gradlew) still runs in src. A copy over a file of
// the same bytes with other bits gives it the template's.
TEST(CopyTree, KeepsPermissionBits) {
  TempDir dir;
  dir.Write("tpl/version", "1");
  dir.Write("tpl/android/gradlew", "#!/bin/sh\n");
  dir.Write("tpl/private.txt", "p");
  const fs::perms exec = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
  const fs::perms own = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(dir.Path() / "tpl" / "android" / "gradlew", exec);
  fs::permissions(dir.Path() / "tpl" / "private.txt", own);
  dir.Write("src/private.txt", "p");
  fs::permissions(dir.Path() / "src" / "private.txt", fs::perms::owner_read | fs::perms::owner_write);
  DiskStore store(dir.Path() / "src");
  std::string failure;
  ASSERT_TRUE(CopyTree(dir.Path() / "tpl", dir.Path() / "src", store, failure)) << failure;
  EXPECT_EQ(exec, fs::status(dir.Path() / "src" / "android" / "gradlew").permissions());
  EXPECT_EQ(own, fs::status(dir.Path() / "src" / "private.txt").permissions());
}
#endif

TEST(CopyTree, LinksInTheTemplateAreNotFollowed) {
  TempDir dir;
  dir.Write("tpl/version", "1");
  dir.Write("secret/key.txt", "secret");
  std::error_code ec;
  fs::create_symlink(dir.Path() / "secret" / "key.txt", dir.Path() / "tpl" / "key.txt", ec);
  if (!ec) fs::create_directory_symlink(dir.Path() / "secret", dir.Path() / "tpl" / "dir", ec);
  if (ec) GTEST_SKIP() << "symbolic links cannot be made here: " << ec.message();
  fs::create_directories(dir.Path() / "src");
  DiskStore store(dir.Path() / "src");
  std::string failure;
  EXPECT_TRUE(CopyTree(dir.Path() / "tpl", dir.Path() / "src", store, failure)) << failure;
  EXPECT_EQ(std::vector<std::string>{"version"}, Names(dir.Path() / "src"));
}

TEST(DeleteContents, KeepsTheEntryNamed) {
  TempDir dir;
  dir.Write("src/.mark", "");
  dir.Write("src/version", "1");
  dir.Write("src/lib/.mark", "a mark deeper down is no exception");
  std::string failure;
  EXPECT_TRUE(DeleteContents(dir.Path() / "src", failure, ".mark")) << failure;
  EXPECT_EQ(std::vector<std::string>{".mark"}, Names(dir.Path() / "src"));
}

TEST(DeleteContents, RemovesLinksNeverTheirTargets) {
  TempDir dir;
  dir.Write("src/lib/a.dart", "a");
  dir.Write("elsewhere/keep.txt", "keep");
  std::error_code ec;
  fs::create_directory_symlink(dir.Path() / "elsewhere", dir.Path() / "src" / "lib" / "out", ec);
  if (!ec) fs::create_symlink(dir.Path() / "elsewhere" / "keep.txt", dir.Path() / "src" / "k", ec);
  if (ec) GTEST_SKIP() << "symbolic links cannot be made here: " << ec.message();
  std::string failure;
  EXPECT_TRUE(DeleteContents(dir.Path() / "src", failure)) << failure;
  EXPECT_EQ(std::vector<std::string>{}, Names(dir.Path() / "src"));
  EXPECT_EQ("keep", dir.Read("elsewhere/keep.txt"));
}

}  // namespace
}  // namespace quorvel
