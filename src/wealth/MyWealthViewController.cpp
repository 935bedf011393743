/*
 * Shows the customer's wealth coins as three labelled counts (gold, silver, copper), a fixed note
 * on what the coins are worth, and a button that pushes the coin history screen. The screen layout
 * defined here registers the outlets and the action that bindings connects to the members.
 * viewDidLoad fits the views under the status bar and requests the counts once. The answer writes
 * the three labels, and a refusal shows one fixed toast.
 */
#include "wealth/MyWealthViewController.h"

#include "model/WealthInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "service/LoginSession.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenRequest.h"
#include "shell/StatusBar.h"
#include "wealth/WealthDetailViewController.h"

using namespace platform;

namespace quorvi {

void MyWealthViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    // Each outlet and action name here has to match the name registered in the layout at the
    // bottom of this file.
    b.outlet("navBgView", &MyWealthViewController::navBgView)
        .outlet("detailBgView", &MyWealthViewController::detailBgView)
        .outlet("goldLabel", &MyWealthViewController::goldLabel)
        .outlet("silverLabel", &MyWealthViewController::silverLabel)
        .outlet("copperLabel", &MyWealthViewController::copperLabel)
        .outlet("instructLabel", &MyWealthViewController::instructLabel)
        .action("detailAction:", &MyWealthViewController::detailAction);
}

void MyWealthViewController::viewDidLoad() {
    // Fitted before the base viewDidLoad runs, and the counts are asked for only once, when the
    // screen loads.
    fitBelowStatusBar(navBgView.get(), detailBgView.get(), false);
    BaseViewController::viewDidLoad();
    loadMyWealth();
}

void MyWealthViewController::detailAction(Button& /*sender*/) {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<WealthDetailViewController>(), true);
}

void MyWealthViewController::loadMyWealth() {
    // The callbacks hold a shared reference, so the controller stays alive until the answer
    // arrives.
    auto self = sharedAs<MyWealthViewController>();
    ScreenRequest::send(
        *this, "GetCustomerWealth", Json{{"customerid", LoginSession::customerIdText()}},
        {.overlayText = std::nullopt,
         .rule = AnswerRule::ResponseState,
         .refusal = ScreenRequest::RefusalNotice::None,
         .failure = ScreenRequest::FailureNotice::NetworkNotAvailable},
        [self](const Json& answer) {
            self->wealthInfo = WealthInfo::initWithDic(answer);
            // If the answer cannot be read, the labels keep the "金币 0" style texts from the
            // layout.
            if (!self->wealthInfo) return;
            self->goldLabel->setText("金币 " + std::to_string(self->wealthInfo->goldCount));
            self->silverLabel->setText("银币 " + std::to_string(self->wealthInfo->silverCount));
            self->copperLabel->setText("铜币 " + std::to_string(self->wealthInfo->copperCount));
        },
        // Whatever the server says, the one text of this screen.
        [self](const Json&) { self->showToast(kRefusalToast); });
}

// The navigation bar, the three counts in a box with the history button, and what coins are.
PLATFORM_LAYOUT(MyWealthViewController, "MyWealthViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    auto bar = ScreenLayout::navigationBar("我的财富", &back);
    b.outlet("navBgView", bar);
    b.action(back, "backAction:");
    // The white box at y 58 holds the three count labels and the history button.
    auto box = std::make_shared<View>(Rect{10, 58, 300, 170});
    box->setBackgroundColor(Color::white());
    const char* outlets[] = {"goldLabel", "silverLabel", "copperLabel"};
    const char* texts[] = {"金币 0", "银币 0", "铜币 0"};
    for (int i = 0; i < 3; ++i) {
        // The labels sit 34 points apart, at y 12, 46 and 80, so the third one ends at 110. The
        // button below starts at 120.
        auto label = std::make_shared<Label>(Rect{15, 12 + i * 34.0, 270, 30});
        label->setText(texts[i]);
        label->setTextColor(Color::rgb255(66, 66, 66));
        box->addSubview(label);
        b.outlet(outlets[i], label);
    }
    auto detail = std::make_shared<Button>(Rect{15, 120, 270, 38});
    detail->setTitle(std::string("财富明细"));
    detail->setTitleColor(Color::white());
    detail->setBackgroundColor(Color::rgb255(253, 98, 42));
    box->addSubview(detail);
    b.action(detail, "detailAction:");
    b.outlet("detailBgView", box);
    auto instruct = std::make_shared<Label>(Rect{15, 240, 290, 80});
    // A line count of 0 lets the note wrap onto as many lines as it needs.
    instruct->setNumberOfLines(0);
    instruct->setTextColor(Color::rgb255(128, 128, 128));
    instruct->setText("财富币可在支付订单时抵扣现金：1金币=1元，1银币=0.1元，1铜币=0.01元。");
    b.outlet("instructLabel", instruct);
    root->addSubview(bar);
    root->addSubview(box);
    root->addSubview(instruct);
}

}  // namespace quorvi
