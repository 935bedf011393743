#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JsonFwd.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class TableView;
class View;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;
class MyPreferInfo;
class OrderDetailInfo;
class RatingView;
class SimpleCouponInfo;

// One bought order: number and time, the product with picture, price, validity and description,
// the pay mode and times, every voucher with its number, password and state, and for a cinema
// order the film, hall, seats and show time. From it the user opens the merchant, its map, the
// product or cinema, the film and the review entry.
class NewOnlineOrderDetailViewController : public BaseViewController,
                                           public platform::TableViewDataSource,
                                           public platform::TableViewDelegate {
    PLATFORM_CLASS(NewOnlineOrderDetailViewController)

  public:
    static constexpr double kVoucherRowHeight = 44;
    // More vouchers than this scroll inside a table of this many rows.
    static constexpr int kVisibleVouchers = 4;
    static constexpr double kContentWidth = 320;
    static constexpr float kShownRating = 4.0f;
    static constexpr const char* kOnlinePay = "线上支付";
    static constexpr const char* kPayAtShop = "到店支付";

    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    // Places the scroll content after the blocks have moved.
    void viewDidLayoutSubviews();

    void loadOrderDetail();
    void loadProductDetail(int productId);
    void configView();
    // "%d-%2d-%2d %2d:%2d" in the device's calendar: blanks, not zeros, pad the fields.
    static std::string getTimeWithNSDate(std::chrono::system_clock::time_point date);
    void totalRatingInit();
    // The voucher table's height for that many vouchers: one row for none, at most four rows.
    static double voucherTableHeight(size_t vouchers);

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& indexPath) override;
    bool shouldHighlightRowAtIndexPath(platform::TableView&, const platform::IndexPath&) override { return false; }

    void backButtonAction(platform::View& sender);
    void mapButtonAction(platform::Button& sender);
    void partnerInfoButtonAction(platform::Button& sender);
    void productDetailClick(platform::Button& sender);
    void orderInfoButtonAction(platform::Button& sender);
    void detailProductTarget(platform::Button& sender);
    void movieDetail(platform::Button& sender);
    void evaluateClick(platform::Button& sender);

    // Set by the opener.
    std::optional<std::string> orderId;
    int productId = 0;
    bool isOnlinePay = false;
    // Loaded here when the opener has none.
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    std::optional<std::chrono::system_clock::time_point> beginDate;
    std::optional<std::string> iconUrl;
    std::optional<std::string> couponCode;
    int couponId = 0;
    std::shared_ptr<MyPreferInfo> preferInfo;

    // None until the order has come.
    std::shared_ptr<OrderDetailInfo> orderDetailInfo;
    std::shared_ptr<RatingView> totalRating;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::ImageView> imageView;
    std::shared_ptr<platform::Label> orderidLabel;
    std::shared_ptr<platform::Label> orderTimeLabel;
    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Label> validityTermLabel;
    std::shared_ptr<platform::Label> placeOrderTimeLabel;
    std::shared_ptr<platform::Label> payTimeLabel;
    std::shared_ptr<platform::Label> payModeLabel;
    std::shared_ptr<platform::Label> orderDigest;
    std::shared_ptr<platform::TableView> listTableView;
    std::shared_ptr<platform::View> noticeView;
    std::shared_ptr<platform::View> productDetailView;
    std::shared_ptr<platform::View> bgView;
    std::shared_ptr<platform::ImageView> payBgView;
    std::shared_ptr<platform::ImageView> nextBgView;
    std::shared_ptr<platform::Button> partnerButton;
    std::shared_ptr<platform::Button> orderButton;
    std::shared_ptr<platform::View> evaluateView;
    std::shared_ptr<platform::View> filmView;
    std::shared_ptr<platform::Label> film_NameLabel;
    std::shared_ptr<platform::Label> film_HallLabel;
    std::shared_ptr<platform::Label> film_SeatsLabel;
    std::shared_ptr<platform::Label> film_TimeLabel;

  private:
    // The vouchers of the order; empty while none is held.
    const std::vector<std::shared_ptr<SimpleCouponInfo>>& vouchers() const;
    bool isCinemaOrder() const;
    // The first film of a cinema order; null when the order carries none.
    const platform::Json* firstMovie() const;
    void configFilm();
};

}  // namespace quorvi
