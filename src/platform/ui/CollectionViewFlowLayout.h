#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/IndexPath.h"

namespace platform {

class CollectionView;

enum class CollectionViewScrollDirection { Vertical, Horizontal };

// Items in lines across the scroll direction: a line takes items while they fit between the
// section's insets with at least the minimum spacing between them. A full line spreads its items
// over the whole width (height when scrolling sideways); the last line of a section keeps the
// minimum spacing from the start. Each item is centred in its line's thickness. A section starts
// with its header size, then its insets; an empty section takes only its header.
class CollectionViewFlowLayout {
  public:
    Size itemSize() const { return itemSize_; }
    void setItemSize(Size size) { itemSize_ = size; }
    double minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(double spacing) { minimumLineSpacing_ = spacing; }
    double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(double spacing) { minimumInteritemSpacing_ = spacing; }
    const EdgeInsets& sectionInset() const { return sectionInset_; }
    void setSectionInset(const EdgeInsets& inset) { sectionInset_ = inset; }
    CollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(CollectionViewScrollDirection direction) { scrollDirection_ = direction; }
    // Only the extent along the scroll direction counts; the header spans the other one.
    Size headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(Size size) { headerReferenceSize_ = size; }

    // Works out every frame for the collection's counts, sizes and width (height).
    void prepare(CollectionView& collectionView);
    Size collectionViewContentSize() const { return contentSize_; }
    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    int numberOfItemsInSection(int section) const;
    std::optional<Rect> frameForItem(const IndexPath& indexPath) const;
    // The zero rect when the section has no header.
    Rect frameForHeader(int section) const;
    // In index path order.
    std::vector<IndexPath> indexPathsForItemsInRect(const Rect& rect) const;

  private:
    struct Item {
        Rect frame;
        // The extent of the item's line along the scroll direction.
        double lineStart = 0;
        double lineEnd = 0;
    };
    struct Section {
        Rect header;
        std::vector<Item> items;
    };

    Size itemSize_{50, 50};
    double minimumLineSpacing_ = 10;
    double minimumInteritemSpacing_ = 10;
    EdgeInsets sectionInset_;
    CollectionViewScrollDirection scrollDirection_ = CollectionViewScrollDirection::Vertical;
    Size headerReferenceSize_;

    std::vector<Section> sections_;
    Size contentSize_;
};

}  // namespace platform
