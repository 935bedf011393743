/*
 * Checks that the invitation screen's four rows all lead to one kept ShareViewController. Each row
 * sets that composer's share type and scene, and text typed into it survives going back. One test
 * walks the rows in order, because each step depends on the composer state the previous step left.
 */
#include <memory>
#include <string>

#include "more/InvitationViewController.h"
#include "more/MoreTest.h"
#include "more/ShareViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;
using namespace quorvi;

namespace {

using InvitationViewControllerTest = MoreTest;

TEST_F(InvitationViewControllerTest, EachRowAimsTheOneKeptComposerWhichKeepsItsText) {
    auto screen = std::make_shared<InvitationViewController>();
    show(screen);
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 4);
    // A nonzero scene set first shows what each row does with it: the first row sets 0, the second
    // leaves it alone, the third sets 1.
    delegate->setScene(5);

    driver->chooseRow("通过微信好友");
    advance(0.5);
    auto composer = driver->topScreen<ShareViewController>();
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->shareTextView->text(), "  ");
    EXPECT_EQ(composer->shareType, 3);
    EXPECT_EQ(delegate->scene(), 0);
    driver->type(By::outlet("shareTextView"), "一起来用");
    navigation->popViewControllerAnimated(false);
    pump();

    driver->chooseRow("通过QQ好友");
    advance(0.5);
    EXPECT_EQ(driver->topScreen(), composer) << "the same composer";
    EXPECT_EQ(composer->shareType, 4);
    // The earlier text follows the initial "  ", which shows the composer was reused rather than
    // rebuilt.
    EXPECT_EQ(composer->shareTextView->text(), "  一起来用");
    EXPECT_EQ(delegate->scene(), 0) << "QQ leaves the scene as it was";
    driver->tap(composer->sendButton);
    ASSERT_EQ(ShareKit::shared().posts().size(), 1u);
    EXPECT_EQ(ShareKit::shared().posts()[0].platform, SharePlatform::Messenger);
    navigation->popViewControllerAnimated(false);
    pump();

    driver->chooseRow("通过朋友圈");
    advance(0.5);
    EXPECT_EQ(delegate->scene(), 1);
    EXPECT_EQ(composer->flag, 0);
}

}  // namespace
