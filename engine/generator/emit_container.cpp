// Container emitter.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakeContainer(const Json&) { throw JsonError("not built yet"); }

}  // namespace quorvel
