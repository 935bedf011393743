#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "checkout/PaymentCore.h"
#include "platform/kits/CardPayment.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/WebViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/routes/ReserveChooseTypeRoute.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class TextField;
class View;
class WebView;
}  // namespace platform

namespace quorvi {

class OrderInfo;
class ReserveListInfo;
class ReserveProductInfo;

// Pays a salon booking: the salon, the booked time, the stylist and a row per booked service;
// wealth coins, the card plug-in, the web or mobile payment page, or the balance. A payment ends
// on the purchase-success screen. Made with create(), which loads the view at once so the opener
// can write the three header labels.
class ReserveChooseTypeViewController : public BaseViewController,
                                        public platform::AlertViewDelegate,
                                        public platform::WebViewDelegate,
                                        public platform::CardPaymentDelegate {
    PLATFORM_CLASS(ReserveChooseTypeViewController)

  public:
    static constexpr int kFromOrderList = 100;
    static constexpr int kWealthTag = 101;
    static constexpr double kRowPitch = 91;
    using Item = ReserveChooseTypeRoute::Item;

    using BaseViewController::BaseViewController;
    static std::shared_ptr<ReserveChooseTypeViewController> create();
    static void bindings(platform::LayoutBindings& b);

    int orderId = 0;
    std::optional<std::string> productName;
    int fromWhere = 0;
    std::vector<Item> productsArray;
    // Lays the booked services out; the two order kinds also set the total to their price.
    void setProductsArray(std::vector<Item> items);
    // The amount to pay, in fen: the openers hand it over so.
    void setTotalFen(Fen fen) { core.dueFen = fen; }
    Fen totalFen() const { return core.dueFen; }
    // A booking is paid whole: its unpaid orders one after another, the first becoming orderId
    // and the amount due; the success screen follows the last. Orders already paid are skipped.
    void setBookingOrders(const std::vector<std::shared_ptr<OrderInfo>>& orders);
    // The booking's orders still to pay after the current one: id and amount.
    std::vector<std::pair<int, Fen>> bookingOrders;
    // An order's "status" while unpaid.
    static constexpr int kUnpaidOrder = 1;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void choseBtnAction(platform::Button& sender);
    void uupayAction(platform::Button& sender);
    void zhifubaoWeb(platform::Button& sender);
    void phonePay(platform::Button& sender);
    void zhifubaoApp(platform::Button& sender);
    void payAction(platform::Button& sender);
    void leftPayAction(platform::Button& sender);
    void selectWealth(platform::Button& sender);
    void editingChange(platform::TextField& sender);
    void getVerifyCode(platform::Button& sender);
    void selectScore(platform::Button& sender);
    void costPay(platform::Button& sender);
    void paySelectAction(platform::Button& sender);
    void costHelp(platform::Button& sender);
    using BaseViewController::backAction;
    void backAction(platform::View& sender) override;
    void backAction() override;
    void paySuccess();

    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;
    void paymentResult(const std::string& result) override;

    PaymentCore core;
    Fen restPrice = 0;
    bool refreshing = false;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> mScrollView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Label> hairdresserLabel;
    std::shared_ptr<platform::View> productsView;
    std::shared_ptr<platform::View> payBgView;
    std::shared_ptr<platform::Button> choseScoreBtn;
    std::shared_ptr<platform::Label> choseScoreLabel;
    std::shared_ptr<platform::Label> remainScoreLabel;
    std::shared_ptr<platform::Label> redTipLabel;
    std::shared_ptr<platform::Button> costPayBtn;
    std::shared_ptr<platform::ImageView> costPayIamge;
    std::shared_ptr<platform::ImageView> costPayIcon;
    std::shared_ptr<platform::ImageView> firstLineImage;
    std::shared_ptr<platform::Button> costHelpButton;
    std::shared_ptr<platform::Button> phonePayBtn;
    std::shared_ptr<platform::ImageView> phonePayIamge;
    std::shared_ptr<platform::ImageView> phonePayIcon;
    std::shared_ptr<platform::ImageView> lastLineImage;
    std::shared_ptr<platform::Button> wealthButton;
    std::shared_ptr<platform::Button> leftPayButton;
    std::shared_ptr<platform::Button> appPayButton;
    std::shared_ptr<platform::Button> wapPayButton;
    std::shared_ptr<platform::TextField> payCountTextField;
    std::shared_ptr<platform::Label> leftLabel;
    std::shared_ptr<platform::TextField> codeTextField;
    std::shared_ptr<platform::WebView> webView;

  private:
    void setGroupHidden(std::initializer_list<std::shared_ptr<platform::View>> views, bool hidden);
    std::string remainderText() const;
    // The current order of the booking is paid: the next one becomes the order to pay.
    void payNextOfBooking();
    PaymentCore& payment();
    bool appearedOnce_ = false;
};

}  // namespace quorvi
