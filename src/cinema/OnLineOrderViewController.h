#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/PayMoney.h"
#include "platform/foundation/Json.h"
#include "platform/ui/WebViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class View;
class WebView;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;
class PlayInfo;

// The cinema's seat-order page of one showtime in a web view. The seats the user confirms on the
// page come back as a bridge link: the seats are locked, the ticket product loaded, the order made
// and handed to the cinema payment screen; the page's close link goes back.
class OnLineOrderViewController : public BaseViewController, public platform::WebViewDelegate {
    PLATFORM_CLASS(OnLineOrderViewController)

  public:
    // The refused lock leaves the page this long after its toast.
    static constexpr double kRefusedLockBackDelay = 1.0;
    static constexpr const char* kLockRefused = "锁定失败";
    static constexpr const char* kProductRefused = "加载失败";
    static constexpr const char* kNetworkTrouble = "网络不给力！";
    static constexpr const char* kPaymentLayout = "FilmTypeViewController";
    // What a lock answer or a showtime may hold; beyond it the answer is a bad one.
    static constexpr int kMostSeats = 100;
    static constexpr long long kMostSeatFen = 10'000'000;

    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    // The seat page of a showtime.
    static std::string seatPageAddress(const std::string& playId);

    // Inputs, set by the opener before the push.
    std::optional<std::string> playId;
    std::optional<std::string> price;
    std::shared_ptr<PlayInfo> info;

    std::shared_ptr<platform::WebView> webView;
    std::shared_ptr<platform::View> navBgView;

    // The "lockseat" values, kept over the screen's life.
    platform::Json params = platform::Json::object();
    // As the lock answer gave them.
    platform::Json ticketslockOrderId;
    platform::Json qlxproductid;
    platform::Json seatcount;
    int orderId = 0;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;

    void viewDidLoad() override;

    bool shouldStartLoadWithRequest(platform::WebView& webView, const platform::WebRequest& request,
                                    platform::WebViewNavigationType navigationType) override;
    void webViewDidStartLoad(platform::WebView& webView) override;
    void webViewDidFinishLoad(platform::WebView& webView) override;
    void didFailLoadWithError(platform::WebView& webView, const platform::WebError& error) override;

    // The order sequence, each step run by the answer of the one before.
    void loadProductDetail();
    void createOrder();
    void doAfterSubmitOrderSuccess();
    void test(platform::Button& sender);

  private:
    void lockSeats(const std::string& address, const std::string& prefix);
    void lockAnswered(const platform::Json& answer);
    // The seats locked, none unless between 1 and kMostSeats.
    std::optional<int> lockedSeats() const;
    // The price of one seat in fen, none unless between 1 fen and kMostSeatFen.
    std::optional<Fen> seatFen() const;
    // The confirmation on its way to an order ends: the page takes the next one.
    void endOrdering();
    // Set from a confirmed lock link until its order is made or the sequence stops.
    bool ordering_ = false;
};

}  // namespace quorvi
