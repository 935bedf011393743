/*
 * Shows one review read-only. viewDidLoad fills the title label with the reviewer name from
 * PhoneMask and the text view with the review content, both taken from commentInfo. The layout
 * builds the label, a stretched background image and a non-editable text view over it, and binds
 * them to the outlets that bindings declares.
 */
#include "reviews/CommentDetailViewController.h"

#include "model/CommentInfo.h"
#include "model/PhoneMask.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/ScreenLayout.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;

namespace quorvi {

// Base outlets are bound first, and the names here must match the ones the layout registers below.
void CommentDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &CommentDetailViewController::navBgView)
        .outlet("titleLabel", &CommentDetailViewController::titleLabel)
        .outlet("contentTextView", &CommentDetailViewController::contentTextView)
        .outlet("contentBgImageView", &CommentDetailViewController::contentBgImageView)
        .action("replyAction:", &CommentDetailViewController::replyAction);
}

void CommentDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    contentBgImageView->setImage(Image::named("login_inputbg_max.png")->stretchableImage(50, 7));
    // Without commentInfo, or when the nick name or content is missing, the label and the text
    // view get empty text.
    titleLabel->setText(commentInfo ? PhoneMask::reviewerName(commentInfo->nickName.value_or("")) : "");
    contentTextView->setText(commentInfo ? commentInfo->content.value_or("") : "");
}

void CommentDetailViewController::replyAction(Button&) {}

// The bar, the name line and the text over its stretched background.
PLATFORM_LAYOUT(CommentDetailViewController, "CommentDetailViewController", b) {
    auto root = ScreenLayout::withBar(b, "点评详情", "backAction:");
    auto title = std::make_shared<Label>(Rect{10, 54, 300, 24});
    title->setFont(Font::systemFont(15));
    auto background = std::make_shared<ImageView>(Rect{10, 84, 300, 300});
    // Inset 5 points on each side of the 300×300 background, so the text sits inside it.
    auto text = std::make_shared<TKPlaceHolderTextView>(Rect{15, 89, 290, 290});
    text->setEditable(false);
    text->setBackgroundColor(Color::clear());
    root->addSubview(title);
    root->addSubview(background);
    root->addSubview(text);
    b.outlet("titleLabel", title);
    b.outlet("contentBgImageView", background);
    b.outlet("contentTextView", text);
}

}  // namespace quorvi
