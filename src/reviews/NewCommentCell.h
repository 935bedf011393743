#pragma once

#include <memory>
#include <string>

#include "model/SimpleCommentInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

// One review as a row; its cell replaces this stand-in, keeping what the merchant page sets and
// reads (commentInfo, configCell, cell_H).
class NewCommentCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(NewCommentCell)

  public:
    static void bindings(platform::LayoutBindings&) {}

    static constexpr const char* kIdentifier = "NewCommentCell";

    NewCommentCell() : platform::TableViewCell(platform::TableViewCellStyle::Subtitle, kIdentifier) {}

    // The merchant detail's variant, from commentInfo.
    void configCell() {
        textLabel()->setText(commentInfo ? commentInfo->nickName.value_or("") : "");
        detailTextLabel()->setText(commentInfo ? commentInfo->content.value_or("") : "");
        cell_H = 80;
    }

    std::shared_ptr<SimpleCommentInfo> commentInfo;
    float cell_H = 0;
};

}  // namespace quorvi
