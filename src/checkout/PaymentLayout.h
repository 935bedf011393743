#pragma once

#include <memory>
#include <string>

namespace platform {
class Button;
class Label;
class LayoutBuilder;
class View;
}  // namespace platform

namespace quorvi {

// The pieces the payment screens' layouts share: outlets and actions are bound by the names the
// screens use, on the layout's owner.
class PaymentLayout {
  public:
    struct Options {
        bool film = false;          // the cinema labels and the cinema page outlet
        bool remainderLine = true;  // restTotalLabel and the wealth-coin box choseScoreBtn
        bool cardRow = true;        // "zhifubaoWeb:" is the card payment; else the web payment
    };
    // The payment-method screen: bar, scroll page, order summary, wealth-coin, points and payment
    // blocks, the confirm button, the popup and the phone-bill web view.
    static void paymentMethodScreen(platform::LayoutBuilder& b, const std::string& title, Options options);

    // The pink "确认支付" button sending "payAction:", and the hidden arrival popup ("popupView").
    static std::shared_ptr<platform::Button> confirmButton(platform::View& parent, platform::LayoutBuilder& b,
                                                           const char* outlet, double x, double y, double width);
    static void popup(platform::View& root, platform::LayoutBuilder& b);

    static std::shared_ptr<platform::Label> label(platform::View& parent, platform::LayoutBuilder& b,
                                                  const char* outlet, double x, double y, double width,
                                                  const std::string& text = "");
    static std::shared_ptr<platform::Button> button(platform::View& parent, platform::LayoutBuilder& b,
                                                    const char* outlet, const char* action, double x, double y,
                                                    double width, const std::string& title);
};

}  // namespace quorvi
