/*
 * Loads NewCommentCell from its layout and checks how it shows a review: its stars, a row height
 * based on text and photos, reuse of its three photo views, the photo-tap callback, the name and
 * date layout, and the own-review and summary modes. configured does what a list does before
 * showing a row: it sets commentInfoDetail, copies the record's photo list into photos, sets
 * isMyComment and then calls configCellWithCOmmentInfo.
 */
#include <gtest/gtest.h>

#include "model/CommentInfo.h"
#include "model/SimpleCommentInfo.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "shell/NewCommentCell.h"
#include "shell/NewCommentCellDelegate.h"
#include "shell/RatingView.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class NewCommentCellTest : public QuorviTest {
  protected:
    std::shared_ptr<NewCommentCell> configured(const Json& record, int own = 0) {
        auto cell = LayoutResource::loadFirst<NewCommentCell>("NewCommentCell");
        cell->commentInfoDetail = CommentInfo::commentInfoWithDic(record);
        // photos is a separate field from the record; the reuse test sets it to a list that
        // differs from the record to show the cell draws from photos.
        cell->photos = cell->commentInfoDetail->commentphotolistArray;
        cell->isMyComment = own;
        cell->configCellWithCOmmentInfo();
        return cell;
    }
    static Json photos(int n) {
        Json list = Json::array();
        for (int i = 0; i < n; ++i) list.push_back({{"photoid", std::to_string(i)}, {"photourl", "http://p/" + std::to_string(i)}});
        return list;
    }
};

