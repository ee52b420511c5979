// The command line's option check and option selection, by tables.
#include "quorvel/options.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Words = std::vector<std::string>;

// Every word list is checked against the short letters "h b v" and the long names "help version
// build". The expected message is the first failure, or empty when all words pass. Words that do
// not start with "-" (such as "app.qvl" or "") are not options, and each letter of a short group
// is checked. So "-bx" fails on "x", and {"-x", "--bogus"} reports position 1. "--help=1" fails
// because help takes no argument.
TEST(CheckOptions, FirstFailingWordIsReported) {
  struct Case {
    Words words;
    std::string message;
  } cases[] = {
      {{"q"}, ""},
      {{"q", "-b", "app.qvl"}, ""},
      {{"q", "--build", "app.qvl"}, ""},
      {{"q", "-bv"}, ""},
      {{"q", "- "}, ""},  // the blank is one of the listed characters
      {{"q", "", "app.qvl"}, ""},
      {{"q", "-"}, "Invalid option at position 1: \"-\""},
      {{"q", "-x"}, "Invalid option at position 1: \"x\""},
      {{"q", "-bx"}, "Invalid option at position 1: \"x\""},
      {{"q", "-b:"}, "Invalid option at position 1: \":\""},
      {{"q", "-\xC3\xA9"}, "Invalid option at position 1: \"\xC3\xA9\""},
      {{"q", "app.qvl", "--bogus"}, "Invalid option at position 2: \"bogus\""},
      {{"q", "--bogus=1"}, "Invalid option at position 1: \"bogus\""},
      {{"q", "--help=1"}, "Option at position 1 does not allow an argument: help"},
      {{"q", "-x", "--bogus"}, "Invalid option at position 1: \"x\""},
  };
  // The words are printed on failure, because the message alone does not show which case failed.
  for (const auto& c : cases) {
    EXPECT_EQ(c.message, CheckOptions(c.words, "h b v", "help version build"))
        << ::testing::PrintToString(c.words);
  }
}

// Only "-b" on its own or "--build", with or without "=value", counts as present. A group like
// "-bv", a longer name, an upper-case letter or word 0 does not.
TEST(HasOption, ShortAndLongForms) {
  struct Case {
    Words words;
    bool has_build;
  } cases[] = {
      {{"q", "-b"}, true},
      {{"q", "app.qvl", "--build"}, true},
      {{"q", "--build=x"}, true},
      {{"-b"}, false},  // word 0 is the executable
      {{"q", "-bv"}, false},
      {{"q", "b"}, false},
      {{"q", "--builder"}, false},
      {{"q", "-B"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.has_build, HasOption(c.words, 'b', "build")) << ::testing::PrintToString(c.words);
  }
}

}  // namespace
}  // namespace quorvel
