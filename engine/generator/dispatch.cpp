// Component dispatch: picks the emitter by the component's "type" and turns
// any failure inside a component into an error comment in the page.
#include "generator/frame.h"
#include "generator/generator.h"
#include "platform/features.h"

namespace quorvel {

namespace {
using Emitter = std::string (TGenerator::*)(const Json&);

struct Row {
  const char* type;
  Emitter emitter;
  bool in_macos;  // the macOS feature set has no navigation bar, grid or column
};

// Compared in this order, exactly and case-sensitively.
const Row kDispatch[] = {
    {"appbar", &TGenerator::MakeAppBar, true},
    {"nav", &TGenerator::MakeNav, false},
    {"preloader", &TGenerator::MakePreloader, true},
    {"text", &TGenerator::MakeText, true},
    {"icon", &TGenerator::MakeIcon, true},
    {"image", &TGenerator::MakeImage, true},
    {"button", &TGenerator::MakeButton, true},
    {"circle_button", &TGenerator::MakeCircleButton, true},
    {"container", &TGenerator::MakeContainer, true},
    {"row", &TGenerator::MakeRow, true},
    {"grid", &TGenerator::MakeGrid, false},
    {"column", &TGenerator::MakeCol, false},
    {"input", &TGenerator::MakeInput, true},
    {"divider", &TGenerator::MakeDivider, true},
    {"toggle", &TGenerator::MakeToggle, true},
    {"dropdown", &TGenerator::MakeDropdown, true},
};

const std::string kEmptySlot = "null ," + EOL;

// An empty slot is the JSON string "null" (not the JSON null literal).
bool IsEmptySlot(const Json& node) {
  return node.is_string() && node.get_ref<const std::string&>() == "null";
}
}  // namespace

std::string TGenerator::GetComponent(const Json& JsonData) {
  try {
    if (IsEmptySlot(JsonData)) return kEmptySlot;
    const std::string type = Text(JsonData, "type");
    for (const Row& row : kDispatch) {
      if (kMacOS && !row.in_macos) continue;
      if (type == row.type) return (this->*row.emitter)(JsonData);
    }
    if (type == "null") return kEmptySlot;
    return "/** error: " + CommentSafe(type) + " not compatiable  **/";
  } catch (const std::exception&) {
    return "/** error: " + CommentSafe(Q(WriteJson(JsonData))) + " **/";
  }
}

}  // namespace quorvel
