#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace platform

namespace quorvi {

class MoviePlaysListInfo;

// The film row of a cinema's page: the poster strip, the chosen film's name, format icon and
// running time, the today and tomorrow tabs and a notice line.
class SelectGroupTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(SelectGroupTableViewCell)

  public:
    static constexpr const char* kIdentifier = "SelectGroupTableViewCell";
    static constexpr double kNameMaxWidth = 250;

    static void bindings(platform::LayoutBindings& b);

    // "片长:%d分钟" of a showing's start and end, none when either cannot be read.
    static std::optional<std::string> runningTimeText(const std::optional<std::string>& start,
                                                      const std::optional<std::string>& end);
    // The format icon of a showing: none for 2D, the IMAX or plain 3D picture for 3D.
    static std::optional<std::string> formatPicture(const std::optional<std::string>& dimensional,
                                                    const std::optional<std::string>& size);

    void configCell(const std::shared_ptr<MoviePlaysListInfo>& movie);

    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::Label> movieNameLabel;
    std::shared_ptr<platform::ImageView> saleTypeImageView;
    std::shared_ptr<platform::ImageView> movieShowTypeImageView;
    std::shared_ptr<platform::Label> scoreLabel;
    std::shared_ptr<platform::Label> movieTimeLabel;
    std::shared_ptr<platform::Button> todayButton;
    std::shared_ptr<platform::Button> tommorButton;
    std::shared_ptr<platform::Label> noticeLabel;
    std::shared_ptr<MoviePlaysListInfo> info;
};

}  // namespace quorvi
