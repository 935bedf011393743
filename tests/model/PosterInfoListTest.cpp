/*
 * Checks PosterInfoList, which reads a film list from an "info" array, and MovieDetailInfo, which
 * reads one film from an "info" object. Poster fields are all kept as text, so numbers such as
 * "grademark" 8.5 and "moviesid" 17 become "8.5" and "17". Entries that are not objects are
 * skipped. A detail answer needs "info" to be an object, and keys at its top level are not read.
 */
#include <gtest/gtest.h>

#include "model/MovieDetailInfo.h"
#include "model/PosterInfoList.h"

using namespace quorvi;
using platform::Json;

TEST(PosterInfoListTest, ReadsFilmsInOrderSkippingNonObjects) {
    // The two non-object entries between the films are dropped, and a null "director" leaves that
    // field empty.
    const auto films = PosterInfoList::posterArrayListWithDic(Json::parse(R"({"info": [
        {"area": "中国", "content": "c", "dimensional": "3D", "director": "某导演", "grademark": 8.5,
         "movienum": "M001", "movieseffect": "e", "moviesid": 17, "moviesimg": "p.jpg", "moviesname": "片一",
         "moviestype": "剧情", "timelength": "120分钟", "performdate": "2014-05-01 00:00:00", "cinemaexist": "1"},
        "between", 3,
        {"moviesname": "片二", "director": null}
    ]})"));
    ASSERT_TRUE(films);
    ASSERT_EQ(films->size(), 2u);
    const PosterInfoList& first = *(*films)[0];
    EXPECT_EQ(first.area, "中国");
    EXPECT_EQ(first.content, "c");
    EXPECT_EQ(first.dimensional, "3D");
    EXPECT_EQ(first.director, "某导演");
    EXPECT_EQ(first.grademark, "8.5");
    EXPECT_EQ(first.movienum, "M001");
    EXPECT_EQ(first.movieseffect, "e");
    EXPECT_EQ(first.moviesid, "17");
    EXPECT_EQ(first.moviesimg, "p.jpg");
    EXPECT_EQ(first.moviesname, "片一");
    EXPECT_EQ(first.moviestype, "剧情");
    EXPECT_EQ(first.timelength, "120分钟");
    EXPECT_EQ(first.performdate, "2014-05-01 00:00:00");
    EXPECT_EQ(first.cinemaexist, "1");
    EXPECT_EQ((*films)[1]->moviesname, "片二");
    EXPECT_FALSE((*films)[1]->director);

    // "info" must be an array: an object, a string or a missing key gives nothing, as does a film
    // that is not an object.
    for (const char* noList : {R"({"info": {"moviesname": "x"}})", R"({"info": "x"})", R"({})"}) {
        EXPECT_FALSE(PosterInfoList::posterArrayListWithDic(Json::parse(noList))) << noList;
    }
    EXPECT_FALSE(PosterInfoList::posterInfoWithDic(Json("x")));
}

TEST(MovieDetailInfoTest, ReadsTheDetailFromInfo) {
    const auto detail = MovieDetailInfo::movieDetailInfoWithDic(Json::parse(R"({"result": 1, "info": {
        "area": "美国", "detailcontent": "简介", "carousel": [{"url": "a.jpg"}, {"url": "b.jpg"}],
        "dimensional": "2D", "director": "d", "movienum": "M9", "moviesid": "9", "moviesname": "n",
        "moviestype": "t", "performdate": "2014-05-01", "timelength": "90"
    }})"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->area, "美国");
    EXPECT_EQ(detail->detailcontent, "简介");
    EXPECT_EQ(detail->carousel, Json::parse(R"([{"url": "a.jpg"}, {"url": "b.jpg"}])"));
    EXPECT_EQ(detail->dimensional, "2D");
    EXPECT_EQ(detail->director, "d");
    EXPECT_EQ(detail->movienum, "M9");
    EXPECT_EQ(detail->moviesid, "9");
    EXPECT_EQ(detail->moviesname, "n");
    EXPECT_EQ(detail->moviestype, "t");
    EXPECT_EQ(detail->performdate, "2014-05-01");
    EXPECT_EQ(detail->timelength, "90");

    // A null "carousel" becomes an empty JSON array rather than null.
    const auto noStills =
        MovieDetailInfo::movieDetailInfoWithDic(Json::parse(R"({"info": {"carousel": null}})"));
    ASSERT_TRUE(noStills);
    EXPECT_EQ(noStills->carousel, Json::array());

    // An array under "info", fields only at the top level, a top-level array and a text "info" all
    // give nothing.
    for (const char* noDetail :
         {R"({"info": [{"area": "x"}]})", R"({"area": "x"})", R"([])", R"({"info": "x"})"}) {
        EXPECT_FALSE(MovieDetailInfo::movieDetailInfoWithDic(Json::parse(noDetail))) << noDetail;
    }
}
