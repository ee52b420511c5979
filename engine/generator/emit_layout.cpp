// Row, grid and column emitters.
#include "generator/frame.h"
#include "generator/generator.h"

namespace quorvel {

std::string TGenerator::MakeRow(const Json&) { throw JsonError("not built yet"); }
std::string TGenerator::MakeGrid(const Json&) { throw JsonError("not built yet"); }
std::string TGenerator::MakeCol(const Json&) { throw JsonError("not built yet"); }

}  // namespace quorvel
