#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/PayMoney.h"
#include "platform/foundation/Json.h"

namespace platform {
class AlertView;
class Button;
class Label;
class TextField;
class View;
class CardPaymentDelegate;
}  // namespace platform

namespace quorvi {

class BaseViewController;
class GroupPurchaseDetailInfo;
class PayOrderResult;
class WealthInfo;

// The one payment engine of the payment screens: the order's amount still due and the wealth-coin
// balance in fen, the points held and the SMS code digest, the "PayOrder" request of every route,
// the points payment, the balance and points loads, the card result and the two guards: nothing
// is paid twice while a payment is in flight, and nothing more once the order is paid.
//
// A screen keeps one core as a member and passes itself to each call; request blocks hold the
// screen, which holds the core.
class PaymentCore {
  public:
    // The ways "PayOrder" goes out.
    enum class Route {
        BalanceOrPage,  // channel 225: the balance and/or a payment page
        WealthCoins,    // channel 225, "useblance" true, the device identifier cut to 15 characters
        Card,           // channel 249: the card plug-in with the trade number
        PhoneBill,      // channel 247, with "mobile"
        MobilePage,     // channel 245, with "mobile"
    };
    enum class CardResult { Success, Failure, Cancelled };

    static constexpr const char* kTitle = "提示";
    static constexpr const char* kSubmitting = "提交中...";
    static constexpr const char* kPaid = "支付成功！";
    static constexpr const char* kChooseMethod = "请选择支付方式";
    static constexpr const char* kNoBalance = "您的账户余额不足，请使用支付宝支付！";
    static constexpr const char* kBalanceShort = "您的账户余额不足，请使用支付宝支付剩下部分！";
    static constexpr const char* kNoWealth = "您的账户余额不足，请使用其他方式支付！";
    static constexpr const char* kWealthQuestion = "是否选择财富币支付？";
    static constexpr const char* kAmountAboveBalance = "支付金额不能大于账户余额！";
    static constexpr const char* kWealthLoadFailed = "加载财富信息失败!";
    static constexpr const char* kNotOffered = "暂未开通";
    static constexpr const char* kPhoneBillLimit = "抱歉，话费支付单笔限额200元，请重新选择购买份数后提交!";
    static constexpr Fen kPhoneBillLimitFen = 20000;

    int orderId = 0;
    Fen dueFen = 0;      // what the order still needs; lowered by a partial wealth-coin payment
    Fen balanceFen = 0;  // wealth coins held, 0 until loaded
    std::shared_ptr<WealthInfo> wealthInfo;
    platform::Json totalScoreValue;                // points held, as the platform sent them
    std::optional<std::string> verificationCode;  // digest of the last code sent
    std::shared_ptr<PayOrderResult> payResult;
    platform::Json payAnswer;  // the last accepted payment answer, as sent

    bool inFlight() const { return inFlight_; }
    bool paid() const { return paid_; }
    // Between the card plug-in's start and its result the payment is under way.
    bool cardOpen() const { return cardOpen_; }
    // Payment actions act only when no payment is under way and the order is not paid yet.
    bool canAct() const { return !inFlight_ && !paid_ && !cardOpen_; }
    void markPaid() { paid_ = true; }
    // The next order of a booking: its id and amount, nothing paid or shown of it yet.
    void nextOrder(int id, Fen due);
    // Whether an amount may go out on a route: never below zero; zero only where the balance
    // settles the order (the platform opens no trade for nothing).
    static bool sendable(Route route, Fen amount);

    // The "PayOrder" parameters of a route, "orderprice" the double nearest to the amount in yuan.
    static platform::Json payOrderParameters(Route route, int orderId, Fen amount, bool useBalance);

    // Sends "PayOrder" for dueFen under the overlay "提交中...". A refusal shows the notice, a
    // network failure "网络不给力！"; an accepted answer becomes payResult and `accepted` runs
    // (not when no record can be built from it). Nothing is sent while a payment is in flight
    // or after the order is paid.
    void payOrder(BaseViewController& screen, Route route, bool useBalance, std::function<void()> accepted);
    // "PayOrderByIntegral" after the checks of pointsRefusal.
    void payByIntegral(BaseViewController& screen, std::function<void()> accepted);
    // Why a points payment cannot go out yet (the typed code and the points held against the
    // points needed), or none.
    std::optional<std::string> pointsRefusal(const std::string& typedCode, double pointsNeeded) const;
    void requestVerificationCode(BaseViewController& screen);

    // "GetCustomerWealth": balanceFen and wealthInfo, then `loaded`. With `overlay` the screen's
    // waiting overlay shows meanwhile and is hidden on every outcome.
    void loadWealth(BaseViewController& screen, bool overlay, std::function<void()> loaded);
    // "GetIntegral": totalScoreValue, then `loaded`; failures only logged.
    void loadScore(BaseViewController& screen, std::function<void()> loaded);
    double pointsHeld() const;

