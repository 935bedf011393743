#pragma once

#include <string>

#include "platform/ui/TableViewCell.h"

namespace quorvi {

// A plain row below a stylist's comments; no list shows it yet.
class HairmanCommentMoreCell : public platform::TableViewCell {
  public:
    using platform::TableViewCell::TableViewCell;
    std::string className() const override { return "HairmanCommentMoreCell"; }
};

}  // namespace quorvi
