/*
 * Checks how a group-purchase row fills its labels, images and frames from a GroupPurchaseInfo
 * record. SetUp loads a fresh cell from its layout resource. offer() starts from one fixed deal
 * dictionary and overwrites only the keys a case names. Each test passes the record to configCell,
 * configDetailCell or configProductCell and reads the outlets back. Several tests configure the
 * same cell more than once, to show what a reused row keeps and what it resets. textWidth gives
 * the floored single-line text width that the expected frame widths are built from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/GroupPurchaseInfo.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "service/SharedServicesTest.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class GroupPurchaseTableViewCellTest : public SharedServices<QuorviTest> {
  protected:
    void SetUp() override {
        SharedServices<QuorviTest>::SetUp();
        // loadFirst returns the first view of this type in the named layout. The ASSERT ends the
        // test before any outlet is touched if there is none.
        cell = LayoutResource::loadFirst<GroupPurchaseTableViewCell>("GroupPurchaseTableViewCell");
        ASSERT_TRUE(cell);
    }

    static std::shared_ptr<GroupPurchaseInfo> offer(const Json& changes = Json::object()) {
        Json dic = {{"productid", 2001},    {"producttype", 2},       {"productname", "【店】套餐"},
                    {"saleprice", 12},      {"onlineprice", 15},      {"primeprice", 58},
                    {"allowpointbuy", "0"}, {"point", 850},           {"summary", "双人套餐"},
                    {"ordernumber", 1862},  {"address", "金水路1号"}, {"distance", 300}};
        // Each key in changes replaces or adds one entry. A null value is stored as null, which is
        // how the name test feeds a missing product name.
        for (auto& [key, value] : changes.items()) dic[key] = value;
        return GroupPurchaseInfo::initWithDic(dic);
    }

    static double textWidth(const Label& label) {
        // The measured width is capped at 400 and then floored, so a text measuring 37.6 points
        // gives 37. The tests add their fixed padding to this value, for example +5 for the sale
        // price and +3 for the prime price.
        return std::floor(std::min(400.0, TextMeasure::lineWidth(label.text(), label.font())));
    }

    std::shared_ptr<GroupPurchaseTableViewCell> cell;
};

TEST_F(GroupPurchaseTableViewCellTest, TheNameIsTheMerchantWordBeforeTheMark) {
    // The shown name runs from the second character up to the first 】. So "【Shop】…" gives "Shop",
    // "AB】C" gives "B" and "】late" gives "". A name without 】 is shown whole, and a null name
    // shows empty.
    const std::vector<std::pair<Json, std::string>> cases = {
        {"【Shop】Two for one", "Shop"},
        {"AB】C", "B"},
        {"No mark here", "No mark here"},
        {"】late", ""},
        {nullptr, ""},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name.dump());
        // Only productname is replaced, so every other field stays the default deal.
        cell->configCell(offer({{"productname", name}}));
        EXPECT_EQ(cell->nameLabel->text(), shown);
    }
}

TEST_F(GroupPurchaseTableViewCellTest, PricesAndThePointsBlockLineUpFromTheirTexts) {
    // allowpointbuy is the string "1", not a number, and it turns on the points block.
    cell->configCell(offer({{"saleprice", 12.5}, {"allowpointbuy", "1"}}));
    // A fractional price gets two decimals (12.5 gives "12.50"), while a whole price gets none (12
    // gives "12", as checked further down).
    EXPECT_EQ(cell->salePriceLabel->text(), "12.50");
    EXPECT_EQ(cell->salePriceLabel->frame().width(), textWidth(*cell->salePriceLabel) + 5);
    // With points allowed, " +" is appended to the prime price so that it reads on into the points
    // value.
    EXPECT_EQ(cell->primePriceLabel->text(), "58 +");
    EXPECT_EQ(cell->primePriceLabel->frame().origin.x, cell->salePriceLabel->frame().maxX() + 1);
    EXPECT_EQ(cell->primePriceLabel->frame().width(), textWidth(*cell->primePriceLabel) + 3);
    // The strike image starts 2 points left of the prime label, and its width is worked out from
    // the digits only.
    EXPECT_EQ(cell->lineThroughImage->frame().origin.x, cell->primePriceLabel->frame().origin.x - 2);
    EXPECT_EQ(cell->lineThroughImage->frame().width(), 15) << "(2 + 1) x 5: the \" +\" is not struck";
    EXPECT_FALSE(cell->scoreCanBuyView->isHidden());
    EXPECT_FALSE(cell->scoreValueLabel->isHidden());
    EXPECT_FALSE(cell->scoreUnitLabel->isHidden());
    EXPECT_EQ(cell->scoreValueLabel->text(), "850");
    // The points value sits flush against the prime label's right edge. The unit label follows at
    // the value's measured text width, with no padding.
    EXPECT_EQ(cell->scoreValueLabel->frame().origin.x, cell->primePriceLabel->frame().maxX());
    EXPECT_EQ(cell->scoreUnitLabel->frame().origin.x,
              cell->scoreValueLabel->frame().origin.x + textWidth(*cell->scoreValueLabel));
    EXPECT_EQ(cell->productDespLabel->text(), "双人套餐");
    EXPECT_EQ(cell->productDespLabel->numberOfLines(), 2);

    // Filling the reused row again gives the same layout; an offer without points hides the block.
    const Rect prime = cell->primePriceLabel->frame();
    cell->configCell(offer({{"saleprice", 12.5}, {"allowpointbuy", "1"}}));
    // Configuring the same record again must give identical frames. This shows the layout is
    // worked out from the texts rather than added onto the previous frames.
    EXPECT_EQ(cell->primePriceLabel->frame(), prime);
    // The default record has allowpointbuy "0", so " +" is dropped and all three parts of the
    // points block hide again.
    cell->configCell(offer({{"saleprice", 12}}));
    EXPECT_EQ(cell->salePriceLabel->text(), "12");
    EXPECT_EQ(cell->primePriceLabel->text(), "58");
    EXPECT_TRUE(cell->scoreCanBuyView->isHidden());
    EXPECT_TRUE(cell->scoreValueLabel->isHidden());
    EXPECT_TRUE(cell->scoreUnitLabel->isHidden());
}

TEST_F(GroupPurchaseTableViewCellTest, ACouponShowsItsMarkInsteadOfThePrices) {
    // producttype 1 is the coupon case; the default type 2 shows prices.
    cell->configCell(offer({{"producttype", 1}, {"allowpointbuy", "1"}}));
    for (auto view : {std::static_pointer_cast<View>(cell->groupLabel1),
                      std::static_pointer_cast<View>(cell->salePriceLabel),
                      std::static_pointer_cast<View>(cell->primePriceLabel),
                      std::static_pointer_cast<View>(cell->lineThroughImage),
                      std::static_pointer_cast<View>(cell->scoreValueLabel)}) {
        EXPECT_TRUE(view->isHidden());
    }
    // The coupon icon replaces the group mark and prices. The points badge and unit stay visible
    // because allowpointbuy is "1".
    EXPECT_FALSE(cell->couponIcon->isHidden());
    EXPECT_FALSE(cell->scoreCanBuyView->isHidden()) << "the points badge follows the points flag";
    EXPECT_FALSE(cell->scoreUnitLabel->isHidden());

    // A deal on the reused row brings the prices back; another type leaves the marks as they were.
    cell->configCell(offer());
    EXPECT_FALSE(cell->salePriceLabel->isHidden());
    EXPECT_FALSE(cell->groupLabel1->isHidden());
    EXPECT_TRUE(cell->couponIcon->isHidden());
    // Type 4 changes neither mark, so the visibility left by the previous deal configuration stays
    // as it was.
    cell->configCell(offer({{"producttype", 4}}));
    EXPECT_FALSE(cell->groupLabel1->isHidden());
    EXPECT_TRUE(cell->couponIcon->isHidden());
}

TEST_F(GroupPurchaseTableViewCellTest, DistancesAndSoldCounts) {
    // Above 20000 m the label shows ">20km". From 1001 to 20000 it shows kilometres with one
    // decimal (1050 gives "1.0km"). At 1000 and below it shows whole metres.
    const std::vector<std::pair<int, std::string>> distances = {
        {20001, ">20km"}, {20000, "20.0km"}, {1001, "1.0km"}, {1050, "1.0km"}, {1000, "1000m"}, {1, "1m"}};
    for (const auto& [metres, text] : distances) {
        SCOPED_TRACE(metres);
        cell->configCell(offer({{"distance", metres}}));
        EXPECT_EQ(cell->distanceLabel->text(), text);
        EXPECT_FALSE(cell->distanceLabel->isHidden());
        EXPECT_FALSE(cell->addressImage->isHidden());
    }
    // A zero or negative distance hides both the label and the marker. The text stays "1m", the
    // last value shown in the loop above.
    for (int metres : {0, -5}) {
        cell->configCell(offer({{"distance", metres}}));
        EXPECT_TRUE(cell->distanceLabel->isHidden());
        EXPECT_TRUE(cell->addressImage->isHidden());
        EXPECT_EQ(cell->distanceLabel->text(), "1m") << "the hidden label keeps its text";
    }

    // Counts up to 10000 show as the plain number plus 人. Above that they show in units of 万 with
    // two decimals, so 12345 gives "1.23万人".
    const std::vector<std::pair<int, std::string>> counts = {
        {0, "0人"}, {10000, "10000人"}, {10001, "1.00万人"}, {12345, "1.23万人"}};
    for (const auto& [count, text] : counts) {
        SCOPED_TRACE(count);
        cell->configCell(offer({{"ordernumber", count}}));
        EXPECT_EQ(cell->joinPeopleLabel->text(), text);
    }
    // The detail variant writes the count in full even above 10000 and shows onlineprice (15)
    // instead of saleprice. It also uses a taller geometry: the line at y 89, the background 74
    // high and the picture 64 high.
    cell->configDetailCell(offer({{"ordernumber", 12345}}));
    EXPECT_EQ(cell->joinPeopleLabel->text(), "12345人");
    EXPECT_EQ(cell->salePriceLabel->text(), "15") << "the merchant pages show the online price";
    EXPECT_EQ(cell->cellLine->frame().origin.y, 89);
    EXPECT_EQ(cell->imageBg->frame().height(), 74);
    EXPECT_EQ(cell->groupPurchaseImage->frame().height(), 64);
}

TEST_F(GroupPurchaseTableViewCellTest, TheAddressFollowsTheSoldLabelAndStopsBeforeTheMarker) {
    cell->configCell(offer({{"address", "短"}}));
    // start is the sold label's right edge, which the address is placed from.
    const double start = cell->joinPeopleLabel->frame().maxX();
    // A short address begins 10 points past the sold label and is its text width plus 5 wide.
    EXPECT_EQ(cell->addressLabel->frame().origin.x, start + 10);
    EXPECT_EQ(cell->addressLabel->frame().width(), textWidth(*cell->addressLabel) + 5);

    cell->configCell(offer({{"address", "郑州市金水区花园路与纬五路交叉口向北一百米路东"}}));
    // A long address is clipped so that it stops at the marker: its width is floor(marker x −
    // floor(start + 5)).
    EXPECT_EQ(cell->addressLabel->frame().width(),
              std::floor(cell->addressImage->frame().origin.x - std::floor(start + 5)));

    // The product-list variant first resizes the sold label to its own text plus 5, then places
    // the address 10 points after it.
    cell->configProductCell(offer({{"address", "短"}}));
    EXPECT_EQ(cell->joinPeopleLabel->frame().width(), textWidth(*cell->joinPeopleLabel) + 5)
        << "the product list sizes the sold label to its text";
    EXPECT_EQ(cell->addressLabel->frame().origin.x, cell->joinPeopleLabel->frame().maxX() + 10);
}

TEST_F(GroupPurchaseTableViewCellTest, PicturesLoadUnlessTurnedOffAndNothingChangesWithoutARecord) {
    // configCell records the icon address on the image view straight away; the test checks that
    // recorded address, not a downloaded picture.
    cell->configCell(offer({{"iconurl", "http://127.0.0.1:9/deal.png"}}));
    EXPECT_EQ(cell->groupPurchaseImage->imageURL(), "http://127.0.0.1:9/deal.png");
    ASSERT_TRUE(cell->selectedBackgroundView());
    // Loading from the layout still gives the cell its selected background in this colour.
    EXPECT_EQ(cell->selectedBackgroundView()->backgroundColor(), Color::rgb255(235, 226, 212));

    // Pictures only over Wi-Fi, and there is none.
    UserDefaults::standardUserDefaults().setBool(true, "isImageDisplay");
    // An old picture and a cleared address are seeded first, so the test can see that configCell
    // removes the picture and does not record the new address.
    cell->groupPurchaseImage->setImage(Image::named("old.png"));
    cell->groupPurchaseImage->setImageURL("");
    cell->configCell(offer({{"iconurl", "http://127.0.0.1:9/other.png"}}));
    EXPECT_FALSE(cell->groupPurchaseImage->image());
    EXPECT_EQ(cell->groupPurchaseImage->imageURL(), "");

    cell->nameLabel->setText("kept");
    // A null record returns before any outlet is written, so the hand-set text survives.
    cell->configCell(nullptr);
    EXPECT_EQ(cell->nameLabel->text(), "kept");
}

}  // namespace
