#pragma once

#include <cstdint>

#include "shell/BaseViewController.h"

namespace quorvi {

// The other stores of a merchant group or of a product; its screen replaces this stand-in,
// keeping what openers set.
class OtherStoresViewController : public BaseViewController {
    PLATFORM_CLASS(OtherStoresViewController)

  public:
    int32_t partnerId = 0;  // source 2: the product whose stores are listed
    int32_t groupId = 0;
    int32_t targetId = 0;  // source 2: the store left out
    int32_t source = 0;
};

}  // namespace quorvi
