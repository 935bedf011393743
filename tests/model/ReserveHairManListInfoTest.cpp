/*
 * Covers how ReserveHairManListInfo reads stylists from a service answer: hairManArray walks the
 * "info" array, initWithDic fills one stylist from an item and its nested "employeeprivatephoto"
 * object, and the hairStyleProducts helpers collect work-picture URLs. The tests fix which keys
 * come from the item and which from the nested object, how counts become decimal texts, and what
 * is skipped or left empty when items or arrays are missing or malformed.
 */
#include <gtest/gtest.h>

#include "model/ReserveHairManCommentInfo.h"
#include "model/ReserveHairManListInfo.h"

using namespace quorvi;
using platform::Json;

TEST(ReserveHairManListInfoTest, ReadsAStylistFromTheItemAndItsPhotoObject) {
    // The "dps" comments array mixes objects with a bare string; only the two objects become
    // comments, and the second needs only a "username".
    const auto stylists = ReserveHairManListInfo::hairManArray(Json::parse(R"({"info": [{
        "realname": "小王", "customerid": "5012", "partnerid": 301,
        "employeeprivatephoto": {"likednum": 12, "subscribenum": "7", "positionname": "总监",
                                 "commentnum": "abc", "photourl": "p.jpg", "photoid": 88, "islike": "1",
                                 "description": "擅长短发", "customerid": "c-5012"},
        "employeejobphotos": [{"photourl": "w1.jpg"}, {"photourl": "w2.jpg"}],
        "dps": [{"useurl": "u.png", "username": "顾客", "addtime": "2014-05-01", "description": "好"},
                "text between",
                {"username": "另一位"}]
    }]})"));
    ASSERT_TRUE(stylists);
    ASSERT_EQ(stylists->size(), 1u);
    const ReserveHairManListInfo& stylist = *stylists->front();
    EXPECT_EQ(stylist.hairManName, "小王");
    // productId reads the item's text "5012" as an int, while partnerId turns the number 301 into
    // text.
    EXPECT_EQ(stylist.productId, 5012);
    EXPECT_EQ(stylist.partnerId, "301");
    EXPECT_EQ(stylist.likedNum, "12");
    EXPECT_EQ(stylist.reserverdNum, "7");
    EXPECT_EQ(stylist.positionName, "总监");
    EXPECT_EQ(stylist.commentNum, "0") << "a count that is no number reads 0";
    EXPECT_EQ(stylist.iconURLstr, "p.jpg");
    EXPECT_EQ(stylist.photoid, "88");
    // isFavoured reads "islike" as an int even when it is sent as the text "1".
    EXPECT_EQ(stylist.isFavoured, 1);
    EXPECT_EQ(stylist.detail, "擅长短发");
    EXPECT_EQ(stylist.partnercustomerid, "c-5012");
    // hairStyleroductArray keeps the "employeejobphotos" JSON as sent instead of extracting its
    // URLs.
    EXPECT_EQ(stylist.hairStyleroductArray,
              Json::parse(R"([{"photourl": "w1.jpg"}, {"photourl": "w2.jpg"}])"));
    ASSERT_EQ(stylist.commentArray.size(), 2u);
    EXPECT_EQ(stylist.commentArray[0]->iconUrl, "u.png");
    EXPECT_EQ(stylist.commentArray[0]->name, "顾客");
    EXPECT_EQ(stylist.commentArray[0]->addTime, "2014-05-01");
    EXPECT_EQ(stylist.commentArray[0]->content, "好");
    EXPECT_EQ(stylist.commentArray[1]->name, "另一位");
    // cell_row and isSelected start at 0; nothing in the answer sets them.
    EXPECT_EQ(stylist.cell_row, 0);
    EXPECT_EQ(stylist.isSelected, 0);
}

