/*
 * Drives the launched application through the registration steps and the address form, and checks
 * with expectMotion that each animated move is seen halfway between its start and end values. Each
 * NamedMotion gives what triggers it, which view to read, which reading (horizontal scroll, x or
 * height) and the expected from, to and duration. The motions of a list run in order on the same
 * screen, so the second of each list starts from the state the first leaves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "account/AccountTest.h"
#include "account/AddAddressViewController.h"
#include "account/RegisterViewController.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

class AccountMotionsTest : public AccountTest {};

TEST_F(AccountMotionsTest, TheRegistrationStepsAreSeenHalfWayThroughTheirMoves) {
    start();
    // The registration button is looked for only after switching to tab 2; each 0.35 s advance
    // lets a switch or push finish before the next step.
    driver->chooseTab(2);
    advance(0.35);
    driver->tap(By::text("快速注册").ofClass("Button"));
    advance(0.35);
    auto screen = driver->topScreen<RegisterViewController>();
    ASSERT_TRUE(screen);
    // The answer is queued before any request, so the code request sent inside the first motion is
    // answered with the digest of 5678, the code the second motion types.
    server.answerJson("GetVerificationCode", codeAnswer("5678"));
    // The marker's x is its left edge, so a button's center less half the marker's width centers
    // it under that button; a center of 160 and a 40-wide marker give x 140.
    const double markerHalf = screen->slideImageView->frame().width() / 2;

    const std::vector<NamedMotion> motions = {
        {.what = "an accepted code request scrolls the pages to the second step",
         .start =
             [&] {
                 driver->type(By::outlet("phoneNumberField"), "13912345678");
                 driver->tap(By::text("获取验证码").ofClass("Button"));
                 // The motion's start waits until the request is sent and settled, so the scroll
                 // is timed from the accepted answer.
                 waitForRequest("GetVerificationCode");
             },
         .view = [&]() -> const View& { return *screen->containerView; },
         .read = Seen::scrollX,
         .from = 0,
         .to = 320,
         .duration = ScrollView::kAnimationDuration},
        {.what = "a right code slides the step marker under the third step in 0.25 s",
         .start =
             [&] {
                 driver->type(By::outlet("verificationCodeField"), "5678");
                 driver->tap(By::text("提交验证码").ofClass("Button"));
             },
         .view = [&]() -> const View& { return *screen->slideImageView; },
         .read = Seen::x,
         .from = screen->itemTwo->center().x - markerHalf,
         .to = screen->itemThree->center().x - markerHalf,
         .duration = 0.25},
    };
    for (const auto& motion : motions) expectMotion(motion);
    // After the marker reaches the third step, currentStep reads 2.
    EXPECT_EQ(screen->currentStep(), 2);
}

TEST_F(AccountMotionsTest, TheAddressFormIsSeenHalfWayAboveTheKeyboard) {
    start();
    // The login is set before the push so the form has a customer; kAdd opens it for a new
    // address.
    app->setLoginInfo(LoginInfo::loginInfoWithdic(loginAnswer()));
    auto form = std::make_shared<AddAddressViewController>();
    form->fromWhich = AddAddressViewController::kAdd;
    app->navigationController()->pushViewController(form, true);
    // The name field taking the keyboard is what shrinks the form, so the wait covers both the
    // push and the keyboard's animation.
    advance(0.35 + Keyboard::animationDuration);  // pushed, and the name field has the keyboard
    ASSERT_TRUE(form->consigneeText->isFirstResponder());
    const double top = form->scrollView->frame().origin.y;
    // The height left above the keyboard is the screen height less the keyboard and the form's
    // top; a 568 screen, a 216 keyboard and a top of 44 give 308.
    const double aboveKeyboard = Device::current().screenSize().height - Keyboard::height - top;
    auto seenForm = [&]() -> const View& { return *form->scrollView; };

    const std::vector<NamedMotion> motions = {
        {.what = "a tap beside the fields closes the keyboard and the form takes its height back in 0.25 s",
         .start = [&] { app->window()->tap(Point{10, top + 100}); },  // the mask, left of the fields
         .view = seenForm,
         .read = Seen::height,
         .from = aboveKeyboard,
         .to = 524,
         .duration = 0.25},
        {.what = "a field taking the keyboard draws the form up above it in 0.25 s",
         .start = [&] { driver->tap(By::outlet("telText")); },
         .view = seenForm,
         .read = Seen::height,
         .from = 524,
         .to = aboveKeyboard,
         .duration = 0.25},
    };
    for (const auto& motion : motions) expectMotion(motion);
}

}  // namespace
