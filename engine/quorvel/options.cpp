#include "quorvel/options.h"

#include <sstream>

#include "generator/text.h"

namespace quorvel {

namespace {

std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream in(text);
  std::string name;
  while (in >> name) names.push_back(name);
  return names;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  for (const auto& n : names) {
    if (n == name) return true;
  }
  return false;
}

std::string InvalidOption(size_t position, const std::string& what) {
  return "Invalid option at position " + std::to_string(position) + ": \"" + what + "\"";
}

// The name of a "--" option: the word without its hyphens and without
// anything from the first "=" on.
std::string LongName(const std::string& word) {
  const size_t eq = word.find('=', 2);
  return word.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
}

}  // namespace

std::string CheckOptions(const std::vector<std::string>& Words, const std::string& ShortList,
                         const std::string& LongList) {
  const auto long_names = SplitAtBlanks(LongList);
  for (size_t position = 1; position < Words.size(); ++position) {
    const std::string& word = Words[position];
    if (word.empty() || word[0] != '-') continue;  // not an option (a project file)
    if (word == "-") return InvalidOption(position, word);
    if (word.compare(0, 2, "--") == 0) {
      const std::string name = LongName(word);
      if (!Listed(long_names, name)) return InvalidOption(position, name);
      if (word.find('=', 2) != std::string::npos) {
        return "Option at position " + std::to_string(position) +
               " does not allow an argument: " + name;
      }
      continue;
    }
    // A group of short options: every character must be in the list text.
    for (size_t i = 1; i < word.size(); ++i) {
      const char c = word[i];
      if (c == ':' || ShortList.find(c) == std::string::npos) {
        // Report the whole character, not one byte of it.
        return InvalidOption(position, word.substr(i, Utf8SequenceLength(static_cast<unsigned char>(c))));
      }
    }
  }
  return std::string();
}

bool HasOption(const std::vector<std::string>& Words, char Letter, const std::string& Name) {
  for (size_t position = 1; position < Words.size(); ++position) {
    const std::string& word = Words[position];
    if (word.compare(0, 2, "--") == 0) {
      if (LongName(word) == Name) return true;
    } else if (word.size() == 2 && word[0] == '-' && word[1] == Letter) {
      return true;
    }
  }
  return false;
}

}  // namespace quorvel
