#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class LayoutBuilder;
}  // namespace platform

namespace quorvi {

// The icon-and-title row of the More tab and of the invitation screen.
class PreferenceViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(PreferenceViewCell)

  public:
    static constexpr const char* kIdentifier = "preferenceCellidentifer";
    static constexpr const char* kLayout = "PreferenceViewCell";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override { awakeFromNib(); }
    void awakeFromNib();

    // Icon at the left, the title beside it, the second text at the right; `cell` is the layout's top.
    static void layOut(platform::LayoutBuilder& b, std::shared_ptr<PreferenceViewCell> cell, const char* identifier);

    std::shared_ptr<platform::Label> dataLabel;
    std::shared_ptr<platform::Label> phoneLabel;
    std::shared_ptr<platform::ImageView> iconImageView;
};

}  // namespace quorvi
