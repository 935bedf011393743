/*
 * Tests the photo viewers of the review screens: the three-page pager of ImgShowViewController
 * that wraps around, its tap and pinch zoom, the photo book's page counter and delete report, and
 * the square JPEG made from a camera picture. The fixture presents a viewer over the navigation
 * container and keeps the presented pictures in `shown`. `middle` maps the middle page back to a
 * list position by comparing pointers. `page` scrolls one page width to either side of the middle
 * page and pumps so the pager can recentre before the test reads it.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "reviews/CommentPhotoBookViewController.h"
#include "reviews/CommentPhotoBookViewControllerDelegate.h"
#include "reviews/CommentPhotoViewController.h"
#include "reviews/ImgShowViewController.h"
#include "reviews/MRImgShowView.h"
#include "reviews/ReviewTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class PhotoViewersTest : public ReviewTest {
  protected:
    // Picture widths are 100, 101, … so each one is a separate object. The viewer is presented
    // without animation and pumped so its layout has run before any read.
    std::shared_ptr<ImgShowViewController> present(int count, int start) {
        std::vector<std::shared_ptr<Image>> pictures;
        for (int i = 0; i < count; ++i) pictures.push_back(Image::filled({100.0 + i, 100}, Color::white()));
        shown = pictures;
        auto viewer = std::make_shared<ImgShowViewController>(pictures, start);
        navigation->presentViewController(viewer, false);
        pump();
        return viewer;
    }
    // The picture in the middle page, as its position in the list.
    int middle(const std::shared_ptr<ImgShowViewController>& viewer) {
        // at() throws if the pager holds fewer page views than kCenter needs.
        auto picture = viewer->pager->pictureViews().at(MRImgShowView::kCenter)->image();
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == picture) return static_cast<int>(i);
        // Pictures are matched by pointer, not by pixels, so -1 means the middle page shows none
        // of the presented objects.
        return -1;
    }
    void page(int direction) {
        // The pager is taken as 320 wide with the middle page at offset 320. Direction +1 scrolls
        // to 640 (the next page), -1 to 0 (the previous page) and 0 stays put.
        const double w = 320;
        driver->scroll(By::className("MRImgShowView"), Point{w + direction * w, 0});
        pump();
    }

    std::vector<std::shared_ptr<Image>> shown;
};

TEST_F(PhotoViewersTest, ThePagerWrapsAtBothEndsAndKeepsThreePages) {
    // Starting on the last of three pictures, the middle shows position 2, with 1 on its left and
    // 0 (wrapped) on its right.
    auto viewer = present(3, 2);
    EXPECT_EQ(middle(viewer), 2);
    EXPECT_EQ(viewer->pager->shownPositions(), (std::vector<int>{1, 2, 0}));
    // Paging past the last picture wraps to 0, and the offset returns to 320 instead of staying at
    // 640.
    page(+1);
    EXPECT_EQ(viewer->pager->curIndex(), 0) << "after the last comes the first";
    EXPECT_EQ(middle(viewer), 0);
    EXPECT_DOUBLE_EQ(viewer->pager->contentOffset().x, 320) << "back on the middle page";
    page(-1);
    EXPECT_EQ(middle(viewer), 2);
    // After paging both ways there are still three page subviews: the pages are reused, not added.
    EXPECT_EQ(viewer->pager->subviews().size(), 3u);

    navigation->dismissViewControllerAnimated(false);
    // With one picture every page shows position 0, so paging either way keeps index 0.
    auto single = present(1, 0);
    EXPECT_EQ(single->pager->shownPositions(), (std::vector<int>{0, 0, 0}));
    page(+1);
    page(-1);
    EXPECT_EQ(single->pager->curIndex(), 0);
}

TEST_F(PhotoViewersTest, ADoubleTapZoomsAndZoomsBackAndASingleTapCloses) {
    auto viewer = present(2, 0);
    auto zoom = viewer->pager->zoomView();
    // Two taps in quick succession count as a double tap and zoom to 3. Advancing 0.5 s then
    // checks that no single-tap close was left pending.
    driver->tap(By::className("MRImgShowView"));
    driver->tap(By::className("MRImgShowView"));
    EXPECT_DOUBLE_EQ(zoom->zoomScale(), 3);
    advance(0.5);
    EXPECT_EQ(navigation->presentedViewController(), viewer) << "a double tap does not close";

    page(+1);
    EXPECT_DOUBLE_EQ(zoom->zoomScale(), 1) << "the next picture comes at normal size";
    // Four taps make two double taps, zooming in and then back to 1.
    driver->tap(By::className("MRImgShowView"));
    driver->tap(By::className("MRImgShowView"));
    driver->tap(By::className("MRImgShowView"));
    driver->tap(By::className("MRImgShowView"));
    EXPECT_DOUBLE_EQ(zoom->zoomScale(), 1);
    // The pause keeps the next tap from pairing with the taps before it.
    advance(0.5);

    // A lone tap closes the viewer. The viewer is only gone after both advances, 0.75 s in all.
    driver->tap(By::className("MRImgShowView"));
    advance(0.4);
    advance(0.35);
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(PhotoViewersTest, APinchZoomsTheMiddlePictureBetweenOnceAndThreeTimes) {
    auto viewer = present(2, 0);
    auto zoom = viewer->pager->zoomView();
    // Each pair is a pinch factor and the scale expected after it. Pinches multiply onto the
    // current scale, clamped to 1…3: 1×2=2, 2×1.25=2.5, 2.5×4=10 gives 3, 3×0.5=1.5, 1.5×0.1=0.15
    // gives 1.
    const std::pair<double, double> pinches[] = {{2, 2}, {1.25, 2.5}, {4, 3}, {0.5, 1.5}, {0.1, 1}};
    for (const auto& [scale, zoomed] : pinches) {
        SCOPED_TRACE(scale);
        driver->pinch(By::className("MRImgShowView"), scale);
        EXPECT_DOUBLE_EQ(zoom->zoomScale(), zoomed);
    }
    driver->pinch(By::className("MRImgShowView"), 2);
    advance(0.5);
    EXPECT_EQ(navigation->presentedViewController(), viewer) << "a pinch does not close the viewer";
    page(+1);
    EXPECT_DOUBLE_EQ(zoom->zoomScale(), 1) << "the next picture comes at normal size";
}

TEST_F(PhotoViewersTest, ThePhotoBookCountsPagesAndReportsTheOneToDelete) {
    struct Writer : CommentPhotoBookViewControllerDelegate {
        // The delegate only records the book's delIndex, so -1 means it was never called.
        void commentPhothBookVCdidClickDel(CommentPhotoBookViewController& book) override { deleted = book.delIndex; }
        int deleted = -1;
    };
    auto writer = std::make_shared<Writer>();
    // The list is shared with the book so the test can check afterwards that the book left it
    // alone.
    auto photos = std::make_shared<std::vector<std::shared_ptr<Image>>>();
    for (int i = 0; i < 3; ++i) photos->push_back(Image::filled({640, 480}, Color::black()));

    auto book = std::make_shared<CommentPhotoBookViewController>();
    book->photoArray = photos;
    book->index = 1;
    book->delegate = writer;
    navigation->presentViewController(book, false);
    // The counter reads index+1 over the count: index 1 of 3 shows 2/3.
    EXPECT_EQ(book->numLabel->text(), "2/3");
    driver->tap(By::text("取消"));
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(writer->deleted, -1);

    // A fresh book is needed because cancel dismissed the first one.
    book = std::make_shared<CommentPhotoBookViewController>();
    book->photoArray = photos;
    book->index = 1;
    book->delegate = writer;
    navigation->presentViewController(book, false);
    // Scrolling to x 640 moves the counter to 3/3, and delete then reports index 2.
    driver->scroll(By::outlet("scrollView"), Point{640, 0});
    EXPECT_EQ(book->numLabel->text(), "3/3");
    driver->tap(By::text("删除"));
    EXPECT_EQ(writer->deleted, 2);
    EXPECT_EQ(photos->size(), 3u) << "the book never changes the list";
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(PhotoViewersTest, ACameraPictureBecomesAnEightHundredSquareJpeg) {
    auto taken = Image::filled({1200, 900}, Color::rgb255(30, 90, 160));
    // A 1200×900 picture, not square, is scaled into 800×800.
    auto square = CommentPhotoViewController::scaleToSize(taken, 800, 800);
    ASSERT_TRUE(square);
    const auto jpeg = CommentPhotoViewController::jpegBytes(*square);
    ASSERT_GE(jpeg.size(), 2u);
    // 0xFF 0xD8 is the JPEG start-of-image marker.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    auto decoded = Image::fromData(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth(), 800);
    EXPECT_EQ(decoded->pixelHeight(), 800);
    // The centre pixel's blue channel may differ by up to 8 from 160 to allow for lossy
    // compression.
    auto colour = decoded->pixelColor(400, 400);
    ASSERT_TRUE(colour);
    EXPECT_NEAR(colour->b * 255, 160, 8) << "the picture survives the encoding";
}

}  // namespace
