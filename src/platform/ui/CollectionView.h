#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ReuseQueue.h"
#include "platform/ui/ScrollView.h"

namespace platform {

// Items placed by a flow layout. As with tables, only items that intersect the bounds have
// cells; cells of items that leave go to the reuse queue of their identifier. Cells come from
// the factory registered for an identifier, through dequeueReusableCellWithReuseIdentifier.
// Counts and sizes are read on reloadData (and on first use, and when the size changes).
class CollectionView : public ScrollView {
  public:
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;

    explicit CollectionView(const Rect& frame = {},
                            std::shared_ptr<CollectionViewFlowLayout> layout = nullptr);
    ~CollectionView() override;

    const std::shared_ptr<CollectionViewFlowLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewFlowLayout> layout);

    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource);
    // The scroll delegate, as a collection delegate (none when it is not one).
    std::shared_ptr<CollectionViewDelegate> collectionDelegate() const;
    void setDelegate(std::weak_ptr<CollectionViewDelegate> delegate);

    void registerCell(const std::string& reuseIdentifier, CellFactory factory);
    template <class T>
    void registerClass(const std::string& reuseIdentifier) {
        registerCell(reuseIdentifier, [] { return std::make_shared<T>(); });
    }
    // A queued cell (after prepareForReuse) or a new one from the registered factory, sized
    // for the item. An identifier nobody registered is logged and gives a plain cell.
    std::shared_ptr<CollectionViewCell> dequeueReusableCellWithReuseIdentifier(const std::string& identifier,
                                                                               const IndexPath& indexPath);
    size_t queuedCellCount() const { return reuseQueue_.size(); }

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool on) { allowsSelection_ = on; }

    // Lays everything out again and asks for every visible cell anew. Clears the selection.
    void reloadData();
    int numberOfSections();
    int numberOfItemsInSection(int section);
    // In content coordinates; none for an item that does not exist.
    std::optional<Rect> frameForItemAtIndexPath(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForItemAtPoint(Point point);

    // On-screen items only.
    std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForCell(const View* cell) const;
    std::optional<IndexPath> indexPathForCell(const std::shared_ptr<View>& cell) const {
        return indexPathForCell(cell.get());
    }
    // In index path order.
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleItems();
    std::shared_ptr<View> headerViewForSection(int section);

    // One item at a time. From code: nobody is told.
    void selectItemAtIndexPath(std::optional<IndexPath> indexPath, bool animated);
    void deselectItemAtIndexPath(const IndexPath& indexPath, bool animated);
    std::vector<IndexPath> indexPathsForSelectedItems() const;

    // Driver: a finger taps the on-screen item: asks shouldSelect, selects, tells didSelect.
    bool tapItemAtIndexPath(const IndexPath& indexPath);

    void layoutSubviews() override;

  protected:
    void tapped(Point location) override;
    void contentOffsetDidChange() override;
    void sizeDidChange() override;

  private:
    void loadIfNeeded();
    void prepareLayout();
    void recycle(const std::shared_ptr<CollectionViewCell>& cell);
    void tile();
    bool selectByFinger(const IndexPath& indexPath);

    std::shared_ptr<CollectionViewFlowLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::map<std::string, CellFactory> factories_;
    bool allowsSelection_ = true;

    bool loaded_ = false;
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
    std::map<int, std::shared_ptr<View>> headerViews_;
    ReuseQueue<CollectionViewCell> reuseQueue_;
    size_t mostVisible_ = 0;
    std::optional<IndexPath> selected_;
    bool tiling_ = false;
    bool reloadRequested_ = false;
};

}  // namespace platform