TEST_F(NewCommentCellTest, StarsComeFromTheAssessmentElseTheJudgement) {
    struct Case {
        int assess, judgement, stars;
    };
    // An assessment of 1 to 5 is used as it is. An assessment of 0 or 6 falls back to the
    // judgement, where 1 maps to 5 stars, 2 to 3 and 3 to 1, and 0 gives none. An assessment of -1
    // with a judgement of 7 gives no stars.
    for (const Case& c : {Case{4, 3, 4}, Case{5, 0, 5}, Case{0, 1, 5}, Case{6, 2, 3}, Case{0, 3, 1}, Case{0, 0, 0},
                          Case{-1, 7, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.assess << "/" << c.judgement);
        auto cell = configured({{"commentid", 1}, {"overallassess", c.assess}, {"overallscore", c.judgement}});
        EXPECT_EQ(cell->ratingView->rating(), static_cast<float>(c.stars));
    }
}

TEST_F(NewCommentCellTest, TheRowIsAsHighAsItsTextAndPhotos) {
    const std::string text = "锅底很香，毛肚七上八下刚刚好，服务员很热情，周末人多要排队，建议早点去，还有很多好吃的菜品可以点。";
    // Text is measured in the 14-point system font at a width of 300.
    const double textHeight = TextMeasure::boundingSize(text, Font::systemFont(14), 300).height;
    ASSERT_GT(textHeight, 20) << "wraps over lines";
    struct Case {
        std::string text;
        int photos;
        double height;
    };
    // The height is 35 plus the text height, plus another 65 when there are photos. Empty text
    // adds nothing, so three photos alone give 100.
    for (const Case& c : {Case{text, 0, textHeight + 35}, Case{text, 2, textHeight + 100}, Case{"", 0, 35},
                          Case{"", 3, 100}}) {
        SCOPED_TRACE(c.photos);
        Json record = {{"commentid", 1}, {"commenttext", c.text}, {"commentphotolist", photos(c.photos)}};
        auto cell = configured(record);
        EXPECT_DOUBLE_EQ(cell->cell_H, c.height);
        // heightFor works from the record alone, so a table can size a row without configuring a
        // cell, and it must agree with cell_H.
        EXPECT_FLOAT_EQ(NewCommentCell::heightFor(*cell->commentInfoDetail), cell->cell_H);
        // The separator sits on the row's last point.
        EXPECT_DOUBLE_EQ(cell->lineView->frame().origin.y, c.height - 1);
        if (c.photos > 0) {
            EXPECT_DOUBLE_EQ(cell->imageViewOne->frame().origin.y, 35 + (c.text.empty() ? 0 : textHeight));
        }
    }
}

TEST_F(NewCommentCellTest, AReusedRowHidesPlacesWithoutAPhotoAndATapReportsEveryAddress) {
    struct Listener : NewCommentCellDelegate {
        void newCommentCellDidClickPhotoWith(NewCommentCell& cell) override {
            index = cell.selectIndex;
            urls = cell.photosURL;
        }
        int index = -1;
        std::vector<std::string> urls;
    };
    // The cell is reused with 3, then 4, then 2 photos. After the last pass the third view must be
    // hidden again, even though the record has no photo list of its own.
    auto cell = configured({{"commentid", 1}, {"commentphotolist", photos(3)}});
    EXPECT_FALSE(cell->imageViewThree->isHidden());
    cell->commentInfoDetail = CommentInfo::commentInfoWithDic({{"commentid", 2}, {"commentphotolist", photos(4)}});
    cell->photos = photos(4);
    cell->configCellWithCOmmentInfo();
    cell->commentInfoDetail = CommentInfo::commentInfoWithDic({{"commentid", 3}});
    cell->photos = photos(2);
    cell->configCellWithCOmmentInfo();
    EXPECT_FALSE(cell->imageViewTwo->isHidden());
    EXPECT_TRUE(cell->imageViewThree->isHidden());

    auto listener = std::make_shared<Listener>();
    cell->delegate = listener;
    cell->photos = photos(4);
    cell->configCellWithCOmmentInfo();
    // A tap on the second view reports index 1 and all four addresses.
    cell->imageTapAction(*cell->imageViewTwo->gestureRecognizers().front());
    EXPECT_EQ(listener->index, 1);
    EXPECT_EQ(listener->urls.size(), 4u) << "every address, though three are shown";
}

TEST_F(NewCommentCellTest, NameDateAndOwnReviewMode) {
    Json record = {{"commentid", 1},
                   {"customernickname", "一个名字非常非常非常非常非常长的用户"},
                   {"partnername", "蜀香源"},
                   {"addtime", "2026-12-01 12:30:00"}};
    auto cell = configured(record);
    // A long name is capped at 100 wide and the date starts at x 115. The date shows only the
    // first ten characters of addtime, and a shorter string comes back unchanged.
    EXPECT_DOUBLE_EQ(cell->userNameLabel->frame().width(), 100);
    EXPECT_DOUBLE_EQ(cell->commentTimeLabel->frame().origin.x, 115);
    EXPECT_EQ(cell->commentTimeLabel->text(), "2026-12-01");
    // Own-review mode (1) shows the merchant name where the customer's name would be.
    EXPECT_EQ(configured(record, 1)->userNameLabel->text(), "蜀香源");
    EXPECT_EQ(NewCommentCell::getSubStringFrom("2026-1"), "2026-1");

    // The merchant detail's summary record: 20 points in, the text 280 wide.
    auto summary = LayoutResource::loadFirst<NewCommentCell>("NewCommentCell");
    // configCell reads commentInfo, a SimpleCommentInfo, rather than commentInfoDetail.
    summary->commentInfo = SimpleCommentInfo::initWithDic({{"nickname", "阿杰"}, {"content", "好"}, {"commentphotolist", photos(1)}});
    summary->configCell();
    EXPECT_DOUBLE_EQ(summary->contentLabel->frame().origin.x, 20);
    EXPECT_DOUBLE_EQ(summary->contentLabel->frame().width(), 280);
    EXPECT_FALSE(summary->imageViewOne->isHidden());
    EXPECT_DOUBLE_EQ(summary->imageViewOne->frame().origin.x, 20);
}

}  // namespace
