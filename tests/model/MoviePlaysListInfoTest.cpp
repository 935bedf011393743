/*
 * Checks the film showings builder, which reads each film under "info". It fills its today and
 * tomorrow lists of PlayInfo from the "today" and "tomorrow" arrays and skips showings that are
 * not objects. PlayInfo turns every field into optional text. FilmProduct reads ticket products
 * only from the answer's top-level "product" list.
 */
#include <gtest/gtest.h>

#include "model/FilmProduct.h"
#include "model/MoviePlaysListInfo.h"
#include "model/PlayInfo.h"

using namespace quorvi;
using platform::Json;

TEST(MoviePlaysListInfoTest, SplitsShowingsIntoTodayAndTomorrow) {
    // Three films: one with both days and a stray "x" showing, one with only "today", and one
    // whose day values are a string and an object.
    const auto films = MoviePlaysListInfo::moviePlaysListWithDic(Json::parse(R"({"info": [{
        "cinemaid": "c1", "iconimg": "p.jpg", "moviename": "片", "movienum": "M1", "pid": "p", "productid": 5,
        "today": [{"playid": "t1", "starttime": "2014-05-01 19:00:00"}, "x", {"playid": "t2"}],
        "tomorrow": [{"playid": "m1"}]
    }, {"moviename": "只有今天", "today": [{"playid": "a"}]}, {"moviename": "坏的", "today": "x", "tomorrow": {}}]})"));
    ASSERT_TRUE(films);
    ASSERT_EQ(films->size(), 3u);

    const MoviePlaysListInfo& first = *(*films)[0];
    EXPECT_EQ(first.cinemaid, "c1");
    EXPECT_EQ(first.iconimg, "p.jpg");
    EXPECT_EQ(first.moviename, "片");
    EXPECT_EQ(first.movienum, "M1");
    EXPECT_EQ(first.pid, "p");
    // The number 5 is read as the text "5".
    EXPECT_EQ(first.productid, "5");
    // The "x" showing is skipped, so two of the three remain, in their original order.
    ASSERT_EQ(first.today.size(), 2u);
    EXPECT_EQ(first.today[0]->playid, "t1");
    EXPECT_EQ(first.today[0]->starttime, "2014-05-01 19:00:00");
    EXPECT_EQ(first.today[1]->playid, "t2");
    ASSERT_EQ(first.tomorrow.size(), 1u);
    EXPECT_EQ(first.tomorrow[0]->playid, "m1");

    ASSERT_EQ((*films)[1]->today.size(), 1u);
    EXPECT_TRUE((*films)[1]->tomorrow.empty());
    // Day values of the wrong type leave both lists empty, but the film itself is kept.
    EXPECT_TRUE((*films)[2]->today.empty());
    EXPECT_TRUE((*films)[2]->tomorrow.empty());

    // The day builders on their own tell a missing list from an empty one.
    EXPECT_FALSE(MoviePlaysListInfo::tomorrowPlayInfoWithDic(Json::parse(R"({"today": []})")));
    // An empty "today" array still gives a list, while a missing "tomorrow" gives none. The film
    // builder turns both cases into empty vectors, as the second film shows.
    EXPECT_TRUE(MoviePlaysListInfo::todayPlayInfoWithDic(Json::parse(R"({"today": []})")));
}

TEST(MoviePlaysListInfoTest, ReadsEveryFieldOfAShowing) {
    const char* const keys[] = {"allowbook",   "cineupdatetime",   "endtime",          "buypoint",
                                "buytelfee",   "hallid",           "hallname",         "lowestprice",
                                "marketprice", "moviedimensional", "movieformat",      "movielanguage",
                                "moviename",   "moviesize",        "moviesubtitle",    "playid",
                                "price",       "pricetype",        "seatavailablenum", "seattotalnum",
                                "starttime"};
    Json item = Json::object();
    // Each key gets the text "v-" plus its own name, so a field read from the wrong key shows up
    // as a mismatch.
    for (const char* key : keys) item[key] = std::string("v-") + key;
    // price is a number, to check that it comes out as its decimal text "35".
    item["price"] = 35;
    const auto play = PlayInfo::playInfoWithDic(item);
    ASSERT_TRUE(play);
    // The values must follow the keys array index for index for the loop below to compare them
    // correctly.
    const std::optional<std::string> values[] = {
        play->allowbook,   play->cineupdatetime,   play->endtime,          play->buypoint,
        play->buytelfee,   play->hallid,           play->hallname,         play->lowestprice,
        play->marketprice, play->moviedimensional, play->movieformat,      play->movielanguage,
        play->moviename,   play->moviesize,        play->moviesubtitle,    play->playid,
        play->price,       play->pricetype,        play->seatavailablenum, play->seattotalnum,
        play->starttime};
    for (size_t i = 0; i < std::size(keys); ++i) {
        const std::string expected = std::string(keys[i]) == "price" ? "35" : std::string("v-") + keys[i];
        EXPECT_EQ(values[i], expected) << keys[i];
    }
    // Input that is not an object gives no showing.
    EXPECT_FALSE(PlayInfo::playInfoWithDic(Json(1)));
}

TEST(FilmProductTest, TicketProductsComeFromTheTopLevelProductList) {
    // The "product" inside "info" is never read; only the top-level list counts, and its "x" item
    // is skipped.
    const auto products = FilmProduct::filmProductListWithDic(Json::parse(R"({
        "info": {"partnerid": "1", "product": [{"productid": "wrong place"}]},
        "product": [{"allowpointbuy": 1, "imageurl": "i.jpg", "onlineprice": 29.9, "point": "300",
                     "primeprice": "80", "productid": 4521, "productname": "双人票", "producttype": "2",
                     "summary": "s"}, "x"]
    })"));
    ASSERT_TRUE(products);
    ASSERT_EQ(products->size(), 1u);
    const FilmProduct& product = *products->front();
    EXPECT_EQ(product.allowpointbuy, "1");
    EXPECT_EQ(product.imageurl, "i.jpg");
    // The number 29.9 is read as the text "29.9", and the number 4521 as "4521".
    EXPECT_EQ(product.onlineprice, "29.9");
    EXPECT_EQ(product.point, "300");
    EXPECT_EQ(product.primeprice, "80");
    EXPECT_EQ(product.productid, "4521");
    EXPECT_EQ(product.productname, "双人票");
    EXPECT_EQ(product.producttype, "2");
    EXPECT_EQ(product.summary, "s");

    // With products only under "info" there is no list, and a top-level "product" that is an
    // object gives none either.
    EXPECT_FALSE(
        FilmProduct::filmProductListWithDic(Json::parse(R"({"info": {"product": [{"productid": 1}]}})")));
    EXPECT_FALSE(FilmProduct::filmProductListWithDic(Json::parse(R"({"product": {"productid": 1}})")));
}
