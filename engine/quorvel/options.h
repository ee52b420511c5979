// The option check and option selection of the command line. Options are
// case-sensitive and take no values.
#pragma once

#include <string>
#include <vector>

namespace quorvel {

// Checks Words[1..] from left to right against the short-option letters
// (the characters of ShortList, blanks included) and the long names
// (LongList split at blanks). Returns the message of the first failure, or
// empty text when every word passes.
std::string CheckOptions(const std::vector<std::string>& Words, const std::string& ShortList,
                         const std::string& LongList);

// True when some word of Words[1..] is "-" + Letter, or "--" + Name with
// anything from the first "=" on left out.
bool HasOption(const std::vector<std::string>& Words, char Letter, const std::string& Name);

}  // namespace quorvel
