#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// The film on top of the list of cinemas showing it: poster and facts; the list fills it.
class MoiveHeaderTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(MoiveHeaderTableViewCell)

  public:
    static constexpr const char* kIdentifier = "MoiveHeaderTableViewCell";

    static void bindings(platform::LayoutBindings& b);

    std::shared_ptr<platform::ImageView> posterImageView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> scroeLabel;
    std::shared_ptr<platform::Label> typeLabel;
    std::shared_ptr<platform::Label> distributeLabel;
    std::shared_ptr<platform::Label> keepTimeLabel;
    std::shared_ptr<platform::Label> onlineTimeLabel;
};

}  // namespace quorvi
