/*
 * Formats a double with printf's "%lf", which prints six decimals.
 */
#include "service/CoordinateText.h"

#include <cstdio>

namespace quorvi {

std::string formatCoordinate(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

}  // namespace quorvi
