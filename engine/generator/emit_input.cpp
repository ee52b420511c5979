// Text input emitter.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakeInput(const Json&) { throw JsonError("no emitter yet"); }

}  // namespace quorvel
