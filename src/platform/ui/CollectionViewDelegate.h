#pragma once

#include <optional>

#include "platform/ui/Geometry.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollViewDelegate.h"

namespace platform {

class CollectionView;
class CollectionViewFlowLayout;

// Every operation is optional; sizes and insets left unanswered (none) take the layout's.
class CollectionViewDelegate : public virtual ScrollViewDelegate {
  public:
    virtual std::optional<Size> sizeForItemAtIndexPath(CollectionView&, CollectionViewFlowLayout&,
                                                       const IndexPath&) {
        return std::nullopt;
    }
    virtual std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView&, CollectionViewFlowLayout&,
                                                             int /*section*/) {
        return std::nullopt;
    }
    virtual bool shouldSelectItemAtIndexPath(CollectionView&, const IndexPath&) { return true; }
    // Only for a finger; selectItemAtIndexPath from code tells nobody.
    virtual void didSelectItemAtIndexPath(CollectionView&, const IndexPath&) {}
};

}  // namespace platform