    // Confirming with the balance box: the alert text when the balance cannot pay and nothing
    // else was chosen (also when nothing at all was chosen), or none.
    std::optional<std::string> confirmRefusal(bool balanceChosen, bool pageChosen) const;
    // After an accepted balance or wealth-coin payment, judged by the platform's answer: an
    // opened trade ("tradeno") means partly paid, what remains being its "totalfee". The amount
    // due becomes what remains and the balance goes down by what was taken. True when the order
    // is paid in full.
    bool takeWealthPayment();
    // What the answer says still remains of the order, in fen (0: paid in full).
    static Fen remainingOf(const platform::Json& answer, Fen due);

    // Confirm on the balance route: the refusal alert, or "PayOrder" on channel 225 and then the
    // ready-to-pay rule: the application choice runs `app`, the page choice `page`, otherwise the
    // balance paid the order: "支付成功！" and `paid`. When the platform reports the order only
    // partly paid, the shortfall alert shows instead and `paid` does not run.
    struct Choice {
        bool balance = false;
        bool app = false;
        bool page = false;
    };
    void confirmBalanceOrPage(BaseViewController& screen, Choice choice, std::function<void()> app,
                              std::function<void()> page, std::function<void()> paid);
    // Confirm on the points route: the checks, then "PayOrderByIntegral", "支付成功！" and `paid`.
    void confirmPoints(BaseViewController& screen, const std::string& typedCode, double pointsNeeded,
                       std::function<void()> paid);
    // The wealth-coin payment: false without a request when there are no coins. On acceptance
    // the balance and the amount due go down, `done(paidInFull)` runs, then "支付成功！".
    bool payWithWealthCoins(BaseViewController& screen, std::function<void(bool paidInFull)> done);
    // The balance box: deselected with an alert when there is no balance, else toggled, with the
    // shortfall alert when it is now chosen and the balance does not cover the amount due.
    void toggleBalanceBox(BaseViewController& screen, platform::Button& box);
    // The amount field: above the balance it is refused and set to the balance, otherwise the
    // rest label shows what remains.
    void balanceAmountEdited(BaseViewController& screen, platform::TextField& field, platform::Label* restLabel);
    // The phone bill: refused with a toast at 200 yuan or more, else "PayOrder" on channel 247;
    // an accepted form text reaches `form`.
    void payByPhoneBill(BaseViewController& screen, bool useBalance, std::function<void(const std::string&)> form);
    // After the phone-bill form went out: the unpaid orders, which announce the confirming SMS.
    static void openUnpaidOrders(BaseViewController& screen);
    // The payment page of payResult in the in-app browser.
    void openPaymentPage(BaseViewController& screen);
    // "GetPayWay" and "GetOrderDetail" at start-up: answers that are accepted reach the block;
    // neither touches the waiting overlay.
    static void loadPayWay(BaseViewController& screen, std::function<void(const platform::Json&)> accepted);
    static void loadOrderDetail(BaseViewController& screen, int orderId,
                                std::function<void(const platform::Json&)> answered);

    // What the purchase-success screen is told of a paid order.
    // Its pay type is the points one exactly when "PayOrderByIntegral" paid the order.
    struct Success {
        int orderId = 0;
        int productId = 0;
        int count = 0;
        bool film = false;
        std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
        std::optional<std::string> productName;
    };
    // Marks the order paid and pushes the purchase-success screen onto the screen's container,
    // once per order however many ways and screens report the payment.
    void pushSuccess(BaseViewController& screen, Success success);
    // The card plug-in over the screen for payResult's trade, unless the customer has left the
    // screen meanwhile (the order then stays unpaid). Until its result no other route starts.
    void startCard(BaseViewController& screen, std::weak_ptr<platform::CardPaymentDelegate> receiver);
    // The screen is the top of its container: the customer is on it.
    static bool onScreen(const BaseViewController& screen);
    // Back: pops the screen's container, or closes the outer container's presentation when the
    // screen is the only one in its container.
    static void popOrDismiss(BaseViewController& screen);
    // The arrival popup: slides in from the left and swings, then slides off to the right and is
    // hidden, 2 s later unless hidden before.
    static void showPopup(BaseViewController& screen, platform::View& popup);
    static void hidePopup(BaseViewController& screen, platform::View& popup);

    static CardResult readCardResult(const std::string& text);
    // The plug-in's result: "支付取消" or "支付失败" as the one held result alert, or the toast
    // "支付成功" and `success` 0.9 s later. It ends the card session.
    void showCardResult(BaseViewController& screen, const std::string& result, std::function<void()> success);

    // The login's phone number the requests carry.
    static std::string phoneNumber();

  private:
    void send(BaseViewController& screen, const std::string& action, const platform::Json& parameters,
              std::function<void()> accepted);

    bool inFlight_ = false;
    bool paid_ = false;
    bool successShown_ = false;
    bool paidWithPoints_ = false;
    bool cardOpen_ = false;
    std::shared_ptr<platform::AlertView> cardAlert_;
};

}  // namespace quorvi
