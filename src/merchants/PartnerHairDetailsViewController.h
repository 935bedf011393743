#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The hair-salon merchant page; its screen replaces this stand-in, keeping what openers set.
class PartnerHairDetailsViewController : public BaseViewController {
    PLATFORM_CLASS(PartnerHairDetailsViewController)

  public:
    int partnerId() const { return partnerId_; }
    void setPartnerId(int partnerId) { partnerId_ = partnerId; }

  private:
    int partnerId_ = 0;
};

}  // namespace quorvi
