/*
 * Shows bundled pictures in a flow-layout grid over a background and presents a viewer when one is
 * tapped. viewDidLoad loads the images into data and builds the grid, with this controller as its
 * data source and delegate. Each plain cell gets a tagged image view the first time it is used. A
 * selection copies data into the viewer route along with the tapped index, and presents it modally
 * in a new navigation container.
 */
#include "shell/ImgNewsViewController.h"

#include <string>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "shell/routes/ImgShowRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Finds the picture view again in a reused cell. No other subview of the cell may use this tag.
constexpr int kPictureTag = 1;

}  // namespace

ImgNewsViewController::ImgNewsViewController() {
    setTitle("图片列表");
}

void ImgNewsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    auto root = view();
    Rect bounds = root->bounds();

    // The picture behind the grid.
    auto background = std::make_shared<ImageView>(bounds);
    background->setImage(Image::named("bg_main"));
    background->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    // Inserted at index 0 so it stays behind the grid, which is added later.
    root->insertSubview(background, 0);

    // Cleared first, so a second viewDidLoad does not double the list.
    data.clear();
    for (int i = 0; i < kPictureCount; ++i) data.push_back(Image::named(std::to_string(i) + ".jpg"));

    auto layout = std::make_shared<CollectionViewFlowLayout>();
    layout->setItemSize({100, 150});
    layout->setMinimumLineSpacing(6);
    layout->setMinimumInteritemSpacing(6);
    collectionView =
        std::make_shared<CollectionView>(Rect{3, 23, bounds.size.width - 6, bounds.size.height - 25}, layout);
    collectionView->setBackgroundColor(Color::clear());
    // The view may be made at screen size and then fitted below a bar: the grid keeps its margins.
    collectionView->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    collectionView->registerClass<CollectionViewCell>(kCellIdentifier);
    collectionView->setDataSource(sharedAs<CollectionViewDataSource>());
    collectionView->setDelegate(sharedAs<CollectionViewDelegate>());
    root->addSubview(collectionView);
}

void ImgNewsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    auto nav = navigationController();
    if (!nav) return;
    // Each time the screen appears, the bar is made opaque and shown, whatever the screen before
    // it left.
    if (nav->navigationBar()->isTranslucent()) nav->navigationBar()->setTranslucent(false);
    if (nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false);
}

int ImgNewsViewController::numberOfItemsInSection(CollectionView&, int) {
    return static_cast<int>(data.size());
}

std::shared_ptr<CollectionViewCell> ImgNewsViewController::cellForItemAtIndexPath(
    CollectionView& grid, const IndexPath& indexPath) {
    auto cell = grid.dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath);
    // Red shows wherever the picture does not cover the cell.
    cell->setBackgroundColor(Color::red());
    // A reused cell keeps its picture view.
    auto picture = std::dynamic_pointer_cast<ImageView>(cell->viewWithTag(kPictureTag));
    if (!picture) {
        picture = std::make_shared<ImageView>(Rect{0, 0, 100, 150});
        picture->setTag(kPictureTag);
        cell->addSubview(picture);
    }
    size_t item = static_cast<size_t>(indexPath.item());
    // An item past the end of data shows no picture instead of reading out of range.
    picture->setImage(item < data.size() ? data[item] : nullptr);
    return cell;
}

void ImgNewsViewController::didSelectItemAtIndexPath(CollectionView&, const IndexPath& indexPath) {
    // The viewer gets its own copy of the list.
    std::vector<std::shared_ptr<Image>> pictures(data.begin(), data.end());
    auto viewer = Route<ImgShowRoute>::make({std::move(pictures), indexPath.item()});
    // Wrapped so the presented viewer has a bar of its own.
    auto container = std::make_shared<NavigationController>(viewer);
    presentViewController(container, true);
}

}  // namespace quorvi
