// Unit constants and the small text helpers every part of the generator
// stands on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline const std::string ONE_TAB = "    ";
inline const std::string EOL = "\r\n";
#ifdef _WIN32
inline const std::string SLASH = "\\";
#else
inline const std::string SLASH = "/";
#endif
inline const std::string CHILD = "/***child***/";

// Count indentation steps of four blanks.
std::string Tab(uint8_t count);

// Splits at Delimiter; an item that begins with a double quote runs to the
// closing quote, with doubled quotes made one. Nothing is trimmed.
std::vector<std::string> Explode(char delimiter, const std::string& str);

// The reverse of Explode: each item followed by Delimiter, the last
// character then dropped (an empty list gives empty text).
std::string Implode(const std::vector<std::string>& str, const std::string& delimiter);

// Length of the UTF-8 sequence that begins with byte c (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char c);

// Lower-cases the whole text, then upper-cases its first character
// (Unicode case rules).
std::string UcFirst(const std::string& s);

// Replaces every occurrence of Old, left to right, without overlaps.
std::string StrReplace(const std::string& old_text, const std::string& new_text,
                       const std::string& src);

// A Dart single-quoted string literal whose value is exactly x.
std::string Q(const std::string& x);

// A Dart double-quoted string literal whose value is exactly x.
std::string DoubleQuoted(const std::string& x);

// ASCII letters A-Z lower-cased; every other byte unchanged.
std::string Low(const std::string& x);
inline char LowChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when the name holds no "/", "\", ":" or control character: as a file
// name it stays in the folder it is written to.
bool IsPlainFileName(const std::string& name);

// Text that is safe inside a Dart block comment: "/*" and "*/" are broken
// up so the comment ends where it should.
std::string CommentSafe(const std::string& x);

}  // namespace quorvel
