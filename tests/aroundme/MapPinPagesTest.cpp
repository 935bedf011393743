/*
 * Tests how the map screens split merchants into pages of ten. It checks the range label, which
 * rows get a pin, and when the previous and next buttons show, with no request made when the
 * merchants are handed in. The last test calls MapPinPages::moreAfter directly to check when an
 * answer leads to another page. pagedMerchant builds each merchant from its id and takes latitude
 * 0 for one without a position.
 */
#include <gtest/gtest.h>

#include <any>

#include "aroundme/MapPinPages.h"
#include "aroundme/MapViewController.h"
#include "aroundme/PartnerMapViewController.h"
#include "aroundme/TTAnnotation.h"
#include "merchants/MerchantTest.h"
#include "model/PartnerInfo.h"
#include "platform/kits/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using namespace platform;
using namespace quorvi;

namespace {

// A merchant at its own position; latitude 0 stands for one without a position.
std::shared_ptr<PartnerInfo> pagedMerchant(int id, double latitude) {
    // avgprice 35.4 shows as 人均：35元 and goodcommentnum 88 as 好评率：88%.
    return PartnerInfo::initWithDic(Json{{"partnerid", std::to_string(id)},
                                         {"partnername", "店" + std::to_string(id)},
                                         {"latitude", latitude},
                                         {"longitude", 113.6 + id * 0.001},
                                         {"PartnerScore", {{"avgprice", 35.4}, {"goodcommentnum", 88}}}});
}

class MapPinPagesTest : public MerchantTest {};

TEST_F(MapPinPagesTest, HeldMerchantsArePagedWithTheirRangesAndButtons) {
    auto map = std::make_shared<MapViewController>();
    // emplace makes the optional list present, so the map pages what it holds without asking the
    // server.
    map->partners.emplace();
    // Merchant 2 has latitude 0, so the first page of ten shows nine pins.
    for (int i = 1; i <= 25; ++i) map->partners->push_back(pagedMerchant(i, i == 2 ? 0.0 : 34.7 + i * 0.001));
    show(map);
    EXPECT_EQ(map->pageLabel->text(), "第1-10家");
    EXPECT_EQ(map->annotations.size(), 9u) << "the merchant without a latitude keeps its place only";
    EXPECT_EQ(map->annotations[0]->review, "好评率：88%");
    EXPECT_EQ(map->annotations[0]->consumption, "人均：35元");
    EXPECT_TRUE(map->previousPageButton->isHidden());
    EXPECT_FALSE(map->nextPageButton->isHidden());

    // Two taps from page 1 reach page 3, rows 21 to 25, the last held.
    driver->tap(map->nextPageButton);
    driver->tap(map->nextPageButton);
    EXPECT_EQ(map->pageLabel->text(), "第21-25家");
    EXPECT_FALSE(map->previousPageButton->isHidden());
    EXPECT_TRUE(map->nextPageButton->isHidden());
    EXPECT_EQ(requestCount(MapViewController::kAction), 0u);
}

TEST_F(MapPinPagesTest, ARowWithoutCoordinatesGetsNoPinButKeepsItsPlace) {
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = true;
    for (int i = 1; i <= 12; ++i) map->partners.emplace_back(pagedMerchant(i, i == 4 ? 0.0 : 34.70 + i * 0.001));
    show(map);
    EXPECT_EQ(map->annotations.size(), 9u);
    EXPECT_EQ(map->pageLabel->text(), "第1-10家");
}

TEST_F(MapPinPagesTest, TheBarsEndsFollowThePageAndWhatIsHeldOrToCome) {
    struct Case {
        int held;
        bool hasMore;
        int taps;
        const char* range;
        bool previous;
        bool next;
    };
    // The next button shows when more rows are held past the page or more are to come. For
    // example, 21 held after one tap shows 11-20 with next still shown.
    const Case cases[] = {
        {10, false, 0, "第1-10家", false, false},  // exactly one page
        {10, true, 0, "第1-10家", false, true},    // more to come past a full page
        {11, false, 1, "第11-11家", true, false},  // one row on the last page
        {20, false, 1, "第11-20家", true, false},
        {21, false, 1, "第11-20家", true, true},
        {3, false, 0, "第1-3家", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + (c.hasMore ? " with more" : "") + " after " + std::to_string(c.taps));
        auto map = std::make_shared<MapViewController>();
        map->partners.emplace();
        for (int i = 1; i <= c.held; ++i) map->partners->push_back(pagedMerchant(i, 34.7 + i * 0.001));
        map->hasMore = c.hasMore;
        show(map);
        for (int t = 0; t < c.taps; ++t) driver->tap(map->nextPageButton);
        EXPECT_EQ(map->pageLabel->text(), c.range);
        EXPECT_EQ(!map->previousPageButton->isHidden(), c.previous);
        EXPECT_EQ(!map->nextPageButton->isHidden(), c.next);
    }
    EXPECT_EQ(requestCount(MapViewController::kAction), 0u);
}

TEST(MapPinPages, MorePagesFollowOnlyAnAnswerThatSaysSoAndBringsRows) {
    struct Case {
        Json answer;
        size_t before;
        size_t after;
        bool more;
    };
    // Another page follows only when hasmore is set and after grew past before. The string "1"
    // counts as set, and a missing key as not.
    const Case cases[] = {
        {Json{{"hasmore", true}}, 10, 20, true},
        {Json{{"hasmore", true}}, 10, 10, false},  // nothing new: the last page whatever it says
        {Json{{"hasmore", true}}, 0, 0, false},
        {Json{{"hasmore", false}}, 10, 20, false},
        {Json{{"hasmore", "1"}}, 0, 3, true},
        {Json::object(), 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump() + " " + std::to_string(c.before) + "->" + std::to_string(c.after));
        EXPECT_EQ(MapPinPages::moreAfter(c.answer, c.before, c.after), c.more);
    }
}

}  // namespace
