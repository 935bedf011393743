#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <set>
#include <variant>

#include "AccountService.h"

#include "AddressService.h"
#include "BehaviourService.h"
#include "CustomerService.h"
#include "PlatformServer.h"
#include "ServiceAnswer.h"
#include "ServiceDatabase.h"
#include "model/AddressInfo.h"
#include "model/CategoryInfo.h"
#include "model/ADInfo.h"
#include "model/CityInfo.h"
#include "model/ConsumerInfo.h"
#include "model/DistrictInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "model/VersonInfo.h"

#include "model/WealthInfo.h"
#include "model/WelcomeInfo.h"
#include "platform/foundation/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Image.h"
#include "service/APIClient.h"
#include "service/AcceptedAnswer.h"
#include "service/Base64.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "service/StringAdditions.h"
#include "support/QuorviTest.h"

using namespace quorvi;
using platform::Json;

namespace {

constexpr const char* kSamplePhone = "13838371234";
constexpr const char* kSamplePassword = "quorvi123";

// The server in this process on a free port, every host routed to it the way
// QUORVI_CONNECT_TO routes the application, driven through the real client.
class PlatformServerTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        startServer();
    }

    void startServer() {
        server_.reset();
        server_ = std::make_unique<PlatformServer>(PlatformServer::Options{0, dataFolder(), false});
        const int port = server_->start();
        platform::HttpClient::shared().setConnectTo("127.0.0.1:" + std::to_string(port));
    }

    std::string dataFolder() const { return home() + "/platform"; }

    void TearDown() override {
        EXPECT_TRUE(platform::HttpClient::shared().waitUntilIdle(std::chrono::seconds(10)));
        platform::HttpClient::shared().setConnectTo(std::nullopt);
        server_.reset();
        QuorviTest::TearDown();
    }

    // The decoded answer of a posted action; a test failure when the transfer fails.
    Json post(const std::string& action, const Json& parameters) {
        std::optional<Json> answer;
        bool done = false;
        APIClient::sharedClient().postAction(
            action, parameters,
            [&](const APIOperation&, const std::optional<Json>& body) {
                answer = body;
                done = true;
            },
            [&](const APIOperation&, const APIError& error) {
                ADD_FAILURE() << action << ": " << error.description;
                done = true;
            });
        EXPECT_TRUE(pumpUntil([&] { return done; })) << action;
        return answer.value_or(Json());
    }

    // Sends a request as given, bypassing the client's signing.
    platform::HttpResponse send(platform::HttpRequest request) {
        std::optional<platform::HttpResponse> response;
        platform::HttpClient::shared().send(
            std::move(request), [&](const platform::HttpResponse& received) { response = received; });
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }));
        return response.value_or(platform::HttpResponse{});
    }

    static Json loginParameters(const std::string& phone, const std::string& password) {
        const std::string imei = platform::Device::current().identifier();
        return {{"msisdn", phone},
                {"password",
                 *EncryptUtil::encryptUseDES(password, imei + std::string(deployment::kPasswordKeySuffix))},
                {"imei", imei},
                {"ua", "iPhone"},
                {"version", "1.0"},
                {"platform", "ios"},
                {"source", "3"}};
    }

    // The list screens also send every filter as "all" ("" or "0"): the same as leaving it out.
    static Json partnerListParameters(int page, const Json& overrides = Json::object()) {
        Json parameters = {{"longitude", "113.678500"},
                           {"latitude", "34.763100"},
                           {"citycode", "00122001"},
                           {"ordertype", "0"},
                           {"isasc", "false"},
                           {"pagesize", "10"},
                           {"pageindex", std::to_string(page)}};
        for (const auto& [key, value] : overrides.items()) parameters[key] = value;
        return parameters;
    }

    std::unique_ptr<PlatformServer> server_;
};

