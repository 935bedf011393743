#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orders/VoucherCodeText.h"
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
class OnLineOrederTableViewCell;
class OrderDetailInfo;
class OrderInfo;
class RatingView;
class ReserveListInfo;
class SimpleCouponInfo;

// One salon reservation order as the server records it: the voucher the booking produced (code,
// password, state), the booked service with picture and price, stylist and appointment time,
// order number, validity, order and pay times, pay mode and a fixed four-star review panel.
// Leads on to the salon, the merchant map and page, the product, a film and the review writer.
// The opener hands over the booking (ordergroupid, reserveListInfo) and its first voucher
// (orderId, orderInfo); both are loaded, and whichever accepted answer comes last is shown.
class ReserveOrderDetailViewController : public BaseViewController,
                                         public platform::TableViewDataSource,
                                         public platform::TableViewDelegate {
    PLATFORM_CLASS(ReserveOrderDetailViewController)

  public:
    static constexpr const char* kDetailAction = "getyudingorderdetail";
    static constexpr const char* kProductAction = "GetProductDetail";
    static constexpr double kVoucherRowHeight = 44;
    static constexpr float kFixedRating = 4;
    // Voucher channels: a number and password joined by "-", and a cinema ticket.
    static constexpr int kPasswordChannel = VoucherCodeText::kPasswordChannel;
    static constexpr int kCinemaChannel = VoucherCodeText::kCinemaChannel;

    static void bindings(platform::LayoutBindings& b);

    // The detail of a booking as its lists open it: the booking, its first order when it has one,
    // and the pay mode that order's record gives.
    static std::shared_ptr<ReserveOrderDetailViewController> ofBooking(
        const std::shared_ptr<ReserveListInfo>& booking);

    void viewDidLoad() override;

    void loadYudingOrderDetail();
    void loadOrderDetail();
    void loadProductDetail();

    void backButtonAction(platform::View& sender);
    void mapButtonAction(platform::Button& sender);
    void partnerInfoButtonAction(platform::Button& sender);
    void orderInfoButtonAction(platform::Button& sender);
    void partnerDetailAction(platform::Button& sender);
    void movieDetail(platform::Button& sender);
    void evaluateClick(platform::Button& sender);
    void detailProductTarget(platform::Button& sender);
    void productDetailClick(platform::Button& sender);

    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;

    // Handed over by the opener.
    std::optional<std::string> ordergroupid;
    std::optional<std::string> orderId;
    std::shared_ptr<OrderInfo> orderInfo;
    std::shared_ptr<ReserveListInfo> reserveListInfo;
    int productId = 0;
    bool isOnlinePay = false;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;

    // From the answers.
    std::shared_ptr<OrderDetailInfo> orderDetailInfo;
    std::optional<std::string> contractpartnerid;
    std::optional<std::string> tdcode;
    std::optional<std::string> quanstatus;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::View> noticeView;
    std::shared_ptr<platform::TableView> listTableView;
    std::shared_ptr<platform::View> productDetailView;
    std::shared_ptr<platform::ImageView> imageView;
    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Label> orderDigest;
    std::shared_ptr<platform::Label> orderTimeLabel;
    std::shared_ptr<platform::Label> orderIdLabel;
    std::shared_ptr<platform::Label> hairManLabel;
    std::shared_ptr<platform::Label> reserveTimeLabel;
    std::shared_ptr<platform::Label> validityTermLabel;
    std::shared_ptr<platform::Label> placeOrderTimeLabel;
    std::shared_ptr<platform::Label> payTimeLabel;
    std::shared_ptr<platform::Label> payModeLabel;
    std::shared_ptr<platform::View> bgView;
    std::shared_ptr<platform::ImageView> payBgView;
    std::shared_ptr<platform::ImageView> nextBgView;
    std::shared_ptr<platform::Button> partnerButton;
    std::shared_ptr<platform::Button> orderButton;
    std::shared_ptr<platform::Button> partnerDetailBtn;
    std::shared_ptr<platform::View> evaluateView;
    std::shared_ptr<RatingView> totalRating;
    std::shared_ptr<platform::View> filmView;
    std::shared_ptr<platform::Label> film_NameLabel;
    std::shared_ptr<platform::Label> film_HallLabel;
    std::shared_ptr<platform::Label> film_SeatsLabel;
    std::shared_ptr<platform::Label> film_TimeLabel;

  private:
    // The parameters both order requests start with.
    platform::Json customerParameters() const;
    void sendOrderRequest(const platform::Json& parameters, bool byGroup);
    void refresh(const platform::Json& answer);
    void layOutPanels();
    void showPayMode();
    // The first "ordermovieinfos" entry; an empty object when there is none.
    platform::Json firstMovie() const;
    void fillVoucher(OnLineOrederTableViewCell& cell);
    void fillFromVoucher(OnLineOrederTableViewCell& cell, const SimpleCouponInfo& voucher);
    void fillFromOrderGroup(OnLineOrederTableViewCell& cell);
    void fillFilm();
    void push(const std::shared_ptr<platform::ViewController>& screen);
};

}  // namespace quorvi
