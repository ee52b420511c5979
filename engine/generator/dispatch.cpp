// Component dispatch: picks the emitter by the component's "type" and turns
// any failure inside a component into an error comment in the page.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

namespace {
using Emitter = std::string (TGenerator::*)(const Json&);

struct Row {
  const char* type;
  Emitter emitter;
};

// Compared in this order, exactly and case-sensitively. Types whose emitter
// is not part of this build fall through to the "not compatiable" comment.
const Row kDispatch[] = {
    {"preloader", &TGenerator::MakePreloader},
    {"text", &TGenerator::MakeText},
    {"icon", &TGenerator::MakeIcon},
    {"container", &TGenerator::MakeContainer},
    {"row", &TGenerator::MakeRow},
#ifndef QUORVEL_MACOS_FEATURES
    {"grid", &TGenerator::MakeGrid},
    {"column", &TGenerator::MakeCol},
#endif
    {"divider", &TGenerator::MakeDivider},
};

const std::string kEmptySlot = "null ," + EOL;
}  // namespace

std::string TGenerator::GetComponent(const Json& JsonData) {
  try {
    if (WriteJson(JsonData) == "\"null\"") return kEmptySlot;
    const std::string type = Text(JsonData, "type");
    for (const Row& row : kDispatch) {
      if (type == row.type) return (this->*row.emitter)(JsonData);
    }
    if (type == "null") return kEmptySlot;
    return "/** error: " + CommentSafe(type) + " not compatiable  **/";
  } catch (const std::exception&) {
    return "/** error: " + CommentSafe(Q(WriteJson(JsonData))) + " **/";
  }
}

}  // namespace quorvel
