/*
 * Checks how PartnerListQuery builds the parameters of a partner list request. Each setter returns
 * the query, so calls chain, and parameters() yields a Json object whose dump keeps the keys in
 * the order the calls added them. A query can also start from one sent before and add a page to
 * it. The sender reads the login held by LoginSession, which is process-wide state. Static helpers
 * give the chosen province and city codes with their fallbacks.
 */
#include <gtest/gtest.h>

#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "service/LoginSession.h"
#include "shell/PartnerListQuery.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class PartnerListQueryTest : public QuorviTest {
  protected:
    // The sender test stores a login in LoginSession, so it is cleared here to keep later tests
    // logged out.
    void TearDown() override {
        LoginSession::setLoginInfo(nullptr);
        QuorviTest::TearDown();
    }
};

TEST_F(PartnerListQueryTest, KeysStandInTheOrderTheListAddsThem) {
    // keyword("") still adds its key with an empty value, category adds two keys, and sort adds
    // two keys with the flag written as the string "true".
    const Json sent = PartnerListQuery().group("7").keyword("").category("1", "101").sort("2", true).parameters();
    EXPECT_EQ(sent.dump(),
              R"({"groupid":"7","keyword":"","category":"1","subcategory":"101","ordertype":"2","isasc":"true"})");
    // Each "any" range call writes both its bounds as "0".
    EXPECT_EQ(PartnerListQuery().ascending(false).anyAveragePrice().anyRecommendations().parameters().dump(),
              R"({"isasc":"false","minavgprice":"0","maxavgprice":"0","minrecommendnum":"0","maxrecommendnum":"0"})");
    // An empty group is kept as "" and comes last because it is added last.
    EXPECT_EQ(PartnerListQuery().district("410105").product("501").group("").parameters().dump(),
              R"({"districtcode":"410105","productid":"501","groupid":""})");
}

// page() writes the size first and then the index, in the key case it is given, onto the earlier
// query's object.
TEST_F(PartnerListQueryTest, APageGoesOnFromTheQuerySentBeforeKeepingTheOpenersKeysInPlace) {
    struct Case {
        const char* name;
        Json before;
        PartnerListQuery::PageKeys keys;
        const char* sent;
    };
    // When the earlier query already has a key in that case, its value changes but its place is
    // kept; "pageIndex" becomes "4" in third place. The opener's lowercase "pagesize" is left as
    // it is. A null or non-object earlier query is dropped, and the page keys start a fresh
    // object.
    const Case cases[] = {
        {"opener's page index kept in place", Json{{"category", "1"}, {"pageIndex", "3"}, {"pagesize", "20"}},
         PartnerListQuery::PageKeys::CamelCase,
         R"({"category":"1","pageIndex":"4","pagesize":"20","pageSize":"10"})"},
        {"nothing before", Json(), PartnerListQuery::PageKeys::CamelCase, R"({"pageSize":"10","pageIndex":"4"})"},
        {"not an object before", Json::array({1, 2}), PartnerListQuery::PageKeys::LowerCase,
         R"({"pagesize":"10","pageindex":"4"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PartnerListQuery(c.before).page(10, 4, c.keys).parameters().dump(), c.sent);
    }
}

TEST_F(PartnerListQueryTest, TheSenderIsTheLoginsNameOrPhoneNumberAndEmptyLoggedOut) {
    using Sender = PartnerListQuery::Sender;
    // TearDown leaves no login, so both kinds of sender are an empty msisdn.
    EXPECT_EQ(PartnerListQuery().sender(Sender::LoginName).parameters()["msisdn"], "");
    EXPECT_EQ(PartnerListQuery().sender(Sender::PhoneNumber).parameters()["msisdn"], "");

    auto login = std::make_shared<LoginInfo>();
    login->loginName = "zhangsan";
    login->phonenum = "13838371234";
    LoginSession::setLoginInfo(login);
    EXPECT_EQ(PartnerListQuery().sender(Sender::LoginName).parameters()["msisdn"], "zhangsan");
    EXPECT_EQ(PartnerListQuery().sender(Sender::PhoneNumber).parameters()["msisdn"], "13838371234");
    // A login with no phone number gives an empty sender, not the login name.
    login->phonenum.reset();
    EXPECT_EQ(PartnerListQuery().sender(Sender::PhoneNumber).parameters()["msisdn"], "");
}

TEST_F(PartnerListQueryTest, WithoutAChosenAreaTheCodesAreTheListsOwnFallback) {
    EXPECT_EQ(PartnerListQuery::chosenProvinceCode(), "");
    // With no chosen area the city code falls back to its default "0", and an explicit fallback
    // such as "" is returned as given.
    EXPECT_EQ(PartnerListQuery::chosenCityCode(), "0");
    EXPECT_EQ(PartnerListQuery::chosenCityCode(""), "");
}

}  // namespace
