/*
 * Tests that the district list parser reads districts from districtinfo and puts each zone from
 * bizzoneinfo under the district whose code equals the zone's parentid.
 */
#include <gtest/gtest.h>

#include "model/DistrictInfo.h"

using namespace quorvi;
using platform::Json;

TEST(DistrictInfoTest, ZonesAreGroupedUnderTheirDistricts) {
    const auto list = DistrictInfo::districtListWithDic(Json::parse(R"({
        "districtinfo":[{"code":"01","name":"金水区","ordernum":1,"parentid":"410100"},
                        {"code":"02","name":"中原区"}, 5,
                        {"code":"03","name":"二七区"}],
        "bizzoneinfo":[{"code":"z1","name":"花园路","parentid":"01","BaiduLatitude":"34.8","BaiduLongitude":113.7,
                        "Radius":"500","ordernum":3},
                       {"code":"z9","name":"无主","parentid":null},
                       {"code":"z2","name":"经三路","parentid":"01"},
                       {"code":"z3","name":"碧沙岗","parentid":"02"},
                       {"code":"z4","name":"别处","parentid":"99"}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    const auto& jinshui = *(*list)[0];
    EXPECT_EQ(jinshui.name, "金水区");
    EXPECT_EQ(jinshui.orderNumber, 1);
    EXPECT_EQ(jinshui.parentId, "410100");
    ASSERT_TRUE(jinshui.bizzoneArray);
    ASSERT_EQ(jinshui.bizzoneArray->size(), 2u);
    const auto& huayuan = *(*jinshui.bizzoneArray)[0];
    EXPECT_EQ(huayuan.code, "z1");
    EXPECT_DOUBLE_EQ(huayuan.latitude, 34.8);
    EXPECT_DOUBLE_EQ(huayuan.longitude, 113.7);
    EXPECT_EQ(huayuan.radius, 500);
    EXPECT_EQ(huayuan.orderNumber, 3);
    EXPECT_EQ((*jinshui.bizzoneArray)[1]->code, "z2");
    ASSERT_TRUE((*list)[1]->bizzoneArray);
    EXPECT_EQ((*list)[1]->bizzoneArray->size(), 1u);
    EXPECT_FALSE((*list)[2]->bizzoneArray) << "a district no zone names has no list";
}

TEST(DistrictInfoTest, WithoutZoneListEveryDistrictHasNoZones) {
    // A missing, null, string or object bizzoneinfo still yields every district, none of them with
    // zones.
    for (const char* zones :
         {"", R"(,"bizzoneinfo":null)", R"(,"bizzoneinfo":"x")", R"(,"bizzoneinfo":{})"}) {
        const auto list = DistrictInfo::districtListWithDic(
            Json::parse(std::string(R"({"districtinfo":[{"code":"01"},{"code":"02"}])") + zones + "}"));
        ASSERT_TRUE(list) << zones;
        ASSERT_EQ(list->size(), 2u);
        for (const auto& district : *list) EXPECT_FALSE(district->bizzoneArray) << zones;
    }
    // Without districtinfo there is no list at all, even when info holds districts.
    EXPECT_FALSE(DistrictInfo::districtListWithDic(Json::parse(R"({"info":[{"code":"01"}]})")));
}
