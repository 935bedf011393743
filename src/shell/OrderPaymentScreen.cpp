/*
 * Finds the payment screen of a given order on a navigation stack so that a caller can go back to
 * it.
 */
#include "shell/OrderPaymentScreen.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

namespace quorvi {

std::shared_ptr<platform::ViewController> paymentScreenOnStack(const platform::NavigationController& navigation,
                                                               int orderId) {
    const auto& stack = navigation.viewControllers();
    // Walks from the top of the stack down, so of two matching screens the upper one is returned;
    // any other screen fails the cast and is skipped.
    for (auto screen = stack.rbegin(); screen != stack.rend(); ++screen) {
        auto* payment = dynamic_cast<const OrderPaymentScreen*>(screen->get());
        if (payment && payment->paidOrderId() == orderId) return *screen;
    }
    return nullptr;
}

}  // namespace quorvi
