#pragma once

#include <string>
#include <vector>

#include "merchants/PartnerDetailRow.h"

namespace quorvi {

class PartnerDetail;
class PartnerDetailsViewController;

// The rows of the merchant pages, from the record and the lists the page keeps.
class PartnerDetailsRows {
  public:
    static bool hasReviews(const PartnerDetail* detail);

    // Address, phone and "本店团购", each with its icon and kind.
    static void fillContacts(PartnerDetailsViewController& page);
    // "点击查看更多" when there are more products than shown, "门店信息", "其他门店" where the page
    // lists other stores, "用户点评" with reviews.
    static void fillStores(PartnerDetailsViewController& page, bool listsOtherStores);
    // The record's "others", split at "；".
    static std::vector<std::string> tradeEntries(const std::string& others);

    static std::vector<PartnerDetailRow> contacts(const PartnerDetailsViewController& page);
    static std::vector<PartnerDetailRow> deals(const PartnerDetail* detail);
    static std::vector<PartnerDetailRow> coupons(const PartnerDetail* detail);
    static std::vector<PartnerDetailRow> stores(const PartnerDetailsViewController& page);
    static std::vector<PartnerDetailRow> more(const PartnerDetailsViewController& page);
    // commentSectionRows rows of the newest review, hidden without reviews.
    static std::vector<PartnerDetailRow> reviews(const PartnerDetailsViewController& page);
};

}  // namespace quorvi
