#pragma once

#include <memory>

#include "model/ProvinceAndCityInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/BaseViewController.h"

namespace quorvi {

// The delivery-address form; the region pickers hand it the chosen region. Stand-in: its screen
// replaces this body.
class AddAddressViewController : public BaseViewController {
    PLATFORM_CLASS(AddAddressViewController)

  public:
    std::shared_ptr<ProvinceAndCityInfo> addressInfo;
    std::shared_ptr<platform::Label> selectedCityLabel = std::make_shared<platform::Label>();
    std::shared_ptr<platform::TextField> selectCityText = std::make_shared<platform::TextField>();
};

}  // namespace quorvi
