/*
 * Tests that pin the generator's text helpers: indentation, comma splitting with quotes,
 * first-letter casing, search-and-replace, Dart string literals, lowercasing and comment-safe
 * text. Each test compares the helper's output with exact expected strings.
 */
#include "generator/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

TEST(Tab, Steps) {
  EXPECT_EQ(Tab(0), "");
  // Three steps give twelve spaces, so each step is four spaces.
  EXPECT_EQ(Tab(3), "            ");
}

TEST(Explode, Table) {
  using V = std::vector<std::string>;
  // A quote opens quoting only at the start of an item; a doubled quote inside gives one quote, an
  // unclosed quote runs to the end, and text after a closing quote starts a new item. Spaces and
  // control characters are kept.
  struct Case { std::string text; V items; } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {"a,,b", {"a", "", "b"}},
      {" a , b ", {" a ", " b "}},
      {"\"a,b\",c", {"a,b", "c"}},
      {"\"a\"\"b\"", {"a\"b"}},
      {"a\"b,c", {"a\"b", "c"}},
      {"\"a\"b,c", {"a", "b", "c"}},
      {"\"abc", {"abc"}},
      {"\"a\",", {"a", ""}},
      {",", {"", ""}},
      {"\"\"", {""}},
      {"\t,\n", {"\t", "\n"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Explode(',', c.text), c.items) << "text: " << c.text;
  }
}

TEST(UcFirst, UnicodeCaseRules) {
  // The first code point is uppercased and all the rest lowercased, multibyte letters included; a
  // leading digit is left as is.
  struct Case { const char* in; const char* out; } cases[] = {
      {"homePage", "Homepage"}, {"ABOUT", "About"}, {"", ""},
      {"\xC3\xA9" "COLE", "\xC3\x89" "cole"},          // éCOLE -> École
      {"\xC3\x9C" "BER", "\xC3\x9C" "ber"},            // ÜBER -> Über
      {"\xD0\xBC\xD0\x98\xD0\xA0", "\xD0\x9C\xD0\xB8\xD1\x80"},  // мИР -> Мир
      {"1abc", "1abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(UcFirst(c.in), c.out) << c.in;
}

TEST(StrReplace, LeftToRightWithoutOverlap) {
  // Arguments are search, replacement, subject. Matching runs left to right and resumes after each
  // match, so "aaa" yields "ba".
  EXPECT_EQ(StrReplace("aa", "b", "aaa"), "ba");
  EXPECT_EQ(StrReplace("x", "xx", "axbx"), "axxbxx");  // inserted text not searched
  EXPECT_EQ(StrReplace("q", "z", "abc"), "abc");
  EXPECT_EQ(StrReplace("Icons.null", "null", "a Icons.null b Icons.nullx"), "a null b nullx");
}

// The Dart literal: its value must be exactly the text.
TEST(Q, DartSingleQuotedLiteral) {
  // Quote, backslash and dollar are escaped so that interpolation cannot occur, and other control
  // characters become \x with two uppercase hex digits.
  struct Case { std::string in; std::string out; } cases[] = {
      {"en", "'en'"},
      {"Center", "'Center'"},
      {"", "''"},
      {"It's", "'It\\'s'"},
      {"C:\\new", "'C:\\\\new'"},
      {"Price: $5", "'Price: \\$5'"},
      {"${x.y}", "'\\${x.y}'"},
      {"a\nb", "'a\\nb'"},
      {"a\r\nb", "'a\\r\\nb'"},
      {"a\tb", "'a\\tb'"},
      {std::string("a\x01" "b"), "'a\\x01b'"},
      {std::string("\x1f"), "'\\x1F'"},
      {"\"quoted\"", "'\"quoted\"'"},
      {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "'\xC3\xA9t\xC3\xA9 \xE2\x82\xAC'"},
  };
  for (const auto& c : cases) EXPECT_EQ(Q(c.in), c.out) << c.in;
}

TEST(DoubleQuoted, DartDoubleQuotedLiteral) {
  EXPECT_EQ(DoubleQuoted("say \"hi\""), "\"say \\\"hi\\\"\"");
  EXPECT_EQ(DoubleQuoted("it's $x\\"), "\"it's \\$x\\\\\"");
}

TEST(Low, AsciiOnly) {
  EXPECT_EQ(Low("True"), "true");
  EXPECT_EQ(Low("\xC3\x9C" "BER"), "\xC3\x9C" "ber");
}

TEST(CommentSafe, CommentMarksBrokenUp) {
  EXPECT_EQ(CommentSafe("a /* b */ c"), "a / * b * / c");
  EXPECT_EQ(CommentSafe("/*/"), "/ * /");
  EXPECT_EQ(CommentSafe("**/"), "** /");
  EXPECT_EQ(CommentSafe("a/b*c"), "a/b*c");
}

}  // namespace
}  // namespace quorvel
