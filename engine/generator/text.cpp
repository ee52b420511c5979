/*
 * Small text helpers used by the generator: indentation, splitting and joining lists, case
 * changes, marker replacement, Dart string literals and checks on file names and comment text. The
 * functions share no state; each builds a new string from its arguments. Q and DoubleQuoted both
 * go through DartLiteral and differ only in the closing quote.
 */
#include "generator/text.h"

#include "platform/platform.h"

namespace quorvel {

std::string Tab(uint8_t count) {
  std::string out;
  out.reserve(count * ONE_TAB.size());
  for (uint8_t i = 0; i < count; ++i) out += ONE_TAB;
  return out;
}

// Trace of a,"b""c", gives three items: a, then b"c (the doubled quote made one), then an empty
// item for the trailing delimiter.
std::vector<std::string> Explode(char delimiter, const std::string& str) {
  std::vector<std::string> items;
  if (str.empty()) return items;
  const size_t n = str.size();
  size_t i = 0;
  auto read_item = [&] {
    std::string item;
    if (str[i] == '"') {
      size_t j = i + 1;
      while (j < n) {
        if (str[j] == '"') {
          if (j + 1 < n && str[j + 1] == '"') {
            item.push_back('"');
            j += 2;
            continue;
          }
          break;  // the closing quote
        }
        item.push_back(str[j]);
        ++j;
      }
      // Text after a closing quote that is not the delimiter is read by the next read_item as an
      // item of its own, so "a"b gives a and b.
      i = j + 1;  // past the closing quote, or past the end
    } else {
      size_t j = str.find(delimiter, i);
      if (j == std::string::npos) j = n;
      item = str.substr(i, j - i);
      i = j;
    }
    items.push_back(std::move(item));
  };
  read_item();
  while (i < n) {
    if (str[i] == delimiter) {
      ++i;
      if (i >= n) {
        items.emplace_back();
        break;
      }
    }
    read_item();
  }
  return items;
}

std::string Implode(const std::vector<std::string>& str, const std::string& delimiter) {
  std::string out;
  for (const auto& item : str) out += item + delimiter;
  if (!out.empty()) out.pop_back();
  return out;
}

size_t Utf8SequenceLength(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  // Bytes 0xF8 and above come here and count as a single byte, like continuation bytes below 0xC0.
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

std::string UcFirst(const std::string& s) {
  std::string lower = platform::Utf8Lower(s);
  if (lower.empty()) return lower;
  size_t len = Utf8SequenceLength(static_cast<unsigned char>(lower[0]));
  // The text may end inside a sequence, for example a lone 0xC3 byte: the length 2 is cut to 1 so
  // substr stays in range.
  if (len > lower.size()) len = lower.size();
  return platform::Utf8Upper(lower.substr(0, len)) + lower.substr(len);
}

std::string StrReplace(const std::string& old_text, const std::string& new_text,
                       const std::string& src) {
  // An empty pattern would match at every position without advancing, so the text is returned
  // unchanged.
  if (old_text.empty()) return src;
  std::string out;
  out.reserve(src.size());
  size_t pos = 0;
  while (true) {
    size_t hit = src.find(old_text, pos);
    if (hit == std::string::npos) break;
    out.append(src, pos, hit - pos);
    out += new_text;
    // The search resumes after the match, so inserted text is never searched again and matches
    // never overlap: replacing "aa" in "aaa" gives one replacement.
    pos = hit + old_text.size();
  }
  out.append(src, pos, std::string::npos);
  return out;
}

namespace {
// Escapes x for a Dart string literal closed by quote. The page builder
// later substitutes its markers ("/***...***/", "/**key*/") and "Icons.null"
// across the whole page, so a literal never holds "/*" or "Icons.null" as
// written: "/\*" and "Icons\.null" have the same value in Dart.
std::string DartLiteral(const std::string& x, char quote) {
  static const char kHex[] = "0123456789ABCDEF";
  static const std::string kIconsNull = "Icons.null";
  std::string out;
  out.reserve(x.size() + 2);
  out.push_back(quote);
  for (size_t i = 0; i < x.size(); ++i) {
    const char ch = x[i];
    auto c = static_cast<unsigned char>(ch);
    if (ch == '*' && i > 0 && x[i - 1] == '/') {
      out += "\\*";
    } else if (ch == 'I' && x.compare(i, kIconsNull.size(), kIconsNull) == 0) {
      out += "Icons\\.null";
      // This skips the rest of the match; the loop's own ++i moves past its last character.
      i += kIconsNull.size() - 1;
    } else if (ch == '\\') {
      out += "\\\\";
    } else if (ch == quote) {
      out.push_back('\\');
      out.push_back(quote);
    } else if (ch == '$') {
      out += "\\$";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (c < 32) {
      out += "\\x";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    } else {
      out.push_back(ch);
    }
  }
  out.push_back(quote);
  return out;
}
}  // namespace

std::string Q(const std::string& x) { return DartLiteral(x, '\''); }

std::string DoubleQuoted(const std::string& x) { return DartLiteral(x, '"'); }

std::string Low(const std::string& x) {
  std::string out = x;
  for (char& c : out) c = LowChar(c);
  return out;
}

bool IsPlainFileName(const std::string& name) {
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
  }
  return true;
}

std::string CommentSafe(const std::string& x) {
  std::string out;
  out.reserve(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    out.push_back(x[i]);
    if (i + 1 < x.size() && ((x[i] == '/' && x[i + 1] == '*') || (x[i] == '*' && x[i + 1] == '/'))) {
      out.push_back(' ');
    }
  }
  return out;
}

}  // namespace quorvel