TEST_F(PlatformServerTest, LoginAcceptsTheSampleAccountAndRefusesOthersWithANotice) {
    Json accepted = post("LoginClient", loginParameters(kSamplePhone, kSamplePassword));
    ASSERT_TRUE(ResponseState::responseStateWithDic(accepted)->success()) << accepted.dump();
    auto login = LoginInfo::loginInfoWithdic(accepted);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->customerId, 10001);
    EXPECT_EQ(login->levelString, "Level2");
    EXPECT_EQ(login->cityCode, "122001");
    EXPECT_EQ(login->nickName, "郑州小吃货");

    const std::pair<const char*, const char*> refusals[] = {
        {kSamplePhone, "quorvi124"},       // wrong password
        {"13838370000", kSamplePassword},  // no such account
    };
    for (const auto& [phone, password] : refusals) {
        auto state =
            ResponseState::responseStateWithDic(post("LoginClient", loginParameters(phone, password)));
        EXPECT_FALSE(state->success()) << phone;
        EXPECT_EQ(state->responseMessage, CustomerService::kWrongLoginNotice) << phone;
    }
    // Encrypted under another device's key, the right password reads as wrong.
    Json foreignKey = loginParameters(kSamplePhone, kSamplePassword);
    foreignKey["imei"] = "another-device";
    EXPECT_FALSE(ResponseState::responseStateWithDic(post("LoginClient", foreignKey))->success());
}

TEST_F(PlatformServerTest, PointsAnswerTheLoggedInCustomer) {
    Json points = post("GetIntegral", {{"msisdn", kSamplePhone},
                                       {"imei", "x"},
                                       {"version", "1.0"},
                                       {"source", "3"},
                                       {"customerid", 10001}});
    EXPECT_EQ(readText(points, "integralvalue"), "1280");
    EXPECT_TRUE(readBool(points, "iscorviayidongmobile"));
    Json nobody = post("GetIntegral", {{"msisdn", ""}, {"customerid", 0}});
    EXPECT_FALSE(ResponseState::responseStateWithDic(nobody)->success());
    EXPECT_FALSE(valueForKeyNotNull(nobody, "integralvalue"));
}

TEST_F(PlatformServerTest, ARestartKeepsTheDatabaseItSeeded) {
    Json registration = post("CustomerLoginClient", {{"customerid", 10001},
                                                     {"devicetoken", "token"},
                                                     {"deviceid", "device-1"},
                                                     {"address", "河南省郑州市金水区"}});
    EXPECT_EQ(readInt(registration, "result"), 1);
    EXPECT_EQ(readText(post("CustomerLoginClient", {{"devicetoken", "token"}}), "notice"),
              BehaviourService::kMissingDeviceNotice);

    startServer();  // the same folder: opened, not seeded again
    EXPECT_TRUE(ResponseState::responseStateWithDic(
                    post("LoginClient", loginParameters(kSamplePhone, kSamplePassword)))
                    ->success());
    ServiceDatabase database(dataFolder());
    auto rows = database.query("SELECT deviceid, address FROM device_registration");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["address"], "河南省郑州市金水区");
}

TEST_F(PlatformServerTest, RefusesBadSignaturesUnknownActionsAndWrongHostsWithANotice) {
    // "GetFile" is in the client's table but no service answers it.
    auto unanswered = ResponseState::responseStateWithDic(post("GetFile", Json::object()));
    EXPECT_FALSE(unanswered->success());
    EXPECT_EQ(unanswered->responseMessage, std::string(PlatformServer::kUnknownActionNotice) + "：GetFile");

    const platform::HttpRequest signed_ = *APIClient::sharedClient().requestWithAction(
        "GetWelcome", {{"citycode", "122001"}, {"version", "1.0.0"}});
    platform::HttpRequest badHash = signed_;
    badHash.body.replace(badHash.body.size() - 32, 32, std::string(32, '0'));
    platform::HttpRequest unknownAction = signed_;
    unknownAction.body.replace(unknownAction.body.find("GetWelcome"), 10, "GetWelcomX");
    platform::HttpRequest wrongHost = signed_;
    wrongHost.url = "http://" + std::string(deployment::kPartnerHost) + std::string(deployment::kServicePath);
    platform::HttpRequest notJson = *APIClient::sharedClient().requestWithAction("GetWelcome", Json());
    notJson.body = "action=GetWelcome&req=%5B1%5D&apiversion=1%2E0&reqhash=" +
                   MD5String({"[1]", deployment::kSigningSalt}).value();

    const std::pair<const char*, platform::HttpRequest> cases[] = {
        {PlatformServer::kBadSignatureNotice, badHash},
        {"不支持的请求：GetWelcomX", unknownAction},
        {"不支持的请求：GetWelcome", wrongHost},
        {PlatformServer::kBadRequestNotice, notJson},
    };
    for (const auto& [notice, request] : cases) {
        platform::HttpResponse response = send(request);
        auto outcome = APIClient::answerFromResponse(response);
        ASSERT_TRUE(std::holds_alternative<std::optional<Json>>(outcome)) << notice << " " << response.error;
        const Json answer = std::get<std::optional<Json>>(outcome).value_or(Json());
        EXPECT_EQ(readText(answer, "result"), "0") << notice;
        EXPECT_EQ(readText(answer, "notice"), notice);
    }
    // The unaltered request is answered.
    EXPECT_EQ(
        readText(*std::get<std::optional<Json>>(APIClient::answerFromResponse(send(signed_))), "result"),
        "1");
}

