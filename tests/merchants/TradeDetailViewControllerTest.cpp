/*
 * Pushes the trade detail screen with a list of facts and reads its table through the table view
 * itself, so rows only show up when the screen wires its data source. A fact of the form title,
 * full-width colon, text becomes one section with a title and a detail row. The last element of
 * the list is never shown. A list that is too short, or a fact without the full-width colon, gives
 * a single row of height 0.
 */
#include <memory>

#include "merchants/MerchantTest.h"
#include "merchants/TradeDetailCell.h"
#include "merchants/TradeDetailViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

using namespace platform;
using namespace quorvi;

namespace {

class TradeDetailViewControllerTest : public MerchantTest {
  protected:
    std::shared_ptr<TradeDetailViewController> open(std::vector<std::string> facts) {
        auto screen = std::make_shared<TradeDetailViewController>();
        screen->detailArray = std::move(facts);
        show(screen);
        return screen;
    }
    // What the screen's table shows, so a data source left unwired shows nothing.
    std::shared_ptr<TradeDetailCell> row(const std::shared_ptr<TradeDetailViewController>& screen, int section) {
        // Each fact is its own section with one row.
        return std::dynamic_pointer_cast<TradeDetailCell>(screen->tableView->cellForRowAtIndexPath(IndexPath{section, 0}));
    }
    double height(const std::shared_ptr<TradeDetailViewController>& screen, int section) {
        return screen->tableView->rectForRowAtIndexPath(IndexPath{section, 0}).height();
    }
    int sections(const std::shared_ptr<TradeDetailViewController>& screen) {
        return screen->tableView->numberOfSections();
    }
};

TEST_F(TradeDetailViewControllerTest, EachFactButTheLastIsATitledParagraph) {
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "地铁二号线 公交三十二路 ";
    // Five elements give four sections; the long traffic text is there to make its row taller than
    // the layout.
    auto screen = open({"商户介绍：老字号火锅", "营业时间：10:00-22:00", "交通：" + longText, "停车：有", " "});
    EXPECT_EQ(sections(screen), 4) << "the last element is never shown";
    auto hours = row(screen, 1);
    EXPECT_EQ(hours->titleLabel->text(), "营业时间");
    EXPECT_EQ(hours->detailLabel->text(), "10:00-22:00") << "ASCII colons stay in the text";

    const double layoutHeight = 60;
    EXPECT_EQ(height(screen, 0), layoutHeight) << "a short text keeps the layout's height";
    EXPECT_GT(height(screen, 2), layoutHeight) << "a long text grows its row";
    // Each row is sized from its own text, so the short row after the tall one keeps 60.
    EXPECT_EQ(height(screen, 3), layoutHeight) << "a row after a taller one is not made taller";
}

TEST_F(TradeDetailViewControllerTest, ShortOrMalformedListsShowOneEmptyRow) {
    for (const auto& facts : std::vector<std::vector<std::string>>{{}, {"商户介绍：无"}}) {
        auto screen = open(facts);
        EXPECT_EQ(sections(screen), 1);
        EXPECT_EQ(height(screen, 0), 0);
        // Popping and pumping removes each screen before the next one is opened.
        navigation->popViewControllerAnimated(false);
        pump();
    }
    auto screen = open({"没有冒号的一段", "x"});
    EXPECT_EQ(height(screen, 0), 0) << "a fact without the full-width colon gives an empty row";
}

}  // namespace
