#pragma once

#include <any>
#include <vector>

#include "platform/foundation/Json.h"
#include "shell/BaseViewController.h"

namespace quorvi {

// The map of merchants; its screen replaces this stand-in, keeping what openers set. In list
// mode it shows the merchants a list loaded and asks for further pages with the list's params.
class PartnerMapViewController : public BaseViewController {
    PLATFORM_CLASS(PartnerMapViewController)

  public:
    bool listMode = false;
    // The list's rows (PartnerInfo) or the one merchant record of a merchant page.
    std::vector<std::any> partners;
    bool hasMore = false;
    platform::Json params = platform::Json::object();
    int fromType = 0;
};

}  // namespace quorvi
