#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class View;
class ViewController;

// Told once with the plug-in's result text ("success", "fail" or "cancel"), on the main loop.
class CardPaymentDelegate {
  public:
    virtual ~CardPaymentDelegate() = default;
    virtual void paymentResult(const std::string& result) = 0;
};

// The card-payment plug-in, one for the process: the app starts it with a trade number, a mode
// and the presenting screen; a test or the console answers each start with a result text. While
// a start is open the plug-in's sheet covers the presenter's view and takes every tap.
class CardPayment {
  public:
    static constexpr const char* kSuccess = "success";
    static constexpr const char* kFail = "fail";
    static constexpr const char* kCancel = "cancel";

    struct Start {
        int id = 0;
        std::string tradeNo;
        std::string mode;                          // "00": the live network
        std::weak_ptr<ViewController> presenter;
        std::optional<std::string> result;         // set once answered
        std::weak_ptr<View> cover;                 // the sheet over the presenter while open
    };

    static CardPayment& shared();

    // Shows the plug-in over the presenter; the receiver is held weakly. Returns the start's id.
    int startPay(const std::string& tradeNo, const std::string& mode, std::weak_ptr<ViewController> presenter,
                 std::weak_ptr<CardPaymentDelegate> receiver);

    std::vector<Start> starts() const;
    // Answers the oldest open start; false when none is open. The receiver hears it from the main loop.
    bool answerNext(const std::string& result);

    // The sheet of the open start over that view, or none.
    static std::shared_ptr<View> coverOver(const std::shared_ptr<View>& view);

    void reset();

  private:
    CardPayment() = default;

    mutable std::mutex mutex_;
    std::vector<Start> starts_;
    std::vector<std::pair<int, std::weak_ptr<CardPaymentDelegate>>> open_;
    int nextId_ = 1;
};

}  // namespace platform