TEST(ReserveHairManListInfoTest, CountsAreDecimalTextsOfTheirIntReading) {
    struct Case {
        Json value;
        const char* text;
    };
    // Cases: a number, a numeric text, a fraction truncated (12.7 gives "12"), a text read as its
    // leading number (" 5x" gives "5"), and both a non-number text and null giving "0".
    const Case cases[] = {{12, "12"}, {"12", "12"}, {12.7, "12"}, {" 5x", "5"}, {"abc", "0"}, {Json(), "0"}};
    for (const Case& c : cases) {
        const auto stylist = ReserveHairManListInfo::initWithDic(
            {{"employeeprivatephoto",
              {{"likednum", c.value}, {"commentnum", c.value}, {"subscribenum", c.value}}}});
        ASSERT_TRUE(stylist);
        EXPECT_EQ(stylist->likedNum, c.text) << c.value.dump();
        EXPECT_EQ(stylist->commentNum, c.text) << c.value.dump();
        EXPECT_EQ(stylist->reserverdNum, c.text) << c.value.dump();
    }
}

TEST(ReserveHairManListInfoTest, WithoutPhotoObjectTheItemFieldsStillCount) {
    // A photo object that is missing, a string or an array counts as absent: the item fields still
    // fill, counts read "0", the photo texts stay unset and no comments are made.
    for (const char* item :
         {R"({"realname": "小李", "customerid": 9, "partnerid": "3"})",
          R"({"realname": "小李", "customerid": 9, "partnerid": "3", "employeeprivatephoto": "x"})",
          R"({"realname": "小李", "customerid": 9, "partnerid": "3", "employeeprivatephoto": []})"}) {
        const auto stylist = ReserveHairManListInfo::initWithDic(Json::parse(item));
        ASSERT_TRUE(stylist) << item;
        EXPECT_EQ(stylist->hairManName, "小李");
        EXPECT_EQ(stylist->productId, 9);
        EXPECT_EQ(stylist->partnerId, "3");
        EXPECT_EQ(stylist->likedNum, "0");
        EXPECT_EQ(stylist->commentNum, "0");
        EXPECT_EQ(stylist->reserverdNum, "0");
        EXPECT_EQ(stylist->isFavoured, 0);
        // These fields stay unset rather than empty when the photo object gives nothing.
        EXPECT_FALSE(stylist->positionName);
        EXPECT_FALSE(stylist->iconURLstr);
        EXPECT_FALSE(stylist->photoid);
        EXPECT_FALSE(stylist->detail);
        EXPECT_FALSE(stylist->partnercustomerid) << "the item's customer id is not taken for it";
        EXPECT_TRUE(stylist->commentArray.empty());
    }
    // Nor the nested one for the item's.
    const auto nestedOnly =
        ReserveHairManListInfo::initWithDic(Json::parse(R"({"employeeprivatephoto": {"customerid": "77"}})"));
    // productId is read only from the item's own "customerid", which this item lacks.
    EXPECT_EQ(nestedOnly->productId, 0);
    EXPECT_EQ(nestedOnly->partnercustomerid, "77");
}

TEST(ReserveHairManListInfoTest, WorkPicturesFormOneFlatList) {
    const Json answer = Json::parse(R"({"info": [
        {"employeejobphotos": [{"photourl": "a1"}, {"photourl": "a2"}]},
        "not a stylist",
        {"employeejobphotos": [{"title": "no picture"}, {"photourl": "b1"}, "x"]},
        {"employeejobphotos": "none"}
    ]})");
    // URLs are joined across all stylists in order, skipping a non-object stylist, a photo entry
    // without "photourl", a non-object photo entry and a non-array "employeejobphotos".
    EXPECT_EQ(ReserveHairManListInfo::hairStyleProductsArray(answer),
              (std::vector<std::string>{"a1", "a2", "b1"}));
    // A non-array "info" gives no list at all rather than an empty one, and so does an answer
    // without "info".
    EXPECT_FALSE(ReserveHairManListInfo::hairStyleProductsArray(Json::parse(R"({"info": {}})")));
    EXPECT_FALSE(ReserveHairManListInfo::hairManArray(Json::parse(R"({"result": 1})")));

    // hairStyleProductsWithArray reads one photo array: a null "photourl" is dropped, and a null
    // array gives an empty vector rather than nothing.
    EXPECT_EQ(ReserveHairManListInfo::hairStyleProductsWithArray(
                  Json::parse(R"([{"photourl": "w1"}, {"photourl": null}, {"photourl": "w2"}])")),
              (std::vector<std::string>{"w1", "w2"}));
    EXPECT_TRUE(ReserveHairManListInfo::hairStyleProductsWithArray(Json()).empty());
}
