/*
 * Checks how HairManLikeRequest turns a stylist's like mark into request parameters, and the exact
 * parameter sets it builds for a like and for a comment. The first test builds a stylist from a
 * server answer whose employeeprivatephoto.islike becomes isFavoured. It then checks that isLiked,
 * likeParameters, flipped and likeFor agree on that mark. The second test compares whole parameter
 * objects.
 */
#include <gtest/gtest.h>

#include <optional>

#include "model/ReserveHairManListInfo.h"
#include "platform/foundation/Json.h"
#include "shell/HairManLikeRequest.h"

using namespace platform;
using namespace quorvi;

namespace {

using Like = HairManLikeRequest::Like;

TEST(HairManLikeRequestTest, TheAnswersMarkDecidesWhetherTheNextPressLikesOrTakesBack) {
    struct Case {
        std::optional<int> islike;  // none: the answer leaves the key out
        bool liked;
        const char* addtype;
        int afterAcceptedLike;
    };
    // An absent or zero mark expects "not liked", addtype "0" and a flipped value of 1. Marks of
    // 1, 2 and -1 all count as liked and expect addtype "1" and a flipped value of 0.
    for (const Case& c : {Case{std::nullopt, false, "0", 1}, Case{0, false, "0", 1}, Case{1, true, "1", 0},
                          Case{2, true, "1", 0}, Case{-1, true, "1", 0}}) {
        // -100 is not one of the marks tested, so in failure output it labels the case where the
        // key is absent.
        SCOPED_TRACE(c.islike.value_or(-100));
        Json answer = {{"realname", "Tony"},
                       {"customerid", 20101},
                       {"partnerid", "1019"},
                       {"employeeprivatephoto", {{"likednum", 3}, {"photoid", "p7"}}}};
        // The key is written only when the case has a mark, so the nullopt case tests an answer
        // without islike.
        if (c.islike) answer["employeeprivatephoto"]["islike"] = *c.islike;
        auto stylist = ReserveHairManListInfo::initWithDic(answer);
        ASSERT_TRUE(stylist);
        EXPECT_EQ(HairManLikeRequest::isLiked(stylist->isFavoured), c.liked);
        const Json sent = HairManLikeRequest::likeParameters(*stylist);
        EXPECT_EQ(sent["addtype"], c.addtype);
        // The numeric customerid 20101 from the answer is expected back as the string "20101", and
        // the photo id is taken from the nested employeeprivatephoto object.
        EXPECT_EQ(sent["partnercustomerid"], "20101");
        EXPECT_EQ(sent["photoid"], "p7");
        const int after = HairManLikeRequest::flipped(stylist->isFavoured);
        EXPECT_EQ(after, c.afterAcceptedLike);
        // The press after an accepted one asks the other way round.
        EXPECT_NE(HairManLikeRequest::likeFor(after), HairManLikeRequest::likeFor(stylist->isFavoured));
    }
}

TEST(HairManLikeRequestTest, ALikeAndACommentSendTheStylistAndTheirKind) {
    // Every field is sent as a string, and an empty photo id is sent as it is. A like carries
    // iscomment "2", and Like::Add gives addtype "0".
    const Json like = HairManLikeRequest::likeParameters("20101", "", Like::Add);
    EXPECT_EQ(like, (Json{{"customerid", "0"},
                          {"partnercustomerid", "20101"},
                          {"photoid", ""},
                          {"liketype", "1"},
                          {"addtype", "0"},
                          {"iscomment", "2"}}));
    // Like::TakeBack differs from Like::Add only in addtype, which becomes "1".
    EXPECT_EQ(HairManLikeRequest::likeParameters("20101", "p7", Like::TakeBack)["addtype"], "1");
    // A comment is expected to send the like-with-add fields, with iscomment "1" plus the comment
    // text and customer name.
    const Json comment = HairManLikeRequest::commentParameters("20101", "p7", "剪得很好看", "小王");
    EXPECT_EQ(comment, (Json{{"customerid", "0"},
                             {"partnercustomerid", "20101"},
                             {"photoid", "p7"},
                             {"liketype", "1"},
                             {"addtype", "0"},
                             {"iscomment", "1"},
                             {"comment", "剪得很好看"},
                             {"customername", "小王"}}));
}

}  // namespace
