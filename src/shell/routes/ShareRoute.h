#pragma once

#include <string>

#include "shell/Route.h"

namespace quorvi {

// The share composer for item `sheetItem` of the share sheet (none for an item that is no platform); `flag` picks the prefilled fields.
struct ShareRoute {
    int sheetItem = 0;
    int flag = 0;
    std::string shareName;
    std::string address;
    std::string phone;
    std::string contentUrl;
    std::string imageUrl;
};

}  // namespace quorvi
