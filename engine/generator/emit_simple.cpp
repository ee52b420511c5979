// Preloader, text, icon and divider emitters.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakePreloader(const Json&) { throw JsonError("not built yet"); }
std::string TGenerator::MakeText(const Json&) { throw JsonError("not built yet"); }
std::string TGenerator::MakeIcon(const Json&) { throw JsonError("not built yet"); }
std::string TGenerator::MakeDivider(const Json&) { throw JsonError("not built yet"); }

}  // namespace quorvel
