#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class ScoreInfo;

// One product taken for points: its picture, name, what was paid and the day.
class ScoreListCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ScoreListCell)

  public:
    static constexpr const char* kIdentifier = "ScoreListCell";
    static constexpr double kRowHeight = 100;
    static constexpr std::size_t kDateLength = 10;

    static void bindings(platform::LayoutBindings& b);

    void setCell(const std::shared_ptr<ScoreInfo>& info);

    // The date part of "yyyy-MM-dd HH:mm:ss": its first ten characters, a shorter text whole.
    static std::string dateText(const std::string& addtime);

    std::shared_ptr<platform::ImageView> imageIcon;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> contentLabel;
    std::shared_ptr<platform::Label> valueLabel;
    std::shared_ptr<platform::Label> dateLabel;
};

}  // namespace quorvi
