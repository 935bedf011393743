#pragma once

#include <memory>

#include "deals/GroupCouponViewController.h"

namespace platform {
class Label;
class View;
}  // namespace platform

namespace quorvi {

// The city's deals and coupons of the category an opener presets, as one flat list with the
// category's name as title, a search button and highlighted pull-downs. A row opens the coupon
// or the deal detail by its product type.
class CouponsTableViewController : public GroupCouponViewController {
    PLATFORM_CLASS(CouponsTableViewController)

  public:
    using GroupCouponViewController::GroupCouponViewController;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void initSort() override;
    void initCategoryButtonTitle();
    void searchAction(platform::Button& sender);
    void categoryChoiceShown(CategoryChoice choice, const std::string& name) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> menuView;
    std::shared_ptr<platform::Label> titleLabel;

  protected:
    void openRow(const std::shared_ptr<GroupPurchaseInfo>& row) override;
    void logAnswer(const platform::Json& answer) override;
};

}  // namespace quorvi
