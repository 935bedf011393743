#pragma once

#include <memory>
#include <optional>
#include <string>

#include "checkout/PaymentCore.h"
#include "platform/kits/CardPayment.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/WebViewDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/OrderPaymentScreen.h"
#include "shell/routes/ChooseTypeRoute.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class TextField;
class Timer;
class View;
class WebView;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;

// The payment-method screen of one unpaid order: its name, total and, for a cinema order, the
// film, seats and time left to pay; paid with wealth coins, points after an SMS code, the card
// plug-in, the phone bill, the mobile or web payment page. A payment ends on the purchase-success
// screen. Layouts "ChooseTypeViewController" and, for cinema orders, "FilmTypeViewController".
class ChooseTypeViewController : public BaseViewController,
                                 public platform::AlertViewDelegate,
                                 public platform::WebViewDelegate,
                                 public platform::CardPaymentDelegate,
                                 public OrderPaymentScreen {
    PLATFORM_CLASS(ChooseTypeViewController)

  public:
    static constexpr int kTimeoutTag = 10000;
    static constexpr int kWealthTag = 101;
    // The cinema seat lock: 900 s to pay, counted from 45 s after the lock time.
    static constexpr int kLockWindow = 945;
    static constexpr int kPayWindow = 900;
    static constexpr const char* kTimeoutMessage = "支付超时,该订单已失效,请重新选座购买";
    static constexpr const char* kFilm = ChooseTypeRoute::kFilm;
    static constexpr const char* kHelpPage = "http://m.quorvi.test/help.html";

    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    int paidOrderId() const override { return orderId; }

    // What the openers set before the push.
    int orderId = 0;
    int productId = 0;
    int couponId = 0;
    int count = 0;
    float prise = 0;
    std::optional<std::string> phonenum;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    std::optional<std::string> productName;
    int isCostPay = 0;
    float costPayValue = 0;
    int payType = 0;
    float scoreValue = 0;
    float scoreSumValue = 0;
    std::optional<std::string> flag;
    // The amount to pay, in fen: openers hand it over so, the payment core keeps it so.
    void setTotalFen(Fen fen) { core.dueFen = fen; }
    Fen totalFen() const { return core.dueFen; }

    void viewDidLoad() override;
    // Back on the screen (from the points screen, a payment page): the balance is read again.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Steps of the screen.
    void initSubviews();
    virtual void setPaymentInfo();
    void sethuafeizhifu();
    void getOrderDetail();
    void loadWealthInfo();
    void loadScore();
    void changeRemainTimePay();
    virtual void paySuccess();
    void wapPay();
    virtual void appPay();
    void showPopUP();

    // Actions of the layouts.
    void payAction(platform::Button& sender);
    void leftPayAction(platform::Button& sender);
    void editingChange(platform::TextField& sender);
    void choseScoreClick(platform::Button& sender);
    void selectWealth(platform::Button& sender);
    void getVerifyCode(platform::Button& sender);
    virtual void zhifubaoWeb(platform::Button& sender);
    void costPay(platform::Button& sender);
    void phonePay(platform::Button& sender);
    virtual void zhifubaoApp(platform::Button& sender);
    void selectScore(platform::Button& sender);
    virtual void costHelp(platform::Button& sender);
    using BaseViewController::backAction;
    void backAction(platform::View& sender) override;
    void backAction() override;
    void hidePopUp(platform::Button& sender);
    void paySelectAction(platform::Button& sender);

    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;
    void paymentResult(const std::string& result) override;

    PaymentCore core;
    Fen rest = 0;
    double remainTime = 0;
    std::optional<std::string> jsString;
    bool refreshing = false;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> mScrollView;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::View> popupView;
    std::shared_ptr<platform::WebView> webView;
    std::shared_ptr<platform::View> orderMsgBgView;
    std::shared_ptr<platform::View> wealthPayBgView;
    std::shared_ptr<platform::View> scorePayBgView;
    std::shared_ptr<platform::View> payBgView;
    std::shared_ptr<platform::ImageView> orderBgImageView;
    std::shared_ptr<platform::ImageView> payInfoBgImageView;
    std::shared_ptr<platform::ImageView> payTypeBgImageView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> totalLabel;
    std::shared_ptr<platform::Label> restTotalLabel;
    std::shared_ptr<platform::Label> redTipLabel;
    std::shared_ptr<platform::Label> telLabel;
    std::shared_ptr<platform::Label> film_NameLabel;
    std::shared_ptr<platform::Label> film_TimeLabel;
    std::shared_ptr<platform::Label> film_HallLabel;
    std::shared_ptr<platform::Label> film_SeatsLabel;
    std::shared_ptr<platform::Label> film_TotalFeeLabel;
    std::shared_ptr<platform::Label> film_LockTimeLabel;
    std::shared_ptr<platform::Button> choseScoreBtn;
    std::shared_ptr<platform::Button> wealthButton;
    std::shared_ptr<platform::Label> canuseWealthLabel;
    std::shared_ptr<platform::Label> payWealthLabel;
    std::shared_ptr<platform::Button> leftPayButton;
    std::shared_ptr<platform::TextField> payCountTextField;
    std::shared_ptr<platform::Label> leftLabel;
    std::shared_ptr<platform::Button> scoreButton;
    std::shared_ptr<platform::Label> canusescoreLabel;
    std::shared_ptr<platform::TextField> codeTextField;
    std::shared_ptr<platform::Button> appPayButton;
    std::shared_ptr<platform::Button> wapPayButton;
    std::shared_ptr<platform::Button> confirmPayButton;
    std::shared_ptr<platform::Button> costPayBtn;
    std::shared_ptr<platform::ImageView> costPayIamge;
    std::shared_ptr<platform::ImageView> costPayIcon;
    std::shared_ptr<platform::ImageView> firstLineImage;
    std::shared_ptr<platform::Button> costHelpButton;
    std::shared_ptr<platform::Label> costLabel;
    std::shared_ptr<platform::Button> phonePayBtn;
    std::shared_ptr<platform::ImageView> phonePayIamge;
    std::shared_ptr<platform::ImageView> phonePayIcon;
    std::shared_ptr<platform::ImageView> lastLineImage;

  protected:
    // The key of the pay-way answer that shows the mobile-payment row.
    virtual const char* mobileRowKey() const { return "isofflinepay"; }
    // The answer to the use-balance question.
    virtual void wealthQuestionAnswered(int buttonIndex);
    void setPhoneBillRowHidden(bool hidden);
    void setMobileRowHidden(bool hidden);
    bool isFilm() const { return flag && *flag == kFilm; }
    // The pushed success screen, shared by the variants.
    void pushSuccess(bool withDeal, bool withName);
    void showBalance();
    // The wealth-coin payment of the question's "确定": without coins the use-balance toggle is
    // deselected and `noCoinsLabel` says so; a partial payment leaves the remainder in redTipLabel.
    void payWithWealth(platform::Label& noCoinsLabel);

  private:
    friend class FilmOrderCountdown;

    std::shared_ptr<platform::Timer> countdown_;
    bool appearedOnce_ = false;
};

}  // namespace quorvi
