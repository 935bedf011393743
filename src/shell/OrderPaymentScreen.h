#pragma once

#include <memory>

namespace platform {
class NavigationController;
class ViewController;
}  // namespace platform

namespace quorvi {

// A payment screen of one order. A phone-bill form stays on it while the unpaid-order list lies
// over it, so the list's payment of that order goes back to it rather than stacking another.
class OrderPaymentScreen {
  public:
    virtual int paidOrderId() const = 0;

  protected:
    ~OrderPaymentScreen() = default;
};

// The topmost payment screen of the order on the navigation stack; none when there is none.
std::shared_ptr<platform::ViewController> paymentScreenOnStack(const platform::NavigationController& navigation,
                                                               int orderId);

}  // namespace quorvi
