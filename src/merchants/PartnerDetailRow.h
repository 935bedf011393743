#pragma once

#include <cstddef>
#include <string>

namespace quorvi {

// One row of the merchant pages, described once for its cell, its height and its tap.
struct PartnerDetailRow {
    enum class Kind {
        Header,
        Contact,      // address, phone or the title "本店团购"
        Deal,
        Coupon,
        StylistTitle,
        Stylist,
        AllStylists,  // "点击查看更多" under the stylists
        Store,        // "点击查看更多", "门店信息", "其他门店"
        Rating,       // "用户点评" with its stars
        Review,
        AllReviews,   // "查看更多评论"
        NearbyTitle,
        NearbyItem,
    };

    Kind kind = Kind::Header;
    double height = 44;
    std::string text;
    // A contact row's kind (2010 address, 2011 phone, 2012 "本店团购"); 0 for the others.
    int tag = 0;
    // Position in its own list: the contact rows, deals, coupons, stylists, reviews, nearby items.
    size_t index = 0;
    // A row kept in its section but not shown (a review row without reviews).
    bool hidden = false;
};

}  // namespace quorvi
