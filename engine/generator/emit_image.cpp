// Image emitter and image assets.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakeImage(const Json&) { throw JsonError("no emitter yet"); }

}  // namespace quorvel
