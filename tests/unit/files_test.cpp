#include "generator/files.h"

#include <gtest/gtest.h>

#include "generator/generator.h"
#include "temp_dir.h"

namespace quorvel {
namespace {

using quorvel::testing::TempDir;

// A generator on the disk, for its file helpers.
TGenerator Generator() { return TGenerator("", "", ProjectType{}, "{}"); }

// A lone CR and a lone LF each end a line, while CR LF stays one ending. So "\n\r" gives two line
// ends, and "a\r\r\n" gives two as well: the CR and then the CR LF.
TEST(FileSave, LineEndsBecomeCrLf) {
  TempDir dir;
  struct Case { std::string content; std::string bytes; } cases[] = {
      {"a\nb", "a\r\nb\r\n"},
      {"a\r\n\r\n", "a\r\n\r\n"},
      {"a\rb\n", "a\r\nb\r\n"},
      {"a\n\rb", "a\r\n\r\nb\r\n"},  // LF CR ends two lines
      {"", ""},
      {"\xC3\xA9", "\xC3\xA9\r\n"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},     // already CR LF: as it is
      {"a\r\nb", "a\r\nb\r\n"},         // but the last line ends too
      {"a\r\n\n", "a\r\n\r\n"},
      {"a\r\r\n", "a\r\n\r\n"},
      {"\r\n\rb\r\n", "\r\n\r\nb\r\n"},
  };
  for (const auto& c : cases) {
    std::string path = (dir.Path() / "out.txt").string();
    EXPECT_TRUE(Generator().FileSave(path, c.content));
    EXPECT_EQ(dir.Read("out.txt"), c.bytes);
  }
}

// A missing folder is reported on stdout with the OS reason and is not created. The save returns
// false.
TEST(FileSave, MissingFolderReportsAndFails) {
  TempDir dir;
  std::string path = (dir.Path() / "nope" / "x.dart").string();
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(Generator().FileSave(path, "x"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " - Save file Error:" + path + ": No such file or directory\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "nope"));
}

// The expected texts show how each input is read. The UTF-8 byte order mark is dropped. FF FE is
// read as little-endian UTF-16, so the 16-bit unit E9 becomes the UTF-8 bytes C3 A9. FE FF is read
// as big-endian. Lines of 300000 characters come back whole.
TEST(FileLoad, EncodingsAndLineEnds) {
  TempDir dir;
  struct Case { std::string bytes; std::string text; } cases[] = {
      {"x\ny", "x\r\ny\r\n"},
      {"\xEF\xBB\xBFx\r\n", "x\r\n"},
      {std::string("\xFF\xFEx\0\n\0\xE9\0", 8), "x\r\n\xC3\xA9\r\n"},
      {std::string("\xFE\xFF\0x\0\r\0\n\x20\xAC", 10), "x\r\n\xE2\x82\xAC\r\n"},
      {"", ""},
      {std::string(300000, 'x') + "\n" + std::string(300000, 'y'),
       std::string(300000, 'x') + "\r\n" + std::string(300000, 'y') + "\r\n"},
  };
  for (const auto& c : cases) {
    dir.Write("in.txt", c.bytes);
    EXPECT_EQ(Generator().FileLoad((dir.Path() / "in.txt").string()), c.text);
  }
}

// A missing file is printed first, and then FileLoad throws QuorvelError instead of returning
// empty text.
TEST(FileLoad, MissingFileReportsAndRaises) {
  TempDir dir;
  std::string path = (dir.Path() / "missing.dart").string();
  ::testing::internal::CaptureStdout();
  EXPECT_THROW(Generator().FileLoad(path), QuorvelError);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " - Load file Error:" + path + ": No such file or directory\r\n");
}

// The dot in "app.lang" also matches the "-" in "app-lang". The replacement is inserted literally
// ("$0\1" stays as written). Each block ends at the nearest closing mark, "nameState" blocks are
// left alone, and a block with no closing mark is left unchanged.
TEST(RegexStarFinder, MarkerBlocks) {
  TGenerator g("", "", ProjectType{}, "{}");
  struct Case { const char* key; const char* repl; std::string src; std::string out; } cases[] = {
      {"app.lang", "'en'", "a /**app.lang*/'fr'/*app.lang**/ b", "a 'en' b"},
      {"app.lang", "X", "a /**app-lang*/'fr'/*app-lang**/ b", "a X b"},
      {"body", "B", "x /**body*/line1\r\nline2\r\n/*body**/y", "x By"},
      {"name", "N", "/**name*/1/*name**/ and /**name*/2/*name**/", "N and N"},
      {"name", "N", "/**name*/x/*name**/ /**nameState*/y/*nameState**/",
       "N /**nameState*/y/*nameState**/"},
      {"name", "N", "/**name*/ no closing mark", "/**name*/ no closing mark"},
      {"name", "$0\\1", "[/**name*/x/*name**/]", "[$0\\1]"},
      {"name", "N", "/**name*//*name**/", "N"},
      {"name", "N", "/**name*/a/*name**/b/*name**/", "Nb/*name**/"},
  };
  for (const auto& c : cases) EXPECT_EQ(g.RegexStarFinder(c.key, c.repl, c.src), c.out) << c.src;
}

// The block and the text after it are 4 MiB each. The text after the block must come back
// unchanged.
TEST(RegexStarFinder, LongTextsAreSafe) {
  TGenerator g("", "", ProjectType{}, "{}");
  std::string big(4 * 1024 * 1024, 'x');
  std::string src = "/**body*/" + big + "/*body**/" + big;
  EXPECT_EQ(g.RegexStarFinder("body", "B", src), "B" + big);
}

}  // namespace
}  // namespace quorvel
