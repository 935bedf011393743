#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The detail screen a list row, a push or a link opens by id.
class PartnerDetailsViewController : public BaseViewController {
    PLATFORM_CLASS(PartnerDetailsViewController)

  public:
    int partnerId() const { return partnerId_; }
    void setPartnerId(int partnerId) { partnerId_ = partnerId; }

  private:
    int partnerId_ = 0;
};

}  // namespace quorvi
