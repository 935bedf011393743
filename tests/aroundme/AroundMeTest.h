/*
 * Fixtures for the Around me tab tests. They provide JSON builders shaped like the merchant and
 * deal list answers, and a MerchantTest subclass that queues an answer, shows the tab and waits
 * for its first load. Every merchant field comes from its id, so a page starting at first holds
 * 店first, 店first+1 and so on. waitFor keeps its own count for each action, so each call must match
 * exactly one request the test triggers.
 */
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "aroundme/AroundMeViewController.h"
#include "merchants/MerchantTest.h"
#include "platform/foundation/Json.h"

// The Around me tab over the harness: merchant and deal pages as the services send them, and the
// tab opened on its first page of merchants.

inline platform::Json aroundMeMerchant(int id, const std::string& category = "1") {
    // Traced for id 2: partnerid "2", name 店2, address 人民路2号, latitude 34.702 and longitude
    // 113.602.
    return {{"partnerid", std::to_string(id)},
            {"partnername", "店" + std::to_string(id)},
            {"address", "人民路" + std::to_string(id) + "号"},
            {"category", category},
            {"subcategory", "10"},
            {"latitude", 34.70 + id * 0.001},
            {"longitude", 113.60 + id * 0.001},
            {"PartnerScore", {{"avgprice", 30}, {"commentnum", 5}, {"goodcommentnum", 90}}}};
}

inline platform::Json aroundMeMerchants(int first, int count, bool hasMore) {
    platform::Json info = platform::Json::array();
    for (int i = 0; i < count; ++i) info.push_back(aroundMeMerchant(first + i));
    // hasmore is a JSON bool here, while result stays the string "1".
    return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
}

inline platform::Json aroundMeDeals(int count) {
    platform::Json info = platform::Json::array();
    // Product ids start at 700, so two deals are 700 and 701. Every deal carries producttype 2.
    for (int i = 0; i < count; ++i)
        info.push_back({{"productid", 700 + i},
                        {"productname", "【店】套餐" + std::to_string(i)},
                        {"partnername", "店"},
                        {"producttype", 2},
                        {"onlineprice", 19.9}});
    return {{"result", "1"}, {"hasmore", false}, {"info", info}};
}

class AroundMeViewControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kMerchants = "GetPartnerList";
    static constexpr const char* kDeals = "GetProductIndexList";

    // The answer is queued before the tab exists, so the first request the tab sends when shown
    // finds it. The default first page holds three merchants with more to come.
    void open(const platform::Json& firstPage = aroundMeMerchants(1, 3, true)) {
        server.answerJson(kMerchants, firstPage);
        tab = std::make_shared<quorvi::AroundMeViewController>();
        show(tab);
        waitFor(kMerchants);
    }
    // Waits for the next request of the action and its answer to land.
    void waitFor(const std::string& action) {
        // Pre-increment: the first wait on an action expects at least one request, the second at
        // least two. A request sent without a matching waitFor leaves this count one behind.
        const size_t seen = ++counts[action];
        ASSERT_TRUE(pumpUntil([&] { return requestCount(action) >= seen; }));
        // Loading must also have ended, so the answer has been applied before the 0.5 s that lets
        // animations finish.
        ASSERT_TRUE(pumpUntil([&] { return !tab->isLoading(); }));
        advance(0.5);
    }
    std::string sent(const std::string& action, const std::string& key) {
        // A missing key comes back as "(missing)", so an absent parameter fails against any
        // expected value, including "".
        return lastParameters(action).value(key, "(missing)");
    }
    void pick(const std::string& text) {
        // The 0.5 s lets the menu finish opening before a row is chosen.
        advance(0.5);
        driver->chooseRow(text);
    }

    std::shared_ptr<quorvi::AroundMeViewController> tab;
    std::map<std::string, size_t> counts;
};
