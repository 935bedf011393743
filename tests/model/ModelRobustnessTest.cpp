// Every list and detail builder meets answers of the wrong shape: wrong types at
// every key, nulls, empty and huge lists, deep nesting. None may throw, and what
// they give must still be usable by the screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "model/AddressInfo.h"
#include "model/FilmProduct.h"
#include "model/HairManModel.h"
#include "model/HomeVCModel.h"
#include "model/LikedHairManListInfo.h"
#include "model/Message.h"
#include "model/MovieDetailInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/OrderInfo.h"
#include "model/ProductModel.h"
#include "model/ProvinceAndCityInfo.h"
#include "model/ReserveDetailInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveListInfo.h"
#include "model/SimpleOrder.h"

using namespace quorvi;
using platform::Json;

namespace {

// Every key the builders read, the nested ones included.
const char* const kKeys[] = {
    "info",
    "product",
    "today",
    "tomorrow",
    "coupon",
    "partners",
    "orderlist",
    "dps",
    "score_name",
    "employeejobphotos",
    "employeeprivatephoto",
    "ordermovieinfos",
    "carousel",
    "PartnerScore",
    "partnerproductlist",
    "hasMore",
    "hasmore",
    "result",
    "notice",
    "imageurl",
    "productid",
    "productname",
    "ordertime",
    "couponcode",
    "enddate",
    "status",
    "seatselect",
    "producttype",
    "orderid",
    "count",
    "couponvalue",
    "isonlinpay",
    "sellingprice",
    "ispointbuy",
    "point",
    "isphonefeepay",
    "phonefee",
    "addtime",
    "couponstatus",
    "lastusetime",
    "validendtime",
    "surplusnum",
    "forminfo",
    "tradeno",
    "totalfee",
    "begindate",
    "latestusetime",
    "couponbalance",
    "commentstatus",
    "CategoryId",
    "ScoreFiled",
    "amountgold",
    "amountsilver",
    "amountcopper",
    "amount",
    "balance",
    "description",
    "msgid",
    "iconurl",
    "messageType",
    "isread",
    "enable",
    "updateurl",
    "appid",
    "moviesname",
    "movienum",
    "partnerid",
    "partnername",
    "address",
    "districtcode",
    "minproductprice",
    "playid",
    "starttime",
    "avgprice",
    "realname",
    "customerid",
    "likednum",
    "commentnum",
    "subscribenum",
    "islike",
    "photourl",
    "photoid",
    "contracttime",
    "positionid",
    "priceid",
    "startprice",
    "endprice",
    "zzmfcategoryid",
    "buyname",
    "sendaddr",
    "allowphonefeepay",
    "allowpointbuy",
    "distance",
};

// Each round wraps the previous value in a new array by moving it, so building takes one step per
// level. Depth 2 gives [[[]]], with one level more than the count.
Json deepList(size_t depth) {
    Json value = Json::array();
    for (size_t i = 0; i < depth; ++i) {
        Json outer = Json::array();
        outer.push_back(std::move(value));  // an initialiser list would copy every level
        value = std::move(outer);
    }
    return value;
}

// Each round puts the previous object under "info", so depth 1 gives {"info":{}}.
Json deepObject(size_t depth) {
    Json value = Json::object();
    for (size_t i = 0; i < depth; ++i) {
        Json outer = Json::object();
        outer["info"] = std::move(value);
        value = std::move(outer);
    }
    return value;
}

// Values of every kind but the deep ones, which are added only at the top.
std::vector<Json> oddValues() {
    // Also includes a numeric text beyond 64 bits, an exponent past a double's range, "nan",
    // invalid UTF-8 bytes and a date with an impossible day and time.
    return {
        Json(),
        true,
        false,
        0,
        -1,
        std::numeric_limits<int64_t>::min(),
        std::numeric_limits<uint64_t>::max(),
        1e308,
        -1e308,
        0.5,
        "",
        " ",
        "abc",
        " 12ab",
        "-99999999999999999999",
        "1e400",
        "nan",
        "\xff\xfe",
        "2014-02-30 25:61:61",
        Json::array(),
        Json::array({Json(), 1, "x", Json::array(), Json::object()}),
        Json::object(),
        Json{{"a", nullptr}},
    };
}

// The keys under which builders find lists or nested objects.
const char* const kNestingKeys[] = {"info",
                                    "product",
                                    "today",
                                    "tomorrow",
                                    "coupon",
                                    "partners",
                                    "orderlist",
                                    "dps",
                                    "score_name",
                                    "employeejobphotos",
                                    "employeeprivatephoto"};

// Puts the same value under every key in kKeys, so a builder meets it wherever it reads.
Json withEveryKey(const Json& value) {
    Json object = Json::object();
    for (const char* key : kKeys) object[key] = value;
    return object;
}

// Puts the value only under the keys where builders expect lists or nested objects.
Json withNestingKeys(const Json& value) {
    Json object = Json::object();
    for (const char* key : kNestingKeys) object[key] = value;
    return object;
}

// Collects every odd value as a whole answer, the 1000-level values at the top and under every
// key, and objects holding each value under every key. It also adds lists that mix bare odd values
// with such objects.
std::vector<Json> oddAnswers() {
    const std::vector<Json> values = oddValues();
    std::vector<Json> answers = values;  // the answer itself of the wrong kind
    answers.push_back(deepList(1000));
    answers.push_back(deepObject(1000));
    answers.push_back(withEveryKey(deepList(1000)));
    answers.push_back(withEveryKey(deepObject(1000)));

    Json items = Json::array();  // wrong items, and objects full of wrong values
    Json objects = Json::array();
    for (const Json& value : values) {
        answers.push_back(withEveryKey(value));
        items.push_back(value);
        items.push_back(withEveryKey(value));
        objects.push_back(withEveryKey(value));
    }
    // Objects whose lists hold such objects again, one level further down.
    items.push_back(withNestingKeys(objects));
    answers.push_back(withNestingKeys(items));
    // The same answer wrapped in an array, so a builder that expects an object meets an array at
    // the top.
    answers.push_back(Json::array({withNestingKeys(items)}));
    return answers;
}

}  // namespace

