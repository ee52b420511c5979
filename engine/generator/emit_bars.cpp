// App bar and navigation bar emitters.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakeAppBar(const Json&) { throw JsonError("no emitter yet"); }

std::string TGenerator::MakeNav(const Json&) { throw JsonError("no emitter yet"); }

}  // namespace quorvel
