#pragma once

#include <string>

namespace quorvi {

// A coordinate as the services take it: "%lf", six decimals.
std::string formatCoordinate(double value);

}  // namespace quorvi
