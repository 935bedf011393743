#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "merchants/PartnerDetailRow.h"
#include "model/PartnerDetail.h"

namespace platform {
class LayoutOwner;
class TableView;
class TableViewCell;
}  // namespace platform

namespace quorvi {

class PartnerHeaderCell;
class PartnerInfo;

// The cells of the merchant pages, each filled afresh for its row.
class PartnerDetailsCells {
  public:
    // The record when it has come, else the name, picture and alliance mark of the list row.
    // The salon header is the first object of the header layout, the ordinary one the last.
    static std::shared_ptr<PartnerHeaderCell> header(platform::TableView& table,
                                                     const std::shared_ptr<platform::LayoutOwner>& owner,
                                                     bool salonHeader, const std::shared_ptr<PartnerDetail>& detail,
                                                     const std::shared_ptr<PartnerInfo>& listed);
    // One deal or coupon of `products`.
    static std::shared_ptr<platform::TableViewCell> product(platform::TableView& table,
                                                            const std::optional<std::vector<PartnerProduct>>& products,
                                                            size_t index);
    // The newest review, or a hidden row.
    static std::shared_ptr<platform::TableViewCell> review(platform::TableView& table, const PartnerDetailRow& row,
                                                           const PartnerDetail* detail);

    // What a text row needs beside the row itself.
    struct TextRowLook {
        // The contact's own icon, for the address and phone rows.
        std::optional<std::string> contactIcon;
        // x of the stars in the "用户点评" row, and the rate they show ("praiserate", in percent).
        double ratingX = 0;
        std::string praiseRate;
    };
    // Contacts, store rows, the rating row, titles and links.
    static std::shared_ptr<platform::TableViewCell> textRow(platform::TableView& table, const PartnerDetailRow& row,
                                                            const TextRowLook& look);
};

}  // namespace quorvi
