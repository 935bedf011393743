#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
class PageControl;
class ScrollView;
}  // namespace platform

namespace quorvi {

class DetailTableViewCellDelegate;

// The head of a movie's page: its strip of pictures and a synopsis cut to 65 points that the more
// button opens to its full height and closes again (the screen keeps the state).
class DetailTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(DetailTableViewCell)

  public:
    static constexpr const char* kIdentifier = "DetailTableViewCell";
    static constexpr double kClosedHeight = 65;

    static void bindings(platform::LayoutBindings& b);

    // Lays the synopsis out for isExpand.
    void configCell();
    void displayProfileView(platform::Button& sender);
    // The synopsis' height in the 12-point system font within 300 × 1000 points.
    double measuredHeight() const;

    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::PageControl> pageControl;
    std::shared_ptr<platform::ImageView> posterImageView;
    std::shared_ptr<platform::Label> scoreLabel;
    std::shared_ptr<platform::Label> detailLabel;
    std::shared_ptr<platform::Button> moreButton;
    double introHeight = 0;
    bool isExpand = false;
    std::weak_ptr<DetailTableViewCellDelegate> delegate;

  private:
    double layoutDetailHeight_ = -1;
    double layoutMoreY_ = 0;
};

}  // namespace quorvi
