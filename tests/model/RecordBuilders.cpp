/*
 * Builds the table of record builders, and each entry pairs a record type's name with a sample
 * answer (or none) and a check. The check runs the type's builders on a parsed answer and reports
 * through `expect` what the result must hold. The checks share a few helpers. `usableList`
 * measures a built list against the answer's array under the same key and reports null records,
 * `noEmptyRecord` checks lists nested in records, and `isDecimalInt` tests counts kept as text.
 * Checks that read fields first confirm that the record or list exists and has no null entry, and
 * return early when an expectation failed, so a null is not dereferenced.
 */
#include "RecordBuilders.h"

#include <optional>
#include <string>

#include "model/ADInfo.h"
#include "model/APPInfo.h"
#include "model/AddressInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/CommentInfo.h"
#include "model/CommentPhotoInfo.h"
#include "model/ConsumerInfo.h"
#include "model/CouponDetail.h"
#include "model/CouponInfo.h"
#include "model/DistrictInfo.h"
#include "model/FilmProduct.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LikedHairManListInfo.h"
#include "model/LoginInfo.h"
#include "model/Message.h"
#include "model/MovieDetailInfo.h"
#include "model/MoviePlaysListInfo.h"
#include "model/MoviesNearbyPartnerListInfo.h"
#include "model/MoviesPartnerList.h"
#include "model/MyPreferInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/OrderInfo.h"
#include "model/OrderListInfo.h"
#include "model/PartnerDetail.h"
#include "model/PartnerInfo.h"
#include "model/PayOrderResult.h"
#include "model/PosterInfoList.h"
#include "model/ProductInfo.h"
#include "model/QLXProduct.h"
#include "model/ReserveDetailInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveHairManPostionInfo.h"
#include "model/ReserveHairManPriceInfo.h"
#include "model/ReserveHairManProductInfo.h"
#include "model/ReserveListInfo.h"
#include "model/ReserveProductInfo.h"
#include "model/ResponseState.h"
#include "model/ScoreInfo.h"
#include "model/SimpleCouponInfo.h"
#include "model/TravelInfo.h"
#include "model/VersonInfo.h"
#include "model/WealthConsumeInfo.h"
#include "model/WealthInfo.h"
#include "model/WelcomeInfo.h"

