/*
 * Tests two parsers. The address list parser copies each object under info, turning a numeric
 * addressid into text and a string status into an integer. The comment photo parser reads the
 * upload answer from the top level of the document rather than from info.
 */
#include <gtest/gtest.h>

#include "model/AddressInfo.h"
#include "model/CommentPhotoInfo.h"

using namespace quorvi;
using platform::Json;

TEST(AddressInfoTest, ReadsTheAddresses) {
    const auto addresses = AddressInfo::addressInfoArray(Json::parse(R"({"info": [
        {"addressid": 15, "customerid": "3001", "buytel": "13800000000", "buyname": "张三", "zipcode": "450000",
         "sendaddr": "某路1号", "status": "2", "provincecode": "41", "citycode": "4101", "districtcode": "410102"},
        "x",
        {"buyname": null}
    ]})"));
    ASSERT_EQ(addresses.size(), 2u);
    const AddressInfo& address = *addresses[0];
    EXPECT_EQ(address.addressid, "15");
    EXPECT_EQ(address.customerid, "3001");
    EXPECT_EQ(address.telNum, "13800000000");
    EXPECT_EQ(address.consigneeName, "张三");
    EXPECT_EQ(address.zipcode, "450000");
    EXPECT_EQ(address.addressDetail, "某路1号");
    EXPECT_EQ(address.status, 2);
    EXPECT_EQ(address.provincecode, "41");
    EXPECT_EQ(address.cityCode, "4101");
    EXPECT_EQ(address.districtcode, "410102");
    // A null buyname stays empty and a missing status reads as 0.
    EXPECT_FALSE(addresses[1]->consigneeName);
    EXPECT_EQ(addresses[1]->status, 0);

    // This parser returns a plain vector, so every answer without a usable info array (missing,
    // empty, null or a string) must give an empty one.
    for (const char* answer :
         {R"({"result": 1})", R"({"info": []})", R"({"info": null})", R"({"info": "x"})"}) {
        EXPECT_TRUE(AddressInfo::addressInfoArray(Json::parse(answer)).empty()) << answer;
    }
}

TEST(CommentPhotoInfoTest, ReadsTheUploadAnswerTopLevel) {
    const auto photo = CommentPhotoInfo::commentPhotoInfoWith(
        Json::parse(R"({"result": 1, "notice": "", "photoid": 5566, "photourl": "http://img/5566.jpg"})"));
    ASSERT_TRUE(photo);
    // The numeric photoid 5566 comes back as the string "5566".
    EXPECT_EQ(photo->photoid, "5566");
    EXPECT_EQ(photo->photourl, "http://img/5566.jpg");

    const auto noId =
        CommentPhotoInfo::commentPhotoInfoWith(Json::parse(R"({"result": 1, "photourl": "u"})"));
    ASSERT_TRUE(noId);
    EXPECT_FALSE(noId->photoid);
    // A document lacking only photoid still gives an object, but a null document gives none.
    EXPECT_FALSE(CommentPhotoInfo::commentPhotoInfoWith(Json()));
}
