// Every builder is fed answers broken at every key: no answer may make one
// throw, crash or give a list holding an empty record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/ADInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/CommentInfo.h"
#include "model/ConsumerInfo.h"
#include "model/CouponDetail.h"
#include "model/CouponInfo.h"
#include "model/DistrictInfo.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerDetail.h"
#include "model/PartnerInfo.h"
#include "model/ProductInfo.h"
#include "model/QLXProduct.h"
#include "model/ResponseState.h"
#include "model/ScoreInfo.h"
#include "model/TravelInfo.h"
#include "model/WelcomeInfo.h"

using namespace quorvi;
using platform::Json;

namespace {

struct Builder {
    const char* name;
    const char* fixture;  // a well-formed answer naming every key the builder reads
    std::function<void(const Json&)> buildAndCheck;
};

template <class T>
void checkList(const RecordList<T>& list) {
    if (!list) return;
    for (const auto& record : *list) ASSERT_NE(record, nullptr);
}

const std::vector<Builder>& builders() {
    static const std::vector<Builder> all = {
        {"ResponseState", R"({"result":1,"notice":"ok"})",
         [](const Json& a) {
             const auto state = ResponseState::responseStateWithDic(a);
             ASSERT_NE(state, nullptr);
             EXPECT_TRUE(state->responseCode == 0 || state->responseCode == 1);
         }},
        {"LoginInfo",
         R"({"customerid":1,"loginname":"a","nickname":"b","sex":1,"password":"p","mobileprovincecode":"1",
             "mobilecitycode":"2","customerlevel":4,"honorscore":3,"letternum":2,"provincecode":"5","citycode":"6"})",
         [](const Json& a) { (void)LoginInfo::loginInfoWithdic(a); }},
        {"ConsumerInfo",
         R"({"customerid":1,"customerlevel":2,"exposenum":1,"unpayordernum":2,"commentnum":3,"couponnum":4,
             "grouppurchasenum":5,"couponsavemoney":1.5,"grouppuchasesavemoney":2.5,"iconurl":"i",
             "defaulticonurl":"d","tuansoonexpirednum":1,"youhuisoonexpirednum":2,"tuannocommentnum":3})",
         [](const Json& a) { (void)ConsumerInfo::initWithDic(a); }},
        {"CityInfo",
         R"({"info":[{"citycode":"410100","cityname":"c","citypinyin":"p","type":1,"ordernum":2}]})",
         [](const Json& a) {
             const auto list = CityInfo::cityListWithDic(a);
             checkList(list);
             if (list) {
                 for (const auto& city : *list) {
                     (void)city->cityCode();
                     (void)city->provinceCode();
                     EXPECT_TRUE(city->cityPinyin);
                 }
             }
         }},
        {"DistrictInfo",
         R"({"districtinfo":[{"code":"01","name":"n","ordernum":1,"parentid":"p"}],
             "bizzoneinfo":[{"BaiduLatitude":1,"BaiduLongitude":2,"Radius":3,"code":"z","name":"n","ordernum":1,
                             "parentid":"01"}]})",
         [](const Json& a) {
             const auto list = DistrictInfo::districtListWithDic(a);
             checkList(list);
             if (list) {
                 for (const auto& district : *list) checkList(district->bizzoneArray);
             }
         }},
        {"CategoryInfo",
         R"({"info":[{"id":"1","name":"餐饮美食","ordernum":1,"parentid":"0"},{"id":"2","name":"n","parentid":"1"}]})",
         [](const Json& a) {
             const auto list = CategoryInfo::categoryListWithDic(a);
             checkList(list);
             if (list) {
                 for (const auto& top : *list) checkList(top->categoryArray);
             }
         }},
        {"PartnerInfo",
         R"({"info":[{"PartnerScore":{"avgprice":1,"commentnum":2,"downloadnum":3,"goodcommentnum":4,
             "goodcommentrate":5,"likenum":6,"score1":1,"score2":2,"score3":3,"score4":4},"address":"a",
             "coupondiscount":1,"couponid":2,"distance":3,"grouppurchase":1,"iconurl":"i","partnerid":"p",
             "partnername":"n","phone":"t","longitude":1,"latitude":2,"category":"3","subcategory":"4",
             "districtcode":"d","bizzonecode":"b","partnerlevel":1}]})",
         [](const Json& a) { checkList(PartnerInfo::partnerListWithDic(a)); }},
        {"PartnerDetail",
         R"({"partnerid":"1","partnername":"n","iconurl":"i","address":"a","phone":"p","couponid":1,
             "coupontitle":"t","grouppurchaseid":2,"grouppurchasetitle":"g","category":1,"others":"o",
             "description":"d","longitude":1,"latitude":2,"subcategory":3,"districtcode":"d","bizzonecode":"b",
             "chainstorecount":1,"partnershow":"s","partnerlevel":1,"groupid":3,
             "partnerscore":{"avgprice":1.5,"commentnum":1,"downloadnum":1,"goodcommentnum":1,"goodcommentrate":1,
                             "likednum":1,"score1":1,"score2":2,"score3":3,"score4":4},
             "property":[{"property":"无线上网"}],
             "comment":[{"customerid":1,"nickname":"n","content":"c","addtime":"2014-01-01 00:00:00",
                         "photoid":"p","commentphotolist":[]},{"addtime":"2015-01-01 00:00:00"}],
             "product":[{"productid":1,"producttype":1},{"productid":2,"producttype":2}]})",
         [](const Json& a) {
             const auto detail = PartnerDetail::partnerDetailWithDic(a);
             ASSERT_NE(detail, nullptr);
             ASSERT_TRUE(detail->commentArray && detail->couponArray && detail->groupPurchaseArray);
             checkList(detail->commentArray);
             EXPECT_TRUE(detail->praiserate && detail->others);
         }},
        {"ProductInfo", R"({"products":[{"productid":1,"productname":"n","producttype":2}]})",
         [](const Json& a) { checkList(ProductInfo::productListWithDic(a)); }},
        {"QLXProduct",
         R"({"partnerid":"1","partnername":"n","productid":"2","productname":"p","producttype":2,"iconurl":"i",
             "couponvalue":1,"coupondiscount":2,"couponid":"3","saleprice":1.5,"address":"a","distance":1,
             "latitude":1,"longitude":2,"category":1,"subcategory":2,"phone":"t","dictrictcode":"d",
             "bizzonecode":"b","productlist":[{"productid":2}]})",
         [](const Json& a) {
             const auto product = QLXProduct::productWithDictionary(a);
             ASSERT_NE(product, nullptr);
             const QLXProduct::NameLookup lookup = [](const std::string& code) { return code; };
             (void)product->districtName(lookup);
             (void)product->bizzoneName(lookup);
         }},
        {"CouponInfo",
         R"({"info":[{"productname":"【a】b","producttype":1,"productid":1,"partnerid":2,"address":"a",
             "distance":1,"ordernumber":2,"pagetotal":3,"longitude":1,"laitude":2,"imageurl":"i","iconurl":"c"}]})",
         [](const Json& a) {
             checkList(CouponInfo::couponListWithdic(a));
             const Json* info = valueForKeyNotNull(a, "info");
             if (info != nullptr && info->is_array() && !info->empty())
                 (void)CouponInfo::initWithDic(info->front());
         }},
        {"CouponDetail",
         R"({"productid":1,"productname":"【a】b","begindate":"2014-01-01 00:00:00","enddate":"2014-02-01 00:00:00",
             "detail":"d","validate":"v","image":"i","groupid":1,"commentcount":2,"goodcommentcount":3,
             "isfavorite":1,"isdownload":0,"imageurl":"u","productshow":"s","supportpartnercount":1,
             "goodcommentrate":5,"allowordertype":8,
             "recentpartner":[{"partnerid":1,"partnername":"n","address":"a","distance":1,"phone":"p",
                               "longitude":1,"latitude":2}]})",
         [](const Json& a) {
             const auto detail = CouponDetail::couponDetailWithdic(a);
             if (detail) {
                 EXPECT_TRUE(detail->couponName2 && detail->couponName && detail->praiserate);
             }
         }},
        {"CommentInfo",
         R"({"info":[{"commentid":1,"msisdn":"m","customernickname":"n","commenttext":"t","addtime":"a",
             "pagetotal":1,"avgprice":2,"Photoid":"p","customerid":"c","imageurl":"i","commentnum":3,
             "goodcommentnum":2,"commenttype":1,"partnername":"p","productname":"q","overallscore":1,
             "overallassess":2,"commentphotolist":[{"photourl":"u"}]}]})",
         [](const Json& a) {
             const auto list = CommentInfo::commentListWithdic(a);
             checkList(list);
             if (list) {
                 for (const auto& comment : *list) {
                     EXPECT_NE(comment->commentId, 0);
                     EXPECT_TRUE(comment->praiserate);
                 }
             }
         }},
        {"WelcomeInfo", R"({"imageurl":"i"})",
         [](const Json& a) { ASSERT_NE(WelcomeInfo::welcomeInfoWithDic(a), nullptr); }},
        {"ADInfo",
         R"({"info":[{"id":1,"relationid":2,"type":3,"imageurl":"i","text":"t","title":"x","linkurl":"l",
             "linktype":1}]})",
         [](const Json& a) { checkList(ADInfo::adListWithDic(a)); }},
        {"ScoreInfo",
         R"({"info":[{"integralamount":1,"balance":2,"addtime":"a","description":"d","imageurl":"i",
             "orderid":1,"productid":2,"productname":"n"}]})",
         [](const Json& a) { checkList(ScoreInfo::scoreListWithDic(a)); }},
        {"GroupPurchaseInfo",
         R"({"info":[{"allowphonefeepay":1,"productid":1,"partnername":"n","productname":"【a】b",
             "partnerproductlist":[{"productid":2}],"producttype":2,"coupontype":1,"saleprice":1,
             "onlineprice":2,"primeprice":3,"address":"a","ordernumber":1,"distance":2,"summary":"s",
             "iconurl":"i","imageurl":"u","allowpointbuy":1,"point":100}]})",
         [](const Json& a) {
             const auto list = GroupPurchaseInfo::groupPurchaseListWithDic(a);
             checkList(list);
             if (list) {
                 for (const auto& deal : *list) deal->convertMe();
             }
             checkList(GroupPurchaseInfo::groupPurchaseDistanceListWithDic(a));
         }},
        {"GroupPurchaseDetailInfo",
         R"({"productid":1,"productname":"【a】b","partnerid":2,"phonefee":1,"allowphonefeepay":1,"channelid":3,
             "producttype":2,"coupontype":1,"couponvalue":1,"primeprice":2,"point":3,"onlineprice":4,
             "offlineprice":5,"begindate":"b","enddate":"e","ordernumber":1,"imageurl":"i","isrefund":1,
             "isexpiredrefund":0,"imgdetailurl":"u","allowpointbuy":1,"allowordertype":1,
             "recentpartner":[{"partnername":"n","partnerid":1,"distance":2,"address":"a","locationimage":"l",
                               "phone":"p","longitude":1,"latitude":2}],
             "supportpartnercount":1,"commentcount":2,"goodcommentcount":3,"goodcommentrate":4,"detail":"d",
             "tips":"t","productshow":"s","category":1,"subcategory":2,"allowofflinepay":1,"maxnumber":10,
             "nownumber":1})",
         [](const Json& a) {
             const auto detail = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(a);
             ASSERT_NE(detail, nullptr);
             ASSERT_TRUE(detail->tips);
             EXPECT_FALSE(detail->tips->empty());
         }},
        {"TravelInfo",
         R"({"info":[{"productid":1,"summary":"s","productname":"n","address":"a","distance":1,"ordernumber":2,
             "imageurl":"i","iconurl":"c","saleprice":1,"primeprice":2,"producttype":2,"coupontype":1}]})",
         [](const Json& a) { checkList(TravelInfo::travelListWithdic(a)); }},
    };
    return all;
}

