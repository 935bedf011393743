/*
 * Checks the base list behaviour that the Home screen inherits. It covers the starting choices for
 * district, zone, category, sub-category and sort, the hidden picker, and the codes derived from
 * the selection indexes. It also covers the rebuilding of the choice lists on tree-update
 * notifications and the merchant request the base loader sends. The fixture's record helper builds
 * bare model records that hold only a code, so the tests can set lists and presets with known
 * codes.
 */
#include <gtest/gtest.h>

#include "home/HomeTest.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/SortInfo.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

class HomeProudctBaseTableViewControllerTest : public HomeTest {
  protected:
    template <class T>
    static std::shared_ptr<T> record(const std::string& code) {
        auto r = std::make_shared<T>();
        // Chosen at compile time because CategoryInfo keeps its code in categoryId while the other
        // records use code, and the branch not taken is discarded for that type.
        if constexpr (std::is_same_v<T, CategoryInfo>) {
            r->categoryId = code;
        } else {
            r->code = code;
        }
        return r;
    }
};

TEST_F(HomeProudctBaseTableViewControllerTest, TheHomeListKeepsEveryChoiceAtAllAndItsPickerHidden) {
    auto screen = launchHome();
    EXPECT_EQ(screen->districtSelectIndex(), 0);
    EXPECT_EQ(screen->bizzoneSelectIndex(), 0);
    EXPECT_EQ(screen->categorySelectIndex(), 0);
    EXPECT_EQ(screen->subCategorySelectIndex(), 0);
    EXPECT_EQ(screen->sortSelectIndex(), 0);
    ASSERT_FALSE(screen->districtArray().empty());
    EXPECT_EQ(screen->districtArray()[0]->name, "全部地区");
    EXPECT_EQ(screen->districtArray()[0]->code, "0");
    ASSERT_FALSE(screen->categoryArray().empty());
    EXPECT_EQ(screen->categoryArray()[0]->name, "全部分类");
    std::vector<std::string> sorts;
    // Joins each sort's name and id, so that order and ids are compared in one vector.
    for (const auto& sort : screen->sortArray) sorts.push_back(*sort->name + " " + *sort->sortId);
    EXPECT_EQ(sorts, (std::vector<std::string>{"默认排序 0", "按推荐 1", "按热门 2", "按最新 3", "按喜欢 4",
                                               "按距离 5", "按好评度 6", "按人均价格 7"}));

    ASSERT_TRUE(screen->pickerView);
    EXPECT_TRUE(screen->pickerView->isHidden());
    EXPECT_EQ(screen->pickerView->frame(), (Rect{0, 87, 320, 265}));
    EXPECT_EQ(screen->pickerView->superview(), screen->view());
    // The picker is empty: it has no top-level rows, no rows under row 0 and no title.
    EXPECT_EQ(screen->numberOfRowsInTopLevel(*screen->pickerView), 0);
    EXPECT_EQ(screen->numberOfRowsByTopLevel(*screen->pickerView, 0), 0);
    EXPECT_FALSE(screen->titleForTopLevel(*screen->pickerView, 0));
    // The Home list has no filter bar: nothing opens the base's pull-down menus.
    EXPECT_FALSE(screen->areaButton);
    EXPECT_FALSE(screen->transparentView);
}

