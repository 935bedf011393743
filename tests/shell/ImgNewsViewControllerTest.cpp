/*
 * Drives ImgNewsViewController inside a navigation controller in a 320 × 568 window. It checks the
 * grid of twelve pictures, the viewer that a tap opens and the navigation bar the screen restores.
 * open pushes the screen without animation and pumps the UI driver so the screen has loaded and
 * laid out its grid before a test reads it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/UiDriver.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "reviews/ImgShowViewController.h"
#include "shell/ImgNewsViewController.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// The picture a grid cell shows.
std::string pictureOf(const std::shared_ptr<CollectionViewCell>& cell) {
    // The first image view that has a picture gives the name. A cell without one yields "", which
    // never matches an expected "n.jpg".
    for (const auto& v : cell->subviews())
        if (auto picture = std::dynamic_pointer_cast<ImageView>(v); picture && picture->image())
            return picture->image()->name();
    return "";
}

class ImgNewsViewControllerTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        auto home = std::make_shared<ViewController>();
        nav = std::make_shared<NavigationController>(home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }

    std::shared_ptr<ImgNewsViewController> open() {
        auto screen = std::make_shared<ImgNewsViewController>();
        nav->pushViewController(screen, false);
        driver.pump();
        return screen;
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<NavigationController> nav;
    UiDriver driver;
};

TEST_F(ImgNewsViewControllerTest, ShowsTheTwelvePicturesInAGrid) {
    auto screen = open();
    EXPECT_EQ(screen->title(), "图片列表");
    ASSERT_EQ(screen->data.size(), 12u);
    EXPECT_EQ(screen->data.front()->name(), "0.jpg");
    EXPECT_EQ(screen->data.back()->name(), "11.jpg");

    auto grid = screen->collectionView;
    Rect bounds = screen->view()->bounds();
    // The grid sits 3 points in from the left and 23 from the top, with 3 points spare on the
    // right and 2 at the bottom.
    EXPECT_EQ(grid->frame(), (Rect{3, 23, bounds.size.width - 6, bounds.size.height - 25}));
    EXPECT_TRUE(grid->backgroundColor().isClear());
    auto layout = grid->collectionViewLayout();
    EXPECT_EQ(layout->itemSize(), (Size{100, 150}));
    EXPECT_EQ(layout->minimumLineSpacing(), 6);
    EXPECT_EQ(layout->minimumInteritemSpacing(), 6);
    EXPECT_EQ(grid->numberOfItemsInSection(0), 12);

    auto cells = grid->visibleCells();
    ASSERT_FALSE(cells.empty());
    for (const auto& cell : cells) {
        auto index = grid->indexPathForCell(cell);
        ASSERT_TRUE(index);
        // Item n is expected to show "n.jpg".
        EXPECT_EQ(pictureOf(cell), std::to_string(index->item()) + ".jpg");
        EXPECT_EQ(cell->backgroundColor(), Color::red());
        EXPECT_EQ(cell->reuseIdentifier(), "PhotoCell");
    }

    // Scrolled to the end and back, reused cells show their new pictures, one picture view each.
    grid->setContentOffset({0, grid->contentSize().height - grid->bounds().size.height});
    grid->setContentOffset({0, 0});
    for (const auto& cell : grid->visibleCells()) {
        EXPECT_EQ(pictureOf(cell), std::to_string(grid->indexPathForCell(cell)->item()) + ".jpg");
        int pictureViews = 0;
        for (const auto& v : cell->subviews())
            pictureViews += std::dynamic_pointer_cast<ImageView>(v) ? 1 : 0;
        EXPECT_EQ(pictureViews, 1);
    }
}

TEST_F(ImgNewsViewControllerTest, ATapOpensThePhotoViewerOnThatPicture) {
    auto screen = open();
    auto cell = screen->collectionView->cellForItemAtIndexPath(IndexPath::forItem(4, 0));
    ASSERT_TRUE(cell);
    driver.tap(cell);
    // Waits out the presentation animation before looking for the presented screen.
    driver.advance(0.35);

    // The viewer is expected to be presented modally inside its own navigation controller, opened
    // at index 4 with all twelve pictures.
    auto presented = std::dynamic_pointer_cast<NavigationController>(nav->presentedViewController());
    ASSERT_TRUE(presented);
    auto viewer = std::dynamic_pointer_cast<ImgShowViewController>(presented->topViewController());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->index, 4);
    ASSERT_EQ(viewer->data.size(), 12u);
    EXPECT_EQ(viewer->data[4]->name(), "4.jpg");
    EXPECT_EQ(driver.topScreen(), viewer);
}

TEST_F(ImgNewsViewControllerTest, BringsBackAnOpaqueNavigationBar) {
    // The bar starts hidden and translucent, so the checks after open show that the screen itself
    // changes both.
    nav->setNavigationBarHidden(true);
    ASSERT_TRUE(nav->navigationBar()->isTranslucent());
    open();
    EXPECT_FALSE(nav->isNavigationBarHidden());
    EXPECT_FALSE(nav->navigationBar()->isTranslucent());
}

}  // namespace
