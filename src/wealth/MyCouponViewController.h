#pragma once

#include <memory>
#include <string>

#include "shell/VoucherTabsViewController.h"

namespace quorvi {

// The customer's downloaded coupons in three tabs: not used yet, used (with how many and the
// money they saved, and a review button per coupon) and expired, each paged by 50 with
// pull-to-refresh. A tap on a coupon opens it with its code; coming back reloads the used and
// the unused coupons.
class MyCouponViewController : public VoucherTabsViewController {
    PLATFORM_CLASS(MyCouponViewController)

  public:
    static constexpr const char* kCouponPageSize = "50";
    static constexpr const char* kCouponExpiryToast = "您有快过期的优惠券，赶快使用吧！";

    using VoucherTabsViewController::VoucherTabsViewController;
    using VoucherTabsViewController::backAction;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Back to the first screen of the container.
    void backAction(platform::View& sender) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& indexPath) override;

    std::vector<std::shared_ptr<MyPreferInfo>> unuseCouponArray() const { return recordsOf<MyPreferInfo>(kUsable); }
    std::vector<std::shared_ptr<MyPreferInfo>> usedCouponArray() const { return arrayTwo(); }
    std::vector<std::shared_ptr<MyPreferInfo>> expiredArray() const { return arrayFour(); }

  protected:
    platform::Json parametersOf(int type, int32_t page) const override;
    int tabOf(int index) const override { return index >= 0 && index <= 2 ? index : -1; }
    std::shared_ptr<platform::TableViewCell> voucherCell(platform::TableView& tableView, int type,
                                                          int row) override;
    void openUsable(int row) override { openCoupon(kUsable, row); }
    std::string usedHeaderText() const override;

  private:
    void openCoupon(int type, int row);
};

}  // namespace quorvi