TEST_F(PlatformServerTest, CategoryAndDistrictTreesBuildTheManagersRecords) {
    const Json device = {
        {"msisdn", ""}, {"imei", "x"}, {"ua", "iPhone"}, {"platform", "ios"}, {"source", "3"}};
    Json categoryAnswer = post("GetCategoryList", device);
    ASSERT_TRUE(AcceptedAnswer::isAccepted(categoryAnswer));
    auto categories = CategoryInfo::categoryListWithDic(categoryAnswer);
    ASSERT_TRUE(categories);
    ASSERT_EQ(categories->size(), 7u);
    size_t subCategories = 0;
    std::set<std::string> subIds;
    for (const auto& category : *categories) {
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
    ASSERT_EQ(districts->size(), 12u);
    size_t zones = 0;
    for (const auto& district : *districts) {
        EXPECT_EQ(intValueOfText(district->parentId.value_or("")), 122001);
        ASSERT_TRUE(district->bizzoneArray) << *district->name;
        zones += district->bizzoneArray->size();
    }
    EXPECT_EQ(zones, 23u);
    EXPECT_EQ((*districts)[3]->name, "金水区");
    EXPECT_EQ((*districts)[3]->bizzoneArray->size(), 4u);

    districtParameters["citycode"] = "00122002";  // a city with no data: empty, not refused
    auto none = DistrictInfo::districtListWithDic(post("GetDistrictList", districtParameters));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(PlatformServerTest, PartnerListPagesFiltersAndSorts) {
    size_t total = 0;
    std::set<std::string> seen;
    for (int page = 1; page <= 3; ++page) {
        Json answer = post("GetPartnerList", partnerListParameters(page));
        ASSERT_TRUE(AcceptedAnswer::isAccepted(answer));
        auto partners = PartnerInfo::partnerListWithDic(answer);
        ASSERT_TRUE(partners);
        EXPECT_EQ(partners->size(), 10u) << page;
        EXPECT_EQ(readBool(answer, "hasmore"), page < 3) << page;
        for (const auto& partner : *partners) seen.insert(*partner->partnerId);
        total += partners->size();
    }
    EXPECT_EQ(seen.size(), 30u);
    auto beyond = PartnerInfo::partnerListWithDic(post("GetPartnerList", partnerListParameters(4)));
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(beyond->empty());

    struct Filter {
        Json overrides;
        size_t count;
    };
    const Filter filters[] = {
        {{{"category", "3"}, {"subcategory", "140"}}, 3},  // the hair salons
        {{{"districtcode", "12200104"}, {"pagesize", "30"}}, 11},
        {{{"districtcode", "12200102"}, {"bizzonecode", "1220010201"}}, 4},
        {{{"keyword", "火锅"}}, 2},
        {{{"keyword", "%"}}, 0},  // matches itself, not everything
        {{{"citycode", "00122002"}}, 0},
        {{{"districtcode", ""},
          {"bizzonecode", ""},
          {"category", "0"},
          {"subcategory", "0"},
          {"pagesize", "50"}},
         30},  // the codes for all
    };
    for (const auto& filter : filters) {
        auto partners = PartnerInfo::partnerListWithDic(
            post("GetPartnerList", partnerListParameters(1, filter.overrides)));
        ASSERT_TRUE(partners);
        EXPECT_EQ(partners->size(), filter.count) << filter.overrides.dump();
        for (const auto& partner : *partners) {
            if (filter.overrides.value("subcategory", "") == "140") {
                EXPECT_EQ(partner->subCategoryName, "140");
            }
        }
    }

    // Distance and price sort upwards (isasc "true"), as the list screens send them.
    const std::pair<const char*, std::function<double(const PartnerInfo&)>> sorts[] = {
        {"5", [](const PartnerInfo& p) { return p.distance; }},
        {"7", [](const PartnerInfo& p) { return p.averagePrice; }},
    };
    for (const auto& [orderType, key] : sorts) {
        auto partners = PartnerInfo::partnerListWithDic(post(
            "GetPartnerList",
            partnerListParameters(1, {{"ordertype", orderType}, {"isasc", "true"}, {"pagesize", "30"}})));
        ASSERT_TRUE(partners);
        ASSERT_EQ(partners->size(), 30u);
        for (size_t i = 1; i < partners->size(); ++i) {
            EXPECT_LE(key(*(*partners)[i - 1]), key(*(*partners)[i]))
                << "ordertype " << orderType << " row " << i;
        }
    }
    auto nearest = PartnerInfo::partnerListWithDic(
        post("GetPartnerList", partnerListParameters(1, {{"ordertype", "5"}, {"isasc", "true"}})));
    ASSERT_TRUE(nearest && !nearest->empty());
    EXPECT_LT(nearest->front()->distance, 200);
    EXPECT_TRUE(nearest->front()->iconUrl->starts_with("http://img.quorvi.test/pictures/merchant/"));
}

TEST_F(PlatformServerTest, WelcomePictureAddressIsServedAsAnImage) {
    Json answer = post("GetWelcome", {{"longitude", "113.665000"},
                                      {"latitude", "34.757000"},
                                      {"citycode", "00122001"},
                                      {"width", "320.000000"},
                                      {"height", "480.000000"},
                                      {"imei", "x"}});
    auto welcome = WelcomeInfo::welcomeInfoWithDic(answer);
    ASSERT_TRUE(welcome->imageUrl);
    ASSERT_TRUE(
        welcome->imageUrl->starts_with("http://img." + std::string(deployment::kWebSiteDomain) + "/"));

    platform::HttpRequest get;
    get.method = "GET";
    get.url = *welcome->imageUrl;
    platform::HttpResponse picture = send(get);
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    auto image = platform::Image::fromData(std::vector<uint8_t>(picture.body.begin(), picture.body.end()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 320);
    EXPECT_EQ(image->pixelHeight(), 480);

    get.url = "http://img.quorvi.test/pictures/welcome/..%2Fetc.png";
    EXPECT_EQ(send(get).status, 404);
}

TEST_F(PlatformServerTest, HomeDealIndexPagesTheDealsAndTheCityListReadsAsCities) {
    std::set<int> seen;
    for (int page = 1; page <= 5; ++page) {
        Json answer = post("GetProductIndexList", {{"citycode", "00122001"},
                                                   {"producttype", "2"},
                                                   {"pagesize", "10"},
                                                   {"pageindex", std::to_string(page)}});
        ASSERT_TRUE(AcceptedAnswer::isAccepted(answer));
        EXPECT_EQ(readBool(answer, "hasmore"), page < 5) << page;
        auto deals = GroupPurchaseInfo::groupPurchaseListWithDic(answer);
        ASSERT_TRUE(deals);
        ASSERT_EQ(deals->size(), page < 5 ? 10u : 5u) << page;
        for (const auto& deal : *deals) {
            EXPECT_EQ(deal->productType, 2);
            EXPECT_GT(deal->salePrice, 0);
            EXPECT_TRUE(deal->productName && deal->productName->starts_with("【"));
            EXPECT_TRUE(deal->iconUrl && deal->iconUrl->starts_with("http://img.quorvi.test/pictures/deal/"));
            seen.insert(deal->productId);
        }
    }
    EXPECT_EQ(seen.size(), 45u);
    auto elsewhere = GroupPurchaseInfo::groupPurchaseListWithDic(
        post("GetProductIndexList", {{"citycode", "00122002"}, {"producttype", "2"}, {"pageindex", "1"}}));
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(elsewhere->empty());

    Json cities = post("GetCityList", {{"imei", platform::Device::current().identifier()}, {"msisdn", ""}});
    auto list = CityInfo::cityListWithDic(cities);
    ASSERT_TRUE(list && !list->empty());
    EXPECT_EQ(list->front()->cityCode(), "00122001");
    EXPECT_EQ(list->front()->cityName, "郑州市");
    EXPECT_EQ(list->front()->cityPinyin, "zhengzhou");
}

TEST_F(PlatformServerTest, KeywordSearchFindsDealsByNameOrMerchantAndTheProductListAnswers) {
    auto search = [&](const std::string& keyword) {
        auto deals = GroupPurchaseInfo::groupPurchaseListWithDic(post(
            "GetProductIndexList", {{"citycode", "00122001"}, {"producttype", "2"}, {"keyword", keyword},
                                    {"category", "0"}, {"subcategory", "0"}, {"pagesize", "100"},
                                    {"pageindex", "1"}}));
        EXPECT_TRUE(deals) << keyword;
        return deals.value_or(std::vector<std::shared_ptr<GroupPurchaseInfo>>{});
    };
    auto cakes = search("蛋糕");
    ASSERT_FALSE(cakes.empty());
    for (const auto& deal : cakes) EXPECT_NE(deal->productName->find("蛋糕"), std::string::npos);
    EXPECT_TRUE(search("100%").empty()) << "a percent sign is no wildcard";
    EXPECT_TRUE(search("无此商户").empty());
    EXPECT_EQ(search("").size(), 45u);

    Json products = post("GetProductList", Json::object());
    ASSERT_TRUE(AcceptedAnswer::isAccepted(products));
    auto list = GroupPurchaseInfo::groupPurchaseListWithDic(products);
    ASSERT_TRUE(list && !list->empty());
}

TEST_F(PlatformServerTest, HomeAdvertisementsComeByAreaAndCity) {
    struct Case {
        std::string area;
        std::string city;
        size_t count;
    };
    const std::vector<Case> cases = {{"104", "00122001", 3}, {"102", "00122001", 4}, {"103", "00122001", 0},
                                     {"102", "00122002", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area + " " + c.city);
        Json answer = post("GetNewADList", {{"imei", "x"}, {"msisdn", ""}, {"citycode", c.city}, {"adarea", c.area}});
        ASSERT_TRUE(AcceptedAnswer::isAccepted(answer));
        auto ads = ADInfo::adListWithDic(answer);
        ASSERT_TRUE(ads);
        ASSERT_EQ(ads->size(), c.count);
        for (const auto& ad : *ads) {
            EXPECT_TRUE(ad->imageUrl && ad->imageUrl->starts_with("http://img.quorvi.test/pictures/ad/"));
            EXPECT_TRUE(ad->linkType >= 0 && ad->linkType <= 3);
            if (ad->linkType == 0) {
                EXPECT_TRUE(ad->linkUrl && ad->linkUrl->starts_with("http://"));
            } else {
                EXPECT_NE(ad->relationId, 0);
            }
        }
    }
}

TEST_F(PlatformServerTest, VersionCheckOffersOnlyANewerClient) {
    auto check = [&](const std::string& deviceType) {
        return post("CheckClientVersion", {{"customerid", "0"}, {"version", "1.0"}, {"devicetype", deviceType}});
    };
    auto current = VersonInfo::versonInfoWithdic(check("ios"));  // the client always sends 1.0.0
    ASSERT_TRUE(current);
    EXPECT_NE(current->result, 0);
    EXPECT_FALSE(current->enable);

    {
        ServiceDatabase database(dataFolder());
        database.execute("UPDATE client_version SET version = '1.0.10' WHERE devicetype = 'ios'");
    }
    auto newer = VersonInfo::versonInfoWithdic(check("ios"));
    ASSERT_TRUE(newer);
    EXPECT_TRUE(newer->enable);
    EXPECT_EQ(newer->updateurl, "http://m.quorvi.test/download/ios");
    EXPECT_TRUE(newer->updatenote && !newer->updatenote->empty());

    auto unknown = VersonInfo::versonInfoWithdic(check("symbian"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->result, 0);
}

TEST_F(PlatformServerTest, ShakeSuggestsTheNearestMerchantsNotYetSuggestedAndRanksReadAsShares) {
    const Json near = {{"customerid", "0"},     {"provincecode", "00122"}, {"citycode", "00122001"},
                       {"latitude", "34.7641"}, {"longitude", "113.6794"}, {"category", "0"},
                       {"minavgprice", "0"},    {"maxavgprice", "0"},      {"excludeid", ""},
                       {"pagesize", "2"},       {"pageindex", "1"}};
    Json answer = post("OnShake", near);
    EXPECT_EQ(readInt(answer, "result"), 1);
    auto first = PartnerInfo::partnerListWithDic(answer);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ(first->at(0)->partnerId, "1001") << "the merchant at the position comes first";
    EXPECT_LE(first->at(0)->distance, first->at(1)->distance);
    for (const auto& partner : *first) {
        EXPECT_GT(partner->goodCommentNumber, 0);
        EXPECT_LE(partner->goodCommentNumber, 100) << "a share in per cent";
    }

    Json again = near;
    again["excludeid"] = *first->at(0)->partnerId + "," + *first->at(1)->partnerId;
    auto second = PartnerInfo::partnerListWithDic(post("OnShake", again));
    ASSERT_TRUE(second && second->size() == 2u);
    for (const auto& partner : *second) {
        EXPECT_NE(partner->partnerId, first->at(0)->partnerId);
        EXPECT_NE(partner->partnerId, first->at(1)->partnerId);
    }

    // Category 3 (beauty) under 100 per head; a category number, as the screen sends it.
    Json narrowed = near;
    narrowed["category"] = 3;
    narrowed["maxavgprice"] = "100";
    narrowed["pagesize"] = "10";
    auto beauty = PartnerInfo::partnerListWithDic(post("OnShake", narrowed));
    ASSERT_TRUE(beauty && !beauty->empty());
    for (const auto& partner : *beauty) EXPECT_LE(partner->averagePrice, 100);
    narrowed["excludeid"] = "1019,1020,1021,1022,1023,abc";
    auto none = PartnerInfo::partnerListWithDic(post("OnShake", narrowed));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(PlatformServerTest, TheMyTabReadsTheCustomerTheCoinsTheBalanceAndSavesTheProfile) {
    auto customer = ConsumerInfo::initWithDic(post("GetCustomerInfo", {{"customerid", "10001"}}));
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->nickName, "郑州小吃货");
    EXPECT_EQ(customer->couponNum, 3);
    EXPECT_EQ(customer->unComemntNum, 2);
    ASSERT_TRUE(customer->iconUrl);
    platform::HttpRequest get;
    get.method = "GET";
    get.url = *customer->iconUrl;
    platform::HttpResponse avatar = send(get);
    EXPECT_EQ(avatar.status, 200) << *customer->iconUrl;

    auto wealth = WealthInfo::initWithDic(post("GetCustomerWealth", {{"customerid", "10001"}}));
    EXPECT_EQ(wealth->goldCount, 58);
    EXPECT_EQ(wealth->silverCount, 5);
    EXPECT_EQ(wealth->copperCount, 0);
    Json fee = post("GetFeeGPRS", {{"customerid", "10001"}, {"msisdn", kSamplePhone}});
    EXPECT_DOUBLE_EQ(readDouble(fee, "feevalue"), 86.35);
    EXPECT_EQ(readInt(fee, "gprsvalue"), 524288000);
    for (const char* action : {"GetCustomerInfo", "GetCustomerWealth", "GetFeeGPRS"})
        EXPECT_FALSE(ResponseState::responseStateWithDic(post(action, {{"customerid", "1"}}))->success()) << action;

    Json profile = {{"customerid", "10001"}, {"password", kSamplePassword}, {"nickname", "吃货"}, {"sex", 2},
                    {"provincecode", "00122"}, {"citycode", "00122002"}, {"description", " "}};
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("UpdateCustomerInfo", profile))->success());
    auto saved = ConsumerInfo::initWithDic(post("GetCustomerInfo", {{"customerid", "10001"}}));
    EXPECT_EQ(saved->nickName, "吃货");
    EXPECT_EQ(saved->gender, 2);
    EXPECT_EQ(saved->cityCode, "00122002");
    const std::pair<const char*, Json> refusals[] = {
        {"password", "quorvi124"}, {"nickname", ""}, {"sex", 0}};
    for (const auto& [key, value] : refusals) {
        Json wrong = profile;
        wrong[key] = value;
        EXPECT_FALSE(ResponseState::responseStateWithDic(post("UpdateCustomerInfo", wrong))->success()) << key;
    }
}

TEST_F(PlatformServerTest, TheAvatarUploadTakesJpegPicturesOnly) {
    const auto jpeg = platform::jpegData(*platform::Image::filled({64, 48}, platform::Color::red()), 0.5);
    Json upload = {{"customerid", "10001"}, {"fileextension", "jpg"}, {"filetype", "2"}, {"thumbinfo", "5"},
                   {"files", *base64StringFromData(std::span<const std::uint8_t>(jpeg), 0)}};
    EXPECT_TRUE(ResponseState::responseStateWithDic(post("UploadFile", upload))->success());
    Json notPicture = upload;
    notPicture["files"] = "bm90IGEgcGljdHVyZQ==";
    Json stranger = upload;
    stranger["customerid"] = "1";
    for (const Json& refused : {notPicture, stranger})
        EXPECT_FALSE(ResponseState::responseStateWithDic(post("UploadFile", refused))->success());
}

}  // namespace

namespace {

class AccountServiceTest : public PlatformServerTest {
  protected:
    Json codeFor(const std::string& phone, const std::string& checktype) {
        return post("GetVerificationCode",
                    {{"msisdn", phone}, {"checktype", checktype}, {"imei", platform::Device::current().identifier()}});
    }

    Json registerClient(const std::string& phone, const std::string& password, const std::string& code,
                        const std::string& type) {
        Json parameters = loginParameters(phone, password);
        return post("RegisterClient", {{"msisdn", phone},
                                       {"password", parameters["password"]},
                                       {"imei", parameters["imei"]},
                                       {"verificationcode", MD5String(code).value_or("")},
                                       {"type", type}});
    }

    bool logsIn(const std::string& phone, const std::string& password) {
        return ResponseState::responseStateWithDic(post("LoginClient", loginParameters(phone, password)))->success();
    }

    static std::string notice(const Json& answer) {
        return ResponseState::responseStateWithDic(answer)->responseMessage.value_or("");
    }
};

TEST_F(AccountServiceTest, TheCodeIsTheKnownOneAndIsAskedForNumbersThatFitItsPurpose) {
    Json sent = codeFor("13900001111", "0");
    ASSERT_TRUE(ServiceAnswer::isAccepted(sent)) << sent.dump();
    std::string digest = *MD5String(AccountService::kSmsCode);
    std::transform(digest.begin(), digest.end(), digest.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(sent["code"], digest);

    EXPECT_EQ(notice(codeFor(kSamplePhone, "0")), AccountService::kNumberTakenNotice);
    EXPECT_EQ(notice(codeFor("13900001111", "1")), AccountService::kNoAccountNotice);
    EXPECT_TRUE(ServiceAnswer::isAccepted(codeFor(kSamplePhone, "1")));
}

TEST_F(AccountServiceTest, ARegisteredNumberLogsInAndARetrievedPasswordReplacesTheOld) {
    const std::string phone = "13900001111";
    codeFor(phone, "0");
    EXPECT_EQ(notice(registerClient(phone, "first pw", "000000", "1")), AccountService::kWrongCodeNotice);

    Json registered = registerClient(phone, "first pw", std::string(AccountService::kSmsCode), "1");
    ASSERT_TRUE(ServiceAnswer::isAccepted(registered)) << registered.dump();
    auto login = LoginInfo::loginInfoWithdic(registered);
    ASSERT_TRUE(login);
    EXPECT_GT(login->customerId, 10001);
    EXPECT_EQ(login->cityCode, "122001");
    EXPECT_TRUE(logsIn(phone, "first pw"));
    EXPECT_EQ(notice(registerClient(phone, "again", std::string(AccountService::kSmsCode), "1")),
              AccountService::kWrongCodeNotice)
        << "a code is used up";

    codeFor(phone, "1");
    ASSERT_TRUE(ServiceAnswer::isAccepted(registerClient(phone, "second pw", std::string(AccountService::kSmsCode), "2")));
    EXPECT_FALSE(logsIn(phone, "first pw"));
    EXPECT_TRUE(logsIn(phone, "second pw"));
}

TEST_F(AccountServiceTest, PasswordAndPhoneNumberChangesNeedTheOldPasswordAndACodeForTheNewNumber) {
    const std::string imei = platform::Device::current().identifier();
    auto modify = [&](const std::string& oldPassword, const std::string& newPassword) {
        return post("ModifyPassword", {{"imei", imei},
                                       {"cusotmerid", "10001"},
                                       {"oldpassword", loginParameters("", oldPassword)["password"]},
                                       {"newpassword", loginParameters("", newPassword)["password"]}});
    };
    EXPECT_EQ(notice(modify("not it", "changed pw")), AccountService::kWrongOldPasswordNotice);
    ASSERT_TRUE(ServiceAnswer::isAccepted(modify(kSamplePassword, "changed pw")));
    EXPECT_TRUE(logsIn(kSamplePhone, "changed pw"));

    auto updateMobile = [&](const std::string& mobile) {
        return post("UpdateCustomerInfo", {{"customerid", 10001}, {"imei", imei}, {"mobile", mobile}});
    };
    EXPECT_EQ(notice(updateMobile("13900002222")), AccountService::kNoCodeNotice);
    codeFor("13900002222", "0");
    ASSERT_TRUE(ServiceAnswer::isAccepted(updateMobile(" 13900002222 ")));
    EXPECT_TRUE(logsIn("13900002222", "changed pw"));
    EXPECT_FALSE(logsIn(kSamplePhone, "changed pw"));
}

TEST_F(PlatformServerTest, AddressesAreKeptPerCustomerWithOneDefault) {
    auto list = [&](const std::string& customer, const std::string& status = "-2", int page = 1) {
        return post("getcustomeraddresslist",
                    {{"customerid", customer}, {"status", status}, {"pagesize", "10"}, {"pageindex", std::to_string(page)}});
    };
    auto statuses = [](const Json& answer) {
        std::vector<std::pair<std::string, int>> shown;
        for (const auto& address : AddressInfo::addressInfoArray(answer))
            shown.emplace_back(address->consigneeName.value_or(""), address->status);
        return shown;
    };
    using Shown = std::vector<std::pair<std::string, int>>;

    Json seeded = list("10001");
    ASSERT_TRUE(ResponseState::responseStateWithDic(seeded)->success());
    EXPECT_FALSE(readBool(seeded, "hasmore"));
    EXPECT_EQ(statuses(seeded), (Shown{{"王小明", 2}, {"李娟", 1}})) << "the default first";
    auto first = AddressInfo::addressInfoArray(seeded).front();
    EXPECT_EQ(first->addressid, "3001");
    EXPECT_EQ(first->telNum, "13838371234");
    EXPECT_EQ(first->addressDetail, "河南省郑州市金水区花园路39号");
    EXPECT_EQ(first->districtcode, "12200104");
    EXPECT_EQ(first->zipcode, "450008");
    EXPECT_EQ(readText(list("99999"), "notice"), AddressService::kUnknownCustomerNotice);

    // A new default address takes the mark from the old one; text that looks like SQL stays text.
    const Json added = {{"customerid", "10001"}, {"buyname", "赵'); DROP TABLE customer_address;--"},
                        {"buytel", "15512345678"}, {"provincecode", "00122"}, {"citycode", "00122001"},
                        {"districtcode", "12200101"}, {"street", ""}, {"sendaddr", "河南省郑州市中原区建设路1号"},
                        {"zipcode", "450007"}, {"status", "2"}};
    EXPECT_EQ(readInt(post("addcustomeraddress", added), "result"), 1);
    Json after = list("10001");
    EXPECT_EQ(statuses(after), (Shown{{"赵'); DROP TABLE customer_address;--", 2}, {"李娟", 1}, {"王小明", 1}}));
    EXPECT_EQ(statuses(list("10001", "2")).size(), 1u) << "the order form asks for the default only";

    // Edit, set default by id, delete.
    const std::string newId = AddressInfo::addressInfoArray(after).front()->addressid.value_or("");
    Json edited = added;
    edited["addressid"] = newId;
    edited["buyname"] = "赵六";
    edited["status"] = "1";
    EXPECT_EQ(readInt(post("addcustomeraddress", edited), "result"), 1);
    EXPECT_EQ(readInt(post("addcustomeraddress", {{"addressid", "3002"}, {"customerid", "10001"}, {"status", "2"}}),
                      "result"),
              1);
    EXPECT_EQ(statuses(list("10001")), (Shown{{"李娟", 2}, {"赵六", 1}, {"王小明", 1}}));
    Json removal = edited;
    removal["status"] = "-1";
    EXPECT_EQ(readInt(post("addcustomeraddress", removal), "result"), 1);
    EXPECT_EQ(statuses(list("10001")).size(), 2u);

    // A deleted address, a form without a receiver or an unknown customer is refused with a notice.
    const Json refused[] = {
        removal,
        {{"addressid", newId}, {"customerid", "10001"}, {"status", "2"}},
        {{"customerid", "10001"}, {"buyname", ""}, {"buytel", "1"}, {"sendaddr", "x"}, {"status", "1"}},
        {{"addressid", "3001"}, {"customerid", "99999"}, {"status", "-1"}},
    };
    for (const Json& parameters : refused) {
        Json answer = post("addcustomeraddress", parameters);
        EXPECT_EQ(readText(answer, "result"), "0") << parameters.dump();
        EXPECT_FALSE(readText(answer, "notice").value_or("").empty()) << parameters.dump();
    }
    EXPECT_EQ(statuses(list("10001")), (Shown{{"李娟", 2}, {"王小明", 1}}));

    // Pages of ten.
    Json many = added;
    many["status"] = "1";
    for (int i = 0; i < 12; ++i) post("addcustomeraddress", many);
    EXPECT_TRUE(readBool(list("10001"), "hasmore"));
    Json second = list("10001", "-2", 2);
    EXPECT_FALSE(readBool(second, "hasmore"));
    EXPECT_EQ(AddressInfo::addressInfoArray(second).size(), 4u);
}

}  // namespace
