#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class Switch;
}  // namespace platform

namespace quorvi {

// A settings row: a title, a status text, a switch or an arrow picture at its end.
class SettingCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(SettingCell)

  public:
    static constexpr const char* kIdentifier = "settingCell";
    static constexpr const char* kLayout = "SettingCell";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    std::shared_ptr<platform::Label> labelOne;
    std::shared_ptr<platform::Label> labelTwo;
    std::shared_ptr<platform::ImageView> gImageview;
    std::shared_ptr<platform::Switch> gswitch;
};

}  // namespace quorvi