namespace quorvi {

namespace {

using platform::Json;

// Counts the items of the answer's array under `key`, giving 0 when the answer is no object, the
// key is missing or its value is no array. For {"info":[1,"a"]} it gives 2 and for {"info":"x"} it
// gives 0, so any record built from a non-array breaks the size bound below.
size_t itemCount(const Json& answer, const char* key) {
    if (!answer.is_object()) return 0;
    const auto found = answer.find(key);
    return found != answer.end() && found->is_array() ? found->size() : 0;
}

// A list no longer than the answer's list under `key`, without an empty record.
template <class Record>
bool usableList(const std::vector<std::shared_ptr<Record>>& list, const Json& answer, const char* key,
                const RecordExpect& expect) {
    // A list may be shorter than the array, since a builder can drop items it cannot read, but it
    // must not be longer.
    bool ok = expect(list.size() <= itemCount(answer, key), "no more records than items");
    // `expect` is called before `&& ok` so that every record is reported even after an earlier
    // failure. Written as `ok && expect(...)`, short-circuiting would skip the remaining records.
    for (const auto& record : list) ok = expect(record != nullptr, "no empty record in a list") && ok;
    return ok;
}

// An absent list passes, since a builder may give no list at all for a malformed answer. A present
// one is checked like a plain vector.
template <class Record>
bool usableList(const RecordList<Record>& list, const Json& answer, const char* key,
                const RecordExpect& expect) {
    return !list || usableList(*list, answer, key, expect);
}

// A nested list, which has no answer list to be measured against.
template <class Record>
void noEmptyRecord(const RecordList<Record>& list, const RecordExpect& expect) {
    // Absent nested lists pass, and a present one is only checked for null entries, each null
    // reported on its own.
    if (!list) return;
    for (const auto& record : *list) expect(record != nullptr, "no empty record in a nested list");
}

// True only for an optional minus sign followed by at least one ASCII digit and nothing else.
// "-12" and "007" pass, while absent text, "", "+3", " 4" and "1.5" fail.
bool isDecimalInt(const std::optional<std::string>& text) {
    if (!text || text->empty()) return false;
    size_t i = (*text)[0] == '-' ? 1 : 0;
    // A lone "-" has no digit after the sign and fails here, before the empty loop would accept
    // it.
    if (i == text->size()) return false;
    for (; i < text->size(); ++i) {
        if ((*text)[i] < '0' || (*text)[i] > '9') return false;
    }
    return true;
}

}  // namespace

// The function-local static is built on the first call only, and every call returns the same
// vector by reference, so entries keep one order.
const std::vector<RecordBuilder>& recordBuilders() {
    static const std::vector<RecordBuilder> all = {
        {"ResponseState", R"({"result":1,"notice":"ok"})",
         [](const Json& a, const RecordExpect& expect) {
             // A state is expected for any answer, non-objects included.
             const auto state = ResponseState::responseStateWithDic(a);
             // Returning on a failed expectation keeps `state->` below from reading through null.
             if (!expect(state != nullptr, "always a state")) return;
             // Whatever the answer's "result" holds, e.g. {"result":7} or a text, the built code
             // must come out as 0 or 1.
             expect(state->responseCode == 0 || state->responseCode == 1, "responseCode is 0 or 1");
         }},
        {"LoginInfo",
         R"({"customerid":1,"loginname":"a","nickname":"b","sex":1,"password":"p","mobileprovincecode":"1",
             "mobilecitycode":"2","customerlevel":4,"honorscore":3,"letternum":2,"provincecode":"5","citycode":"6"})",
         [](const Json& a, const RecordExpect&) {
             (void)LoginInfo::loginInfoWithdic(a);
             (void)LoginInfo::initWithDic(a);
         }},
        {"ConsumerInfo",
         R"({"customerid":1,"customerlevel":2,"exposenum":1,"unpayordernum":2,"commentnum":3,"couponnum":4,
             "grouppurchasenum":5,"couponsavemoney":1.5,"grouppuchasesavemoney":2.5,"iconurl":"i",
             "defaulticonurl":"d","tuansoonexpirednum":1,"youhuisoonexpirednum":2,"tuannocommentnum":3})",
         [](const Json& a, const RecordExpect&) { (void)ConsumerInfo::initWithDic(a); }},
        {"CityInfo",
         R"({"info":[{"citycode":"410100","cityname":"c","citypinyin":"p","type":1,"ordernum":2}]})",
         [](const Json& a, const RecordExpect& expect) {
             const auto list = CityInfo::cityListWithDic(a);
             // The walk stops when any expectation failed or no list was built, so `city->` below
             // only meets records already found non-null.
             if (!usableList(list, a, "info", expect) || !list) return;
             for (const auto& city : *list) {
                 (void)city->cityCode();
                 (void)city->provinceCode();
                 // Every city that is built must carry a pinyin value, including one built from an
                 // item without "citypinyin".
                 expect(city->cityPinyin.has_value(), "a city has a pinyin");
             }
         }},
        {"DistrictInfo",
         R"({"districtinfo":[{"code":"01","name":"n","ordernum":1,"parentid":"p"}],
             "bizzoneinfo":[{"BaiduLatitude":1,"BaiduLongitude":2,"Radius":3,"code":"z","name":"n","ordernum":1,
                             "parentid":"01"}]})",
         [](const Json& a, const RecordExpect& expect) {
             const auto list = DistrictInfo::districtListWithDic(a);
             // Same early return as for cities, so `district->` is never null below.
             if (!usableList(list, a, "districtinfo", expect) || !list) return;
             // The bizzone lists hang off each district and have no top-level count of their own
             // to match, so only their entries are checked.
             for (const auto& district : *list) noEmptyRecord(district->bizzoneArray, expect);
         }},
        {"CategoryInfo",
         R"({"info":[{"id":"1","name":"餐饮美食","ordernum":1,"parentid":"0"},{"id":"2","name":"n","parentid":"1"}]})",
         [](const Json& a, const RecordExpect& expect) {
             const auto list = CategoryInfo::categoryListWithDic(a);
             // Stops on a failed check or no list, before `top->` is read.
             if (!usableList(list, a, "info", expect) || !list) return;
             // Each top category's sub-category list gets only the nested null check.
             for (const auto& top : *list) noEmptyRecord(top->categoryArray, expect);
         }},
        {"PartnerInfo",
         R"({"info":[{"PartnerScore":{"avgprice":1,"commentnum":2,"downloadnum":3,"goodcommentnum":4,
             "goodcommentrate":5,"likenum":6,"score1":1,"score2":2,"score3":3,"score4":4},"address":"a",
             "coupondiscount":1,"couponid":2,"distance":3,"grouppurchase":1,"iconurl":"i","partnerid":"p",
             "partnername":"n","phone":"t","longitude":1,"latitude":2,"category":"3","subcategory":"4",
             "districtcode":"d","bizzonecode":"b","partnerlevel":1}]})",
         [](const Json& a, const RecordExpect& expect) {
             // The bool result is dropped because failures have already gone through `expect`, and
             // there is nothing further to read.
             usableList(PartnerInfo::partnerListWithDic(a), a, "info", expect);
         }},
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
         [](const Json& a, const RecordExpect& expect) {
             const auto detail = PartnerDetail::partnerDetailWithDic(a);
             // A detail is expected for every answer, including non-objects.
             if (!expect(detail != nullptr, "always a detail")) return;
             // The comment, coupon and deal lists must exist even when the answer lacks their
             // keys. The check stops here if one is missing, because the comment list is
             // dereferenced next.
             if (!expect(detail->commentArray && detail->couponArray && detail->groupPurchaseArray,
                         "the comment, coupon and deal lists are there")) {
                 return;
             }
             // Only the comment list is sized, against "comment". With the fixture's two comments,
             // at most two records may be built.
             usableList(*detail->commentArray, a, "comment", expect);
             // praiserate and others are optional fields, yet a built detail must hold a value in
             // both.
             expect(detail->praiserate && detail->others, "praiserate and others are there");
         }},
        {"ProductInfo", R"({"products":[{"productid":1,"productname":"n","producttype":2}]})",
         [](const Json& a, const RecordExpect& expect) {
             usableList(ProductInfo::productListWithDic(a), a, "products", expect);
         }},
        {"QLXProduct",
         R"({"partnerid":"1","partnername":"n","productid":"2","productname":"p","producttype":2,"iconurl":"i",
             "couponvalue":1,"coupondiscount":2,"couponid":"3","saleprice":1.5,"address":"a","distance":1,
             "latitude":1,"longitude":2,"category":1,"subcategory":2,"phone":"t","dictrictcode":"d",
             "bizzonecode":"b","productlist":[{"productid":2}]})",
         [](const Json& a, const RecordExpect& expect) {
             const auto product = QLXProduct::productWithDictionary(a);
             // Stops before `product->` if no product was built for the answer.
             if (!expect(product != nullptr, "always a product")) return;
             // An identity lookup returns each code as its own name, so the name methods run
             // without a real table: code "d" would be named "d".
             const QLXProduct::NameLookup lookup = [](const std::string& code) { return code; };
             (void)product->districtName(lookup);
             (void)product->bizzoneName(lookup);
         }},
        {"CouponInfo",
         R"({"info":[{"productname":"【a】b","producttype":1,"productid":1,"partnerid":2,"address":"a",
             "distance":1,"ordernumber":2,"pagetotal":3,"longitude":1,"laitude":2,"imageurl":"i","iconurl":"c"}]})",
         [](const Json& a, const RecordExpect& expect) {
             // The list builder is held to the size and null rules against "info".
             usableList(CouponInfo::couponListWithdic(a), a, "info", expect);
             // Besides the list, one coupon is built straight from the first item. The guard
             // confines `front()` to a non-empty array and skips a missing, null, non-array or
             // empty value.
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
         [](const Json& a, const RecordExpect& expect) {
             const auto detail = CouponDetail::couponDetailWithdic(a);
             // A missing detail is no failure here. Only a built one must carry both names and a
             // praiserate.
             if (detail) {
                 expect(detail->couponName2 && detail->couponName && detail->praiserate,
                        "both names and praiserate are there");
             }
         }},
        {"CommentInfo",
         R"({"info":[{"commentid":1,"msisdn":"m","customernickname":"n","commenttext":"t","addtime":"a",
             "pagetotal":1,"avgprice":2,"Photoid":"p","customerid":"c","imageurl":"i","commentnum":3,
             "goodcommentnum":2,"commenttype":1,"partnername":"p","productname":"q","overallscore":1,
             "overallassess":2,"commentphotolist":[{"photourl":"u"}]}]})",
         [](const Json& a, const RecordExpect& expect) {
             const auto list = CommentInfo::commentListWithdic(a);
             // Early return on failure or no list, so `comment->` is only read from checked
             // records.
             if (!usableList(list, a, "info", expect) || !list) return;
             for (const auto& comment : *list) {
                 // A listed comment must have a nonzero id and a praiserate value, so items the
                 // builder cannot give an id must not appear in the list.
                 expect(comment->commentId != 0, "a listed comment has an id");
                 expect(comment->praiserate.has_value(), "a listed comment has a praiserate");
             }
         }},
        {"WelcomeInfo", R"({"imageurl":"i"})",
         [](const Json& a, const RecordExpect& expect) {
             expect(WelcomeInfo::welcomeInfoWithDic(a) != nullptr, "always a record");
         }},
        {"ADInfo",
         R"({"info":[{"id":1,"relationid":2,"type":3,"imageurl":"i","text":"t","title":"x","linkurl":"l",
             "linktype":1}]})",
         [](const Json& a, const RecordExpect& expect) {
             usableList(ADInfo::adListWithDic(a), a, "info", expect);
         }},
        {"ScoreInfo",
         R"({"info":[{"integralamount":1,"balance":2,"addtime":"a","description":"d","imageurl":"i",
             "orderid":1,"productid":2,"productname":"n"}]})",
         [](const Json& a, const RecordExpect& expect) {
             usableList(ScoreInfo::scoreListWithDic(a), a, "info", expect);
         }},
        {"GroupPurchaseInfo",
         R"({"info":[{"allowphonefeepay":1,"productid":1,"partnername":"n","productname":"【a】b",
             "partnerproductlist":[{"productid":2}],"producttype":2,"coupontype":1,"saleprice":1,
             "onlineprice":2,"primeprice":3,"address":"a","ordernumber":1,"distance":2,"summary":"s",
             "iconurl":"i","imageurl":"u","allowpointbuy":1,"point":100}]})",
         [](const Json& a, const RecordExpect& expect) {
             const auto list = GroupPurchaseInfo::groupPurchaseListWithDic(a);
             // `convertMe` runs on each deal only after the list passed its checks, so it never
             // meets a null record.
             if (usableList(list, a, "info", expect) && list) {
                 for (const auto& deal : *list) deal->convertMe();
             }
             // The second builder reads the same "info" array and is held to the same bound and
             // null rule.
             usableList(GroupPurchaseInfo::groupPurchaseDistanceListWithDic(a), a, "info", expect);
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
         [](const Json& a, const RecordExpect& expect) {
             const auto detail = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(a);
             // A detail is expected for every answer before its tips are read.
             if (!expect(detail != nullptr, "always a detail")) return;
             // tips must be present and non-empty even for an answer without "tips".
             expect(detail->tips && !detail->tips->empty(), "tips are never empty");
         }},
        {"TravelInfo",
         R"({"info":[{"productid":1,"summary":"s","productname":"n","address":"a","distance":1,"ordernumber":2,
             "imageurl":"i","iconurl":"c","saleprice":1,"primeprice":2,"producttype":2,"coupontype":1}]})",
         [](const Json& a, const RecordExpect& expect) {
             usableList(TravelInfo::travelListWithdic(a), a, "info", expect);
         }},
        {"OrderInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             const auto list = OrderInfo::orderArrayWithDic(a);
             // Orders are converted only after the list passed, so the converter is never handed a
             // null order.
             if (usableList(list, a, "info", expect) && list) {
                 for (const auto& order : *list) {
                     // Each listed order must convert into a deal detail.
                     expect(GroupPurchaseDetailInfo::GroupPruchaseDetailInfoFromOrderInfo(order) != nullptr,
                            "an order stands for a deal");
                 }
             }
             (void)OrderInfo::initWithDic(a);
         }},
        {"OrderListInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             usableList(OrderListInfo::orderListWithDic(a), a, "info", expect);
         }},
        {"SimpleCouponInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             // The voucher is built directly from the whole answer rather than from an item of a
             // list.
             const auto voucher = SimpleCouponInfo::initWithDic(a);
             // A missing voucher is no failure, and the checks apply only to a built one.
             if (!voucher) return;
             // The stored status text must equal what `couponStatusText` gives for the stored
             // status, so the two stay in step however the answer sets them.
             expect(voucher->couponStatusStr == SimpleCouponInfo::couponStatusText(voucher->couponStatus),
                    "the status text follows the status");
             // When a last use date is kept, it must be the date part only. A value like
             // "2014-01-01 00:00:00" must not keep its time after the space.
             if (voucher->latestUseDate) {
                 expect(voucher->latestUseDate->find(' ') == std::string::npos,
                        "the last use date has no time");
             }
         }},
        {"OrderDetailInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             const auto order = OrderDetailInfo::orderDetailWithdic(a);
             // The equality holds both ways: an object must yield a detail, and an array, text,
             // number or null must yield none.
             expect((order != nullptr) == a.is_object(), "a detail exactly for an object");
             // The coupon and partner lists of a built detail are measured against the answer's
             // "coupon" and "partners" arrays, and only when the detail and the list exist.
             if (order && order->couponArray) usableList(*order->couponArray, a, "coupon", expect);
             if (order && order->partnerArray) usableList(*order->partnerArray, a, "partners", expect);
             // The array builder reads "info" independently of the single detail built above.
             usableList(OrderDetailInfo::orderDetailArrayWithDic(a), a, "info", expect);
         }},
        {"PayOrderResult", nullptr,
         [](const Json& a, const RecordExpect&) { (void)PayOrderResult::initWithDic(a); }},
        {"MyPreferInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             const auto list = MyPreferInfo::preferListWithDic(a);
             // Early return keeps `info->` off null records and off an absent list.
             if (!usableList(list, a, "info", expect) || !list) return;
             // The comment-type list of each entry gets the nested null check only.
             for (const auto& info : *list) noEmptyRecord(info->commentTypeList, expect);
         }},
        {"WealthInfo", nullptr, [](const Json& a, const RecordExpect&) { (void)WealthInfo::initWithDic(a); }},
        {"WealthConsumeInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             // `hasMore` is an out parameter the builder fills, and its value is not checked here.
             bool hasMore = false;
             usableList(WealthConsumeInfo::wealthConsumeListWithDic(a, hasMore), a, "info", expect);
         }},
        {"Message", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             bool hasMore = false;
             // Same out parameter, likewise unchecked.
             const auto list = Message::messageArrayWithDic(a, hasMore);
             if (!usableList(list, a, "info", expect) || !list) return;
             for (const auto& message : *list) {
                 // An avatar address is optional, but when present it must not be the empty text.
                 if (message->avatarURL) expect(!message->avatarURL->empty(), "no empty avatar address");
             }
         }},
        {"VersonInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             // As with order details, a record must be built for an object and for nothing else.
             expect((VersonInfo::versonInfoWithdic(a) != nullptr) == a.is_object(),
                    "a record exactly for an object");
         }},
        {"APPInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             usableList(APPInfo::appArrayWithDic(a), a, "info", expect);
         }},
        {"PosterInfoList", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             usableList(PosterInfoList::posterArrayListWithDic(a), a, "info", expect);
         }},
        {"MoviesPartnerList", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             usableList(MoviesPartnerList::moviesPartnerListWithDic(a), a, "info", expect);
         }},
        {"MoviePlaysListInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             const auto list = MoviePlaysListInfo::moviePlaysListWithDic(a);
             // Early return so `film->` below reads only checked records.
             if (!usableList(list, a, "info", expect) || !list) return;
             for (const auto& film : *list) {
                 // `today` and `tomorrow` are plain vectors, so they are iterated without an
                 // absence check, and each entry must be non-null.
                 for (const auto& play : film->today) expect(play != nullptr, "no empty play today");
                 for (const auto& play : film->tomorrow) expect(play != nullptr, "no empty play tomorrow");
             }
         }},
        {"MoviesNearbyPartnerListInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             usableList(MoviesNearbyPartnerListInfo::moviesNearbyPartnerListWithDic(a), a, "info", expect);
         }},
        {"FilmProduct", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             // Film products are measured against the "product" key, not "info".
             usableList(FilmProduct::filmProductListWithDic(a), a, "product", expect);
         }},
        {"MovieDetailInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             // The detail is scoped to the if, so the carousel is read only from a built one.
             if (const auto detail = MovieDetailInfo::movieDetailInfoWithDic(a)) {
                 // A built detail's carousel must not be JSON null, whatever the answer holds.
                 expect(!detail->carousel.is_null(), "a carousel is always there");
             }
         }},
        {"ReserveProductInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             usableList(ReserveProductInfo::productArray(a), a, "info", expect);
         }},
        {"ReserveHairManListInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             const auto list = ReserveHairManListInfo::hairManArray(a);
             // Stylist fields are read only when the list passed and exists.
             if (usableList(list, a, "info", expect) && list) {
                 for (const auto& stylist : *list) {
                     // The counts are kept as text and must be plain decimal integers. Since
                     // `isDecimalInt` fails on absent text, each listed stylist must carry all
                     // three: "12" passes, while "12.0" or "" does not.
                     expect(isDecimalInt(stylist->likedNum), "likedNum is a decimal number");
                     expect(isDecimalInt(stylist->commentNum), "commentNum is a decimal number");
                     expect(isDecimalInt(stylist->reserverdNum), "reserverdNum is a decimal number");
                     for (const auto& comment : stylist->commentArray)
                         expect(comment != nullptr, "no empty stylist comment");
                 }
             }
             // `list` is read after the if, whatever the checks gave. The hair-style list must be
             // present exactly when the stylist list is, for good and malformed answers alike.
             expect(ReserveHairManListInfo::hairStyleProductsArray(a).has_value() == list.has_value(),
                    "hair styles exactly where there are stylists");
         }},
        {"LikedHairManListInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             usableList(LikedHairManListInfo::likeHairManArray(a), a, "info", expect);
         }},
        {"ReserveListInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             const auto list = ReserveListInfo::reserveListArray(a);
             // This builder gives a plain vector, so the first `usableList` overload applies and
             // there is no absent case. The loop runs only after every entry was found non-null.
             if (!usableList(list, a, "info", expect)) return;
             for (const auto& booking : list) {
                 for (const auto& order : booking->quanArray)
                     expect(order != nullptr, "no empty booked order");
             }
         }},
        {"booking filters", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             // The three filter builders each read "info" and meet the same bound and null rule.
             usableList(ReserveHairManProductInfo::reserveHairManProductInfoWith(a), a, "info", expect);
             usableList(ReserveHairManPostionInfo::reserveHairManPostionInfoWith(a), a, "info", expect);
             usableList(ReserveHairManPriceInfo::reserveHairManPriceInfoWith(a), a, "info", expect);
         }},
        {"ReserveDetailInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             // A detail is required for an object and forbidden for anything else.
             expect((ReserveDetailInfo::initWithDic(a) != nullptr) == a.is_object(),
                    "a detail exactly for an object");
             // The hair-men list is checked on its own against "info".
             usableList(ReserveDetailInfo::reserveDetailHairMenArrayWithDic(a), a, "info", expect);
         }},
        {"AddressInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             usableList(AddressInfo::addressInfoArray(a), a, "info", expect);
         }},
        {"CommentPhotoInfo", nullptr,
         [](const Json& a, const RecordExpect& expect) {
             // A photo record is required for an object and forbidden for anything else.
             expect((CommentPhotoInfo::commentPhotoInfoWith(a) != nullptr) == a.is_object(),
                    "a photo exactly for an object");
         }},
    };
    // Returned by reference to the single static table.
    return all;
}

}  // namespace quorvi