TEST_F(HomeProudctBaseTableViewControllerTest, CodesFollowTheSelectionRule) {
    auto screen = launchHome();
    // Row 0 of each list carries code 0, like the all-districts row the screen builds for itself.
    screen->setDistrictArray({record<DistrictInfo>("0"), record<DistrictInfo>("410105"), record<DistrictInfo>("410103")});
    screen->setCategoryArray({record<CategoryInfo>("0"), record<CategoryInfo>("1"), record<CategoryInfo>("3")});

    struct Case {
        const char* what;
        int district, bizzone, category, sub;
        std::string districtCode, bizzoneCode, categoryCode, subCode;
    };
    // Read across the cases, index 0 gives an empty district and category 0, index -1 uses the
    // preset record, and a positive index reads that row. A zone or sub-category index without its
    // second-level list gives empty or 0, as does a zone with no district. For example, row 2
    // gives 410103 and category 3.
    const std::vector<Case> cases = {
        {"nothing chosen", 0, 0, 0, 0, "", "", "0", "0"},
        {"row 2 of each top list", 2, 0, 2, 0, "410103", "", "3", "0"},
        {"presets", -1, -1, -1, 0, "410199", "Z9", "3", "0"},
        {"a preset sub-category below all categories", 0, 0, 0, -1, "", "", "0", "65"},
        {"second levels without their lists", 1, 2, 1, 2, "410105", "", "1", "0"},
        {"a zone without a district", 0, 2, 0, 0, "", "", "0", "0"},
    };
    // These are the presets that the -1 indexes fall back to, and they stay set across every case.
    screen->setDistrict(record<DistrictInfo>("410199"));
    screen->setBizzone(record<BizzoneInfo>("Z9"));
    screen->setCategory(record<CategoryInfo>("3"));
    screen->setSubCategory(record<CategoryInfo>("65"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen->setDistrictSelectIndex(c.district);
        screen->setBizzoneSelectIndex(c.bizzone);
        screen->setCategorySelectIndex(c.category);
        screen->setSubCategorySelectIndex(c.sub);
        // Each parent's code is fed into its second-level lookup, so the zone and sub-category are
        // decided with the district and category chosen above.
        const std::string district = screen->getDistrictCode();
        const std::string category = screen->getCategory();
        EXPECT_EQ(district, c.districtCode);
        EXPECT_EQ(screen->getBizzoneCode(district), c.bizzoneCode);
        EXPECT_EQ(category, c.categoryCode);
        EXPECT_EQ(screen->getSubCategory(category), c.subCode);
    }
}

TEST_F(HomeProudctBaseTableViewControllerTest, TreeRefreshesRebuildTheChoicesAndKeepTheIndexes) {
    auto screen = launchHome();
    // Emptied so that the refreshes have to rebuild both lists from nothing.
    screen->setDistrictArray({});
    screen->setCategoryArray({});
    screen->setDistrictSelectIndex(1);
    NotificationCenter::defaultCenter().postNotificationName("district_update_success");
    NotificationCenter::defaultCenter().postNotificationName("category_update_success");
    ASSERT_FALSE(screen->districtArray().empty());
    EXPECT_EQ(screen->districtArray()[0]->name, "全部地区");
    ASSERT_FALSE(screen->categoryArray().empty());
    EXPECT_EQ(screen->categoryArray()[0]->name, "全部分类");
    // The index set before the refresh survives it.
    EXPECT_EQ(screen->districtSelectIndex(), 1);
}

TEST_F(HomeProudctBaseTableViewControllerTest, ItsOwnLoaderAsksForMerchantsWithTheChosenSort) {
    auto screen = launchHome();
    waitForListAnswer(1);
    struct Case {
        int sort;
        std::string order;
        std::string ascending;
    };
    // The sort index passes through as ordertype, and ascending is true for indexes 5 and 7 and
    // false for 6.
    for (const auto& c : std::vector<Case>{{5, "5", "true"}, {7, "7", "true"}, {6, "6", "false"}}) {
        SCOPED_TRACE(c.order);
        screen->setSortSelectIndex(c.sort);
        // Counted before the load so that the wait ends only on this load's own request.
        const size_t sent = server.requests("GetPartnerList").size();
        // The qualified call runs the base class's loader and bypasses any override in the Home
        // screen.
        screen->HomeProudctBaseTableViewController::loadDataForPage(1);
        ASSERT_TRUE(pumpUntil([&] { return server.requests("GetPartnerList").size() > sent; }));
        const Json parameters = *server.lastRequest("GetPartnerList")->reqJson;
        EXPECT_EQ(parameters["ordertype"], c.order);
        EXPECT_EQ(parameters["isasc"], c.ascending);
        // With nothing chosen, the district is empty and the category is 0, matching the first
        // case of the code-rule test.
        EXPECT_EQ(parameters["districtcode"], "");
        EXPECT_EQ(parameters["category"], "0");
        EXPECT_EQ(parameters["citycode"], "00122001");
        // Lets the answer finish before the next case counts requests.
        settle();
    }
}

}  // namespace