TEST(ModelRobustnessTest, MalformedAnswersBuildNothingOrUsableRecords) {
    const std::vector<Json> answers = oddAnswers();
    for (const RecordBuilder& builder : recordBuilders()) {
        for (size_t i = 0; i < answers.size(); ++i) {
            SCOPED_TRACE(std::string(builder.name) + ", answer " + std::to_string(i));
            // The builder reports each check on its output through the callback. A failed check or
            // any exception fails the test for that builder and answer.
            EXPECT_NO_THROW(builder.build(answers[i], [](bool ok, const char* what) {
                EXPECT_TRUE(ok) << what;
                return ok;
            }));
        }
    }
}

TEST(ModelRobustnessTest, HugeListsAreWalkedWhole) {
    constexpr size_t kItems = 20000;
    Json items = Json::array();
    // The ids run from 0 to 19999, so the last record's id confirms the whole list was read in
    // order.
    for (size_t i = 0; i < kItems; ++i) items.push_back(Json{{"orderid", i}, {"photourl", "p"}});
    Json answer = Json::object();
    // The same list goes under "info" and "product", since each builder reads one of the two.
    for (const char* key : {"info", "product"}) answer[key] = items;

    EXPECT_EQ(OrderInfo::orderArrayWithDic(answer)->size(), kItems);
    EXPECT_EQ(OrderInfo::orderArrayWithDic(answer)->back()->orderId, static_cast<int>(kItems - 1));
    EXPECT_EQ(FilmProduct::filmProductListWithDic(answer)->size(), kItems);
    EXPECT_EQ(ReserveListInfo::reserveListArray(answer).size(), kItems);
    EXPECT_EQ(AddressInfo::addressInfoArray(answer).size(), kItems);
    EXPECT_EQ(LikedHairManListInfo::likeHairManArray(answer)->size(), kItems);
    bool hasMore = true;
    EXPECT_EQ(Message::messageArrayWithDic(answer, hasMore)->size(), kItems);
    // The flag starts true and must end false, because "info" is an array and no "hasmore" key is
    // sent.
    EXPECT_FALSE(hasMore);
    // This builder takes the list itself, not an answer object.
    EXPECT_EQ(ReserveHairManListInfo::hairStyleProductsWithArray(items).size(), kItems);
}

TEST(ModelRobustnessTest, AbsurdlyDeepValuesDoNotReachTheRecords) {
    // Far deeper than any answer; copying such a value would recurse once per level,
    // so the test builds each one in place and never copies it.
    const auto deepItem = [] {
        const char* const keys[] = {"ordermovieinfos",   "carousel",           "PartnerScore",
                                    "employeejobphotos", "partnerproductlist", "allowpointbuy"};
        // All keys first: growing an object copies the values it already holds.
        Json item = Json::object();
        for (const char* key : keys) item[key] = nullptr;
        // Each value is 200000 levels deep and is moved into its slot, never copied.
        for (const char* key : keys) item[key] = deepList(200000);
        return item;
    };
    Json answer = Json::object();
    // The movie builder reads its item from "info"; the other builders take the item directly.
    answer["info"] = deepItem();
    const Json item = deepItem();

    const auto movie = MovieDetailInfo::movieDetailInfoWithDic(answer);
    ASSERT_TRUE(movie);
    // The deep carousel reads as an empty array and the other deep values read as null, so none of
    // the depth reaches a record.
    EXPECT_EQ(movie->carousel, Json::array());
    const auto cinema = MoviesPartnerList::moviesPartnerWithDic(item);
    ASSERT_TRUE(cinema);
    EXPECT_TRUE(cinema->PartnerScore.is_null());
    const auto stylist = ReserveHairManListInfo::initWithDic(item);
    ASSERT_TRUE(stylist);
    EXPECT_TRUE(stylist->hairStyleroductArray.is_null());
    const auto detail = ReserveDetailInfo::initWithDic(item);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->partnerProductList.is_null());
    EXPECT_TRUE(detail->isScoreBuy.is_null());
}

// The holders have no behaviour; they only need to stay default-constructible.
static_assert(std::is_default_constructible_v<SimpleOrder> &&
              std::is_default_constructible_v<ProvinceAndCityInfo> &&
              std::is_default_constructible_v<ProductModel> &&
              std::is_default_constructible_v<HairManModel> && std::is_default_constructible_v<HomeVCModel>);
