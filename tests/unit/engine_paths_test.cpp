// Path texts and the folder test of the build, by tables.
#include "quorvel/paths.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace quorvel {
namespace {

// A path is split into file name, folder (with its trailing separator) and extension (from the
// last dot, with its letter case kept). Both "/" and "\" separate folders. "C:" counts as a folder
// only on Windows, so elsewhere it stays part of the file name.
TEST(PathParts, FileFolderAndExtension) {
  struct Case {
    std::string path, file, folder, extension;
  } cases[] = {
      {"app.qvl", "app.qvl", "", ".qvl"},
      {"./app.qvl", "app.qvl", "./", ".qvl"},
      {"proj/app.qvl", "app.qvl", "proj/", ".qvl"},
      {"a\\b\\app.QVL", "app.QVL", "a\\b\\", ".QVL"},
      {"/x/y/", "", "/x/y/", ""},
      {"proj.d/app", "app", "proj.d/", ""},
      {"archive.tar.json", "archive.tar.json", "", ".json"},
      {".qvl", ".qvl", "", ".qvl"},
      {"", "", "", ""},
#ifdef _WIN32
      {"C:app.qvl", "app.qvl", "C:", ".qvl"},
#else
      {"C:app.qvl", "C:app.qvl", "", ".qvl"},
#endif
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.file, FileNamePart(c.path)) << c.path;
    EXPECT_EQ(c.folder, FolderPart(c.path)) << c.path;
    EXPECT_EQ(c.extension, ExtensionPart(c.path)) << c.path;
  }
}

// The folders are made on disk. The cases show that a target inside the source after ".." is
// resolved counts, letter case is ignored, and a sibling whose name starts with the source's name
// ("tplx") is another folder.
TEST(FolderInside, SpellingsOfOnePlace) {
  testing::TempDir dir;
  const auto root = dir.Path();
  std::filesystem::create_directories(root / "tpl" / "sub");
  std::filesystem::create_directories(root / "tplx");
  struct Case {
    std::filesystem::path target, source;
    bool inside;
  } cases[] = {
      {root / "tpl", root / "tpl", true},
      {root / "tpl" / "sub", root / "tpl", true},
      {root / "tpl" / "sub" / ".." / "new", root / "tpl", true},
      {root / "TPL" / "sub", root / "tpl", true},  // letter case ignored
      {root / "tplx", root / "tpl", false},         // a longer name is another folder
      {root, root / "tpl", false},
      {root / "tpl" / ".." / "tplx", root / "tpl", false},
  };
  // FolderInside(target, source) must be true only when target is the source folder itself or lies
  // below it.
  for (const auto& c : cases) {
    EXPECT_EQ(c.inside, FolderInside(c.target, c.source)) << c.target << " in " << c.source;
  }
}

}  // namespace
}  // namespace quorvel
