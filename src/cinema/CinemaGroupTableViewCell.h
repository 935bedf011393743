#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class FilmProduct;

// One group-ticket product of a cinema: picture, name, price, undiscounted price and, when it
// has one, the points price.
class CinemaGroupTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CinemaGroupTableViewCell)

  public:
    static constexpr const char* kIdentifier = "CinemaGroupTableViewCell";
    static constexpr double kNameWidth = 180;

    static void bindings(platform::LayoutBindings& b);

    void configCell(const std::shared_ptr<FilmProduct>& product);

    std::shared_ptr<platform::ImageView> posterImageView;
    std::shared_ptr<platform::Label> productLabel;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Label> orginLabel;
    std::shared_ptr<platform::Label> orLabel;
    std::shared_ptr<platform::Label> jifenLabel;
    std::shared_ptr<platform::Label> saledLabel;
    std::shared_ptr<platform::ImageView> lowerImageView;
};

}  // namespace quorvi
