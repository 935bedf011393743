#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class PosterInfoList;

// One film of the film list: poster, name, type, region, running time, grade and release date.
class AllMovieTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(AllMovieTableViewCell)

  public:
    static constexpr const char* kIdentifier = "AllMovieTableViewCell";

    static void bindings(platform::LayoutBindings& b);

    void configCell(const std::shared_ptr<PosterInfoList>& movie);

    std::shared_ptr<platform::ImageView> posterImageView;
    std::shared_ptr<platform::Label> movieNameLabel;
    std::shared_ptr<platform::Label> movieTypeLabel;
    std::shared_ptr<platform::Label> movieDistributeLabel;
    std::shared_ptr<platform::Label> movieTimeLabel;
    std::shared_ptr<platform::Label> movieScroeLabel;
    std::shared_ptr<platform::Label> onlineTimeLabel;
};

}  // namespace quorvi
