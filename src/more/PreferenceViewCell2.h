#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// The More tab's row that holds the logout button; the screen adds the button.
class PreferenceViewCell2 : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(PreferenceViewCell2)

  public:
    static constexpr const char* kIdentifier = "PreferenceViewCell2";
    static constexpr const char* kLayout = "PreferenceViewCell2";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override { awakeFromNib(); }
    void awakeFromNib();

    std::shared_ptr<platform::Label> dataLabel;
    std::shared_ptr<platform::Label> phoneLabel;
    std::shared_ptr<platform::ImageView> iconImageView;
};

}  // namespace quorvi
