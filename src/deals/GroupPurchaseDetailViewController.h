#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The detail screen a list row, a push or a link opens by id.
class GroupPurchaseDetailViewController : public BaseViewController {
    PLATFORM_CLASS(GroupPurchaseDetailViewController)

  public:
    int productId() const { return productId_; }
    void setProductId(int productId) { productId_ = productId; }
    bool isScoreCanBuy() const { return isScoreCanBuy_; }
    void setIsScoreCanBuy(bool isScoreCanBuy) { isScoreCanBuy_ = isScoreCanBuy; }

  private:
    int productId_ = 0;
    bool isScoreCanBuy_ = false;
};

}  // namespace quorvi