// Every place in `value` that a broken answer could change.
void collectPointers(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            out.push_back(at / key);
            collectPointers(child, at / key, out);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
            out.push_back(at / i);
            collectPointers(value[i], at / i, out);
        }
    }
}

Json nested(size_t depth) {
    return Json::parse(std::string(depth, '[') + std::string(depth, ']'));
}

std::vector<Json> wrongValues() {
    return {
        Json(),
        Json(true),
        Json(false),
        Json(0),
        Json(-1),
        Json(1.5),
        Json(1e308),
        Json(-1e308),
        Json(uint64_t{18446744073709551615u}),
        Json(int64_t{-9223372036854775807 - 1}),
        Json(""),
        Json("abc"),
        Json(" -99999999999999999999.5e99999"),
        Json("【"),
        Json("】】】"),
        Json("\xE2\x82"),  // a cut UTF-8 sequence
        Json::array(),
        Json::array({1, "a", nullptr, Json::array(), Json::object()}),
        Json::object(),
        Json::parse(R"({"a":{"b":[{"c":null}]}})"),
        nested(300),
    };
}

}  // namespace

TEST(MalformedAnswerTest, WholeAnswersOfEveryKind) {
    std::vector<Json> answers = wrongValues();
    answers.push_back(nested(100000));
    answers.push_back(Json{{"info", nested(100000)}});
    answers.push_back(Json{{"info", Json::array({Json{{"productname", nested(100000)}}})}});
    for (const Builder& builder : builders()) {
        for (const Json& answer : answers) {
            SCOPED_TRACE(std::string(builder.name) + " given a " + answer.type_name());
            EXPECT_NO_THROW(builder.buildAndCheck(answer));
        }
    }
}

