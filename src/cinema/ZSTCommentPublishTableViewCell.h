#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Label;
class TextView;
}  // namespace platform

namespace quorvi {

class ZSTCommentPublishTableViewCellDelegate;

// A movie's comment box: closed it shows its arrow and two notes; open, a text view and a send
// button as well. The screen keeps whether it is open and checks the text before it is cleared.
class ZSTCommentPublishTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ZSTCommentPublishTableViewCell)

  public:
    static constexpr const char* kIdentifier = "ZSTCommentPublishTableViewCell";
    // The open box is this much taller than the closed one.
    static constexpr double kOpenExtra = 60;

    static void bindings(platform::LayoutBindings& b);

    // Lays the box out for isExpand.
    void configCell();
    void expandPublishTextView(platform::Button& sender);
    void publishTargetAction(platform::Button& sender);
    void hiddenKeyborad(platform::Button& sender);

    std::shared_ptr<platform::Button> moreButton;
    std::shared_ptr<platform::TextView> commentTextView;
    std::shared_ptr<platform::Label> persentLabel;
    std::shared_ptr<platform::Label> noticeLabel;
    std::shared_ptr<platform::Button> publishButton;
    bool isExpand = false;
    std::weak_ptr<ZSTCommentPublishTableViewCellDelegate> delegate;

  private:
    // The layout's places of the two notes, kept from the first configuration.
    bool layoutKept_ = false;
    double layoutNoticeY_ = 0;
    double layoutPersentY_ = 0;
};

}  // namespace quorvi
