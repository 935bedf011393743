#pragma once

#include <memory>
#include <optional>
#include <string>

#include "checkout/PaymentCore.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class TextField;
class View;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;

// Pays an existing order with the customer's points after an SMS code (pay type 2), or, for any
// other pay type, with the balance and a payment application or web page. Shows the order, the
// points or balance held and the customer's phone; a payment ends on the purchase-success screen.
class OnlineBuyViewController : public BaseViewController {
    PLATFORM_CLASS(OnlineBuyViewController)

  public:
    static constexpr int kPointsPayType = 2;
    static constexpr int kBalancePayType = 1;
    static void bindings(platform::LayoutBindings& b);

    int orderId = 0;
    int productId = 0;
    int couponId = 0;
    int count = 0;
    std::optional<std::string> productName;
    float prise = 0;
    int payType = 0;
    float scoreValue = 0;
    float scoreSumValue = 0;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    std::optional<std::string> phonenum;
    // The amount to pay, in fen.
    void setTotalFen(Fen fen) { core.dueFen = fen; }
    Fen totalFen() const { return core.dueFen; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void setPaymentInfo();
    void loadScore();
    void loadWealthInfo();
    void initSubviews();
    void showPopUP();
    void hidePopUp(platform::Button& sender);
    void readyToPay();
    void wapPay();
    void appPay();
    void paySuccess();

    using BaseViewController::backAction;
    void backAction(platform::View& sender) override;
    void backAction() override;
    void getVerifyCode(platform::Button& sender);
    void leftPayAction(platform::Button& sender);
    void paySelectAction(platform::Button& sender);
    void editingChange(platform::TextField& sender);
    void payAction(platform::Button& sender);

    PaymentCore core;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> mScrollView;
    std::shared_ptr<platform::View> getCodeBgView;
    std::shared_ptr<platform::View> orderMsgBgView;
    std::shared_ptr<platform::View> countMsgBgView;
    std::shared_ptr<platform::View> payBgView;
    std::shared_ptr<platform::ImageView> orderBgImageView;
    std::shared_ptr<platform::ImageView> payInfoBgImageView;
    std::shared_ptr<platform::ImageView> payTypeBgImageView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> priseLabel;
    std::shared_ptr<platform::Label> countLabel;
    std::shared_ptr<platform::Label> wealthLeftLabel;
    std::shared_ptr<platform::Label> totalLabel;
    std::shared_ptr<platform::Label> leftLabel;
    std::shared_ptr<platform::Label> telLabel;
    std::shared_ptr<platform::TextField> codeTextField;
    std::shared_ptr<platform::TextField> payCountTextField;
    std::shared_ptr<platform::Button> leftPayButton;
    std::shared_ptr<platform::Button> appPayButton;
    std::shared_ptr<platform::Button> wapPayButton;
    std::shared_ptr<platform::Button> confirmButton;
    std::shared_ptr<platform::View> popupView;
    std::shared_ptr<platform::Label> popupLabel;  // what the arrival popup says
};

}  // namespace quorvi
