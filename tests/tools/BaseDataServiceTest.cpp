/*
 * Exercises the base-data endpoints the screens load first: the category and district trees
 * decoded into their model records, a district list for every listed city, the welcome picture
 * fetched from the address the answer gives, and the avatar upload, which takes only a JPEG for a
 * known customer. Each request carries the same device fields.
 */
#include <gtest/gtest.h>

#include <set>

#include "PlatformServerTest.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/ResponseState.h"
#include "model/WelcomeInfo.h"
#include "platform/ui/Image.h"
#include "service/Base64.h"
#include "service/AcceptedAnswer.h"

using namespace quorvi;
using platform::Json;

namespace {

using BaseDataServiceTest = PlatformServerTest;

TEST_F(BaseDataServiceTest, CategoryAndDistrictTreesBuildTheManagersRecords) {
    const Json device = {
        {"msisdn", ""}, {"imei", "x"}, {"ua", "iPhone"}, {"platform", "ios"}, {"source", "3"}};
    Json categoryAnswer = post("GetCategoryList", device);
    ASSERT_TRUE(AcceptedAnswer::isAccepted(categoryAnswer));
    auto categories = CategoryInfo::categoryListWithDic(categoryAnswer);
    ASSERT_TRUE(categories);
    ASSERT_EQ(categories->size(), 7u);
    // Subcategories are counted and their ids collected across all parents, so a preset id passes
    // whichever parent holds it.
    size_t subCategories = 0;
    std::set<std::string> subIds;
    for (const auto& category : *categories) {
        // A category without a subcategory array stops the test, naming that category.
        ASSERT_TRUE(category->categoryArray) << *category->name;
        subCategories += category->categoryArray->size();
        for (const auto& sub : *category->categoryArray) subIds.insert(*sub->categoryId);
    }
    EXPECT_EQ(subCategories, 23u);
    EXPECT_EQ(categories->front()->name, "餐饮美食");
    EXPECT_EQ(categories->front()->iconName, "ic_category_food");
    // Ids the screens preset: hot pot, KTV, cinema, hair salon, lodging.
    for (const char* id : {"9", "31", "33", "140", "65"}) EXPECT_TRUE(subIds.count(id)) << id;

    Json districtParameters = device;
    districtParameters["citycode"] = "00122001";
    Json districtAnswer = post("GetDistrictList", districtParameters);
    ASSERT_TRUE(AcceptedAnswer::isAccepted(districtAnswer));
    auto districts = DistrictInfo::districtListWithDic(districtAnswer);
    ASSERT_TRUE(districts);
    // Twelve districts for the city, holding 23 business zones between them.
    ASSERT_EQ(districts->size(), 12u);
    size_t zones = 0;
    for (const auto& district : *districts) {
        // The code asked for is "00122001", yet parents are compared as numbers, so leading zeros
        // don't matter and both read as 122001.
        EXPECT_EQ(intValueOfText(district->parentId.value_or("")), 122001);
        ASSERT_TRUE(district->bizzoneArray) << *district->name;
        zones += district->bizzoneArray->size();
    }
    EXPECT_EQ(zones, 23u);
    EXPECT_EQ((*districts)[3]->name, "金水区");
    EXPECT_EQ((*districts)[3]->bizzoneArray->size(), 4u);

    districtParameters["citycode"] = "00122005";  // a city not listed: empty, not refused
    auto none = DistrictInfo::districtListWithDic(post("GetDistrictList", districtParameters));
    // An unlisted city answers with a list that exists but is empty, which this null check tells
    // apart from a refusal.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// The address form picks a district of the chosen city: every listed city has some.
TEST_F(BaseDataServiceTest, EveryListedCityHasDistricts) {
    const Json device = {
        {"msisdn", ""}, {"imei", "x"}, {"ua", "iPhone"}, {"platform", "ios"}, {"source", "3"}};
    const Json cities = post("GetCityList", device);
    ASSERT_TRUE(AcceptedAnswer::isAccepted(cities));
    ASSERT_GE(cities["info"].size(), 10u);
    std::set<std::string> names;
    for (const Json& city : cities["info"]) {
        Json parameters = device;
        // Each city's code is posted exactly as the city list gives it.
        parameters["citycode"] = city["citycode"].get<std::string>();
        auto districts = DistrictInfo::districtListWithDic(post("GetDistrictList", parameters));
        ASSERT_TRUE(districts);
        EXPECT_FALSE(districts->empty()) << city["cityname"].get<std::string>();
        // Only the district names of city 122003, whose code the list gives without leading zeros,
        // are kept for the check below.
        if (city["citycode"] == "122003")
            for (const auto& district : *districts) names.insert(district->name.value_or(""));
    }
    EXPECT_TRUE(names.count("洛龙区"));
}

TEST_F(BaseDataServiceTest, WelcomePictureAddressIsServedAsAnImage) {
    // The width and height asked for are the pixel size the served picture must have: 320 by 480.
    Json answer = post("GetWelcome", {{"longitude", "113.665000"},
                                      {"latitude", "34.757000"},
                                      {"citycode", "00122001"},
                                      {"width", "320.000000"},
                                      {"height", "480.000000"},
                                      {"imei", "x"}});
    auto welcome = WelcomeInfo::welcomeInfoWithDic(answer);
    ASSERT_TRUE(welcome->imageUrl);
    // The picture must live on the img. host of the deployment's web domain.
    ASSERT_TRUE(
        welcome->imageUrl->starts_with("http://img." + std::string(deployment::kWebSiteDomain) + "/"));

    platform::HttpRequest get;
    get.method = "GET";
    get.url = *welcome->imageUrl;
    platform::HttpResponse picture = send(get);
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    // The body is decoded as an image, so a PNG content type over a broken body would still fail.
    auto image = platform::Image::fromData(std::vector<uint8_t>(picture.body.begin(), picture.body.end()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 320);
    EXPECT_EQ(image->pixelHeight(), 480);

    // A name holding an encoded parent-folder step is answered 404 instead of reaching outside the
    // welcome pictures.
    get.url = "http://img.quorvi.test/pictures/welcome/..%2Fetc.png";
    EXPECT_EQ(send(get).status, 404);
}

TEST_F(BaseDataServiceTest, TheAvatarUploadTakesJpegPicturesOnly) {
    // A real 64 by 48 JPEG at quality 0.5, base64 encoded, is the upload that must succeed.
    const auto jpeg = platform::jpegData(*platform::Image::filled({64, 48}, platform::Color::red()), 0.5);
    Json upload = {{"customerid", "10001"}, {"fileextension", "jpg"}, {"filetype", "2"}, {"thumbinfo", "5"},
                   {"files", *base64StringFromData(std::span<const std::uint8_t>(jpeg), 0)}};
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("UploadFile", upload))->success());
    Json notPicture = upload;
    // Other base64 text in place of the picture, and a customer id other than the seeded one, are
    // each refused.
    notPicture["files"] = "bm90IGEgcGljdHVyZQ==";
    Json stranger = upload;
    stranger["customerid"] = "1";
    for (const Json& refused : {notPicture, stranger})
        EXPECT_FALSE(ResponseState::responseStateWithDic(post("UploadFile", refused))->success());
}

}  // namespace
