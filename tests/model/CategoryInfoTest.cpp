/*
 * Tests that the category list parser builds a two-level tree: entries with parentid "0" become
 * top categories in listed order, and other entries join the top whose id matches their parentid,
 * wherever they appear.
 */
#include <gtest/gtest.h>

#include "model/CategoryInfo.h"

using namespace quorvi;
using platform::Json;

TEST(CategoryInfoTest, TreeOfTwoLevelsWithIcons) {
    // Entries whose parent is unknown (7) or null are dropped, so seven entries give three tops.
    const auto list = CategoryInfo::categoryListWithDic(Json::parse(R"({"info":[
        {"id":"11","name":"火锅","parentid":"1","ordernum":2},
        {"id":"1","name":"餐饮美食","parentid":"0","ordernum":1},
        {"id":"2","name":"生活服务","parentid":"0"},
        {"id":"99","name":"孤儿","parentid":"7"},
        {"id":"98","name":"无父","parentid":null},
        {"id":"12","name":"购物","parentid":"1"},
        {"id":"3","name":"其他","parentid":"0"}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    const auto& food = *(*list)[0];
    EXPECT_EQ(food.categoryId, "1");
    EXPECT_EQ(food.iconName, "ic_category_food");
    ASSERT_TRUE(food.categoryArray);
    ASSERT_EQ(food.categoryArray->size(), 2u) << "a sub-category listed before its top still joins it";
    EXPECT_EQ((*food.categoryArray)[0]->name, "火锅");
    EXPECT_EQ((*food.categoryArray)[0]->orderNumber, 2);
    // Icons follow the name rather than the level: 火锅 has none, 购物 gets ic_category_shop, and the
    // top 其他 also has none.
    EXPECT_EQ((*food.categoryArray)[0]->iconName, std::nullopt);
    EXPECT_EQ((*food.categoryArray)[1]->iconName, "ic_category_shop")
        << "sub-categories get the icon of their name";
    EXPECT_EQ((*list)[1]->iconName, "ic_category_live");
    // A top with no children has no array rather than an empty one.
    EXPECT_FALSE((*list)[1]->categoryArray);
    EXPECT_EQ((*list)[2]->iconName, std::nullopt);
}
