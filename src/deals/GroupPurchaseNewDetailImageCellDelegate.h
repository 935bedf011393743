#pragma once

#include <string>
#include <vector>

namespace quorvi {

// Told that a picture of the deal's pager was tapped; receives every picture address, in order.
class GroupPurchaseNewDetailImageCellDelegate {
  public:
    virtual ~GroupPurchaseNewDetailImageCellDelegate() = default;
    virtual void didShowPhotoBookViewController(const std::vector<std::string>& pictures) = 0;
};

}  // namespace quorvi
