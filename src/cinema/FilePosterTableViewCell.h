#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ScrollView;
}  // namespace platform

namespace quorvi {

// A row holding a scroll view for a strip of posters. Nothing uses it yet.
class FilePosterTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(FilePosterTableViewCell)

  public:
    static constexpr const char* kIdentifier = "FilePosterTableViewCell";

    static void bindings(platform::LayoutBindings& b);

    std::shared_ptr<platform::ScrollView> scrollView;
};

}  // namespace quorvi
