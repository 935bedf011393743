#pragma once

#include <memory>
#include <vector>

#include "shell/VoucherTabsViewController.h"

namespace quorvi {

class OrderInfo;

// The customer's coupon vouchers: usable orders, used and expired vouchers. A usable order opens
// its bought order detail. In review mode (fromType 1) only the used vouchers still waiting for
// a review show, without the tab bar. Coming back to the screen reloads the lists shown.
class MyShopingVoucherViewController : public VoucherTabsViewController {
    PLATFORM_CLASS(MyShopingVoucherViewController)

  public:
    static constexpr int kReviewMode = 1;
    static constexpr const char* kNothingToReview = "没有需要点评的消费!";
    static constexpr const char* kOrderCellIdentifier = "ReserveOrderCell";

    using VoucherTabsViewController::VoucherTabsViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The vouchers not reviewed yet, in their order.
    static std::vector<std::shared_ptr<MyPreferInfo>> filterComment(
        const std::vector<std::shared_ptr<MyPreferInfo>>& vouchers);

    std::vector<std::shared_ptr<OrderInfo>> arrayOne() const { return recordsOf<OrderInfo>(kUsable); }

    // 0 the ordinary list; 1 review mode.
    int fromType = 0;
    std::shared_ptr<platform::Button> itemThree;

  protected:
    platform::Json parametersOf(int type, int32_t page) const override;
    std::optional<std::vector<std::any>> recordsOfAnswer(int type, const platform::Json& answer) override;
    void answerTaken(int type, const platform::Json& answer, const platform::Json& asked) override;
    int tabOf(int index) const override { return index == 0 ? 0 : index == 1 ? 1 : 2; }
    std::vector<std::shared_ptr<platform::Button>> tabButtons() const override;
    std::shared_ptr<platform::TableViewCell> voucherCell(platform::TableView& tableView, int type,
                                                          int row) override;
    void openUsable(int row) override;
    void fillUsedCell(const std::shared_ptr<platform::TableViewCell>& cell, int row) override;
    bool showsUsedHeader() const override { return fromType != kReviewMode; }
};

}  // namespace quorvi
