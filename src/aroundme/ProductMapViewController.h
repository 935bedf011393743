#pragma once

#include "platform/foundation/Json.h"
#include "shell/BaseViewController.h"

namespace quorvi {

// The deal map: the deals a list request finds, on a map. Stand-in: the map screen replaces this
// header with its own.
class ProductMapViewController : public BaseViewController {
    PLATFORM_CLASS(ProductMapViewController)

  public:
    int productType = 0;
    // The list's last request parameters; null before any.
    platform::Json params;
};

}  // namespace quorvi
