#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class ScrollView;
}  // namespace platform

namespace quorvi {

// Row 0 of the Home table: the located-address line and the picture slider.
class HomeBtnTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(HomeBtnTableViewCell)

  public:
    static constexpr const char* kIdentifier = "HomeBtnTableViewCell";

    static void bindings(platform::LayoutBindings& b);

    // One slider page per picture address.
    void configPicAdScrollViewWithData(const std::vector<std::string>& addresses);
    const std::vector<std::string>& sliderAddresses() const { return sliderAddresses_; }

    std::shared_ptr<platform::ImageView> addressIcon;
    std::shared_ptr<platform::Label> addressLabel;
    std::shared_ptr<platform::ScrollView> adScrollView;

  private:
    std::vector<std::string> sliderAddresses_;
};

}  // namespace quorvi
