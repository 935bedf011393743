/*
 * Checks that a pending card payment covers its presenting screen with a sheet that swallows taps.
 * The sheet stays until a result is delivered or the kit is reset. The fixture builds a visible
 * window holding a full-size screen with one tap-counting button. It resets the shared kit on both
 * sides of each test, so sheets left by earlier starts cannot block taps.
 */
#include "platform/kits/CardPayment.h"
#include "platform/ui/Button.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

class CardPaymentTestReceiver : public CardPaymentDelegate {
  public:
    void paymentResult(const std::string& result) override { results.push_back(result); }
    std::vector<std::string> results;
};

// A presenting screen with one button, in a visible window.
class CardPaymentTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        CardPayment::shared().reset();
        window = std::make_shared<Window>();
        screen = std::make_shared<ViewController>();
        screen->view()->setFrame(window->bounds());
        window->addSubview(screen->view());
        button = std::make_shared<Button>(Rect{100, 300, 120, 44});
        // Counts touch-up-inside taps, which is how the tests tell whether a tap reached the
        // button or was taken by a sheet.
        button->addAction([this](Control&) { ++taps; }, ControlEvents::TouchUpInside);
        screen->view()->addSubview(button);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        CardPayment::shared().reset();
        QuorviTest::TearDown();
    }
    // Converts the button's centre to window coordinates, with nullptr meaning the window, so the
    // tap goes through the window's own hit testing. With the screen at the window origin, the
    // frame (100, 300, 120, 44) gives the point (160, 322).
    void tapButton() { window->tap(button->convertPointTo(button->bounds().center(), nullptr)); }

    std::shared_ptr<Window> window;
    std::shared_ptr<ViewController> screen;
    std::shared_ptr<Button> button;
    int taps = 0;
};

TEST_F(CardPaymentTest, AnOpenStartCoversThePresenterUntilItsResultIsDelivered) {
    auto receiver = std::make_shared<CardPaymentTestReceiver>();
    CardPayment& kit = CardPayment::shared();
    tapButton();
    EXPECT_EQ(taps, 1);

    kit.startPay("T1", "00", screen, receiver);
    auto sheet = CardPayment::coverOver(screen->view());
    ASSERT_TRUE(sheet);
    // The sheet fills the presenter's view exactly.
    EXPECT_EQ(sheet->frame(), screen->view()->bounds());
    tapButton();
    EXPECT_EQ(taps, 1) << "the plug-in's sheet takes the tap";

    ASSERT_TRUE(kit.answerNext(CardPayment::kCancel));
    // The result reaches the receiver, and the sheet goes, only once the main loop runs.
    pump();
    EXPECT_EQ(receiver->results, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(CardPayment::coverOver(screen->view()));
    tapButton();
    EXPECT_EQ(taps, 2);
}

TEST_F(CardPaymentTest, ResetTakesTheSheetsOfOpenStartsAway) {
    auto receiver = std::make_shared<CardPaymentTestReceiver>();
    CardPayment::shared().startPay("T2", "00", screen, receiver);
    ASSERT_TRUE(CardPayment::coverOver(screen->view()));
    // Reset alone, with no answer given, must take the sheet away and let the next tap reach the
    // button.
    CardPayment::shared().reset();
    EXPECT_FALSE(CardPayment::coverOver(screen->view()));
    tapButton();
    EXPECT_EQ(taps, 1);
}

}  // namespace