TEST(MalformedAnswerTest, WrongValueAtEveryKey) {
    const std::vector<Json> wrong = wrongValues();
    for (const Builder& builder : builders()) {
        const Json fixture = Json::parse(builder.fixture);
        EXPECT_NO_THROW(builder.buildAndCheck(fixture)) << builder.name;
        std::vector<Json::json_pointer> pointers;
        collectPointers(fixture, Json::json_pointer(), pointers);
        for (const auto& pointer : pointers) {
            for (const Json& value : wrong) {
                Json broken = fixture;
                broken[pointer] = value;
                SCOPED_TRACE(std::string(builder.name) + " with " + pointer.to_string() + " = " +
                             value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 40));
                EXPECT_NO_THROW(builder.buildAndCheck(broken));
            }
            Json removed = fixture;
            Json& parent = removed[pointer.parent_pointer()];
            if (parent.is_object()) parent.erase(pointer.back());
            EXPECT_NO_THROW(builder.buildAndCheck(removed))
                << builder.name << " without " << pointer.to_string();
        }
    }
}

TEST(MalformedAnswerTest, HugeLists) {
    Json items = Json::array();
    for (int i = 0; i < 20000; ++i) {
        items.push_back(i % 3 == 0 ? Json("x")
                                   : Json{{"productid", i}, {"commentid", i}, {"productname", "【a】b"}});
    }
    const Json answer = {{"info", items}};
    const auto deals = GroupPurchaseInfo::groupPurchaseListWithDic(answer);
    ASSERT_TRUE(deals);
    EXPECT_EQ(deals->size(), 13333u);
    const auto comments = CommentInfo::commentListWithdic(answer);
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->size(), 13333u);
}
