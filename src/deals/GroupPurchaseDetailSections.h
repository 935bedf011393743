#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace platform {
class Button;
class TableView;
class TableViewCell;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class GroupPurchaseDetailContentCellDelegate;
class GroupPurchaseDetailInfo;
class GroupPurchaseNewDetailImageCellDelegate;

// The three sections of the deal page: the pictures, the body under the price header, and the
// merchant's other deals (a title row, then one row per deal).
class GroupPurchaseDetailSections {
  public:
    static constexpr int kPictureSection = 0;
    static constexpr int kBodySection = 1;
    static constexpr int kOtherDealSection = 2;

    struct Body {
        std::shared_ptr<GroupPurchaseDetailInfo> info;
        std::vector<std::shared_ptr<CommentInfo>> comments;
        bool fromTravel = false;
    };

    static double rowHeight(int section, const Body& body);

    // The pager; `pictures` is filled once from the deal, so reloads keep one copy of each.
    static std::shared_ptr<platform::TableViewCell> pictureCell(
        platform::TableView& table, const GroupPurchaseDetailInfo& info, std::vector<std::string>& pictures,
        const std::shared_ptr<GroupPurchaseNewDetailImageCellDelegate>& delegate);
    // The store, the terms and the first comments, or the travel body.
    static std::shared_ptr<platform::TableViewCell> bodyCell(
        platform::TableView& table, const Body& body,
        const std::shared_ptr<GroupPurchaseDetailContentCellDelegate>& delegate);
    // Row 0 is the title "其他团购"; `entry` is the deal of any other row.
    static std::shared_ptr<platform::TableViewCell> otherDealCell(platform::TableView& table, int row,
                                                                  const platform::Json* entry);
    // The price and the buy button, which goes to `buy` unless the deal has ended or may not be
    // ordered; `owner` holds the button's target.
    static std::shared_ptr<platform::View> bodyHeader(const std::shared_ptr<GroupPurchaseDetailInfo>& info,
                                                      int productId, bool isScoreCanBuy,
                                                      std::weak_ptr<void> owner,
                                                      std::function<void(platform::Button&)> buy);

    static int otherDealCount(const std::optional<platform::Json>& others);
    // Row - 1 of the other deals; none outside them.
    static const platform::Json* otherDeal(const std::optional<platform::Json>& others, int row);
};

}  // namespace quorvi
