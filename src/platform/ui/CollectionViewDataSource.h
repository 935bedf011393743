#pragma once

#include <memory>

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/IndexPath.h"

namespace platform {

class CollectionView;
class View;

class CollectionViewDataSource {
  public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSectionsInCollectionView(CollectionView&) { return 1; }
    virtual int numberOfItemsInSection(CollectionView& collectionView, int section) = 0;
    // Asked only for items coming on screen; take the cell from
    // CollectionView::dequeueReusableCellWithReuseIdentifier.
    virtual std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& collectionView,
                                                                       const IndexPath& indexPath) = 0;
    // Shown in the space the layout's header size keeps above (or before) the section.
    virtual std::shared_ptr<View> viewForHeaderInSection(CollectionView&, int /*section*/) { return nullptr; }
};

}  // namespace platform
