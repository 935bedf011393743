#pragma once

#include <memory>
#include <vector>

#include "shell/VoucherTabsViewController.h"

namespace quorvi {

// The customer's group-purchase vouchers: usable, used and expired. A usable voucher opens its
// paid order; a used one not yet reviewed opens the review writer. When the network fails, the
// usable and expired lists show the last answer this customer received, until they have rows.
class ThumbCouponViewController : public VoucherTabsViewController {
    PLATFORM_CLASS(ThumbCouponViewController)

  public:
    static constexpr const char* kVoucherCellIdentifier = "CommonCouponCell";
    static constexpr const char* kVoucherLayout = "CouponOrderCell";
    static constexpr const char* kUndoneKey = "my_coupon_undone";
    static constexpr const char* kOverdueKey = "my_coupon_overdue";
    // Whose answer each stored copy is: the customer id as text, stored beside it.
    static constexpr const char* kUndoneOwnerKey = "my_coupon_undone_owner";
    static constexpr const char* kOverdueOwnerKey = "my_coupon_overdue_owner";

    using VoucherTabsViewController::VoucherTabsViewController;
    ~ThumbCouponViewController() override;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The chosen tab's title in red 198, 0, 126; the others grey.
    void changeSelectBtnTextColor(int index);

    std::vector<std::shared_ptr<MyPreferInfo>> arrayOne() const { return recordsOf<MyPreferInfo>(kUsable); }

    std::vector<std::shared_ptr<platform::Button>> itemsArray;

  protected:
    platform::Json parametersOf(int type, int32_t page) const override;
    void answerTaken(int type, const platform::Json& answer, const platform::Json& asked) override;
    void pageFailed(int type) override;
    int tabOf(int index) const override { return index >= 0 && index < kTabCount ? index : -1; }
    void tabChanged(int index) override { changeSelectBtnTextColor(index); }
    std::shared_ptr<platform::TableViewCell> voucherCell(platform::TableView& tableView, int type,
                                                          int row) override;
    void openUsable(int row) override;
};

}  // namespace quorvi
