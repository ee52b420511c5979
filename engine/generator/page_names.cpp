#include "generator/page_names.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "generator/text.h"

namespace quorvel {

namespace {

// The names of one capital and no other that the generated Dart code uses:
// the page template, main.dart, the emitters' fixed text and what they call
// in the template's library and in Flutter. A page class of one of these
// names would hide it in its own page and make it ambiguous in every page
// that imports it. "Function" is a Dart built-in identifier, which may not
// name a class. Sorted: looked up by binary search. A unit test builds a
// page of every component type and main.dart from the shipped template and
// fails on a name of this kind that the table lacks.
constexpr std::string_view kNamesInUse[] = {
    "Alignment", "Axis", "Border", "Color", "Colors", "Column", "Container", "Directionality",
    "Divider", "Function", "Icon", "Icons", "Image", "Key", "List", "Locale", "Navigator",
    "Offstage", "Row", "Scaffold", "State", "String", "Switch", "Text", "Theme", "Widget",
};
static_assert(std::is_sorted(std::begin(kNamesInUse), std::end(kNamesInUse)));

// An ASCII letter, then ASCII letters, digits, "_" or "$".
bool IsDartClassName(const std::string& name) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (name.empty() || !letter(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(), [&](char c) {
    return letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$';
  });
}

// Windows reserves its device names as file names, whatever extension
// follows: CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0-9 and LPT0-9.
bool IsDeviceName(const std::string& folded) {
  const std::string stem = folded.substr(0, folded.find('.'));
  for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
    if (stem == device) return true;
  }
  return stem.size() == 4 && (stem.compare(0, 3, "com") == 0 || stem.compare(0, 3, "lpt") == 0) &&
         stem[3] >= '0' && stem[3] <= '9';
}

}  // namespace

bool ValidPageName(const std::string& Name, const std::string& Folded) {
  if (Folded == "page" || IsDeviceName(Folded) || !IsPlainFileName(Name)) return false;
  const std::string Class = UcFirst(Name);
  return IsDartClassName(Class) &&
         !std::binary_search(std::begin(kNamesInUse), std::end(kNamesInUse), Class);
}

}  // namespace quorvel
