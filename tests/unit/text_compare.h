// Comparison of generated texts that shows where they differ: the first
// differing line of both, with CR, LF, tabs and other control characters
// made visible.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::testing {

inline std::string Visible(const std::string& s) {
  std::string out;
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (ch == '\r') out += "\\r";
    else if (ch == '\n') out += "\\n";
    else if (ch == '\t') out += "\\t";
    else if (c < 32) {
      out += "\\x";
      out.push_back("0123456789ABCDEF"[c >> 4]);
      out.push_back("0123456789ABCDEF"[c & 15]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

// Splits after each LF, keeping the line ends so they are compared too.
inline std::vector<std::string> SplitKeepingEnds(const std::string& s) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < s.size()) {
    size_t lf = s.find('\n', start);
    size_t end = lf == std::string::npos ? s.size() : lf + 1;
    lines.push_back(s.substr(start, end - start));
    start = end;
  }
  return lines;
}

inline ::testing::AssertionResult SameText(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  auto e = SplitKeepingEnds(expected);
  auto a = SplitKeepingEnds(actual);
  size_t i = 0;
  while (i < e.size() && i < a.size() && e[i] == a[i]) ++i;
  auto line = [](const std::vector<std::string>& v, size_t k) {
    if (k >= v.size()) return std::string("(no more lines)");
    std::string quoted = "\"";
    quoted += Visible(v[k]);
    quoted += '"';
    return quoted;
  };
  return ::testing::AssertionFailure()
         << "texts differ at line " << (i + 1) << "\n  expected: " << line(e, i)
         << "\n  actual:   " << line(a, i) << "\n(expected " << e.size() << " lines, got "
         << a.size() << ")";
}

}  // namespace quorvel::testing

#define EXPECT_SAME_TEXT(expected, actual) \
  EXPECT_TRUE(::quorvel::testing::SameText((expected), (actual)))
