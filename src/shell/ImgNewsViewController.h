/*
 * Declares the picture grid screen, which acts as data source and delegate for its own collection
 * view. data is filled in viewDidLoad and read both by the data source methods and by a selection.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {
class CollectionView;
class Image;
}  // namespace platform

namespace quorvi {

// A grid of the twelve bundled pictures "0.jpg" to "11.jpg"; a tap opens the photo viewer on the
// tapped one.
class ImgNewsViewController : public platform::ViewController,
                              public platform::CollectionViewDataSource,
                              public platform::CollectionViewDelegate {
    PLATFORM_CLASS(ImgNewsViewController)

  public:
    // Registered in viewDidLoad and dequeued in cellForItemAtIndexPath; the two must match.
    static constexpr const char* kCellIdentifier = "PhotoCell";
    // The number of pictures loaded, named from "0.jpg" up to one less than this.
    static constexpr int kPictureCount = 12;

    ImgNewsViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfItemsInSection(platform::CollectionView& collectionView, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAtIndexPath(
        platform::CollectionView& collectionView, const platform::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::CollectionView& collectionView,
                                  const platform::IndexPath& indexPath) override;

    // The loaded pictures in grid order: item i of the grid shows data[i].
    std::vector<std::shared_ptr<platform::Image>> data;
    std::shared_ptr<platform::CollectionView> collectionView;
};

}  // namespace quorvi
