// Button and circle button emitters.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakeButton(const Json&) { throw JsonError("no emitter yet"); }

std::string TGenerator::MakeCircleButton(const Json&) { throw JsonError("no emitter yet"); }

}  // namespace quorvel
