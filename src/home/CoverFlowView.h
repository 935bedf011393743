#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace platform {
class Image;
class ImageView;
}  // namespace platform

namespace quorvi {

class CoverFlowViewDataSource;
class CoverFlowViewDelegate;

// A carousel of pictures with the selected item in the middle and its neighbours beside it.
// The virtual count may be far larger than the real one (a ring): pictures are kept by index
// modulo the real count, so each real item is fetched once, and only the items on screen have
// views. A tap on the centred item reaches the delegate; a tap on another centres it.
class CoverFlowView : public platform::View {
  public:
    std::string className() const override { return "CoverFlowView"; }

    // Items shown on each side of the centred one.
    static constexpr int kSideItems = 2;
    static constexpr double kItemSpacing = 110;

    using View::View;

    void setDataSource(std::weak_ptr<CoverFlowViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
    void setDelegate(std::weak_ptr<CoverFlowViewDelegate> delegate) { delegate_ = std::move(delegate); }

    size_t realItemCount() const { return realItemCount_; }
    void setRealItemCount(size_t count);
    size_t virtualItemCount() const { return virtualItemCount_; }
    void setVirtualItemCount(size_t count);
    size_t selectedIndex() const { return selectedIndex_; }
    // Kept below the virtual count.
    void setSelectedIndex(size_t index);
    const std::shared_ptr<platform::Image>& placeholderImage() const { return placeholder_; }
    void setPlaceholderImage(std::shared_ptr<platform::Image> image) { placeholder_ = std::move(image); }

    void centerOnSelectedItem(bool animated);
    // Takes the data source's default picture as placeholder and lays the items out.
    void setupInitialState();
    // Shows the placeholder on the item until the picture arrives; the picture is kept for
    // every item of the same remainder.
    void loadImageForItemAtIndex(size_t index, const std::string& url);

    // The item shown by a view of the carousel, or npos.
    size_t indexOfItemView(const platform::View& view) const;
    // The views of the items on screen, by item index.
    const std::map<size_t, std::shared_ptr<platform::ImageView>>& itemViews() const { return itemViews_; }
    // Items whose picture is kept (by remainder).
    size_t storedImageCount() const { return images_.size(); }


  private:
    void layoutItems(bool animated);
    void itemTapped(const platform::View& view);
    std::shared_ptr<platform::ImageView> makeItemView();
    platform::Rect frameOfItem(size_t index) const;
    size_t remainderOf(size_t index) const { return realItemCount_ ? index % realItemCount_ : index; }

    std::weak_ptr<CoverFlowViewDataSource> dataSource_;
    std::weak_ptr<CoverFlowViewDelegate> delegate_;
    size_t realItemCount_ = 0;
    size_t virtualItemCount_ = 0;
    size_t selectedIndex_ = 0;
    std::shared_ptr<platform::Image> placeholder_;
    std::map<size_t, std::shared_ptr<platform::ImageView>> itemViews_;
    std::vector<std::shared_ptr<platform::ImageView>> spareViews_;
    std::map<size_t, std::shared_ptr<platform::Image>> images_;
    // Remainder -> the item whose view is loading that picture.
    std::map<size_t, size_t> loading_;
};

}  // namespace quorvi
