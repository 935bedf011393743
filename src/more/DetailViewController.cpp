/*
 * Shows one message's correspondent name and text read-only, and leads on to the reply form or the
 * conversation screen. viewDidLoad fills the views from letter, which the creator must set before
 * the view loads. replyAction hands the same letter to a new ReplyViewController.
 * conversationAction opens a LetterDetailViewController without it.
 */
#include "more/DetailViewController.h"

#include "model/Message.h"
#include "more/LetterDetailViewController.h"
#include "more/MoreLayout.h"
#include "more/ReplyViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextView.h"

using namespace platform;

namespace quorvi {

void DetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = DetailViewController;
    b.outlet("titleLabel", &C::titleLabel)
        .outlet("contentTextView", &C::contentTextView)
        .outlet("contentBgImageView", &C::contentBgImageView)
        .action("replyAction:", &C::replyAction)
        .action("conversationAction:", &C::conversationAction);
}

void DetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The text's background uses the stretched input-box image shared by the other forms.
    contentBgImageView->setImage(Image::named("login_inputbg_max.png")->stretchableImage(50, 7));
    // With no letter, or a field missing from it, the label and the text view show empty strings.
    titleLabel->setText(letter ? letter->nickName.value_or("") : "");
    contentTextView->setText(letter ? letter->content.value_or("") : "");
}

// Opens the reply form for this letter.
void DetailViewController::replyAction(Button&) {
    auto reply = std::make_shared<ReplyViewController>();
    // The reply form gets the same shared message object, not a copy of its fields.
    reply->letter = letter;
    // Outside a navigation controller nothing happens.
    if (auto navigation = navigationController()) navigation->pushViewController(reply, true);
}

void DetailViewController::conversationAction(Button&) {
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<LetterDetailViewController>(), true);
}

// The bar with back, conversation and reply, the correspondent's name, the text on its background.
PLATFORM_LAYOUT(DetailViewController, "DetailViewController", b) {
    auto parts = MoreLayout::withBar(b, "消息详情", "backAction:", "");
    MoreLayout::addBarButton(b, parts, "回复", "replyAction:", "");
    // The conversation button sits at x 200 on the bar, next to the reply button that addBarButton
    // adds.
    auto conversation = std::make_shared<Button>(Rect{200, 0, 58, 44});
    conversation->setTitle(std::string("对话"));
    parts.bar->addSubview(conversation);
    b.action(conversation, "conversationAction:");
    auto name = std::make_shared<Label>(Rect{10, 54, 300, 24});
    auto background = std::make_shared<ImageView>(Rect{10, 84, 300, 200});
    // The text sits 5 points inside its background on each side: 10 + 5 = 15 and 300 − 10 = 290
    // wide, 84 + 5 = 89 and 200 − 10 = 190 high.
    auto text = std::make_shared<TextView>(Rect{15, 89, 290, 190});
    text->setEditable(false);
    parts.root->addSubview(name);
    parts.root->addSubview(background);
    parts.root->addSubview(text);
    b.outlet("titleLabel", name);
    b.outlet("contentBgImageView", background);
    b.outlet("contentTextView", text);
}

}  // namespace quorvi
