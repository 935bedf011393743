/*
 * Pages through the review's picked photos. viewDidLoad lays one aspect-fit image view per photo
 * side by side in a paging scroll view and starts at index. The scroll callbacks turn the settled
 * offset back into index and refresh the "n/m" label. Delete stores index in delIndex, tells the
 * delegate and closes the screen.
 */
#include "reviews/CommentPhotoBookViewController.h"

#include <cstdio>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "reviews/CommentPhotoBookViewControllerDelegate.h"

using namespace platform;

namespace quorvi {

void CommentPhotoBookViewController::bindings(LayoutBindings& b) {
    ViewController::bindings(b);
    b.outlet("numLabel", &CommentPhotoBookViewController::numLabel)
        .outlet("scrollView", &CommentPhotoBookViewController::scrollView)
        .action("cancelBtnAction:", &CommentPhotoBookViewController::cancelBtnAction)
        .action("delBtnAction:", &CommentPhotoBookViewController::delBtnAction);
}

int CommentPhotoBookViewController::photoCount() const {
    return photoArray ? static_cast<int>(photoArray->size()) : 0;
}

void CommentPhotoBookViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    const int n = photoCount();
    const double height = scrollView->frame().height();
    // The controller is its own scroll delegate, so the scroll callbacks below keep index current.
    scrollView->setDelegate(std::dynamic_pointer_cast<ScrollViewDelegate>(shared_from_this()));
    scrollView->setContentSize(Size{kPageWidth * n, 0});
    // Opens on the chosen photo: index 2 gives an offset of 640.
    scrollView->setContentOffset(Point{kPageWidth * index, 0});
    for (int i = 0; i < n; ++i) {
        auto page = std::make_shared<ImageView>(Rect{kPageWidth * i, 0, kPageWidth, height});
        page->setContentMode(ContentMode::ScaleAspectFit);
        page->setImage((*photoArray)[static_cast<size_t>(i)]);
        scrollView->addSubview(page);
    }
    scrollView->setPagingEnabled(true);
    setNumLabelWithIndex(index);
}

void CommentPhotoBookViewController::cancelBtnAction(Button&) {
    dismissViewControllerAnimated(false);
}

void CommentPhotoBookViewController::delBtnAction(Button&) {
    // delIndex must be set before the delegate call, because the delegate reads it from the photo
    // book.
    delIndex = index;
    auto self = sharedAs<CommentPhotoBookViewController>();
    // If the delegate is gone, nothing is removed, but the screen still closes.
    if (auto writer = delegate.lock()) writer->commentPhothBookVCdidClickDel(*this);
    dismissViewControllerAnimated(false);
}

void CommentPhotoBookViewController::setNumLabelWithIndex(int i) {
    char text[32];
    // Shown one-based: index 0 of three photos reads "1/3".
    std::snprintf(text, sizeof text, "%d/%d", i + 1, photoCount());
    numLabel->setText(text);
}

void CommentPhotoBookViewController::scrollViewDidEndDragging(ScrollView& view, bool willDecelerate) {
    // A drag that stops without momentum never gets the decelerating callback, so the page is read
    // now.
    if (!willDecelerate) scrollViewDidEndDecelerating(view);
}

void CommentPhotoBookViewController::scrollViewDidEndDecelerating(ScrollView& view) {
    // Truncating division by the page width: an offset of 640 is page 2. kPageWidth matches the
    // 320-point layout width.
    index = static_cast<int>(view.contentOffset().x / kPageWidth);
    setNumLabelWithIndex(index);
}

// Black: the cancel button, "n/m" and the delete button over the pages.
PLATFORM_LAYOUT(CommentPhotoBookViewController, "CommentPhotoBookViewController", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::black());
    // The pages fill the screen below the 64-point top strip that holds the buttons and the label.
    auto pages = std::make_shared<ScrollView>(Rect{0, 64, 320, 504});
    pages->setShowsHorizontalScrollIndicator(false);
    auto cancel = std::make_shared<Button>(Rect{10, 27, 50, 30});
    cancel->setTitle(std::string("取消"));
    cancel->setTitleColor(Color::white());
    auto number = std::make_shared<Label>(Rect{110, 27, 100, 30});
    number->setTextAlignment(TextAlignment::Center);
    number->setTextColor(Color::white());
    auto remove = std::make_shared<Button>(Rect{260, 27, 50, 30});
    remove->setTitle(std::string("删除"));
    remove->setTitleColor(Color::white());
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{pages, cancel, number, remove})
        root->addSubview(view);
    b.outlet("scrollView", pages);
    b.outlet("numLabel", number);
    b.action(cancel, "cancelBtnAction:");
    b.action(remove, "delBtnAction:");
}

}  // namespace quorvi
