#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

// The advertisement pictures of the Home tab.
class HomeVCModel {
  public:
    platform::Json adsImageArray;  // null until set
};

}  // namespace quorvi
