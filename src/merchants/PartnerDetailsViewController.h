#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace quorvi {

class PartnerInfo;

// The detail screen a list row, a push or a link opens by id.
class PartnerDetailsViewController : public BaseViewController {
    PLATFORM_CLASS(PartnerDetailsViewController)

  public:
    int partnerId() const { return partnerId_; }
    void setPartnerId(int partnerId) { partnerId_ = partnerId; }
    // The list row the detail was opened from, when it was.
    const std::shared_ptr<PartnerInfo>& partnerInfo() const { return partnerInfo_; }
    void setPartnerInfo(std::shared_ptr<PartnerInfo> info) { partnerInfo_ = std::move(info); }

  private:
    int partnerId_ = 0;
    std::shared_ptr<PartnerInfo> partnerInfo_;
};

}  // namespace quorvi
