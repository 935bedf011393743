/*
 * Checks the cinema readers. moviesPartnerWithDic keeps PartnerScore as raw Json, turns the other
 * fields, numbers included, into optional text, and does not read iconurl or phone. Null values
 * read as absent, and the list builder drops null items. MoviesNearbyPartnerListInfo reads a
 * film's cinemas the same way and skips items that are not objects.
 */
#include <gtest/gtest.h>

#include "model/MoviesNearbyPartnerListInfo.h"
#include "model/MoviesPartnerList.h"

using namespace quorvi;
using platform::Json;

TEST(MoviesPartnerListTest, ReadsACinema) {
    const auto cinema = MoviesPartnerList::moviesPartnerWithDic(Json::parse(R"({
        "PartnerScore": {"goodcommentnum": 90, "commentnum": 12}, "partnername": "影城", "distance": 350,
        "partnerid": 1001, "grouppurchase": "1", "grouppurchaseid": "g1", "address": "某路1号",
        "districtcode": "410102", "pointbuy": "200", "seatselect": 1, "minpointvalue": "0",
        "minproductprice": "29.9", "iconurl": "not read", "phone": "not read"
    })"));
    ASSERT_TRUE(cinema);
    // The score object is kept as sent, with its inner numbers untouched.
    EXPECT_EQ(cinema->PartnerScore, Json::parse(R"({"goodcommentnum": 90, "commentnum": 12})"));
    EXPECT_EQ(cinema->partnername, "影城");
    // The number 350 is read as the text "350"; partnerid 1001 becomes "1001" the same way.
    EXPECT_EQ(cinema->distance, "350");
    EXPECT_EQ(cinema->partnerid, "1001");
    EXPECT_EQ(cinema->grouppurchase, "1");
    EXPECT_EQ(cinema->grouppurchaseid, "g1");
    EXPECT_EQ(cinema->address, "某路1号");
    EXPECT_EQ(cinema->districtcode, "410102");
    EXPECT_EQ(cinema->pointbuy, "200");
    EXPECT_EQ(cinema->seatselect, "1");
    EXPECT_EQ(cinema->minpointvalue, "0");
    EXPECT_EQ(cinema->minproductprice, "29.9");
    // Only the cinema screens' hand-made records fill these.
    EXPECT_FALSE(cinema->iconurl);
    EXPECT_FALSE(cinema->phone);
    // An array is not read as a cinema.
    EXPECT_FALSE(MoviesPartnerList::moviesPartnerWithDic(Json::array()));
}

TEST(MoviesPartnerListTest, NullsReadAsNothingUnderEveryKey) {
    Json item = Json::object();
    for (const char* key :
         {"PartnerScore", "partnername", "distance", "partnerid", "grouppurchase", "grouppurchaseid",
          "address", "districtcode", "pointbuy", "seatselect", "minpointvalue", "minproductprice"}) {
        // Every key the reader uses is set to null.
        item[key] = nullptr;
    }
    const auto cinema = MoviesPartnerList::moviesPartnerWithDic(item);
    ASSERT_TRUE(cinema);
    // A null PartnerScore stays null Json, while each null text field reads as an empty optional.
    EXPECT_TRUE(cinema->PartnerScore.is_null());
    EXPECT_FALSE(cinema->partnername);
    EXPECT_FALSE(cinema->address);
    EXPECT_FALSE(cinema->districtcode);
    EXPECT_FALSE(cinema->seatselect);
    EXPECT_FALSE(cinema->minproductprice);

    const auto list = MoviesPartnerList::moviesPartnerListWithDic(
        Json::parse(R"({"info": [{"address": null, "partnerid": "1"}, null, {"partnerid": "2"}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_FALSE((*list)[0]->address);
    EXPECT_EQ((*list)[1]->partnerid, "2");
}

TEST(MoviesNearbyPartnerListInfoTest, ReadsTheCinemasOfAFilm) {
    // The number 45.5 is read as the text "45.5", and the empty array item is skipped.
    const auto cinemas = MoviesNearbyPartnerListInfo::moviesNearbyPartnerListWithDic(Json::parse(R"({"info": [
        {"avgprice": 45.5, "commentnum": "10", "distance": "1200", "goodcommentnum": 80, "iconurl": "c.png",
         "partnerid": "77", "partnername": "影院", "seatselect": "1", "pointbuy": "300",
         "minproductprice": "35", "minpointvalue": "250", "grouppurchaseid": "9", "grouppurchase": "0"},
        []
    ]})"));
    ASSERT_TRUE(cinemas);
    ASSERT_EQ(cinemas->size(), 1u);
    const MoviesNearbyPartnerListInfo& cinema = *cinemas->front();
    EXPECT_EQ(cinema.avgprice, "45.5");
    EXPECT_EQ(cinema.commentnum, "10");
    EXPECT_EQ(cinema.distance, "1200");
    EXPECT_EQ(cinema.goodcommentnum, "80");
    EXPECT_EQ(cinema.iconurl, "c.png");
    EXPECT_EQ(cinema.partnerid, "77");
    EXPECT_EQ(cinema.partnername, "影院");
    EXPECT_EQ(cinema.seatselect, "1");
    EXPECT_EQ(cinema.pointbuy, "300");
    EXPECT_EQ(cinema.minproductprice, "35");
    EXPECT_EQ(cinema.minpointvalue, "250");
    EXPECT_EQ(cinema.grouppurchaseid, "9");
    EXPECT_EQ(cinema.grouppurchase, "0");
    // A number under "info" gives no list.
    EXPECT_FALSE(MoviesNearbyPartnerListInfo::moviesNearbyPartnerListWithDic(Json::parse(R"({"info": 1})")));
}
