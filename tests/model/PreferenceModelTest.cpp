/*
 * Checks that PreferenceModel builds its menu table on the first moreInfo call and then returns
 * the same one. It also checks that CategoryModel holds its contents only weakly.
 */
#include <gtest/gtest.h>

#include "model/CategoryModel.h"
#include "model/PreferenceModel.h"

using namespace quorvi;
using platform::Json;

TEST(PreferenceModelTest, TableIsBuiltOnceOnFirstRead) {
    PreferenceModel model;
    // Four sections of 2, 4, 5 and 0 items. Each item pairs an icon file with a label, and the
    // customer service label adds the phone after two spaces.
    const auto table = model.moreInfo();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 4u);
    EXPECT_EQ((*table)[0].size(), 2u);
    EXPECT_EQ((*table)[1].size(), 4u);
    EXPECT_EQ((*table)[2].size(), 5u);
    EXPECT_EQ((*table)[3].size(), 0u);
    EXPECT_EQ((*table)[0][0], (PreferenceModel::Item{"account_ic_shaoyishao.png", "扫一扫"}));
    EXPECT_EQ((*table)[1][3], (PreferenceModel::Item{"account_ic_share_sina.png", "分享到新浪微博"}));
    EXPECT_EQ((*table)[2][4][0], "account_ic_kefu.png");
    EXPECT_EQ((*table)[2][4][1], std::string("客服  ") + PreferenceModel::kCustomerServicePhone);
    EXPECT_EQ(model.moreInfo(), table) << "the very same table";

    // Clearing the table makes the next read build a new one equal to the first, while a table set
    // from outside is returned as it is.
    model.setMoreInfo(nullptr);
    const auto rebuilt = model.moreInfo();
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, table);
    EXPECT_EQ(*rebuilt, *table);

    auto own = std::make_shared<PreferenceModel::Table>();
    model.setMoreInfo(own);
    EXPECT_EQ(model.moreInfo(), own);
}

TEST(CategoryModelTest, ContentsDoNotOutliveTheirOwner) {
    CategoryModel model;
    auto contents = std::make_shared<Json>(Json{{"name", "美食"}});
    // contents is a weak pointer: once the last shared owner resets, lock gives null.
    model.contents = contents;
    EXPECT_EQ(model.contents.lock(), contents);
    contents.reset();
    EXPECT_FALSE(model.contents.lock());
}
